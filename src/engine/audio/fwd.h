/*
 * Names the audio classes for headers that only refer to them.
 */
#pragma once

namespace Engine {

class AudioClip;
class AudioDevice;
class AudioListener;
class AudioMixer;
class AudioSource;

}  // namespace Engine
