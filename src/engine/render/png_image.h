#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// The eight bytes that open every PNG file.
inline constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1A\n", 8};

/// Reads a PNG file of any colour type, bit depth and row layout into eight bits a channel, the alpha 255 where the
/// file has none. Its pixel data are unpacked once, and never past the bytes that its header allows. Throws the
/// reason for a refusal.
Ref<Texture> DecodePng(std::string_view bytes);

}  // namespace Engine
