set(TEST_SOLVER_SOURCES
  solver/ReplaySearchTest.cpp
  solver/SolverTest.cpp
)
