set(TEST_SHELL_SOURCES
  shell/KeyValueTest.cpp
  shell/ProgramFolderTest.cpp
  shell/SettingsTest.cpp
)
