set(GUI_EDITOR_SOURCES
  editor/frmEditor.cpp
  editor/frmLevelInfo.cpp
  editor/frmQandA.cpp
  editor/frmCheckSolvable.cpp
)
