#pragma once

#include <cstdint>
#include <string>

namespace Foundation {

/// A random identifier in the usual form of 36 characters. It does not use up the game's random numbers.
std::string NewGuid();
/// Makes the identifiers that follow the same for the same seed, as a run that is played again from the same input
/// needs; without it they differ from run to run.
void SeedGuids(std::uint64_t seed);

}  // namespace Foundation
