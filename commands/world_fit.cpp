/*
 * Decides how many vehicles a build writes beside a world, and whether their ids and UIDs have
 * room there. Each function reports through the sink it is given; a refusal is an empty result or
 * false, which the caller must heed.
 */
#include "commands/world_fit.h"

#include <string>
#include <vector>

#include "commands/command_messages.h"
#include "commands/top_up.h"
#include "commands/uid_register.h"
#include "world/world.h"
#include "world/world_reader.h"

namespace tavrine {

namespace {

using namespace CommandMessage;

std::vector<std::string> ClassNames(const TypeDistribution& distribution) {
  std::vector<std::string> names;
  for (const DistributionEntry& entry : distribution.entries) names.push_back(entry.className);
  return names;
}

}  // namespace

std::optional<int32_t> VehiclesBesideWorld(const BuildSqlForm& form, bool topUp,
                                           const TypeDistribution& distribution,
                                           std::optional<TypeDistribution>& toppedUp,
                                           const MessageSink& append) {
  static const World kEmptyWorld;
  if (form.world != nullptr) append(WorldHolds(form.world->Summary(ClassNames(distribution))));
  if (!topUp) return form.vehicleCount;
  toppedUp = TopUpDistribution(distribution, form.world != nullptr ? *form.world : kEmptyWorld);
  const int64_t missing = CountsInAll(*toppedUp);
  if (missing == 0) {
    append(NothingMissing());
    return std::nullopt;
  }
  // With 10 vehicles asked for, 15 missing gives 10, while 4 missing gives 4 and a message. Past
  // this line the missing count is below the vehicle count, so the narrowing cast loses nothing.
  if (missing >= form.vehicleCount) return form.vehicleCount;
  append(TopUpWritesWhatIsMissing(form.vehicleCount, missing));
  return static_cast<int32_t>(missing);
}

bool IdsClearOfWorld(const BuildSqlForm& form, const MessageSink& append) {
  if (form.world == nullptr) return true;
  // Held in 64 bits so that adding the vehicle count cannot overflow near the top of the 32-bit
  // range.
  const int64_t first = form.startingObjectId;
  const std::optional<WorldIdClash> clash =
      FindIdClash(*form.world, first, first + form.vehicleCount);
  if (!clash) return true;
  // When the world offers no free id, the message gets the clashing id in its place.
  append(IdInWorld(IdClashText(*clash, form.world->FirstFreeId().value_or(clash->id))));
  return false;
}

bool EnoughUids(const BuildSqlForm& form, const UidRegister& uids, const MessageSink& append) {
  const int64_t free = uids.FreeAtStart();
  // A negative count means that the register sets no limit here. An exact fit passes: 10 free UIDs
  // do for 10 vehicles.
  if (free < 0 || free >= form.vehicleCount) return true;
  append(TooFewUids(form.vehicleCount, form.objectUidDigits, free));
  return false;
}

}  // namespace tavrine
