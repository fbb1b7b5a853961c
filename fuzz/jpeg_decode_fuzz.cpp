// Reads any bytes as a JPEG file, which may be refused but must not go wrong. An image that is read is no larger than
// the limits allow.

#include "engine/render/jpeg_image.h"
#include "engine/storage/input_limits.h"
#include "refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Engine;
    // Small enough that an image whose frame asks for the most is quick to refuse or read, and that a file of many
    // scans is refused well before its time runs out.
    Limits().textureSide = 512;
    Limits().imagePixels = 512 * 256;
    Limits().jpegScans = 50;
    try {
        const Ref<Texture> texture = DecodeJpeg(std::string_view(reinterpret_cast<const char*>(bytes), size));
        if (texture->Width() > 512 || texture->Height() > 512 ||
            std::int64_t{texture->Width()} * texture->Height() > 512 * 256) {
            __builtin_trap();
        }
    } catch (const Error& error) {
        FuzzRefusal::ExpectTold(error, {"the image is "});
    }
    Heap::FreeUnreferenced();
    return 0;
}
