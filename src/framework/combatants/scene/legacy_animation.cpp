/*
 * Sets up, starts and stops single named clips of a clip player from stored settings. Init writes
 * the layer and speed into the clip's state, Play starts the clip by `playType` and hands back its
 * name and length, and GetDuration tells that length without starting anything.
 * LegacyAnimation::Stop ends the clip again, either at once on the player or as a fade handed to
 * the combatant's animations. The clip is looked up by name on each call, so no state of the
 * player is kept here in between.
 */
#include "framework/combatants/scene/legacy_animation.h"

#include "engine/animation/clip_player.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/animation_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(LegacyAnimation, LegacyAnimationBase) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AnimationType));
    QARN_STORED(stopFade);
    QARN_MEANS(typeID, "The animation type this clip plays for.");
    QARN_MEANS(stopFade,
               "When the animation is stopped while it plays, it fades out over these seconds; 0, it stops at once.");
}

QARN_CLASS(LegacyAnimationBase, BaseData) {
    QARN_STORED(name, setLayer, layer, setSpeed, speedValue, playType, playMode, fade, weight, queueMode, stopAll);
    QARN_MEANS(name,
               "The name of the clip played or stopped; a clip the object's animation does not hold does nothing.");
    QARN_MEANS(setLayer, "Puts the clip on the animation layer `layer` when it is set up.");
    QARN_MEANS(layer, "With `setLayer`, the animation layer the clip plays on.");
    QARN_MEANS(setSpeed, "Sets the clip's speed from `speedValue` when it is set up.");
    QARN_MEANS(speedValue, "With `setSpeed`, the clip's speed (1 its own), times the game's animation factor.");
    QARN_MEANS(playType,
               "How the clip starts: played, queued after what plays, cross-faded in over `fade`, queued with a "
               "fade, blended in to `weight`, or stopped.");
    QARN_MEANS(playMode, "Which clips playing or queued stop when this one starts: those of its layer or all.");
    QARN_MEANS(fade, "With a cross-fade or blend `playType`, the seconds over which the clip fades in.");
    QARN_MEANS(weight, "With the Blend `playType`, the weight the clip is blended in to, 0 to 1.");
    QARN_MEANS(queueMode,
               "With a queued `playType`, whether the clip waits until the others are done or starts at once.");
    QARN_MEANS(stopAll, "With the Stop `playType`, stops every clip, not only `name`.");
}

void LegacyAnimationBase::Init(Ref<Combatant> combatant, Ref<ClipPlayer> animation) {
    // An empty name is not looked up at all and ends like an unknown one, with the player
    // untouched.
    const auto state = name.empty() ? Ref<ClipState>() : animation->State(name);
    if (!state) {
        return;
    }
    if (setLayer) {
        state->SetLayer(layer);
    }
    // The animation factor is read here and multiplied in, so the clip keeps the product until
    // Init runs again: a value of 1.5 with a factor of 2 sets a speed of 3. With `setSpeed` on but
    // no `speedValue`, the clip keeps the speed it has.
    if (setSpeed && speedValue) {
        state->SetSpeed(speedValue->GetValue(combatant, combatant) * Qarn::Game()->AnimationFactor());
    }
}

AnimInfo LegacyAnimationBase::Play(Ref<ClipPlayer> animation, bool randomTime) {
    // Stopping is settled before the clip is looked up, since StopAll does not depend on `name`.
    // The length of -1 goes with a stop, where no clip was started; a clip that is missing gives
    // AnimInfo::None() further down.
    if (playType == LegacyAnimationPlayMode::Stop) {
        if (stopAll) {
            animation->StopAll();
        } else {
            animation->Stop(name);
        }
        return {AnimationSystem::Legacy, name, -1};
    }
    const auto state = animation->State(name);
    if (!state) {
        return AnimInfo::None();
    }
    // The time is normalized, so it counts as a share of the clip: 0.25 in a clip of two seconds
    // begins half a second in. It is set before the switch, so that the clip has its place when it
    // starts.
    if (randomTime) {
        state->SetNormalizedTime(EngineWrapper::Range(0.0f, 1.0f));
    }
    switch (playType) {
        case LegacyAnimationPlayMode::Play:
            animation->Play(name, playMode);
            break;
        case LegacyAnimationPlayMode::PlayQueued:
            animation->PlayQueued(name, queueMode, playMode);
            break;
        case LegacyAnimationPlayMode::CrossFade:
            animation->CrossFade(name, fade, playMode);
            break;
        case LegacyAnimationPlayMode::CrossFadeQueued:
            animation->CrossFadeQueued(name, fade, queueMode, playMode);
            break;
        case LegacyAnimationPlayMode::Blend:
            // Blend takes the weight before the fade, while CrossFade has the fade straight after
            // the name. Both are floats, so swapped arguments would still compile.
            animation->Blend(name, weight, fade);
            break;
        // Stop has returned above already; with this case the switch names each value of the enum.
        case LegacyAnimationPlayMode::Stop:
            break;
    }
    return {AnimationSystem::Legacy, name, AnimationHelper::GetLength(animation, name)};
}

float LegacyAnimationBase::GetDuration(Ref<ClipPlayer> animation) {
    // A stop and a missing clip both last 0 here, whereas Play reports -1 for a stop.
    if (playType == LegacyAnimationPlayMode::Stop || !animation->State(name)) {
        return 0;
    }
    return AnimationHelper::GetLength(animation, name);
}

void LegacyAnimation::Stop(Ref<ClipPlayer> animation, Ref<Combatant> combatant) {
    const auto state = animation->State(name);
    if (!state) {
        return;
    }
    // The fade needs a positive time, a component on the combatant's object and a clip that is
    // still playing; if one of them is lacking, the clip is cut off below. The combatant and its
    // object must exist whenever `stopFade` is above 0, as both are dereferenced here.
    if (stopFade > 0 && combatant->Object()->Component() && state->IsPlaying()) {
        combatant->Animations()->LegacyFade(name, stopFade);
    } else {
        combatant->Animations()->LegacyRemoveStop(name);
        animation->Stop(name);
    }
}

}  // namespace QarnFramework
