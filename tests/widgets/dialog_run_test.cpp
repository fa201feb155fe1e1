// The real window with the real dialog logic behind it, in process: the operator's typing,
// clicks and slider drags go through Qt's widgets and signals.
#include <gtest/gtest.h>

#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "app/control_groups.h"
#include "app/platform/control_ids.h"
#include "app/qt/map_window.h"
#include "app/qt/qt_dialog_window.h"
#include "app/tavrine_dlg.h"
#include "picture/legend.h"
#include "tests/support/checkout_paths.h"
#include "tests/support/pinned_clock.h"
#include "tests/support/temp_module_directory.h"
#include "tests/widgets/slider_handle.h"
#include "tests/widgets/typing.h"

namespace tavrine {

namespace {

// Settings and sample data copied from the checkout's data folder into a test's own directory; a
// test that skips the copy gets the error path.
const char* const kSampleFiles[] = {"Tavrine.defaults", "Tavrine.overrides", "VehicleSpecs.txt",
                                    "dynamic_vehicles.sqf"};

// One window, one dialog and one private directory per test. Member order matters: the window's
// chooser callback reads `chosenFile`, so that stands before the window, and the dialog, built
// over the window, comes last and is destroyed first.
class DialogRunTest : public testing::Test {
 protected:
  // Must run before Open, and once per test: `copy_file` throws when the target already exists.
  void CopySampleFiles() {
    for (const char* name : kSampleFiles) {
      std::filesystem::copy_file(std::filesystem::path(CheckoutPath("data/")) / name,
                                 directory.PathOf(name));
    }
  }

  // Joins the two halves in order: the dialog is built with a reference to the window, then the
  // window is given the dialog, and only then is it shown. Files that the dialog needs at start
  // must already be in the directory.
  void Open() {
    dialog = std::make_unique<CTavrineDlg>(window, directory.Environment(clock.Source()));
    window.Initialise(*dialog);
    window.show();
    // Mouse and key events are meant for a window that is on screen, so nothing is sent before it
    // is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // The ids come back in the order of `kAllInputs`, so an expected list must name them in that
  // order. Messages, Clear and Done are not part of that set: they stay enabled in the test that
  // expects an empty result.
  std::vector<int> EnabledInputs() const {
    std::vector<int> enabled;
    for (int id : ControlGroup::kAllInputs) {
      if (window.Control(id)->isEnabled()) enabled.push_back(id);
    }
    return enabled;
  }

  // Reads the rows from the model rather than the view, so lines scrolled out of sight are
  // included and the last entry is the newest line at the bottom.
  QStringList Messages() {
    auto* list = qobject_cast<QListView*>(window.Control(ControlId::kMessages));
    QStringList lines;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
      lines.append(list->model()->index(row, 0).data().toString());
    }
    return lines;
  }

  // The id must belong to a line edit; for another kind of control the cast gives null.
  QString Text(int id) { return qobject_cast<QLineEdit*>(window.Control(id))->text(); }

  // Replaces what the box holds, key by key, as the operator does.
  void Type(int id, const QString& text) {
    // Ctrl+A selects the old text so that the first typed character replaces it. An empty `text`
    // sends no such character and leaves the old text selected, so a test that wants an empty box
    // adds a Backspace.
    QWidget* box = window.Control(id);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    TypeCharacters(box, text);
  }

  void Click(int id) { QTest::mouseClick(window.Control(id), Qt::LeftButton); }

  // SELECT of `path`, given as the file system spells it.
  void Select(const std::string& path) {
    // Set before the click, because the chooser callback reads it while the click is being
    // handled.
    chosenFile = QString::fromUtf8(path);
    Click(ControlId::kSelect);
  }

  QSlider& Slider(int id) { return *qobject_cast<QSlider*>(window.Control(id)); }

