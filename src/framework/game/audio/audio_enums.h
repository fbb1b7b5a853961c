/*
 * Names the ways to change music; the two enums number FadeIn and FadeTo differently.
 */
#pragma once

namespace QarnFramework {

enum class MusicPlayType : int { Play, Stop, FadeIn, FadeOut, FadeTo };

enum class MusicPlaySimpleType : int { Play, FadeIn, FadeTo };

}  // namespace QarnFramework
