set(CORE_SOLVER_SOURCES
  solver/BackgroundSolve.cpp
  solver/Position.cpp
  solver/SearchGame.cpp
  solver/Solver.cpp
)
