// Committing 1,000 int writes through the key-value store against the same writes as raw
// SQLite statements in one transaction, both on a file in a temporary folder with the store's
// own journal settings.
//
// And a game's frames: 10,000 frames of 1 to 10 changed keys each, timed one by one, since
// what matters there is the worst frame (the maximum and the 99th percentile), not the mean.
// BM_StoreFrameCommits times the frame's part: its writes and the end of the frame, which hands
// them to the store's writer thread. BM_StoreFrameSaves times the same frames each waiting for
// its commit (save()): the writer's commit time, and what every frame paid before the writer.
// The baseline is the same frames through raw SQLite with its automatic checkpoint, which
// copies the log into the file inside whichever commit crosses 1,000 pages.

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/storage/key_value_store.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kWrites = 1000;

// A fresh folder under the system's temporary folder, removed when done.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "dunvale-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> makeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kWrites; ++i) keys.push_back("key_" + std::to_string(i));
  return keys;
}

void BM_StoreCommit1000Ints(benchmark::State& state) {
  TempFolder folder;
  const auto keys = makeKeys();
  engine::KeyValueStore store(folder.path());
  int round = 0;
  for (auto _ : state) {
    ++round;  // new values each round, so every write is a change to commit
    for (int i = 0; i < kWrites; ++i) store.setInt(keys[i], i + round);
    store.save();
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_StoreCommit1000Ints)->Unit(benchmark::kMicrosecond);

void check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    throw std::runtime_error(sqlite3_errmsg(db));
  }
}

void BM_RawSqlite1000Ints(benchmark::State& state) {
  TempFolder folder;
  const auto keys = makeKeys();
  sqlite3* db = nullptr;
  check(sqlite3_open((folder.path() / "raw.sqlite").c_str(), &db), db);
  check(sqlite3_exec(db,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                     "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value INTEGER)",
                     nullptr, nullptr, nullptr),
        db);
  sqlite3_stmt* insert = nullptr;
  check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)", -1,
                           &insert, nullptr),
        db);
  int round = 0;
  for (auto _ : state) {
    ++round;
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    for (int i = 0; i < kWrites; ++i) {
      sqlite3_bind_text(insert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
      sqlite3_bind_int(insert, 2, i + round);
      check(sqlite3_step(insert), db);
      sqlite3_reset(insert);
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
  sqlite3_finalize(insert);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqlite1000Ints)->Unit(benchmark::kMicrosecond);

constexpr int kFrames = 10000;
constexpr int kFrameKeys = 2000;
constexpr int kMaxChangesPerFrame = 10;

// Which keys each frame changes: the same for both sides.
std::vector<std::vector<int>> makeFrames() {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> changes(1, kMaxChangesPerFrame);
  std::uniform_int_distribution<int> key(0, kFrameKeys - 1);
  std::vector<std::vector<int>> frames(kFrames);
  for (auto& frame : frames) {
    frame.resize(static_cast<std::size_t>(changes(random)));
    for (int& k : frame) k = key(random);
  }
  return frames;
}

// Frames start this far apart (a frame's other work, shortened from 1/60 s to keep the run
// short), so the worker copying the log runs beside them as it would in a game.
constexpr auto kFramePeriod = std::chrono::microseconds(1000);
// The most one frame's commit may take.
constexpr double kFrameBudgetMs = 2.0;

// Times `commitFrame(i)` for every frame and reports the worst, the 99th percentile and the
// mean of one frame, in milliseconds.
template <class CommitFrame>
void timeFrames(benchmark::State& state, CommitFrame commitFrame) {
  std::vector<double> ms;
  ms.reserve(kFrames);
  for (auto _ : state) {
    ms.clear();
    auto frameStart = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      commitFrame(i);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
      frameStart += kFramePeriod;
      std::this_thread::sleep_until(frameStart);
    }
  }
  double sum = 0.0;
  for (double m : ms) sum += m;
  std::sort(ms.begin(), ms.end());
  state.counters["max_ms"] = ms.back();
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
  state.counters["frames_over_2ms"] =
      static_cast<double>(ms.end() - std::upper_bound(ms.begin(), ms.end(), kFrameBudgetMs));
}

std::vector<std::string> frameKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kFrameKeys; ++i) keys.push_back("frame_key_" + std::to_string(i));
  return keys;
}

