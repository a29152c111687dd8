#include "app/lifecycle_signals.hpp"

#include <csignal>

#include "platform/android/app_lifecycle.hpp"

namespace app {
namespace {

volatile std::sig_atomic_t g_away = 0;
volatile std::sig_atomic_t g_back = 0;

extern "C" void onAwaySignal(int) {
  g_away = 1;
}

extern "C" void onBackSignal(int) {
  g_back = 1;
}

}  // namespace

void installLifecycleSignals() {
  std::signal(SIGTSTP, onAwaySignal);
  std::signal(SIGCONT, onBackSignal);
}

void handOnLifecycleSignals() {
  using platform::android::AppLifecycle;
  if (g_away) {
    g_away = 0;
    AppLifecycle::toBackground();
  }
  if (g_back) {
    g_back = 0;
    AppLifecycle::toForeground();
  }
}

}  // namespace app
