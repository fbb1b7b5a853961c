#pragma once

#include "engine/audio/audio_clip.h"

namespace Engine {

/// The first Vorbis stream of an Ogg file, decoded to one or two channels; throws on a file that is damaged or that
/// asks for more than the input limits allow. Its setup is checked against the limits before the decoder reads it,
/// and its length before any sample is made.
Ref<AudioClip> DecodeOggVorbis(std::string_view file);

}  // namespace Engine
