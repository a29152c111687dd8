#include "engine/storage/key_value_store.hpp"

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <latch>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/host/services.hpp"
#include "engine/storage/store_writer.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/small_volume.hpp"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using testing_support::EngineTest;

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A second connection to the store's file, as another process would see it.
class RawDatabase {
 public:
  explicit RawDatabase(const fs::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      throw std::runtime_error("cannot open " + file.string());
    }
    // A reader can find the log briefly locked while the store's threads restart or copy it;
    // it waits, as another process's reader would, instead of reading "no row".
    sqlite3_busy_timeout(db_, 5000);
  }
  ~RawDatabase() { sqlite3_close(db_); }

  void exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db_));
    }
  }
  // The first column of the first row, as an integer (0 when there is no row).
  std::int64_t queryInt(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db_));
    }
    std::int64_t value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    return value;
  }
  std::int64_t rowsWithKey(const std::string& key) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, "SELECT count(*) FROM entries WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::int64_t n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return n;
  }
  // Changes whenever another connection commits to the file.
  std::int64_t dataVersion() { return queryInt("PRAGMA data_version"); }

 private:
  sqlite3* db_ = nullptr;
};

using Value = std::variant<int, float, std::string>;

struct Entry {
  std::string key;
  Value value;
};

void setValue(KeyValueStore& store, const Entry& e) {
  if (auto* i = std::get_if<int>(&e.value)) store.setInt(e.key, *i);
  if (auto* f = std::get_if<float>(&e.value)) store.setFloat(e.key, *f);
  if (auto* s = std::get_if<std::string>(&e.value)) store.setString(e.key, *s);
}

void expectValue(const KeyValueStore& store, const Entry& e) {
  SCOPED_TRACE("key '" + e.key + "'");
  EXPECT_TRUE(store.hasKey(e.key));
  if (auto* i = std::get_if<int>(&e.value)) {
    EXPECT_EQ(store.getInt(e.key, -1), *i);
  }
  if (auto* f = std::get_if<float>(&e.value)) {
    // Bitwise, so that NaN and -0 count.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat(e.key, 12.5f)),
              std::bit_cast<std::uint32_t>(*f));
  }
  if (auto* s = std::get_if<std::string>(&e.value)) {
    EXPECT_EQ(store.getString(e.key, "?"), *s);
  }
}

const std::vector<Entry>& everyKind() {
  static const std::vector<Entry> entries = {
      {"zero", 0},
      {"int max", std::numeric_limits<int>::max()},
      {"int min", std::numeric_limits<int>::min()},
      {"tenth", 0.1f},
      {"negative zero", -0.0f},
      {"huge", std::numeric_limits<float>::max()},
      {"infinite", std::numeric_limits<float>::infinity()},
      {"not a number", std::numeric_limits<float>::quiet_NaN()},
      {"empty", std::string()},
      {"text", std::string("{\"coins\":120,\"name\":\"Dúnvale ✓\"}")},
      {"with nul", std::string("a\0b", 3)},
      {"long", std::string(200000, 'x')},
      {"", 5},
      {"'; DROP TABLE entries; --", std::string("still here")},
      {"bt_user_data\"?1", 17},
  };
  return entries;
}

class KeyValueStoreTest : public EngineTest {
 protected:
  KeyValueStore& store() { return KeyValueStore::instance(); }
  fs::path storeFile() const { return dataPath() / KeyValueStore::kFileName; }
};

TEST_F(KeyValueStoreTest, EveryKindComesBackInTheNextRun) {
  for (const Entry& e : everyKind()) setValue(store(), e);
  step();
  restartEngine();
  for (const Entry& e : everyKind()) expectValue(store(), e);
  EXPECT_EQ(store().filePath(), storeFile());
}

