// Turning menus into the toolkit's actions.
#include "platform/ui/menu.h"

#include <QMenu>

#include "platform/ui/native.h"

namespace kalvo {

// Searches menus and turns them into toolkit actions, in both cases by walking the tree of items
// depth first. MenuText tests an item before its submenu; AddMenuItems fills a submenu before
// adding it to the target.
std::string MenuText(const Menu& menu, int command) {
  for (const MenuItem& item : menu) {
    if (item.command == command) return item.text;
    if (std::string text = MenuText(item.items, command); !text.empty()) return text;
  }
  return {};
}

void AddMenuItems(QWidget& target, const Menu& menu, QObject& receiver,
                  const std::function<void(int)>& on_command) {
  for (const MenuItem& item : menu) {
    QAction* action = nullptr;
    if (item.items.empty()) {
      action = new QAction(ToQt(item.text), &target);
      action->setSeparator(item.text.empty());
      // Only an item that is checked now is checkable, so a click on an unchecked one leaves no
      // mark.
      action->setCheckable(item.checked);
      action->setChecked(item.checked);
      action->setEnabled(item.enabled);
      QObject::connect(action, &QAction::triggered, &receiver, [action, on_command] {
        // The toolkit has flipped the check, which is the program's to move.
        if (action->isCheckable()) action->toggle();
        // The command is read when the action fires, since the property is set only after this
        // connection is made.
        Notify(on_command, action->property(kIdProperty).toInt());
      });
    } else {
      auto* submenu = new QMenu(ToQt(item.text), &target);
      AddMenuItems(*submenu, item.items, receiver, on_command);
      action = submenu->menuAction();
    }
    action->setProperty(kIdProperty, item.command);
    target.addAction(action);
  }
}

}  // namespace kalvo
