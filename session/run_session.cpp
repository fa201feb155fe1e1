/*
 * Owns what SELECT and the builds share, the loaded data and the random state, and passes it to
 * the commands with a context made afresh for each call. LoadSettings comes first, then Select,
 * then NewBuild.
 */
#include "session/run_session.h"

#include <utility>

#include "config/path_text.h"

namespace tavrine {

// The folder is taken from the member defaultsPath_, as the argument has been moved from by then;
// defaultsPath_ must therefore stay declared before settingsFolder_.
RunSession::RunSession(std::string defaultsPath, ConfigStore::WriteBack writeBack,
                       LocalTimeSource clock, MessageSink appendMessage)
    : defaultsPath_(std::move(defaultsPath)),
      settingsFolder_(FolderOfPath(defaultsPath_)),
      writeBack_(writeBack),
      clock_(std::move(clock)),
      appendMessage_(std::move(appendMessage)) {}

bool RunSession::LoadSettings() {
  config_ = std::make_unique<ConfigStore>(defaultsPath_, writeBack_);
  return ReadRunSettings(*config_, settings_, appendMessage_);
}

void RunSession::Reset() {
  distribution_.Reset();
  specData_.Reset();
  random_.Reseed(SeedFromLocalTime(clock_()));
}

SelectResult RunSession::Select(const FileChooser& chooser) {
  return RunSelect(Context(), chooser, distribution_, specData_, random_, clock_);
}

void RunSession::Reseed(int32_t seed) {
  random_.Reseed(seed);
  random_.StartCommandsFromSeed();
}

BuildSession RunSession::NewBuild(const FormValues& values, std::optional<std::tm> timeStamp) {
  return BuildSession({Context(), values, distribution_, specData_, random_, timeStamp});
}

}  // namespace tavrine
