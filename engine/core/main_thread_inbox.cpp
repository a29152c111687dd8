#include "engine/core/main_thread_inbox.hpp"

#include <exception>
#include <mutex>
#include <vector>
#include <string>

#include "engine/core/log.hpp"

namespace engine {
namespace {

struct Inbox {
  std::mutex mutex;
  // Vectors, here and in drain(): an empty one allocates nothing, so a frame with nothing
  // posted costs no allocation (an empty deque allocates).
  std::vector<std::function<void()>> work;  // guarded by mutex
};

Inbox& inbox() {
  static Inbox i;
  return i;
}

}  // namespace

void MainThreadInbox::post(std::function<void()> work) {
  std::lock_guard lock(inbox().mutex);
  inbox().work.push_back(std::move(work));
}

std::size_t MainThreadInbox::pending() {
  std::lock_guard lock(inbox().mutex);
  return inbox().work.size();
}

void MainThreadInbox::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(inbox().mutex);
    batch.swap(inbox().work);
  }
  for (auto& w : batch) {
    if (!w) continue;
    try {
      w();
    } catch (const std::exception& e) {
      logError(std::string("main-thread work threw: ") + e.what());
    }
  }
}

void MainThreadInbox::clear() {
  std::lock_guard lock(inbox().mutex);
  inbox().work.clear();
}

}  // namespace engine
