set(TEST_SHELL_SOURCES
  shell/KeyValueTest.cpp
  shell/PlayerOptionsTest.cpp
  shell/SafeFileTest.cpp
  shell/SettingsTest.cpp
  shell/SmallTextTest.cpp
)
