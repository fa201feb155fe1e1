/*
 * Creates the widgets of the main form, lays them out and records the controls by id.
 * BuildDialogForm sets one FormBuilder over its DialogControls and hands it to a function for each
 * section, which asks it for controls and places them. The controls are made without a parent and
 * get one only when their layout is installed on a widget, so a control that is made must also be
 * placed. The returned pointers do not own anything: they hold only while the dialog's widgets
 * live.
 */
#include "app/qt/dialog_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/platform/control_ids.h"
#include "app/platform/form_controls.h"
#include "app/platform/form_texts.h"

namespace tavrine {

namespace {

constexpr int kSliderHeight = 110;
constexpr int kMessageLines = 14;

// Makes controls and enters them both in the map of their kind and, through Register, in the map
// of all controls. An id must be used once: a second control with the same id would take over the
// map entries, and the first would stay on the form out of reach. The DialogControls must outlive
// the builder, which keeps a reference.
class FormBuilder {
 public:
  explicit FormBuilder(DialogControls& controls) : controls_(controls) {}

  // The edit box with its label, which is its buddy.
  std::pair<QLabel*, QLineEdit*> Edit(int id) {
    auto* label = new QLabel(Label(id));
    auto* edit = new QLineEdit;
    label->setBuddy(edit);
    Register(id, edit);
    controls_.edits[id] = edit;
    return {label, edit};
  }

  QPushButton* Button(int id) {
    auto* button = new QPushButton(Label(id));
    Register(id, button);
    controls_.buttons[id] = button;
    return button;
  }

  QRadioButton* Radio(int id) {
    auto* radio = new QRadioButton(Label(id));
    Register(id, radio);
    // Radio buttons share the map of the push buttons, so one lookup by id serves both.
    controls_.buttons[id] = radio;
    return radio;
  }

  QSlider* Slider(int id) {
    auto* slider = new QSlider(Qt::Vertical);
    // The lowest value sits at the top; keys and wheel follow the picture.
    slider->setInvertedAppearance(true);
    // With the lowest value at the top, the up key must lower the value for the thumb to move up;
    // without this it would move down.
    slider->setInvertedControls(true);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setMinimumHeight(kSliderHeight);
    // Styles fill the groove from the minimum end; here the higher thumb means the higher
    // value, so a fill would read backwards. The groove stays plain.
    QPalette plain = slider->palette();
    // A fill painted in the highlight colour now has the colour of the window behind it and
    // disappears.
    plain.setColor(QPalette::Highlight, plain.color(QPalette::Window));
    slider->setPalette(plain);
    Register(id, slider);
    controls_.sliders[id] = slider;
    return slider;
  }

  MessageList* Messages() {
    auto* list = new MessageList;
    // The minimum follows the font: with a font height of 16 pixels it is 16 * 14 = 224.
    list->setMinimumHeight(list->fontMetrics().height() * kMessageLines);
    Register(ControlId::kMessages, list);
    controls_.messages = list;
    return list;
  }

 private:
  static QString Label(int id) { return QString::fromUtf8(LabelOf(id)); }

  void Register(int id, QWidget* widget) {
    // The object name is the id in decimal, so findChild can look a control up by its number.
    widget->setObjectName(QString::number(id));
    // Sliders, edit boxes and the message list show no caption of their own, so assistive tools
    // depend on this name.
    widget->setAccessibleName(Label(id));
    controls_.all[id] = widget;
  }

