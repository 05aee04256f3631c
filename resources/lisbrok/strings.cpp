/*
 * Holds the texts of the bearing program and the names of the oil brands, and hands them out as
 * strings. Text turns a Str into its number and has LoadString look it up in kStrings, whose
 * entries were numbered by the same cast. BrandName works by position instead and answers a
 * position outside its list with an empty string. Both tables are constants, so calls share no
 * changing state and need no order. A new text needs a Str and an entry in the table; a new brand
 * needs only a place in the list.
 */
#include "resources/lisbrok/strings.h"

#include "platform/system/string_table.h"

namespace kalvo::bearing {
namespace {

// The table stores plain ints, so the id is cast here, and Text casts in the same way to find it
// again. Being constexpr, it lets the whole table be built at compile time.
constexpr StringEntry Entry(Str id, std::string_view text) { return {static_cast<int>(id), text}; }

using enum Str;

// Many entries are pieces of a sentence, and their leading and trailing spaces are part of the
// text: " и " would run into its neighbours without them. The three forms of "must lie between"
// follow the gender of the parameter's name: masculine for a diameter, feminine for a length,
// neuter for a number of surfaces. Units come in two sets, one that begins with a comma, as in ",
// мм...", and one with a leading space, as in " мм ". Literals written one after another form a
// single text, so the space at the end of a piece must stay.
constexpr StringEntry kStrings[] = {
    Entry(kAnd, " и "),
    Entry(kNotUsed, "не используется"),
    Entry(kMustLieMasculine, " должeн лежать между "),
    Entry(kMustLieFeminine, " должна лежать между "),
    Entry(kMustLieNeuter, " должно лежать между "),

    Entry(kShaftDiameter, "Диаметер вала "),
    Entry(kContactLength, "Длина контактной зоны "),
    Entry(kShaftRoughness, "Чистота поверхности вала "),
    Entry(kBoreRoughness, "Чистота поверхности отверстия "),
    Entry(kShaftNonCylindricity, "Не-цилиндричность вала "),
    Entry(kBoreNonCylindricity, "Не-цилиндричность отверстия "),
    Entry(kInnerDiameter, "Внутренний диаметер "),
    Entry(kOuterDiameter, "Внешний диаметер "),
    Entry(kGrooveWidth, "Ширина смазочной канавки "),
    Entry(kNonPerpendicularityA, "Не-перпендикулярность к A "),
    Entry(kNonPerpendicularityB, "Не-перпендикулярность к B "),
    Entry(kSupportRoughness, "Чистотa поверхности опоры "),
    Entry(kForce, "Радиальная сила "),
    Entry(kSpeed, "Скорость вращения "),
    Entry(kOilTemperature, "Температура масла "),
    Entry(kOilPressure, "Давление масла "),
    Entry(kContactAngle, "Угол контакта масла "),
    Entry(kAmbientTemperature, "Температура среды "),
    Entry(kHousingArea, "Площадь корпуса "),
    Entry(kYoungModulus, "Модуль Юнга "),
    Entry(kThermalConductivity, "Теплопроводность "),
    Entry(kFriction, "Коэффициент трения "),
    Entry(kFilmThickness, "Толщина смазочной пленки "),
    Entry(kAxialForce, "Осевая сила "),
    Entry(kSurfaces, "Число плоскостей "),
    Entry(kAllowableLoad, "Максимально допустимая нагрузка "),
    Entry(kIncline, "Коэффициент наклонной плоскости "),
    Entry(kHeatCapacity, "Теплоемкость масла "),
    Entry(kDensity, "Плотность масла "),
    Entry(kViscosity1, "Вязкость масла при температуре 1 "),
    Entry(kViscosity2, "Вязкость масла при температуре 2 "),
    Entry(kTemperature1, "Температура 1 "),
    Entry(kTemperature2, "Температура 2 "),
    Entry(kChosenBrand, "Выбранная марка масла: "),
    Entry(kClearance, "Радиальный зазор "),
    Entry(kUndefined, "не определен "),

    Entry(kMinFilm, "Минимальная толщина смазочной пленки "),
    Entry(kCriticalFilm, "Критическая толщина смазочной пленки "),
    Entry(kRecommendedClearance, "Рекомендованный радиальный зазор "),
    Entry(kMaxTemperature, "Максимальная температура масла "),
    Entry(kMeanTemperature, "Средняя температура масла "),
    Entry(kFrictionPower, "Потери на трение в подшипнике "),
    Entry(kRealFriction, "Дейстительный коэффициент трения  "),
    Entry(kRelativeClearance, "Относительный диаметральный зазор "),
    Entry(kLinerDiameter, "Диаметер вкладыша "),
    Entry(kMeanPressure, "Среднее давление на вкладыш "),
    Entry(kOilFlow, "Полное потребление "),
    Entry(kSlopeAngle, "Угол скоса наклонной плоскости,"),
    Entry(kInclinedAngle, "Угловой размер наклонного участка,"),
    Entry(kHorizontalAngle, "Угловой размер горизонтального участка,"),

    Entry(kInNewtons, ", Н..."),
    Entry(kInMillimetres, ", мм..."),
    Entry(kInSquareMetres, ", кв.м.."),
    Entry(kInRpm, ", об.мин..."),
    Entry(kInDegrees, ", град..."),
    Entry(kInHeatCapacityUnits, ", Дж/кг*град..."),
    Entry(kInPascals, ", Па..."),
    Entry(kInDensityUnits, ", кг/куб.м..."),
    Entry(kInPascalSeconds, ", Па*с..."),
    Entry(kInMicrometres, ", мкм"),
    Entry(kDimensionless, "..."),
    Entry(kInMegapascals, ", MПа..."),
    Entry(kInConductivityUnits, ", Вт/м*град..."),

    Entry(kMillimetres, " мм "),
    Entry(kDegrees, " град "),
    Entry(kKilowatts, " кВт "),
    Entry(kFlowUnits, " куб.м/с "),
    Entry(kMegapascals, " МПа "),
    Entry(kMicrometres, " мкм"),

    Entry(kNotOurFile, " не является файлом системы."),
    Entry(kNoKindCaption, "Не выбран тип."),
    Entry(kNoKindText, "Необходимо выбрать тип перед записью в файл."),
    Entry(kNoInputCaption, "Не заданы параметры."),
    Entry(kNoInputText, "Необходимо ввести данные перед записью в файл."),
    Entry(kOpenTitle, "Открыть файл с данными."),
    Entry(kSaveTitle, "Сохранить данные в файл."),
    Entry(kLoadErrorCaption, "Load archive file error"),
    Entry(kDamagedFile, " повреждён и не может быть загружен."),
    Entry(kDiskFailureCaption, "Disk failure!"),
    Entry(kDiskFull, "The disk doesn't have enough free space"),
    Entry(kCannotWrite, "Не удалось записать файл "),

    Entry(kBadParameterCaption, "Неверный параметер."),
    Entry(kOuterNotAboveInner, "Внешний диаметр должен быть больше внутреннего."),
    Entry(kViscosityMustFall, "Вязкость 1 должна быть выше вязкости 2."),
    Entry(kTemperatureMustRise, "Температура 2 должна быть выше температуры 1."),
    Entry(kMissingParameterCaption, "Недостающий параметр."),
    Entry(kNoBrand, "Не выбрана марка масла."),
    Entry(kBadGridStep, "Шаг сетки должен быть больше нуля."),

    Entry(kClearanceSpread, "Колебания зазора"),
    Entry(kAxialRunout, "Осевые биения"),
    Entry(kNotCalculated, "Вычисления не производились."),
    Entry(kDone, "выполнено"),
    Entry(kWarningCaption, "Предупреждние!"),
    Entry(kRadialOilTooHot, "Температура маслянного слоя слишком велика."),
    Entry(kThrustOilTooHot, "Температура масляного слоя слишком велика."),
    Entry(kFilmTooThin, "Минимальная толщина маслянного слоя меньше критической."),
    Entry(kCannotWorkCaption, "Невозможность работы."),
    Entry(kAxialForceTooLarge, "Осевая сила слишком велика для данного подшипника."),
    Entry(kNoFiniteResult, "При заданных параметрах расчет невозможен."),
    Entry(kHeatUnbalanced,
          "Тепловой баланс не найден: масло не успевает уносить тепло трения, и его температура растет без "
          "предела. Результаты не получены."),
    Entry(kShorterThanDesignTables,
          "Отношение длины к диаметру лежит вне пределов 0.5 - 1.5, результаты экстраполированы."),
    Entry(kLongerThanDesignTables,
          "Отношение длины к диаметру больше 1.5, подшипник рассчитан по таблицам для L/d 1.5."),

    Entry(kRadialBearing, "Радиальный подшипник"),
    Entry(kOfFluidFriction, "жидкостного трения"),
    Entry(kOfSemiFluidFriction, "полу-жидкостного трения"),
    Entry(kThrustBearing, "Упорный подшипник"),

    Entry(kKindTitle, "Тип подшипника"),
    Entry(kGeometryTitle, "Геометрия"),
    Entry(kConditionsTitle, "Условия работы"),
    Entry(kOilTitle, "Параметры масла"),
    Entry(kNoData, "Данные не заданы"),
    Entry(kChooseKind, "Выберите тип (Ctrl+B)"),
    Entry(kInFile, "В файле: "),

    Entry(kCurveMustFall, "Вязкость должна убывать с температурой."),
    Entry(kViscosityNearZero, "Вязкость слишком близка к нулю."),
    Entry(kViscosityReadout, "Вязкость ="),
    Entry(kTemperatureReadout, "Температура ="),
};

// The position in this list is the brand's only identity here: 0 is T22 and 11 is MC22. The list
// is not sorted, and sorting it or inserting a name in the middle would give later positions
// another brand. New names belong at the end if existing positions are to keep their meaning.
constexpr const char* kBrandNames[] = {"T22", "T30", "T46",  "I12",  "I20",  "I30",
                                       "I40", "I50", "MC14", "MC20", "MC24", "MC22"};

}  // namespace

// Finds the entry by its number, not by its place, so entries of kStrings can be regrouped freely
// as long as each id keeps its text.
std::string Text(Str id) { return LoadString(kStrings, static_cast<int>(id)); }

// Accepts any int: -1 and 12 both give an empty string, while 0 to 11 give a name. The test for
// negative values has to come before the indexing. std::ssize gives a signed length, so the
// comparison with the int does not turn a negative position into a huge unsigned one.
std::string BrandName(int position) {
  return position >= 0 && position < std::ssize(kBrandNames) ? kBrandNames[position] : "";
}

}  // namespace kalvo::bearing