TEST_F(KeyValueStoreTest, AReadOfAnotherKindGivesTheDefaultAndAWriteOfAnotherKindReplaces) {
  store().setInt("n", 5);
  store().setFloat("f", 2.5f);
  store().setString("s", "text");
  EXPECT_EQ(store().getFloat("n", 1.5f), 1.5f);
  EXPECT_EQ(store().getString("n", "d"), "d");
  EXPECT_EQ(store().getInt("f", 7), 7);
  EXPECT_EQ(store().getString("f", "d"), "d");
  EXPECT_EQ(store().getInt("s", 7), 7);
  EXPECT_EQ(store().getFloat("s", 1.5f), 1.5f);
  EXPECT_EQ(store().getInt("missing", 9), 9);

  store().setString("n", "now text");
  step();
  restartEngine();
  EXPECT_EQ(store().getInt("n", -1), -1);
  EXPECT_EQ(store().getString("n"), "now text");
  EXPECT_EQ(store().getFloat("f"), 2.5f);
}

TEST_F(KeyValueStoreTest, DeletionsLastAcrossRuns) {
  store().setInt("a", 1);
  store().setInt("b", 2);
  store().setInt("c", 3);
  step();
  store().deleteKey("b");
  store().deleteKey("never there");
  EXPECT_FALSE(store().hasKey("b"));
  step();
  restartEngine();
  EXPECT_TRUE(store().hasKey("a"));
  EXPECT_FALSE(store().hasKey("b"));
  EXPECT_EQ(store().getInt("b", -1), -1);

  // Set again after a delete-all in the same frame: only the new key remains.
  store().deleteAll();
  store().setInt("d", 4);
  EXPECT_FALSE(store().hasKey("a"));
  step();
  restartEngine();
  EXPECT_FALSE(store().hasKey("a"));
  EXPECT_FALSE(store().hasKey("c"));
  EXPECT_EQ(store().getInt("d"), 4);
}

TEST_F(KeyValueStoreTest, WritesOfAFrameAreOnDiskOnceSavedAndUnchangedFramesWriteNothing) {
  RawDatabase raw(storeFile());
  store().setInt("score", 10);
  EXPECT_EQ(raw.rowsWithKey("score"), 0);
  step();
  store().save();
  EXPECT_EQ(raw.rowsWithKey("score"), 1);
  EXPECT_EQ(raw.queryInt("SELECT value FROM entries WHERE key = 'score'"), 10);

  const std::int64_t version = raw.dataVersion();
  stepFrames(3);
  store().setInt("score", 10);  // the value it already holds
  step();
  store().save();
  EXPECT_EQ(raw.dataVersion(), version);

  store().setInt("score", 11);
  step();
  store().save();
  EXPECT_NE(raw.dataVersion(), version);
}

TEST_F(KeyValueStoreTest, AFrameOfManyWritesIsOneTransaction) {
  store().setInt("warm-up", 1);
  step();
  store().save();
  const fs::path wal = dataPath() / "prefs.sqlite-wal";
  ASSERT_TRUE(fs::exists(wal));
  RawDatabase raw(storeFile());
  const std::int64_t frameBytes = raw.queryInt("PRAGMA page_size") + 24;
  const auto before = static_cast<std::int64_t>(fs::file_size(wal));

  constexpr int kWrites = 300;
  for (int i = 0; i < kWrites; ++i) store().setInt("key" + std::to_string(i), i);
  step();
  store().save();

  // One commit rewrites each touched page once; a commit per write would log hundreds.
  const auto after = static_cast<std::int64_t>(fs::file_size(wal));
  EXPECT_LE((after - before) / frameBytes, 10);
  EXPECT_EQ(raw.queryInt("SELECT count(*) FROM entries"), kWrites + 1);
}

TEST_F(KeyValueStoreTest, SaveAndQuitCommitWithoutAFrame) {
  RawDatabase raw(storeFile());
  store().setInt("saved", 1);
  store().save();
  EXPECT_EQ(raw.rowsWithKey("saved"), 1);

  store().setInt("at quit", 2);
  restartEngine();
  EXPECT_EQ(store().getInt("at quit"), 2);
}

TEST_F(KeyValueStoreTest, AStoreOutsideTheEngineCommitsWhenDestroyed) {
  const fs::path other = dataPath() / "other";
  {
    KeyValueStore direct(other);
    direct.setString("k", "v");
  }
  KeyValueStore reopened(other);
  EXPECT_EQ(reopened.getString("k"), "v");
}

TEST_F(KeyValueStoreTest, InstanceIsTheStoreOfTheRunningEngine) {
  EXPECT_EQ(&store(), engine().service<KeyValueStore>());
}

