// The Win32 form in process: its controls by id as the dialog resource makes them, their styles
// and layout, and what the operator does beyond the window contract that every window keeps
// (tests/support/dialog_window_conformance.h).
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/message_log.h"
#include "app/platform/control_ids.h"
#include "app/platform/form_controls.h"
#include "app/platform/form_texts.h"
#include "app/win32/win32_dialog_window.h"
#include "tests/support/recording_events.h"
#include "tests/win32/form_test_support.h"

namespace tavrine {

namespace {

using Kind = RecordingEvents::Kind;

class FormWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Initialise(events);
    ASSERT_NE(window.Form(), nullptr);
    ShowWindow(window.Form(), SW_SHOW);
    ProcessMessages();
    events.events.clear();
  }

  HWND Control(int id) { return window.Control(id); }

  RecordingEvents events;
  Win32DialogWindow window;
};

TEST_F(FormWindowTest, EveryControlExistsByIdWithItsKindAndText) {
  const auto classOf = [](ControlKind kind) -> const wchar_t* {
    switch (kind) {
      case ControlKind::kEdit:
        return L"Edit";
      case ControlKind::kPushButton:
      case ControlKind::kRadio:
        return L"Button";
      case ControlKind::kSlider:
        return TRACKBAR_CLASSW;
      case ControlKind::kList:
        return WC_LISTVIEWW;
    }
    return L"";
  };
  for (const FormControl& expected : kFormControls) {
    SCOPED_TRACE(expected.label);
    HWND control = Control(expected.id);
    ASSERT_NE(control, nullptr) << expected.id;
    EXPECT_EQ(_wcsicmp(ClassOf(control).c_str(), classOf(expected.kind)), 0);
    const bool showsLabel =
        expected.kind == ControlKind::kPushButton || expected.kind == ControlKind::kRadio;
    const std::string text = showsLabel ? expected.label : "";
    EXPECT_EQ(WindowTextOf(control), std::wstring(text.begin(), text.end()));
    const LONG buttonType = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
    if (expected.kind == ControlKind::kRadio) {
      EXPECT_EQ(buttonType, BS_RADIOBUTTON);
    } else if (expected.kind == ControlKind::kPushButton) {
      EXPECT_NE(buttonType, BS_RADIOBUTTON);
    }
  }
  EXPECT_EQ(WindowTextOf(window.Form()), L"" FORM_TEXT_CAPTION);
}

TEST_F(FormWindowTest, StylesFollowTheForm) {
  const auto style = [this](int id) { return GetWindowLongW(Control(id), GWL_STYLE); };
  const LONG formStyle = GetWindowLongW(window.Form(), GWL_STYLE);
  EXPECT_TRUE(formStyle & WS_CAPTION);
  EXPECT_FALSE(formStyle & WS_SYSMENU) << "no close box";
  EXPECT_EQ(style(ControlId::kDone) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(LOWORD(SendMessageW(window.Form(), DM_GETDEFID, 0, 0)), ControlId::kDone);
  // The scroll bar shows once the lines overflow the list; never a horizontal one.
  MessageLog log(window);
  for (int line = 0; line < 100; ++line) log.Append(std::string(300, 'x'));
  const LONG list = style(ControlId::kMessages);
  EXPECT_TRUE(list & WS_VSCROLL);
  EXPECT_FALSE(list & WS_HSCROLL);
  // One column of rows drawn from the log's lines, no header; one line selected, also while
  // the list has no focus.
  EXPECT_EQ(list & LVS_TYPEMASK, LVS_REPORT);
  for (const LONG flag : {LVS_OWNERDATA, LVS_NOCOLUMNHEADER, LVS_SINGLESEL, LVS_SHOWSELALWAYS}) {
    EXPECT_TRUE(list & flag) << flag;
  }
  EXPECT_FALSE(list & (LVS_SORTASCENDING | LVS_SORTDESCENDING));
  for (int id :
       {ControlId::kFuelMin, ControlId::kFuelMax, ControlId::kDamageMin, ControlId::kDamageMax}) {
    EXPECT_TRUE(style(id) & TBS_VERT) << id;
    EXPECT_TRUE(style(id) & TBS_BOTH) << id;
  }
  for (int id : {ControlId::kDistributionPath, ControlId::kVehicleCount, ControlId::kXMin,
                 ControlId::kOutputFileName}) {
    EXPECT_TRUE(style(id) & ES_AUTOHSCROLL) << id;
    EXPECT_FALSE(style(id) & ES_NUMBER) << id;
    EXPECT_FALSE(style(id) & ES_MULTILINE) << id;
  }
}

// The program's manifest (linked into this test program as into Tavrine.exe) gives the form the
// common controls 6 and per-monitor DPI awareness.
TEST_F(FormWindowTest, ManifestCommonControls6AndPerMonitorDpiAwareness) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
  const std::string manifest(bytes, SizeofResource(nullptr, found));
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string::npos);
  // The system took the manifest: the process is aware of each monitor's DPI.
  EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
            DPI_AWARENESS_PER_MONITOR_AWARE);
}

