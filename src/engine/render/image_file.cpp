#include "engine/render/image_file.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/assets/asset_file.h"
#include "engine/render/jpeg_scans.h"
#include "engine/render/png_image.h"

namespace Engine {
namespace {

constexpr int kChannels = sizeof(Pixel);

const AssetLoader kImageLoader({".png", ".jpg", ".jpeg"}, [](const AssetFile& file) -> Ref<EngineObject> {
    Ref<Texture> texture = DecodeImage(file.Bytes());
    file.ReadOptions(texture);
    return texture;
});

}  // namespace

Ref<Texture> DecodeImage(const std::string& bytes) {
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) {
        throw Error("not a PNG or JPEG image");
    }
    if (bytes.starts_with(kPngSignature)) {
        return DecodePng(bytes);
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max()));
    int width = 0, height = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr)) {
        throw Error("the image is damaged");
    }
    CheckJpegScans(bytes);
    Ref<Texture> texture = Make<Texture>(width, height);  // Refuses a huge image before it is unpacked.

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!decoded) {
        throw Error("the image is damaged");
    }
    const std::span topDown(reinterpret_cast<const Pixel*>(decoded.get()), static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        texture->SetBlock(0, height - 1 - row, width, topDown.subspan(row * width, width));
    }
    return texture;
}

std::string EncodePng(int width, std::span<const Pixel> pixels) {
    const int height = Divide(static_cast<int>(pixels.size()), width);
    const auto append = [](void* bytes, void* data, int size) {
        static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
    };
    std::string bytes;
    if (height == 0 || !stbi_write_png_to_func(append, &bytes, width, height, kChannels, &pixels[(height - 1) * width],
                                               -width * kChannels)) {
        throw Error("The image cannot be encoded.");
    }
    return bytes;
}

}  // namespace Engine
