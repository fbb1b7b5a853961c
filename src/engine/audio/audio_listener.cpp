/*
 * Enrols the listener for hearing while it is enabled and withdraws it afterwards.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio.h"

namespace Engine {

QARN_CLASS(AudioListener, Component) {}

void AudioListener::OnEnabled() {
    Audio::AddListener(this);
}
void AudioListener::OnDisabled() {
    Audio::RemoveListener(this);
}

}  // namespace Engine
