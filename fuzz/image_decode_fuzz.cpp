// Reads any bytes as an image file, which may be refused but must not go wrong. A PNG that is read has the size that
// its header gives. A PNG is read a second time with each chunk's check value made to match, so that a changed chunk
// reaches what reads it in place of refusing the file at its sum.

#include "checksums.h"
#include "engine/render/image_file.h"
#include "engine/storage/input_limits.h"
#include "refusal.h"

namespace {

using namespace Engine;

std::uint32_t SideAt(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

void ReadImage(const std::string& file) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    const std::size_t size = file.size();
    try {
        const Ref<Texture> texture = DecodeImage(file);
        const bool png = size >= 24 && bytes[0] == 0x89 && std::memcmp(bytes + 12, "IHDR", 4) == 0;
        if (png && (std::cmp_not_equal(texture->Width(), SideAt(bytes + 16)) ||
                    std::cmp_not_equal(texture->Height(), SideAt(bytes + 20)))) {
            __builtin_trap();
        }
    } catch (const Error& error) {
        FuzzRefusal::ExpectTold(error, {"the image is ", "not a PNG or JPEG image"});
    }
    Heap::FreeUnreferenced();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Small enough that an image whose header asks for the most is quick to refuse or read.
    Limits().textureSide = 512;
    const std::string file(reinterpret_cast<const char*>(bytes), size);
    ReadImage(file);
    if (const std::string summed = FuzzChecksums::WithPngChecksums(file); summed != file) {
        ReadImage(summed);
    }
    return 0;
}
