// Drives the real Tavrine.exe from another process, as an operator would, by the form's caption
// and its controls' ids. One step per run; texts come and go as UTF-8.
//   drive_tavrine STEP ARGUMENTS...
// Steps:
//   wait-ready                      until the form is up and initialised
//   text ID                         prints the control's text
//   enabled ID                      prints 1 or 0
//   set-text ID TEXT                sets an edit box's text (the form hears of the change)
//   click ID                        clicks a button and waits until the form has handled it
//   post-click ID                   clicks a button that opens a modal loop, without waiting
//   lines                           prints every line of the message list
//   wait-last-line TEXT             until the list's last line is TEXT
//   timed-click ID TEXT             clicks a button that runs a command, waits until the list's
//                                   last line is TEXT and prints the milliseconds in between
//   choose-file PATH                answers the open-file dialog with PATH
//   wait-window CAPTION             until a visible window of that caption exists
//   wait-no-window CAPTION          until none does
//   press CAPTION ID                clicks a button of the window of that caption
//   child-text CAPTION ID           prints the text of a control of the window of that caption
//   wait-child-text CAPTION ID TEXT until that control's text is TEXT
//   find-hover CAPTION ID           moves the pointer over the control until a tooltip shows,
//                                   leaves it there and prints "X Y TEXT" (client pixels)
//   hover CAPTION ID X Y            rests the pointer there and prints the tooltip's text
//   wheel CAPTION ID X Y NOTCHES    turns the mouse wheel over the control at X, Y
//   escape CAPTION                  presses Escape in the window of that caption
//   close CAPTION                   closes the window of that caption
//   now                             prints the system time as a FILETIME count
//   seeds-between FROM TO           prints the seed of every local second from FROM to TO
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

constexpr wchar_t kCaption[] = L"Vehicle Tavrine";
constexpr wchar_t kReadyProperty[] = L"TavrineFormReady";
constexpr int kMessages = 1000;
// The longest line the form writes, in UTF-16 units: 255 characters, each one or two of them.
constexpr std::size_t kLongestLine = 2 * 255;
// The file-name box of the system's open-file dialog.
constexpr int kFileNameBox = 0x47c;
constexpr DWORD kTimeoutMs = 60000;
// A build of millions of vehicles for a benchmark.
constexpr DWORD kLongTimeoutMs = 1800000;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

