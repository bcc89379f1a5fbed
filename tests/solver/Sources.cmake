set(TEST_SOLVER_SOURCES
  solver/AdvisorTest.cpp
  solver/SolverTest.cpp
)
