set(TEST_SOLVER_SOURCES
  solver/AdvisorTest.cpp
  solver/ReplaySearchTest.cpp
  solver/HintStepTest.cpp
  solver/SolverTest.cpp
)
