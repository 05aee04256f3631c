// The question that every program asks before a changed document is dropped.
#pragma once

#include <string_view>

namespace kalvo {

inline constexpr std::string_view kSaveChangesQuestion = "Сохранить изменения?";

}  // namespace kalvo
