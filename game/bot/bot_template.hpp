#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

class AICharacter;

// Builds a bot fighter from its numbers (assets/fighters/bot.json): the kit's body, core and
// humanoid model, the skin holder, the hit effect, the respawn shield and the world bar with
// one pip per life. The bots of a match come from the pool "Character" under the name
// "Character". Main thread.
class BotTemplate {
 public:
  static constexpr const char* kContent = "fighters/bot.json";
  static constexpr const char* kPool = "Character";
  // The pooled object's name: the EnemyType name of bots.
  static constexpr const char* kTemplateName = "Character";

  // A bot, built active but not initialised (AICharacter::Initialize does that).
  static AICharacter& Build(engine::Scene& scene, engine::Transform* parent = nullptr,
                            std::string_view contentPath = kContent);
  // The same parts around a bot controller already on an inactive object (a subclass, say);
  // the caller activates the object.
  static void Assemble(engine::Scene& scene, AICharacter& bot,
                       std::string_view contentPath = kContent);
  // Registers the template with the pool "Character" of the running engine.
  static void Register();
};

}  // namespace Battle
