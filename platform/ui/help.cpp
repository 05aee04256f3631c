// Finding a help file, cutting it into topics and showing them.
#include "platform/ui/help.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>

#include "platform/system/files.h"
#include "platform/system/settings.h"
#include "platform/ui/boxes.h"
#include "platform/ui/native.h"

namespace kalvo {
namespace {

// Reads a Markdown help file, cuts it into topics and shows one at a time in a dialog that does
// not block its owner. ShowHelpTopic finds and reads the file, SplitTopics cuts it, and a Viewer
// takes over the list, which must not be empty because its first topic stands in for an unknown
// context. Links in the text come back through the same lookup as the first call.
constexpr char kCaption[] = "Справка";
constexpr char kViewerName[] = "help_viewer";

struct Topic {
  QStringList contexts;
  QString markdown;
};

// Text before the first marked heading is dropped, and a heading without a marker stays in the
// topic above it. "# Title {#1, 2}" gives the contexts "1" and "2" and the Markdown "# Title".
QList<Topic> SplitTopics(const QString& text) {
  static const QRegularExpression heading(R"(^(# .*?)\s*\{#([\d, ]+)\}\s*$)");
  QList<Topic> topics;
  for (const QString& line : text.split('\n')) {
    if (const auto match = heading.match(line); match.hasMatch()) {
      topics.append({match.captured(2).remove(' ').split(','), match.captured(1) + '\n'});
    } else if (!topics.isEmpty()) {
      topics.last().markdown += line + '\n';
    }
  }
  return topics;
}

class Viewer : public QDialog {
 public:
  Viewer(QWidget* owner, QList<Topic> topics) : QDialog(owner), topics_(std::move(topics)) {
    setObjectName(kViewerName);
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(700, 540);
    // The browser must not follow links itself, since "#12" names a context here; a link without a
    // numeric fragment gives 0.
    browser_->setOpenLinks(false);
    browser_->document()->setDocumentMargin(16);
    connect(browser_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Open(link.fragment().toInt()); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(buttons->addButton("&Содержание", QDialogButtonBox::ResetRole), &QPushButton::clicked, this,
            [this] { Display(topics_.first()); });
    auto* column = new QVBoxLayout(this);
    column->addWidget(browser_);
    column->addWidget(buttons);
  }

  void Open(int context) {
    const auto topic = std::ranges::find_if(topics_, [&](const Topic& candidate) {
      return candidate.contexts.contains(QString::number(context));
    });
    // The property holds -1 when the contents stand in for an unknown context.
    setProperty(kHelpContextProperty, topic == topics_.end() ? -1 : context);
    Display(topic == topics_.end() ? topics_.first() : *topic);
  }

 private:
  void Display(const Topic& topic) {
    browser_->setMarkdown(topic.markdown);
    // The toolkit sets headings and paragraphs tight against the text around them; list items stay close.
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
      QTextBlockFormat format = block.blockFormat();
      if (format.headingLevel() != 0) {
        format.setTopMargin(14);
        format.setBottomMargin(8);
      } else if (block.textList() == nullptr || block.next().textList() != block.textList()) {
        // In a plain list of three items only the last gets this margin, as the block after it is
        // not in the same list.
        format.setBottomMargin(6);
      } else {
        continue;
      }
      QTextCursor(block).setBlockFormat(format);
    }
  }

  QList<Topic> topics_;
  QTextBrowser* browser_ = new QTextBrowser;
};

}  // namespace

bool ShowHelpTopic(Owner owner, const HelpFile& file, int context) {
  std::string folder = file.settings_file.empty() ? "" : Settings(file.settings_file).Text("Path", "Help");
  if (folder.empty()) folder = InstalledFilesFolder();
  const std::string path = folder + (folder.ends_with('/') ? "" : "/") + std::string(file.name);
  QList<Topic> topics = SplitTopics(ToQt(ReadTextFile(path).value_or("")));
  // A file that cannot be read and one without a marked heading both end here, before a viewer
  // that is already open is touched.
  if (topics.isEmpty()) {
    ShowMessage(owner, "Не удалось открыть файл справки\n" + path, kCaption);
    return false;
  }
  QWidget* top = TopLevel(owner);
  // The previous viewer goes at once, so that an owner has one at a time; deleting nullptr does
  // nothing.
  if (top != nullptr) delete top->findChild<QDialog*>(kViewerName, Qt::FindDirectChildrenOnly);
  auto* viewer = new Viewer(top, std::move(topics));
  viewer->Open(context);
  viewer->show();
  return true;
}

}  // namespace kalvo
