#pragma once

namespace engine {

// Frame time of the running engine. Main thread. Inside a fixed step deltaTime() reads the
// fixed step, as physics code expects.
class Time {
 public:
  static constexpr double kDefaultFixedDelta = 0.02;

  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  // Scaled seconds since start-up (frozen while the time scale is 0).
  static double time();
  // Unscaled seconds since start-up.
  static double unscaledTime();
  static double realtimeSinceStartup();
  static long frameCount();
  static float timeScale();
  static void setTimeScale(float scale);
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  static bool inFixedStep();

 private:
  friend class Engine;
  struct State {
    double delta = 0.0;
    double unscaledDelta = 0.0;
    double fixedDelta = kDefaultFixedDelta;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    long frame = 0;
    float scale = 1.0f;
    int targetFps = 60;
    bool inFixed = false;
  };
  static State& state();
};

}  // namespace engine