  // Drags a slider's handle to a fraction of its height, 0 the top and 1 the bottom.
  void DragSlider(int id, double fraction) {
    // The height less one keeps the target on the slider: at a height of 101, fraction 0.5 aims at
    // row 50 and fraction 1 at row 100, the last one.
    QSlider& slider = Slider(id);
    DragSliderHandle(
        slider, QPoint(slider.width() / 2, static_cast<int>(fraction * (slider.height() - 1))));
  }

  // From the sample settings through a SELECT of the sample distribution.
  void LoadSampleData() {
    // The order is fixed: files first, then the window, then the click. Afterwards only the
    // vehicle count is enabled, so a test types a count before it uses other inputs.
    CopySampleFiles();
    Open();
    Select(directory.PathOf("dynamic_vehicles.sqf"));
  }

  // The dialog takes its time from here, so a run does not depend on the day or hour it happens.
  PinnedClock clock{TuesdayAfternoon()};
  TempModuleDirectory directory;
  // What the open-file chooser answers: a path, or nothing as when the operator cancels.
  std::optional<QString> chosenFile;
  // The callback looks at `chosenFile` at each call, so one test can answer several SELECTs with
  // different paths.
  QtDialogWindow window{nullptr,
                        [this](QWidget*, const QString&, const QString&) { return chosenFile; }};
  // Null until Open has run.
  std::unique_ptr<CTavrineDlg> dialog;
};

// The files are deliberately not copied, so the directory holds no settings when the dialog
// starts.
TEST_F(DialogRunTest, WithoutDefaultsFileOneErrorLineAndEveryInputDisabled) {
  Open();
  EXPECT_EQ(Messages(), QStringList{"Error locating or opening configuration data: cannot run."});
  EXPECT_EQ(EnabledInputs(), std::vector<int>{});
  // These three must survive the failed start, so that the operator can still read the message and
  // leave.
  for (int id : {ControlId::kMessages, ControlId::kClearAndReset, ControlId::kDone}) {
    EXPECT_TRUE(window.Control(id)->isEnabled()) << id;
  }
}

TEST_F(DialogRunTest, WithSampleSettingsOpensReadyForSelect) {
  CopySampleFiles();
  Open();
  EXPECT_EQ(Messages(), QStringList{});
  // Before a SELECT the path box holds a single space, not an empty text.
  EXPECT_EQ(Text(ControlId::kDistributionPath), " ");
  EXPECT_EQ(EnabledInputs(), (std::vector<int>{ControlId::kDistributionPath, ControlId::kSelect}));
  // The box and the form are checked apart: one is what the operator sees, the other what the
  // dialog works with.
  EXPECT_EQ(Text(ControlId::kOutputFileName), "tavrine_spawn");
  EXPECT_EQ(dialog->Form().outputFileName, "tavrine_spawn");
}

TEST_F(DialogRunTest, SelectCountAndBuildSqlWriteTheFileAndReportTheSpawnedVehicles) {
  LoadSampleData();
  EXPECT_TRUE(dialog->Distribution().loaded);
  // A loaded distribution opens the count alone; a count above zero then opens Build SQL and the
  // other inputs.
  EXPECT_EQ(EnabledInputs(), std::vector<int>{ControlId::kVehicleCount});
  EXPECT_EQ(Text(ControlId::kDistributionPath).toStdString(),
            directory.PathOf("dynamic_vehicles.sqf"));

  Type(ControlId::kVehicleCount, "3");
  EXPECT_EQ(dialog->Form().vehicleCount, 3);
  EXPECT_TRUE(window.Control(ControlId::kBuildSql)->isEnabled());
  Type(ControlId::kStartingObjectId, "100");
  EXPECT_EQ(dialog->Form().startingObjectId, 100);

  Click(ControlId::kBuildSql);
  const QStringList lines = Messages();
  // Stops the test here on an empty list, since `back()` needs at least one line.
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.back(), "Spawned 3 vehicles.");
  // One indented line per vehicle, told from the closing "Spawned" line by its four leading
  // blanks.
  EXPECT_EQ(lines.filter(QRegularExpression("^    Spawning ")).size(), 3);
  const std::string sql = directory.ReadFile("tavrine_spawn.sql");
  // Three vehicles numbered from 100 take 100, 101 and 102, so finding the first and the last
  // shows where the numbering starts and ends.
  EXPECT_NE(sql.find("100,"), std::string::npos);
  EXPECT_NE(sql.find("102,"), std::string::npos);
  auto* list = qobject_cast<QListView*>(window.Control(ControlId::kMessages));
  // The list may move to its newest line only after the click has returned, so this polls. Rows
  // count from zero, hence the size less one.
  QTRY_COMPARE(list->currentIndex().row(), lines.size() - 1);
}

// "Show Map" after a build opens the map window over the form: one mark per vehicle where its
// row put it, a legend that adds up; "Clear Messages and Reset" turns the button off again.
TEST_F(DialogRunTest, ShowMapAfterABuildOpensTheMapWindowWithOneMarkPerVehicle) {
  LoadSampleData();
  Type(ControlId::kVehicleCount, "4");
  // A count alone is not enough: there is no picture to show until a build has finished.
  EXPECT_FALSE(window.Control(ControlId::kShowMap)->isEnabled());
  Click(ControlId::kBuildSql);
  ASSERT_TRUE(window.Control(ControlId::kShowMap)->isEnabled());
  Click(ControlId::kShowMap);

  MapWindow* map = window.ShownMapWindow();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(map));
  EXPECT_TRUE(map->isWindow());
  EXPECT_EQ(map->windowModality(), Qt::NonModal);
  const PlacementCollector* picture = map->Viewer().Picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Count(), 4);
  EXPECT_FALSE(picture->ShowsDensity());
  ASSERT_EQ(picture->Marks().size(), 4u);
  // Each vehicle is counted under one legend entry, so the counts add up to the four that were
  // built.
  int64_t legendTotal = 0;
  for (const LegendEntry& entry : LegendEntries(*picture)) legendTotal += entry.count;
  EXPECT_EQ(legendTotal, 4);

  const QImage& image = map->Canvas().Image();
  // Needs the same size and view as the painted image; with others the computed points would miss
  // the marks.
  const MapTransform transform(picture->Subject(), map->Viewer().Size(), map->Viewer().View());
  for (const VehiclePlacement& mark : picture->Marks()) {
    const ScreenPoint at = transform.ToScreen(mark.x, mark.y);
    // The fraction is cut off to get a whole pixel. The check asks only that something other than
    // bare map was painted there, whatever the mark's colour.
    const QRgb shown = image.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    const Rgb fill = picture_colours::kMapFill;
    EXPECT_NE(QColor(shown), QColor(fill.red, fill.green, fill.blue)) << "no mark at its place";
  }

  Click(ControlId::kClearAndReset);
  EXPECT_FALSE(window.Control(ControlId::kShowMap)->isEnabled());
}

