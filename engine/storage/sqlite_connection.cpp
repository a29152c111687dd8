/*
 * Wraps SQLite's C handles in two move-only owners and turns failing result codes into
 * SqliteError. A connection opens the file and prepares statements, which keep the raw handle to
 * read error texts from. A statement goes round bind, step, column reads and reset, and its
 * columns can be read only while the last step returned true. Lock waits are left to SQLite's busy
 * timeout, except that setJournalMode() and checkpoint() add retry loops of their own. Handles are
 * opened without SQLite's mutex, so a connection and its statements must not be used by two
 * threads at once.
 */
#include "engine/storage/sqlite_connection.hpp"

#include <sqlite3.h>

#include <chrono>
#include <thread>
#include <utility>

namespace engine {
namespace {

// How long a call waits for another connection's lock before giving up, in milliseconds.
constexpr int kBusyTimeoutMs = 2000;
// Between retries of a step that SQLite does not retry itself.
constexpr auto kBusyRetryPause = std::chrono::milliseconds(2);

[[noreturn]] void fail(sqlite3* db, int rc) {
  // The low byte of an extended code is its primary code: 517 (SQLITE_BUSY_SNAPSHOT) gives 5,
  // SQLITE_BUSY. Callers can so compare code() with plain constants, while the message keeps the
  // full number.
  const int primary = rc & 0xff;
  std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  throw SqliteError(primary, message + " (sqlite code " + std::to_string(rc) + ")");
}

}  // namespace

bool SqliteError::isDamage() const {
  return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT;
}

bool SqliteError::isGeneric() const {
  return code_ == SQLITE_ERROR;
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    // The statement held so far must be finalized before its pointer is overwritten, or it would
    // leak; finalizing null does nothing.
    sqlite3_finalize(stmt_);
    db_ = std::exchange(other.db_, nullptr);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

// SQLite refuses to bind on a statement that has been stepped and not reset, so run(), stepInt()
// or reset() has to come between two rounds.
void SqliteStatement::bind(int index, std::int64_t value) {
  int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) fail(db_, rc);
}

void SqliteStatement::bind(int index, double value) {
  int rc = sqlite3_bind_double(stmt_, index, value);
  if (rc != SQLITE_OK) fail(db_, rc);
}

// A view whose data pointer is null binds SQL NULL; an empty view over a real pointer binds empty
// text.
void SqliteStatement::bind(int index, std::string_view text) {
  int rc =
      sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) fail(db_, rc);
}

bool SqliteStatement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Ends the failed execution so that the statement can be stepped again. The bindings stay, and
  // the reset reports the same error, so fail() still finds its text.
  sqlite3_reset(stmt_);
  fail(db_, rc);
}

std::int64_t SqliteStatement::stepInt() {
  // Read before the reset, which takes the row away.
  const std::int64_t value = step() ? columnInt(0) : 0;
  reset();
  return value;
}

void SqliteStatement::run() {
  while (step()) {
  }
  reset();
}

void SqliteStatement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

// Ask for a column's type before reading its value: a read that converts the value leaves the type
// undefined.
bool SqliteStatement::columnIsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

bool SqliteStatement::columnIsInteger(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER;
}

bool SqliteStatement::columnIsReal(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_FLOAT;
}

bool SqliteStatement::columnIsText(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_TEXT;
}

std::int64_t SqliteStatement::columnInt(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::columnReal(int column) const {
  return sqlite3_column_double(stmt_, column);
}

// NULL comes back as an empty string, so only columnIsNull() tells the two apart. The text is
// fetched before its length because fetching may convert the value, a number for example, and so
// change the byte count.
std::string SqliteStatement::columnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // Length from SQLite rather than strlen: stored strings may hold NUL characters.
  const int bytes = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle. The text is copied out of it before close()
    // frees it, and close() is called here because no destructor runs when a constructor throws.
    SqliteError error(rc & 0xff, std::string(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) +
                                     " (sqlite code " + std::to_string(rc) + ")");
    close();
    throw error;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), logPages_(std::move(other.logPages_)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
  if (this != &other) {
    // Closes the old handle while its page counter still exists, since the hook holds that
    // counter's address.
    close();
    db_ = std::exchange(other.db_, nullptr);
    logPages_ = std::move(other.logPages_);
  }
  return *this;
}

SqliteConnection::~SqliteConnection() {
  close();
}

// Stops at the first statement that fails; outside a transaction the ones before it stay in
// effect.
void SqliteConnection::exec(const char* sql) {
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(db_, rc);
}

// Compiles only the first statement in `sql`. The result holds the SQLite handle, not this object,
// so it stays usable after the connection is moved.
SqliteStatement SqliteConnection::prepare(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  if (rc != SQLITE_OK) fail(db_, rc);
  return SqliteStatement(db_, stmt);
}

std::string SqliteConnection::setJournalMode(const char* mode) {
  const std::string sql = std::string("PRAGMA journal_mode = ") + mode;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  for (;;) {
    try {
      SqliteStatement statement = prepare(sql.c_str());
      // When SQLite refuses the switch it answers with the old mode instead of an error, so the
      // caller has to compare the result.
      return statement.step() ? statement.columnText(0) : std::string();
    } catch (const SqliteError& e) {
      if (e.code() != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) throw;
    }
    std::this_thread::sleep_for(kBusyRetryPause);
  }
}

bool SqliteConnection::checkpoint(const char* mode) {
  const std::string sql = std::string("PRAGMA wal_checkpoint(") + mode + ")";
  const bool wait = std::string_view(mode) != "PASSIVE";
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  for (;;) {
    SqliteStatement statement = prepare(sql.c_str());
    // One row: whether it was kept from finishing, the log's pages, the pages copied.
    const bool busy = statement.step() && statement.columnInt(0) != 0;
    // A database without a write-ahead log reports 0 here, so the call returns true at once.
    if (!busy) return true;
    // Another connection's copy holds the checkpoint lock, which SQLite does not wait for.
    if (!wait || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kBusyRetryPause);
  }
}

// Setting SQLite's automatic checkpoint again on this connection would replace the hook and stop
// the count.
void SqliteConnection::takeOverCheckpoints() {
  logPages_ = std::make_unique<int>(0);
  // Replaces SQLite's automatic checkpoint, which is itself this hook.
  sqlite3_wal_hook(
      db_,
      [](void* pages, sqlite3*, const char*, int logPages) {
        *static_cast<int*>(pages) = logPages;
        // Any other code would make the statement report an error although its commit has already
        // happened.
        return SQLITE_OK;
      },
      logPages_.get());
}

bool SqliteConnection::readOnly() const {
  return sqlite3_db_readonly(db_, "main") == 1;
}

// SQLite may roll back by itself after errors such as a full disk, so ask here before sending a
// ROLLBACK.
bool SqliteConnection::inTransaction() const {
  return db_ && sqlite3_get_autocommit(db_) == 0;
}

void SqliteConnection::closeWithoutCheckpoint() {
  if (!db_) return;
  // Must precede the close: the last connection to close otherwise copies the log into the file
  // and deletes it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  close();
}

void SqliteConnection::close() {
  if (!db_) return;
  // close_v2: should a statement still be alive, the connection lingers until it is
  // finalized instead of leaking.
  sqlite3_close_v2(db_);
  db_ = nullptr;
  logPages_.reset();
}

}  // namespace engine
