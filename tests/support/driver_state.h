// What the parts of the driver share: the application, and finding things in its top window.
#pragma once

#include <QAction>
#include <stdexcept>

#include "platform/ui/native.h"
#include "tests/support/driver.h"
#include "tests/support/fibers.h"

namespace kalvo {

// Without mnemonic, ellipsis, shortcut, markup, surplus blanks and a closing colon or comma.
QString Comparable(const QString& text);

struct Driver::State {
  void Require(bool condition, const std::string& complaint) const;

  QWidget& Top() const;
  QWidget* FindTopLevel(std::string_view title) const;
  // The visible widgets of the top window and of its palettes.
  QWidgetList Widgets() const;
  // The widget of that class that the control names.
  QWidget& Find(const Control& control, const QMetaObject& type = QWidget::staticMetaObject) const;
  template <class T>
  T& Find(const Control& control) const {
    return static_cast<T&>(Find(control, T::staticMetaObject));
  }
  template <class T>
  T& TopAs() const {
    T* top = qobject_cast<T*>(&Top());
    Require(top != nullptr, std::string("no ") + T::staticMetaObject.className() + " is open");
    return *top;
  }
  // The items along a menu path.
  QList<QAction*> MenuChain(std::string_view path) const;
  bool IsReachable(const QWidget& widget) const;
  void RequireReachable(const QWidget& widget) const;

  std::unique_ptr<Application> application;
  Fibers fibers;
  QPointer<QWidget> activated;
  int activated_at_depth = 0;
  Qt::MouseButtons buttons;
};

}  // namespace kalvo
