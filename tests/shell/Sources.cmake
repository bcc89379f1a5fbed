set(TEST_SHELL_SOURCES
  shell/KeyValueTest.cpp
  shell/SettingsTest.cpp
)
