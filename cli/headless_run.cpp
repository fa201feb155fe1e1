#include "cli/headless_run.h"

#include <array>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "cli/cli_messages.h"
#include "cli/form_from_options.h"
#include "cli/interrupt_watch.h"
#include "cli/map_picture.h"
#include "cli/progress_bar.h"
#include "cli/run_report.h"
#include "commands/build_sql_command.h"
#include "commands/command_messages.h"
#include "commands/form_rules.h"
#include "config/config_store.h"
#include "config/line_writer.h"
#include "config/path_text.h"
#include "config/temporary_folder.h"
#include "config/text_conversion.h"
#include "session/run_session.h"

namespace tavrine {

namespace {

using namespace CliMessage;

// How often the build asks whether to go on: every row, so that a signal stops it at the next.
constexpr int32_t kRowsBetweenQuestions = 1;
// The progress bar needs no more than a look every so many rows.
constexpr int64_t kRowsBetweenBarUpdates = 1024;

std::string TimeText(const std::tm& time) {
  std::array<char, 64> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &time);
  return std::string(text.data(), length);
}

// One headless run, step by step, as the window goes: settings, form, SELECT, Build SQL, and
// the files put in place. Each step returns whether the run goes on; a run that stops has its
// exit status in status_.
class HeadlessRun {
 public:
  HeadlessRun(const CliOptions& options, const RunStreams& streams,
              const RunEnvironment& environment)
      : options_(options),
        streams_(streams),
        environment_(environment),
        report_(streams.messages, options.verbosity),
        toStandardOutput_(options.output == kStandardOutput),
        run_(options.settingsFile.value_or(environment.moduleDirectory +
                                           std::string(kDefaultsFileName)),
             ConfigStore::WriteBack::kNever, environment.clock, report_.Sink()) {}

  int Run() {
    const bool written = ReadSettings() && TakeOptions() && ChooseOutput() && Select() && Place() &&
                         Build() && DrawPicture() && PutInPlace();
    return written ? Summarise() : status_;
  }

 private:
  const MessageSink& Append() const { return report_.Sink(); }
  bool Fail() {
    status_ = report_.Fail();
    return false;
  }
  bool UsageError(std::string_view what) {
    status_ = ReportUsageError(streams_.messages, what);
    return false;
  }
  // Ends a run that a signal stopped: nothing of it stands, and the status names the signal.
  bool Interrupted() {
    report_.Fail();
    status_ = InterruptWatch::ExitStatusFor(interrupts_.Caught());
    return false;
  }
  std::string OutputName() const {
    return toStandardOutput_ ? std::string(kStandardOutputName) : outputPath_;
  }

  // The settings beside the executable, as the window reads them, or the file named.
  bool ReadSettings() { return run_.LoadSettings() || Fail(); }

  // The form as it starts, with what the options change.
  bool TakeOptions() {
    TakeStatementSizeIntoSettings(options_, run_.Settings());
    values_ = StartingFormValues(run_.Settings().form);
    if (const std::optional<std::string> refused =
            TakeOptionsIntoForm(options_, run_.Settings().form, values_)) {
      return UsageError(*refused);
    }
    return true;
  }

  // Where the window writes, unless told otherwise.
  bool ChooseOutput() {
    if (toStandardOutput_) return true;
    if (!options_.output && values_.outputFileName.empty()) return UsageError(kNoOutputName);
    outputPath_ = options_.output.value_or(
        OutputFilePath(environment_.moduleDirectory, values_.outputFileName));
    return true;
  }

  // SELECT, with the file named in place of the operator's choice. The spec file lies beside
  // the settings, as it lies beside the executable for the window.
  bool Select() {
    const FileChooser namedFile = [this](const std::string&, const std::string&) {
      return options_.distributionFile;
    };
    if (!run_.Select(namedFile).completed) return Fail();
    if (options_.seed) run_.Reseed(*options_.seed);
    seed_ = run_.Random().Seed();
    return true;
  }

  // The build with the command line's placement in place of the settings', and the map image
  // read before the first row, so that one that cannot be read ends the run with nothing
  // written. The image is read only for a picture, or when named here. The time stamp is the
  // one asked for, or the clock read once now; either way the summary can name it.
  bool Place() {
    timeStamp_ = options_.time ? options_.time : run_.Now();
    build_.emplace(run_.NewBuild(values_, timeStamp_));
    TakePlacementOptions(options_, build_->Placement());
    if (!build_->ReadWorld()) return Fail();
    StartAfterTheWorld();
    const bool imageWanted = options_.picture.has_value() || options_.mapImage.has_value();
    return !imageWanted || build_->ReadMapImage() || Fail();
  }

  // Without --start-id the object IDs run on from the world's highest, when the form's IDs can
  // hold the next; else they start where the form starts, and a clash is refused by the build.
  void StartAfterTheWorld() {
    const World* world = build_->TheWorld();
    if (options_.startingObjectId || world == nullptr) return;
    const std::optional<int64_t> firstFree = world->FirstFreeId();
    if (firstFree && *firstFree > values_.startingObjectId &&
        *firstFree <= std::numeric_limits<int32_t>::max()) {
      values_.startingObjectId = static_cast<int32_t>(*firstFree);
    }
  }

