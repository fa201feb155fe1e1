#pragma once

#include <windows.h>

#include <memory>

#include "picture/placement_collector.h"

// The separate, non-modal window over the form that shows the map picture of the last build.
// It does not draw the picture yet: it names the build and says that the map is not drawn.
// Escape closes it, as does its close box.
class MapWindow {
 public:
  MapWindow(HINSTANCE instance, HWND form);
  ~MapWindow();
  MapWindow(const MapWindow&) = delete;
  MapWindow& operator=(const MapWindow&) = delete;

  // Shows the picture and brings the window to the front, opening it when it is closed.
  void ShowPicture(std::shared_ptr<const PlacementCollector> picture);
  // Shows the picture in place of the one shown, leaving the window where it stands.
  void SetPicture(std::shared_ptr<const PlacementCollector> picture);
  bool IsOpen() const { return window_ != nullptr && IsWindowVisible(window_); }
  // The window, or null while it is not open.
  HWND Handle() const { return window_; }
  // What the window says.
  std::wstring Text() const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();

  HINSTANCE instance_;
  HWND form_;
  HWND window_ = nullptr;
  std::shared_ptr<const PlacementCollector> picture_;
};