// A map window left open shows the next build as soon as it is written, where it stands; a
// closed one stays closed.
TEST_F(DialogRunTest, OpenMapWindowShowsTheNextBuildClosedOneStaysClosed) {
  LoadSampleData();
  Type(ControlId::kVehicleCount, "4");
  Click(ControlId::kBuildSql);
  Click(ControlId::kShowMap);
  MapWindow* map = window.ShownMapWindow();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(map));

  // Built with the map window still open and without another click on Show Map, so the count of 9
  // can only come from the build itself.
  Type(ControlId::kVehicleCount, "9");
  Click(ControlId::kBuildSql);
  ASSERT_NE(map->Viewer().Picture(), nullptr);
  EXPECT_EQ(map->Viewer().Picture()->Count(), 9);

  // The pointer is used again below, so closing must hide the window and not delete it. Show Map
  // then brings the newest picture, of 2 vehicles, into that same window.
  map->close();
  Type(ControlId::kVehicleCount, "2");
  Click(ControlId::kBuildSql);
  EXPECT_FALSE(map->isVisible());
  Click(ControlId::kShowMap);
  EXPECT_EQ(map->Viewer().Picture()->Count(), 2);
}

// Past 20,000 vehicles the window shows the density view; its legend still adds up.
TEST_F(DialogRunTest, ShowMapPastTwentyThousandVehiclesShowsTheDensityView) {
  LoadSampleData();
  // One more than the limit, the smallest count that switches to the density view.
  Type(ControlId::kVehicleCount, "20001");
  Click(ControlId::kBuildSql);
  Click(ControlId::kShowMap);
  ASSERT_NE(window.ShownMapWindow(), nullptr);
  const PlacementCollector* picture = window.ShownMapWindow()->Viewer().Picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->ShowsDensity());
  int64_t legendTotal = 0;
  for (const LegendEntry& entry : LegendEntries(*picture)) legendTotal += entry.count;
  EXPECT_EQ(legendTotal, 20001);
}

