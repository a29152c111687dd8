// The ads callback queue's cost per item against a plain mutex-and-deque queue doing the
// same work (add under the lock; drain by swapping the deque out and running it): 8 threads
// adding while the main thread drains, and, for the cost without contention, one thread
// adding a frame's worth of items and then draining them.
#include <benchmark/benchmark.h>

#include <deque>
#include <functional>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/core/sdk_util.hpp"

namespace {

constexpr int kTotal = 32000;

// The baseline: the simplest thread-safe queue of actions.
class MutexDequeQueue {
 public:
  void add(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(action));
  }
  void drain() {
    std::deque<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(items_);
    }
    for (auto& action : batch) {
      if (action) action();
    }
  }

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> items_;  // guarded by mutex_
};

// Runs one round: `producers` threads add kTotal items in all while this thread drains
// until every item has run. `add` and `drain` are the queue under test.
template <class Add, class Drain>
void round(int producerCount, Add add, Drain drain) {
  int ran = 0;  // counted by the actions, on the draining thread
  const int perProducer = kTotal / producerCount;
  std::latch start(producerCount + 1);
  std::vector<std::thread> producers;
  producers.reserve(producerCount);
  for (int p = 0; p < producerCount; ++p) {
    producers.emplace_back([&] {
      start.arrive_and_wait();
      for (int i = 0; i < perProducer; ++i) add([&ran] { ++ran; });
    });
  }
  start.arrive_and_wait();
  while (ran < kTotal) drain();
  for (auto& t : producers) t.join();
}

void BM_AdsProcessCB(benchmark::State& state) {
  engine::Log::setPrinting(false);
  engine::Engine eng;
  auto& queue = eng.scene().create("AdsProcessCB").add<AdsProcessCB>();
  for (auto _ : state) {
    round(
        static_cast<int>(state.range(0)),
        [](std::function<void()> action) { AdsProcessCB::Enqueue(std::move(action)); },
        [&] { eng.step(1.0 / 60.0); });
  }
  benchmark::DoNotOptimize(queue.tcurr);
  state.SetItemsProcessed(state.iterations() * kTotal);
}

void BM_MutexDeque(benchmark::State& state) {
  engine::Log::setPrinting(false);
  engine::Engine eng;
  MutexDequeQueue queue;
  for (auto _ : state) {
    // The baseline reads the same clock per item, as every queued ads item records its time.
    round(
        static_cast<int>(state.range(0)),
        [&](std::function<void()> action) {
          benchmark::DoNotOptimize(rodove::sdk::SdkUtil::CurrentTimeMilis());
          queue.add(std::move(action));
        },
        [&] {
          queue.drain();
          eng.step(1.0 / 60.0);
        });
  }
  state.SetItemsProcessed(state.iterations() * kTotal);
}

void BM_AdsProcessCB_OneThread(benchmark::State& state) {
  engine::Log::setPrinting(false);
  engine::Engine eng;
  eng.scene().create("AdsProcessCB").add<AdsProcessCB>();
  const int count = static_cast<int>(state.range(0));
  int ran = 0;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) AdsProcessCB::Enqueue([&ran] { ++ran; });
    eng.step(1.0 / 60.0);
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_MutexDeque_OneThread(benchmark::State& state) {
  engine::Log::setPrinting(false);
  engine::Engine eng;
  MutexDequeQueue queue;
  const int count = static_cast<int>(state.range(0));
  int ran = 0;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      benchmark::DoNotOptimize(rodove::sdk::SdkUtil::CurrentTimeMilis());
      queue.add([&ran] { ++ran; });
    }
    queue.drain();
    eng.step(1.0 / 60.0);
  }
  benchmark::DoNotOptimize(ran);
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_AdsProcessCB)
    ->ArgName("producers")
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MutexDeque)
    ->ArgName("producers")
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_AdsProcessCB_OneThread)
    ->ArgName("items")
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MutexDeque_OneThread)
    ->ArgName("items")
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