// Each frame through the store, ending as `endOfFrame` says.
void storeFrames(benchmark::State& state, void (engine::KeyValueStore::*endOfFrame)()) {
  TempFolder folder;
  const auto keys = frameKeys();
  const auto frames = makeFrames();
  engine::KeyValueStore store(folder.path());
  int value = 0;
  timeFrames(state, [&](int i) {
    for (int k : frames[static_cast<std::size_t>(i)])
      store.setInt(keys[static_cast<std::size_t>(k)], ++value);
    (store.*endOfFrame)();
  });
  state.counters["frames_waited"] = static_cast<double>(store.framesThatWaited());
  store.save();
}

void BM_StoreFrameCommits(benchmark::State& state) {
  storeFrames(state, &engine::KeyValueStore::endFrame);
}
BENCHMARK(BM_StoreFrameCommits)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StoreFrameSaves(benchmark::State& state) {
  storeFrames(state, &engine::KeyValueStore::save);
}
BENCHMARK(BM_StoreFrameSaves)->Unit(benchmark::kMillisecond)->Iterations(1);

// The frame's part through the store beside a busy loop of the same length in the same frame,
// both timed one by one: on a loaded machine (a parallel build beside it) any stretch of a
// frame may be preempted, so the store's frames over the budget count only beyond the busy
// loop's. A frame that waited on a lock the lower-priority writer held would add its own.
void BM_StoreFrameCommitsBesideBusyLoop(benchmark::State& state) {
  TempFolder folder;
  const auto keys = frameKeys();
  const auto frames = makeFrames();
  engine::KeyValueStore store(folder.path());
  int value = 0;
  std::vector<double> storeMs;
  std::vector<double> busyMs;
  storeMs.reserve(kFrames);
  busyMs.reserve(kFrames);
  using Clock = std::chrono::steady_clock;
  auto since = [](Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  for (auto _ : state) {
    auto frameStart = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
      const auto start = Clock::now();
      for (int k : frames[static_cast<std::size_t>(i)])
        store.setInt(keys[static_cast<std::size_t>(k)], ++value);
      store.endFrame();
      const double took = since(start);
      storeMs.push_back(took);
      const auto busyStart = Clock::now();
      const auto busyEnd = busyStart + std::chrono::duration<double, std::milli>(took);
      while (Clock::now() < busyEnd) {
      }
      busyMs.push_back(since(busyStart));
      frameStart += kFramePeriod;
      std::this_thread::sleep_until(frameStart);
    }
  }
  auto over = [](const std::vector<double>& ms) {
    return static_cast<double>(
        std::count_if(ms.begin(), ms.end(), [](double m) { return m > kFrameBudgetMs; }));
  };
  state.counters["store_frames_over_2ms"] = over(storeMs);
  state.counters["busy_loops_over_2ms"] = over(busyMs);
  state.counters["store_max_ms"] = *std::max_element(storeMs.begin(), storeMs.end());
  state.counters["busy_max_ms"] = *std::max_element(busyMs.begin(), busyMs.end());
  if (over(storeMs) > over(busyMs) + 1) state.SetLabel("FAILS: the store's frames stall more");
  store.save();
}
BENCHMARK(BM_StoreFrameCommitsBesideBusyLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RawSqliteFrameCommitsAutoCheckpoint(benchmark::State& state) {
  TempFolder folder;
  const auto keys = frameKeys();
  const auto frames = makeFrames();
  sqlite3* db = nullptr;
  check(sqlite3_open((folder.path() / "raw.sqlite").c_str(), &db), db);
  check(sqlite3_exec(db,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                     "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value INTEGER)",
                     nullptr, nullptr, nullptr),
        db);
  sqlite3_stmt* insert = nullptr;
  check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)", -1,
                           &insert, nullptr),
        db);
  int value = 0;
  timeFrames(state, [&](int i) {
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    for (int k : frames[static_cast<std::size_t>(i)]) {
      const std::string& key = keys[static_cast<std::size_t>(k)];
      sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(insert, 2, ++value);
      check(sqlite3_step(insert), db);
      sqlite3_reset(insert);
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  });
  sqlite3_finalize(insert);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteFrameCommitsAutoCheckpoint)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
