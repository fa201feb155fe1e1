// The in-memory window keeps the window contract as the real windows do, so that the dialog
// logic's tests against it hold for them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

struct FakeWindowDriver {
  FakeWindowDriver() { window.Attach(events); }

  DialogWindow& Window() { return window; }

  // Without keys, each character typed is the box's whole new text, reported as a change: the
  // first replaces what was selected, the others follow it.
  void Type(int id, const std::u16string& text) {
    std::u16string typed;
    for (std::size_t i = 0; i < text.size(); ++i) {
      typed += text[i];
      if (IsHighSurrogate(text[i]) && i + 1 < text.size()) typed += text[++i];
      window.Type(id, Utf8Of(typed));
    }
  }
  void Click(int id) { window.Click(id); }
  void ReleaseSlider(int id, int32_t position) { window.ReleaseSlider(id, position); }
  bool ShownEnabled(int id) { return window.IsControlEnabled(id); }
  std::u16string Shown(int id) { return Utf16Of(window.Text(id)); }
  std::vector<std::u16string> ListLines(int id) {
    std::vector<std::u16string> lines;
    for (const std::string& line : window.Lines(id)) lines.push_back(Utf16Of(line));
    return lines;
  }
  int SelectedLine(int id) { return window.SelectedLine(id); }

  RecordingEvents events;
  FakeDialogWindow window;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(InMemory, DialogWindowConformance, FakeWindowDriver);

}  // namespace tavrine
