set(TEST_CLI_SOURCES
  cli/PlayTest.cpp
  cli/SolveTest.cpp
  cli/VerifyTest.cpp
)
