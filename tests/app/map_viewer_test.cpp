// What both map windows show and do, without a window: the operator's input goes in as a window
// would hand it over, and what the window would draw comes out.
#include "app/map_viewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/png_reader.h"
#include "tests/picture/picture_test_support.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

constexpr PictureSize kSize{800, 600};
// Tells the first vehicle of TwoVehicles: its object ID, place and direction there must change
// together with this text.
const std::string kLorryTold = "Lorry, object ID 41, at 300.00, 600.00, direction 90";

// A lorry and a bike on the square test map, with a background when asked for.
std::shared_ptr<PlacementCollector> TwoVehicles(bool withBackground = false) {
  const PictureSubject subject = SquareMapSubject();
  auto picture =
      std::make_shared<PlacementCollector>(withBackground ? WithPlainBackground(subject) : subject);
  VehiclePlacement lorry = PlacementAt(300.0f, 600.0f, 1, 90);
  lorry.objectId = 41;
  lorry.classIndex = 1;
  picture->Add(lorry);
  // Stands 200 map units from the lorry on both axes, so that a test can zoom about one and watch
  // the other move.
  picture->Add(PlacementAt(500.0f, 400.0f, 2, 300));
  return picture;
}

// Starts each test with a sized viewer that shows the two vehicles without a background, at the
// view a new picture gets.
class MapViewerTest : public testing::Test {
 protected:
  void SetUp() override {
    viewer.Resize(kSize);
    viewer.SetPicture(TwoVehicles());
  }
  // Made anew from the viewer's present size and view at each call, so a screen point kept from
  // before a zoom or a drag tells the old place. Needs a picture, which it reads without a check.
  MapTransform Transform() const {
    return MapTransform(viewer.Picture()->Subject(), viewer.Size(), viewer.View());
  }
  // Where the map point shows now.
  ScreenPoint OnScreen(double x, double y) const { return Transform().ToScreen(x, y); }

  MapViewer viewer;
};

// One turn of the wheel from zoom 1: a positive turn zooms in, a negative one out.
struct WheelCase {
  const char* name;
  int eighthsOfDegree;
  double zoom;
};

// The wheel zooms by 1.25 a notch (120 eighths of a degree, parts of a notch in proportion),
// held between a quarter and 4096, and the map point under the pointer stays under it.
TEST_F(MapViewerTest, WheelZoomsAboutThePointer) {
  // Two notches give 1.25 * 1.25 = 1.5625 and one notch out 1 / 1.25 = 0.8. A hundred notches
  // would give about 4.9e9 inwards and 2e-10 outwards, far past both limits, so those cases show
  // the holding.
  const WheelCase cases[] = {
      {"one notch in", 120, 1.25},
      {"two notches in", 240, 1.5625},
      {"one notch out", -120, 0.8},
      {"half a notch", 60, std::sqrt(1.25)},
      {"far in stops at the largest zoom", 120 * 100, kMaxZoom},
      {"far out stops at the smallest zoom", -120 * 100, kMinZoom},
  };
  for (const WheelCase& wheel : cases) {
    SCOPED_TRACE(wheel.name);
    // Brings the view back to zoom 1; otherwise each turn would build on the case before.
    viewer.SetPicture(TwoVehicles());
    // Taken before the turn: this is the pixel that has to keep its map point.
    const ScreenPoint pointer = OnScreen(300.0, 600.0);
    viewer.WheelTurned(pointer, wheel.eighthsOfDegree);
    EXPECT_NEAR(viewer.View().zoom, wheel.zoom, 1e-9);
    // Uses the transform after the turn on the pixel from before it. The limits count here too:
    // the point must stay put even where the zoom was held.
    const ScreenPoint under = Transform().ToMap(pointer);
    EXPECT_NEAR(under.x, 300.0, 1e-6);
    EXPECT_NEAR(under.y, 600.0, 1e-6);
  }
}

// One input of the operator. A release carries no position, so its x and y stay unused.
struct PointerStep {
  enum Kind { kPress, kMove, kRelease } kind;
  double x = 0.0;
  double y = 0.0;
};

// The pan expected after the steps, in pixels. Screen y grows downwards: a move from 100 up to 80
// pans by -20.
struct DragCase {
  const char* name;
  std::vector<PointerStep> steps;
  double panX;
  double panY;
};

