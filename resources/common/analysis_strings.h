// The texts of the section analysis, the same in every program.
#pragma once

#include <string_view>

namespace kalvo::analysis_text {

// The phases of a calculation.
inline constexpr std::string_view kGeometryPhase = "Расчёт геометрии";
inline constexpr std::string_view kStressPhase = "Расчёт напряжений";
inline constexpr std::string_view kTemperaturePhase = "Расчёт температур";

// Why it stops.
inline constexpr std::string_view kNoSurface = "Не определена поверхность";
inline constexpr std::string_view kZeroArea = "Ошибка: нулевая площадь";
inline constexpr std::string_view kSectionTooLarge =
    "Ошибка: сечение слишком велико, его площадь и моменты инерции не выражаются числами";
inline constexpr std::string_view kNoForces = "Ошибка: нет внешних сил";
inline constexpr std::string_view kNoFixings = "Ошибка: не заданы закрепления";
inline constexpr std::string_view kNoTemperatures = "Ошибка: не задана температура на границе";
inline constexpr std::string_view kNoTriangles = "Ошибка: не удалось построить сетку конечных элементов";
inline constexpr std::string_view kNoTorsionalStiffness =
    "Ошибка: не удалось определить жёсткость сечения на кручение";
inline constexpr std::string_view kNotFinite =
    "Ошибка: решение не найдено, проверьте нагрузки и параметры материала";

inline constexpr std::string_view kCrossingContours = "Ошибка: контур пересекает себя или другой контур";
inline constexpr std::string_view kTouchingContours = "Ошибка: контур касается себя или другого контура";
inline constexpr std::string_view kOffSurface =
    "Ошибка: нагрузка или закрепление лежит на участке, который не ограничивает поверхность";

inline constexpr std::string_view kHoleTooSmall = "Ошибка: отверстие меньше ячейки сетки конечных элементов";
inline constexpr std::string_view kHoleOutside = "Ошибка: отверстие лежит вне материала";

// After a calculation whose mesh the limits on the counts, or on how often a cell is split, made coarser than
// some small feature asks for.
inline constexpr std::string_view kCoarseMesh =
    "Предупреждение: сетка у малых отверстий и скруглений грубее, чем им нужно: треугольников нужно больше, "
    "чем вмещает файл, или отверстие намного меньше ячейки сетки; напряжения там получаются заниженными";

inline constexpr std::string_view kDeleteFixing = "Удалить закрепление?";

// Why the value of a run of boundary load cannot be 0.
inline constexpr std::string_view kZeroPressure = "Давление на участке должно быть отлично от нуля";
inline constexpr std::string_view kZeroTemperature = "Температура на участке должна быть отлична от нуля";

// The inputs of a task's parameter dialogs: their names in a sentence, and formats of what each takes, of
// the lowest and highest values that it stays between.
inline constexpr char kYieldStrengthName[] = "предел текучести";
inline constexpr char kUltimateStrengthName[] = "предел прочности";
inline constexpr char kYoungName[] = "модуль упругости";
inline constexpr char kPoissonName[] = "коэффициент Пуассона";
inline constexpr char kThicknessName[] = "толщина пластины";
// Their units as they follow a value, as the dialogs' labels give them.
inline constexpr char kStressUnit[] = " МПа";
inline constexpr char kModulusUnit[] = " Н/кв.мм";
inline constexpr char kThicknessUnit[] = " мм";
inline constexpr char kYieldStrengthRange[] = "Предел текучести должен быть больше нуля";
inline constexpr char kUltimateStrengthRange[] = "Предел прочности должен быть больше нуля";
inline constexpr char kYoungRange[] = "Модуль упругости должен быть больше нуля";
inline constexpr char kPoissonRange[] = "Коэффициент Пуассона должен быть больше %g и меньше %g";
inline constexpr char kThicknessRange[] = "Толщина пластины должна быть больше нуля";
// A file's value that a dialog does not take: its name, the value as the file holds it, its unit, what is
// allowed.
inline constexpr char kValueInFile[] = "В файле: %s %s%s\n%s";

// The results window.
inline constexpr std::string_view kStressMap = "Карта напряжений";
inline constexpr std::string_view kTemperatureMap = "Карта температур";
inline constexpr std::string_view kStressLegend = "Напряжение  МПа";
inline constexpr std::string_view kTemperatureLegend = "Температура  C";
inline constexpr char kStress[] = "Напряжение";
inline constexpr char kTemperature[] = "Температура";
inline constexpr char kDisplacements[] = "Перемещения";

}  // namespace kalvo::analysis_text
