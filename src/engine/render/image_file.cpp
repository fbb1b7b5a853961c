/*
 * Turns PNG and JPEG bytes into textures and rows of pixels into PNG bytes. The leading bytes
 * choose the decoder, whatever the file's extension says. The size check and the row flip serve
 * decoders too: the JPEG one checks the header's size before it decodes, and flips the rows
 * afterwards.
 */
#include "engine/render/image_file.h"

#include <stb/stb_image_write.h>

#include "engine/assets/asset_file.h"
#include "engine/render/jpeg_image.h"
#include "engine/render/png_image.h"
#include "engine/storage/input_limits.h"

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
    return DecodeImage(bytes, [](int, int) {});
}

Ref<Texture> DecodeImage(const std::string& bytes, ImageSizeCheck checkSize) {
    if (bytes.starts_with(kPngSignature)) {
        return DecodePng(bytes, checkSize);
    }
    if (bytes.starts_with("\xFF\xD8")) {
        return DecodeJpeg(bytes, checkSize);
    }
    // Reached when the start of the PNG signature matches but the whole does not, so the file is
    // reported as damaged rather than as an unknown format.
    if (bytes.starts_with("\x89PNG")) {
        throw Error("the image is damaged");
    }
    throw Error("not a PNG or JPEG image");
}

void CheckImageSize(std::uint32_t width, std::uint32_t height) {
    const std::string size =
        ToString(static_cast<std::int64_t>(width)) + " by " + ToString(static_cast<std::int64_t>(height)) + " pixels";
    if (const auto side = static_cast<std::uint32_t>(Limits().textureSide); width > side || height > side) {
        throw Error("the image is too large: it is " + size + ", and a texture is at most " +
                    ToString(Limits().textureSide) + " a side");
    }
    // Widened before the product, which in 32 bits would wrap: 65536 by 65536 would come out as 0
    // and pass.
    if (std::int64_t{width} * height > Limits().imagePixels) {
        throw Error("the image is too large: it is " + size + ", and an image is at most " +
                    ToString(Limits().imagePixels) + " pixels");
    }
}

void FlipRows(std::span<Pixel> pixels, int width) {
    const auto rowWidth = static_cast<std::size_t>(width);
    const std::size_t rows = pixels.size() / rowWidth;
    // Of five rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (std::size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + top * rowWidth, pixels.begin() + (top + 1) * rowWidth,
                         pixels.begin() + bottom * rowWidth);
    }
}

std::string EncodePng(int width, std::span<const Pixel> pixels) {
    const int height = Divide(static_cast<int>(pixels.size()), width);
    const auto append = [](void* bytes, void* data, int size) {
        static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
    };
    std::string bytes;
    // Begins at the last row and steps back by a negative stride, so the encoder gets the top row
    // first without a flipped copy: for 2 by 3 pixels it starts at pixel 4. Height 0 is ruled out
    // first, as it has no last row.
    if (height == 0 || !stbi_write_png_to_func(append, &bytes, width, height, kChannels, &pixels[(height - 1) * width],
                                               -width * kChannels)) {
        throw Error("The image cannot be encoded.");
    }
    return bytes;
}

}  // namespace Engine
