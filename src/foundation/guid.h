#pragma once

#include <string>

namespace Foundation {

/// A random identifier in the usual form of 36 characters. It does not use up the game's random numbers.
std::string NewGuid();

}  // namespace Foundation