TEST(KeyValueStoreInstanceTest, ThrowsWhenNoEngineRuns) {
  ASSERT_FALSE(engine::Engine::exists());
  EXPECT_THROW(KeyValueStore::instance(), std::logic_error);
}

// Lets files grow no further, as a full disk would, until destroyed.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  sighandler_t previousHandler_;
};

TEST_F(KeyValueStoreTest, AFailedCommitKeepsItsWritesAndRetriesThemNextFrame) {
  store().setInt("before", 1);
  step();
  store().save();
  auto size = [](const fs::path& f) { return fs::exists(f) ? fs::file_size(f) : 0; };
  const auto largest = std::max(size(storeFile()), size(dataPath() / "prefs.sqlite-wal"));
  const std::string big(1 << 20, 'b');
  {
    FileSizeLimit full(largest + 1024);
    store().setString("big", big);
    store().setInt("small", 7);
    stepFrames(3);
    store().save();
    EXPECT_EQ(engine::Log::count("cannot commit"), 1u);  // once, not every frame
    EXPECT_EQ(store().getInt("small"), 7);
  }
  step();
  store().save();
  EXPECT_TRUE(engine::Log::contains("work again"));
  restartEngine();
  EXPECT_EQ(store().getString("big"), big);
  EXPECT_EQ(store().getInt("small"), 7);
  EXPECT_EQ(store().getInt("before"), 1);
}

TEST_F(KeyValueStoreTest, AQuitWhoseCommitFailsSaysSoAndALaterSaveClearsIt) {
  store().setInt("before", 1);
  step();
  store().save();
  const std::string big(1 << 20, 'b');
  {
    FileSizeLimit full(fs::file_size(storeFile()) + 1024);
    store().setString("big", big);
    store().quit();
    EXPECT_TRUE(store().lastSaveFailed());
    EXPECT_TRUE(engine::Log::contains("saving stopped"));
    EXPECT_TRUE(engine::Log::contains("quitting with 1 changes that could not be saved"));
  }
  store().save();
  EXPECT_FALSE(store().lastSaveFailed());
  EXPECT_TRUE(engine::Log::contains("saving resumed"));
  restartEngine();
  EXPECT_EQ(store().getString("big"), big);
}

// The store's writer thread commits beside the main thread; under ThreadSanitizer in CI.
class KeyValueStoreHandOverThreadTest : public KeyValueStoreTest {};

// While another connection holds the file's write lock the writer cannot commit, so the
// frames' changes pile up in its hands: the frames go on, reads come from memory, and once the
// lock is gone save() commits them all as they were made.
TEST_F(KeyValueStoreHandOverThreadTest, FramesGoOnWhileTheFileIsLockedAndSaveCommitsThemInOrder) {
  store().setInt("b", 1);
  store().save();
  RawDatabase raw(storeFile());
  raw.exec("BEGIN IMMEDIATE");
  store().setInt("a", 1);
  store().setInt("b", 2);
  step();
  store().deleteAll();
  store().setInt("c", 3);
  step();
  store().setString("a", "now text");  // a kind change
  store().setInt("d", 4);
  step();
  store().deleteKey("d");
  step();
  EXPECT_EQ(store().getString("a"), "now text");
  EXPECT_FALSE(store().hasKey("b"));
  EXPECT_EQ(store().getInt("c"), 3);
  EXPECT_FALSE(store().hasKey("d"));
  EXPECT_FALSE(engine::Log::contains("saving stopped"));
  EXPECT_EQ(raw.rowsWithKey("a"), 0);

  raw.exec("COMMIT");
  store().save();
  EXPECT_FALSE(store().lastSaveFailed());
  EXPECT_EQ(raw.queryInt("SELECT count(*) FROM entries"), 2);
  EXPECT_EQ(raw.queryInt("SELECT count(*) FROM entries WHERE key = 'a' AND value = 'now text' "
                         "AND kind = 2"),
            1);
  EXPECT_EQ(raw.queryInt("SELECT value FROM entries WHERE key = 'c'"), 3);
}

