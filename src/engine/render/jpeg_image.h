#pragma once

#include "engine/render/image_file.h"

namespace Engine {

/// Reads a baseline or progressive JPEG file of Huffman codes. A file that may hold more scans than
/// `InputLimits::jpegScans` is refused before any is read, its size is checked against the limits from its frame header
/// before any pixel is decoded, and data that end before its scans do, or that the decoder finds damaged, are refused
/// at once rather than filled with nothing. Throws the reason for a refusal.
Ref<Texture> DecodeJpeg(std::string_view bytes);
/// The same, handing the size to `checkSize` before any pixel is decoded.
Ref<Texture> DecodeJpeg(std::string_view bytes, ImageSizeCheck checkSize);

}  // namespace Engine