// Moving with the left button held pans the map by the pointer's way, step by step; moving
// without it pans nothing.
TEST_F(MapViewerTest, DragPansByThePointersWay) {
  using Step = PointerStep;
  // In "several moves add up" the x steps are 110 - 100 = 10 and 90 - 110 = -20, together -10.
  // Adding up each move's distance from the press would give 10 - 10 = 0 instead, so the case
  // tells the two ways apart.
  const DragCase cases[] = {
      {"press, move, release",
       {{Step::kPress, 100, 100}, {Step::kMove, 130, 80}, {Step::kRelease}},
       30,
       -20},
      {"several moves add up",
       {{Step::kPress, 100, 100},
        {Step::kMove, 110, 100},
        {Step::kMove, 90, 130},
        {Step::kRelease}},
       -10,
       30},
      {"moves after the release pan nothing",
       {{Step::kPress, 100, 100},
        {Step::kMove, 105, 105},
        {Step::kRelease},
        {Step::kMove, 300, 300}},
       5,
       5},
      {"moves without the button pan nothing",
       {{Step::kMove, 100, 100}, {Step::kMove, 200, 50}},
       0,
       0},
  };
  for (const DragCase& drag : cases) {
    SCOPED_TRACE(drag.name);
    // A new picture also starts with no pan, so the expected values are those of this case's steps
    // alone.
    viewer.SetPicture(TwoVehicles());
    for (const PointerStep& step : drag.steps) {
      if (step.kind == PointerStep::kPress) viewer.ButtonPressed({step.x, step.y});
      if (step.kind == PointerStep::kMove) viewer.PointerMoved({step.x, step.y});
      if (step.kind == PointerStep::kRelease) viewer.ButtonReleased();
    }
    EXPECT_DOUBLE_EQ(viewer.View().panX, drag.panX);
    EXPECT_DOUBLE_EQ(viewer.View().panY, drag.panY);
    EXPECT_EQ(viewer.View().zoom, 1.0);
    // Holds for each case, as those that press the button also release it.
    EXPECT_FALSE(viewer.Dragging());
  }
}

// One thing that can happen to a tooltip on show, and the text expected after it; an empty text
// means no tooltip.
struct HoverCase {
  const char* name;
  // What happens after the pointer came to rest on the lorry.
  std::function<void(MapViewer&, ScreenPoint lorry)> then;
  std::string hover;
};

// The tooltip tells the mark under the pointer, and goes when what it told may no longer be so.
TEST_F(MapViewerTest, TooltipTellsWhatIsUnderThePointerUntilThatMayChange) {
  // The wheel case turns about the lorry itself, which therefore stays under the pointer; the text
  // has to go all the same. The same holds for the new picture, which has a lorry at the same
  // place.
  const HoverCase cases[] = {
      {"resting on the lorry", [](MapViewer&, ScreenPoint) {}, kLorryTold},
      {"within the pixel of the lorry",
       [](MapViewer& v, ScreenPoint at) {
         // Less than a pixel on either axis, so the pointer still counts as resting on the lorry.
         v.PointerMoved({at.x + 0.9, at.y + 0.9});
       },
       kLorryTold},
      {"moved off every mark",
       [](MapViewer& v, ScreenPoint at) {
         v.PointerMoved({at.x + 40, at.y + 40});
       },
       ""},
      {"the button pressed", [](MapViewer& v, ScreenPoint at) { v.ButtonPressed(at); }, ""},
      {"dragged over the lorry",
       [](MapViewer& v, ScreenPoint at) {
         // Pressed beside the lorry, then moved onto it with the button still down: a drag shows
         // no tooltip, whatever it passes over.
         v.ButtonPressed({at.x - 2, at.y});
         v.PointerMoved(at);
       },
       ""},
      {"the wheel turned", [](MapViewer& v, ScreenPoint at) { v.WheelTurned(at, 120); }, ""},
      {"the pointer left", [](MapViewer& v, ScreenPoint) { v.PointerLeft(); }, ""},
      {"a new picture", [](MapViewer& v, ScreenPoint) { v.SetPicture(TwoVehicles()); }, ""},
  };
  for (const HoverCase& hover : cases) {
    SCOPED_TRACE(hover.name);
    viewer.SetPicture(TwoVehicles());
    // Asked for after SetPicture, since the place on the screen depends on the view that it brings
    // back.
    const ScreenPoint lorry = OnScreen(300.0, 600.0);
    viewer.PointerMoved(lorry);
    hover.then(viewer, lorry);
    EXPECT_EQ(viewer.Hover(), hover.hover);
  }
}

