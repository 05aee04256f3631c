// The toolkit's message, file and colour dialogs.
#include "platform/ui/boxes.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QSplitter>
#include <QTreeView>

#include "platform/ui/native.h"

namespace kalvo {
namespace {

std::optional<std::string> AskFile(Owner owner, const FileType& type, std::string_view caption,
                                   const std::string& initial_path, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(TopLevel(owner));
  // The splitter and the tree looked up below are children of the toolkit's own dialog; a native
  // one would not show their settings.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QString description = ToQt(type.description);
  // The toolkit reads the pattern from the brackets. "Marvek archive (*.mvs)" already ends with it
  // and stays as it is; "Marvek archive" would get " (*.mvs)" added.
  const QString pattern = "(*." + ToQt(type.extension) + ")";
  // The program's own type comes first and is chosen; the second lets a file of any name be picked.
  dialog.setNameFilters({description.endsWith(pattern) ? description : description + " " + pattern,
                         QStringLiteral("All Files (*.*)")});
  dialog.setDefaultSuffix(ToQt(type.extension));
  if (!caption.empty()) dialog.setWindowTitle(ToQt(caption));
  if (!initial_path.empty()) dialog.selectFile(ToQt(initial_path));
  // Wide enough for the places and for a file's size and date in full; the name takes the rest.
  dialog.resize(dialog.sizeHint().expandedTo({780, 460}));
  // These names belong to the toolkit's inner layout, so a child that is not found just leaves the
  // default widths.
  if (auto* places = dialog.findChild<QSplitter*>("splitter")) places->setSizes({160, 620});
  if (auto* details = dialog.findChild<QTreeView*>("treeView")) {
    QHeaderView& header = *details->header();
    // A stretched last section would compete with the name for the spare width.
    header.setStretchLastSection(false);
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would otherwise overwrite this one.
    header.setSectionResizeMode(0, QHeaderView::Stretch);
  }
  NativeApplication::Get().RunModal(dialog);
  // Cancel, Escape and closing the window all leave a result other than Accepted.
  if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

bool ShowMessage(Owner owner, std::string_view text, std::string_view caption, MessageIcon icon,
                 MessageButtons buttons) {
  // Both tables are indexed by the enumerators of MessageIcon and MessageButtons, so their order
  // must match: kWarning is 2 and picks the third icon. A new enumerator needs an entry at the
  // same place.
  constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Question, QMessageBox::Warning,
                                          QMessageBox::Critical};
  constexpr QMessageBox::StandardButtons kButtons[] = {QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel,
                                                       QMessageBox::Yes | QMessageBox::No};
  QMessageBox box(kIcons[static_cast<int>(icon)], ToQt(caption), ToQt(text),
                  kButtons[static_cast<int>(buttons)], TopLevel(owner));
  // Otherwise the toolkit guesses the format, and a text with something like a tag in it would be
  // shown as HTML.
  box.setTextFormat(Qt::PlainText);
  NativeApplication::Get().RunModal(box);
  // For a message box the result is the standard button that was pressed, not Accepted or
  // Rejected.
  return box.result() == QMessageBox::Ok || box.result() == QMessageBox::Yes;
}

// A number that the table lacks shows as an empty text or caption, as LoadString returns one.
bool MessageBoxById(Owner owner, StringTable strings, int text_id, int caption_id, MessageIcon icon,
                    MessageButtons buttons) {
  return ShowMessage(owner, LoadString(strings, text_id), LoadString(strings, caption_id), icon, buttons);
}

Answer AskYesNoCancel(Owner owner, std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::Question, ToQt(caption), ToQt(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, TopLevel(owner));
  box.setTextFormat(Qt::PlainText);
  // Enter answers Yes, while Escape and the title bar's button answer Cancel.
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  NativeApplication::Get().RunModal(box);
  // Whatever is neither Yes nor No counts as Cancel, so the caller goes ahead only on an explicit
  // answer.
  return box.result() == QMessageBox::Yes  ? Answer::kYes
         : box.result() == QMessageBox::No ? Answer::kNo
                                           : Answer::kCancel;
}

std::optional<std::string> AskFileToOpen(Owner owner, const FileType& type, std::string_view caption,
                                         const std::string& initial_path) {
  return AskFile(owner, type, caption, initial_path, QFileDialog::AcceptOpen);
}

// The question before a file is replaced is the toolkit's own, which it asks by default in save
// mode.
std::optional<std::string> AskFileToSave(Owner owner, const FileType& type, std::string_view caption,
                                         const std::string& initial_path) {
  return AskFile(owner, type, caption, initial_path, QFileDialog::AcceptSave);
}

std::optional<Color> AskColor(Owner owner, Color initial) {
  QColorDialog dialog(ToQt(initial), TopLevel(owner));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  NativeApplication::Get().RunModal(dialog);
  // Nothing after Cancel, which lets the caller tell it from choosing the initial colour again.
  if (dialog.result() != QDialog::Accepted) return std::nullopt;
  return FromQt(dialog.selectedColor());
}

}  // namespace kalvo
