#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// Called with an image's size, as its file's header gives it and once it is within the limits, before any pixel is
/// decoded: a reader that bounds what many images make together throws from it to refuse the image.
using ImageSizeCheck = FunctionRef<void(int width, int height)>;

/// Reads a PNG or JPEG file. Throws the reason for a failure.
Ref<Texture> DecodeImage(const std::string& bytes);
Ref<Texture> DecodeImage(const std::string& bytes, ImageSizeCheck checkSize);
/// Rows of `width` pixels, the bottom one first, as a PNG file.
std::string EncodePng(int width, std::span<const Pixel> pixels);

/// Throws unless an image of this size, as a file's header gives it, is within the limits on a texture's side and on
/// an image's pixels.
void CheckImageSize(std::uint32_t width, std::uint32_t height);
/// Turns rows of `width` pixels upside down in place: a file's rows run from the top, a texture's from the bottom.
void FlipRows(std::span<Pixel> pixels, int width);

}  // namespace Engine
