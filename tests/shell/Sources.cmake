set(TEST_SHELL_SOURCES
  shell/SettingsTest.cpp
)
