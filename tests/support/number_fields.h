// What every number field of every dialog does with a text that spells no number: it refuses it.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/dialog_template.h"
#include "tests/support/driver.h"

namespace kalvo {

// A decimal comma reads as a point, but a number must be whole, and nan and inf are none.
inline constexpr const char* kNoNumbers[] = {"abc", "", "1,5e", "nan", "inf"};

// The refusal of a field that has no message of its own.
inline constexpr char kNoNumberMessage[] = "В этом поле должно быть число";

// Types the text into the field of the open dialog and presses the button, which must bring a message that
// holds `message` and leave the dialog open with the field selected.
inline void ExpectEntryRefused(Driver& driver, const Driver::Control& field, std::string_view text,
                               std::string_view message, const Driver::Control& button = kOk) {
  const std::string title = driver.Title();
  const int modals = driver.ModalCount();
  const std::string where = title + ", " + (field.text.empty() ? std::to_string(field.id) : field.text) +
                            ": \"" + std::string(text) + "\"";
  driver.Fill(field, text);
  driver.Press(button);
  ASSERT_EQ(driver.ModalCount(), modals + 1) << where << " brought no message";
  EXPECT_THAT(driver.TakeMessage(), testing::HasSubstr(std::string(message))) << where;
  ASSERT_EQ(driver.Title(), title) << where;
  EXPECT_TRUE(driver.HasFocus(field)) << where;
}

// ExpectEntryRefused for each of kNoNumbers. The field then gets its text back.
inline void ExpectNoNumbersRefused(Driver& driver, const Driver::Control& field, std::string_view message,
                                   const Driver::Control& button = kOk) {
  const std::string kept = driver.Text(field);
  for (const char* text : kNoNumbers) ExpectEntryRefused(driver, field, text, message, button);
  driver.Fill(field, kept);
}

// Numbers that a double cannot hold are no numbers to compute with, but they are told apart from letters.
inline constexpr std::pair<const char*, const char*> kBeyondDouble[] = {
    {"1e400", "слишком велико"}, {"-1e400", "слишком велико"}, {"1e-400", "слишком мало"}};

// ExpectEntryRefused for each of kBeyondDouble. The field then gets its text back.
inline void ExpectBeyondDoubleRefused(Driver& driver, const Driver::Control& field,
                                      const Driver::Control& button = kOk) {
  const std::string kept = driver.Text(field);
  for (const auto& [text, message] : kBeyondDouble) ExpectEntryRefused(driver, field, text, message, button);
  driver.Fill(field, kept);
}

// Letters in a field of one form of input, such as a force's projections, cannot be turned into another:
// its radio button brings the message and leaves the form as it is shown.
inline void ExpectSwitchRefused(Driver& driver, int field, int other_form, int shown_form) {
  driver.Fill(field, "abc");
  driver.Press(other_form);
  EXPECT_THAT(driver.TakeMessage(), testing::HasSubstr(kNoNumberMessage));
  EXPECT_TRUE(driver.IsChecked(shown_form));
  EXPECT_TRUE(driver.IsEnabled(field));
}

}  // namespace kalvo
