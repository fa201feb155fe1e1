// The in-memory window keeps the window contract as the real windows do, so that the dialog
// logic's tests against it hold for them.
#include <filesystem>
#include <string>

#include "tests/support/dialog_window_conformance.h"
#include "tests/support/fake_dialog_window.h"

namespace tavrine {

namespace {

std::string Utf8Of(const std::u16string& text) {
  const std::u8string utf8 = std::filesystem::path(text).u8string();
  return std::string(utf8.begin(), utf8.end());
}

std::u16string Utf16Of(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).u16string();
}

struct FakeWindowDriver {
  FakeWindowDriver() { window.Attach(events); }

  DialogWindow& Window() { return window; }
  void Type(int id, const std::u16string& text) { window.Type(id, Utf8Of(text)); }
  void Click(int id) { window.Click(id); }
  std::u16string Shown(int id) { return Utf16Of(window.Text(id)); }
  std::u16string LastListLine(int id) {
    const std::vector<std::string>& lines = window.Lines(id);
    return lines.empty() ? std::u16string() : Utf16Of(lines.back());
  }

  RecordingEvents events;
  FakeDialogWindow window;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(InMemory, DialogWindowConformance, FakeWindowDriver);

}  // namespace tavrine
