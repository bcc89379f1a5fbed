set(CORE_BOARD_SOURCES
  board/BoardWindow.cpp
  board/ItemCatalogue.cpp
  board/LevelFile.cpp
)
