/*
 * Advances a position, counted in frames of the clip, and picks the picture from it. `position` is
 * set whenever `playing` is true, which `OnFrame` relies on.
 */
#include "engine/platform/video.h"

#include "engine/assets/asset_file.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

const AssetLoader kVideoLoader = AssetLoader::ForFields<VideoClip>(".video");

}  // namespace

QARN_CLASS(VideoPlayer, Component) {
    QARN_STORED(clip, loop);
    QARN_MEANS(clip, "The video whose frames the player shows, at the video's own frame rate, once it is played.");
    QARN_MEANS(loop, "The video starts over when it ends; off, it stops on its last frame.");
}

void VideoPlayer::Play() {
    if (!playing) {
        playing = true;
        position = 0;
    }
}

void VideoPlayer::Stop() {
    playing = false;
    position.reset();
}

Ref<Texture> VideoPlayer::CurrentTexture() const {
    if (!clip || !position) {
        return {};
    }
    // A clip of 48 frames may stop at position 48.3; the limit then gives frame 47, the last.
    return clip->frames.GetOr(Math::Min(ToInt(*position), clip->frames.Count() - 1));
}

void VideoPlayer::OnFrame() {
    if (!playing || !clip || clip->frames.IsEmpty()) {
        return;
    }
    const auto length = static_cast<float>(clip->frames.Count());
    const float reached = *position + Time::Delta() * clip->framesPerSecond;
    // Looping keeps the overshoot: 47.9 plus 0.4 in a clip of 48 frames continues at 0.3, not at
    // 0.
    position = loop ? Math::Repeat(reached, length) : reached;
    playing = loop || reached < length;
}

}  // namespace Engine

namespace Engine {

QARN_CLASS(VideoClip, Asset) {
    QARN_STORED(frames, framesPerSecond);
}

}  // namespace Engine
