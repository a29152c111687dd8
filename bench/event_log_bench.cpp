// The event log's two costs on the main thread.
//
// BM_PostAnEvent: one resource event sent: its URL and body built and its post handed to the
// HTTP layer (the scripted transport answers; the answers are delivered between batches,
// outside the timing). Goal: under 50 us, so an event costs the frame nothing to speak of.
//
// BM_LoadQueue10k: a retry queue file of 10,000 entries read at launch. Goal: under 50 ms.

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/headless_engine.hpp"
#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "sdk/core/api/api_manager.hpp"
#include "sdk/core/api/log_event_api.hpp"
#include "sdk/core/api/log_queue_file.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/platform/game_helper.hpp"

namespace {

constexpr const char* kBase = "https://events.test";
constexpr int kBatch = 256;
constexpr int kQueueEntries = 10'000;

engine::ServiceOptions fakeHttp() {
  engine::ServiceOptions options;
  options.fakeHttp = true;
  return options;
}

void BM_PostAnEvent(benchmark::State& state) {
  bench_support::HeadlessEngine eng(fakeHttp());
  auto& fake =
      eng.engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
  fake.answer(kBase, 200, R"({"status":1})");
  Myapi::ApiManager::CreateInScene(eng.scene());
  auto& helper = rodove::sdk::GameHelper::CreateInScene(eng.scene());
  helper.countryCode = "vn";
  helper.AdsIdentify = "5d0f3c2a-77aa-4b1e-9c1d-0123456789ab";
  rodove::sdk::GameKeys::kUrlLog.set(kBase);
  eng.engine().step(1.0 / 60.0);
  Myapi::LogEventApi& api = Myapi::LogEventApi::Instance();
  int sent = 0;
  for (auto _ : state) {
    api.logResource(3, "source", "gold", 1, "gold", 100, 250, 350, "win_battle");
    if (++sent % kBatch == 0) {
      state.PauseTiming();
      eng.engine().step(1.0 / 60.0);
      eng.engine().step(1.0 / 60.0);
      state.ResumeTiming();
    }
  }
  eng.engine().step(1.0 / 60.0);
  eng.engine().step(1.0 / 60.0);
  if (!api.listQueueLog.empty()) state.SkipWithError("an event was not taken");
}
BENCHMARK(BM_PostAnEvent)->Unit(benchmark::kMicrosecond);

void BM_LoadQueue10k(benchmark::State& state) {
  bench_support::HeadlessEngine eng;
  const std::filesystem::path path = eng.engine().dataPath() / "log.dat";
  const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  {
    std::deque<Myapi::ObjectLog> entries;
    for (int i = 0; i < kQueueEntries; ++i) {
      entries.push_back(Myapi::ObjectLog{
          now - i,
          std::string(kBase) + "/logResource?gameid=0&deviceid=5d0f3c2a-77aa-4b1e-9c1d-0123456789ab"
                               "&version=10&platform=ANDROID&country=vn&createTime=1799123411",
          R"({"level":3,"flowType":"source","itemType":"gold","itemId":1,"currency":"gold",)"
          R"("amount":100,"valueBefore":250,"valueAfter":350,"dictionaryDetail":"win_battle"})",
          i % 3, 0});
    }
    if (!Myapi::LogQueueFile::write(path, entries)) {
      state.SkipWithError("cannot write the queue file");
      return;
    }
  }
  for (auto _ : state) {
    const auto loaded = Myapi::LogQueueFile::read(path, now);
    if (loaded.size() != static_cast<std::size_t>(kQueueEntries)) {
      state.SkipWithError("the queue did not load whole");
      break;
    }
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadQueue10k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
