set(GUI_SHELL_SOURCES
  shell/ProgramOptions.cpp
  shell/QtPlatform.cpp
  shell/QtSettingsStore.cpp
  shell/SoundPlayer.cpp
  shell/frmIntro.cpp
  shell/frmMessage.cpp
)
