// The tables of the material database, its starter set and its queries.
#include "beam/materials/material_database.h"

#include <algorithm>
#include <cstdlib>

#include "platform/system/files.h"
#include "platform/system/text.h"

namespace kalvo::beam {
namespace {

// Opens the SQLite file, creates its tables when it is empty, and converts between SQL rows and
// records. This list fixes the column order for reading, inserting and updating: after the
// designation, its columns must follow MaterialProperty one for one. Reads turn a failed query
// into an empty list, while changes pass through ChangeOneRow and report failure as false.
constexpr char kMaterialColumns[] =
    "designation, density, young, poisson, strength, tensile_strength, yield_limit, shear_yield_limit, "
    "normal_fatigue_limit, shear_fatigue_limit";

// Typical handbook values: the steels hot-rolled or normalised unless alloyed, which are quenched and
// tempered.
constexpr const char* kCreation[] = {
    "CREATE TABLE types (id INTEGER PRIMARY KEY, name TEXT NOT NULL)",
    "CREATE TABLE groups (id INTEGER PRIMARY KEY, type_id INTEGER NOT NULL REFERENCES types, name TEXT NOT "
    "NULL)",
    R"(CREATE TABLE materials (
  id INTEGER PRIMARY KEY, group_id INTEGER NOT NULL REFERENCES groups, designation TEXT NOT NULL,
  density REAL NOT NULL, young REAL NOT NULL, poisson REAL NOT NULL, strength REAL NOT NULL,
  tensile_strength REAL DEFAULT 0, yield_limit REAL DEFAULT 0, shear_yield_limit REAL DEFAULT 0,
  normal_fatigue_limit REAL DEFAULT 0, shear_fatigue_limit REAL DEFAULT 0))",
    "INSERT INTO types VALUES (1, 'Сталь'), (2, 'Чугун'), (3, 'Цветные сплавы')",
    R"(INSERT INTO groups VALUES (1, 1, 'Углеродистая'), (2, 1, 'Легированная'), (3, 2, 'Серый'),
  (4, 2, 'Высокопрочный'), (5, 3, 'Алюминиевые'), (6, 3, 'Титановые'))",
    R"(INSERT INTO materials (group_id, designation, density, young, poisson, strength, tensile_strength, yield_limit)
VALUES (1, 'Ст3', 7850, 200000, 0.3, 380, 380, 235),
       (1, 'Сталь 20', 7850, 200000, 0.3, 410, 410, 245),
       (1, 'Сталь 35', 7830, 200000, 0.3, 530, 530, 315),
       (1, 'Сталь 45', 7830, 200000, 0.3, 600, 600, 355),
       (2, '40Х', 7820, 214000, 0.3, 980, 980, 785),
       (2, '30ХГСА', 7850, 215000, 0.3, 1080, 1080, 830),
       (3, 'СЧ15', 7000, 90000, 0.25, 150, 150, 0),
       (3, 'СЧ20', 7100, 100000, 0.25, 200, 200, 0),
       (4, 'ВЧ50', 7200, 170000, 0.28, 500, 500, 320),
       (5, 'Д16Т', 2780, 72000, 0.33, 440, 440, 300),
       (5, 'АМг6', 2640, 71000, 0.33, 315, 315, 155),
       (6, 'ВТ6', 4430, 115000, 0.32, 900, 900, 0))"};

bool HasTables(Database& database) {
  // The queries name the columns used later, so a table that lacks one fails here, while an empty
  // table passes.
  return database.Execute("SELECT id, name FROM types LIMIT 1") &&
         database.Execute("SELECT id, type_id, name FROM groups LIMIT 1") &&
         database.Execute(Format("SELECT id, group_id, %s FROM materials LIMIT 1", kMaterialColumns));
}

// Looks under the write lock, since another program may be starting at the same moment.
bool CreateIfEmpty(Database& database) {
  return database.Transaction([&] {
    const auto contents = database.Query("SELECT name FROM sqlite_master");
    // A failed query gives false. A file that already holds something gives true and is not
    // touched, which is why OpenKalvoDB checks the tables again afterwards.
    if (!contents || !contents->empty()) return contents.has_value();
    // The statements run in order, since groups refer to types and materials to groups; the first
    // failure stops the rest.
    return std::ranges::all_of(kCreation, [&](const char* sql) { return database.Execute(sql); });
  });
}

// Other tools write the file too, so a cell may hold any kind of value.
std::int64_t IdOf(const SqlValue& value) {
  // Anything but an integer, such as NULL or text, becomes 0.
  const auto* id = std::get_if<std::int64_t>(&value);
  return id ? *id : 0;
}

