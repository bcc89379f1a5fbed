set(TEST_SHELL_SOURCES
  shell/KeyValueTest.cpp
  shell/PlayerOptionsTest.cpp
  shell/ProgramFolderTest.cpp
  shell/SettingsTest.cpp
)
