#include "engine/storage/key_value_store.hpp"

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <variant>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/storage/sqlite_connection.hpp"
#include "engine/storage/store_aside.hpp"
#include "engine/storage/store_changes.hpp"
#include "engine/storage/store_writer.hpp"
#include "engine/storage/wal_checkpointer.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The kind column says which of the three a row holds. It is on disk: never renumber.
enum class Kind : std::int64_t { Int = 0, Float = 1, String = 2 };

// Stamped into the file's header, so that the store knows its own files from any other
// database ("DVKV"). On disk: never change.
constexpr std::int64_t kApplicationId = 0x44564B56;
// The layout of the file, in its header's user version.
constexpr std::int64_t kSchemaVersion = 1;

// The exact text SQLite keeps for the table: files made before the header was stamped are
// recognised by it. On disk: never change.
constexpr const char* kCreateTable =
    "CREATE TABLE entries ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kCountObjects = "SELECT count(*) FROM sqlite_master";
// The table and the index of its primary key, and nothing else.
constexpr const char* kCountUnstampedObjects =
    "SELECT count(*) FROM sqlite_master WHERE (type = 'table' AND name = 'entries' AND sql = ?1) "
    "OR (type = 'index' AND name = 'sqlite_autoindex_entries_1' AND tbl_name = 'entries')";

// The write-ahead log is copied into the file (on the checkpointer's thread, so that the
// writer's commits go on meanwhile) once it holds this many pages (512 KB of 4 KB pages), and
// cut back to kLogSizeLimit when it starts over. SQLite's own default, 1000 pages, would let the
// log alone fill a small volume.
constexpr int kCheckpointPages = 128;
// Past this many pages (16 MB), or on a volume with less room than kLowRoomBytes, the copy runs
// on the writer's thread right after its commit instead.
constexpr int kMaxLogPages = 32 * kCheckpointPages;
constexpr std::uint64_t kLowRoomBytes = 64ull * 1024 * 1024;
constexpr std::int64_t kLogSizeLimit = 512 * 1024;
// Keys and values always travel as bound parameters: keys come from outside input.
constexpr const char* kUpsert =
    "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM entries";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM entries";

// In the order of Kind, so a value's index is its kind.
using Value = StoreValue;
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(Kind::Int), Value>, int>);
static_assert(std::is_same_v<
              std::variant_alternative_t<static_cast<std::size_t>(Kind::Float), Value>, float>);
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(Kind::String), Value>,
                   std::string>);

// Bitwise for floats, so that writing -0 over 0 or NaN over NaN still reaches the disk.
bool sameValue(const Value& stored, const Value& incoming) {
  if (stored.index() != incoming.index()) return false;
  if (const float* f = std::get_if<float>(&stored)) {
    return std::bit_cast<std::uint32_t>(*f) ==
           std::bit_cast<std::uint32_t>(std::get<float>(incoming));
  }
  return stored == incoming;
}

bool lowOnRoom(const fs::path& folder) {
  std::error_code ec;
  const fs::space_info space = fs::space(folder, ec);
  return !ec && space.available < kLowRoomBytes;
}

// A file that holds no usable store. Thrown inside the opening steps only.
struct DamagedStore {
  std::string reason;
};

void makeFolder(const fs::path& dataPath) {
  if (dataPath.empty()) throw std::runtime_error("key-value store: no data folder was given");
  std::error_code ec;
  fs::create_directories(dataPath, ec);
  std::error_code typeError;
  if (ec || !fs::is_directory(dataPath, typeError)) {
    throw std::runtime_error("key-value store: cannot create the data folder " + dataPath.string() +
                             (ec ? ": " + ec.message() : ": a file of that name is in the way"));
  }
}

}  // namespace

struct KeyValueStore::Impl {
  fs::path file;
  // Opened on the main thread; once the writer has started, used on the writer's thread only,
  // like the statements and the checkpointer.
  SqliteConnection db;
  // After db, so that they are finalized before it closes.
  SqliteStatement begin;
  SqliteStatement commit;
  SqliteStatement rollback;
  SqliteStatement upsert;
  SqliteStatement erase;
  SqliteStatement eraseAll;
  // After db, so that it stops before the store's own connection closes.
  std::unique_ptr<WalCheckpointer> checkpointer;
  bool loggedNoCheckpointer = false;  // writer thread only

