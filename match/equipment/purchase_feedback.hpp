#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Battle {

// What the panel's pages tell the player around a purchase. Main thread.

// Whether the coins reach `price`; when they do not, the not-enough-coins popup is asked for.
bool CoinsReachOrAsk(int price);

// Shows `fx` (may be null) for `seconds` of game time, under the delayed call `name` of
// `owner`.
void ShowForAMoment(engine::Component& owner, engine::GameObject* fx, const char* name,
                    float seconds);

}  // namespace Battle