TEST(MapViewerHoverTest, DensityCellTellsItsCountNoPictureTellsNothing) {
  MapViewer viewer;
  viewer.Resize(kSize);
  // The pointer may move before there is a picture; that must give an empty text and not fail.
  viewer.PointerMoved({400, 300});
  EXPECT_EQ(viewer.Hover(), "");
  // With 2 as the second argument, five vehicles on one spot are told as a density cell with its
  // count, not as single marks.
  auto dense = std::make_shared<PlacementCollector>(SquareMapSubject(), 2);
  for (int i = 0; i < 5; ++i) dense->Add(PlacementAt(500.0f, 400.0f, 0));
  viewer.SetPicture(dense);
  // The empty braces stand for the default view, which the viewer has too, as nothing has zoomed
  // or panned it.
  const ScreenPoint cell = MapTransform(dense->Subject(), kSize, {}).ToScreen(500.0, 400.0);
  viewer.PointerMoved(cell);
  // rfind from position 0 can match only at the start, so this checks how the text begins and
  // leaves the rest of it open.
  EXPECT_EQ(viewer.Hover().rfind("5 vehicles in ", 0), 0u) << viewer.Hover();
}

// Steps taken on a new picture and whether the background is switched on after them.
struct BackgroundCase {
  const char* name;
  bool withBackground;
  std::function<void(MapViewer&)> steps;
  bool shown;
};

// Background shows the picture's background or not; zoom, pan and Whole Map keep the choice, a
// new picture starts with it shown; the switch means something only when there is a background.
TEST_F(MapViewerTest, BackgroundIsTheOperatorsChoiceUntilANewPicture) {
  // The last case shows that the choice and the background are separate things: a picture without
  // one still has showBackground set, and only CanSwitchBackground is false.
  const BackgroundCase cases[] = {
      {"a new picture shows it", true, [](MapViewer&) {}, true},
      {"hidden", true, [](MapViewer& v) { v.ShowBackground(false); }, false},
      {"hidden and shown again", true,
       [](MapViewer& v) {
         v.ShowBackground(false);
         v.ShowBackground(true);
       },
       true},
      {"zoom, pan and Whole Map keep it hidden", true,
       [](MapViewer& v) {
         v.ShowBackground(false);
         v.WheelTurned({400, 300}, 120);
         v.ButtonPressed({400, 300});
         v.PointerMoved({420, 310});
         v.ButtonReleased();
         // Brings back zoom and pan but must leave the background choice, although all of them are
         // kept in the same view.
         v.ShowWholeMap();
       },
       false},
      {"a new picture shows it again", true,
       [](MapViewer& v) {
         v.ShowBackground(false);
         v.SetPicture(TwoVehicles(true));
       },
       true},
      {"a picture without one", false, [](MapViewer&) {}, true},
  };
  for (const BackgroundCase& background : cases) {
    SCOPED_TRACE(background.name);
    viewer.SetPicture(TwoVehicles(background.withBackground));
    background.steps(viewer);
    EXPECT_EQ(viewer.View().showBackground, background.shown);
    EXPECT_EQ(viewer.CanSwitchBackground(), background.withBackground);
  }
  // A null picture is allowed and takes the switch away, even though a picture was there before.
  viewer.SetPicture(nullptr);
  EXPECT_FALSE(viewer.CanSwitchBackground());
}

TEST_F(MapViewerTest, WholeMapUndoesZoomAndPan) {
  // 360 eighths of a degree are three notches, so the zoom is 1.25 * 1.25 * 1.25 = 1.953125 before
  // the drag.
  viewer.WheelTurned({100, 100}, 360);
  viewer.ButtonPressed({100, 100});
  viewer.PointerMoved({150, 120});
  viewer.ButtonReleased();
  // Makes sure that there is a pan to undo; without it the checks below could pass on a view that
  // had not moved.
  ASSERT_NE(viewer.View().panX, 0.0);
  viewer.ShowWholeMap();
  EXPECT_EQ(viewer.View().zoom, 1.0);
  EXPECT_EQ(viewer.View().panX, 0.0);
  EXPECT_EQ(viewer.View().panY, 0.0);
}

