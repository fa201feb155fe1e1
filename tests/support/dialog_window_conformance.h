#pragma once

// What every window must do for the dialog logic (app/platform/dialog_window.h), checked on the
// Qt window, the Win32 window and the in-memory window alike. Each test program instantiates
// the suite with a driver of its window, which plays the operator the way its toolkit lets one:
//
//   struct Driver {
//     DialogWindow& Window();                        // initialised with `events`, shown
//     RecordingEvents events;                        // what the window reported
//     // The operator selects all of the box's text and types `text` over it, a key a character.
//     void Type(int id, const std::u16string& text);
//     void Click(int id);                            // the operator clicks the button
//     // The operator drags the slider's handle to where `position` stands and lets go there.
//     void ReleaseSlider(int id, int32_t position);
//     bool ShownEnabled(int id);                     // whether the control shows as enabled
//     std::u16string Shown(int id);                  // the control's text on the screen
//     std::vector<std::u16string> ListLines(int id); // the list's lines on the screen
//     int SelectedLine(int id);                      // the list's one selected line, or -1
//   };
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/message_log.h"
#include "app/platform/control_ids.h"
#include "app/platform/form_controls.h"
#include "tests/support/form_control_ids.h"
#include "tests/support/recording_events.h"
#include "tests/support/screen_text_cases.h"

namespace tavrine {

namespace conformance {

using Event = RecordingEvents::Event;
using EventKind = RecordingEvents::Kind;

inline std::vector<int> EditIds() {
  return FormControlIdsOf({ControlKind::kEdit});
}

inline std::vector<int> SliderIds() {
  return FormControlIdsOf({ControlKind::kSlider});
}

// The buttons whose clicks reach the logic: every one but DONE, which ends the run itself.
inline std::vector<int> ReportedButtonIds() {
  std::vector<int> ids = FormControlIdsOf({ControlKind::kPushButton, ControlKind::kRadio});
  std::erase(ids, ControlId::kDone);
  return ids;
}

inline std::vector<Event> Repeated(Event event, std::size_t count) {
  return std::vector<Event>(count, event);
}

}  // namespace conformance

template <typename Driver>
class DialogWindowConformance : public testing::Test {
 protected:
  std::vector<RecordingEvents::Event>& Events() { return driver.events.events; }

  // The operator types into every edit box, clicks every button but DONE and lets go of every
  // slider; returns what an enabled form reports of it.
  std::vector<RecordingEvents::Event> OperateEveryControl() {
    std::vector<RecordingEvents::Event> reported;
    for (int id : conformance::EditIds()) {
      driver.Type(id, u"1");
      reported.push_back({conformance::EventKind::kTextChanged, id});
    }
    for (int id : conformance::ReportedButtonIds()) {
      driver.Click(id);
      reported.push_back({conformance::EventKind::kClicked, id});
    }
    for (int id : conformance::SliderIds()) {
      driver.ReleaseSlider(id, 5);
      reported.push_back({conformance::EventKind::kSliderReleased, id});
    }
    return reported;
  }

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
    const std::vector<std::u16string> lines = this->driver.ListLines(ControlId::kMessages);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.shown);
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
  for (int id : conformance::EditIds()) {
    SCOPED_TRACE(LabelOf(id));
    this->Events().clear();
    window.SetControlText(id, "first");
    window.SetControlText(id, "first");
    window.SetControlText(id, "");
    EXPECT_TRUE(this->Events().empty());
    this->driver.Type(id, u"Fahrzeug\u00E9 \U0001F697");
    EXPECT_EQ(window.GetControlText(id, 60), "Fahrzeug\xC3\xA9 \xF0\x9F\x9A\x97");
    ASSERT_FALSE(this->Events().empty());
    for (const RecordingEvents::Event& event : this->Events()) {
      EXPECT_EQ(event.kind, conformance::EventKind::kTextChanged);
      EXPECT_EQ(event.id, id);
    }
  }
}

// The logic validates a box on each change, so each keystroke is one report, no more: typing
// over a selection is one change, not a deletion and an insertion.
TYPED_TEST_P(DialogWindowConformance, EachKeystrokeIsReportedOnce) {
  DialogWindow& window = this->driver.Window();
  for (int id : conformance::EditIds()) {
    SCOPED_TRACE(LabelOf(id));
    const conformance::Event changed{conformance::EventKind::kTextChanged, id};
    this->Events().clear();
    this->driver.Type(id, u"12a");
    EXPECT_EQ(window.GetControlText(id, 60), "12a");
    EXPECT_EQ(this->Events(), conformance::Repeated(changed, 3));
    this->driver.Type(id, u"7");
    EXPECT_EQ(window.GetControlText(id, 60), "7");
    EXPECT_EQ(this->Events(), conformance::Repeated(changed, 4));
  }
}

