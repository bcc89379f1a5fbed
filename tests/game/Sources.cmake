set(TEST_GAME_SOURCES
  game/TurnTest.cpp
)