  // Main thread only, like dirty and clearPending: what reads see.
  std::unordered_map<std::string, Value> values;
  // Keys set or deleted since the last hand-over to the writer.
  std::unordered_set<std::string> dirty;
  // deleteAll() was called since the last hand-over.
  bool clearPending = false;
  // Last, so that it stops before anything it uses goes. ~KeyValueStore's save() has already
  // tried what it held, a failed batch included; ~StoreWriter only tries what it was handed.
  std::unique_ptr<StoreWriter> writer;

  // False when the file was no sound store and has been set aside for a fresh one.
  bool tryOpenAndLoad();
  void openAndLoad();
  void checkIntegrity();
  void recognise();
  void stamp();
  void configureLog();
  void prepareStatements();
  void load();
  void closeUntouched();
  void set(const std::string& key, Value value);
  void handOverPending();
  // The writer's side: one transaction for the changes, retried once after emptying the log.
  std::optional<std::string> commitChanges(const StoreChanges& changes);
  std::optional<std::string> tryCommit(const StoreChanges& changes);
  void emptyLog();
  bool requestCopy();
  void writeRow(const std::string& key, const std::optional<Value>& value);
};

void KeyValueStore::Impl::openAndLoad() {
  // Until the file has proven to be a store of ours, nothing here may write to it: anything
  // else is set aside exactly as it was found.
  bool checkingTable = false;
  try {
    db = SqliteConnection(file);
    if (db.readOnly()) {
      throw std::runtime_error("key-value store: " + file.string() + " is write-protected");
    }
    checkIntegrity();
    // One start at a time recognises, creates and loads: a second process starting on the
    // same new folder waits (the busy timeout) and then finds the table made.
    db.exec("BEGIN IMMEDIATE");
    try {
      recognise();
      checkingTable = true;
      prepareStatements();
      load();
      checkingTable = false;
      db.exec("COMMIT");
    } catch (...) {
      try {
        if (db.inTransaction()) db.exec("ROLLBACK");
      } catch (const SqliteError&) {
        // Closing the connection rolls back as well; the first failure is the one to report.
      }
      throw;
    }
    configureLog();
  } catch (const SqliteError& e) {
    // SQLITE_ERROR while preparing for the table means it exists in another shape: the file
    // carries our stamp but not our table.
    if (e.isDamage() || (checkingTable && e.isGeneric())) throw DamagedStore{e.what()};
    throw std::runtime_error("key-value store: cannot open " + file.string() + ": " + e.what());
  }
}

bool KeyValueStore::Impl::tryOpenAndLoad() {
  try {
    openAndLoad();
    return true;
  } catch (const DamagedStore& damaged) {
    closeUntouched();
    values.clear();
    fs::path aside = setStoreAside(file);
    logError("key-value store: " + file.string() + " is not a sound store (" + damaged.reason +
             "); moved it to " + aside.string() + " and started a fresh store");
    return false;
  }
}

// Inside the opening transaction: a stamped file is ours, an empty one becomes ours, and an
// unstamped one holding exactly our table is one of ours from before the stamp.
void KeyValueStore::Impl::recognise() {
  const std::int64_t applicationId = db.prepare("PRAGMA application_id").stepInt();
  if (applicationId == kApplicationId) return;
  const std::int64_t objects = db.prepare(kCountObjects).stepInt();
  if (applicationId == 0 && objects == 0) {
    db.exec(kCreateTable);
    stamp();
    return;
  }
  SqliteStatement ours = db.prepare(kCountUnstampedObjects);
  ours.bind(1, std::string_view(kCreateTable));
  if (applicationId == 0 && objects == 2 && ours.stepInt() == 2) {
    stamp();
    return;
  }
  throw DamagedStore{"it is a database of something else (application id " +
                     std::to_string(applicationId) + ", " + std::to_string(objects) +
                     " schema objects)"};
}

void KeyValueStore::Impl::stamp() {
  db.exec(("PRAGMA application_id = " + std::to_string(kApplicationId) +
           "; PRAGMA user_version = " + std::to_string(kSchemaVersion))
              .c_str());
}

void KeyValueStore::Impl::configureLog() {
  if (db.setJournalMode("WAL") != "wal") {
    logWarning("key-value store: " + file.string() +
               " cannot use a write-ahead log here; using a rollback journal");
  }
  // With the log, NORMAL loses nothing a process kill could: a commit is in the log file
  // before it returns; only a power cut may drop the last few.
  db.exec("PRAGMA synchronous = NORMAL");
  db.takeOverCheckpoints();
  db.exec(("PRAGMA journal_size_limit = " + std::to_string(kLogSizeLimit)).c_str());
}

