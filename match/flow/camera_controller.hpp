#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/tween.hpp"
#include "engine/core/handle.hpp"
#include "game/common/singleton.hpp"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Battle {

// Moves the game's orthographic camera: follows the player with a short smoothing, frames the
// menu and the start of a match, zooms in for the result, fits a boss arena and shakes for
// heavy hits. The camera is a child of this object: following moves this object, shaking
// moves only the camera's local position. Its zoom and shake tweens die with it. Main thread.
class CameraController : public Singleton<CameraController> {
 public:
  // The follow offset from the target; z is always kCameraZ.
  static constexpr float kCameraZ = -500.0f;
  // Seconds the follow takes to catch up.
  static constexpr float kFollowSmoothTime = 0.1f;

  glm::vec3 offset{0.0f, 1.0f, kCameraZ};
  // The smoothing state of the follow.
  glm::vec3 velocity{0.0f};
  // The followed object, the player.
  engine::Handle<engine::GameObject> targetFollow;
  bool stopFollowing = false;
  // The running shake.
  engine::TweenRef KillCameraShake;
  // The running size tween of SetOrthoSize.
  engine::TweenRef orthoTween;

  // The camera among this object's children, found when the object is created; null (logged
  // then) when there is none, and every operation below leaves the view alone.
  engine::Camera* cameraMain() const;

  // Follows the player; the rig at (start x, start y + 1, -500); size 5.
  void CameraOnMain(const glm::vec3& posCamStart);
  // The rig at the start point plus the offset as it was (an arena's offset after a boss
  // fight, from which the follow glides back); then the standard offset and size 5.5.
  void CamOnStart(const glm::vec3& posCamStart);
  // Zooms to size 2.6 over 0.7 s for the result.
  void CamOnWin();
  void CamOnLose();
  // Following is on while the player is in play.
  void SetStatusFollow(bool isFollow);
  void SetTargetFollow(engine::Transform& transform);
  // The given z is ignored.
  void SetOffset(const glm::vec3& newOffset);
  // The size that shows a world rectangle of size.x by size.y on this screen, tweened to over
  // `duration` seconds.
  void SetOrthoCameraSize(const glm::vec2& size, float duration);
  // Replaces a running size tween by one to `size` over `duration` seconds.
  void SetOrthoSize(float size, float duration);
  // Shakes the camera about the rig; a second shake restarts from the rest position.
  // `randness` in degrees; `smooth` fades the swings out.
  void ShakeCamera(float dur, float stre, int vib, int randness, bool smooth);

  // The size SetOrthoCameraSize picks for a screen of width / height `aspect`.
  static float FitSize(const glm::vec2& size, float aspect);

 protected:
  void awake() override;
  // First frame: following on, the player as the target, CameraOnMain at the origin.
  void start() override;
  // After every update (the player has moved): the follow, then the developer key K.
  void lateUpdate() override;
  // Its tweens end with it, not a frame later.
  void onDestroy() override;

 private:
  void SetSizeNow(float size);
  void ResetShakePosition();

  engine::Handle<engine::Component> camera_;
  // The result zoom, kept only so a size set at once can stop it.
  engine::TweenRef zoomTween_;
};

}  // namespace Battle