TEST_F(KeyValueStoreHandOverThreadTest, AFailedFrameIsCommittedLaterWithTheFramesAfterIt) {
  store().setInt("before", 1);
  store().setInt("gone", 1);
  step();
  store().save();
  const std::string big(1 << 20, 'b');
  {
    FileSizeLimit full(fs::file_size(storeFile()) + 1024);
    store().setString("big", big);
    store().setInt("x", 1);
    step();
    store().save();
    EXPECT_TRUE(store().lastSaveFailed());
    store().setString("x", "two");
    store().deleteKey("gone");
    step();
    store().save();
    EXPECT_TRUE(store().lastSaveFailed());
  }
  store().setInt("y", 3);
  step();
  store().save();
  EXPECT_FALSE(store().lastSaveFailed());
  EXPECT_EQ(engine::Log::count("saving stopped"), 1u);
  RawDatabase raw(storeFile());
  EXPECT_EQ(raw.queryInt("SELECT count(*) FROM entries WHERE key = 'x' AND value = 'two'"), 1);
  EXPECT_EQ(raw.rowsWithKey("gone"), 0);
  EXPECT_EQ(raw.queryInt("SELECT length(value) FROM entries WHERE key = 'big'"),
            static_cast<std::int64_t>(big.size()));
  EXPECT_EQ(raw.queryInt("SELECT value FROM entries WHERE key = 'y'"), 3);
  EXPECT_EQ(raw.queryInt("SELECT value FROM entries WHERE key = 'before'"), 1);
}

// quit() returns only once the writer has committed every frame, even one it is stuck on.
TEST_F(KeyValueStoreHandOverThreadTest, QuitWaitsForTheFramesStillBeingCommitted) {
  constexpr int kFrames = 20;
  store().setInt("warm-up", 1);
  store().save();
  RawDatabase raw(storeFile());
  raw.exec("BEGIN IMMEDIATE");
  for (int i = 0; i < kFrames; ++i) {
    store().setInt("k" + std::to_string(i), i);
    step();
  }
  std::latch quitting(1);
  std::thread unlocker([&] {
    quitting.wait();
    raw.exec("COMMIT");
  });
  quitting.count_down();
  store().quit();
  unlocker.join();
  EXPECT_FALSE(store().lastSaveFailed());
  EXPECT_EQ(raw.queryInt("SELECT count(*) FROM entries WHERE key LIKE 'k%'"), kFrames);
}

