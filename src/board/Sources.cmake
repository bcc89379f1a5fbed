set(CORE_BOARD_SOURCES
  board/BoardPicture.cpp
  board/BoardWindow.cpp
  board/ItemCatalogue.cpp
  board/LevelFile.cpp
  board/LevelFolders.cpp
)
