#include "cli/headless_run.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "cli/cli_messages.h"
#include "cli/form_from_options.h"
#include "cli/map_picture.h"
#include "cli/progress_bar.h"
#include "cli/run_report.h"
#include "commands/build_sql_command.h"
#include "commands/command_messages.h"
#include "commands/config_load_report.h"
#include "commands/form_rules.h"
#include "commands/select_command.h"
#include "config/config_store.h"
#include "config/file_access.h"
#include "config/local_clock.h"
#include "config/module_directory.h"
#include "config/path_text.h"
#include "config/temporary_folder.h"
#include "config/text_conversion.h"
#include "picture/build_picture_subject.h"
#include "picture/placement_collector.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace {

std::string TimeText(const std::tm& time) {
  std::array<char, 64> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &time);
  return std::string(text.data(), length);
}

// The run's time stamp, fixed for its Build SQL: the one asked for, or the clock read once now,
// when the window's Build SQL reads it. Either way the summary can name the stamp the rows hold.
class FixedTimeStamp {
 public:
  explicit FixedTimeStamp(std::optional<std::tm> time) : time_(time) {
    OverrideLocalTimeSource([time] { return time; });
  }
  ~FixedTimeStamp() { OverrideLocalTimeSource({}); }
  FixedTimeStamp(const FixedTimeStamp&) = delete;
  FixedTimeStamp& operator=(const FixedTimeStamp&) = delete;
  const std::optional<std::tm>& Time() const { return time_; }

 private:
  std::optional<std::tm> time_;
};

// A private folder for the rows bound for standard output: they are built whole, as a file is,
// before the first byte goes out. It goes with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder() : path_(MakeTemporaryFolder("tavrine-cli-").value_or(std::string())) {}
  ~TemporaryFolder() {
    if (path_.empty()) return;
    RemoveFile(RowsPath());
    RemoveEmptyFolder(path_);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  bool Made() const { return !path_.empty(); }
  std::string RowsPath() const { return path_ + "rows.sql"; }

 private:
  std::string path_;
};

bool CopyFileTo(const std::string& path, std::ostream& out) {
  std::ifstream in(NativePath(path), std::ios::binary);
  if (!in) return false;
  out << in.rdbuf();
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace

int RunHeadless(const CliOptions& options, const RunStreams& streams) {
  using namespace CliMessage;
  RunReport report(streams.messages, options.verbosity);
  const MessageSink& append = report.Sink();

  // Settings: those beside the executable, as the window reads them, or the file named.
  const std::string moduleDirectory = ModuleDirectory();
  const std::string defaultsPath =
      options.settingsFile.value_or(moduleDirectory + std::string(kDefaultsFileName));
  const ConfigStore config(defaultsPath, ConfigStore::WriteBack::kNever);
  const ConfigLoadReport load = ReportConfigLoad(config);
  for (const std::string& line : load.lines) append(line);
  if (!load.usable) return report.Fail();
  FormSettings settings;
  if (!ReadFormSettings(config, settings, append)) return report.Fail();
  TakeStatementSizeIntoSettings(options, settings);

  FormValues values = StartingFormValues(settings);
  if (const std::optional<std::string> refused = TakeOptionsIntoForm(options, settings, values)) {
    return ReportUsageError(streams.messages, *refused);
  }
  const bool toStandardOutput = options.output == kStandardOutput;
  if (!options.output && values.outputFileName.empty()) {
    return ReportUsageError(streams.messages, kNoOutputName);
  }
  // Where the window writes, unless told otherwise.
  const std::string outputPath =
      options.output.value_or(moduleDirectory + values.outputFileName + ".sql");

  // SELECT, with the file named in place of the operator's choice. The spec file lies beside
  // the settings, as it lies beside the executable for the window.
  const std::string settingsFolder = FolderOfPath(defaultsPath);
  const CommandContext context{config, settingsFolder, append};
  const FileChooser namedFile = [&options](const std::string&, const std::string&) {
    return options.distributionFile;
  };
  TypeDistribution distribution;
  VehicleSpecData specData;
  const SelectResult selected = RunSelect(context, namedFile, distribution, specData);
  if (!selected.completed) return report.Fail();
  int32_t commandRandomState = selected.commandRandomState;
  if (options.seed) {
    specData.Reseed(*options.seed);
    commandRandomState = specData.Seed();
  }
  const int32_t seed = commandRandomState;

  // Build SQL, with a bar on a terminal for builds that take a while.
  const FixedTimeStamp timeStamp(options.time ? options.time : CurrentLocalTime());
  std::unique_ptr<ProgressBar> bar;
  BuildSqlListener listener;
  if (streams.messagesOnTerminal && options.verbosity != Verbosity::kQuiet) {
    bar = std::make_unique<ProgressBar>(streams.messages, values.vehicleCount);
    report.ShowAlongside(bar.get());
    listener.progress = [&bar](int64_t rowsWritten, int64_t) {
      bar->Update(rowsWritten);
      return true;
    };
  }
  const BuildSqlForm form = MakeBuildSqlForm(settings, values);
  // The picture is collected as the rows go by, in memory that does not grow with their number.
  std::optional<PlacementCollector> picture;
  if (options.picture) {
    const std::string fileName = toStandardOutput
                                     ? std::string(kStandardOutputName)
                                     : outputPath.substr(FolderOfPath(outputPath).size());
    picture.emplace(BuildPictureSubject(settings.mapBounds, form.mapRange, distribution, specData,
                                        fileName, seed));
    listener.placed = [&picture](const VehiclePlacement& placement) { picture->Add(placement); };
  }
  std::optional<TemporaryFolder> rowsFolder;
  if (toStandardOutput) {
    rowsFolder.emplace();
    if (!rowsFolder->Made()) {
      append(std::string(kErrorMakingTemporaryFile));
      return report.Fail();
    }
  }
  const std::string writtenPath = rowsFolder ? rowsFolder->RowsPath() : outputPath;
  const bool written = RunBuildSqlInto(writtenPath, context, form, distribution, specData,
                                       commandRandomState, listener);
  if (bar) bar->Clear();
  if (!written) return report.Fail();
  if (toStandardOutput && !CopyFileTo(writtenPath, streams.rows)) {
    append(std::string(kErrorWritingStandardOutput));
    return report.Fail();
  }

  std::string summary = std::string(kWrote) + IntToText(values.vehicleCount) +
                        std::string(kVehiclesTo) +
                        (toStandardOutput ? std::string(kStandardOutputName) : outputPath) +
                        std::string(kSeed) + IntToText(seed);
  if (timeStamp.Time()) summary += std::string(kTime) + TimeText(*timeStamp.Time()) + "\"";
  report.Say(summary + ".");

  if (picture) {
    std::string errorText;
    if (!WriteMapPicture(*picture, *options.picture, errorText)) {
      append(errorText);
      return report.Fail();
    }
    report.Say(std::string(kDrewMap) + *options.picture + ".");
  }
  return kExitWritten;
}
