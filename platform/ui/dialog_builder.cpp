// The widgets and layouts of each kind of template item.
#include "platform/ui/dialog_builder.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace kalvo {
namespace {

using layout::Item;
using Kind = Item::Kind;

constexpr int kMargin = 12;
constexpr int kSpacing = 7;

// Measures the widget's present font, so a caller that changes the font must do so first, as
// MakeList does.
int DigitsWidth(const QWidget& widget, int digits) {
  return digits * widget.fontMetrics().horizontalAdvance('0');
}

// Whether the item can use spare height.
bool Grows(const Item& item) {
  // Looks through the whole subtree, so a group or row that holds a list somewhere inside grows as
  // well.
  return item.kind == Kind::kArea || item.kind == Kind::kList || std::ranges::any_of(item.children, Grows);
}

// Builds the widget tree in one pass, in template order. That order matters: last_label_, radios_
// and tab_order_ carry what earlier items left for later ones. A builder serves one dialog, as
// Build moves its controls out.
class Builder {
 public:
  explicit Builder(QDialog& dialog) : dialog_(dialog), radios_(new QButtonGroup(&dialog)) {}

  DialogControls Build(const Item& content) {
    // Content that is not a column becomes the first row of one, with a stretch below it to take
    // spare height.
    QLayout* layout =
        MakeColumn(content.kind == Kind::kColumn ? content : layout::Column{content, layout::Stretch{}});
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // Without an area or list, nothing gains from a larger dialog, so its size is fixed to the
    // content; otherwise the user can enlarge it.
    layout->setSizeConstraint(Grows(content) ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    dialog_.setLayout(layout);
    // Must follow setLayout: until then the widgets have no common window, which setTabOrder
    // requires.
    for (int i = 1; i < tab_order_.size(); ++i) QWidget::setTabOrder(tab_order_[i - 1], tab_order_[i]);
    // Waits until all buttons exist, because an explicit Default button may come after kOk.
    if (default_button_ != nullptr) default_button_->setDefault(true);
    return std::move(controls_);
  }

 private:
  // A grid of label, control and unit; anything but a field takes a whole row.
  QLayout* MakeColumn(const Item& column) {
    auto* grid = new QGridLayout;
    grid->setSpacing(kSpacing);
    int row = 0;
    for (const Item& item : column.children) {
      if (item.kind == Kind::kField) {
        int cell = 0;
        // Label, control and unit go to columns 0, 1 and 2 of the shared grid, which is what lines
        // the fields up. A field without a unit leaves column 2 empty.
        for (QWidget* widget : MakeField(item)) grid->addWidget(widget, row, cell++);
        // Numbers keep their width and line up at the right; a list takes the spare room instead.
        grid->setColumnStretch(item.children[1].kind == Kind::kCombo ? 1 : 0, 1);
      } else if (item.kind != Kind::kStretch) {
        grid->addWidget(Make(item), row, 0, 1, -1);
      }
      // A growing row outweighs a stretch by 1000 to 1, so a list beside a Stretch gets
      // practically all the spare height. A stretch has no widget but still uses up a row number.
      grid->setRowStretch(row++, Grows(item) ? 1000 : item.kind == Kind::kStretch ? 1 : 0);
    }
    // Spare height goes to the bottom, or else into the groups, whose frames so line up with a neighbour's.
    const auto takes_room = [](const Item& item) {
      return item.kind == Kind::kGroup || item.kind == Kind::kStretch;
    };
    // `row` is now one past the last item: after three labels in rows 0 to 2, the empty row 3
    // takes the spare height.
    if (!Grows(column) && std::ranges::none_of(column.children, takes_room)) grid->setRowStretch(row, 1);
    return grid;
  }

  QLayout* MakeRow(const Item& row) {
    auto* box = new QHBoxLayout;
    box->setSpacing(row.kind == Kind::kRow ? kMargin : kSpacing);
    // Pushes the buttons to the right. A Stretch at the end of the row, as in AboutTemplate,
    // balances this one and centres them.
    if (row.kind == Kind::kButtons) box->addStretch();
    for (const Item& item : row.children) {
      if (item.kind == Kind::kStretch) {
        box->addStretch();
      } else {
        box->addWidget(Make(item), Grows(item) ? 1 : 0);
      }
    }
    return box;
  }

  QLayout* MakeGrid(const Item& cells) {
    auto* grid = new QGridLayout;
    grid->setSpacing(kSpacing);
    int index = 0;
    for (const Item& item : cells.children) {
      // For a grid, size.width is the number of columns and must be at least 1. With 3 columns,
      // index 5 lands in row 1, column 2.
      grid->addWidget(Make(item), index / cells.size.width, index % cells.size.width);
      ++index;
    }
    return grid;
  }

  QWidgetList MakeField(const Item& field) {
    QWidgetList widgets;
    for (const Item& item : field.children) widgets << Make(item);
    // The unit is a label too; left here, it would become the buddy of the next control in the
    // dialog.
    last_label_ = nullptr;
    const Item& control = field.children[1];
    // A control without an id is not registered and gets no companions. The list holds the control
    // itself besides its label and unit.
    if (const auto found = controls_.find(control.id); found != controls_.end())
      found->second.companions = widgets;
    // Combines both states: a greyed control greys the whole field, while a label greyed by itself
    // stays grey beside an enabled control.
    for (QWidget* widget : widgets) widget->setEnabled(widget->isEnabled() && !control.disabled);
    return widgets;
  }

  QWidget* MakeGroup(const Item& group) {
    auto* box = new QGroupBox(ToQt(group.text).trimmed());
    QButtonGroup* outer_radios = radios_;
    // Remembers whether an enclosing group has an id. An unnamed group inside a named one then
    // keeps the outer radio set; a named group, or one with no named group around it, starts its
    // own.
    const bool outer_named = std::exchange(in_named_group_, in_named_group_ || group.id != 0);
    if (group.id != 0 || !outer_named) radios_ = new QButtonGroup(box);
    const Item& content = group.children.front();
    box->setLayout(MakeColumn(content.kind == Kind::kColumn ? content : layout::Column(group.children)));
    // Radio buttons after this box belong to the enclosing set again.
    radios_ = outer_radios;
    in_named_group_ = outer_named;
    return box;
  }

  // Wraps a layout in a widget, so that Make can place, disable and register it like a control.
  // Zero side margins keep nested items flush with their neighbours.
  static QWidget* Panel(QLayout* layout, int top_margin = 0) {
    auto* panel = new QWidget;
    layout->setContentsMargins(0, top_margin, 0, 0);
    panel->setLayout(layout);
    return panel;
  }

  QWidget* MakeLabel(const Item& item) {
    const bool formatted = item.kind == Kind::kFormatted;
    auto* label = new QLabel(formatted ? FormattedToHtml(item.text) : ToQt(item.text));
    // Plain text is set explicitly, since a QLabel otherwise guesses and could take a text with
    // tags for markup.
    label->setTextFormat(formatted ? Qt::RichText : Qt::PlainText);
    // Only a label with a buddy hides its mnemonic mark.
    if (!formatted) label->setBuddy(label);
    if (item.centered || item.kind == Kind::kHeading) label->setAlignment(Qt::AlignCenter);
    if (item.kind == Kind::kHeading) {
      QFont font = label->font();
      font.setPixelSize(20);
      font.setBold(true);
      label->setFont(font);
    }
    // Waits for the next Input, which makes its control the buddy. Of several labels in a row, the
    // last one wins.
    return last_label_ = label;
  }

  // Ties a control to the label before it and gives it its place in the tab order.
  QWidget* Input(QWidget* control) {
    // The exchange clears the label, so it serves one control only.
    if (QLabel* label = std::exchange(last_label_, nullptr)) label->setBuddy(control);
    return TabStop(control);
  }

  // Buttons, check boxes and radio buttons come here directly and leave a waiting label for the
  // next edit, value, combo or list.
  QWidget* TabStop(QWidget* control) {
    tab_order_ << control;
    return control;
  }

  QWidget* MakeEdit(const Item& item) {
    auto* edit = new QLineEdit;
    edit->setFixedWidth(DigitsWidth(*edit, item.size.width + 2));
    if (item.kind == Kind::kValue) {
      edit->setReadOnly(true);
      // A click can still focus the box to select and copy its text, but Tab passes over it even
      // though it is in tab_order_.
      edit->setFocusPolicy(Qt::ClickFocus);
      QPalette palette = edit->palette();
      palette.setColor(QPalette::Base, ToQt(Color::Rgb(0xF7F7F7)));
      edit->setPalette(palette);
    }
    return Input(edit);
  }

  QWidget* MakeButton(const Item& item) {
    auto* button = new QPushButton(ToQt(item.text));
    // An explicit Default replaces an earlier choice, whereas kOk counts only while there is none.
    // The order of the two buttons therefore does not matter.
    if (item.is_default || (item.id == kOk && default_button_ == nullptr)) default_button_ = button;
    return TabStop(button);
  }

  QWidget* MakeRadio(const Item& item) {
    auto* radio = new QRadioButton(ToQt(item.text).trimmed());
    // The group makes buttons exclusive even when they sit in different panels, where Qt's own
    // exclusion among siblings would not reach.
    radios_->addButton(radio);
    return TabStop(radio);
  }

  QWidget* MakeCombo(const Item& item) {
    auto* combo = new QComboBox;
    combo->setMinimumWidth(DigitsWidth(*combo, item.size.width + 2));
    return Input(combo);
  }

  QWidget* MakeList(const Item& item) {
    auto* list = new QListWidget;
    if (!item.proportional) {
      QFont font = list->font();
      font.setFamily("Liberation Mono");
      list->setFont(font);
    }
    // Measured after the font is set. With a font 15 pixels high, 8 lines need 8 * 17 + 6 = 142
    // pixels.
    list->setMinimumSize(DigitsWidth(*list, item.size.width + 4),
                         item.size.height * (list->fontMetrics().height() + 2) + 6);
    return Input(list);
  }

  static QWidget* MakeImage(const Item& item) {
    const Picture picture(item.text);
    const Size size = item.size == Size{} ? picture.NaturalSize() : item.size;
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(ToQt(size));
    label->setPixmap(QPixmap::fromImage(PictureImage(picture, size, label->devicePixelRatio())));
    return label;
  }

  QWidget* MakeArea(const Item& item, DialogControl& control) {
    // The DialogControl owns the Window, so it lives as long as the controls that Build returns.
    control.area = std::make_unique<Window>();
    QWidget* widget = control.area->Native().widget;
    widget->setMinimumSize(ToQt(item.size));
    control.area->GetSurface().Arrange();
    return TabStop(widget);
  }

  static QWidget* MakeProgressBar(const Item& item) {
    auto* bar = new QProgressBar;
    // Qt replaces %p with the percentage: the label "Load" reads "Load 40%". Trimming drops the
    // leading space of an empty label.
    bar->setFormat(ToQt(item.text + " %p%").trimmed());
    bar->setValue(0);
    bar->setMinimumWidth(300);
    return bar;
  }

  QWidget* MakeWidget(const Item& item, DialogControl& control) {
    switch (item.kind) {
      case Kind::kLabel:
      case Kind::kHeading:
      case Kind::kFormatted:
        return MakeLabel(item);
      case Kind::kEdit:
      case Kind::kValue:
        return MakeEdit(item);
      case Kind::kButton:
        return MakeButton(item);
      case Kind::kCheck:
        return TabStop(new QCheckBox(ToQt(item.text)));
      case Kind::kRadio:
        return MakeRadio(item);
      case Kind::kCombo:
        return MakeCombo(item);
      case Kind::kList:
        return MakeList(item);
      case Kind::kImage:
        return MakeImage(item);
      case Kind::kArea:
        return MakeArea(item, control);
      case Kind::kProgressBar:
        return MakeProgressBar(item);
      case Kind::kField:
        // Reached for a field outside a column, such as in a Row or Grid. It gets a grid of its
        // own; MakeColumn calls MakeField directly, so this does not recurse.
        return Panel(MakeColumn(layout::Column(std::vector{item, Item(layout::Stretch{})})));
      case Kind::kColumn:
        return Panel(MakeColumn(item));
      case Kind::kRow:
        return Panel(MakeRow(item));
      case Kind::kButtons:
        return Panel(MakeRow(item), kSpacing);
      case Kind::kGrid:
        return Panel(MakeGrid(item));
      case Kind::kGroup:
        return MakeGroup(item);
      case Kind::kStretch:
        break;
    }
    // A Stretch in a Grid ends here: an empty widget holds its cell.
    return new QWidget;
  }

  QWidget* Make(const Item& item) {
    DialogControl control{.formatted = item.kind == Kind::kFormatted};
    QWidget* widget = control.widget = MakeWidget(item, control);
    widget->setEnabled(!item.disabled);
    // An area is kept even with id 0, since its Window would otherwise be destroyed on return.
    // Several controls may share an id.
    if (item.id != 0 || control.area) {
      widget->setProperty(kIdProperty, item.id);
      controls_.emplace(item.id, std::move(control));
    }
    return widget;
  }

  QDialog& dialog_;
  DialogControls controls_;
  QButtonGroup* radios_;
  bool in_named_group_ = false;
  QLabel* last_label_ = nullptr;
  QPushButton* default_button_ = nullptr;
  QWidgetList tab_order_;
};

}  // namespace

DialogControls BuildDialog(QDialog& dialog, const Item& content) { return Builder(dialog).Build(content); }

QString FormattedToHtml(std::string_view text) {
  static const QHash<QChar, QString> tags = {
      {'P', "<sup>"}, {'p', "</sup>"}, {'S', "<sub>"}, {'s', "</sub>"}, {'*', "*"}};
  // Escaping comes first, so that "<" in the text shows as itself while the tags added below keep
  // their effect.
  const QString marked = ToQt(text).toHtmlEscaped();
  QString html;
  for (int i = 0; i < marked.size(); ++i) {
    // "м*P3*p" becomes "м<sup>3</sup>". A star at the very end stays a star; one before an unknown
    // letter vanishes together with that letter.
    html += marked[i] == '*' && i + 1 < marked.size() ? tags.value(marked[++i]) : QString(marked[i]);
  }
  return html.replace('\n', "<br>");
}

}  // namespace kalvo
