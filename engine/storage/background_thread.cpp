#include "engine/storage/background_thread.hpp"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#endif

namespace engine {
namespace {

// Below the thread that started it by this much: a tenth of the main thread's weight on a busy
// core, still far more than a frame's commit needs (a fraction of a millisecond per frame), yet
// it seldom runs in the main thread's place.
constexpr int kBackgroundNiceAbove = 10;
constexpr int kLowestNice = 19;

}  // namespace

void runInBackground() {
#if defined(__linux__)
  sched_param none{};
  // Lowering a thread's class needs no privilege; should it fail, the thread only stays as it was.
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
  // Relative, since a game started at a lower priority already should keep the gap.
  const auto self = static_cast<id_t>(gettid());
  errno = 0;
  const int current = getpriority(PRIO_PROCESS, self);  // -1 is a value too: errno tells
  if (errno == 0) {
    setpriority(PRIO_PROCESS, self, std::min(current + kBackgroundNiceAbove, kLowestNice));
  }
#endif
}

}  // namespace engine
