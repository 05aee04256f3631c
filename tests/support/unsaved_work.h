// The user's answers when a command would drop a changed document, the same cases for every program.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "resources/common/file_strings.h"
#include "tests/support/driver.h"

namespace kalvo {

// What the cases need to know of one program. A command is a menu path, or kCloseButton for the title
// bar's close button.
struct UnsavedWorkProgram {
  inline static const std::string kCloseButton = "close button";

  // Starts the program afresh, with nothing open.
  std::function<void()> start;
  // A change that a save writes, and whether the program shows it.
  std::function<void()> change;
  std::function<bool()> shows_change;
  // Whether the file of that path holds the change.
  std::function<bool(const std::string& path)> file_has_change;
  // Two files that the program opens: the one that is changed and another that Загрузить takes in its place.
  std::string file;
  std::string other_file;
  // Whether the program shows the other file, or a new document.
  std::function<bool()> shows_other_file;
  std::function<bool()> shows_new_document;
  // Whether the main window is still open.
  std::function<bool()> is_open;
  // Menu commands that drop the document in their own way, with what shows that they did.
  std::vector<std::pair<std::string, std::function<bool()>>> other_commands = {};
  // The question that Выход asks before all else, when it asks one.
  std::string exit_question = {};
  // Where `change` needs an open file: a change of a new document, and whether a file holds it.
  std::function<void()> change_new = {};
  std::function<bool(const std::string& path)> file_has_new_change = {};
};

class UnsavedWorkCases {
 public:
  // The files must exist.
  UnsavedWorkCases(Driver& driver, UnsavedWorkProgram program)
      : driver_(driver), program_(std::move(program)), file_(ReadFile(program_.file).value()) {}

  std::vector<std::string> Commands() const {
    std::vector<std::string> commands = {"Файл/Загрузить", "Файл/Выход", UnsavedWorkProgram::kCloseButton};
    if (program_.shows_new_document) commands.push_back("Файл/Новый");
    for (const auto& [command, done] : program_.other_commands) commands.push_back(command);
    return commands;
  }

  void Open(const std::string& path) {
    driver_.Menu("Файл/Загрузить");
    driver_.ChooseFile(path);
    ASSERT_EQ(driver_.Message(), "") << path;
  }

  // Up to the point where it would drop the document.
  void Run(const std::string& command) {
    if (command == UnsavedWorkProgram::kCloseButton) return driver_.CloseWindow();
    driver_.Menu(command);
    if (command == "Файл/Выход" && !program_.exit_question.empty()) {
      EXPECT_EQ(driver_.TakeMessage(), program_.exit_question);
    }
  }

  // Finishes the command, and tells whether it did what it does.
  bool WentOn(const std::string& command) {
    if (command == "Файл/Загрузить") {
      driver_.ChooseFile(program_.other_file);
      return program_.shows_other_file();
    }
    if (command == "Файл/Новый") return program_.shows_new_document();
    for (const auto& [other, done] : program_.other_commands) {
      if (command == other) return done();
    }
    return !program_.is_open();
  }

  // Отмена keeps the document and the name it stands under, Нет drops it, Да saves it to that name first.
  void ChangedFileDocument() {
    for (const std::string& command : Commands()) {
      for (const char* answer : {"Отмена", "Нет", "Да"}) {
        SCOPED_TRACE(command + ", " + answer);
        ASSERT_TRUE(ReplaceFile(program_.file, file_));
        program_.start();
        Open(program_.file);
        program_.change();
        Run(command);
        driver_.Screenshot("save_changes");
        ASSERT_EQ(driver_.AnswerMessage(answer), kSaveChangesQuestion);
        if (answer == std::string("Отмена")) {
          EXPECT_EQ(driver_.ModalCount(), 0);
          EXPECT_TRUE(program_.is_open() && program_.shows_change());
          EXPECT_TRUE(ReadFile(program_.file) == file_);
          // The name is kept: Да now saves to it.
          Run(command);
          ASSERT_EQ(driver_.AnswerMessage("Да"), kSaveChangesQuestion);
        }
        EXPECT_EQ(program_.file_has_change(program_.file), answer != std::string("Нет"));
        EXPECT_TRUE(WentOn(command));
        driver_.CloseModals();
      }
    }
  }

  // A document that a save would write as the file holds it, or as a new document would be.
  void UnchangedDocument() {
    for (const std::string& command : Commands()) {
      for (const bool from_file : {false, true}) {
        SCOPED_TRACE(command + (from_file ? ", loaded" : ", new"));
        program_.start();
        if (from_file) Open(program_.file);
        Run(command);
        EXPECT_EQ(driver_.Message(), "");
        EXPECT_TRUE(WentOn(command));
        driver_.CloseModals();
      }
    }
  }

