#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// Reads a PNG or JPEG file. Throws the reason for a failure.
Ref<Texture> DecodeImage(const std::string& bytes);
/// Rows of `width` pixels, the bottom one first, as a PNG file.
std::string EncodePng(int width, std::span<const Pixel> pixels);

}  // namespace Engine
