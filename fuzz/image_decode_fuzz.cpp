// Reads any bytes as an image file, which may be refused but must not go wrong. A PNG that is read has the size that
// its header gives.

#include "engine/render/image_file.h"
#include "engine/storage/input_limits.h"
#include "refusal.h"

namespace {

using namespace Engine;

std::uint32_t SideAt(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Small enough that an image whose header asks for the most is quick to refuse or read.
    Limits().textureSide = 512;
    try {
        const Ref<Texture> texture = DecodeImage(std::string(reinterpret_cast<const char*>(bytes), size));
        const bool png = size >= 24 && bytes[0] == 0x89 && std::memcmp(bytes + 12, "IHDR", 4) == 0;
        if (png && (std::cmp_not_equal(texture->Width(), SideAt(bytes + 16)) ||
                    std::cmp_not_equal(texture->Height(), SideAt(bytes + 20)))) {
            __builtin_trap();
        }
    } catch (const Error& error) {
        FuzzRefusal::ExpectTold(error, {"the image is ", "not a PNG or JPEG image"});
    }
    Heap::FreeUnreferenced();
    return 0;
}
