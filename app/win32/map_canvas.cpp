/*
 * Shows the viewer's pixels in a child window and feeds that window's mouse input back to the
 * viewer. The wheel, press and pointer handlers first tell the viewer what happened and then call
 * Refresh, which asks for a repaint only if the viewer needs rendering; Paint later copies the
 * pixels. The tooltip is tracked by hand, with hover_ holding the text it shows, or nothing while
 * it is hidden.
 */
#include "app/win32/map_canvas.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>
#include <vector>

#include "app/map_window_texts.h"
#include "app/platform/screen_text.h"
#include "app/win32/dib_info.h"
#include "app/win32/window_class.h"
#include "app/win32/window_owner.h"
#include "config/utf8_wide_windows.h"

namespace tavrine {

namespace {

constexpr wchar_t kClassName[] = L"TavrineMapCanvas";
// The tooltip stands this far right of and below the pointer, clear of the cursor.
constexpr int kTooltipOffset = 16;
// The tooltip's lines are wrapped at this width, in pixels.
constexpr int kTooltipWidth = 600;

// The tooltip control finds a tool by its hwnd and uId together, so adding, changing and tracking
// it must all describe it alike. With TTF_TRACK and TTF_ABSOLUTE it stands exactly where ShowHover
// puts it.
TOOLINFOW ToolOf(HWND window) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = window;
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  return tool;
}

ScreenPoint PointOf(POINT at) {
  return {static_cast<double>(at.x), static_cast<double>(at.y)};
}

}  // namespace

std::wstring MapScreenText(std::string_view bytes) {
  return WideFromUtf8(ShownText(bytes));
}

MapCanvas::MapCanvas(MapViewer& viewer, HINSTANCE instance, HWND parent, int id) : viewer_(viewer) {
  RegisterWindowClassOnce(instance, kClassName, WindowProc, CS_HREDRAW | CS_VREDRAW, nullptr);
  // The window's name is what assistive tools read for it.
  window_ = CreateWindowExW(0, kClassName, MapScreenText(kMapPictureName).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance, nullptr);
  // Without a tooltip the picture still works, as ShowHover and HideHover return early.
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
    // Cleared first, so that messages sent while the window is destroyed no longer reach this
    // object.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void MapCanvas::Refresh() {
  if (viewer_.NeedsRendering()) InvalidateRect(window_, nullptr, FALSE);
  if (viewer_.Hover().empty()) HideHover();
}

void MapCanvas::Paint() {
  PAINTSTRUCT paint;
  HDC context = BeginPaint(window_, &paint);
  const std::vector<uint32_t>& pixels = viewer_.Pixels();
  // Without pixels nothing is drawn, yet BeginPaint and EndPaint must still run: the update region
  // would otherwise stay and WM_PAINT would keep coming.
  if (!pixels.empty()) {
    const PictureSize size = viewer_.Size();
    const BITMAPINFO info = TopDownArgbBitmap(size.width, size.height);
    SetDIBitsToDevice(context, 0, 0, static_cast<DWORD>(size.width),
                      static_cast<DWORD>(size.height), 0, 0, 0, static_cast<UINT>(size.height),
                      pixels.data(), &info, DIB_RGB_COLORS);
  }
  EndPaint(window_, &paint);
}

void MapCanvas::OnWheel(WPARAM wParam, LPARAM lParam) {
  // The wheel's position comes in screen coordinates.
  POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(window_, &at);
  viewer_.WheelTurned(PointOf(at), GET_WHEEL_DELTA_WPARAM(wParam));
  Refresh();
}

void MapCanvas::OnMouseMove(POINT at) {
  viewer_.PointerMoved(PointOf(at));
  Refresh();
  if (!viewer_.Hover().empty()) ShowHover(at);
}

void MapCanvas::ShowHover(POINT at) {
  if (tooltip_ == nullptr) return;
  std::wstring text = MapScreenText(viewer_.Hover());
  // The text is sent only when it changed, which spares needless updates while the pointer moves
  // over one place; the position is still updated below.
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
  // The request is spent once WM_MOUSELEAVE has come, so it is made anew at each showing.
  TrackMouseEvent(&leave);
}

void MapCanvas::HideHover() {
  if (hover_.empty() || tooltip_ == nullptr) return;
  // Emptying the text also makes the next ShowHover send it again, even for the same place.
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
  // The signed macros keep a position left of or above the window negative, as happens in a drag
  // under capture. For messages without a pointer position the value goes unused.
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers every pixel
    case WM_SIZE:
      // No repaint is asked for here, since the class styles CS_HREDRAW and CS_VREDRAW invalidate
      // the whole window when its size changes.
      viewer_.Resize({LOWORD(lParam), HIWORD(lParam)});
      return 0;
    case WM_MOUSEWHEEL:
      OnWheel(wParam, lParam);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(window_);
      SetCapture(window_);
      viewer_.ButtonPressed(PointOf(at));
      Refresh();
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(at);
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      // The drag ends before ReleaseCapture, because that call sends WM_CAPTURECHANGED straight
      // back here, where it should find no drag left. Losing the capture in another way ends the
      // drag too.
      if (viewer_.Dragging()) {
        viewer_.ButtonReleased();
        if (message == WM_LBUTTONUP) ReleaseCapture();
      }
      return 0;
    case WM_MOUSELEAVE:
      viewer_.PointerLeft();
      Refresh();
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

}  // namespace tavrine
