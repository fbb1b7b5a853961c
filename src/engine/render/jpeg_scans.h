#pragma once

namespace Engine {

/// Walks the markers of a JPEG file before any of its pixels are decoded, and throws the reason for a refusal: more
/// scans than `InputLimits::jpegScans`, whose cost grows with each, or a scan whose coded data are fewer than its
/// blocks need, which the decoder would fill with nothing and hand on as an image of the whole size its frame says.
void CheckJpegScans(std::string_view bytes);

}  // namespace Engine