// No save: the end of the frame alone brings the change to the file, seen from outside.
TEST_F(KeyValueStoreHandOverThreadTest, AFrameReachesTheFileWithoutASave) {
  RawDatabase raw(storeFile());
  store().setInt("score", 10);
  step();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (raw.rowsWithKey("score") != 1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(raw.queryInt("SELECT value FROM entries WHERE key = 'score'"), 10);
}

// A paused app may be killed without quitting: the pause waits for the frames the writer is
// stuck on, and saves the changes made since the last frame.
TEST_F(KeyValueStoreHandOverThreadTest, APauseSavesEverything) {
  store().setInt("warm-up", 1);
  store().save();
  RawDatabase raw(storeFile());
  raw.exec("BEGIN IMMEDIATE");
  store().setInt("ended", 1);
  step();
  store().setInt("in progress", 2);
  std::latch pausing(1);
  std::thread unlocker([&] {
    pausing.wait();
    raw.exec("COMMIT");
  });
  pausing.count_down();
  engine().setApplicationPaused(true);
  unlocker.join();
  EXPECT_FALSE(store().lastSaveFailed());
  EXPECT_EQ(raw.rowsWithKey("ended"), 1);
  EXPECT_EQ(raw.rowsWithKey("in progress"), 1);
  engine().setApplicationPaused(false);
}

// One frame of the low-disk run: a new key of about 130 bytes and a counter.
void writeFrame(KeyValueStore& store, int i) {
  store.setString("k" + std::to_string(i), std::string(120, 'v') + std::to_string(i));
  store.setInt("frame", i);
}

int framesOnDisk(const fs::path& dir, int frames) {
  KeyValueStore reopened(dir);
  int found = 0;
  for (int i = 0; i < frames; ++i) found += reopened.hasKey("k" + std::to_string(i)) ? 1 : 0;
  return found;
}

// 2,962 frames of about 130 bytes each make some 370 KB of data on a 2 MB volume: the log
// must not grow to fill it.
TEST(KeyValueStoreLowDiskTest, EveryCommitReachesASmallVolume) {
  testing_support::SmallVolume volume(2 * 1024 * 1024);
  if (!volume.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
  engine::Log::clear();
  engine::Log::setPrintLevel(engine::LogLevel::Warning);
  constexpr int kFrames = 2962;
  const fs::path dir = volume.path() / "data";
  std::uintmax_t largestLog = 0;
  {
    engine::Engine run(engine::EngineOptions{.headless = true, .dataPath = dir});
    KeyValueStore& store = run.addService<KeyValueStore>(dir);
    for (int i = 0; i < kFrames; ++i) {
      writeFrame(store, i);
      run.step(1.0 / 60.0);
      std::error_code ec;  // no log yet while the writer has not committed
      const std::uintmax_t log = fs::file_size(dir / "prefs.sqlite-wal", ec);
      if (!ec) largestLog = std::max(largestLog, log);
    }
    EXPECT_FALSE(store.lastSaveFailed());
    run.quit();
  }
  const int onDisk = framesOnDisk(dir, kFrames);
  std::printf("low disk: %d of %d commits reached a 2 MB volume; the log peaked at %ju bytes\n",
              onDisk, kFrames, largestLog);
  EXPECT_EQ(onDisk, kFrames);
  EXPECT_FALSE(engine::Log::contains("saving stopped"));
  engine::Log::clear();
}

TEST(KeyValueStoreLowDiskTest, AFullVolumeStopsSavingUntilThereIsRoomAndLosesNothing) {
  testing_support::SmallVolume volume(2 * 1024 * 1024);
  if (!volume.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
  engine::Log::clear();
  engine::Log::setPrintLevel(engine::LogLevel::Warning);
  const fs::path dir = volume.path() / "data";
  int frame = 0;
  {
    engine::Engine run(engine::EngineOptions{.headless = true, .dataPath = dir});
    KeyValueStore& store = run.addService<KeyValueStore>(dir);
    writeFrame(store, frame++);
    run.step(1.0 / 60.0);
    const fs::path filler = volume.fillLeaving(0);
    for (int i = 0; i < 400 && !store.lastSaveFailed(); ++i) {
      writeFrame(store, frame++);
      run.step(1.0 / 60.0);
      store.save();
    }
    ASSERT_TRUE(store.lastSaveFailed()) << "the volume never filled up";
    for (int i = 0; i < 20; ++i) {
      writeFrame(store, frame++);
      run.step(1.0 / 60.0);
    }
    EXPECT_EQ(engine::Log::count("saving stopped"), 1u);  // once, not every frame
    fs::remove(filler);
    writeFrame(store, frame++);
    run.step(1.0 / 60.0);
    store.save();
    EXPECT_FALSE(store.lastSaveFailed());
    EXPECT_TRUE(engine::Log::contains("saving resumed"));
    run.quit();
  }
  EXPECT_EQ(framesOnDisk(dir, frame), frame);
  engine::Log::clear();
}

// A data folder with no engine yet, so that files can be laid out before the first start.
class KeyValueStoreStartTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kNowMs = 1767225600000LL;

  void SetUp() override {
    engine::Log::clear();
    engine::Log::setPrintLevel(engine::LogLevel::Warning);
    dir_ = testing_support::makeTempDir("dunvale-kv-");
    engine::WallClock::install(std::make_shared<engine::ManualWallClock>(kNowMs, 0));
  }
  void TearDown() override {
    engine_.reset();
    engine::WallClock::reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
    engine::Log::clear();
  }

  // The program's start: an engine with the standard services over the folder.
  KeyValueStore& start(const fs::path& dataPath) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.dataPath = dataPath});
    engine::installServices(*engine_, engine::ServiceOptions{});
    return KeyValueStore::instance();
  }
  void stop() {
    if (engine_) engine_->quit();
    engine_.reset();
  }

  const fs::path& dir() const { return dir_; }
  fs::path file() const { return dir_ / KeyValueStore::kFileName; }
  fs::path aside(std::int64_t ms = kNowMs) const {
    return dir_ / ("prefs.sqlite.corrupt-" + std::to_string(ms));
  }

 private:
  fs::path dir_;
  std::unique_ptr<engine::Engine> engine_;
};

struct DamageCase {
  const char* name;
  void (*make)(const fs::path& file);
};

