#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "commands/command_context.h"
#include "commands/run_settings.h"
#include "config/config_store.h"
#include "tests/support/input_files.h"
#include "tests/support/pinned_clock.h"
#include "tests/support/settings_files.h"
#include "tests/support/temp_module_directory.h"

namespace tavrine {

// A module directory of its own, a pinned clock, settings files with the given defaults and the
// message list that the commands fill.
class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override { moduleDirectory_ = directory_.Path(); }

  void TearDown() override { config_.reset(); }

  // Writes the bytes exactly as given into the module directory and returns the path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    return directory_.WriteFile(name, bytes);
  }

  std::string ReadBytes(std::string_view name) const { return directory_.ReadFile(name); }

  // Reads the settings as a run reads them. Whatever their checks say, the commands take the spec
  // file and the SQL file's lines from them, as the window does after a failed start; the checks'
  // lines are not kept.
  void LoadSettings(const Settings& defaults) {
    WriteSettingsFiles(directory_, defaults);
    config_ = std::make_unique<ConfigStore>(moduleDirectory_ + std::string(kDefaultsFileName));
    ASSERT_TRUE(config_->DefaultsLoaded());
    ASSERT_TRUE(config_->OverridesLoaded());
    settings_ = RunSettings();
    ReadRunSettings(*config_, settings_, [](const Message&) {});
  }

  CommandContext Context() const { return CommandContext{settings_, moduleDirectory_, sink_}; }

  PinnedClock clock_{PinnedLocalTime()};
  TempModuleDirectory directory_;
  std::string moduleDirectory_;
  std::unique_ptr<ConfigStore> config_;
  RunSettings settings_;
  std::vector<std::string> messages_;
  std::vector<MessageKind> kinds_;  // of each message, in the same order
  MessageSink sink_ = [this](const Message& message) {
    messages_.push_back(message.text);
    kinds_.push_back(message.kind);
  };
};

}  // namespace tavrine