void KeyValueStore::Impl::checkIntegrity() {
  SqliteStatement check = db.prepare("PRAGMA quick_check");
  std::string firstProblem;
  while (check.step()) {
    std::string line = check.columnText(0);
    if (line != "ok" && firstProblem.empty()) firstProblem = line;
  }
  if (!firstProblem.empty()) throw DamagedStore{"integrity check: " + firstProblem};
}

void KeyValueStore::Impl::prepareStatements() {
  begin = db.prepare("BEGIN IMMEDIATE");
  commit = db.prepare("COMMIT");
  rollback = db.prepare("ROLLBACK");
  upsert = db.prepare(kUpsert);
  erase = db.prepare(kDelete);
  eraseAll = db.prepare(kDeleteAll);
}

void KeyValueStore::Impl::load() {
  SqliteStatement all = db.prepare(kSelectAll);
  int skipped = 0;
  while (all.step()) {
    std::string key = all.columnText(0);
    const std::int64_t kind = all.columnInt(1);
    if (kind == static_cast<std::int64_t>(Kind::Int) && all.columnIsInteger(2) &&
        all.columnInt(2) >= std::numeric_limits<int>::min() &&
        all.columnInt(2) <= std::numeric_limits<int>::max()) {
      values.emplace(std::move(key), static_cast<int>(all.columnInt(2)));
    } else if (kind == static_cast<std::int64_t>(Kind::Float) &&
               (all.columnIsReal(2) || all.columnIsInteger(2))) {
      values.emplace(std::move(key), static_cast<float>(all.columnReal(2)));
    } else if (kind == static_cast<std::int64_t>(Kind::Float) && all.columnIsNull(2)) {
      // SQLite stores a NaN as NULL.
      values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
    } else if (kind == static_cast<std::int64_t>(Kind::String) && all.columnIsText(2)) {
      values.emplace(std::move(key), all.columnText(2));
    } else {
      ++skipped;
    }
  }
  if (skipped > 0) {
    logWarning("key-value store: ignored " + std::to_string(skipped) + " unreadable entries in " +
               file.string());
  }
}

void KeyValueStore::Impl::closeUntouched() {
  begin = {};
  commit = {};
  rollback = {};
  upsert = {};
  erase = {};
  eraseAll = {};
  db.closeWithoutCheckpoint();
}

void KeyValueStore::Impl::set(const std::string& key, Value value) {
  auto it = values.find(key);
  if (it == values.end()) {
    values.emplace(key, std::move(value));
  } else if (sameValue(it->second, value)) {
    return;
  } else {
    it->second = std::move(value);
  }
  dirty.insert(key);
}

void KeyValueStore::Impl::writeRow(const std::string& key, const std::optional<Value>& value) {
  if (!value) {
    erase.bind(1, key);
    erase.run();
    return;
  }
  upsert.bind(1, key);
  upsert.bind(2, static_cast<std::int64_t>(value->index()));
  if (const int* i = std::get_if<int>(&*value)) {
    upsert.bind(3, static_cast<std::int64_t>(*i));
  } else if (const float* f = std::get_if<float>(&*value)) {
    upsert.bind(3, static_cast<double>(*f));
  } else {
    upsert.bind(3, std::string_view(std::get<std::string>(*value)));
  }
  upsert.run();
}

std::optional<std::string> KeyValueStore::Impl::tryCommit(const StoreChanges& changes) {
  try {
    begin.run();
    if (changes.clearFirst) eraseAll.run();
    for (const auto& [key, value] : changes.writes) writeRow(key, value);
    commit.run();
    return std::nullopt;
  } catch (const SqliteError& e) {
    if (db.inTransaction()) {
      try {
        rollback.run();
      } catch (const SqliteError&) {
        // SQLite already rolled back on its own, or will when the next BEGIN fails.
      }
    }
    return std::string(e.what());
  }
}

// Copies the whole log into the file and cuts it to nothing: on a full volume the log is
// what holds the room a commit needs.
void KeyValueStore::Impl::emptyLog() {
  try {
    db.checkpoint("TRUNCATE");
  } catch (const SqliteError&) {
    // No room even for that, or a reader in the way: the commit after this fails again and
    // the next frame retries both.
  }
}

std::optional<std::string> KeyValueStore::Impl::commitChanges(const StoreChanges& changes) {
  std::optional<std::string> failure = tryCommit(changes);
  if (failure) {
    emptyLog();
    failure = tryCommit(changes);
  }
  // The writer keeps failed changes and tries them again.
  if (failure) return failure;
  if (db.logPages() >= kCheckpointPages) {
    // Commits that follow each other closely can outrun the worker (the log only starts over
    // once a copy has caught up with it). With little room left, or a log grown that far, a
    // bounded log matters more than the next commit's delay, so the copy runs here, between two
    // commits; so it does when the worker cannot start.
    if (db.logPages() >= kMaxLogPages || lowOnRoom(file.parent_path()) || !requestCopy()) {
      emptyLog();
    }
  }
  return std::nullopt;
}

