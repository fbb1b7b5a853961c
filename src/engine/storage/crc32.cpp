#include "engine/storage/crc32.h"

#include <libdeflate.h>

namespace Engine {

// libdeflate's sum folds the bytes with the processor's carry-less multiply: some four times as fast as zlib's on a
// save of 1.5 MB, with the same result.
std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes) {
    return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

}  // namespace Engine
