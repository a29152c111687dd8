#include "engine/storage/background_thread.hpp"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

// A tenth of the main thread's weight on a busy core: still far more than a frame's commit
// needs (a fraction of a millisecond per frame), yet it seldom runs in the main thread's place.
constexpr int kBackgroundNice = 10;

}  // namespace

void runInBackground() {
#if defined(__linux__)
  sched_param none{};
  // Lowering a thread's class needs no privilege; should it fail, the thread only stays as it was.
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
#endif
}

}  // namespace engine
