set(TEST_BOARD_SOURCES
  board/BoardWindowTest.cpp
)
