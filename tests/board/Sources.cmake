set(TEST_BOARD_SOURCES
  board/BoardWindowTest.cpp
  board/LevelFileTest.cpp
  board/BestResultsTest.cpp
  board/ProgramFolderTest.cpp
)