// The cases run in order on one form, and later steps build on what earlier ones left there.
TEST_F(DialogRunTest, TypedValuesReachTheFormAndBadOnesAreReplaced) {
  LoadSampleData();
  Type(ControlId::kVehicleCount, "12");
  struct Case {
    int id;
    const char* typed;
    const char* shown;
  };
  // An out-of-range number is replaced by the limit and shown in the box's own format, so 20000
  // becomes 15360.0000 and 99 digits become 18. An accepted value keeps the operator's spelling:
  // 1000 does not turn into 1000.0000.
  const Case cases[] = {
      {ControlId::kXMax, "20000", "15360.0000"},
      {ControlId::kXMin, "1000", "1000"},
      {ControlId::kYMax, "800.5", "800.5"},
      {ControlId::kObjectUidDigits, "99", "18"},
      {ControlId::kOutputFileName, "second_run", "second_run"},
  };
  for (const Case& c : cases) {
    Type(c.id, c.typed);
    EXPECT_EQ(Text(c.id), c.shown) << c.id;
  }
  const FormState& form = dialog->Form();
  // Typed before the loop: edits in other boxes must not disturb it.
  EXPECT_EQ(form.vehicleCount, 12);
  EXPECT_EQ(form.mapRange.xMax, 15360.0f);
  EXPECT_EQ(form.mapRange.xMin, 1000.0f);
  EXPECT_EQ(form.mapRange.yMax, 800.5f);
  EXPECT_EQ(form.objectUidDigits, 18);
  EXPECT_EQ(form.outputFileName, "second_run");

  // Starts from the 18 left by the loop: two clicks go to 17 and then 16, in the form and in the
  // box.
  Click(ControlId::kMinus);
  Click(ControlId::kMinus);
  EXPECT_EQ(dialog->Form().objectUidDigits, 16);
  EXPECT_EQ(Text(ControlId::kObjectUidDigits), "16");

  // Typing nothing only selects the old name; the Backspace removes it. Without an output name
  // there must be no build.
  Type(ControlId::kOutputFileName, "");
  QTest::keyClick(window.Control(ControlId::kOutputFileName), Qt::Key_Backspace);
  EXPECT_FALSE(window.Control(ControlId::kBuildSql)->isEnabled());
  // A count of zero closes the other inputs again, the same state as just after a SELECT.
  Type(ControlId::kVehicleCount, "0");
  EXPECT_EQ(EnabledInputs(), std::vector<int>{ControlId::kVehicleCount});
}

