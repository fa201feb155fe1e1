/*
 * Drives the map window with wheel, mouse, keys and buttons, and compares its pixels, view,
 * tooltip and saved files with what the picture layer predicts. The fixture shows a picture of
 * three vehicles before each of its tests and supplies the save path through a callback, so no
 * chooser opens there. Map coordinates become canvas points through a transform made from the
 * window's current size and view, so a point has to be worked out again after a zoom, pan or
 * resize. Tests outside the fixture cover the real save dialog and the background switch.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "app/qt/map_window.h"
#include "picture/background_image.h"
#include "picture/hit_test.h"
#include "tests/picture/picture_test_support.h"

namespace tavrine {

namespace {

// Two lorries and a bike on the square test map.
std::shared_ptr<PlacementCollector> ThreeVehicles() {
  // Only the first lorry gets an object id and a class index; the tooltip test expects that id,
  // position and direction word for word.
  auto picture = std::make_shared<PlacementCollector>(SquareMapSubject());
  VehiclePlacement lorry = PlacementAt(300.0f, 600.0f, 1, 90);
  lorry.objectId = 41;
  lorry.classIndex = 1;
  picture->Add(lorry);
  picture->Add(PlacementAt(700.0f, 200.0f, 1, 10));
  picture->Add(PlacementAt(500.0f, 400.0f, 2, 300));
  return picture;
}

// The window's image read as the picture layer's pixels: both are cairo's ARGB32 layout.
Pixels ImagePixels(const QImage& image) {
  // Copied line by line, since a QImage is addressed by scan line. The image must have 32 bits per
  // pixel, one word each, which the painting test checks through the format.
  std::vector<uint32_t> words;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    words.insert(words.end(), line, line + image.width());
  }
  return Pixels(std::move(words), {image.width(), image.height()});
}

// The picture and the save path are declared before the window, whose callback reads
// `nextSavePath` when a save asks for a name.
class MapWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // Also puts the window on screen, so there is no separate `show()`.
    window.ShowPicture(picture);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Made afresh on each call to follow the current zoom and pan. It reads the fixture's `picture`,
  // so a test that shows another one replaces that member too.
  MapTransform Transform() {
    return MapTransform(picture->Subject(), window.Viewer().Size(), window.Viewer().View());
  }
  // Cuts off the fraction, so the result can lie up to a pixel away from the exact place.
  QPoint CanvasPoint(double x, double y) {
    const ScreenPoint p = Transform().ToScreen(x, y);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }
  // The angle is in Qt's eighths of a degree, 120 for one notch of a usual wheel. `sendEvent`
  // delivers at once, so the view has changed when this returns.
  void Wheel(QPoint at, int angle) {
    QWheelEvent event(at, window.Canvas().mapToGlobal(at), {}, {0, angle}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window.Canvas(), &event);
  }

  // The tooltip the window shows after the pointer comes to rest at `at`; empty when none shows.
  QString TooltipAt(QPoint at) {
    QTest::mouseMove(&window.Canvas(), at);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
  // Whether the tooltip went within a second: Qt lets it linger for a moment.
  static bool TooltipGone() {
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000);
  }

  std::shared_ptr<PlacementCollector> picture = ThreeVehicles();
  // Empty stands for a cancelled chooser.
  std::optional<QString> nextSavePath;
  MapWindow window{nullptr, [this](QWidget*, const QString&) { return nextSavePath; }};
};

TEST_F(MapWindowTest, OpensAsASeparateResizableWindowThatBlocksNothing) {
  EXPECT_TRUE(window.isWindow());
  EXPECT_EQ(window.windowModality(), Qt::NonModal);
  // Equal minimum and maximum sizes would fix the window's size.
  EXPECT_NE(window.minimumSize(), window.maximumSize());
  window.resize(700, 500);
  // Lets the resize reach the canvas, whose image must then have the new size.
  QTest::qWait(10);
  EXPECT_EQ(window.Canvas().Image().size(), window.Canvas().size());
  // These object names are what the tests find the widgets by, and each widget needs a name for
  // screen readers.
  for (const char* name : {"mapPicture", "wholeMap", "savePicture"}) {
    auto* widget = window.findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name;
    EXPECT_FALSE(widget->accessibleName().isEmpty()) << name;
  }
  EXPECT_EQ(window.findChild<QPushButton*>("savePicture")->text(),
            QString::fromUtf8("Save Picture…"));
}

TEST_F(MapWindowTest, EscapeClosesIt) {
  // Sent to the canvas, not the window, so the key must work while the picture has the focus.
  QTest::keyClick(&window.Canvas(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(MapWindowTest, PaintsEachMarkWhereThePictureLayerPutsIt) {
  const QImage& image = window.Canvas().Image();
  EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
  const MapTransform transform = Transform();
  const ScreenPoint lorry = transform.ToScreen(300.0, 600.0);
  const ScreenPoint bike = transform.ToScreen(500.0, 400.0);
  const Pixels pixels = ImagePixels(image);
  // A few matching pixels near the point are enough, as the mark's outline and smoothed edges have
  // other colours.
  EXPECT_GT(pixels.Find(picture->StyleOf(1).colour, lorry, 6).count, 2);
  // The lorry colour must be missing at the bike, or the first check could pass on a picture drawn
  // in one colour.
  EXPECT_EQ(pixels.Find(picture->StyleOf(1).colour, bike, 6).count, 0);
  EXPECT_GT(pixels.Find(picture_colours::kBike, bike, 6).count, 2);
  // No vehicle stands at 400, 300, so bare map shows there.
  EXPECT_EQ(pixels.At(transform.ToScreen(400.0, 300.0)), picture_colours::kMapFill);
}

TEST_F(MapWindowTest, WheelZoomsAboutThePointerDragPansWholeMapUndoesBoth) {
  const QPoint pointer = CanvasPoint(300.0, 600.0);
  // Taken back from the whole pixel, not from 300, 600, because the zoom holds the point under the
  // pointer. Adding 0.0 turns the integers into doubles, which the braces require.
  const ScreenPoint before = Transform().ToMap({pointer.x() + 0.0, pointer.y() + 0.0});
  // Two notches at a factor of 1.25 each, so the zoom becomes 1.5625.
  Wheel(pointer, 240);
  EXPECT_NEAR(window.Viewer().View().zoom, 1.25 * 1.25, 1e-9);
  const ScreenPoint after = Transform().ToMap({pointer.x() + 0.0, pointer.y() + 0.0});
  EXPECT_NEAR(after.x, before.x, 1e-6);
  EXPECT_NEAR(after.y, before.y, 1e-6);

  const MapView zoomed = window.Viewer().View();
  QTest::mousePress(&window.Canvas(), Qt::LeftButton, Qt::NoModifier, pointer);
  QTest::mouseMove(&window.Canvas(), pointer + QPoint(30, -20));
  QTest::mouseRelease(&window.Canvas(), Qt::LeftButton, Qt::NoModifier, pointer + QPoint(30, -20));
  // The pan is kept in screen pixels, so a drag of 30 and -20 changes it by just that, even when
  // zoomed in.
  EXPECT_NEAR(window.Viewer().View().panX - zoomed.panX, 30.0, 1e-9);
  EXPECT_NEAR(window.Viewer().View().panY - zoomed.panY, -20.0, 1e-9);

  QTest::mouseClick(window.findChild<QPushButton*>("wholeMap"), Qt::LeftButton);
  EXPECT_EQ(window.Viewer().View().zoom, 1.0);
  EXPECT_EQ(window.Viewer().View().panX, 0.0);
}

// The tooltip is Qt's own: resting on a mark shows it, moving off hides it, and a new picture
// takes away what it told of the old one.
TEST_F(MapWindowTest, TooltipTellsTheMarkUnderThePointerAndGoesWithIt) {
  EXPECT_EQ(TooltipAt(CanvasPoint(300.0, 600.0)),
            QStringLiteral("Lorry, object ID 41, at 300.00, 600.00, direction 90"));
  QTest::mouseMove(&window.Canvas(), CanvasPoint(400.0, 300.0));
  EXPECT_TRUE(TooltipGone());
  // Brings the tooltip back, so that there is one for the new picture to take away.
  EXPECT_FALSE(TooltipAt(CanvasPoint(300.0, 600.0)).isEmpty());
  window.SetPicture(ThreeVehicles());
  EXPECT_TRUE(TooltipGone());
}

TEST_F(MapWindowTest, TooltipInTheDensityViewTellsTheCellsCount) {
  // With a limit of 2, five vehicles are enough for the density view. All stand on one spot and so
  // fall into a single cell.
  auto dense = std::make_shared<PlacementCollector>(SquareMapSubject(), 2);
  for (int i = 0; i < 5; ++i) dense->Add(PlacementAt(500.0f, 400.0f, 0));
  // Keeps the fixture's transform in step with the picture now shown.
  picture = dense;
  window.ShowPicture(dense);
  EXPECT_TRUE(TooltipAt(CanvasPoint(500.0, 400.0)).startsWith(QStringLiteral("5 vehicles in ")));
}

TEST_F(MapWindowTest, SavePictureWritesWhatTheWindowShowsAsPngOrSvg) {
  QTemporaryDir folder;
  for (const char* name : {"/shown.png", "/shown.svg"}) {
    const QString path = folder.path() + QString::fromLatin1(name);
    nextSavePath = path;
    QTest::mouseClick(window.findChild<QPushButton*>("savePicture"), Qt::LeftButton);
    QFile file(path);
    // Opening the file shows that it was written; only the PNG is compared pixel by pixel below.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    EXPECT_EQ(window.Status(), QStringLiteral("Saved ") + path);
  }
  QImage saved(folder.path() + QStringLiteral("/shown.png"));
  const QImage& shown = window.Canvas().Image();
  ASSERT_EQ(saved.size(), shown.size());
  // A loaded PNG may use another pixel format than the canvas, so both are brought to one format
  // first.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));
}

TEST_F(MapWindowTest, SavePictureCancelWritesNothingBadNameSaysWhy) {
  // No path means the operator cancelled: the status stays empty, neither success nor error.
  nextSavePath.reset();
  window.SavePicture();
  EXPECT_TRUE(window.Status().isEmpty());
  QTemporaryDir folder;
  // The ending decides the format, so an unknown one is refused before a file is created.
  const QString path = folder.path() + QStringLiteral("/map.gif");
  nextSavePath = path;
  window.SavePicture();
  EXPECT_EQ(window.Status(),
            QStringLiteral("A picture file name must end in .png or .svg: ") + path);
  EXPECT_FALSE(QFile::exists(path));
}

// The real save dialog: a name typed without an extension takes the chosen filter's.
TEST(MapWindowSaveDialogTest, ANameWithoutExtensionTakesTheChosenFilters) {
  MapWindow window;
  window.ShowPicture(ThreeVehicles());
  QTemporaryDir folder;
  bool sawDialog = false;
  // A named `std::function`, because the lambda has to schedule itself again. It lives until the
  // test ends, after the dialog has closed.
  std::function<void()> answer = [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // The dialog may not be up yet, so try again in 10 ms.
    if (dialog == nullptr) {
      QTimer::singleShot(10, &window, answer);
      return;
    }
    sawDialog = true;
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // Qt's own dialog is required here: the child widgets looked up below do not exist in a native
    // one.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    QTest::keyClick(types, Qt::Key_Down);  // as the operator picks the second file type
    EXPECT_EQ(types->currentText(), QStringLiteral("SVG image (*.svg)"));
    dialog->setDirectory(folder.path());
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QStringLiteral("typed"));
    // Return accepts the dialog, which lets the waiting `SavePicture` call go on.
    QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
  };
  // Queued before the call, since `SavePicture` does not return while the dialog is open.
  QTimer::singleShot(0, &window, answer);
  window.SavePicture();
  EXPECT_TRUE(sawDialog);
  EXPECT_TRUE(QFile::exists(folder.path() + QStringLiteral("/typed.svg")));
}

}  // namespace

namespace {

// A map picture of one colour beneath the marks: a background is drawn stretched over the map
// bounds, and the window's check box takes it away and brings it back.
TEST(MapWindowBackgroundTest, CheckBoxShowsAndHidesTheBackground) {
  auto picture = std::make_shared<PlacementCollector>(SquareMapSubject());
  RgbaImage teal;
  teal.width = 2;
  teal.height = 2;
  // Four pixels of four bytes each, red, green, blue and alpha, all the same opaque teal;
  // stretching them cannot change the colour.
  teal.rgba = {0, 128, 128, 255, 0, 128, 128, 255, 0, 128, 128, 255, 0, 128, 128, 255};
  picture->SetBackground(MakeMapBackground(&teal));
  MapWindow window;
  window.ShowPicture(picture);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* box = window.findChild<QCheckBox*>("showBackground");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isEnabled());
  // A picture that has a background starts with it shown.
  EXPECT_TRUE(box->isChecked());
  // Reads the pixel at map point 100, 900 from the current image and view. The picture holds no
  // vehicles, so only the background or the map fill can be there.
  const auto colourAtCentre = [&window, &picture] {
    const MapTransform transform(picture->Subject(), window.Viewer().Size(),
                                 window.Viewer().View());
    return ImagePixels(window.Canvas().Image()).At(transform.ToScreen(100.0, 900.0));
  };
  EXPECT_EQ(colourAtCentre(), (Rgb{0, 128, 128}));
  box->click();
  EXPECT_EQ(colourAtCentre(), picture_colours::kMapFill);
  // Whole Map keeps the choice.
  window.findChild<QPushButton*>("wholeMap")->click();
  EXPECT_FALSE(window.Viewer().View().showBackground);
  // The box was left unchecked, so this click turns the background on again.
  box->click();
  EXPECT_EQ(colourAtCentre(), (Rgb{0, 128, 128}));
}

TEST(MapWindowBackgroundTest, PictureWithoutBackgroundHasNothingToSwitch) {
  MapWindow window;
  window.ShowPicture(ThreeVehicles());
  // The box stays in the window but is disabled, as a click would change nothing.
  EXPECT_FALSE(window.findChild<QCheckBox*>("showBackground")->isEnabled());
}

}  // namespace

}  // namespace tavrine
