#include "engine/core/main_thread_inbox.hpp"

#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "engine/core/log.hpp"

namespace engine {
namespace {

struct Inbox {
  std::mutex mutex;
  std::deque<std::function<void()>> work;  // guarded by mutex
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
  std::deque<std::function<void()>> batch;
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
