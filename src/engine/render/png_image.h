#pragma once

#include "engine/render/image_file.h"

namespace Engine {

/// The eight bytes that open every PNG file.
inline constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};

/// Reads a PNG file of any colour type, bit depth and row layout into eight bits a channel, the alpha 255 where the
/// file has none. Every chunk's check value and the pixel data's are checked, its size is held to the limits before
/// any pixel is unpacked, and its pixels are decoded once, into the texture's own rows. Throws the reason for a
/// refusal.
Ref<Texture> DecodePng(std::string_view bytes);
/// The same, handing the size to `checkSize` before any pixel is unpacked.
Ref<Texture> DecodePng(std::string_view bytes, ImageSizeCheck checkSize);

}  // namespace Engine
