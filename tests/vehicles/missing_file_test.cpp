// Both readers meet a path with nothing at it the same way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/temp_folder.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

// One shape for both results, since one reader exposes fields and the other getters; a single loop
// can then check them alike.
struct ReadOutcome {
  bool read = false;
  bool loaded = false;
  std::string errorText;
  std::string filePath;
};

// `name` labels failures; `read` runs one reader on the path.
struct ReaderCase {
  const char* name;
  std::function<ReadOutcome(const std::string& path)> read;
};

TEST(MissingFileTest, NothingAtThePathFailsAndLeavesThePathEmpty) {
  const ReaderCase readers[] = {
      {"distribution",
       [](const std::string& path) {
         // A reader made anew for each call carries no path or error text over from an earlier
         // read.
         TypeDistribution distribution;
         const bool read = distribution.ReadFile(path);
         return ReadOutcome{read, distribution.loaded, distribution.errorText,
                            distribution.filePath};
       }},
      {"spec",
       [](const std::string& path) {
         VehicleSpecData data;
         const bool read = data.ReadFile(path);
         return ReadOutcome{read, data.Loaded(), data.ErrorText(), data.FilePath()};
       }},
  };
  // The folder exists but nothing is written to it, so just the file is missing, not its
  // directory.
  const TempFolder folder;
  for (const ReaderCase& reader : readers) {
    // Both readers fail on the same EXPECT lines; the trace tells which one it was.
    SCOPED_TRACE(reader.name);
    const ReadOutcome outcome = reader.read(folder.PathOf("missing.txt"));
    EXPECT_FALSE(outcome.read);
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(outcome.errorText, "Specified file does not exist.");
    EXPECT_EQ(outcome.filePath, "");
  }
}

}  // namespace

}  // namespace tavrine
