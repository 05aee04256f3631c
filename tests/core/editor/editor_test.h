// The fixture of the editor's tests. The window shows about x 0..310, y 0..130 millimetres.
#pragma once

#include <gmock/gmock.h>

#include "tests/core/editor/editor_test_host.h"
#include "tests/core/editor/editor_user.h"

namespace kalvo {

class EditorTest : public testing::Test {
 protected:
  ~EditorTest() override { driver.CloseModals(); }

  const Entity& Main(int index) const { return drawing[drawing.MainEntityList().at(index)]; }
  const Entity& Aux(int index) const { return drawing[drawing.AuxEntityList().at(index)]; }

  // Whether the screen holds just what a repaint would put there.
  bool LeavesNoTrail() {
    const Image shown = user.Capture();
    host.windows.area().window().Invalidate();
    host.windows.area().window().Update();
    return shown == user.Capture();
  }

  Driver driver;
  EditorTestHost host;
  Editor& editor = host.editor;
  Drawing& drawing = host.drawing;
  EditorUser user{driver, host.windows.area()};
};

}  // namespace kalvo
