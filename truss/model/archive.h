// The .dgx archive: the input of a truss, without results or view settings.
//
//   "dgx"
//   s16 n, then n nodes      f32 x, f32 y
//   s16 m, then m rods       s16 first node, s16 second node
//   s16 s, then s supports   s16 node, s16 kind
//   s16 f, then f forces     f32 node, f32 Fx, f32 Fy
//   m areas, then m moduli   f32 each
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/system/bytes.h"
#include "truss/model/truss_model.h"

namespace kalvo::truss {

// Nothing unless the bytes hold a whole truss that keeps the rules of TrussModel. For a sound truss with an
// area or a modulus that no dialog takes, `refusal` gets words that name the value and what is allowed.
std::optional<TrussModel> ParseTrussArchive(std::span<const std::uint8_t> bytes,
                                            std::string* refusal = nullptr);

// A file that cannot be used gives false and leaves the model as it was.
[[nodiscard]] bool ReadTrussArchive(const std::string& path, TrussModel& model,
                                    std::string* refusal = nullptr);

// Whether the disk that would hold the file has room for it.
bool CheckDiskForSave(const std::string& path, const TrussModel& model);

// The file as WriteTrussArchive writes it; nothing when the model does not fit the format.
std::optional<Bytes> TrussArchiveBytes(const TrussModel& model);

// A failure leaves an existing file as it was.
[[nodiscard]] bool WriteTrussArchive(const std::string& path, const TrussModel& model);

}  // namespace kalvo::truss
