// One large Build SQL run on made-up input files of 10,000 classes, pinned by the checksums of
// the file and of the message lines that the tool wrote for the same seed and time before its
// row building was made fast. The golden files hold a few rows; this run holds the rare cases
// (values that round at a digit boundary, long class lists, every TYPE) in bulk.
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "bench/workload_files.h"
#include "command_test_fixture.h"
#include "commands/build_sql_command.h"
#include "config/run_random.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

// 64-bit FNV-1a.
class Checksum {
 public:
  void Add(std::string_view bytes) {
    for (const char c : bytes) {
      value_ ^= static_cast<unsigned char>(c);
      value_ *= 0x100000001b3u;
    }
  }
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325u;
};

class LargeRunTest : public CommandTest {};

TEST_F(LargeRunTest, FixedSeedRunWritesThePinnedBytes) {
  LoadSettings({{"SQL_FILE_START_LINES", "1"},
                {"SQL_START_LINE_1", "INSERT INTO t VALUES"},
                {"SQL_FILE_STOP_LINES", "1"},
                {"SQL_STOP_LINE_1", "COMMIT;"}});
  const WorkloadFiles files = MakeWorkloadFiles(WorkloadShape{});
  TypeDistribution distribution;
  VehicleSpecData specData;
  ASSERT_TRUE(distribution.ReadFile(Write("dist.sqf", files.distribution)));
  ASSERT_TRUE(specData.ReadFile(Write("specs.txt", files.spec)));

  BuildSqlForm form;
  form.vehicleCount = 100000;
  form.startingObjectId = 2147400000;
  form.objectUidDigits = 8;
  form.fuelMode = FuelMode::kRandom;
  form.fuelMinimum = 10;
  form.fuelMaximum = 90;
  form.damageMode = DamageMode::kRandom;
  form.damageMinimum = 20;
  form.damageMaximum = 80;
  form.scaleValuesMax = 100;
  form.mapRange = {0.0f, 15360.0f, -7680.0f, 7680.0f};
  form.outputFileName = "large";
  form.timeStamp = PinnedLocalTime();
  RunRandom random;
  random.Reseed(SeedFromLocalTime(PinnedLocalTime()));
  random.StartCommandsFromSeed();
  ASSERT_TRUE(RunBuildSql(Context(), form, distribution, specData, random));

  const std::string bytes = ReadBytes("large.sql");
  Checksum file;
  file.Add(bytes);
  Checksum messages;
  for (const std::string& line : messages_) {
    messages.Add(line);
    messages.Add("\n");
  }
  EXPECT_EQ(bytes.size(), 29262162u);
  EXPECT_EQ(messages_.size(), 100002u);
  EXPECT_EQ(file.Value(), 16224159189179679818u);
  EXPECT_EQ(messages.Value(), 13087414148353246866u);
  EXPECT_EQ(random.CommandState(), 313568486);
}

}  // namespace

}  // namespace tavrine
