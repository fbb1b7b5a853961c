#pragma once

#include "engine/assets/asset.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

/// A silent video: a sequence of pictures.
class VideoClip : public Asset {
    QARN_DECLARE(VideoClip);

public:
    List<Ref<Texture>> frames;
    float framesPerSecond = 24;
};

/// Plays a clip in scaled time. It draws nothing itself: scripts take the current picture from it.
class VideoPlayer : public Component {
    QARN_DECLARE(VideoPlayer);

public:
    Ref<VideoClip> clip;
    bool loop = false;

    /// Starts from the first picture, unless the clip is playing.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

    /// None before `Play` and after `Stop`. A clip that has run out keeps its last picture.
    Ref<Texture> CurrentTexture() const;

    void OnFrame() override;

private:
    bool playing = false;
    /// In pictures.
    std::optional<float> position;
};

}  // namespace Engine
