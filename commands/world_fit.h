#pragma once

#include <cstdint>
#include <optional>

#include "commands/build_sql_command.h"
#include "commands/command_context.h"
#include "vehicles/type_distribution.h"

namespace tavrine {

class UidRegister;

// What a build checks against the world as it stands before its first row, each with the line
// that says what it found. Without a world (form.world null) the IDs and UIDs meet nothing, and
// a top-up writes up to the distribution's counts.

// How many vehicles the build writes: the form's count, or for a top-up (`topUp`) no more than
// the world lacks, drawn from `toppedUp`, the distribution less the world. None, with the line
// that says so, when a top-up finds nothing missing. A world's line comes first.
std::optional<int32_t> VehiclesBesideWorld(const BuildSqlForm& form, bool topUp,
                                           const TypeDistribution& distribution,
                                           std::optional<TypeDistribution>& toppedUp,
                                           const MessageSink& append);

// False, with the line that names the clash and the first free ID, when an object ID of the
// build is the world's.
bool IdsClearOfWorld(const BuildSqlForm& form, const MessageSink& append);

// False, with the line that gives both figures, when the digits leave fewer UIDs free than the
// build draws.
bool EnoughUids(const BuildSqlForm& form, const UidRegister& uids, const MessageSink& append);

}  // namespace tavrine
