set(CORE_SOLVER_SOURCES
  solver/Position.cpp
  solver/SearchGame.cpp
  solver/Solver.cpp
)