// The logic clamps a typed value by setting the box's text from inside the box's own handler;
// that set shows in place of the typed text and does not come back as another change.
TYPED_TEST_P(DialogWindowConformance, TextSetFromInsideTheHandlerReplacesTheTypedTextQuietly) {
  DialogWindow& window = this->driver.Window();
  this->driver.events.onTextChanged = [&window](int changed) {
    if (window.GetControlText(changed, 20) != "50") window.SetControlText(changed, "50");
  };
  for (int id : conformance::EditIds()) {
    SCOPED_TRACE(LabelOf(id));
    const conformance::Event changed{conformance::EventKind::kTextChanged, id};
    this->Events().clear();
    this->driver.Type(id, u"9");
    EXPECT_EQ(window.GetControlText(id, 20), "50");
    EXPECT_EQ(this->driver.Shown(id), u"50");
    EXPECT_EQ(this->Events(), conformance::Repeated(changed, 1));
    this->driver.Type(id, u"1");
    EXPECT_EQ(this->driver.Shown(id), u"50");
    EXPECT_EQ(this->Events(), conformance::Repeated(changed, 2));
  }
}

TYPED_TEST_P(DialogWindowConformance, ClicksReportTheirButtonOrRadio) {
  this->driver.Window();
  for (int id : conformance::ReportedButtonIds()) {
    SCOPED_TRACE(LabelOf(id));
    this->Events().clear();
    this->driver.Click(id);
    EXPECT_EQ(this->Events(),
              (std::vector<conformance::Event>{{conformance::EventKind::kClicked, id}}));
  }
}

// The operator's click checks a radio button and unchecks the rest of its group only; the
// program checks and unchecks each button on its own.
TYPED_TEST_P(DialogWindowConformance, RadioClickChecksOnlyWithinItsGroupProgramSetsEachAlone) {
  DialogWindow& window = this->driver.Window();
  this->Events().clear();
  window.SetChecked(ControlId::kNoFuel, true);
  window.SetChecked(ControlId::kRandomFuel, true);
  EXPECT_TRUE(window.IsChecked(ControlId::kNoFuel));
  EXPECT_TRUE(window.IsChecked(ControlId::kRandomFuel)) << "the program unchecks nothing else";
  window.SetChecked(ControlId::kRandomFuel, false);
  EXPECT_FALSE(window.IsChecked(ControlId::kRandomFuel));
  window.SetChecked(ControlId::kRandomDamage, true);
  EXPECT_TRUE(this->Events().empty()) << "the program's checks are not reported";

  this->driver.Click(ControlId::kFullFuel);
  EXPECT_FALSE(window.IsChecked(ControlId::kNoFuel));
  EXPECT_FALSE(window.IsChecked(ControlId::kRandomFuel));
  EXPECT_TRUE(window.IsChecked(ControlId::kFullFuel));
  EXPECT_TRUE(window.IsChecked(ControlId::kRandomDamage)) << "the other group stays";
  EXPECT_EQ(
      this->Events(),
      (std::vector<conformance::Event>{{conformance::EventKind::kClicked, ControlId::kFullFuel}}));

  this->driver.Click(ControlId::kNotDamaged);
  EXPECT_FALSE(window.IsChecked(ControlId::kRandomDamage));
  EXPECT_TRUE(window.IsChecked(ControlId::kNotDamaged));
  EXPECT_TRUE(window.IsChecked(ControlId::kFullFuel));
}

// A disabled control shows as disabled and takes no input; enabled again, it takes it.
TYPED_TEST_P(DialogWindowConformance, DisabledControlsShowItAndReportNothing) {
  DialogWindow& window = this->driver.Window();
  for (int id : conformance::EditIds()) window.SetControlText(id, "kept");
  for (const FormControl& control : kFormControls) {
    window.EnableControl(control.id, false);
    EXPECT_FALSE(window.IsControlEnabled(control.id)) << control.label;
    EXPECT_FALSE(this->driver.ShownEnabled(control.id)) << control.label;
  }
  this->Events().clear();
  this->OperateEveryControl();
  EXPECT_TRUE(this->Events().empty());
  for (int id : conformance::EditIds()) EXPECT_EQ(window.GetControlText(id, 60), "kept") << id;
  for (int id : FormControlIdsOf({ControlKind::kRadio})) EXPECT_FALSE(window.IsChecked(id)) << id;

  for (const FormControl& control : kFormControls) {
    window.EnableControl(control.id, true);
    EXPECT_TRUE(window.IsControlEnabled(control.id)) << control.label;
    EXPECT_TRUE(this->driver.ShownEnabled(control.id)) << control.label;
  }
  const std::vector<RecordingEvents::Event> reported = this->OperateEveryControl();
  EXPECT_EQ(this->Events(), reported);
}

