set(CORE_SHELL_SOURCES
  shell/Helpers.cpp
  shell/Platform.cpp
  shell/ScriptedPlatform.cpp
  shell/Settings.cpp
  shell/Startup.cpp
  shell/TextEncoding.cpp
)