float NumberOf(const SqlValue& value) {
  const auto* real = std::get_if<double>(&value);
  // The limit comes before the cast because a float ends near 3.4e38: 1e40 is read as 1e30. An
  // integer cell passes through IdOf, so 7850 still counts as a number, and text gives 0.
  return real ? static_cast<float>(std::clamp(*real, -1e30, 1e30)) : static_cast<float>(IdOf(value));
}

std::string NameOf(const SqlValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? FirstCharacters(*text, kMaterialNameLength) : "";
}

std::vector<SqlRow> Rows(Database& database, const std::string& sql, const SqlRow& parameters = {}) {
  // Callers cannot tell a failed query from one without rows.
  return database.Query(sql, parameters).value_or(std::vector<SqlRow>());
}

std::vector<DbOwnerRecord> Owners(const std::vector<SqlRow>& rows) {
  std::vector<DbOwnerRecord> owners;
  // Relies on the query selecting the id first and the name second.
  for (const SqlRow& row : rows) owners.push_back({IdOf(row[0]), NameOf(row[1])});
  return owners;
}

// The values of kMaterialColumns, then a key.
SqlRow Parameters(const DbMaterialRecord& material, std::int64_t key) {
  SqlRow row = {FirstCharacters(material.designation, kMaterialNameLength)};
  for (const double property : material.properties) row.emplace_back(property);
  // One designation, nine properties and the key make eleven values, as many as the placeholders
  // in Insert and in Update. The key comes last in both: the group for Insert, the material's id
  // for Update.
  row.emplace_back(key);
  return row;
}

}  // namespace

std::vector<DbOwnerRecord> MaterialDatabase::Types() {
  return Owners(
      Rows(database_, "SELECT id, name FROM types WHERE id IN (SELECT type_id FROM groups) ORDER BY id"));
}

std::vector<DbOwnerRecord> MaterialDatabase::Groups(std::int64_t type) {
  return Owners(Rows(database_, "SELECT id, name FROM groups WHERE type_id = ? ORDER BY id", {type}));
}

std::vector<DbMaterialRecord> MaterialDatabase::Materials(std::int64_t group) {
  const std::string sql =
      Format("SELECT id, %s FROM materials WHERE group_id = ? ORDER BY id", kMaterialColumns);
  std::vector<DbMaterialRecord> materials;
  for (const SqlRow& row : Rows(database_, sql, {group})) {
    DbMaterialRecord material{IdOf(row[0]), NameOf(row[1])};
    // The cells after id and designation fill the array in order, with no check of its size. A
    // column added to kMaterialColumns therefore needs a MaterialProperty of its own, or this
    // writes past the end.
    std::transform(row.begin() + 2, row.end(), material.properties.begin(), NumberOf);
    materials.push_back(material);
  }
  return materials;
}

bool MaterialDatabase::ChangeOneRow(const std::string& sql, const SqlRow& parameters) {
  // RETURNING yields one row for each row changed. An UPDATE or DELETE whose id no longer exists
  // is no error in SQL, but it returns no rows and so counts as a failure here.
  return database_.Transaction(
      [&] { return Rows(database_, sql + " RETURNING id", parameters).size() == 1; });
}

bool MaterialDatabase::Insert(std::int64_t group, const DbMaterialRecord& material) {
  return ChangeOneRow(
      Format("INSERT INTO materials (%s, group_id) VALUES (?,?,?,?,?,?,?,?,?,?,?)", kMaterialColumns),
      Parameters(material, group));
}

bool MaterialDatabase::Update(const DbMaterialRecord& material) {
  return ChangeOneRow(
      Format("UPDATE materials SET (%s) = (?,?,?,?,?,?,?,?,?,?) WHERE id = ?", kMaterialColumns),
      Parameters(material, material.id));
}

bool MaterialDatabase::Delete(const DbMaterialRecord& material) {
  return ChangeOneRow("DELETE FROM materials WHERE id = ?", {material.id});
}

std::optional<MaterialDatabase> OpenKalvoDB() {
  const char* named = std::getenv("DBFPATH");
  // A variable that is set but empty counts as not set.
  const std::string folder = named != nullptr && *named != '\0' ? named : DataFolder();
  // Without the folder the database is not opened at all.
  std::optional<Database> database =
      CreateFolder(folder) ? Database::Open(folder + "/KalvoDB") : std::nullopt;
  if (!database) return std::nullopt;
  // The usual start passes the first check and writes nothing. The second HasTables catches a file
  // with other contents, for which CreateIfEmpty also returns true.
  if (!HasTables(*database) && !(CreateIfEmpty(*database) && HasTables(*database))) return std::nullopt;
  return MaterialDatabase(std::move(*database));
}

}  // namespace kalvo::beam
