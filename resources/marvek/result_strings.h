// The texts of the beam calculations, their result windows and the printed report.
#pragma once

#include "platform/system/string_table.h"

namespace kalvo::beam {

// The messages of the calculation are named by CalcError.
namespace result_string {
// The text holds a %d, so it must be formatted with the page number before it is printed.
inline constexpr int kPageHeader = 2;
inline constexpr int kLoadsHeading = 4;
inline constexpr int kRadialForces = 5;
inline constexpr int kBendingMoments = 10;
inline constexpr int kAxialForces = 11;
inline constexpr int kTorsionMoments = 13;
inline constexpr int kMasses = 15;
inline constexpr int kInertias = 18;
inline constexpr int kDistributedLoads = 20;
inline constexpr int kReactions = 27;
inline constexpr int kFrequenciesHeading = 46;
// The three headings of the modes are neither adjacent nor in the order of the mode buttons, so
// they have to be chosen by name and not by adding an offset.
inline constexpr int kVerticalModes = 47;
inline constexpr int kTorsionModes = 50;
inline constexpr int kHorizontalModes = 51;
inline constexpr int kColorRange = 260;
inline constexpr int kSectionParameters = 261;
// The text begins with spaces because it follows a number on the same line; kMegapascals is made
// the same way.
inline constexpr int kDegrees = 262;
// Takes two floating-point values, X and then Y, in one call: 1.5 and 2 give "X= 1.500   Y=
// 2.000".
inline constexpr int kCentroid = 301;
inline constexpr int kInertia = 302;
inline constexpr int kAboutHorizontal = 303;
inline constexpr int kAboutVertical = 304;
inline constexpr int kArea = 305;
inline constexpr int kPrincipalAngle = 306;
inline constexpr int kLargestStress = 307;
// Takes the segment's number as an integer.
inline constexpr int kSegment = 308;
inline constexpr int kMegapascals = 309;
inline constexpr int kPolar = 310;
// Here the horizontal plane comes before the vertical one, the reverse of the mode buttons.
inline constexpr int kHorizontalBendingPhase = 323;
inline constexpr int kVerticalBendingPhase = 324;
inline constexpr int kTorsionPhase = 325;
inline constexpr int kStaticPhase = 326;
// Types 1 to 13 give the texts 551 to 563. Type 0 would give 550, which is not in the table: that
// number belongs to the reactions, which are shown as a table. A type 14 would run into
// kModeTitle.
inline constexpr int kDiagramTitles = 550;  // plus the type of the diagram
// The text starts with the ending of an ordinal, so the number of the mode goes in front of it: 3
// gives "3 - я собственная форма балки".
inline constexpr int kModeTitle = 564;
// The column's index is added, so column 3 is text 603, the horizontal reaction. The six must stay
// adjacent and in the order of the columns. Each has one semicolon between the two parts of its
// heading, which a new wording should keep.
inline constexpr int kReactionColumns = 600;  // six in a row
// One axis title serves both planes: the diagrams 552 and 553 share this one. An axis therefore
// cannot be found by adding a constant to the diagram's type. The titles name units, and the
// plotted values must be in them.
inline constexpr int kMomentAxis = 640;
inline constexpr int kDeformationAxis = 641;
inline constexpr int kSlopeAxis = 642;
inline constexpr int kShearAxis = 643;
inline constexpr int kTorqueAxis = 644;
inline constexpr int kTwistAxis = 645;
inline constexpr int kStressAxis = 646;
// In micrometres, while kDeformationAxis is in millimetres: a displacement of 0.5 mm is 500 on
// this axis.
inline constexpr int kModeAxis = 648;
inline constexpr int kAxialForceAxis = 649;
inline constexpr int kDistanceAxis = 650;
}  // namespace result_string

// The numbers are written out again here, so a change to a constant above must be repeated in its
// entry. They rise without repeats. Format marks must keep their order and kind when a text is
// reworded, because the arguments are matched to them: 576 to 578 and 580 take an integer segment
// number, then a floating-point position in millimetres. The limits of 50 in text 570 are plain
// words and do not follow the code.
inline constexpr StringEntry kResultStrings[] = {
    {2, "Marvek Результаты (Страница: %d)"},
    {4, "Таблица: Нагрузки"},
    {5, "Радиальные силы"},
    {10, "Моменты изгиба"},
    {11, "Осевые силы"},
    {13, "Моменты кручения"},
    {15, "Сосредоточенные массы"},
    {18, "Моменты инерции"},
    {20, "Распределенные нагрузки"},
    {27, "Реакции в опорах"},
    {46, "Таблица: Собственные частоты"},
    {47, "Изгибные колебания в вертикальной плоскости"},
    {50, "Крутильные колебания"},
    {51, "Изгибные колебания в горизонтальной плоскости"},
    {216, "Не задано поперечное сечение"},
    {224, "Ошибка: нулевая площадь"},
    {260, "Диапазон цветов напряжений [МПа]"},
    {261, "Параметры сечения"},
    {262, "    град"},
    {301, " Центр масс: X= %.3f   Y= %.3f"},
    {302, " Момент инерции"},
    {303, "вокруг горизонтальной оси  "},
    {304, "вокруг вертикальной оси"},
    {305, " Площадь"},
    {306, " Угол наклона главных центральных осей "},
    {307, " Максимальное напряжение в наиболее опасном сечении"},
    {308, "Сегмент %d"},
    {309, "    МПа"},
    {310, "полярный"},
    {323, "Расчет колебаний в горизонтальной плоскости"},
    {324, "Расчет колебаний в вертикальной плоскости"},
    {325, "Расчет крутильных колебаний  "},
    {326, "Статический расчет"},
    {507, "Для расчета балки необходимы хотя бы две опоры или заделка"},
    {522, "Балка не задана"},
    {523, "Не задана нагрузка"},
    {551, "Осевые силы"},
    {552, "Момент изгиба в вертикальной плоскости"},
    {553, "Момент изгиба в горизонтальной плоскости"},
    {554, "Деформации в вертикальной плоскости"},
    {555, "Деформации в горизонтальной плоскости"},
    {556, "Угол изгиба в вертикальной плоскости"},
    {557, "Угол изгиба в горизонтальной плоскости"},
    {558, "Поперечные силы в вертикальной плоскости"},
    {559, "Поперечные силы в горизонтальной плоскости"},
    {560, "Момент кручения"},
    {561, "Угол кручения"},
    {562, "Напряжения"},
    {563, "Деформации в осевом направлении"},
    {564, " - я собственная форма балки"},
    {570, "Допускается не более 50 опор, 50 осевых сил, 50 изгибающих и 50 крутящих моментов"},
    {571, "Не удалось определить жесткость сечения на кручение"},
    {572, "Опоры расположены слишком близко друг к другу или к заделке"},
    {573, "Результат вне допустимого диапазона: проверьте исходные данные"},
    {574, "Крутящие моменты не уравновешены: без заделки балка не удерживается от поворота"},
    {575, "Осевые силы не уравновешены: без заделки балка не удерживается от смещения вдоль оси"},
    {576, "Сегмент %d (от %.1f мм): контур сечения пересекает себя или другой контур"},
    {577, "Сегмент %d (от %.1f мм): отверстие сечения меньше ячейки сетки конечных элементов"},
    {578, "Сегмент %d (от %.1f мм): не удалось рассчитать кручение сечения"},
    {579, "Сечение слишком велико: его площадь и моменты инерции не выражаются числами"},
    {580, "Сегмент %d (от %.1f мм): контур сечения касается себя или другого контура"},
    {600, "Номер;опоры"},
    {601, "Координата;опоры [мм]"},
    {602, "Вертикальная;реакция, [Н]"},
    {603, "Горизонтальная;реакция, [Н]"},
    {604, "Модуль;реакции, [Н]"},
    {605, "Угол;[град]"},
    {640, "Момент изгиба, Н x м"},
    {641, "Деформации, мм"},
    {642, "Угол изгиба, град"},
    {643, "Поперечная сила, Н"},
    {644, "Момент кручения, Н x м"},
    {645, "Угол кручения, град"},
    {646, "Напряжения, Н/кв.мм"},
    {648, "Смещение, мкм"},
    {649, "Осевая сила, Н"},
    {650, "Расстояние, мм"},
};

// In the order of kLengthUnits.
inline constexpr std::string_view kAreaUnitNames[] = {"    кв.мм",   "    кв.см",  "    кв.м",
                                                      "    кв.дюйм", "    кв.фут", "    кв.ярд"};

// Looks the number up in the table above and does no formatting: a text such as 308 comes back
// with its %d still in place, for the caller to fill in.
inline std::string ResultString(int id) { return LoadString(kResultStrings, id); }

}  // namespace kalvo::beam