const DamageCase kDamageCases[] = {
    {"not a database",
     [](const fs::path& file) {
       writeBytes(file, "this is no database, just some bytes \x01\x02\x03");
       writeBytes(fs::path(file) += "-wal", "a log that belongs to it");
     }},
    {"damaged pages",
     [](const fs::path& file) {
       {
         KeyValueStore store(file.parent_path());
         for (int i = 0; i < 200; ++i)
           store.setString("k" + std::to_string(i), std::string(100, 'v'));
       }
       std::string bytes = readBytes(file);
       ASSERT_GT(bytes.size(), 4u * 4096u);
       std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xff');
       writeBytes(file, bytes);
     }},
    {"a table of another shape",
     [](const fs::path& file) {
       RawDatabase raw(file);
       raw.exec(
           "CREATE TABLE entries (name TEXT, amount REAL); INSERT INTO entries VALUES ('a', 1)");
     }},
    {"another program's database",
     [](const fs::path& file) {
       RawDatabase raw(file);
       raw.exec(
           "CREATE TABLE scores (name TEXT, points INTEGER); "
           "INSERT INTO scores VALUES ('a', 1)");
     }},
    {"another program's empty database",
     [](const fs::path& file) { RawDatabase(file).exec("PRAGMA application_id = 7"); }},
    {"our table beside another program's",
     [](const fs::path& file) {
       RawDatabase raw(file);
       raw.exec(
           "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
           "value); CREATE TABLE scores (name TEXT)");
     }},
};

TEST_F(KeyValueStoreStartTest, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
  for (const DamageCase& c : kDamageCases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir());
    fs::create_directories(dir());
    engine::Log::clear();
    c.make(file());
    const std::string damaged = readBytes(file());
    const bool hadLog = fs::exists(fs::path(file()) += "-wal");
    const std::string damagedLog = hadLog ? readBytes(fs::path(file()) += "-wal") : "";

    KeyValueStore& store = start(dir());
    EXPECT_FALSE(store.hasKey("k0"));
    EXPECT_FALSE(store.hasKey("a"));
    ASSERT_TRUE(fs::exists(aside()));
    // Compared as booleans: a failure would otherwise print whole database files.
    EXPECT_TRUE(readBytes(aside()) == damaged) << "the damaged file was changed";
    if (hadLog) {
      EXPECT_TRUE(readBytes(fs::path(aside()) += "-wal") == damagedLog);
    }
    EXPECT_TRUE(engine::Log::contains(file().string()));
    EXPECT_TRUE(engine::Log::contains(aside().string()));
    bool loggedAsError = false;
    for (const auto& entry : engine::Log::entries()) {
      loggedAsError |= entry.level == engine::LogLevel::Error &&
                       entry.text.find(aside().string()) != std::string::npos;
    }
    EXPECT_TRUE(loggedAsError);

    store.setInt("fresh", 1);
    stop();
    EXPECT_EQ(start(dir()).getInt("fresh"), 1);
    stop();
    EXPECT_TRUE(readBytes(aside()) == damaged);
  }
}

TEST_F(KeyValueStoreStartTest, AFreshStoreIsStampedAndAnUnstampedStoreOfOursIsKept) {
  {
    RawDatabase raw(file());
    raw.exec(
        "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value); "
        "INSERT INTO entries VALUES ('coins', 0, 120)");
  }
  EXPECT_EQ(start(dir()).getInt("coins"), 120);
  stop();
  EXPECT_FALSE(fs::exists(aside()));
  RawDatabase raw(file());
  EXPECT_EQ(raw.queryInt("PRAGMA application_id"), 0x44564B56);
  EXPECT_EQ(raw.queryInt("PRAGMA user_version"), 1);

  const fs::path other = dir() / "other";
  start(other);
  stop();
  EXPECT_EQ(RawDatabase(other / KeyValueStore::kFileName).queryInt("PRAGMA application_id"),
            0x44564B56);
}

