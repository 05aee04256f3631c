// The beam program's texts and help topics.
#pragma once

#include "platform/system/string_table.h"

namespace kalvo::beam {

inline constexpr char kProgramTitle[] = "Kalvo Marvek";

namespace text {
inline constexpr int kErrorCaption = 200;
inline constexpr int kWarningCaption = 201;
inline constexpr int kDiskFull = 214;
inline constexpr int kOutsideBeam = 506;
inline constexpr int kNoCalculationType = 510;
inline constexpr int kModeNames = 510;  // plus an edit mode, 1..11
inline constexpr int kEqualBounds = 700;
inline constexpr int kCannotRead = 701;
inline constexpr int kDamagedFile = 702;
inline constexpr int kCannotWrite = 703;
inline constexpr int kNoFolder = 704;
inline constexpr int kNotWritable = 705;
inline constexpr int kUnfitDocument = 706;
}  // namespace text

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
};

inline std::string MarvekString(int id) { return LoadString(kMarvekStrings, id); }

namespace help {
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
