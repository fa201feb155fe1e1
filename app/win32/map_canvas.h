#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "app/map_viewer.h"

namespace tavrine {

// A text of the map viewer as the window shows it.
std::wstring MapScreenText(std::string_view bytes);

// The map picture of a build as a child window: it shows what the viewer renders at the
// window's size and hands it the wheel, the left button and the pointer; a tooltip beside the
// pointer shows what the viewer tells of the place under it.
class MapCanvas {
 public:
  MapCanvas(MapViewer& viewer, HINSTANCE instance, HWND parent, int id);
  ~MapCanvas();
  MapCanvas(const MapCanvas&) = delete;
  MapCanvas& operator=(const MapCanvas&) = delete;

  HWND Handle() const { return window_; }
  // Paints again when the viewer's picture changed, and hides a tooltip that it no longer tells.
  void Refresh();
  // What the tooltip says now; empty while it is hidden.
  const std::wstring& ShownHover() const { return hover_; }
  // Hides the tooltip. The tooltip is a window of its own, which stays on screen when the map
  // window is only hidden.
  void HideHover();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void OnWheel(WPARAM wParam, LPARAM lParam);
  void OnMouseMove(POINT at);
  void ShowHover(POINT at);

  MapViewer& viewer_;
  HWND window_ = nullptr;
  HWND tooltip_ = nullptr;
  std::wstring hover_;
};

}  // namespace tavrine
