// The database, on SQLite.
#include "platform/database/database.h"

#include <sqlite3.h>

namespace kalvo {
namespace {

// Runs SQL on one owned SQLite connection. Each statement goes through Query, which prepares,
// binds, steps and finalizes it; Execute drops the rows, and Transaction puts its BEGIN, COMMIT
// and ROLLBACK through the same path. A failure comes back as an empty optional or false, without
// the reason.
constexpr int kLockWaitMs = 5000;

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value))
    return sqlite3_bind_int64(statement, index, *whole);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  // SQLite keeps this pointer and makes no copy, so the text must outlive the statement, as
  // Query's parameters do.
  return sqlite3_bind_text(statement, index, std::get<std::string>(value).c_str(), -1, SQLITE_STATIC);
}

SqlValue ColumnValue(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_INTEGER || type == SQLITE_NULL)
    return std::int64_t{sqlite3_column_int64(statement, column)};
  if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return std::string(text ? text : "");
}

}  // namespace

Database::Database(sqlite3* connection) : connection_(connection, sqlite3_close) {}

std::optional<Database> Database::Open(const std::string& path) {
  // A relative name could be taken for a "file:" URI.
  const std::string plain_path = path.starts_with('/') ? path : "./" + path;
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(plain_path.c_str(), &connection);
  // Owned before the status is looked at, since SQLite usually hands out a connection even when
  // opening fails, and that must be closed too.
  Database database(connection);
  if (status != SQLITE_OK) return std::nullopt;
  sqlite3_busy_timeout(connection, kLockWaitMs);
  if (!database.Execute("PRAGMA foreign_keys = ON")) return std::nullopt;
  return database;
}

std::optional<std::vector<SqlRow>> Database::Query(const std::string& sql, const SqlRow& parameters) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    return std::nullopt;
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  int index = 0;
  for (const SqlValue& parameter : parameters) {
    if (Bind(statement, ++index, parameter) != SQLITE_OK) return std::nullopt;
  }
  std::vector<SqlRow> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    SqlRow& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
      row.push_back(ColumnValue(statement, column));
  }
  // An error can follow some good rows; those are dropped, so a caller never gets part of a
  // result.
  if (status != SQLITE_DONE) return std::nullopt;
  return rows;
}

bool Database::Transaction(const std::function<bool()>& changes) {
  // Takes the write lock before `changes` runs, so the wait for other programs happens here.
  // SQLite does not nest transactions: inside another one this fails and `changes` is not called.
  if (!Execute("BEGIN IMMEDIATE")) return false;
  if (changes() && Execute("COMMIT")) return true;
  Execute("ROLLBACK");
  return false;
}

}  // namespace kalvo
