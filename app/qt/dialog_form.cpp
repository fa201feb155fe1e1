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
#include "app/platform/form_texts.h"

namespace tavrine {

namespace {

constexpr int kSliderHeight = 110;
constexpr int kMessageLines = 14;

class FormBuilder {
 public:
  explicit FormBuilder(DialogControls& controls) : controls_(controls) {}

  QLineEdit* Edit(int id, QLabel* label) {
    auto* edit = new QLineEdit;
    label->setBuddy(edit);
    Register(id, edit, label->text());
    controls_.edits[id] = edit;
    return edit;
  }

  QPushButton* Button(int id, const QString& text) {
    auto* button = new QPushButton(text);
    Register(id, button, text);
    controls_.buttons[id] = button;
    return button;
  }

  QRadioButton* Radio(int id, const QString& text) {
    auto* radio = new QRadioButton(text);
    Register(id, radio, text);
    controls_.buttons[id] = radio;
    return radio;
  }

  QSlider* Slider(int id, const QString& name) {
    auto* slider = new QSlider(Qt::Vertical);
    // The lowest value sits at the top; keys and wheel follow the picture.
    slider->setInvertedAppearance(true);
    slider->setInvertedControls(true);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setMinimumHeight(kSliderHeight);
    // Styles fill the groove from the minimum end; here the higher thumb means the higher
    // value, so a fill would read backwards. The groove stays plain.
    QPalette plain = slider->palette();
    plain.setColor(QPalette::Highlight, plain.color(QPalette::Window));
    slider->setPalette(plain);
    Register(id, slider, name);
    controls_.sliders[id] = slider;
    return slider;
  }

  MessageList* Messages() {
    auto* list = new MessageList;
    list->setMinimumHeight(list->fontMetrics().height() * kMessageLines);
    Register(ControlId::kMessages, list, QStringLiteral(FORM_TEXT_MESSAGES));
    controls_.messages = list;
    return list;
  }

 private:
  void Register(int id, QWidget* widget, const QString& accessibleName) {
    widget->setObjectName(QString::number(id));
    widget->setAccessibleName(accessibleName);
    controls_.all[id] = widget;
  }

