#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>
#include <map>

#include "app/qt/message_list.h"

namespace tavrine {

// The controls of the main form by id, as built into their dialog.
struct DialogControls {
  std::map<int, QLineEdit*> edits;
  std::map<int, QAbstractButton*> buttons;  // push buttons and radio buttons, DONE included
  std::map<int, QSlider*> sliders;
  MessageList* messages = nullptr;
  std::map<int, QWidget*> all;
};

// Lays the form out in `dialog`: the groups and labels top to bottom, the message list across
// the full width, "Clear Messages and Reset", "Show Map" and "DONE" along the bottom. Every control
// carries its id as object name and an accessible name.
DialogControls BuildDialogForm(QWidget& dialog);

}  // namespace tavrine
