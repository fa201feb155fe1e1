#include "app/win32/map_window.h"

#include <string>

#include "app/platform/screen_text.h"
#include "app/win32/wide_text.h"
#include "config/text_conversion.h"

namespace {

constexpr wchar_t kClassName[] = L"TavrineMapWindow";
constexpr wchar_t kCaption[] = L"Vehicle Tavrine map";
constexpr int kWidth = 640;
constexpr int kHeight = 480;

void RegisterClassOnce(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(instance, kClassName, &windowClass)) return;
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
}

}  // namespace

MapWindow::MapWindow(HINSTANCE instance, HWND form) : instance_(instance), form_(form) {
  RegisterClassOnce(instance_, WindowProc);
}

MapWindow::~MapWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void MapWindow::ShowPicture(std::shared_ptr<const PlacementCollector> picture) {
  picture_ = std::move(picture);
  if (window_ == nullptr) {
    window_ = CreateWindowExW(0, kClassName, kCaption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                              CW_USEDEFAULT, kWidth, kHeight, form_, nullptr, instance_, this);
    if (window_ == nullptr) return;
  }
  InvalidateRect(window_, nullptr, TRUE);
  ShowWindow(window_, SW_SHOWNORMAL);
  SetForegroundWindow(window_);
}

void MapWindow::SetPicture(std::shared_ptr<const PlacementCollector> picture) {
  picture_ = std::move(picture);
  if (window_ != nullptr) InvalidateRect(window_, nullptr, TRUE);
}

std::wstring MapWindow::Text() const {
  std::string text = "The map is not drawn yet.";
  if (picture_) {
    text += " Build: ";
    text += picture_->Subject().fileName;
    text += ", ";
    AppendIntText(text, picture_->Count());
    text += " vehicles.";
  }
  return WideOf(ScreenTextOf(BytesAsUnits(text)));
}

void MapWindow::Paint() {
  PAINTSTRUCT paint;
  HDC context = BeginPaint(window_, &paint);
  RECT client;
  GetClientRect(window_, &client);
  auto* font = reinterpret_cast<HFONT>(SendMessageW(form_, WM_GETFONT, 0, 0));
  HGDIOBJ previous = font != nullptr ? SelectObject(context, font) : nullptr;
  SetBkMode(context, TRANSPARENT);
  std::wstring text = Text();
  DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &client,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  if (previous != nullptr) SelectObject(context, previous);
  EndPaint(window_, &paint);
}

LRESULT CALLBACK MapWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<MapWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT:
      self->Paint();
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) ShowWindow(window, SW_HIDE);
      return 0;
    case WM_CLOSE:
      ShowWindow(window, SW_HIDE);
      return 0;
    case WM_NCDESTROY:
      self->window_ = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
