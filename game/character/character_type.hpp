#pragma once

namespace Battle {

// The kind of a fighter; hits carry the sender's kind, and bosses are never pushed.
enum class CharacterType { Character = 0, Mob = 1, Boss = 2 };

}  // namespace Battle
