#pragma once

#include "framework/core/data/xml_writer.h"

namespace QarnFramework {

/// A save game carries the checksum of its own text as the last int of its root element, so that a save damaged
/// anywhere is refused instead of being read as another game. To a reader that does not know it, it is one more int
/// that nothing asks for.
namespace SaveChecksum {

/// The key of the checksum among the root's ints.
inline constexpr std::string_view kKey = "checksum";

/// The text with its checksum added.
std::string Seal(std::string_view text);
/// The same in place, in the room before the text.
void Seal(WrittenText& text);

enum class State { Whole, Unsealed, Damaged };

/// Whether the text is the one that was sealed. A text without a checksum passes as one written before saves had
/// one, but only while its root holds no int that such saves did not have: a damaged checksum is no old save.
State Check(std::string_view text);

}  // namespace SaveChecksum

}  // namespace QarnFramework
