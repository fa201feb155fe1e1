#pragma once

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "commands/command_context.h"
#include "config/config_store.h"
#include "config/local_clock.h"

// 2014-08-26 09:05:03, a Tuesday: the clock that every command test runs on, so that the seed
// derived from it and every draw after it are the same on each run.
inline std::tm PinnedLocalTime() {
  std::tm time{};
  time.tm_year = 2014 - 1900;
  time.tm_mon = 8 - 1;
  time.tm_mday = 26;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 3;
  time.tm_wday = 2;
  time.tm_yday = 237;
  return time;
}

// A module directory of its own under the temporary directory, a pinned clock, settings made
// from given lines and the message list that the commands fill.
class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tavrine-commands-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    moduleDirectory_ = directory_ + "/";
    OverrideLocalTimeSource([] { return std::optional<std::tm>(PinnedLocalTime()); });
  }

  void TearDown() override {
    config_.reset();
    OverrideLocalTimeSource({});
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  // Writes the bytes exactly as given into the module directory and returns the path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    const std::string path = moduleDirectory_ + std::string(name);
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Settings from the given lines (each ending in CR LF), with an override file that changes
  // nothing.
  void LoadSettings(const std::vector<std::string>& lines) {
    std::string defaults = "[PROGRAM_CONFIG_FILE_NAME] = Tavrine.overrides\r\n";
    for (const std::string& line : lines) defaults += line + "\r\n";
    defaults += "[END]\r\n";
    Write("Tavrine.overrides", "// nothing overridden\r\n[END]\r\n");
    config_ = std::make_unique<ConfigStore>(Write("Tavrine.defaults", defaults));
    ASSERT_TRUE(config_->DefaultsLoaded());
    ASSERT_TRUE(config_->OverridesLoaded());
  }

  CommandContext Context() const { return CommandContext{*config_, moduleDirectory_, sink_}; }

  std::string directory_;
  std::string moduleDirectory_;
  std::unique_ptr<ConfigStore> config_;
  std::vector<std::string> messages_;
  MessageSink sink_ = [this](const std::string& line) { messages_.push_back(line); };
};