// File names here are UTF-8 bytes: the window shows them decoded and hands them on unchanged.
TEST_F(DialogRunTest, NonAsciiFolderShowsDecodedAndItsFilesOpenByTheirBytes) {
  CopySampleFiles();
  // The two escaped bytes are the UTF-8 form of é.
  const std::string folder = directory.PathOf("Fahrzeug\xC3\xA9/");
  std::filesystem::create_directory(folder);
  const std::string broken = folder + "broken.sqf";
  // The literal is split because a hex escape takes in every hex digit that follows, and the next
  // letters, b and e, are such digits. The temporary stream closes at the end of the statement, so
  // the file is complete before it is selected.
  std::ofstream(broken) << "header\n[\"K\xC3\xBC"
                           "belwagen\", many],\n];\n";
  const std::string good = folder + "dynamic_vehicles.sqf";
  std::filesystem::copy_file(directory.PathOf("dynamic_vehicles.sqf"), good);
  Open();

  Select(broken);
  // The dialog keeps the bad line as raw bytes, while the message list below shows the same line
  // decoded.
  EXPECT_EQ(dialog->Distribution().errorText,
            "Error parsing data line: [\"K\xC3\xBC"
            "belwagen\", many],");
  EXPECT_TRUE(Messages().contains(
      QString::fromUtf8(" Reader reports: Error parsing data line: [\"Kübelwagen\", many],")))
      << Messages().join("\n").toStdString();

  // A good file after a broken one must load in the same run, with the path decoded in the box and
  // unchanged in the dialog.
  Select(good);
  EXPECT_EQ(Text(ControlId::kDistributionPath), QString::fromUtf8(good));
  EXPECT_EQ(dialog->Distribution().filePath, good);
  EXPECT_TRUE(dialog->Distribution().loaded);
}

TEST_F(DialogRunTest, TypedNonAsciiOutputNameNamesTheSqlFileInUtf8) {
  LoadSampleData();
  Type(ControlId::kVehicleCount, "2");
  Type(ControlId::kOutputFileName, QString::fromUtf8("Fahrzeugé_lauf"));
  // The typed character arrives in the form as two UTF-8 bytes, which then name the file on disk.
  EXPECT_EQ(dialog->Form().outputFileName, "Fahrzeug\xC3\xA9_lauf");
  EXPECT_EQ(Text(ControlId::kOutputFileName), QString::fromUtf8("Fahrzeugé_lauf"));
  Click(ControlId::kBuildSql);
  EXPECT_EQ(Messages().back(), "Spawned 2 vehicles.");
  EXPECT_NE(directory.ReadFile("Fahrzeug\xC3\xA9_lauf.sql"), "");
}

// Each row starts from the state the row before left, so it also shows that a click in one group
// leaves the other alone: Not Damaged keeps the empty fuel of the first row. That first row
// expects random damage without a damage click, as this is the mode the form starts with.
TEST_F(DialogRunTest, RadioClicksSetTheModesAndTheSliders) {
  LoadSampleData();
  Type(ControlId::kVehicleCount, "5");
  struct Case {
    int click;
    FuelMode fuelMode;
    DamageMode damageMode;
    bool fuelSliders;
    bool damageSliders;
  };
  const Case cases[] = {
      {ControlId::kNoFuel, FuelMode::kEmpty, DamageMode::kRandom, false, true},
      {ControlId::kNotDamaged, FuelMode::kEmpty, DamageMode::kNone, false, false},
      {ControlId::kFullFuel, FuelMode::kFull, DamageMode::kNone, false, false},
      {ControlId::kRandomFuel, FuelMode::kRandom, DamageMode::kNone, true, false},
      {ControlId::kRandomDamage, FuelMode::kRandom, DamageMode::kRandom, true, true},
  };
  for (const Case& c : cases) {
    Click(c.click);
    EXPECT_EQ(dialog->Form().fuelMode, c.fuelMode) << c.click;
    EXPECT_EQ(dialog->Form().damageMode, c.damageMode) << c.click;
    // One slider stands for each pair here: the minimum for fuel, the maximum for damage.
    EXPECT_EQ(window.Control(ControlId::kFuelMin)->isEnabled(), c.fuelSliders) << c.click;
    EXPECT_EQ(window.Control(ControlId::kDamageMax)->isEnabled(), c.damageSliders) << c.click;
  }
}

