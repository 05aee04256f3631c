// The editor's texts and help topics, the same in every program.
#pragma once

#include "platform/system/string_table.h"

namespace kalvo {

namespace editor_string {
// Each number here has exactly one entry in kEditorStrings; a new one needs its entry there as
// well.
inline constexpr int kZeroLength = 202;
inline constexpr int kZeroRadius = 203;
inline constexpr int kDependantsFail = 218;
inline constexpr int kUndefinedLine = 219;
inline constexpr int kZeroSweep = 220;
// The one text that is a format: it takes the unit as a string and must go through Format before
// it is shown.
inline constexpr int kCoordinates = 237;
// The limit is in millimetres whatever unit the user types in. A coordinate of 1e+100 has a square
// of 1e+200, which a double still holds; at 1e+200 the square would overflow.
inline constexpr int kPointTooFar = 238;
// Reads the same as analysis_text::kCrossingContours, as kTouchingContour does with its
// counterpart there. The texts are separate copies, so rewording one leaves the other as it was.
inline constexpr int kCrossingContour = 239;
// A notice, not an error, so its text lacks the "Ошибка:" in front. The next one is for when loads
// are cleared along with the contours.
inline constexpr int kContoursCleared = 240;
inline constexpr int kContoursAndLoadsCleared = 241;
inline constexpr int kTouchingContour = 242;
inline constexpr int kCornerNotSegments = 243;
inline constexpr int kCornerParallel = 244;
inline constexpr int kChamferNoCommonEnd = 245;
inline constexpr int kFilletTooLarge = 246;
inline constexpr int kChamferTooLarge = 247;
// A segment is parallel to itself, so this case has to be tested before kCornerParallel, or the
// user would be told of parallel segments instead.
inline constexpr int kFilletSameSegment = 248;
}  // namespace editor_string

// The entries do not follow the order of their numbers: 240 and 241 come last, after 248. An entry
// therefore cannot be found by its position or by a search that expects sorted numbers.
inline constexpr StringEntry kEditorStrings[] = {
    {editor_string::kZeroLength, "Ошибка: отрезок нулевой длины"},
    {editor_string::kZeroRadius, "Ошибка: окружность нулевого радиуса"},
    {editor_string::kDependantsFail, "Редактирование ведёт к ошибке в связанных объектах"},
    {editor_string::kUndefinedLine, "Неопределённое положение прямой"},
    {editor_string::kZeroSweep, "Ошибка: дуга нулевого угла"},
    {editor_string::kCoordinates, "Координаты, [%s]"},
    {editor_string::kPointTooFar,
     "Ошибка: координаты точки должны быть числами не больше 1e+100 мм по модулю"},
    {editor_string::kCrossingContour, "Ошибка: контур пересекает себя или другой контур"},
    {editor_string::kTouchingContour, "Ошибка: контур касается себя или другого контура"},
    {editor_string::kCornerNotSegments, "Ошибка: скругление и фаска строятся только между двумя отрезками"},
    {editor_string::kCornerParallel, "Ошибка: отрезки параллельны, угла между ними нет"},
    {editor_string::kChamferNoCommonEnd, "Ошибка: у отрезков фаски должен быть общий конец"},
    {editor_string::kFilletTooLarge, "Ошибка: радиус скругления слишком велик для этих отрезков"},
    {editor_string::kChamferTooLarge, "Ошибка: фаска не помещается на этих отрезках"},
    {editor_string::kFilletSameSegment,
     "Ошибка: оба щелчка указывают на один отрезок; укажите второй отрезок"},
    {editor_string::kContoursCleared, "Отметки контуров сняты"},
    {editor_string::kContoursAndLoadsCleared, "Отметки контуров и нагрузки сняты"},
};

namespace editor_help {
// Several names repeat those of commands or strings with other values: kUnits is topic 1074 here
// and command 15 in cmd, and kCoordinates is 1078 here but string 237. Qualify them where both are
// in reach.
inline constexpr int kContents = 557;
inline constexpr int kUnits = 1074;
inline constexpr int kScale = 1075;
inline constexpr int kGrid = 1076;
inline constexpr int kCursorStep = 1077;
inline constexpr int kCoordinates = 1078;
inline constexpr int kFilletRadius = 1079;
inline constexpr int kChamfer = 1080;
}  // namespace editor_help

}  // namespace kalvo
