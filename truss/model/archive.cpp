// The field lists of the archive, for reading and writing alike, and the checks of what was read.
#include "truss/model/archive.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "platform/system/bytes.h"
#include "platform/system/files.h"
#include "platform/system/text.h"
#include "resources/dolgar/strings.h"

namespace kalvo::truss {
namespace {

// Converts a truss to and from the bytes of its archive. TrussFields is the single field list for
// both reader and writer, so the two directions cannot drift apart; the parts under kReading size
// the lists and check numbers. Parsing goes from the fields to the rules in IsSound and then to
// ParameterRefusal, and the caller's model is replaced only when all have passed. Writing
// completes the bytes in memory before it touches the file.
template <typename Io>
void CountField(Io& io, auto& records, size_t record_size) {
  auto count = std::ssize(records);
  io.S16(count);
  if constexpr (Io::kReading) {
    // The count is checked against what the input can hold before the list grows, so a short file
    // with a huge count is refused without the allocation.
    if (io.Require(count >= 0) && io.CanHold(count, record_size)) records.resize(count);
  }
}

// The format stores this index as a float, so reading takes only whole numbers: 3.0 becomes 3,
// while 3.5 and -1 fail. The range is tested before the cast, because converting a double that
// does not fit an int is undefined. Whether the node exists is left to IsSound.
template <typename Io>
void ForceNodeField(Io& io, auto& node) {
  double number = node;
  io.FiniteF32(number);
  if constexpr (Io::kReading) {
    if (io.Require(number >= 0 && number <= kMaxElementCount && number == std::trunc(number))) {
      node = static_cast<int>(number);
    }
  }
}

void TrussFields(auto& io, auto& model) {
  io.Magic("dgx");
  CountField(io, model.nodes, 8);
  for (auto& node : model.nodes) {
    io.FiniteF32(node.x);
    io.FiniteF32(node.y);
  }
  CountField(io, model.rods, 4);
  for (auto& rod : model.rods) {
    io.S16(rod.first);
    io.S16(rod.second);
  }
  CountField(io, model.supports, 4);
  for (auto& support : model.supports) {
    io.S16(support.node);
    io.S16(support.kind);
  }
  CountField(io, model.forces, 12);
  for (auto& force : model.forces) {
    ForceNodeField(io, force.node);
    io.FiniteF32(force.fx);
    io.FiniteF32(force.fy);
  }
  // All areas precede all moduli, so they need loops of their own: two rods give area 0, area 1,
  // modulus 0, modulus 1.
  for (auto& rod : model.rods) io.FiniteF32(rod.parameters.area);
  for (auto& rod : model.rods) io.FiniteF32(rod.parameters.modulus);
}

bool IsNode(const TrussModel& model, int index) { return index >= 0 && index < model.NodeCount(); }

bool SitOnDifferentNodes(const TrussModel& model, const auto& elements) {
  std::set<int> taken;
  return std::ranges::all_of(elements, [&](const auto& element) {
    // The insertion fails for a node already taken, which limits a node to one support and one
    // force.
    return IsNode(model, element.node) && taken.insert(element.node).second;
  });
}

bool IsSound(const TrussModel& model) {
  std::set<std::pair<int, int>> joined;
  const auto is_sound_rod = [&](const TrussRod& rod) {
    return IsNode(model, rod.first) && IsNode(model, rod.second) && rod.first != rod.second &&
           joined.insert(std::minmax(rod.first, rod.second)).second;
  };
  const auto has_known_kind = [](const TrussSupport& support) {
    return support.kind >= SupportKind::kFixedX && support.kind <= SupportKind::kFixedXY;
  };
  // The force dialog takes a force of zero for none, and a calculation would take one for a load.
  const auto is_load = [](const TrussForce& force) { return force.fx != 0 || force.fy != 0; };
  return std::ranges::all_of(model.rods, is_sound_rod) &&
         std::ranges::all_of(model.supports, has_known_kind) && SitOnDifferentNodes(model, model.supports) &&
         std::ranges::all_of(model.forces, is_load) && SitOnDifferentNodes(model, model.forces);
}

// An area or a modulus as the dialogs take it: above 0, and a number that the file holds at full precision.
bool IsTypedPositive(double value) { return value > 0 && IsKeptNumber(value); }

// Why the first rod whose area or modulus no dialog takes is refused; empty when there is none.
std::string ParameterRefusal(const TrussModel& model) {
  const std::pair<double RodParameters::*, StringId> parameters[] = {
      {&RodParameters::area, kAreaInFile}, {&RodParameters::modulus, kModulusInFile}};
  // Areas of all rods are checked before any modulus, so a bad area in rod 7 is reported ahead of
  // a bad modulus in rod 0.
  for (const auto& [value, name] : parameters) {
    for (int i = 0; i < model.RodCount(); ++i) {
      const double stored = model.rods[i].parameters.*value;
      if (IsTypedPositive(stored)) continue;
      const std::string format = LoadString(kTrussStrings, kValueInFile);
      return Format(format.c_str(), LoadString(kTrussStrings, name).c_str(), i,
                    ExactDecimal(static_cast<float>(stored)).c_str(), kLeastKept, kMostKept);
    }
  }
  return {};
}

}  // namespace

std::optional<TrussModel> ParseTrussArchive(std::span<const std::uint8_t> bytes, std::string* refusal) {
  ByteReader reader(bytes);
  TrussModel model;
  TrussFields(reader, model);
  // Damage found here returns without touching the refusal text, so callers can tell it from a
  // value that is merely out of range.
  if (!reader.Ok() || !IsSound(model)) return std::nullopt;
  if (std::string why = ParameterRefusal(model); !why.empty()) {
    if (refusal) *refusal = std::move(why);
    return std::nullopt;
  }
  return model;
}

bool ReadTrussArchive(const std::string& path, TrussModel& model, std::string* refusal) {
  const std::optional<Bytes> bytes = ReadFile(path);
  std::optional<TrussModel> content = bytes ? ParseTrussArchive(*bytes, refusal) : std::nullopt;
  if (!content) return false;
  ReplaceTruss(model, std::move(*content));
  return true;
}

bool CheckDiskForSave(const std::string& path, const TrussModel& model) {
  // The 11 bytes are the three of the mark and four counts of two bytes. A rod takes 12: four for
  // its ends and eight for area and modulus. Ten nodes, 17 rods, two supports and three forces
  // make 339 bytes.
  const size_t size = 11 + 8 * model.nodes.size() + 12 * model.rods.size() + 4 * model.supports.size() +
                      12 * model.forces.size();
  return GetFreeDiskSpace(path) > size;
}

std::optional<Bytes> TrussArchiveBytes(const TrussModel& model) {
  ByteWriter writer;
  TrussFields(writer, model);
  if (!writer.Ok()) return std::nullopt;
  return writer.Data();
}

bool WriteTrussArchive(const std::string& path, const TrussModel& model) {
  const std::optional<Bytes> bytes = TrussArchiveBytes(model);
  return bytes && ReplaceFile(path, *bytes);
}

}  // namespace kalvo::truss
