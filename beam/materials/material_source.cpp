// Choosing a group, and reading and changing its materials.
#include "beam/materials/material_source.h"

#include <algorithm>

#include "platform/system/text.h"

namespace kalvo::beam {
namespace {

// Offers the materials of one chosen group to the grid as rows. A choice runs down a chain:
// SelectType loads the groups and takes the first, SelectGroup notes the position, and Recount
// loads the materials. Changes go to the database first, and after a success Recount reads the
// group again instead of patching the list. The titles follow the order of MaterialProperty, so
// column n shows properties[n - 1].
std::vector<ColumnDef> MaterialColumns() {
  std::vector<ColumnDef> columns = {{"Обозначение", FieldType::kText, kMaterialNameLength}};
  for (const char* title :
       {"Плотность", "Модуль;Юнга", "Коэффициент;Пуассона", "Предел;Прочности",
        "Предел Прочности;по Растяжению", "Предел;Текучести", "Предел;Текучести Сдвига",
        "Усталостная Прочность;по Нормальным Напр.", "Усталостная Прочность;по Касательным Напр."}) {
    columns.emplace_back(title, FieldType::kFloat);
  }
  return columns;
}

std::vector<std::string> Names(const std::vector<DbOwnerRecord>& owners) {
  std::vector<std::string> names;
  for (const DbOwnerRecord& owner : owners) names.push_back(owner.name);
  return names;
}

}  // namespace

MaterialSource::MaterialSource(MaterialDatabase& database)
    : DataSource(MaterialColumns()), database_(database), types_(database.Types()) {
  // Positions in the type list index types_, so the order must be settled before the first
  // selection. Names that differ only in case keep their order by id.
  std::ranges::stable_sort(types_, {}, [](const DbOwnerRecord& type) { return ToLower(type.name); });
  SelectType(0);
}

std::vector<std::string> MaterialSource::TypeNames() const { return Names(types_); }

std::vector<std::string> MaterialSource::GroupNames() const { return Names(groups_); }

void MaterialSource::SelectType(std::size_t position) {
  // A position past the end, as 0 is in an empty list, leaves no groups.
  groups_ = position < types_.size() ? database_.Groups(types_[position].id) : std::vector<DbOwnerRecord>();
  SelectGroup(0);
}

void MaterialSource::SelectGroup(std::size_t position) {
  // Stored unchecked; Recount asks IsValid before using it as an index.
  group_ = position;
  Recount();
}

void MaterialSource::Recount() {
  materials_ = IsValid() ? database_.Materials(groups_[group_].id) : std::vector<DbMaterialRecord>();
}

std::optional<std::string> MaterialSource::TextAt(int row, int column) const {
  // The last column equals kMaterialPropertyCount, because column 0 is the designation: 0 to 9 are
  // valid.
  if (row < 1 || row > Count() || column < 0 || column > kMaterialPropertyCount) return std::nullopt;
  const DbMaterialRecord& material = materials_[row - 1];
  return column == 0 ? material.designation : Format("%.3f", material.properties[column - 1]);
}

bool MaterialSource::InsertRecord(const DbMaterialRecord& record) {
  if (!IsValid() || !database_.Insert(groups_[group_].id, record)) return false;
  Recount();
  // Materials come in the order of their ids, so the new one is expected at the end.
  Last();
  return true;
}

bool MaterialSource::UpdateRecord(const DbMaterialRecord& record) {
  if (!database_.Update(record)) return false;
  // The id does not change, so the record keeps its place in the order.
  Recount();
  return true;
}

bool MaterialSource::DeleteRecord() {
  if (Current() == nullptr || !database_.Delete(*Current())) return false;
  // The stored row stays as it is; after deleting row 5 of 5, Position() gives 4.
  Recount();
  return true;
}

// The column must be from 0 to kMaterialPropertyCount, as nothing here checks it.
void TextToField(DbMaterialRecord& record, int column, std::string_view text) {
  if (column == 0) {
    record.designation = FirstCharacters(text, kMaterialNameLength);
  } else {
    record.properties[column - 1] =
        static_cast<float>(std::clamp(ParseNumber(text).value_or(0), -1e30, 1e30));
  }
}

}  // namespace kalvo::beam
