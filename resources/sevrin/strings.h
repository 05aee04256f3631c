// The plate program's texts and help topics.
#pragma once

#include "platform/system/string_table.h"

namespace kalvo::plate {

inline constexpr char kProgramTitle[] = "Kalvo Kestrix";
// A bare name with no folder; the place is up to the code that opens it.
inline constexpr char kSettingsFile[] = "kestrix.ini";

namespace text {
// The texts of both captions spell out the program's name, so a change of kProgramTitle does not
// reach them.
inline constexpr int kErrorCaption = 200;
inline constexpr int kWarningCaption = 201;
inline constexpr int kDiskFull = 214;
inline constexpr int kExitQuestion = 227;
// Type 0 gives 313, "no task chosen", and types 1 to 3 give 314 to 316, matching the radio buttons
// of the task dialog. 317 is taken, so a fourth type would show the plate parameters' text.
inline constexpr int kFirstTaskName = 313;  // then by task type
// This or kMaterialParameters is what ParametersButton takes as its text id.
inline constexpr int kPlateParameters = 317;
inline constexpr int kMaterialParameters = 318;
inline constexpr int kDistributedLoad = 319;
inline constexpr int kBoundaryTemperature = 320;
// The texts of this id, kCannotRead and kOpenContour end in a line break, so more text can follow
// on a new line; the reasons from 332 to 334 have none.
inline constexpr int kCannotSave = 330;
inline constexpr int kCannotRead = 331;
inline constexpr int kUnfitDocument = 332;
inline constexpr int kNoFolder = 333;
inline constexpr int kNotWritable = 334;
inline constexpr int kOpenContour = 335;
inline constexpr int kZeroForce = 341;
inline constexpr int kForceTooLarge = 342;
inline constexpr int kNoResults = 350;
}  // namespace text

// The texts hold no % marks, so they can be shown as they are.
inline constexpr StringEntry kStrings[] = {
    {text::kErrorCaption, "Kalvo Kestrix сообщение об ошибке"},
    {text::kWarningCaption, "Kalvo Kestrix предупреждение"},
    {text::kDiskFull, "Нет места на диске\n Сохранить?"},
    {text::kExitQuestion, "Выход из программы?"},
    {text::kFirstTaskName, "Задача не выбрана"},
    {text::kFirstTaskName + 1, "Кручение с изгибом"},
    {text::kFirstTaskName + 2, "Плоско напряженное состояние"},
    {text::kFirstTaskName + 3, "Стационарная теплопроводность"},
    {text::kPlateParameters, "Параметры пластины"},
    {text::kMaterialParameters, "Параметры материала"},
    {text::kDistributedLoad, "Распределенная нагрузка"},
    {text::kBoundaryTemperature, "Температура на границе"},
    {text::kCannotSave, "Ошибка: не удалось сохранить файл\n"},
    {text::kCannotRead, "Ошибка: не удалось прочитать файл\n"},
    {text::kUnfitDocument,
     "В документе есть значения, которые файл не может хранить (не числа или бесконечности)"},
    {text::kNoFolder, "Нет такой папки"},
    {text::kNotWritable, "Нет права записи в папку или файл, или нет места на диске"},
    {text::kOpenContour, "Ошибка: контур в файле не замкнут\n"},
    {text::kZeroForce, "Ошибка: сила не может быть нулевой"},
    {text::kForceTooLarge, "Ошибка: сила слишком велика"},
    {text::kNoResults, "Нет результатов расчёта для этого чертежа: выполните Расчёт"},
};

namespace help_topic {
// Help topics are numbered apart from commands and texts: the task is topic 1097 here but command
// 132 in the menu.
inline constexpr int kContents = 100;
inline constexpr int kNormalForce = 1081;
inline constexpr int kTangentialForce = 1082;
inline constexpr int kResults = 1085;
inline constexpr int kTask = 1097;
inline constexpr int kPlate = 1101;
inline constexpr int kMaterial = 1102;
}  // namespace help_topic

}  // namespace kalvo::plate