// The mouse letting go of a slider is reported once, also where the handle did not move, and
// leaves the slider where it was let go; the program's ranges and positions are not reported.
TYPED_TEST_P(DialogWindowConformance, SliderReleaseIsReportedOnceSettingAPositionIsNot) {
  DialogWindow& window = this->driver.Window();
  for (int id : conformance::SliderIds()) {
    SCOPED_TRACE(LabelOf(id));
    const conformance::Event released{conformance::EventKind::kSliderReleased, id};
    this->Events().clear();
    window.SetSliderRange(id, 0, 10);
    window.SetSliderPosition(id, 3);
    EXPECT_EQ(window.GetSliderPosition(id), 3);
    EXPECT_TRUE(this->Events().empty());
    this->driver.ReleaseSlider(id, 3);
    EXPECT_EQ(window.GetSliderPosition(id), 3);
    EXPECT_EQ(this->Events(), conformance::Repeated(released, 1));
    this->driver.ReleaseSlider(id, 8);
    EXPECT_EQ(window.GetSliderPosition(id), 8);
    this->driver.ReleaseSlider(id, 0);
    EXPECT_EQ(window.GetSliderPosition(id), 0);
    EXPECT_EQ(this->Events(), conformance::Repeated(released, 3));
  }
}

TYPED_TEST_P(DialogWindowConformance, SlidersHoldWhatTheProgramSetWithinTheirRange) {
  DialogWindow& window = this->driver.Window();
  window.SetSliderRange(ControlId::kFuelMin, 0, 100);
  window.SetSliderPosition(ControlId::kFuelMin, 40);
  EXPECT_EQ(window.GetSliderPosition(ControlId::kFuelMin), 40);
  window.SetSliderRange(ControlId::kDamageMax, -50, 50);
  window.SetSliderPosition(ControlId::kDamageMax, -20);
  EXPECT_EQ(window.GetSliderPosition(ControlId::kDamageMax), -20);
  window.SetSliderRange(ControlId::kDamageMin, 5, 250);
  window.SetSliderPosition(ControlId::kDamageMin, 300);
  EXPECT_EQ(window.GetSliderPosition(ControlId::kDamageMin), 250);
  window.SetSliderPosition(ControlId::kDamageMin, 1);
  EXPECT_EQ(window.GetSliderPosition(ControlId::kDamageMin), 5);
  window.SetSliderPosition(ControlId::kDamageMin, 17);
  EXPECT_EQ(window.GetSliderPosition(ControlId::kDamageMin), 17);
}

TYPED_TEST_P(DialogWindowConformance, ListShowsTheLinesInOrderTheNewestSelectedNoneWhenEmpty) {
  MessageLog log(this->driver.Window());
  const int id = ControlId::kMessages;
  EXPECT_EQ(this->driver.SelectedLine(id), -1);
  for (const char* line : {"first", "", "   third  "}) log.Append(line);
  EXPECT_EQ(this->driver.ListLines(id),
            (std::vector<std::u16string>{u"first", u"", u"   third  "}));
  EXPECT_EQ(this->driver.SelectedLine(id), 2);
  log.Clear();
  EXPECT_EQ(this->driver.ListLines(id), std::vector<std::u16string>{});
  EXPECT_EQ(this->driver.SelectedLine(id), -1);
  log.Append("again");
  EXPECT_EQ(this->driver.ListLines(id), std::vector<std::u16string>{u"again"});
  EXPECT_EQ(this->driver.SelectedLine(id), 0);
}

// The log's bound shows in the list: the newest lines below the notice of those left out, both
// when lines reach the list at once and in the batches of a long command under its progress
// dialog; the lines outlive the log that showed them.
TYPED_TEST_P(DialogWindowConformance, BoundedLogShowsTheNewestLinesBelowTheNotice) {
  DialogWindow& window = this->driver.Window();
  const std::vector<std::u16string> expected = {
      u"... 4 earlier lines were left out of this list.", u"m4", u"m5", u"m6", u"m7", u"m8"};
  for (const bool batching : {false, true}) {
    SCOPED_TRACE(batching ? "in batches" : "at once");
    {
      MessageLog log(window, ControlId::kMessages, 5, 2);
      log.Clear();
      for (int i = 0; i < 9; ++i) {
        log.Append("m" + std::to_string(i));
        if (batching) {
          log.Batch();
          window.ReportProgress(i, 9);
        }
      }
      if (batching) window.EndProgress();
      log.EndBatch();
    }
    EXPECT_EQ(this->driver.ListLines(ControlId::kMessages), expected);
    EXPECT_EQ(this->driver.SelectedLine(ControlId::kMessages), 5);
  }
}

REGISTER_TYPED_TEST_SUITE_P(
    DialogWindowConformance, ProgramTextShowsItsCharactersAndReadsBackUnchanged,
    GetControlTextKeepsAtMostCapacityMinusOneWholeCharacters, TypingIsReportedProgramSetsAreNot,
    EachKeystrokeIsReportedOnce, TextSetFromInsideTheHandlerReplacesTheTypedTextQuietly,
    ClicksReportTheirButtonOrRadio, RadioClickChecksOnlyWithinItsGroupProgramSetsEachAlone,
    DisabledControlsShowItAndReportNothing, SliderReleaseIsReportedOnceSettingAPositionIsNot,
    SlidersHoldWhatTheProgramSetWithinTheirRange,
    ListShowsTheLinesInOrderTheNewestSelectedNoneWhenEmpty,
    BoundedLogShowsTheNewestLinesBelowTheNotice);

}  // namespace tavrine
