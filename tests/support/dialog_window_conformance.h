#pragma once

// What every window must do for the dialog logic (app/platform/dialog_window.h), checked on the
// Qt window, the Win32 window and the in-memory window alike. Each test program instantiates
// the suite with a driver of its window:
//
//   struct Driver {
//     DialogWindow& Window();                       // initialised with `events`, shown
//     RecordingEvents events;                       // what the window reported
//     void Type(int id, const std::u16string& text); // the operator replaces the box's text
//     void Click(int id);                           // the operator clicks the button
//     std::u16string Shown(int id);                 // the control's text on the screen
//     std::u16string LastListLine(int id);          // the newest line of the list on the screen
//   };
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message_log.h"
#include "app/platform/control_ids.h"
#include "app/platform/form_controls.h"
#include "tests/support/recording_events.h"
#include "tests/support/screen_text_cases.h"

namespace tavrine {

template <typename Driver>
class DialogWindowConformance : public testing::Test {
 protected:
  Driver driver;
};

TYPED_TEST_SUITE_P(DialogWindowConformance);

TYPED_TEST_P(DialogWindowConformance, ProgramTextShowsItsCharactersAndReadsBackUnchanged) {
  DialogWindow& window = this->driver.Window();
  MessageLog log(window);
  for (const ShownCase& c : ShownCases()) {
    SCOPED_TRACE(c.utf8);
    for (int id :
         {ControlId::kDistributionPath, ControlId::kOutputFileName, ControlId::kBuildSql}) {
      window.SetControlText(id, c.utf8);
      EXPECT_EQ(window.GetControlText(id, 256), c.utf8) << id;
      EXPECT_EQ(this->driver.Shown(id), c.shown) << id;
    }
    log.Append(c.utf8);
    EXPECT_EQ(this->driver.LastListLine(ControlId::kMessages), c.shown);
  }
}

TYPED_TEST_P(DialogWindowConformance, GetControlTextKeepsAtMostCapacityMinusOneWholeCharacters) {
  DialogWindow& window = this->driver.Window();
  const int id = ControlId::kOutputFileName;
  for (const CapacityCase& c : CapacityCases()) {
    window.SetControlText(id, c.utf8);
    EXPECT_EQ(window.GetControlText(id, c.capacity), c.expected) << c.utf8 << " " << c.capacity;
  }
  this->driver.Type(id, u"\u00E9\U0001F697\u00E9");
  EXPECT_EQ(window.GetControlText(id, 3), "\xC3\xA9\xF0\x9F\x9A\x97");
  EXPECT_EQ(window.GetControlText(id, 4), "\xC3\xA9\xF0\x9F\x9A\x97\xC3\xA9");
}

// Every edit box reports the operator's typing, which reads back as UTF-8; the program's own
// sets are never reported, also when they change nothing.
TYPED_TEST_P(DialogWindowConformance, TypingIsReportedProgramSetsAreNot) {
  DialogWindow& window = this->driver.Window();
  for (const FormControl& control : kFormControls) {
    if (control.kind != ControlKind::kEdit) continue;
    SCOPED_TRACE(control.label);
    this->driver.events.events.clear();
    window.SetControlText(control.id, "first");
    window.SetControlText(control.id, "first");
    window.SetControlText(control.id, "");
    EXPECT_TRUE(this->driver.events.events.empty());
    this->driver.Type(control.id, u"Fahrzeug\u00E9 \U0001F697");
    EXPECT_EQ(window.GetControlText(control.id, 60), "Fahrzeug\xC3\xA9 \xF0\x9F\x9A\x97");
    ASSERT_FALSE(this->driver.events.events.empty());
    for (const RecordingEvents::Event& event : this->driver.events.events) {
      EXPECT_EQ(event.kind, RecordingEvents::Kind::kTextChanged);
      EXPECT_EQ(event.id, control.id);
    }
  }
}

// The operator's click checks a radio button and unchecks the rest of its group only; the
// program checks and unchecks each button on its own.
TYPED_TEST_P(DialogWindowConformance, RadioClickChecksOnlyWithinItsGroupProgramSetsEachAlone) {
  DialogWindow& window = this->driver.Window();
  this->driver.events.events.clear();
  window.SetChecked(ControlId::kNoFuel, true);
  window.SetChecked(ControlId::kRandomFuel, true);
  EXPECT_TRUE(window.IsChecked(ControlId::kNoFuel));
  EXPECT_TRUE(window.IsChecked(ControlId::kRandomFuel)) << "the program unchecks nothing else";
  window.SetChecked(ControlId::kRandomFuel, false);
  EXPECT_FALSE(window.IsChecked(ControlId::kRandomFuel));
  window.SetChecked(ControlId::kRandomDamage, true);
  EXPECT_TRUE(this->driver.events.events.empty()) << "the program's checks are not reported";

  this->driver.Click(ControlId::kFullFuel);
  EXPECT_FALSE(window.IsChecked(ControlId::kNoFuel));
  EXPECT_FALSE(window.IsChecked(ControlId::kRandomFuel));
  EXPECT_TRUE(window.IsChecked(ControlId::kFullFuel));
  EXPECT_TRUE(window.IsChecked(ControlId::kRandomDamage)) << "the other group stays";
  EXPECT_EQ(this->driver.events.events,
            (std::vector<RecordingEvents::Event>{
                {RecordingEvents::Kind::kClicked, ControlId::kFullFuel}}));

  this->driver.Click(ControlId::kNotDamaged);
  EXPECT_FALSE(window.IsChecked(ControlId::kRandomDamage));
  EXPECT_TRUE(window.IsChecked(ControlId::kNotDamaged));
  EXPECT_TRUE(window.IsChecked(ControlId::kFullFuel));
}

TYPED_TEST_P(DialogWindowConformance, EnabledStateAndSlidersHoldWhatTheProgramSet) {
  DialogWindow& window = this->driver.Window();
  for (const FormControl& control : kFormControls) {
    window.EnableControl(control.id, false);
    EXPECT_FALSE(window.IsControlEnabled(control.id)) << control.label;
    window.EnableControl(control.id, true);
    EXPECT_TRUE(window.IsControlEnabled(control.id)) << control.label;
  }
  window.SetSliderRange(ControlId::kFuelMin, 0, 100);
  window.SetSliderPosition(ControlId::kFuelMin, 40);
  EXPECT_EQ(window.GetSliderPosition(ControlId::kFuelMin), 40);
  window.SetSliderRange(ControlId::kDamageMax, -50, 50);
  window.SetSliderPosition(ControlId::kDamageMax, -20);
  EXPECT_EQ(window.GetSliderPosition(ControlId::kDamageMax), -20);
}

REGISTER_TYPED_TEST_SUITE_P(DialogWindowConformance,
                            ProgramTextShowsItsCharactersAndReadsBackUnchanged,
                            GetControlTextKeepsAtMostCapacityMinusOneWholeCharacters,
                            TypingIsReportedProgramSetsAreNot,
                            RadioClickChecksOnlyWithinItsGroupProgramSetsEachAlone,
                            EnabledStateAndSlidersHoldWhatTheProgramSet);

}  // namespace tavrine
