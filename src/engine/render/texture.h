#pragma once

#include "engine/assets/asset.h"

namespace Engine {

/// Mirror repeats the picture turned over at every other edge.
enum class TextureWrap : int { Repeat, Clamp, Mirror };
enum class TextureFilter : int { Point, Bilinear };

/// How a texture is read: past its edges, across and up, and magnified, shrunk and between its mipmap levels.
struct TextureSampling {
    TextureWrap wrapU = TextureWrap::Repeat;
    TextureWrap wrapV = TextureWrap::Repeat;
    TextureFilter magnify = TextureFilter::Bilinear;
    TextureFilter minify = TextureFilter::Bilinear;
    /// Only where the texture keeps mipmaps.
    TextureFilter betweenLevels = TextureFilter::Bilinear;

    bool operator==(const TextureSampling&) const = default;
};

/// Eight bits a channel; the colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// An image. Pixel (0, 0) and texture coordinate (0, 0) are its bottom left corner. Changes show from the next frame
/// that is drawn.
class Texture : public Asset {
    QARN_DECLARE(Texture);

public:
    /// Across and up, unless `SetSampling` set them apart.
    TextureWrap wrap = TextureWrap::Repeat;
    /// Magnified and shrunk, unless `SetSampling` set them apart; with mipmaps it shrinks smoothly.
    TextureFilter filter = TextureFilter::Bilinear;
    /// Keeps smaller copies for drawing from afar.
    bool mipmaps = false;

    Texture() : Texture(1, 1) {}
    /// Throws unless both sides are within 1 and the limit on a texture's side, `Limits().textureSide`.
    Texture(int width, int height, const Color& fill = Color::White());
    /// Keeps `pixels`, rows of `width` the bottom one first, without copying them. Throws as the one above does, or
    /// when there are not `width` times `height` of them.
    Texture(int width, int height, std::vector<Pixel>&& pixels);
    ~Texture() override;

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return Vector2(static_cast<float>(width), static_cast<float>(height)); }

    /// A position outside the image reads its nearest edge.
    Color PixelAt(int x, int y) const;
    /// A position outside the image is ignored.
    void SetPixel(int x, int y, const Color& color);
    /// Overwrites a block with rows of `blockWidth` pixels, the bottom one first. Throws when it does not fit.
    void SetBlock(int x, int y, int blockWidth, std::span<const Pixel> block);
    /// All rows, the bottom one first; empty for a render texture.
    std::span<const Pixel> Pixels() const { return pixels; }

    /// What `wrap`, `filter` and `mipmaps` say, but for what `SetSampling` set apart.
    TextureSampling Sampling() const;
    /// As a model file's sampler may say: each axis's wrap, and how it shrinks, apart. Sets `wrap` and `filter` too.
    void SetSampling(const TextureSampling& sampling);
    /// Its colours are in sRGB, as a model file's colour textures are: the device decodes them to linear light
    /// before it filters them, so that a blend of texels is the blend of their light, and a surface shows them as it
    /// shows its other colours.
    bool Srgb() const { return srgb; }
    void SetSrgb(bool value) { srgb = value; }
    /// Another texture of the same pixels, to be read in another way.
    Ref<Texture> Copy();

    /// Never given to two textures, so a device can keep its copy under it.
    std::uint64_t Serial() const { return serial; }
    /// Grows whenever the device's copy becomes stale.
    int Revision() const { return revision; }

protected:
    struct WithoutPixels {};
    Texture(WithoutPixels, int width, int height);
    void FreeDeviceCopy() const;

private:
    int width = 1;
    int height = 1;
    std::vector<Pixel> pixels;
    std::uint64_t serial;
    int revision = 0;
    std::optional<TextureWrap> wrapV;
    std::optional<TextureFilter> minify;
    TextureFilter betweenLevels = TextureFilter::Bilinear;
    bool srgb = false;
};

/// An image that cameras and image effects draw into. Its pixels exist only on the device.
class RenderTexture : public Texture {
    QARN_DECLARE(RenderTexture);

public:
    RenderTexture() : RenderTexture(256, 256) {}
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    /// A texture that a game's file asks for, counted with the others that files made while it lives: one that would
    /// take them past `InputLimits::renderTexturePixels` is refused.
    static Ref<RenderTexture> FromFile(int width, int height);

    /// A new, unallocated texture of the same size and format.
    Ref<RenderTexture> CreateAlike() const;

    /// Drawing into the texture allocates it too.
    void Allocate() { allocated = true; }
    /// Frees the memory and the picture; the object stays usable.
    void Release();
    bool IsAllocated() const { return allocated; }

private:
    bool allocated = false;
    /// Its pixels, where a file made it.
    std::int64_t filePixels = 0;
};

}  // namespace Engine
