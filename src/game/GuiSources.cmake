set(GUI_GAME_SOURCES
  game/frmGame.cpp
)
