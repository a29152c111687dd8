/*
 * The handler just sets a flag for the frame loop to poll, as little else is allowed there.
 */
#include "app/quit_signal.hpp"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t g_quit = 0;

extern "C" void onQuitSignal(int) {
  g_quit = 1;
}

}  // namespace

void installQuitSignals() {
  std::signal(SIGINT, onQuitSignal);
  std::signal(SIGTERM, onQuitSignal);
}

bool quitSignalled() {
  return g_quit != 0;
}

}  // namespace app
