set(TEST_BOARD_SOURCES
  board/BoardWindowTest.cpp
  board/LevelFileTest.cpp
  board/SafeFileTest.cpp
)