  DialogControls& controls_;
};

// A label and its edit box, added to a grid row at the given column.
void AddLabelledEdit(FormBuilder& form, QGridLayout& grid, int row, int column, int id) {
  // Takes up two columns, the given one and the next, so a second pair in the same row starts two
  // further on.
  const auto [label, edit] = form.Edit(id);
  grid.addWidget(label, row, column);
  grid.addWidget(edit, row, column + 1);
}

QGroupBox* TypeDistributionGroup(FormBuilder& form) {
  auto* group = new QGroupBox(QStringLiteral(FORM_TEXT_DISTRIBUTION_GROUP));
  auto* grid = new QGridLayout(group);
  AddLabelledEdit(form, *grid, 0, 0, ControlId::kDistributionPath);
  grid->addWidget(form.Button(ControlId::kSelect), 0, 2);
  grid->setColumnStretch(1, 1);
  return group;
}

QGroupBox* NumberAndGeographyGroup(FormBuilder& form) {
  auto* group = new QGroupBox(QStringLiteral(FORM_TEXT_NUMBER_GROUP));
  auto* grid = new QGridLayout(group);
  AddLabelledEdit(form, *grid, 0, 0, ControlId::kVehicleCount);
  AddLabelledEdit(form, *grid, 1, 0, ControlId::kXMin);
  AddLabelledEdit(form, *grid, 1, 2, ControlId::kXMax);
  AddLabelledEdit(form, *grid, 2, 0, ControlId::kYMin);
  AddLabelledEdit(form, *grid, 2, 2, ControlId::kYMax);
  // Starts in row 1 and spans two rows, standing beside both the X and the Y range.
  grid->addWidget(form.Button(ControlId::kResetRanges), 1, 4, 2, 1);
  // Only the edit box columns, 1 and 3, stretch; labels and button keep their width when the
  // dialog grows.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return group;
}

// An untitled group: radio buttons on the left, the minimum and maximum sliders headed "MIN"
// and "MAX" beside them.
QGroupBox* ConditionGroup(FormBuilder& form, std::initializer_list<int> radios, int minimumId,
                          int maximumId) {
  // Qt makes radio buttons with the same parent exclude one another. A box for each set lets the
  // fuel choice and the damage choice stand side by side without clearing each other.
  auto* group = new QGroupBox;
  auto* row = new QHBoxLayout(group);
  auto* choices = new QVBoxLayout;
  for (const int id : radios) choices->addWidget(form.Radio(id));
  // Takes the spare height beside the taller sliders, so the choices stay together at the top.
  choices->addStretch();
  row->addLayout(choices, 1);

  auto* grid = new QGridLayout;
  const std::pair<int, const char*> sliders[] = {{minimumId, FORM_TEXT_SLIDER_MIN},
                                                 {maximumId, FORM_TEXT_SLIDER_MAX}};
  for (int column = 0; column < 2; ++column) {
    const auto [id, head] = sliders[column];
    grid->addWidget(new QLabel(QString::fromLatin1(head)), 0, column, Qt::AlignHCenter);
    grid->addWidget(form.Slider(id), 1, column, Qt::AlignHCenter);
  }
  row->addLayout(grid);
  return group;
}

QWidget* ConditionSection(FormBuilder& form) {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  // The section is a bare container; without its own margins the boxes line up with the groups
  // above and below.
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(new QLabel(QStringLiteral(FORM_TEXT_CONDITION)));
  auto* groups = new QHBoxLayout;
  groups->addWidget(
      ConditionGroup(form, {ControlId::kNoFuel, ControlId::kRandomFuel, ControlId::kFullFuel},
                     ControlId::kFuelMin, ControlId::kFuelMax));
  groups->addWidget(ConditionGroup(form, {ControlId::kRandomDamage, ControlId::kNotDamaged},
                                   ControlId::kDamageMin, ControlId::kDamageMax));
  column->addLayout(groups);
  return section;
}

QGroupBox* DatabaseGroup(FormBuilder& form) {
  auto* group = new QGroupBox(QStringLiteral(FORM_TEXT_DATABASE_GROUP));
  auto* grid = new QGridLayout(group);
  AddLabelledEdit(form, *grid, 0, 0, ControlId::kStartingObjectId);
  AddLabelledEdit(form, *grid, 0, 2, ControlId::kObjectUidDigits);
  auto* steps = new QVBoxLayout;
  steps->setSpacing(0);
  for (const int id : {ControlId::kPlus, ControlId::kMinus}) {
    QPushButton* button = form.Button(id);
    // Two font heights are wide enough for a single sign and keep the pair narrow: 32 pixels for a
    // height of 16.
    button->setFixedWidth(button->fontMetrics().height() * 2);
    steps->addWidget(button);
  }
  grid->addLayout(steps, 0, 4);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return group;
}

QLayout* OutputRow(FormBuilder& form) {
  auto* row = new QHBoxLayout;
  const auto [label, edit] = form.Edit(ControlId::kOutputFileName);
  row->addWidget(label);
  row->addWidget(edit, 1);
  QPushButton* build = form.Button(ControlId::kBuildSql);
  QFont large = build->font();
  large.setPointSizeF(large.pointSizeF() * 1.5);
  large.setBold(true);
  build->setFont(large);
  // The size hint is read after the larger font is set, so the extra half is added to the enlarged
  // button: a hint of 100 by 40 gives at least 150 by 60.
  build->setMinimumHeight(build->sizeHint().height() * 3 / 2);
  build->setMinimumWidth(build->sizeHint().width() * 3 / 2);
  row->addWidget(build);
  return row;
}

QLayout* BottomRow(FormBuilder& form) {
  auto* row = new QHBoxLayout;
  row->addWidget(form.Button(ControlId::kClearAndReset));
  row->addStretch();
  row->addWidget(form.Button(ControlId::kShowMap));
  QPushButton* done = form.Button(ControlId::kDone);
  // In a QDialog, Enter presses the default button unless an auto-default button has the focus.
  done->setDefault(true);
  row->addWidget(done);
  return row;
}

}  // namespace

DialogControls BuildDialogForm(QWidget& dialog) {
  DialogControls controls;
  FormBuilder form(controls);
  // Installs the layout on the dialog, so what is added below becomes its child. The dialog must
  // not have a layout yet, as Qt refuses a second one.
  auto* column = new QVBoxLayout(&dialog);
  column->addWidget(TypeDistributionGroup(form));
  column->addWidget(NumberAndGeographyGroup(form));
  column->addWidget(ConditionSection(form));
  column->addWidget(DatabaseGroup(form));
  column->addLayout(OutputRow(form));
  // The only row with a stretch factor: a taller dialog gives its extra height to the messages.
  column->addWidget(form.Messages(), 1);
  column->addLayout(BottomRow(form));
  return controls;
}

}  // namespace tavrine
