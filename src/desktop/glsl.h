#pragma once

/// The shader programs. A material's shader supplies only `Shade`; the stages here call it.
namespace Desktop::Glsl {

extern const char* const kVersion;
/// Where a program finds the block of its skin's joints.
inline constexpr unsigned kJointsBinding = 0;
/// Declares what every `Shade` may use.
extern const char* const kShadePrelude;
extern const char* const kDefaultShade;
/// Before a texture's name, the name of the flag that tells a program that the texture's colours come decoded from
/// sRGB to linear light, which `uShown` takes back to the colours shown for them.
inline const std::string kDecodedPrefix = "uSrgb";

extern const char* const kSurfaceVertex;
/// The surface's texture coordinates, as its fragment stages read them; precedes them. The moved ones apply each
/// texture's transform, which a material without any need not pay for.
extern const char* const kSurfaceTexCoords;
extern const char* const kMovedSurfaceTexCoords;
extern const char* const kSurfaceFragment;
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;
extern const char* const kSkyFragment;
extern const char* const kShadowFragment;
/// Leaves out of the shadow map the pixels that a cut-off leaves out of the picture; follows a shade.
extern const char* const kCutOutShadowFragment;

}  // namespace Desktop::Glsl