// What a start killed between setting the file aside and its log left behind: the log must
// not be dropped by the fresh store that takes the file's place.
TEST_F(KeyValueStoreStartTest, AnOrphanLogJoinsItsSetAsideFileInsteadOfBeingDropped) {
  const std::string log = "the newest frames of the damaged store";
  struct Case {
    const char* name;
    bool setAsideFileThere;
    fs::path expectedLog;
  };
  const Case cases[] = {
      {"its file was set aside", true, fs::path(aside(kNowMs - 5000)) += "-wal"},
      {"no set-aside file", false, fs::path(aside()) += "-wal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir());
    fs::create_directories(dir());
    if (c.setAsideFileThere) writeBytes(aside(kNowMs - 5000), "the damaged store");
    writeBytes(fs::path(file()) += "-wal", log);

    start(dir()).setInt("fresh", 1);
    stop();
    ASSERT_TRUE(fs::exists(c.expectedLog));
    EXPECT_EQ(readBytes(c.expectedLog), log);
    EXPECT_EQ(start(dir()).getInt("fresh"), 1);
    stop();
  }
}

// Children started at once on one new folder, each saving a key of its own.
TEST_F(KeyValueStoreStartTest, ConcurrentStartsOnANewFolderAllSucceed) {
  constexpr int kRounds = 12;
  constexpr int kStarts = 4;
  int failed = 0;
  for (int round = 0; round < kRounds; ++round) {
    const fs::path folder = dir() / ("round" + std::to_string(round));
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int n = 0; n < kStarts; ++n) {
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        ::close(gate[1]);
        char byte = 0;
        (void)::read(gate[0], &byte, 1);  // returns once the parent closes its end
        try {
          KeyValueStore store(folder);
          store.setInt("start" + std::to_string(n), n);
          store.save();
          ::_exit(store.lastSaveFailed() ? 3 : 0);
        } catch (const std::exception& e) {
          std::fprintf(stderr, "start %d: %s\n", n, e.what());
          ::_exit(2);
        }
      }
      children.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (pid_t pid : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      failed += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
    }
    KeyValueStore store(folder);
    for (int n = 0; n < kStarts; ++n) EXPECT_EQ(store.getInt("start" + std::to_string(n), -1), n);
  }
  EXPECT_EQ(failed, 0) << "of " << kRounds * kStarts << " starts";
  EXPECT_FALSE(engine::Log::contains("not a sound store"));
}

TEST_F(KeyValueStoreStartTest, ASecondDamagedFileInTheSameMillisecondKeepsTheFirst) {
  writeBytes(file(), "first garbage");
  start(dir());
  stop();
  writeBytes(file(), "second garbage");
  start(dir());
  stop();
  EXPECT_EQ(readBytes(aside()), "first garbage");
  EXPECT_EQ(readBytes(aside(kNowMs + 1)), "second garbage");
}

TEST_F(KeyValueStoreStartTest, AnUnwritableDataFolderStopsTheStartWithItsPath) {
  writeBytes(dir() / "plain file", "x");
  fs::create_directories(dir() / "taken" / "prefs.sqlite");
  const fs::path cases[] = {
      dir() / "plain file" / "data",  // a regular file where a folder should be
      dir() / "plain file",           // the data path itself is a file
      dir() / "taken",                // the store's own name is taken by a folder
  };
  for (const fs::path& dataPath : cases) {
    SCOPED_TRACE(dataPath.string());
    try {
      start(dataPath);
      ADD_FAILURE() << "started over an unwritable folder";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(dataPath.string()), std::string::npos) << e.what();
    }
  }
}

// What the child tells after each frame: the frame, and when its step began and ended.
struct FrameReport {
  int frame = 0;
  bool saved = false;
  std::int64_t beganNs = 0;
  std::int64_t endedNs = 0;
};

std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// How a child runs its frames.
struct ChildFrames {
  int savesEvery = 0;                  // 0: never saves
  std::chrono::microseconds pause{0};  // the frame's other work
};

