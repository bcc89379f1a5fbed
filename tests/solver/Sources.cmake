set(TEST_SOLVER_SOURCES
  solver/SolverTest.cpp
)
