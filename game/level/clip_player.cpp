#include "game/level/clip_player.hpp"

#include <glm/common.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "game/character/match_link.hpp"

namespace Battle {

bool ClipPlayer::Play(std::string_view clipName) {
  for (const Clip& clip : clips) {
    // A clip without keys counts as unknown, since Apply reads the last key unchecked.
    if (clip.name != clipName || clip.keys.empty()) continue;
    // Points into `clips`, so that list must not change while a clip plays.
    clip_ = &clip;
    current_ = clip.name;
    time_ = 0.0f;
    playing_ = true;
    Apply();
    return true;
  }
  engine::logWarning("'" + gameObject().name() + "' has no clip \"" + std::string(clipName) +
                     "\" to play");
  return false;
}

void ClipPlayer::update() {
  // The match pause holds a door mid-way as it holds the fighters.
  if (!playing_ || !clip_ || MatchState() == GAMESTATE::PAUSE) return;
  time_ += engine::Time::deltaTime();
  Apply();
}

void ClipPlayer::Apply() {
  engine::Transform& moved = target ? *target : transform();
  const std::vector<Key>& keys = clip_->keys;
  // Handling the end first guarantees that a later key exists for the search below.
  if (time_ >= keys.back().time) {
    moved.localPosition = keys.back().localPosition;
    playing_ = false;
    return;
  }
  std::size_t next = 0;
  while (next < keys.size() && keys[next].time <= time_) ++next;
  if (next == 0) {
    moved.localPosition = keys.front().localPosition;
    return;
  }
  // Between keys at 1 s and 3 s, a time of 1.5 s gives t = 0.25.
  const Key& a = keys[next - 1];
  const Key& b = keys[next];
  const float span = b.time - a.time;
  const float t = span > 0.0f ? (time_ - a.time) / span : 1.0f;
  moved.localPosition = glm::mix(a.localPosition, b.localPosition, t);
}

}  // namespace Battle