// Asks the checkpointer for a copy, starting it on first use. False when it cannot start (no
// thread to be had): the commit has worked all the same, and the copy runs here instead.
bool KeyValueStore::Impl::requestCopy() {
  try {
    if (!checkpointer) checkpointer = std::make_unique<WalCheckpointer>(file);
    checkpointer->request();
    return true;
  } catch (const std::exception& e) {
    if (!std::exchange(loggedNoCheckpointer, true)) {
      logWarning("key-value store: cannot start copying the log of " + file.string() +
                 " beside the commits (" + e.what() + "); copying it after them");
    }
    return false;
  }
}

// Copies what the frame changed: reads go on from memory while the writer commits the copy.
void KeyValueStore::Impl::handOverPending() {
  StoreChanges changes;
  changes.clearFirst = std::exchange(clearPending, false);
  for (const std::string& key : dirty) {
    auto it = values.find(key);
    changes.writes.emplace(key, it == values.end() ? std::nullopt : std::optional(it->second));
  }
  dirty.clear();
  writer->handOver(std::move(changes));
}

KeyValueStore::KeyValueStore(const fs::path& dataPath) : impl_(std::make_unique<Impl>()) {
  makeFolder(dataPath);
  impl_->file = dataPath / kFileName;
  if (auto orphan = setOrphanCompanionsAside(impl_->file)) {
    logError(
        "key-value store: found the log of a store that was being set aside without its "
        "file; moved it to " +
        orphan->string());
  }
  if (!impl_->tryOpenAndLoad()) {
    try {
      impl_->openAndLoad();
    } catch (const DamagedStore& damaged) {
      throw std::runtime_error("key-value store: cannot start a fresh store at " +
                               impl_->file.string() + ": " + damaged.reason);
    }
  }
  // From here on the connection belongs to the writer's thread.
  Impl& impl = *impl_;
  impl.writer = std::make_unique<StoreWriter>(
      impl.file.string(), [&impl](const StoreChanges& c) { return impl.commitChanges(c); });
}

KeyValueStore::~KeyValueStore() {
  save();
}

KeyValueStore& KeyValueStore::instance() {
  if (!Engine::exists()) {
    throw std::logic_error("KeyValueStore::instance(): no engine is running");
  }
  auto* store = Engine::current().service<KeyValueStore>();
  if (!store) {
    throw std::logic_error(
        "KeyValueStore::instance(): the running engine has no key-value store "
        "(installServices adds it)");
  }
  return *store;
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float KeyValueStore::getFloat(const std::string& key, float defaultValue) const {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return defaultValue;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string KeyValueStore::getString(const std::string& key,
                                     const std::string& defaultValue) const {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
}

void KeyValueStore::setInt(const std::string& key, int value) {
  impl_->set(key, value);
}

void KeyValueStore::setFloat(const std::string& key, float value) {
  impl_->set(key, value);
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
  impl_->set(key, value);
}

bool KeyValueStore::hasKey(const std::string& key) const {
  return impl_->values.contains(key);
}

void KeyValueStore::deleteKey(const std::string& key) {
  if (impl_->values.erase(key) > 0) impl_->dirty.insert(key);
}

void KeyValueStore::deleteAll() {
  impl_->values.clear();
  impl_->dirty.clear();
  impl_->clearPending = true;
}

void KeyValueStore::save() {
  impl_->handOverPending();
  impl_->writer->waitCommitted();
}

bool KeyValueStore::lastSaveFailed() const {
  return impl_->writer->failing();
}

void KeyValueStore::endFrame() {
  impl_->writer->waitIfLagging(StoreWriter::Clock::now());
  impl_->handOverPending();
}

void KeyValueStore::applicationPause(bool paused) {
  if (paused) save();
}

std::uint64_t KeyValueStore::framesThatWaited() const {
  return impl_->writer->lagWaits();
}

void KeyValueStore::quit() {
  save();
  if (impl_->writer->failing()) {
    logError("key-value store: quitting with " + std::to_string(impl_->writer->heldChanges()) +
             " changes that could not be saved to " + impl_->file.string());
  }
}

const fs::path& KeyValueStore::filePath() const {
  return impl_->file;
}

}  // namespace engine