  // Build SQL into a file that no one sees yet, with a bar on a terminal for builds that take
  // a while, and the picture collected as the rows go by.
  bool Build() {
    writer_.emplace(toStandardOutput_ ? LineWriter::Scratch(TemporaryFilesFolder())
                                      : LineWriter(outputPath_));
    if (toStandardOutput_ && writer_->Failed()) {
      Append()(ErrorMakingTemporaryFile());
      return Fail();
    }
    if (options_.picture) {
      build_->CollectPicture(toStandardOutput_
                                 ? std::string(kStandardOutputName)
                                 : outputPath_.substr(FolderOfPath(outputPath_).size()));
    }
    const bool built = build_->RunInto(*writer_, OutputName(), Progress());
    if (bar_) bar_->Clear();
    // A signal after the last row's question finds the file complete: it goes all the same.
    if (interrupts_.Caught() != 0) return built ? Cancel() : Interrupted();
    // A top-up that finds nothing missing has nothing to write, and that is no failure.
    if (!built && build_->VehiclesPlanned() == 0) {
      status_ = kExitWritten;
      return false;
    }
    return built || Fail();
  }

  BuildProgress Progress() {
    BuildProgress progress;
    progress.interval = kRowsBetweenQuestions;
    const bool barWanted = streams_.messagesOnTerminal && options_.verbosity != Verbosity::kQuiet;
    // The bar counts to the rows the build sets out to write, which a top-up may make fewer than
    // the count asked for: it is made at the first question, which tells them.
    progress.goOn = [this, barWanted](int64_t rowsWritten, int64_t rowsTotal) {
      if (barWanted && !bar_) {
        bar_ = std::make_unique<ProgressBar>(streams_.messages, rowsTotal);
        report_.ShowAlongside(bar_.get());
      }
      if (bar_ && (rowsWritten % kRowsBetweenBarUpdates == 0 || rowsWritten == rowsTotal)) {
        bar_->Update(rowsWritten);
      }
      return interrupts_.Caught() == 0;
    };
    return progress;
  }

  // The picture's bytes, before anything is put in place, so that a signal meanwhile still
  // leaves nothing behind. A picture that cannot be drawn leaves the SQL standing.
  bool DrawPicture() {
    picture_ = build_->Picture();
    if (picture_ && !EncodeMapPicture(*picture_, *options_.picture, pictureBytes_, pictureError_)) {
      picture_.reset();
    }
    return interrupts_.Caught() == 0 || Cancel();
  }

  // Gives up a complete file that a signal stopped before it was put in place.
  bool Cancel() {
    writer_->Abandon();
    Append()(CommandMessage::CancelledWritingSql(OutputName()));
    return Interrupted();
  }

  // The SQL file and the picture take their names together, or the rows go to standard output
  // and the picture takes its name after them.
  bool PutInPlace() {
    if (toStandardOutput_ && !writer_->CopyTo(streams_.rows)) {
      Append()(ErrorWritingStandardOutput());
      return Fail();
    }
    const InterruptWatch::Held held;
    if (!toStandardOutput_ && !writer_->Close()) {
      ReportSqlFileNotWritten(outputPath_, writer_->FailureReason(), Append());
      return Fail();
    }
    if (picture_ && !WriteMapPictureBytes(pictureBytes_, *options_.picture, pictureError_)) {
      picture_.reset();
    }
    return true;
  }

  int Summarise() {
    report_.Say(
        Wrote(build_->VehiclesPlanned().value_or(values_.vehicleCount), OutputName(), seed_,
              timeStamp_ ? std::optional<std::string>(TimeText(*timeStamp_)) : std::nullopt));
    if (!options_.picture) return kExitWritten;
    if (!picture_) {
      Append()(PictureNotWritten(pictureError_));
      return report_.Fail();
    }
    report_.Say(DrewMap(*options_.picture));
    return kExitWritten;
  }

  const CliOptions& options_;
  const RunStreams& streams_;
  const RunEnvironment& environment_;
  RunReport report_;
  const InterruptWatch interrupts_;
  const bool toStandardOutput_;
  int status_ = kExitFailed;
  RunSession run_;
  FormValues values_;
  std::string outputPath_;
  int32_t seed_ = 0;
  std::optional<std::tm> timeStamp_;
  std::optional<BuildSession> build_;
  std::optional<LineWriter> writer_;
  std::unique_ptr<ProgressBar> bar_;
  std::shared_ptr<const PlacementCollector> picture_;
  std::string pictureBytes_;
  std::string pictureError_;
};

}  // namespace

int RunHeadless(const CliOptions& options, const RunStreams& streams,
                const RunEnvironment& environment) {
  return HeadlessRun(options, streams, environment).Run();
}

}  // namespace tavrine
