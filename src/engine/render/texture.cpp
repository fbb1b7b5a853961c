/*
 * Keeps textures as pixels in memory, each with a serial by which the graphics device is told to
 * forget its copy, and a revision that rises when pixels are written. The constructors share one
 * size check. A render texture holds no pixels here, so reading one gives a clear color. Those
 * loaded from files go through FromFile, which keeps the sum of their pixels within a limit until
 * their destructors give them back.
 */
#include "engine/render/texture.h"

#include "engine/assets/asset_file.h"
#include "engine/render/graphics.h"
#include "engine/storage/input_limits.h"

namespace Engine {

/// What a ".rendertexture" file holds.
class RenderTextureFormat : public Managed {
    QARN_DECLARE(RenderTextureFormat);

public:
    int width = 256;
    int height = 256;
    TextureFilter filter = TextureFilter::Bilinear;
};

QARN_CLASS(RenderTextureFormat, Managed) {
    QARN_STORED(width, height, filter);
}

namespace {

const AssetLoader kRenderTextureLoader({".rendertexture"}, [](const AssetFile& file) -> Ref<EngineObject> {
    const auto format = Make<RenderTextureFormat>();
    file.ReadFields(format);
    // FromFile may throw on the size that the file asks for, before any texture is made.
    const auto texture = RenderTexture::FromFile(format->width, format->height);
    texture->filter = format->filter;
    return texture;
});

std::uint64_t lastSerial = 0;

/// The pixels of the render textures that files made and that live.
std::int64_t livePixelsFromFiles = 0;

}  // namespace

Pixel Pixel::From(const Color& color) {
    // Clamping comes first, so that values outside 0 to 1 do not wrap around in the byte: 2
    // becomes 255, and -0.2 becomes 0.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(RoundToInt(Math::Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::ToColor() const {
    return Color::FromBytes(r, g, b, a);
}

QARN_CLASS(Texture, Asset) {
    QARN_STORED(wrap, filter, mipmaps);
}

// The serial is raised before it is taken, so the first texture gets 1 and no living texture
// shares its number with another.
Texture::Texture(WithoutPixels, int width, int height) : width(width), height(height), serial(++lastSerial) {
    if (const int side = Limits().textureSide; width < 1 || height < 1 || width > side || height > side) {
        throw Error("a texture cannot be " + ToString(width) + " by " + ToString(height) + " pixels");
    }
}

Texture::Texture(int width, int height, const Color& fill) : Texture(WithoutPixels(), width, height) {
    pixels.assign(width * height, Pixel::From(fill));
}

Texture::Texture(int width, int height, std::vector<Pixel>&& pixels) : Texture(WithoutPixels(), width, height) {
    // The product is taken as std::size_t, so it is not computed in int. If this throws, the
    // destructor still runs, since the constructor delegated to has already finished.
    if (pixels.size() != static_cast<std::size_t>(width) * height) {
        throw Error("The block of pixels does not fit into the texture.");
    }
    this->pixels = std::move(pixels);
}

Texture::~Texture() {
    FreeDeviceCopy();
}

void Texture::FreeDeviceCopy() const {
    // There may be no device, in which case there is no copy to forget.
    if (RenderDevice* device = Graphics::Device()) {
        device->Forget(serial);
    }
}

Color Texture::PixelAt(int x, int y) const {
    if (pixels.empty()) {
        return Color::Clear();
    }
    // Places outside take the nearest edge pixel: in a 4 by 4 texture, (5, -1) reads (3, 0), which
    // is index 3.
    return pixels[Math::Clamp(y, 0, height - 1) * width + Math::Clamp(x, 0, width - 1)].ToColor();
}

void Texture::SetPixel(int x, int y, const Color& color) {
    // Unlike reading, writing outside the texture is ignored rather than moved to the edge, and
    // the revision stays as it was.
    if (!pixels.empty() && x >= 0 && y >= 0 && x < width && y < height) {
        pixels[y * width + x] = Pixel::From(color);
        ++revision;
    }
}

void Texture::SetBlock(int x, int y, int blockWidth, std::span<const Pixel> block) {
    // Leaves before the division and the checks, so an empty block is accepted at any position and
    // does not raise the revision.
    if (block.empty()) {
        return;
    }
    const int rows = Divide(static_cast<int>(block.size()), blockWidth);
    // Comparing with what is left of the width and height avoids sums that could overflow. At x =
    // 2 in a texture 4 wide, a block 3 wide exceeds the 2 columns left and throws before a pixel
    // is changed.
    if (pixels.empty() || x < 0 || y < 0 || blockWidth < 0 || blockWidth > width - x || rows > height - y) {
        throw Error("The block of pixels does not fit into the texture.");
    }
    for (int row = 0; row < rows; ++row) {
        std::ranges::copy(block.subspan(row * blockWidth, blockWidth), pixels.begin() + (y + row) * width + x);
    }
    ++revision;
}

TextureSampling Texture::Sampling() const {
    // Mipmaps are shrunk smoothly whatever the filter, unless set apart; a render texture keeps none.
    const bool mipmapped = mipmaps && !pixels.empty();
    const TextureFilter shrink = minify.value_or(mipmapped ? TextureFilter::Bilinear : filter);
    return {.wrapU = wrap,
            .wrapV = wrapV.value_or(wrap),
            .magnify = filter,
            .minify = shrink,
            .betweenLevels = betweenLevels};
}

void Texture::SetSampling(const TextureSampling& sampling) {
    wrap = sampling.wrapU;
    // wrapV and minify now hold values of their own, so later changes to wrap, filter or mipmaps
    // no longer reach them through the fallbacks in Sampling.
    wrapV = sampling.wrapV;
    filter = sampling.magnify;
    minify = sampling.minify;
    betweenLevels = sampling.betweenLevels;
}

Ref<Texture> Texture::Copy() {
    const auto copy = Make<Texture>(width, height);
    copy->SetName(Name());
    copy->SetBlock(0, 0, width, pixels);
    copy->mipmaps = mipmaps;
    copy->srgb = srgb;
    copy->wrap = wrap;
    copy->filter = filter;
    copy->wrapV = wrapV;
    copy->minify = minify;
    copy->betweenLevels = betweenLevels;
    return copy;
}

QARN_CLASS(RenderTexture, Texture) {}

RenderTexture::RenderTexture(int width, int height) : Texture(WithoutPixels(), width, height) {
    wrap = TextureWrap::Clamp;
}

RenderTexture::~RenderTexture() {
    livePixelsFromFiles -= filePixels;
}

Ref<RenderTexture> RenderTexture::FromFile(int width, int height) {
    // The product is taken in 64 bits, as the sizes come from a file and have not been checked
    // yet.
    const std::int64_t pixels = std::int64_t{width} * height, limit = Limits().renderTexturePixels;
    // Sizes below 1 skip this check and are refused by the constructor. With a limit of 1000000
    // and 900000 pixels alive, a 400 by 400 texture would make 1060000 and is refused.
    if (width > 0 && height > 0 && livePixelsFromFiles + pixels > limit) {
        throw Error("the render texture is too large: its " + ToString(width) + " by " + ToString(height) +
                    " pixels and the " + std::to_string(livePixelsFromFiles) +
                    " of the render textures that files made before it are more than " + std::to_string(limit) +
                    ", which the graphics device holds with a depth buffer each (renderTexturePixels)");
    }
    Ref<RenderTexture> texture = Make<RenderTexture>(width, height);
    // Counted only once the texture exists, so a constructor that throws leaves the sum unchanged;
    // the destructor subtracts this same number.
    texture->filePixels = pixels;
    livePixelsFromFiles += pixels;
    return texture;
}

Ref<RenderTexture> RenderTexture::CreateAlike() const {
    Ref<RenderTexture> alike = Make<RenderTexture>(Width(), Height());
    alike->wrap = wrap;
    alike->filter = filter;
    return alike;
}

void RenderTexture::Release() {
    // The object lives on with its size and settings, and its pixels stay in the sum for files
    // until it is destroyed.
    allocated = false;
    FreeDeviceCopy();
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
