#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/map_viewer.h"
#include "app/win32/map_canvas.h"
#include "picture/placement_collector.h"

namespace tavrine {

// The separate, resizable, non-modal window over the form that shows the map picture of the
// last build: the picture, "Whole Map" to undo zoom and pan, "Background" to show or hide the map
// image (or the mask's ground) beneath the marks, and "Save Picture…" to write what it shows as
// PNG or SVG. Escape closes it, as does its close box; closed, it keeps its place for the next
// Show Map.
class MapWindow {
 public:
  // Asks where a picture goes, starting from `suggestedName`; nullopt when the operator cancels.
  using SaveChooser =
      std::function<std::optional<std::wstring>(HWND owner, const std::wstring& suggestedName)>;

  // The ids of the window's controls, for programs that drive it from outside.
  static constexpr int kPictureId = 300;
  static constexpr int kWholeMapId = 301;
  static constexpr int kBackgroundId = 302;
  static constexpr int kSavePictureId = 303;
  static constexpr int kStatusId = 304;

  // The window is made hidden; `chooseSave` defaults to the system's save dialog.
  MapWindow(HINSTANCE instance, HWND form, SaveChooser chooseSave = nullptr);
  ~MapWindow();
  MapWindow(const MapWindow&) = delete;
  MapWindow& operator=(const MapWindow&) = delete;

  // Shows the picture and brings the window to the front.
  void ShowPicture(std::shared_ptr<const PlacementCollector> picture);
  // Shows the picture in place of the one shown, leaving the window where it stands.
  void SetPicture(std::shared_ptr<const PlacementCollector> picture);
  bool IsOpen() const { return window_ != nullptr && IsWindowVisible(window_); }
  HWND Handle() const { return window_; }
  const MapViewer& Viewer() const { return viewer_; }
  MapCanvas& Canvas() { return *canvas_; }
  // Asks for a file name and writes the picture there; the outcome shows beside the buttons.
  void SavePicture();
  std::wstring Status() const;
  // Lets the window's keyboard interface (Tab between its controls, Escape to close) take a
  // message of the program's loop; true when it did.
  bool TakeDialogMessage(MSG& message);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id);
  void LayOut();
  // Closing the map window hides it, with its tooltip, until the next Show Map.
  void Hide();
  HWND AddControl(const wchar_t* className, std::string_view text, DWORD style, int id);
  // The buttons and the status line as the viewer has them, and the picture painted again.
  void ShowViewerState();

  HINSTANCE instance_;
  HWND form_;
  SaveChooser chooseSave_;
  MapViewer viewer_;
  HWND window_ = nullptr;
  std::unique_ptr<MapCanvas> canvas_;
  HWND wholeMap_ = nullptr;
  HWND background_ = nullptr;
  HWND status_ = nullptr;
  HWND save_ = nullptr;
};

}  // namespace tavrine
