/*
 * Drives the view through two objects: the rig, which follows the target, and the camera below it,
 * which shakes in local space, so both can run at once. The orthographic size is changed either at
 * once by SetSizeNow or over time by a tween. The camera is looked up once in awake; operations
 * that need it do nothing when it is null.
 */
#include "match/flow/camera_controller.hpp"

#include <fmt/format.h>

#include "engine/anim/tweens.hpp"
#include "engine/core/development.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "game/player/player_manager.hpp"
#include "match/flow/critically_damped.hpp"

namespace Battle {
namespace {

// Orthographic sizes are half the height of the view, so 5 shows 10 world units from bottom to
// top.
constexpr float kMenuSize = 5.0f;
constexpr float kMatchStartSize = 5.5f;
constexpr float kResultSize = 2.6f;
constexpr float kResultZoomSeconds = 0.7f;
// ShakeCamera(0.5, 1, 10, 90, true), the developer shortcut.
constexpr float kDevShakeSeconds = 0.5f;
constexpr float kDevShakeStrength = 1.0f;
constexpr int kDevShakeVibrato = 10;
constexpr int kDevShakeRandomness = 90;

}  // namespace

engine::Camera* CameraController::cameraMain() const {
  return dynamic_cast<engine::Camera*>(camera_.get());
}

// Keeps the first camera found, going through the children in order. It has to be parented before
// the rig wakes, since the search is not repeated.
void CameraController::awake() {
  Singleton<CameraController>::awake();
  engine::Camera* camera = nullptr;
  for (engine::Transform* child : transform().children()) {
    camera = child->gameObject().getInChildren<engine::Camera>(true);
    if (camera) break;
  }
  if (camera) {
    camera_ = camera->handle();
  } else {
    engine::logError(
        fmt::format("camera: \"{}\" has no camera among its children; the view "
                    "will not move",
                    gameObject().name()));
  }
}

void CameraController::start() {
  stopFollowing = false;
  if (PlayerManager* player = PlayerManager::TryInstance()) {
    targetFollow = player->gameObject().handle();
  }
  CameraOnMain(glm::vec3(0.0f));
}

void CameraController::lateUpdate() {
  engine::GameObject* target = targetFollow.get();
  if (target && !stopFollowing) {
    const glm::vec3 goal = target->transform().position() + offset;
    transform().setPosition(CriticallyDampedStep(transform().position(), goal, velocity,
                                                 kFollowSmoothTime, engine::Time::deltaTime()));
  }
  if (engine::Development::enabled() && engine::Input::pressed(engine::Key::K)) {
    ShakeCamera(kDevShakeSeconds, kDevShakeStrength, kDevShakeVibrato, kDevShakeRandomness, true);
  }
}

// The size tweens' callbacks hold a bare camera pointer, so they are killed here before the rig
// goes.
void CameraController::onDestroy() {
  KillCameraShake.kill();
  orthoTween.kill();
  zoomTween_.kill();
  Singleton<CameraController>::onDestroy();
}

void CameraController::CameraOnMain(const glm::vec3& posCamStart) {
  if (PlayerManager* player = PlayerManager::TryInstance()) {
    targetFollow = player->gameObject().handle();
  }
  offset = glm::vec3(0.0f, 1.0f, kCameraZ);
  transform().setPosition(glm::vec3(posCamStart.x, posCamStart.y + 1.0f, kCameraZ));
  SetSizeNow(kMenuSize);
}

// The position must be set before the offset is reset. With an old offset of (0, 4) and a start at
// (10, 2), the rig begins at (10, 6) and the follow then glides down toward (10, 3).
void CameraController::CamOnStart(const glm::vec3& posCamStart) {
  transform().setPosition(glm::vec3(posCamStart.x + offset.x, posCamStart.y + offset.y, offset.z));
  offset = glm::vec3(0.0f, 1.0f, kCameraZ);
  SetSizeNow(kMatchStartSize);
}

// Changes the size alone; the follow goes on, so the player stays in view during the zoom.
void CameraController::CamOnWin() {
  engine::Camera* camera = cameraMain();
  if (!camera) return;
  zoomTween_ = engine::tween::floatTo(*camera, camera->size, kResultSize, kResultZoomSeconds,
                                      [camera](float v) { camera->size = v; });
}

void CameraController::CamOnLose() {
  CamOnWin();
}

void CameraController::SetStatusFollow(bool isFollow) {
  stopFollowing = !isFollow;
}

void CameraController::SetTargetFollow(engine::Transform& target) {
  targetFollow = target.gameObject().handle();
}

void CameraController::SetOffset(const glm::vec3& newOffset) {
  offset = glm::vec3(newOffset.x, newOffset.y, kCameraZ);
}

// A screen at least as wide in proportion as the area is limited by height, a narrower one by
// width. For a 20 x 10 area, aspect 2.5 gives 5, while 16:9 gives 5 * 2 / 1.778 = 5.625, whose
// view is exactly 20 wide.
float CameraController::FitSize(const glm::vec2& size, float aspect) {
  const float rectAspect = size.x / size.y;
  if (aspect >= rectAspect) return size.y / 2.0f;
  return size.y / 2.0f * rectAspect / aspect;
}

void CameraController::SetOrthoCameraSize(const glm::vec2& size, float duration) {
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  // Keeps zero out of both divisions, the area's aspect and the screen's.
  if (size.x <= 0.0f || size.y <= 0.0f || width <= 0 || height <= 0) {
    engine::logError(
        fmt::format("camera: cannot fit a {} x {} area; the size is kept", size.x, size.y));
    return;
  }
  // The casts come before the division; in integers 1920 / 1080 would be 1.
  SetOrthoSize(FitSize(size, static_cast<float>(width) / static_cast<float>(height)), duration);
}

void CameraController::SetOrthoSize(float size, float duration) {
  // Two live tweens would both write the size each frame.
  orthoTween.kill();
  engine::Camera* camera = cameraMain();
  if (!camera) return;
  orthoTween = engine::tween::floatTo(*camera, camera->size, size, duration,
                                      [camera](float v) { camera->size = v; });
}

void CameraController::ShakeCamera(float dur, float stre, int vib, int randness, bool smooth) {
  engine::Camera* camera = cameraMain();
  if (!camera) return;
  // The camera returns to the rig's centre first, so the new shake does not start from the old
  // one's swing.
  if (KillCameraShake.isAlive()) {
    KillCameraShake.kill();
    ResetShakePosition();
  }
  engine::tween::ShakeOptions options{.strength = stre,
                                      .vibrato = vib,
                                      .randomness = static_cast<float>(randness),
                                      .fadeOut = smooth};
  // The callback holds a handle and tests it, as the shake may finish when the controller is gone.
  auto self = handleAs<CameraController>();
  KillCameraShake = engine::tween::shakePosition(camera->transform(), dur, options).onDone([self] {
    if (self) self->ResetShakePosition();
  });
}

void CameraController::SetSizeNow(float size) {
  // A size set at once wins over a zoom still running (a match left during the arena's
  // framing, the menu reached during the result zoom).
  orthoTween.kill();
  zoomTween_.kill();
  if (engine::Camera* camera = cameraMain()) camera->size = size;
}

void CameraController::ResetShakePosition() {
  if (engine::Camera* camera = cameraMain()) camera->transform().localPosition = glm::vec3(0.0f);
}

}  // namespace Battle