  void ChangedNewDocument() {
    const std::string named = driver_.Path("named") + program_.file.substr(program_.file.rfind('.'));
    for (const bool cancel_the_name : {true, false}) {
      SCOPED_TRACE(cancel_the_name ? "no name given" : "named");
      program_.start();
      (program_.change_new ? program_.change_new : program_.change)();
      Run("Файл/Выход");
      ASSERT_EQ(driver_.AnswerMessage("Да"), kSaveChangesQuestion);
      if (cancel_the_name) {
        driver_.CloseWindow();  // the file dialog
        EXPECT_EQ(driver_.ModalCount(), 0);
        EXPECT_TRUE(program_.is_open());
      } else {
        driver_.ChooseFile(named);
        EXPECT_TRUE(
            (program_.file_has_new_change ? program_.file_has_new_change : program_.file_has_change)(named));
        EXPECT_FALSE(program_.is_open());
      }
      driver_.CloseModals();
    }
  }

  // After each way a changed document is saved or dropped, what is open is what its file holds, or a new
  // document: nothing is asked when it goes.
  void UnchangedAfterEachAnswer() {
    std::vector<std::pair<std::string, std::function<void()>>> ways = {
        {"Сохранить",
         [this] {
           driver_.Menu("Файл/Сохранить");
           driver_.ChooseFile(program_.file);
         }},
        {"Загрузить, Да",
         [this] {
           driver_.Menu("Файл/Загрузить");
           ASSERT_EQ(driver_.AnswerMessage("Да"), kSaveChangesQuestion);
           driver_.ChooseFile(program_.other_file);
         }},
        {"Загрузить, Нет", [this] {
           driver_.Menu("Файл/Загрузить");
           ASSERT_EQ(driver_.AnswerMessage("Нет"), kSaveChangesQuestion);
           driver_.ChooseFile(program_.other_file);
         }}};
    if (program_.shows_new_document) {
      for (const char* answer : {"Да", "Нет"}) {
        ways.emplace_back(std::string("Новый, ") + answer, [this, answer] {
          driver_.Menu("Файл/Новый");
          ASSERT_EQ(driver_.AnswerMessage(answer), kSaveChangesQuestion);
        });
      }
    }
    for (const auto& [way, act] : ways) {
      SCOPED_TRACE(way);
      ASSERT_TRUE(ReplaceFile(program_.file, file_));
      program_.start();
      Open(program_.file);
      program_.change();
      act();
      ASSERT_EQ(driver_.Message(), "");
      Run("Файл/Выход");
      EXPECT_EQ(driver_.Message(), "");
      EXPECT_FALSE(program_.is_open());
      driver_.CloseModals();
    }
  }

  // A file as the program ships it, and so perhaps written by an earlier build, is what a save would write
  // once it is loaded. Escape on the question is Отмена.
  void ShippedFileAndEscape(const std::string& path) {
    program_.start();
    Open(path);
    Run("Файл/Выход");
    EXPECT_EQ(driver_.Message(), "") << path;
    EXPECT_FALSE(program_.is_open());
    driver_.CloseModals();

    ASSERT_TRUE(ReplaceFile(program_.file, file_));
    program_.start();
    Open(program_.file);
    program_.change();
    Run("Файл/Выход");
    ASSERT_EQ(driver_.Message(), kSaveChangesQuestion);
    driver_.PressKey(Key::kEscape);
    EXPECT_EQ(driver_.ModalCount(), 0);
    EXPECT_TRUE(program_.is_open() && program_.shows_change());
    EXPECT_TRUE(ReadFile(program_.file) == file_);
  }

  // Да for a document without a name asks for one; a Cancel there, or a save that fails, keeps everything
  // open.
  void SavesThatAskOrFail() {
    ChangedNewDocument();
    FailedSave();
  }

 private:
  void FailedSave() {
    ASSERT_TRUE(ReplaceFile(program_.file, file_));
    program_.start();
    Open(program_.file);
    program_.change();
    // The name now stands for a folder, which no save can replace.
    ASSERT_TRUE(std::filesystem::remove(program_.file) && CreateFolder(program_.file));
    Run("Файл/Выход");
    ASSERT_EQ(driver_.AnswerMessage("Да"), kSaveChangesQuestion);
    EXPECT_NE(driver_.TakeMessage(), "");
    EXPECT_EQ(driver_.ModalCount(), 0);
    EXPECT_TRUE(program_.is_open() && program_.shows_change());
  }

  Driver& driver_;
  UnsavedWorkProgram program_;
  Bytes file_;
};

}  // namespace kalvo
