// The map window on Windows, in process: the picture on the screen, the wheel, the drag and the
// pointer resting on a mark go through the window's own messages, as the system sends them.
#include "app/win32/map_window.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/win32/dib_info.h"
#include "config/utf8_wide_windows.h"
#include "map/png_reader.h"
#include "picture/picture_output.h"
#include "tests/picture/picture_test_support.h"
#include "tests/support/temp_folder.h"
#include "tests/win32/form_test_support.h"

namespace tavrine {

namespace {

// Three vehicles of three TYPEs, far enough apart that each has its own mark.
std::shared_ptr<PlacementCollector> ThreeVehicles(bool withBackground = false) {
  const PictureSubject subject = SquareMapSubject();
  auto picture =
      std::make_shared<PlacementCollector>(withBackground ? WithPlainBackground(subject) : subject);
  // Position, direction and object ID come back in the tooltip text that HoverWheelDragAndWholeMap
  // compares word for word, and the tests aim the pointer at 300, 600, so change them together.
  VehiclePlacement lorry = PlacementAt(300.0f, 600.0f, 1, 90);
  lorry.objectId = 17;
  picture->Add(PlacementAt(500.0f, 400.0f, 0));
  picture->Add(lorry);
  picture->Add(PlacementAt(700.0f, 200.0f, 2));
  return picture;
}

// The window's client area as the screen shows it, read back from its device context.
Pixels OnScreen(HWND window, PictureSize size) {
  UpdateWindow(window);
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  const BITMAPINFO info = TopDownArgbBitmap(size.width, size.height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, size.width, size.height, screen, 0, 0, SRCCOPY);
  // GDI may batch drawing calls, so the blit must be finished before the bitmap's memory is read
  // directly.
  GdiFlush();
  const auto* words = static_cast<const uint32_t*>(bits);
  // The bits belong to the bitmap and go with DeleteObject, so they are copied out first. The copy
  // counts on 32-bit pixels in rows without padding.
  std::vector<uint32_t> pixels(words, words + static_cast<std::size_t>(size.width) * size.height);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return Pixels(std::move(pixels), size);
}

// Gives the pixel that holds the point. Floor rather than a plain cast keeps this true left of and
// above the origin: -0.5 becomes -1, where a cast would give 0.
POINT Rounded(ScreenPoint point) {
  return {static_cast<LONG>(std::floor(point.x)), static_cast<LONG>(std::floor(point.y))};
}

// The tooltip windows of this thread that are showing.
int VisibleTooltips() {
  int count = 0;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        if (IsWindowVisible(window) && ClassOf(window) == TOOLTIPS_CLASSW) {
          ++*reinterpret_cast<int*>(found);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

// Holds a map window over a plain form. The tests act mostly through window messages and then read
// the screen, the viewer or the status back. The save dialog is replaced by a callback that notes
// the suggested name and answers with nextSavePath, where an empty value stands for a cancelled
// dialog.
class MapWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    form = CreateWindowExW(0, L"STATIC", L"form", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    map = std::make_unique<MapWindow>(
        GetModuleHandleW(nullptr), form,
        [this](HWND, const std::wstring& suggested) -> std::optional<std::wstring> {
          suggestedNames.push_back(suggested);
          return nextSavePath;
        });
  }
  void TearDown() override {
    // Windows destroys owned windows along with their owner, so the map goes first, while its own
    // window still exists.
    map.reset();
    DestroyWindow(form);
  }

  HWND Canvas() { return map->Canvas().Handle(); }
  HWND Control(int id) { return GetDlgItem(map->Handle(), id); }
  // Built afresh from the viewer's current size and view, so a result from before a wheel, drag or
  // Whole Map no longer fits the screen. It needs a picture: call ShowPicture first.
  MapTransform Transform() {
    return MapTransform(map->Viewer().Picture()->Subject(), map->Viewer().Size(),
                        map->Viewer().View());
  }
  // What the tooltip says once the pointer moved to `at`; empty when none shows.
  std::wstring TooltipAt(POINT at) {
    SendMessageW(Canvas(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    return map->Canvas().ShownHover();
  }
  void Wheel(POINT at, int notches) {
    POINT screen = at;
    // WM_MOUSEWHEEL carries screen coordinates, unlike WM_MOUSEMOVE, which takes client ones.
    ClientToScreen(Canvas(), &screen);
    // The high word holds the turn in units of WHEEL_DELTA, 120 a notch: three notches go as one
    // message with 360, not as three messages.
    SendMessageW(map->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA),
                 MAKELPARAM(screen.x, screen.y));
  }

  HWND form = nullptr;
  std::unique_ptr<MapWindow> map;
  std::optional<std::wstring> nextSavePath;
  std::vector<std::wstring> suggestedNames;
};

TEST_F(MapWindowTest, ShowPictureOpensOverTheFormWithEachMarkOnTheScreen) {
  const auto picture = ThreeVehicles();
  map->ShowPicture(picture);
  ASSERT_TRUE(map->IsOpen());
  EXPECT_EQ(GetWindow(map->Handle(), GW_OWNER), form);
  EXPECT_EQ(WindowTextOf(map->Handle()), L"Vehicle Tavrine map");
  const PictureSize size = map->Viewer().Size();
  ASSERT_GT(size.width, 600);
  ASSERT_GT(size.height, 400);

  const Pixels screen = OnScreen(Canvas(), size);
  const MapTransform transform = Transform();
  for (const VehiclePlacement& vehicle : picture->Marks()) {
    const Rgb colour = picture->StyleOf(vehicle.typeIndex).colour;
    EXPECT_GT(screen.Find(colour, transform.ToScreen(vehicle.x, vehicle.y), 4).count, 0)
        << "no mark of TYPE " << vehicle.typeIndex << " where the vehicle stands";
  }
  EXPECT_EQ(screen.At(2, 2), picture_colours::kBackground) << "the picture fills the window";
}

// Resting on a mark tells its vehicle in the tooltip; the wheel zooms about the pointer, so the
// same vehicle stays under it, and takes the tooltip away; dragging pans; Whole Map undoes both.
TEST_F(MapWindowTest, HoverWheelDragAndWholeMap) {
  map->ShowPicture(ThreeVehicles());
  const POINT lorry = Rounded(Transform().ToScreen(300.0f, 600.0f));
  const std::wstring told = L"Lorry, object ID 17, at 300.00, 600.00, direction 90";

  EXPECT_EQ(TooltipAt(lorry), told);
  EXPECT_EQ(VisibleTooltips(), 1);
  EXPECT_EQ(TooltipAt({lorry.x + 40, lorry.y + 40}), L"");
  EXPECT_EQ(VisibleTooltips(), 0);

  // The wheel message carries whole pixels, so the fixed point of the zoom is this floored pixel
  // and not the lorry's exact position.
  const ScreenPoint pointer{static_cast<double>(lorry.x), static_cast<double>(lorry.y)};
  const ScreenPoint underPointer = Transform().ToMap(pointer);
  // Brings the tooltip back first; without it the check after the wheel would pass with nothing to
  // take away.
  EXPECT_EQ(TooltipAt(lorry), told);
  Wheel(lorry, 3);
  EXPECT_EQ(VisibleTooltips(), 0) << "the wheel takes the tooltip away";
  // The view starts at zoom 1 and each notch multiplies it, so three notches give the cube of the
  // factor.
  EXPECT_NEAR(map->Viewer().View().zoom, std::pow(kZoomPerWheelNotch, 3), 1e-9);
  EXPECT_NEAR(Transform().ToMap(pointer).x, underPointer.x, 1e-6);
  EXPECT_NEAR(Transform().ToMap(pointer).y, underPointer.y, 1e-6);
  EXPECT_EQ(TooltipAt(lorry), told);
  const ScreenPoint after = Transform().ToScreen(300.0f, 600.0f);

  // 30 pixels right and 20 up; screen y grows downwards, so the lorry's y falls by 20.
  DragWithMouse(Canvas(), {400, 300}, {430, 280});
  const ScreenPoint dragged = Transform().ToScreen(300.0f, 600.0f);
  EXPECT_NEAR(dragged.x, after.x + 30, 1e-6);
  EXPECT_NEAR(dragged.y, after.y - 20, 1e-6);

  SendMessageW(Control(MapWindow::kWholeMapId), BM_CLICK, 0, 0);
  EXPECT_EQ(map->Viewer().View().zoom, 1.0);
  // The pixel was worked out in the first view, so the lorry is found there again only if the pan
  // is undone as well as the zoom. This also leaves a tooltip showing for the next check.
  EXPECT_EQ(TooltipAt(lorry), told);
  map->SetPicture(ThreeVehicles());
  EXPECT_EQ(VisibleTooltips(), 0) << "a new picture takes the tooltip away";
}

TEST_F(MapWindowTest, BackgroundCheckBoxOnlyWithABackgroundAndKeptByWholeMap) {
  map->ShowPicture(ThreeVehicles());
  EXPECT_FALSE(IsWindowEnabled(Control(MapWindow::kBackgroundId)));

  map->SetPicture(ThreeVehicles(true));
  HWND background = Control(MapWindow::kBackgroundId);
  ASSERT_TRUE(IsWindowEnabled(background));
  EXPECT_EQ(SendMessageW(background, BM_GETCHECK, 0, 0), BST_CHECKED);
  // BM_CLICK acts like a user's click, so the box changes state and its parent is notified;
  // BM_SETCHECK would only change the box.
  SendMessageW(background, BM_CLICK, 0, 0);
  EXPECT_FALSE(map->Viewer().View().showBackground);
  DragWithMouse(Canvas(), {400, 300}, {420, 310});
  Wheel({400, 300}, 1);
  EXPECT_FALSE(map->Viewer().View().showBackground) << "zoom and pan keep it hidden";
  SendMessageW(Control(MapWindow::kWholeMapId), BM_CLICK, 0, 0);
  EXPECT_FALSE(map->Viewer().View().showBackground);

  map->SetPicture(ThreeVehicles(true));
  EXPECT_TRUE(map->Viewer().View().showBackground) << "a new picture shows its background";
  EXPECT_EQ(SendMessageW(background, BM_GETCHECK, 0, 0), BST_CHECKED);
}

// Save Picture… writes what the window shows, at its size, as the name's extension says.
TEST_F(MapWindowTest, SavePictureWritesPngAndSvgAndSaysWhenItCannot) {
  map->ShowPicture(ThreeVehicles());
  const PictureSize size = map->Viewer().Size();
  TempFolder folder;

  nextSavePath = WideFromUtf8(folder.PathOf("Karte \u00DCbersicht.png"));
  SendMessageW(Control(MapWindow::kSavePictureId), BM_CLICK, 0, 0);
  EXPECT_EQ(suggestedNames, std::vector<std::wstring>{L"tavrine_vehicles.png"});
  EXPECT_EQ(map->Status(), L"Saved " + *nextSavePath);
  std::string errorText;
  const std::optional<RgbaImage> png = ReadPngFile(Utf8FromWide(*nextSavePath), errorText);
  ASSERT_TRUE(png) << errorText;
  EXPECT_EQ(png->width, size.width);
  EXPECT_EQ(png->height, size.height);

  nextSavePath = WideFromUtf8(folder.PathOf("karte.svg"));
  map->SavePicture();
  const std::string svg = folder.ReadFile("karte.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("TRUK"), std::string::npos);

  nextSavePath = WideFromUtf8(folder.PathOf("missing\\karte.png"));
  map->SavePicture();
  EXPECT_FALSE(map->Status().empty());
  // Searching back from position 0 can match only at the start, so npos means the status does not
  // begin with Saved.
  EXPECT_EQ(map->Status().rfind(L"Saved", 0), std::wstring::npos) << Utf8FromWide(map->Status());

  nextSavePath.reset();
  map->SavePicture();
  // The two are the PNG and the first SVG; neither the failed save nor the cancelled one adds a
  // file.
  EXPECT_EQ(folder.FileCount(), 2u) << "a cancelled save writes nothing";
}

// Either way, a tooltip that shows goes with the window: it is a window of its own.
TEST_F(MapWindowTest, EscapeAndTheCloseBoxHideShowMapOpensAgain) {
  map->ShowPicture(ThreeVehicles());
  const POINT lorry = Rounded(Transform().ToScreen(300.0f, 600.0f));
  ASSERT_NE(TooltipAt(lorry), L"");
  // Addressed to the canvas, as when it has the focus: Escape has to work from a child window, not
  // just from the map window itself.
  MSG escape{Canvas(), WM_KEYDOWN, VK_ESCAPE, 0x00010001, 0, {}};
  EXPECT_TRUE(map->TakeDialogMessage(escape));
  ProcessMessages();
  EXPECT_FALSE(map->IsOpen());
  EXPECT_EQ(VisibleTooltips(), 0);

  map->ShowPicture(ThreeVehicles());
  EXPECT_TRUE(map->IsOpen());
  ASSERT_NE(TooltipAt(lorry), L"");
  SendMessageW(map->Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(map->IsOpen());
  EXPECT_EQ(VisibleTooltips(), 0);
  // Left to its default handling, WM_CLOSE would destroy the window, and the handle would no
  // longer be valid here.
  EXPECT_TRUE(IsWindow(map->Handle())) << "closing keeps the window for the next Show Map";
}

}  // namespace

}  // namespace tavrine
