#pragma once

#include <string>

#include "engine/core/event.hpp"
#include "game/character/game_mode.hpp"

namespace Battle {

struct CharacterMatchInfo;
class IngameScreen;
class LevelController;

// The match as the fight sees it: the one road from fighters, and the pieces they fight
// among, to the match layer. Without a game manager (a bare test scene, a bench) the fight
// runs and its reports go nowhere. Main thread.

// The match state.
GAMESTATE MatchState();
// The running level, or null.
LevelController* CurrentLevel();
// The in-game screen, or null without the game's screens.
IngameScreen* CurrentIngameScreen();

// A fighter's match record changed (a life, a kill): shown on the score board.
void ReportMatchRecord(const CharacterMatchInfo& record);
// The player has no life left: the match is lost.
void ReportPlayerOutOfLives();
// Every boss of the arena is beaten: the boss match is won.
void ReportBossFightWon();
// The weapon template a bot being spawned is given; empty keeps its default.
std::string WeaponForNewBot();

// Raised when the match pauses and when it resumes.
engine::Event<>& MatchPaused();
engine::Event<>& MatchResumed();

}  // namespace Battle