// The child: frames that each set "frame" = i and "k<i>" = i, saving as `how` says and
// reporting each frame once it is over, until it is killed. Never returns into the test
// framework.
[[noreturn]] void writeFramesUntilKilled(const fs::path& dir, int first, ChildFrames how,
                                         int reportFd) {
  try {
    engine::Engine child(engine::EngineOptions{.dataPath = dir});
    KeyValueStore& store = child.addService<KeyValueStore>(dir);
    // A bound, so that a child whose parent is gone cannot run forever.
    for (int i = first; i < first + 1000000; ++i) {
      FrameReport report{.frame = i, .beganNs = steadyNs()};
      store.setInt("frame", i);
      store.setInt("k" + std::to_string(i), i);
      child.step(1.0 / 60.0);
      if (how.savesEvery > 0 && (i - first) % how.savesEvery == how.savesEvery - 1) {
        store.save();
        report.saved = true;
      }
      report.endedNs = steadyNs();
      if (::write(reportFd, &report, sizeof report) != sizeof report) ::_exit(3);
      if (how.pause.count() > 0) std::this_thread::sleep_for(how.pause);
    }
  } catch (...) {
    ::_exit(2);
  }
  ::_exit(4);
}

// Reads reports until `wanted` more have come (0: until the pipe closes). Whole reports only,
// one at a time, so that no part of one is left behind between two calls.
void readReports(int fd, std::size_t wanted, std::vector<FrameReport>& reports) {
  const std::size_t target = reports.size() + wanted;
  while (wanted == 0 || reports.size() < target) {
    FrameReport r;
    auto* bytes = reinterpret_cast<char*>(&r);
    std::size_t got = 0;
    while (got < sizeof r) {
      ssize_t n = ::read(fd, bytes + got, sizeof r - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      got += static_cast<std::size_t>(n);
    }
    reports.push_back(r);
  }
}

// Saved frames are never lost, nor any frame that ended more than the store's bound before the
// last frame began; the file always holds whole frames in order.
TEST_F(KeyValueStoreStartTest, AKilledProcessLosesNoSavedOrOlderFrameAndLeavesASoundFile) {
  // The bound holds to the nanosecond at the child's times (they bracket the store's own);
  // this is slack only.
  constexpr auto kSlack = std::chrono::milliseconds(25);
  const std::int64_t boundNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   engine::StoreWriter::kMaxCommitLag + kSlack)
                                   .count();
  struct Case {
    std::size_t killAfterFrames;
    ChildFrames how;
  };
  // The unsaved runs last many times the bound: a store that did not commit until quit, or
  // let its writer fall behind, would lose hundreds of their frames.
  const Case cases[] = {
      {120, {.savesEvery = 3}},
      {900, {.savesEvery = 3}},
      {4500, {.savesEvery = 3}},
      {500, {.pause = std::chrono::milliseconds(2)}},
      {500, {.pause = std::chrono::milliseconds(2)}},
      {30000, {}},
  };
  int next = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE("killed after " + std::to_string(c.killAfterFrames) + " frames, saving every " +
                 std::to_string(c.how.savesEvery));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      writeFramesUntilKilled(dir(), next, c.how, fds[1]);
    }
    ::close(fds[1]);
    std::vector<FrameReport> reports;
    readReports(fds[0], c.killAfterFrames, reports);
    ::kill(pid, SIGKILL);
    // Reports already in the pipe were frames that had ended before the kill.
    readReports(fds[0], 0, reports);
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    ASSERT_GE(reports.size(), c.killAfterFrames);

    int lastSaved = next - 1;
    int lastDue = next - 1;  // the last frame the bound says must be on disk
    const std::int64_t dueBefore = reports.back().beganNs - boundNs;
    for (const FrameReport& r : reports) {
      if (r.saved) lastSaved = r.frame;
      if (r.endedNs < dueBefore) lastDue = r.frame;
    }

    KeyValueStore store(dir());
    EXPECT_FALSE(engine::Log::contains("damaged"));
    const int frame = store.getInt("frame", -1);
    EXPECT_GE(frame, lastSaved) << "a saved frame was lost";
    EXPECT_GE(frame, lastDue) << "lost " << reports.back().frame - frame
                              << " ended frames; the bound allows "
                              << reports.back().frame - lastDue;
    for (int j = 1; j <= frame; ++j) {
      ASSERT_EQ(store.getInt("k" + std::to_string(j), -1), j) << "frame " << j << " was lost";
    }
    // A frame is all or nothing: its two writes landed together.
    EXPECT_FALSE(store.hasKey("k" + std::to_string(frame + 1)));
    next = frame + 1;  // the next child writes the lost frames again
  }
  EXPECT_FALSE(fs::exists(aside()));
}

}  // namespace
