set(TEST_EDITOR_SOURCES
  editor/EditorTest.cpp
  editor/LevelFoldersTest.cpp
)
