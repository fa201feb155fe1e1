#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "picture/map_transform.h"
#include "picture/placement_collector.h"

namespace tavrine {

// What the map window shows and does, on every system: the picture of the last build, the
// operator's zoom and pan, the tooltip text under the pointer, the background switch, and Save
// Picture… with the line that tells how it went. A window feeds it the operator's input (the
// wheel, the left button, the pointer, the buttons, its size) and draws what it says; the
// picture is rendered again only when the view or the size changed since the last rendering.
// Its texts are the logic's bytes, shown by the window's rule for those.
class MapViewer {
 public:
  // Asks where the picture goes, starting from `suggestedName`; the path chosen as the logic's
  // bytes, or nullopt when the operator cancels.
  using SaveChooser = std::function<std::optional<std::string>(const std::string& suggestedName)>;

  // One notch of an ordinary wheel, in the eighths of a degree that the systems report.
  static constexpr int kWheelNotch = 120;

  // The new picture shows whole, with its background; the tooltip and the status line are
  // cleared, since what they told was of the picture before.
  void SetPicture(std::shared_ptr<const PlacementCollector> picture);
  void Resize(PictureSize size);
  // The wheel zooms about the pointer, by kZoomPerWheelNotch a notch; the tooltip goes.
  void WheelTurned(ScreenPoint at, int eighthsOfDegree);
  // The left button: pressed, the drag starts and the tooltip goes; moved while pressed, the map
  // follows the pointer; moved otherwise, the tooltip tells what is under it.
  void ButtonPressed(ScreenPoint at);
  void PointerMoved(ScreenPoint at);
  void ButtonReleased();
  void PointerLeft();
  // Zoom and pan undone; whether the background shows stays the operator's choice.
  void ShowWholeMap();
  void ShowBackground(bool shown);
  // Asks `choose` for a name and writes the picture there as it is shown, PNG or SVG as the
  // name's extension says; the status line tells the outcome. Nothing happens without a
  // picture, nothing is written and the status line stays when the operator cancels.
  void SavePicture(const SaveChooser& choose);

  const PlacementCollector* Picture() const { return picture_.get(); }
  const MapView& View() const { return view_; }
  PictureSize Size() const { return size_; }
  // Whether the Background switch means anything: only a picture with a background has one.
  bool CanSwitchBackground() const;
  bool Dragging() const { return dragging_; }
  // The tooltip's text; empty while none shows.
  const std::string& Hover() const { return hover_; }
  const std::string& Status() const { return status_; }
  // Whether what was rendered last no longer shows the view at the size.
  bool NeedsRendering() const { return stale_; }
  // The picture at the size, ARGB32 words row by row from the top (cairo's layout, which is
  // also Qt's premultiplied ARGB32 and a top-down 32-bit DIB's); white where nothing could be
  // drawn.
  const std::vector<uint32_t>& Pixels();

 private:
  void SetView(const MapView& view);
  // What a tooltip over this pixel tells; empty where there is nothing.
  std::string HoverTextAt(ScreenPoint pixel) const;

  std::shared_ptr<const PlacementCollector> picture_;
  MapView view_;
  PictureSize size_{0, 0};
  std::vector<uint32_t> pixels_;
  bool stale_ = true;
  bool dragging_ = false;
  ScreenPoint dragFrom_;
  std::string hover_;
  std::string status_;
};

}  // namespace tavrine
