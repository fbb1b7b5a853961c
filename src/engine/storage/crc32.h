#pragma once

namespace Engine {

/// CRC-32 as zip and PNG compute it, going on from `crc`, the sum of what came before, so that a text can be summed in
/// pieces; 0 starts a text.
std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes);

}  // namespace Engine
