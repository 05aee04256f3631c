// The beam program's texts and help topics.
#pragma once

#include "platform/system/string_table.h"

namespace kalvo::beam {

inline constexpr char kProgramTitle[] = "Kalvo Marvek";

namespace text {
// These ids key the entries of kMarvekStrings, and MarvekString turns an id into its text. A new
// id needs an entry there too, and a number outside the groups made of a base plus an offset,
// which take 511 to 521, 731 to 736 and 740 to 743.
inline constexpr int kErrorCaption = 200;
inline constexpr int kWarningCaption = 201;
inline constexpr int kDiskFull = 214;
inline constexpr int kOutsideBeam = 506;
inline constexpr int kNoCalculationType = 510;
// Shares 510 with kNoCalculationType without a clash, because modes start at 1: mode 1 gives 511
// and mode 11 gives 521. Mode 0 would fetch the message about the calculation type in place of a
// name.
inline constexpr int kModeNames = 510;  // plus an edit mode, 1..11
inline constexpr int kEqualBounds = 700;
inline constexpr int kCannotRead = 701;
inline constexpr int kDamagedFile = 702;
inline constexpr int kCannotWrite = 703;
inline constexpr int kNoFolder = 704;
inline constexpr int kNotWritable = 705;
inline constexpr int kUnfitDocument = 706;
// Why a dialog keeps a value; the field with it is selected.
inline constexpr int kZeroForce = 707;
inline constexpr int kZeroMoment = 708;
// Masses, inertias, stiffnesses and lengths are refused at zero and below. The texts for forces
// and moments rule out zero alone, since their sign gives a direction.
inline constexpr int kMassNotPositive = 709;
inline constexpr int kInertiaNotPositive = 710;
inline constexpr int kZeroLoad = 711;
inline constexpr int kStiffnessNotPositive = 712;
inline constexpr int kLengthNotPositive = 713;
// The text speaks of the segment's length, not of the beam's.
inline constexpr int kBeamTooLong = 714;
// Formats of the lowest and the highest value.
inline constexpr int kStrengthRange = 715;
// Like the other ranges from 715 to 718 it holds two %g, so both arguments must be doubles, the
// lowest first.
inline constexpr int kYoungRange = 716;
inline constexpr int kPoissonRange = 717;
inline constexpr int kDensityRange = 718;
// A plain text among the formats: it has no placeholder to fill.
inline constexpr int kForceTooLarge = 719;
inline constexpr int kSegmentTooShort = 720;  // a format of the least length
// Why a file that is not damaged is not loaded: formats of texts that give the value as the file holds it,
// and what is allowed.
inline constexpr int kFileItemValue = 721;
// Takes the stiffness and then its place, both as strings (%s) and not as doubles.
inline constexpr int kFileStiffness = 722;
// Mixes argument kinds: three %s for the length and the stretch it is on, then one %g, so the last
// argument alone is a double.
inline constexpr int kFileSegmentLength = 723;
inline constexpr int kFileMaterial = 724;
// This text and kOtherThanZero fit the last %s of kFileItemValue, which leaves the allowed values
// open.
inline constexpr int kAboveZero = 725;
inline constexpr int kOtherThanZero = 726;
// Kind 1 gives 731 and kind 6 gives 736; 730 itself has no entry.
inline constexpr int kItemNames = 730;      // plus an item kind, 1..6
// Counts from 0, unlike kItemNames: places 0 to 3 are strength, Young's modulus, Poisson's ratio
// and density. If the ranges change their order without these entries, a message names the wrong
// quantity.
inline constexpr int kMaterialNames = 740;  // plus the place of a range among the material's ranges
}  // namespace text

// The mode names are entered under the bare numbers 511 to 521, so a change of kModeNames has to
// be carried over here by hand. In the formats, the number, order and kind of the % marks must
// match the arguments of the code that fills them in, and a new wording has to keep them.
inline constexpr StringEntry kMarvekStrings[] = {
    {text::kErrorCaption, "Ошибка"},
    {text::kWarningCaption, "Предупреждение"},
    {text::kDiskFull, "Нет места на диске\n Сохранить?"},
    {text::kOutsideBeam, "Выбранная позиция находится за пределами балки"},
    {text::kNoCalculationType, "Вы должны выбрать хотя бы один тип расчета."},
    {511, "Сегмент"},
    {512, "Увеличение окном"},
    {513, "Осевая сила"},
    {514, "Радиальная сила"},
    {515, "Момент изгиба"},
    {516, "Момент кручения"},
    {517, "Распределенная сила"},
    {518, "Сосредоточенная масса"},
    {519, "Момент инерции"},
    {520, "Опора"},
    {521, "Напряжение в сечении"},
    {text::kEqualBounds, "Границы распределенной силы не должны совпадать"},
    {text::kCannotRead, "Не удалось прочитать файл"},
    {text::kDamagedFile, "Файл поврежден и не может быть загружен"},
    {text::kCannotWrite, "Не удалось сохранить файл"},
    {text::kNoFolder, "Нет такой папки"},
    {text::kNotWritable, "Нет права записи в папку или файл, или нет места на диске"},
    {text::kUnfitDocument,
     "В документе есть значения, которые файл не может хранить (не числа или бесконечности)"},
    {text::kZeroForce, "Сила не может быть нулевой"},
    {text::kZeroMoment, "Момент не может быть нулевым"},
    {text::kMassNotPositive, "Масса должна быть больше нуля"},
    {text::kInertiaNotPositive, "Момент инерции должен быть больше нуля"},
    {text::kZeroLoad, "Удельная сила на обеих границах не может быть нулевой"},
    {text::kStiffnessNotPositive, "Модуль упругости опоры должен быть больше нуля"},
    {text::kLengthNotPositive, "Длина сегмента должна быть больше нуля"},
    {text::kBeamTooLong, "Длина сегмента слишком велика"},
    {text::kStrengthRange, "Предел прочности должен лежать между %g и %g МПа"},
    {text::kYoungRange, "Модуль Юнга должен лежать между %g и %g МПа"},
    {text::kPoissonRange, "Коэффициент Пуассона должен лежать между %g и %g"},
    {text::kDensityRange, "Плотность материала должна лежать между %g и %g кГ/куб.м"},
    {text::kForceTooLarge, "Модуль слишком велик"},
    {text::kSegmentTooShort, "Длина сегмента должна быть больше %g мм"},
    {text::kFileItemValue, "В файле: %s %s в точке %s мм; %s"},
    {text::kFileStiffness,
     "В файле: модуль упругости опоры %s Н/мм в точке %s мм; допустимы значения больше 0"},
    {text::kFileSegmentLength,
     "В файле: длина сегмента %s мм на балке от %s до %s мм; допустимы значения больше %g мм"},
    {text::kFileMaterial, "В файле: %s %s; допустимы значения от %s до %s"},
    {text::kAboveZero, "допустимы значения больше 0"},
    {text::kOtherThanZero, "допустимы значения, отличные от 0"},
    {text::kItemNames + 1, "радиальная сила"},
    {text::kItemNames + 2, "осевая сила"},
    {text::kItemNames + 3, "момент изгиба"},
    {text::kItemNames + 4, "момент кручения"},
    {text::kItemNames + 5, "момент инерции"},
    {text::kItemNames + 6, "масса"},
    {text::kMaterialNames + 0, "предел прочности"},
    {text::kMaterialNames + 1, "модуль Юнга"},
    {text::kMaterialNames + 2, "коэффициент Пуассона"},
    {text::kMaterialNames + 3, "плотность материала"},
};

// Formats come back with their % marks unfilled. The string is returned by value, so a c_str()
// pointer taken straight from the call is dead after the full expression.
inline std::string MarvekString(int id) { return LoadString(kMarvekStrings, id); }

namespace help {
// Topics are numbered apart from the text ids. The 3000s have gaps, at 3001, 3002 and 3008, so a
// topic cannot be worked out from an offset.
inline constexpr int kContents = 100;
inline constexpr int kSegment = 3000;
inline constexpr int kCalculationType = 3003;
inline constexpr int kAxialForce = 3004;
inline constexpr int kSupport = 3005;
inline constexpr int kBendingMoment = 3006;
inline constexpr int kDistributedLoad = 3007;
inline constexpr int kInertia = 3009;
inline constexpr int kMass = 3010;
inline constexpr int kRadialForce = 3011;
inline constexpr int kTorsionMoment = 3012;
}  // namespace help

}  // namespace kalvo::beam
