#include "app/win32/map_canvas.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/platform/screen_text.h"
#include "app/win32/dib_info.h"
#include "app/win32/wide_text.h"
#include "app/win32/window_owner.h"
#include "picture/hit_test.h"
#include "picture/picture_output.h"

namespace tavrine {

namespace {

constexpr wchar_t kClassName[] = L"TavrineMapCanvas";
constexpr uint32_t kWhite = 0xffffffffu;
// The tooltip stands this far right of and below the pointer, clear of the cursor.
constexpr int kTooltipOffset = 16;
// The tooltip's lines are wrapped at this width, in pixels.
constexpr int kTooltipWidth = 600;

void RegisterClassOnce(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(instance, kClassName, &windowClass)) return;
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
}

TOOLINFOW ToolOf(HWND window) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = window;
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  return tool;
}

}  // namespace

MapCanvas::MapCanvas(HINSTANCE instance, HWND parent, int id) {
  RegisterClassOnce(instance, WindowProc);
  // The window's name is what assistive tools read for it.
  window_ =
      CreateWindowExW(0, kClassName, L"Map picture", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0,
                      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance, nullptr);
  if (tooltip_ != nullptr) {
    TOOLINFOW tool = ToolOf(window_);
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, kTooltipWidth);
  }
}

MapCanvas::~MapCanvas() {
  if (tooltip_ != nullptr) DestroyWindow(tooltip_);
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void MapCanvas::SetPicture(std::shared_ptr<const PlacementCollector> picture) {
  picture_ = std::move(picture);
  HideHover();
  SetView({});
}

void MapCanvas::ResetView() {
  SetView(WholeMap(view_));
}

void MapCanvas::ShowBackground(bool shown) {
  SetView(WithBackground(view_, shown));
}

void MapCanvas::SetView(const MapView& view) {
  view_ = view;
  stale_ = true;
  InvalidateRect(window_, nullptr, FALSE);
}

PictureSize MapCanvas::Size() const {
  RECT client{};
  GetClientRect(window_, &client);
  return {client.right - client.left, client.bottom - client.top};
}

std::wstring MapCanvas::HoverText(POINT position) const {
  if (!picture_) return {};
  const MapTransform transform(picture_->Subject(), Size(), view_);
  const ScreenPoint point{position.x + 0.5, position.y + 0.5};
  return WideOf(ScreenTextOf(BytesAsUnits(DescribeAt(*picture_, transform, point))));
}

const std::vector<uint32_t>& MapCanvas::Pixels() {
  const PictureSize size = Size();
  if (!stale_ && size.width == pixelsSize_.width && size.height == pixelsSize_.height) {
    return pixels_;
  }
  pixelsSize_ = size;
  stale_ = false;
  pixels_.assign(static_cast<std::size_t>(std::max(size.width, 0)) * std::max(size.height, 0),
                 kWhite);
  if (pixels_.empty() || !picture_) return pixels_;
  if (!RenderIntoPixels(*picture_, size, view_, reinterpret_cast<unsigned char*>(pixels_.data()),
                        size.width * 4)) {
    pixels_.assign(pixels_.size(), kWhite);
  }
  return pixels_;
}

void MapCanvas::Paint() {
  PAINTSTRUCT paint;
  HDC context = BeginPaint(window_, &paint);
  const std::vector<uint32_t>& pixels = Pixels();
  if (!pixels.empty()) {
    const BITMAPINFO info = TopDownArgbBitmap(pixelsSize_.width, pixelsSize_.height);
    SetDIBitsToDevice(context, 0, 0, static_cast<DWORD>(pixelsSize_.width),
                      static_cast<DWORD>(pixelsSize_.height), 0, 0, 0,
                      static_cast<UINT>(pixelsSize_.height), pixels.data(), &info, DIB_RGB_COLORS);
  }
  EndPaint(window_, &paint);
}

void MapCanvas::OnWheel(WPARAM wParam, LPARAM lParam) {
  const double notches = GET_WHEEL_DELTA_WPARAM(wParam) / static_cast<double>(WHEEL_DELTA);
  if (notches == 0.0) return;
  // The wheel's position comes in screen coordinates.
  POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(window_, &at);
  HideHover();
  SetView(ZoomedAbout(view_, {static_cast<double>(at.x), static_cast<double>(at.y)},
                      std::pow(kZoomPerWheelNotch, notches)));
}

void MapCanvas::OnMouseMove(POINT at) {
  if (dragging_) {
    SetView(Panned(view_, at.x - dragFrom_.x, at.y - dragFrom_.y));
    dragFrom_ = at;
    return;
  }
  ShowHover(at);
}

void MapCanvas::ShowHover(POINT at) {
  std::wstring text = HoverText(at);
  if (text.empty()) {
    HideHover();
    return;
  }
  if (tooltip_ == nullptr) return;
  if (text != hover_) {
    hover_ = std::move(text);
    TOOLINFOW tool = ToolOf(window_);
    tool.lpszText = hover_.data();
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  POINT screen = at;
  ClientToScreen(window_, &screen);
  SendMessageW(tooltip_, TTM_TRACKPOSITION, 0,
               MAKELPARAM(screen.x + kTooltipOffset, screen.y + kTooltipOffset));
  TOOLINFOW tool = ToolOf(window_);
  SendMessageW(tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  // The tooltip goes when the pointer leaves the window.
  TRACKMOUSEEVENT leave{sizeof(leave), TME_LEAVE, window_, 0};
  TrackMouseEvent(&leave);
}

void MapCanvas::HideHover() {
  if (hover_.empty() || tooltip_ == nullptr) return;
  hover_.clear();
  TOOLINFOW tool = ToolOf(window_);
  SendMessageW(tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

LRESULT CALLBACK MapCanvas::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = WindowOwner(window, message, lParam, &MapCanvas::window_);
  return self == nullptr ? DefWindowProcW(window, message, wParam, lParam)
                         : self->HandleMessage(message, wParam, lParam);
}

LRESULT MapCanvas::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers every pixel
    case WM_SIZE:
      stale_ = true;
      return 0;
    case WM_MOUSEWHEEL:
      OnWheel(wParam, lParam);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(window_);
      SetCapture(window_);
      dragging_ = true;
      dragFrom_ = at;
      HideHover();
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(at);
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (dragging_) {
        dragging_ = false;
        if (message == WM_LBUTTONUP) ReleaseCapture();
      }
      return 0;
    case WM_MOUSELEAVE:
      HideHover();
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

}  // namespace tavrine
