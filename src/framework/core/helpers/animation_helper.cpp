#include "framework/core/helpers/animation_helper.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"

namespace QarnFramework {

float AnimationHelper::GetLength(Ref<ClipPlayer> player, const std::string& clipName) {
    if (!player || clipName.empty()) {
        return 0;
    }
    auto state = player->State(clipName);
    return state ? state->Length() / state->Speed() : 0;
}

float AnimationHelper::GetClipLength(Ref<Animator> animator, const std::string& clipName) {
    if (!animator || !animator->graph) {
        return 0;
    }
    auto clip = animator->FindClip(clipName);
    return clip ? clip->Length() * animator->speed : 0;
}

}  // namespace QarnFramework
