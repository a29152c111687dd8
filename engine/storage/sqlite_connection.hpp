#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// Kept opaque so that only the storage sources see SQLite's own header.
struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A failed SQLite call. Carries the primary result code so a caller can tell a damaged file
// (SQLITE_NOTADB, SQLITE_CORRUPT) from a folder it cannot write or a full disk.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }
  bool isDamage() const;
  // SQLITE_ERROR: a statement that does not fit the database, such as a missing column.
  bool isGeneric() const;

 private:
  int code_;
};

// A prepared statement. Parameters are bound by 1-based index; columns read by 0-based index.
// Values are copied when bound, so the caller's text need not outlive the call.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  void bind(int index, std::int64_t value);
  void bind(int index, double value);
  void bind(int index, std::string_view text);

  // True while there is a row to read; false once done. Throws SqliteError.
  bool step();
  // Steps once and gives column 0 of the row as an integer (0 when there is no row), then
  // resets: for queries of one number. Throws SqliteError.
  std::int64_t stepInt();
  // Runs to completion and makes the statement ready for new bindings.
  void run();
  void reset();

  bool columnIsNull(int column) const;
  bool columnIsInteger(int column) const;
  bool columnIsReal(int column) const;
  bool columnIsText(int column) const;
  std::int64_t columnInt(int column) const;
  double columnReal(int column) const;
  std::string columnText(int column) const;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

// One connection to a database file. Closing it (the destructor) checkpoints the write-ahead
// log into the file, unless closeWithoutCheckpoint() asked otherwise.
class SqliteConnection {
 public:
  SqliteConnection() = default;
  // Opens for reading and writing, creating the file when missing. Throws SqliteError.
  explicit SqliteConnection(const std::filesystem::path& file);
  SqliteConnection(SqliteConnection&& other) noexcept;
  SqliteConnection& operator=(SqliteConnection&& other) noexcept;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  ~SqliteConnection();

  bool isOpen() const { return db_ != nullptr; }
  // Runs one or more statements that take no parameters. Throws SqliteError.
  void exec(const char* sql);
  SqliteStatement prepare(const char* sql);
  // Switches the journal mode ("wal") and returns the mode in force afterwards. SQLite takes
  // the lock for the switch without its busy handler, so a second process opening the same
  // new file at that instant would fail at once: this retries for the busy timeout instead.
  std::string setJournalMode(const char* mode);
  // Stops SQLite's own checkpoints, which copy the log into the file inside whichever commit
  // crosses their threshold, and counts instead the log's pages after each commit
  // (logPages()), so that the caller can have the copy made elsewhere.
  void takeOverCheckpoints();
  // Copies the write-ahead log into the file. "PASSIVE" copies what it can without waiting;
  // "TRUNCATE" waits (up to the busy timeout) for the writer, the readers and a copy made by
  // another connection, then cuts the log to nothing. True when the whole log was copied.
  // Throws SqliteError (a full disk).
  bool checkpoint(const char* mode);
  // Pages in the write-ahead log after the last commit; 0 before takeOverCheckpoints().
  int logPages() const { return logPages_ ? *logPages_ : 0; }
  // True when SQLite could only open the file for reading (a write-protected file).
  bool readOnly() const;
  bool inTransaction() const;

  // Closes leaving the file and its -wal/-shm companions exactly as they are, so that a
  // damaged store can be set aside untouched.
  void closeWithoutCheckpoint();
  void close();

 private:
  sqlite3* db_ = nullptr;
  // On the heap, so that the hook's pointer to it survives a move of the connection.
  std::unique_ptr<int> logPages_;
};

}  // namespace engine
