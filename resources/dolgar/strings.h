// The messages of the truss program.
#pragma once

#include "platform/system/string_table.h"

namespace kalvo::truss {

// 614 to 620 are the values of TrussDefect.
enum StringId {
  kDiskFull = 610,
  kBadFileFormat = 611,
  kOutOfMemory = 612,
  kDeleteSupportOnly = 613,
  kZeroArea = 621,
  kNegativeArea = 622,
  kZeroModulus = 623,
  kNegativeModulus = 624,
  kTooLargeToSolve = 625,
  kNothingToSave = 626,
  kConfirmExit = 628,
  kErrorCaption = 630,
  kWarningCaption = 631,
  kSolverFailed = 632,
  kWriteFailed = 633,
  // Why a truss file that is not damaged is not loaded: the name of the value, the rod, the value as the file
  // holds it and the range that is allowed.
  kValueInFile = 634,
  kAreaInFile = 635,
  kModulusInFile = 636,
};

inline constexpr StringEntry kTrussStrings[] = {
    {kDiskFull, "Нет места на диске"},
    {kBadFileFormat, "Неправильный формат файла"},
    {kOutOfMemory, "Нехватает свободной памяти"},
    {kDeleteSupportOnly, "Удалить только закрепление?"},
    {614, "Нет конструкции для расчёта!"},
    {615, "Неправильная конструкция!\n Количество узлов должно быть не меньше трёх"},
    {616, "Неправильная конструкция!\n Количество стержней должно быть не меньше двух"},
    {617, "Неправильная конструкция!\n Нет внешних сил"},
    {618, "Неправильная конструкция!\n Нехватает закреплений"},
    {619, "Конструкция статически неустойчива"},
    {620, "Несвязанная конструкция"},
    {kZeroArea, "Поперечное сечение не может быть нулевым"},
    {kNegativeArea, "Поперечное сечение не может быть отрицательным"},
    {kZeroModulus, "Модуль упругости не может быть нулевым"},
    {kNegativeModulus, "Модуль упругости не может быть отрицательным"},
    {kTooLargeToSolve, "Нехватает памяти для расчёта!"},
    {kNothingToSave, "Нет конструкции для сохранения"},
    {kConfirmExit, "Выход из Калво Dolgar?"},
    {kErrorCaption, "Калво Dolgar сообщение об ошибке"},
    {kWarningCaption, "Калво Dolgar предупреждение"},
    {kSolverFailed, "Ошибка в вычислениях.\nПроверьте правильность конструкции"},
    {kWriteFailed, "Не удалось записать файл"},
    {kValueInFile, "В файле: %s стержня %d: %s; допустимы значения от %.2g до %.2g"},
    {kAreaInFile, "поперечное сечение"},
    {kModulusInFile, "модуль упругости"},
};

// A typed value that the file's 32-bit numbers cannot hold, with their range in the field's unit.
inline constexpr char kBeyondTheFile[] =
    "Такое число не сохранится в файле фермы: допустимо от %.2g до %.2g по модулю";

}  // namespace kalvo::truss