// The higher the handle, the higher the value; the minimum never stays above the maximum.
TEST_F(DialogRunTest, SliderDragsSetTheValuesAndKeepMinimumBelowMaximum) {
  LoadSampleData();
  Type(ControlId::kVehicleCount, "5");
  // The sliders accept drags only in the random modes.
  Click(ControlId::kRandomFuel);
  Click(ControlId::kRandomDamage);
  // Pointers to form members let the same steps run for fuel and for damage.
  struct Pair {
    int minimumId;
    int maximumId;
    const int32_t FormState::*minimum;
    const int32_t FormState::*maximum;
  };
  const Pair pairs[] = {
      {ControlId::kFuelMin, ControlId::kFuelMax, &FormState::fuelMinimum, &FormState::fuelMaximum},
      {ControlId::kDamageMin, ControlId::kDamageMax, &FormState::damageMinimum,
       &FormState::damageMaximum},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.minimumId);
    // The maximum goes to the middle first, so that the minimum can later be pulled past it.
    DragSlider(pair.maximumId, 0.5);
    // The slider counts down from the top, so the form's value is 100 less the slider's. The exact
    // middle depends on the handle's size, hence the loose bounds.
    const int32_t middle = 100 - Slider(pair.maximumId).value();
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 100);
    EXPECT_EQ(dialog->Form().*pair.maximum, middle);

    // At the top the slider reads 0 and the form 100. That is above the maximum left in the
    // middle, so the maximum must follow to 100 and its handle to the top.
    DragSlider(pair.minimumId, 0.0);
    EXPECT_EQ(Slider(pair.minimumId).value(), 0);
    EXPECT_EQ(dialog->Form().*pair.minimum, 100);
    EXPECT_EQ(dialog->Form().*pair.maximum, 100);
    EXPECT_EQ(Slider(pair.maximumId).value(), 0);
  }
}

// A build long enough to show the progress dialog, stopped with its Cancel button: the window
// painted on, no file stands in the folder, the last line says the build was cancelled and no
// Spawned line follows.
TEST_F(DialogRunTest, CancelInTheProgressDialogWritesNothingAndSaysSo) {
  LoadSampleData();
  Type(ControlId::kVehicleCount, "5000000");
  const std::size_t filesBefore = directory.FileCount();
  bool pressed = false;
  // The click on Build SQL returns only when the build is over, so the Cancel press has to come
  // from a timer that fires while the build lets events through.
  QTimer pressCancel;
  pressCancel.setInterval(10);
  QObject::connect(&pressCancel, &QTimer::timeout, [&] {
    QProgressDialog* progress = window.Progress();
    // Early ticks find no dialog or a hidden one and simply wait for the next; after the press,
    // later ticks do nothing.
    if (pressed || progress == nullptr || !progress->isVisible()) return;
    // Set before the click, so a tick that arrives while the click is being handled cannot press
    // again.
    pressed = true;
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
  });
  pressCancel.start();
  Click(ControlId::kBuildSql);
  pressCancel.stop();

  // Shows that the build lasted long enough for the dialog to appear; otherwise the checks below
  // would say nothing about cancelling.
  EXPECT_TRUE(pressed);
  EXPECT_EQ(window.Progress(), nullptr);
  const QStringList lines = Messages();
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.back().toStdString(), "Cancelled writing SQL file " +
                                            directory.PathOf("tavrine_spawn.sql") +
                                            " -- nothing was written.");
  EXPECT_TRUE(lines.filter(QRegularExpression("^Spawned")).isEmpty());
  EXPECT_FALSE(directory.Exists("tavrine_spawn.sql"));
  // Catches leftovers under another name too, such as a partly written file.
  EXPECT_EQ(directory.FileCount(), filesBefore);
}

}  // namespace

}  // namespace tavrine