// One change to a picture already rendered, and whether it has to be rendered again.
struct RenderingCase {
  const char* name;
  std::function<void(MapViewer&)> change;
  bool rendersAgain;
};

// The picture is rendered again after a change of what it shows or of its size, and only then.
TEST_F(MapViewerTest, RendersAgainOnlyWhenTheViewOrTheSizeChanged) {
  // Whole Map counts as a change even here, where the whole map is on show already, and so does
  // Background on a picture that has none. A wheel of no turn and a resize to the same size do
  // not.
  const RenderingCase cases[] = {
      {"nothing", [](MapViewer&) {}, false},
      {"the same size", [](MapViewer& v) { v.Resize(kSize); }, false},
      {"another size",
       [](MapViewer& v) {
         v.Resize({640, 480});
       },
       true},
      {"the wheel",
       [](MapViewer& v) {
         v.WheelTurned({10, 10}, -120);
       },
       true},
      {"a wheel of no turn",
       [](MapViewer& v) {
         v.WheelTurned({10, 10}, 0);
       },
       false},
      {"a drag",
       [](MapViewer& v) {
         v.ButtonPressed({10, 10});
         v.PointerMoved({12, 10});
       },
       true},
      {"a press alone",
       [](MapViewer& v) {
         v.ButtonPressed({10, 10});
       },
       false},
      {"the tooltip",
       [](MapViewer& v) {
         v.PointerMoved({10, 10});
       },
       false},
      {"Whole Map", [](MapViewer& v) { v.ShowWholeMap(); }, true},
      {"Background", [](MapViewer& v) { v.ShowBackground(false); }, true},
      {"a new picture", [](MapViewer& v) { v.SetPicture(TwoVehicles()); }, true},
  };
  for (const RenderingCase& rendering : cases) {
    SCOPED_TRACE(rendering.name);
    // A viewer of its own for each case, so that no size, view or pressed button is left over from
    // the one before.
    MapViewer fresh;
    fresh.Resize(kSize);
    fresh.SetPicture(TwoVehicles());
    EXPECT_TRUE(fresh.NeedsRendering());
    // Called for its effect: it renders the picture and so clears NeedsRendering. The pixels
    // themselves are not wanted here.
    fresh.Pixels();
    ASSERT_FALSE(fresh.NeedsRendering());
    rendering.change(fresh);
    EXPECT_EQ(fresh.NeedsRendering(), rendering.rendersAgain);
  }
}

TEST_F(MapViewerTest, PixelsShowThePictureAtTheSizeWhiteWithoutOne) {
  const Pixels shown(viewer.Pixels(), kSize);
  // One value for each pixel: 800 * 600 = 480000.
  ASSERT_EQ(viewer.Pixels().size(), std::size_t{800} * 600);
  // Looks for the lorry's colour near where the transform puts it, which ties the drawing to the
  // places that the tooltip and the pointer use.
  EXPECT_GT(shown.Find(viewer.Picture()->StyleOf(1).colour, OnScreen(300.0, 600.0), 6).count, 2);

  // Must be taken before the wheel turns, as OnScreen follows the view.
  const ScreenPoint before = OnScreen(300.0, 600.0);
  // Four notches about the bike: the zoom becomes about 2.44, the bike stays where it is and the
  // lorry moves away from it to 2.44 times the distance.
  viewer.WheelTurned(OnScreen(500.0, 400.0), 480);
  const Pixels zoomed(viewer.Pixels(), kSize);
  const Rgb lorry = viewer.Picture()->StyleOf(1).colour;
  EXPECT_GT(zoomed.Find(lorry, OnScreen(300.0, 600.0), 6).count, 2) << "where the zoom puts it";
  EXPECT_EQ(zoomed.Find(lorry, before, 6).count, 0) << "gone from where it stood";

  MapViewer empty;
  empty.Resize({4, 3});
  // Without a picture the pixels are still there, 4 * 3 = 12 of them, all white.
  EXPECT_EQ(empty.Pixels(), std::vector<uint32_t>(12, 0xffffffffu));
  // A size of nothing gives no pixels and must not fail.
  empty.Resize({0, 0});
  EXPECT_TRUE(empty.Pixels().empty());
}