// Bytes, not the C runtime's wide output, which loses what is not ASCII.
void Print(const std::wstring& line) {
  const std::string bytes = Utf8(line) + "\n";
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

[[noreturn]] void Fail(const std::wstring& why) {
  const std::string bytes = "drive_tavrine: " + Utf8(why) + "\n";
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
  std::exit(1);
}

// Polls until `ready` gives something, or fails naming `what`.
template <typename T>
T WaitFor(const std::function<T()>& ready, const std::wstring& what, DWORD timeoutMs = kTimeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  while (GetTickCount64() < end) {
    if (T value = ready()) return value;
    Sleep(50);
  }
  Fail(L"timed out waiting for " + what);
}

HWND Form() {
  HWND form = FindWindowW(nullptr, kCaption);
  if (form == nullptr) Fail(L"no window \"Vehicle Tavrine\"");
  return form;
}

HWND Control(int id) {
  HWND control = GetDlgItem(Form(), id);
  if (control == nullptr) Fail(L"no control " + std::to_wstring(id));
  return control;
}

std::wstring TextOf(HWND window) {
  const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const auto copied =
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

// Reads rows of the message list from this process. A list view message carries a pointer,
// which means nothing in the form's process: the item and its text's buffer are made there, as
// tools that read other programs' windows do, and the text is copied back.
class RemoteRowReader {
 public:
  explicit RemoteRowReader(HWND list) : list_(list) {
    DWORD id = 0;
    GetWindowThreadProcessId(list_, &id);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (process_ == nullptr) Fail(L"cannot open the form's process");
    item_ = static_cast<LVITEMW*>(VirtualAllocEx(process_, nullptr, sizeof(LVITEMW) + kTextBytes,
                                                 MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (item_ == nullptr) Fail(L"cannot make room in the form's process");
    text_ = reinterpret_cast<wchar_t*>(item_ + 1);
  }
  ~RemoteRowReader() {
    VirtualFreeEx(process_, item_, 0, MEM_RELEASE);
    CloseHandle(process_);
  }
  RemoteRowReader(const RemoteRowReader&) = delete;
  RemoteRowReader& operator=(const RemoteRowReader&) = delete;

  LRESULT Count() const { return SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0); }

  // The list may change between two messages while a command runs: a line gone reads as empty.
  std::wstring Line(LRESULT row) const {
    LVITEMW item{};
    item.pszText = text_;
    item.cchTextMax = static_cast<int>(kLongestLine + 1);
    // Written again for each row: the list view may leave the item changed.
    if (!WriteProcessMemory(process_, item_, &item, sizeof(item), nullptr)) {
      Fail(L"cannot write to the form's process");
    }
    const LRESULT length = SendMessageW(list_, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                        reinterpret_cast<LPARAM>(item_));
    if (length <= 0) return {};
    std::wstring line(std::min(static_cast<std::size_t>(length), kLongestLine), L'\0');
    if (!ReadProcessMemory(process_, text_, line.data(), line.size() * sizeof(wchar_t), nullptr)) {
      Fail(L"cannot read from the form's process");
    }
    return line;
  }

 private:
  static constexpr std::size_t kTextBytes = (kLongestLine + 1) * sizeof(wchar_t);

  HWND list_;
  HANDLE process_ = nullptr;
  // In the form's process.
  LVITEMW* item_ = nullptr;
  wchar_t* text_ = nullptr;
};

std::vector<std::wstring> Lines() {
  const RemoteRowReader list(Control(kMessages));
  std::vector<std::wstring> lines;
  const LRESULT count = list.Count();
  for (LRESULT row = 0; row < count; ++row) lines.push_back(list.Line(row));
  return lines;
}

// Only the last line: the list may hold a hundred thousand, each a message to the form.
std::optional<std::wstring> LastLine(const RemoteRowReader& list) {
  const LRESULT count = list.Count();
  if (count <= 0) return std::nullopt;
  return list.Line(count - 1);
}

HWND VisibleWindow(const std::wstring& caption) {
  HWND window = FindWindowW(nullptr, caption.c_str());
  return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

// The open-file dialog over the form: a dialog of this process with a file-name box.
HWND OpenFileDialog() {
  HWND found = nullptr;
  const DWORD formThread = GetWindowThreadProcessId(Form(), nullptr);
  EnumThreadWindows(
      formThread,
      [](HWND window, LPARAM result) -> BOOL {
        if (IsWindowVisible(window) && GetDlgItem(window, kFileNameBox) != nullptr) {
          *reinterpret_cast<HWND*>(result) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

std::tm LocalTm(ULONGLONG fileTime) {
  FILETIME utc{static_cast<DWORD>(fileTime), static_cast<DWORD>(fileTime >> 32)};
  FILETIME local;
  SYSTEMTIME time;
  FileTimeToLocalFileTime(&utc, &local);
  FileTimeToSystemTime(&local, &time);
  std::tm tm{};
  tm.tm_year = time.wYear - 1900;
  tm.tm_mon = time.wMonth - 1;
  tm.tm_mday = time.wDay;
  tm.tm_hour = time.wHour;
  tm.tm_min = time.wMinute;
  tm.tm_sec = time.wSecond;
  tm.tm_wday = time.wDayOfWeek;
  return tm;
}

// The tooltip of the form's thread that is showing, or null.
HWND VisibleTooltip() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetWindowThreadProcessId(Form(), nullptr),
      [](HWND window, LPARAM result) -> BOOL {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (IsWindowVisible(window) && std::wstring(name) == TOOLTIPS_CLASSW) {
          *reinterpret_cast<HWND*>(result) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND ChildOf(const std::wstring& caption, int id) {
  HWND window = VisibleWindow(caption);
  if (window == nullptr) Fail(L"no window " + caption);
  HWND child = GetDlgItem(window, id);
  if (child == nullptr) Fail(L"no control " + std::to_wstring(id) + L" in " + caption);
  return child;
}

// The pointer moved to a client point of `control` as the mouse moves it; the tooltip's text
// once the window has heard of the move, empty when none shows.
std::wstring RestPointer(HWND control, POINT at) {
  POINT screen = at;
  ClientToScreen(control, &screen);
  POINT now{};
  // A pointer already there would not move: it comes back from a pixel aside.
  if (GetCursorPos(&now) && now.x == screen.x && now.y == screen.y) {
    SetCursorPos(screen.x + 1, screen.y);
    Sleep(50);
  }
  SetCursorPos(screen.x, screen.y);
  // The move reaches the window through its queue: a message sent behind it returns after.
  Sleep(100);
  SendMessageW(control, WM_NULL, 0, 0);
  HWND tooltip = VisibleTooltip();
  return tooltip == nullptr ? std::wstring() : TextOf(tooltip);
}

// The middle of the points within `reach` of `at` where the tooltip shown at `at` shows: the
// centre of the mark that the pointer found, where a zoom about the pointer keeps it.
POINT CentreOfTooltip(HWND control, POINT at, int reach) {
  const std::wstring text = TextOf(VisibleTooltip());
  long sumX = 0, sumY = 0, count = 0;
  for (int y = at.y - reach; y <= at.y + reach; ++y) {
    for (int x = at.x - reach; x <= at.x + reach; ++x) {
      SendMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
      HWND tooltip = VisibleTooltip();
      if (tooltip == nullptr || TextOf(tooltip) != text) continue;
      sumX += x;
      sumY += y;
      ++count;
    }
  }
  return {sumX / count, sumY / count};
}

int Id(const wchar_t* text) {
  return static_cast<int>(std::wcstol(text, nullptr, 10));
}

}  // namespace

}  // namespace tavrine

using namespace tavrine;

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) Fail(L"no step given");
  const std::wstring step = argv[1];
  const auto argument = [&](int index) -> const wchar_t* {
    if (index + 1 >= argc) Fail(L"step " + step + L" needs more arguments");
    return argv[index + 1];
  };

  if (step == L"wait-ready") {
    WaitFor<HWND>(
        [] {
          HWND form = FindWindowW(nullptr, kCaption);
          return form != nullptr && GetPropW(form, kReadyProperty) != nullptr ? form : nullptr;
        },
        L"the form to be ready");
  } else if (step == L"text") {
    Print(TextOf(Control(Id(argument(1)))));
  } else if (step == L"enabled") {
    Print(IsWindowEnabled(Control(Id(argument(1)))) ? L"1" : L"0");
  } else if (step == L"set-text") {
    SendMessageW(Control(Id(argument(1))), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argument(2)));
  } else if (step == L"click") {
    SendMessageW(Control(Id(argument(1))), BM_CLICK, 0, 0);
  } else if (step == L"post-click") {
    PostMessageW(Control(Id(argument(1))), BM_CLICK, 0, 0);
  } else if (step == L"lines") {
    for (const std::wstring& line : Lines()) Print(line);
  } else if (step == L"wait-last-line") {
    const std::wstring expected = argument(1);
    const RemoteRowReader list(Control(kMessages));
    WaitFor<bool>([&] { return LastLine(list) == expected; },
                  L"the last line \"" + expected + L"\"");
  } else if (step == L"timed-click") {
    const std::wstring expected = argument(2);
    const RemoteRowReader list(Control(kMessages));
    const ULONGLONG start = GetTickCount64();
    PostMessageW(Control(Id(argument(1))), BM_CLICK, 0, 0);
    WaitFor<bool>([&] { return LastLine(list) == expected; },
                  L"the last line \"" + expected + L"\"", kLongTimeoutMs);
    Print(std::to_wstring(GetTickCount64() - start));
  } else if (step == L"choose-file") {
    HWND dialog = WaitFor<HWND>(OpenFileDialog, L"the open-file dialog");
    SendMessageW(GetDlgItem(dialog, kFileNameBox), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(argument(1)));
    PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    WaitFor<bool>([dialog] { return !IsWindow(dialog) || !IsWindowVisible(dialog); },
                  L"the open-file dialog to close");
  } else if (step == L"wait-window") {
    const std::wstring caption = argument(1);
    WaitFor<HWND>([&] { return VisibleWindow(caption); }, L"the window " + caption);
  } else if (step == L"wait-no-window") {
    const std::wstring caption = argument(1);
    WaitFor<bool>([&] { return VisibleWindow(caption) == nullptr; },
                  L"the window " + caption + L" to go");
  } else if (step == L"press") {
    HWND window = VisibleWindow(argument(1));
    if (window == nullptr) Fail(L"no window " + std::wstring(argument(1)));
    PostMessageW(GetDlgItem(window, Id(argument(2))), BM_CLICK, 0, 0);
  } else if (step == L"child-text") {
    Print(TextOf(ChildOf(argument(1), Id(argument(2)))));
  } else if (step == L"wait-child-text") {
    const std::wstring expected = argument(3);
    WaitFor<bool>([&] { return TextOf(ChildOf(argument(1), Id(argument(2)))) == expected; },
                  L"the text \"" + expected + L"\"");
  } else if (step == L"find-hover") {
    // Sent moves, each told at once; a grid finer than twice the reach of a mark misses none.
    HWND control = ChildOf(argument(1), Id(argument(2)));
    RECT client{};
    GetClientRect(control, &client);
    RestPointer(control, {client.right / 2, client.bottom / 2});
    constexpr int kStep = 8;
    for (int y = kStep / 2; y < client.bottom; y += kStep) {
      for (int x = kStep / 2; x < client.right; x += kStep) {
        SendMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
        if (VisibleTooltip() == nullptr) continue;
        const POINT centre = CentreOfTooltip(control, {x, y}, kStep);
        const std::wstring text = RestPointer(control, centre);
        if (text.empty()) Fail(L"the tooltip went when the pointer came to rest");
        Print(std::to_wstring(centre.x) + L" " + std::to_wstring(centre.y) + L" " + text);
        std::fflush(stdout);
        return 0;
      }
    }
    Fail(L"no tooltip anywhere over the control");
  } else if (step == L"hover") {
    HWND control = ChildOf(argument(1), Id(argument(2)));
    Print(RestPointer(control, {Id(argument(3)), Id(argument(4))}));
  } else if (step == L"wheel") {
    HWND control = ChildOf(argument(1), Id(argument(2)));
    POINT at{Id(argument(3)), Id(argument(4))};
    ClientToScreen(control, &at);
    const int delta = Id(argument(5)) * WHEEL_DELTA;
    SendMessageW(GetAncestor(control, GA_ROOT), WM_MOUSEWHEEL, MAKEWPARAM(0, delta),
                 MAKELPARAM(at.x, at.y));
  } else if (step == L"escape") {
    HWND window = VisibleWindow(argument(1));
    if (window == nullptr) Fail(L"no window " + std::wstring(argument(1)));
    HWND focus = nullptr;
    GUITHREADINFO thread{sizeof(thread)};
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread))
      focus = thread.hwndFocus;
    PostMessageW(focus != nullptr ? focus : window, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
  } else if (step == L"close") {
    HWND window = VisibleWindow(argument(1));
    if (window == nullptr) Fail(L"no window " + std::wstring(argument(1)));
    PostMessageW(window, WM_CLOSE, 0, 0);
  } else if (step == L"now") {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    Print(std::to_wstring((static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime));
  } else if (step == L"seeds-between") {
    constexpr ULONGLONG kSecond = 10000000;
    const ULONGLONG from = std::wcstoull(argument(1), nullptr, 10) / kSecond * kSecond;
    const ULONGLONG to = std::wcstoull(argument(2), nullptr, 10);
    for (ULONGLONG at = from; at <= to; at += kSecond) {
      Print(std::to_wstring(SeedFromLocalTime(LocalTm(at))));
    }
  } else {
    Fail(L"unknown step " + step);
  }
  std::fflush(stdout);
  return 0;
}