  DialogControls& controls_;
};

// A label and its edit box, added to a grid row at the given column.
QLineEdit* AddLabelledEdit(FormBuilder& form, QGridLayout& grid, int row, int column, int id,
                           const QString& text) {
  auto* label = new QLabel(text);
  QLineEdit* edit = form.Edit(id, label);
  grid.addWidget(label, row, column);
  grid.addWidget(edit, row, column + 1);
  return edit;
}

QGroupBox* TypeDistributionGroup(FormBuilder& form) {
  auto* group = new QGroupBox(QStringLiteral(FORM_TEXT_DISTRIBUTION_GROUP));
  auto* grid = new QGridLayout(group);
  AddLabelledEdit(form, *grid, 0, 0, ControlId::kDistributionPath,
                  QStringLiteral(FORM_TEXT_DISTRIBUTION_PATH));
  grid->addWidget(form.Button(ControlId::kSelect, QStringLiteral(FORM_TEXT_SELECT)), 0, 2);
  grid->setColumnStretch(1, 1);
  return group;
}

QGroupBox* NumberAndGeographyGroup(FormBuilder& form) {
  auto* group = new QGroupBox(QStringLiteral(FORM_TEXT_NUMBER_GROUP));
  auto* grid = new QGridLayout(group);
  AddLabelledEdit(form, *grid, 0, 0, ControlId::kVehicleCount,
                  QStringLiteral(FORM_TEXT_VEHICLE_COUNT));
  AddLabelledEdit(form, *grid, 1, 0, ControlId::kXMin, QStringLiteral(FORM_TEXT_X_MIN));
  AddLabelledEdit(form, *grid, 1, 2, ControlId::kXMax, QStringLiteral(FORM_TEXT_X_MAX));
  AddLabelledEdit(form, *grid, 2, 0, ControlId::kYMin, QStringLiteral(FORM_TEXT_Y_MIN));
  AddLabelledEdit(form, *grid, 2, 2, ControlId::kYMax, QStringLiteral(FORM_TEXT_Y_MAX));
  grid->addWidget(form.Button(ControlId::kResetRanges, QStringLiteral(FORM_TEXT_RESET_RANGES)), 1,
                  4, 2, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return group;
}

struct RadioChoice {
  int id;
  const char* text;
};

struct SliderPair {
  int minimumId;
  int maximumId;
  const char* subject;
};

// An untitled group: radio buttons on the left, two sliders headed "MIN" and "MAX" beside them.
QGroupBox* ConditionGroup(FormBuilder& form, std::initializer_list<RadioChoice> radios,
                          SliderPair sliders) {
  auto* group = new QGroupBox;
  auto* row = new QHBoxLayout(group);
  auto* choices = new QVBoxLayout;
  for (const RadioChoice& radio : radios) choices->addWidget(form.Radio(radio.id, radio.text));
  choices->addStretch();
  row->addLayout(choices, 1);

  auto* grid = new QGridLayout;
  const QString subject = QString::fromLatin1(sliders.subject);
  const int ids[] = {sliders.minimumId, sliders.maximumId};
  const char* heads[] = {FORM_TEXT_SLIDER_MIN, FORM_TEXT_SLIDER_MAX};
  for (int column = 0; column < 2; ++column) {
    const QString head = QString::fromLatin1(heads[column]);
    grid->addWidget(new QLabel(head), 0, column, Qt::AlignHCenter);
    grid->addWidget(form.Slider(ids[column], subject + QStringLiteral(" ") + head), 1, column,
                    Qt::AlignHCenter);
  }
  row->addLayout(grid);
  return group;
}

QWidget* ConditionSection(FormBuilder& form) {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(new QLabel(QStringLiteral(FORM_TEXT_CONDITION)));
  auto* groups = new QHBoxLayout;
  groups->addWidget(ConditionGroup(form,
                                   {{ControlId::kNoFuel, FORM_TEXT_NO_FUEL},
                                    {ControlId::kRandomFuel, FORM_TEXT_RANDOM_FUEL},
                                    {ControlId::kFullFuel, FORM_TEXT_FULL_FUEL}},
                                   {ControlId::kFuelMin, ControlId::kFuelMax, FORM_TEXT_FUEL}));
  groups->addWidget(
      ConditionGroup(form,
                     {{ControlId::kRandomDamage, FORM_TEXT_RANDOM_DAMAGE},
                      {ControlId::kNotDamaged, FORM_TEXT_NOT_DAMAGED}},
                     {ControlId::kDamageMin, ControlId::kDamageMax, FORM_TEXT_DAMAGE}));
  column->addLayout(groups);
  return section;
}

QGroupBox* DatabaseGroup(FormBuilder& form) {
  auto* group = new QGroupBox(QStringLiteral(FORM_TEXT_DATABASE_GROUP));
  auto* grid = new QGridLayout(group);
  AddLabelledEdit(form, *grid, 0, 0, ControlId::kStartingObjectId,
                  QStringLiteral(FORM_TEXT_STARTING_OBJECT_ID));
  AddLabelledEdit(form, *grid, 0, 2, ControlId::kObjectUidDigits,
                  QStringLiteral(FORM_TEXT_OBJECT_UID_DIGITS));
  auto* steps = new QVBoxLayout;
  steps->setSpacing(0);
  for (const auto& [id, text] :
       {std::pair{ControlId::kPlus, FORM_TEXT_PLUS}, {ControlId::kMinus, FORM_TEXT_MINUS}}) {
    QPushButton* button = form.Button(id, QString::fromLatin1(text));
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
  auto* label = new QLabel(QStringLiteral(FORM_TEXT_OUTPUT_FILE_NAME));
  row->addWidget(label);
  row->addWidget(form.Edit(ControlId::kOutputFileName, label), 1);
  QPushButton* build = form.Button(ControlId::kBuildSql, QStringLiteral(FORM_TEXT_BUILD_SQL));
  QFont large = build->font();
  large.setPointSizeF(large.pointSizeF() * 1.5);
  large.setBold(true);
  build->setFont(large);
  build->setMinimumHeight(build->sizeHint().height() * 3 / 2);
  build->setMinimumWidth(build->sizeHint().width() * 3 / 2);
  row->addWidget(build);
  return row;
}

QLayout* BottomRow(FormBuilder& form) {
  auto* row = new QHBoxLayout;
  row->addWidget(form.Button(ControlId::kClearAndReset, QStringLiteral(FORM_TEXT_CLEAR_AND_RESET)));
  row->addStretch();
  row->addWidget(form.Button(ControlId::kShowMap, QStringLiteral(FORM_TEXT_SHOW_MAP)));
  QPushButton* done = form.Button(ControlId::kDone, QStringLiteral(FORM_TEXT_DONE));
  done->setDefault(true);
  row->addWidget(done);
  return row;
}

}  // namespace

DialogControls BuildDialogForm(QWidget& dialog) {
  DialogControls controls;
  FormBuilder form(controls);
  auto* column = new QVBoxLayout(&dialog);
  column->addWidget(TypeDistributionGroup(form));
  column->addWidget(NumberAndGeographyGroup(form));
  column->addWidget(ConditionSection(form));
  column->addWidget(DatabaseGroup(form));
  column->addLayout(OutputRow(form));
  column->addWidget(form.Messages(), 1);
  column->addLayout(BottomRow(form));
  return controls;
}

}  // namespace tavrine
