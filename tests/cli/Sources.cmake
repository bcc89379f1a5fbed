set(TEST_CLI_SOURCES
  cli/PlayTest.cpp
  cli/VerifyTest.cpp
)
