// Committing 1,000 int writes through the key-value store against the same writes as raw
// SQLite statements in one transaction, both on a file in a temporary folder with the store's
// own journal settings.

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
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

}  // namespace

BENCHMARK_MAIN();
