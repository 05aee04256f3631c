// The materials of one group of the database, as rows of a grid.
#pragma once

#include "beam/grid/data_source.h"
#include "beam/materials/material_database.h"

namespace kalvo::beam {

// Column 0 is the designation; the others are the properties in their order.
class MaterialSource : public DataSource {
 public:
  // Stands on the first group of the first type.
  explicit MaterialSource(MaterialDatabase& database);

  // Whether there is a group to show.
  bool IsValid() const { return group_ < groups_.size(); }
  // The types are sorted by name.
  std::vector<std::string> TypeNames() const;
  std::vector<std::string> GroupNames() const;
  // By position among those names. A new type starts with its first group.
  void SelectType(std::size_t position);
  void SelectGroup(std::size_t position);

  int Count() const override { return static_cast<int>(materials_.size()); }
  std::optional<std::string> TextAt(int row, int column) const override;
  // Null while there are no rows.
  const DbMaterialRecord* Current() const { return Count() == 0 ? nullptr : &materials_[Position() - 1]; }

  // These change nothing when they fail. An inserted record becomes the current one.
  bool InsertRecord(const DbMaterialRecord& record);
  bool UpdateRecord(const DbMaterialRecord& record);
  bool DeleteRecord();

 private:
  void Recount();

  MaterialDatabase& database_;
  std::vector<DbOwnerRecord> types_;
  std::vector<DbOwnerRecord> groups_;
  std::size_t group_ = 0;
  std::vector<DbMaterialRecord> materials_;
};

// What is no number reads as 0.
void TextToField(DbMaterialRecord& record, int column, std::string_view text);

}  // namespace kalvo::beam
