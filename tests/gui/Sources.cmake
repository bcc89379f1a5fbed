set(TEST_GUI_SOURCES
  gui/GuiTestMain.cpp
  gui/BoardViewTest.cpp
  gui/GlyphPainterTest.cpp
  gui/IntroTest.cpp
  gui/QtPlatformTest.cpp
)
