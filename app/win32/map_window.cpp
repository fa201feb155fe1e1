/*
 * Runs the map window: a canvas above a row with two buttons, a check box and a status line, all
 * fed from one viewer. Commands change the viewer first and then call ShowViewerState, which
 * copies its state back into the controls and refreshes the canvas. The window is made once and
 * afterwards only shown and hidden. Messages can arrive while the constructor still runs, so a
 * null canvas_ marks a window that is not ready.
 */
#include "app/win32/map_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/map_window_texts.h"
#include "app/win32/save_picture_chooser.h"
#include "app/win32/window_class.h"
#include "app/win32/window_owner.h"
#include "config/utf8_wide_windows.h"

namespace tavrine {

namespace {

constexpr wchar_t kClassName[] = L"TavrineMapWindow";
// Sizes at 96 dots per inch, scaled to the window's.
constexpr int kMargin = 8;
constexpr int kRowHeight = 26;
constexpr int kWholeMapWidth = 100;
constexpr int kBackgroundWidth = 110;
constexpr int kSaveWidth = 120;

// At 144 dots per inch the margin of 8 becomes 8 * 144 / 96 = 12 pixels.
int Scaled(HWND window, int pixelsAt96) {
  return MulDiv(pixelsAt96, static_cast<int>(GetDpiForWindow(window)), USER_DEFAULT_SCREEN_DPI);
}

}  // namespace

MapWindow::MapWindow(HINSTANCE instance, HWND form, SaveChooser chooseSave)
    : instance_(instance),
      form_(form),
      chooseSave_(chooseSave ? std::move(chooseSave) : ShowSavePictureDialog) {
  RegisterWindowClassOnce(instance_, kClassName, WindowProc, 0,
                          reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  // Owned by the form: above it, and gone with it.
  const int width = kMapWindowSize.width;
  const int height = kMapWindowSize.height;
  window_ =
      CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, MapScreenText(kMapWindowCaption).c_str(),
                      WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, width, height, form_,
                      nullptr, instance_, this);
  if (window_ == nullptr) return;
  // The window's resolution is known only once it exists, so it is made unscaled and resized here.
  // A WM_SIZE that comes now finds no canvas yet, and LayOut skips it; hence the call to LayOut
  // below.
  SetWindowPos(window_, nullptr, 0, 0, Scaled(window_, width), Scaled(window_, height),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  canvas_ = std::make_unique<MapCanvas>(viewer_, instance_, window_, kPictureId);
  wholeMap_ = AddControl(L"BUTTON", kWholeMapLabel, BS_PUSHBUTTON | WS_TABSTOP, kWholeMapId);
  background_ =
      AddControl(L"BUTTON", kBackgroundLabel, BS_AUTOCHECKBOX | WS_TABSTOP, kBackgroundId);
  status_ = AddControl(L"STATIC", "", SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX, kStatusId);
  save_ = AddControl(L"BUTTON", kSavePictureLabel, BS_PUSHBUTTON | WS_TABSTOP, kSavePictureId);
  LayOut();
  ShowViewerState();
}

MapWindow::~MapWindow() {
  // The canvas goes first, while its window still exists: destroying the parent would destroy that
  // child window too and leave the canvas with a dead handle.
  canvas_.reset();
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void MapWindow::Hide() {
  if (canvas_ != nullptr) canvas_->HideHover();
  ShowWindow(window_, SW_HIDE);
}

HWND MapWindow::AddControl(const wchar_t* className, std::string_view text, DWORD style, int id) {
  HWND control = CreateWindowExW(
      0, className, MapScreenText(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  // A new control starts with the system font, so it is given the form's.
  SendMessageW(control, WM_SETFONT, SendMessageW(form_, WM_GETFONT, 0, 0), FALSE);
  return control;
}

// The status line takes the width that the buttons leave. At 96 dots per inch, a client area of
// 800 x 600 puts the row at 600 - 8 - 26 = 566 and makes the picture 558 high; the save button
// starts at 672, and the status line at 234 with a width of 672 - 8 - 234 = 430. In a window too
// small for this, the picture and the status line shrink to zero, not below.
void MapWindow::LayOut() {
  if (canvas_ == nullptr) return;
  RECT client{};
  GetClientRect(window_, &client);
  const int margin = Scaled(window_, kMargin);
  const int row = Scaled(window_, kRowHeight);
  const int rowTop = client.bottom - margin - row;
  const int wholeMapWidth = Scaled(window_, kWholeMapWidth);
  const int backgroundWidth = Scaled(window_, kBackgroundWidth);
  const int saveWidth = Scaled(window_, kSaveWidth);
  MoveWindow(canvas_->Handle(), 0, 0, client.right, std::max(rowTop - margin, 0), TRUE);
  int left = margin;
  MoveWindow(wholeMap_, left, rowTop, wholeMapWidth, row, TRUE);
  left += wholeMapWidth + margin;
  MoveWindow(background_, left, rowTop, backgroundWidth, row, TRUE);
  left += backgroundWidth + margin;
  const int saveLeft = client.right - margin - saveWidth;
  MoveWindow(status_, left, rowTop, std::max(saveLeft - margin - left, 0), row, TRUE);
  MoveWindow(save_, saveLeft, rowTop, saveWidth, row, TRUE);
}

void MapWindow::ShowPicture(std::shared_ptr<const PlacementCollector> picture) {
  SetPicture(std::move(picture));
  ShowWindow(window_, SW_SHOWNORMAL);
  SetForegroundWindow(window_);
  SetFocus(canvas_->Handle());
}

void MapWindow::SetPicture(std::shared_ptr<const PlacementCollector> picture) {
  if (canvas_ == nullptr) return;
  viewer_.SetPicture(std::move(picture));
  ShowViewerState();
}

void MapWindow::SavePicture() {
  if (canvas_ == nullptr) return;
  // The viewer calls back for the file and offers a name; nullopt stands for a cancelled dialog.
  viewer_.SavePicture([this](const std::string& suggestedName) -> std::optional<std::string> {
    const std::optional<std::wstring> path = chooseSave_(window_, MapScreenText(suggestedName));
    if (!path) return std::nullopt;
    // The logic opens files by their UTF-8 bytes.
    return Utf8FromWide(*path);
  });
  ShowViewerState();
}

void MapWindow::ShowViewerState() {
  // Setting the check by message sends no WM_COMMAND, so this does not run OnCommand again.
  SendMessageW(background_, BM_SETCHECK,
               viewer_.View().showBackground ? BST_CHECKED : BST_UNCHECKED, 0);
  EnableWindow(background_, viewer_.CanSwitchBackground());
  SetWindowTextW(status_, MapScreenText(viewer_.Status()).c_str());
  canvas_->Refresh();
}

std::wstring MapWindow::Status() const {
  return TextOfWindow(status_);
}

bool MapWindow::TakeDialogMessage(MSG& message) {
  // IsDialogMessageW turns Escape into the IDCANCEL command that OnCommand takes. While the window
  // is hidden, messages are left to the rest of the loop.
  return IsOpen() && IsDialogMessageW(window_, &message);
}

void MapWindow::OnCommand(int id) {
  switch (id) {
    case kWholeMapId:
      viewer_.ShowWholeMap();
      ShowViewerState();
      break;
    case kBackgroundId:
      // The automatic check box has switched itself before the command comes, so its state is
      // already the one wanted.
      viewer_.ShowBackground(SendMessageW(background_, BM_GETCHECK, 0, 0) == BST_CHECKED);
      ShowViewerState();
      break;
    case kSavePictureId:
      SavePicture();
      break;
    case IDCANCEL:  // Escape
      Hide();
      break;
    default:
      break;
  }
}

LRESULT CALLBACK MapWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = WindowOwner(window, message, lParam, &MapWindow::window_);
  return self == nullptr ? DefWindowProcW(window, message, wParam, lParam)
                         : self->HandleMessage(message, wParam, lParam);
}

LRESULT MapWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam));
      return 0;
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_MOUSEWHEEL:
      // The wheel goes to the window with the focus; the picture takes it wherever that is.
      if (canvas_ != nullptr) SendMessageW(canvas_->Handle(), message, wParam, lParam);
      return 0;
    case WM_DPICHANGED: {
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      // The new size brings WM_SIZE, and LayOut then scales the controls to the new resolution.
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_CLOSE:
      // The default handling would destroy the window, while the next showing needs it.
      Hide();
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

}  // namespace tavrine