struct SaveCase {
  const char* name;
  std::optional<std::string> fileName;  // nullopt: the operator cancels
  std::string statusStart;              // of a status that tells why nothing was written
  bool written;
};

// Save Picture… asks for a name starting from the build's, writes PNG or SVG as the name says,
// and tells how it went; a cancel writes nothing and leaves the status line as it was.
TEST_F(MapViewerTest, SavePictureWritesAsTheNameSaysAndTellsHowItWent) {
  // For the missing folder statusStart is empty, which matches the start of any status; the checks
  // that the status is not empty and does not begin with "Saved" carry that case.
  const SaveCase cases[] = {
      {"a PNG", "shown.png", "Saved ", true},
      {"an SVG", "shown.svg", "Saved ", true},
      {"an extension of neither", "shown.gif",
       "A picture file name must end in .png or .svg: ", false},
      {"a folder that does not exist", "missing/shown.png", "", false},
      {"cancelled", std::nullopt, "", false},
  };
  for (const SaveCase& save : cases) {
    SCOPED_TRACE(save.name);
    // A new folder for each case, so that the file count at the end is this case's own.
    TempFolder folder;
    // Also clears the status that the case before left, which the cancelled case relies on when it
    // expects an empty one.
    viewer.SetPicture(TwoVehicles());
    std::vector<std::string> asked;
    const std::optional<std::string> path =
        save.fileName ? std::optional(folder.PathOf(*save.fileName)) : std::nullopt;
    viewer.SavePicture([&](const std::string& suggested) {
      asked.push_back(suggested);
      return path;
    });
    // Asked exactly once, with the same suggestion whether the operator then names a file or
    // cancels.
    EXPECT_EQ(asked, std::vector<std::string>{"tavrine_vehicles.png"});
    if (!path) {
      EXPECT_EQ(viewer.Status(), "");
    } else if (save.written) {
      EXPECT_EQ(viewer.Status(), "Saved " + *path);
    } else {
      EXPECT_EQ(viewer.Status().rfind("Saved", 0), std::string::npos) << viewer.Status();
      EXPECT_FALSE(viewer.Status().empty());
      EXPECT_EQ(viewer.Status().rfind(save.statusStart, 0), 0u) << viewer.Status();
    }
    // A save that was refused or failed must leave no file behind, not even a part of one.
    EXPECT_EQ(folder.FileCount(), save.written ? 1u : 0u);
  }
}

TEST_F(MapViewerTest, SavePictureCancelKeepsTheStatusNewPictureClearsIt) {
  TempFolder folder;
  // A save that works comes first, so that there is a status for the cancel to keep.
  viewer.SavePicture([&](const std::string&) { return std::optional(folder.PathOf("a.svg")); });
  const std::string saved = viewer.Status();
  ASSERT_EQ(saved, "Saved " + folder.PathOf("a.svg"));
  viewer.SavePicture([](const std::string&) { return std::optional<std::string>(); });
  EXPECT_EQ(viewer.Status(), saved);
  viewer.SetPicture(TwoVehicles());
  EXPECT_EQ(viewer.Status(), "");
}

TEST_F(MapViewerTest, SavePictureWritesThePictureAsShown) {
  TempFolder folder;
  // Another size than SetUp gave, so that the file is shown to follow the size of the moment and
  // not the first one.
  viewer.Resize({640, 480});
  viewer.SavePicture([&](const std::string&) { return std::optional(folder.PathOf("a.png")); });
  std::string errorText;
  // Reads the file back, so the check is on what was really written and not on what the viewer
  // says.
  const std::optional<RgbaImage> png = ReadPngFile(folder.PathOf("a.png"), errorText);
  ASSERT_TRUE(png) << errorText;
  EXPECT_EQ(png->width, 640);
  EXPECT_EQ(png->height, 480);
}

TEST(MapViewerSaveTest, WithoutAPictureNothingIsAsked) {
  MapViewer viewer;
  bool asked = false;
  // The callback only notes that it was called; with no picture to save, the operator must not be
  // asked for a name at all.
  viewer.SavePicture([&](const std::string&) {
    asked = true;
    return std::optional<std::string>();
  });
  EXPECT_FALSE(asked);
  EXPECT_EQ(viewer.Status(), "");
}

}  // namespace

}  // namespace tavrine
