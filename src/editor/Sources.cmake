set(CORE_EDITOR_SOURCES
  editor/Editor.cpp
  editor/GateText.cpp
  editor/LevelInfo.cpp
  editor/EditHistory.cpp
  editor/TestPlay.cpp
)
