set(TEST_GUI_SOURCES
  gui/GuiTestMain.cpp
)
