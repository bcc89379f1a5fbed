set(GUI_BOARD_SOURCES
  board/BoardPreviewWindow.cpp
  board/BoardView.cpp
  board/GlyphPainter.cpp
)
