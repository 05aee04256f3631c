// The material database "KalvoDB": types own groups, and groups own materials.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/database/database.h"

namespace kalvo::beam {

inline constexpr int kMaterialNameLength = 30;

// A type or a group.
struct DbOwnerRecord {
  std::int64_t id = 0;
  std::string name;
};

// Density in kg/m^3; the modulus and the limits in MPa, 0 where a limit is not known.
enum MaterialProperty {
  kDensity,
  kYoung,
  kPoisson,
  kUltimateStrength,
  kTensileStrength,
  kYieldLimit,
  kShearYieldLimit,
  kNormalFatigueLimit,
  kShearFatigueLimit,
  kMaterialPropertyCount
};

struct DbMaterialRecord {
  std::int64_t id = 0;
  std::string designation;
  std::array<float, kMaterialPropertyCount> properties{};
};

// Members come in the order of their insertion. Each change is one transaction.
class MaterialDatabase {
 public:
  explicit MaterialDatabase(Database database) : database_(std::move(database)) {}

  // Only those that own a group.
  std::vector<DbOwnerRecord> Types();
  std::vector<DbOwnerRecord> Groups(std::int64_t type);
  std::vector<DbMaterialRecord> Materials(std::int64_t group);

  bool Insert(std::int64_t group, const DbMaterialRecord& material);
  // Both fail for a material that another program has deleted.
  bool Update(const DbMaterialRecord& material);
  bool Delete(const DbMaterialRecord& material);

 private:
  bool ChangeOneRow(const std::string& sql, const SqlRow& parameters);

  Database database_;
};

// In the folder that DBFPATH names, or else in the suite's data folder. A first start creates it with a
// starter set; a file that cannot be read is left as it is.
std::optional<MaterialDatabase> OpenKalvoDB();

}  // namespace kalvo::beam
