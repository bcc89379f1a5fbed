set(GUI_BOARD_SOURCES
  board/BoardView.cpp
  board/GlyphPainter.cpp
  board/frmLevelLoad.cpp
)