// Laid out in dialog units: no control reaches past the form, whatever the font's size.
TEST_F(FormWindowTest, EveryControlLiesInsideTheForm) {
  RECT client;
  GetClientRect(window.Form(), &client);
  for (int id = ControlId::kMessages; id <= ControlId::kShowMap; ++id) {
    RECT box;
    GetWindowRect(Control(id), &box);
    MapWindowPoints(nullptr, window.Form(), reinterpret_cast<POINT*>(&box), 2);
    EXPECT_GE(box.left, client.left) << id;
    EXPECT_GE(box.top, client.top) << id;
    EXPECT_LE(box.right, client.right) << id;
    EXPECT_LE(box.bottom, client.bottom) << id;
  }
}

// Another program setting a box's text, as an assistive tool does, reaches the logic as typing
// does.
TEST_F(FormWindowTest, TextSetByAnotherProgramIsReported) {
  SendMessageW(Control(ControlId::kOutputFileName), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(L"set by another program"));
  EXPECT_EQ(
      events.events,
      (std::vector<RecordingEvents::Event>{{Kind::kTextChanged, ControlId::kOutputFileName}}));
  EXPECT_EQ(window.GetControlText(ControlId::kOutputFileName, 60), "set by another program");
}

// The run ends with DONE, with Enter in an edit box (DONE is the default button), and with
// Escape; the logic hears of none of them.
TEST(FormWindowModalTest, DoneEnterAndEscapeEndTheModalRun) {
  struct Case {
    const char* name;
    std::function<void(Win32DialogWindow&)> act;
  };
  const auto key = [](Win32DialogWindow& window, int id, WPARAM key) {
    HWND control = window.Control(id);
    SetFocus(control);
    PostMessageW(control, WM_KEYDOWN, key, 1);
    PostMessageW(control, WM_KEYUP, key, 0xC0000001);
  };
  const Case cases[] = {
      {"DONE",
       [](Win32DialogWindow& window) {
         PostMessageW(window.Control(ControlId::kDone), BM_CLICK, 0, 0);
       }},
      {"Enter", [&](Win32DialogWindow& w) { key(w, ControlId::kOutputFileName, VK_RETURN); }},
      {"Escape", [&](Win32DialogWindow& w) { key(w, ControlId::kVehicleCount, VK_ESCAPE); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Win32DialogWindow window;
    RecordingEvents events;
    events.onInit = [&] { c.act(window); };
    window.RunModal(events);
    EXPECT_EQ(events.events, (std::vector<RecordingEvents::Event>{{Kind::kInit, 0}}));
  }
}

// The lowest position is at the top; keys move a slider without a report, as the logic takes a
// slider's value only when the mouse lets go of it.
TEST_F(FormWindowTest, SliderLowestAtTheTopKeysMoveItWithoutAReport) {
  const int id = ControlId::kFuelMax;
  window.SetSliderRange(id, 0, 100);
  window.SetSliderPosition(id, 0);
  HWND slider = Control(id);
  RECT thumb;
  SendMessageW(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  RECT client;
  GetClientRect(slider, &client);
  const POINT grip{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
  const POINT lower{grip.x, grip.y + (client.bottom - client.top) / 2};
  DragWithMouse(slider, grip, lower);
  ProcessMessages();
  const int32_t dragged = window.GetSliderPosition(id);
  EXPECT_GT(dragged, 20) << "dragged down, to a higher position";
  EXPECT_LT(dragged, 80);

  events.events.clear();
  SetFocus(slider);
  SendMessageW(slider, WM_KEYDOWN, VK_DOWN, 1);
  SendMessageW(slider, WM_KEYUP, VK_DOWN, 0xC0000001);
  ProcessMessages();
  EXPECT_EQ(window.GetSliderPosition(id), dragged + 1);
  EXPECT_TRUE(events.events.empty());
}

// A disabled control that kept the focus would leave the keyboard nowhere to go.
TEST_F(FormWindowTest, DisablingTheFocusedControlHandsTheFocusOn) {
  SetFocus(Control(ControlId::kSelect));
  window.EnableControl(ControlId::kSelect, false);
  ProcessMessages();
  EXPECT_NE(GetFocus(), Control(ControlId::kSelect));
  EXPECT_NE(GetFocus(), nullptr);
}

}  // namespace

}  // namespace tavrine
