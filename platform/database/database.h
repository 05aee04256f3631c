// An embedded SQL database in one file. Values reach it only as bound parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace kalvo {

// NULL reads as the whole number 0.
using SqlValue = std::variant<std::int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

class Database {
 public:
  // Creates an empty one where there is no file. Waits a few seconds for other programs' transactions.
  static std::optional<Database> Open(const std::string& path);

  // One statement, with a "?" for each parameter; nothing when it fails.
  std::optional<std::vector<SqlRow>> Query(const std::string& sql, const SqlRow& parameters = {});
  bool Execute(const std::string& sql, const SqlRow& parameters = {}) {
    return Query(sql, parameters).has_value();
  }

  // Under the write lock; all of `changes` is kept when it returns true, and else none.
  bool Transaction(const std::function<bool()>& changes);

 private:
  explicit Database(sqlite3* connection);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace kalvo
