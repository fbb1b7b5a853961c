/*
 * Declares the stored settings for playing one clip, and a variant tied to an animation type that
 * can also stop it. The clip player is passed in with each call, so one settings object can serve
 * several players.
 */
#pragma once

#include "engine/animation/play_mode.h"
#include "framework/combatants/scene/anim_info.h"
#include "framework/combatants/scene/scene_enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// How to play one clip of a clip player.
class LegacyAnimationBase : public BaseData {
    QARN_DECLARE(LegacyAnimationBase);

public:
    std::string name;
    bool setLayer = false;
    int layer = 0;
    bool setSpeed = false;
    // May stay null: Init then leaves the clip's speed alone, even with `setSpeed`.
    Ref<FloatValue> speedValue;
    // Left as they are, these defaults cross-fade the clip in over 0.1 seconds and stop the others
    // on its layer.
    LegacyAnimationPlayMode playType = LegacyAnimationPlayMode::CrossFade;
    ClipPlayMode playMode = ClipPlayMode::StopSameLayer;
    float fade = 0.1f;
    float weight = 1.0f;
    ClipQueueMode queueMode = ClipQueueMode::CompleteOthers;
    bool stopAll = false;

    void Init(Ref<Combatant> combatant, Ref<ClipPlayer> animation);
    AnimInfo Play(Ref<ClipPlayer> animation, bool randomTime);
    float GetDuration(Ref<ClipPlayer> animation);
};

/// The clip of an animation type.
class LegacyAnimation : public LegacyAnimationBase {
    QARN_DECLARE(LegacyAnimation);

public:
    int typeID = 0;
    // Zero or less makes Stop cut the clip off without a fade.
    float stopFade = 0.1f;

    void Stop(Ref<ClipPlayer> animation, Ref<Combatant> combatant);
};

}  // namespace QarnFramework
