#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/map_transform.h"
#include "picture/placement_collector.h"

namespace tavrine {

// The map picture of a build as a child window: it shows what the picture layer renders at the
// window's size, rendered again when the size or the view changes. The wheel zooms about the
// pointer, dragging with the left button pans, and resting the pointer on a mark (or a density
// cell) tells what is there in a tooltip.
class MapCanvas {
 public:
  MapCanvas(HINSTANCE instance, HWND parent, int id);
  ~MapCanvas();
  MapCanvas(const MapCanvas&) = delete;
  MapCanvas& operator=(const MapCanvas&) = delete;

  HWND Handle() const { return window_; }
  void SetPicture(std::shared_ptr<const PlacementCollector> picture);
  const PlacementCollector* Picture() const { return picture_.get(); }
  const MapView& View() const { return view_; }
  // Back to the whole map; whether the background shows stays the operator's choice.
  void ResetView();
  // Shows or hides the picture's background, the view otherwise as it is.
  void ShowBackground(bool shown);
  // What the tooltip at this client position says; empty where there is nothing to tell.
  std::wstring HoverText(POINT position) const;
  // What the tooltip says now; empty while it is hidden.
  const std::wstring& ShownHover() const { return hover_; }
  PictureSize Size() const;
  // The picture as it is shown now, ARGB32 words row by row from the top.
  const std::vector<uint32_t>& Pixels();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void SetView(const MapView& view);
  void Paint();
  void OnWheel(WPARAM wParam, LPARAM lParam);
  void OnMouseMove(POINT at);
  void ShowHover(POINT at);
  void HideHover();

  HWND window_ = nullptr;
  HWND tooltip_ = nullptr;
  std::shared_ptr<const PlacementCollector> picture_;
  MapView view_;
  std::vector<uint32_t> pixels_;
  PictureSize pixelsSize_{0, 0};
  bool stale_ = true;
  bool dragging_ = false;
  POINT dragFrom_{};
  std::wstring hover_;
};

}  // namespace tavrine
