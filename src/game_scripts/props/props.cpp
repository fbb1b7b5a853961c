/*
 * Scene components that turn engine callbacks into motion and effects, sharing no state with one
 * another. The door picks a clip when a tagged object enters its trigger, then plays it forward to
 * open and backward to close, on trigger callbacks or the E key. The clock derives its hands from
 * local time each frame, and the fan advances its blades by the frame's length. Clip players,
 * particles and colliders are fetched in OnFirstFrame, and the later callbacks rely on that.
 */
#include "game_scripts/props/props.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/platform/touch_controls.h"
#include "engine/scene/clock.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"

namespace GameScripts {

using namespace Engine;

QARN_CLASS(Kv_Door, Engine::Component) {
    QARN_STORED(OpenSpeed, CloseSpeed, isAutomatic, AutoClose, DoubleSidesOpen, PlayerTag, OpenForwardAnimName,
                OpenBackwardAnimName);
    QARN_MEANS(OpenSpeed, "How fast the opening clip plays: 1 as made, 2 twice as fast.");
    QARN_MEANS(CloseSpeed, "How fast the opening clip plays backwards to close the door.");
    QARN_MEANS(isAutomatic,
               "The door opens as an object with `PlayerTag` enters its trigger and closes as it leaves; off, the E "
               "key opens and closes it while the object is inside.");
    QARN_MEANS(AutoClose, "Without `isAutomatic`, a door left open closes as the object with `PlayerTag` leaves.");
    QARN_MEANS(DoubleSidesOpen,
               "The door opens away from the side it is entered from, by `OpenForwardAnimName` or "
               "`OpenBackwardAnimName`; off, always by the clip player's default clip.");
    QARN_MEANS(PlayerTag, "The tag of the objects whose entering and leaving the door's trigger works the door.");
    QARN_MEANS(OpenForwardAnimName,
               "With `DoubleSidesOpen`, the clip that opens the door when it is entered from its front.");
    QARN_MEANS(OpenBackwardAnimName,
               "With `DoubleSidesOpen`, the clip that opens the door when it is entered from behind.");
    QARN_HOLDS(anim);
}

void Kv_Door::OnFirstFrame() {
    anim = GetComponent<ClipPlayer>();
    clipName = anim->DefaultClipName();
}

void Kv_Door::OnTriggerEnter(Ref<Collider> other) {
    if (!other->Object()->HasTag(PlayerTag)) {
        return;
    }
    // The side must be settled before Open, which reads clipName. In the door's own space an
    // object at z 0.8 picks the forward clip, one at -0.8 or exactly 0 the backward one. The name
    // outlasts the visit, so a later Close can run the same clip back.
    if (DoubleSidesOpen) {
        relativePos = GetTransform()->InverseTransformPoint(other->GetTransform()->Position());
        clipName = relativePos.z > 0 ? OpenForwardAnimName : OpenBackwardAnimName;
    }
    if (isAutomatic) {
        Open();
    }
    inTrigger = true;
}

void Kv_Door::OnTriggerExit(Ref<Collider> other) {
    if (!other->Object()->HasTag(PlayerTag)) {
        return;
    }
    if (isAutomatic) {
        Close();
    } else {
        inTrigger = false;
    }
    // Close sends a clip resting at time 0 to its end, so without the isOpen test, leaving a shut
    // door would show it swinging closed.
    if (AutoClose && isOpen) {
        Close();
        inTrigger = false;
        isOpen = false;
    }
}

void Kv_Door::OnFrame() {
    if (inTrigger && TouchControls::KeyPressed(KeyCode::E) && !isAutomatic) {
        isOpen = !isOpen;
        isOpen ? Open() : Close();
    }
}

void Kv_Door::Open() {
    const auto state = anim->State(clipName);
    state->SetSpeed(OpenSpeed);
    // An opening starts from the clip's beginning, even if the door was still partway through
    // closing.
    state->SetNormalizedTime(0);
    anim->Play(clipName);
}

/// A door that has opened all the way plays back from the end.
void Kv_Door::Close() {
    const auto state = anim->State(clipName);
    state->SetSpeed(-CloseSpeed);
    // Backward play from 0 has nothing left to show, hence the jump to 1. A door caught at 0.4
    // while opening closes from 0.4 instead.
    if (state->NormalizedTime() <= 0) {
        state->SetNormalizedTime(1);
    }
    anim->Play(clipName);
}

QARN_CLASS(Kv_Clock, Engine::Component) {
    QARN_STORED(hours, minutes, seconds, analog);
    QARN_MEANS(hours, "The hour hand, turned each frame to the computer's local time, a turn every 12 hours.");
    QARN_MEANS(minutes, "The minute hand, turned each frame to the computer's local time, a turn every hour.");
    QARN_MEANS(seconds, "The second hand, turned each frame to the computer's local time, a turn every minute.");
    QARN_MEANS(analog, "The hands sweep smoothly; off, each jumps from one whole hour, minute or second to the next.");
}

void Kv_Clock::OnFrame() {
    constexpr double kDay = 24 * 60 * 60;
    const double timeOfDay = std::fmod(Clock::LocalSeconds(), kDay);
    // std::fmod keeps the sign of its first argument, so a negative time needs a day added: -3600
    // becomes 82800, which is 23:00.
    const double totalSeconds = timeOfDay < 0 ? timeOfDay + kDay : timeOfDay;
    const double totalMinutes = totalSeconds / 60;
    const double totalHours = totalMinutes / 60;
    // Wraps the angle as a double before narrowing it to float. At 15:30 the sweeping hour hand
    // gets 15.5 * 30 = 465 degrees, which becomes 105.
    const auto turn = [](const Ref<Transform>& hand, double degrees) {
        hand->SetLocalEulerAngles({0, 0, static_cast<float>(std::fmod(degrees, 360.0))});
    };
    if (analog) {
        turn(hours, totalHours * 30);
        turn(minutes, totalMinutes * 6);
        turn(seconds, totalSeconds * 6);
    } else {
        // Rounding down before scaling makes the hands step: at 15:30 the hour hand stays at 450,
        // wrapped to 90 degrees, until 16:00.
        turn(hours, std::floor(totalHours) * 30);
        turn(minutes, std::fmod(std::floor(totalMinutes), 60) * 6);
        turn(seconds, std::fmod(std::floor(totalSeconds), 60) * 6);
    }
}

QARN_CLASS(Kv_ParticleSystemPlay, Engine::Component) {
    QARN_HOLDS(particleFX, trigger);
}

void Kv_ParticleSystemPlay::OnFirstFrame() {
    particleFX = GetComponent<ParticleSystem>();
    trigger = GetComponent<SphereCollider>();
    trigger->isTrigger = true;
    // Replaces whatever radius the collider had in the scene.
    trigger->radius = triggerRadius;
}

void Kv_ParticleSystemPlay::OnTriggerEnter(Ref<Collider> other) {
    if (other->Object()->HasTag(playerTag)) {
        particleFX->Play();
    }
}

QARN_CLASS(Fan, Engine::Component) {
    QARN_STORED(fanBlades, fanSpeed, fanHeadSpeed);
    QARN_MEANS(fanBlades, "The blades, turned around their own forward axis each frame.");
    QARN_MEANS(fanSpeed, "How fast the blades turn: ten degrees a second for each unit.");
    QARN_MEANS(fanHeadSpeed, "How fast the clip player's default clip, the head's swing, plays: 1 as made.");
    QARN_HOLDS(fanHeadAnim);
}

void Fan::OnFirstFrame() {
    fanHeadAnim = GetComponent<ClipPlayer>();
    clipName = fanHeadAnim->DefaultClipName();
}

void Fan::OnFrame() {
    constexpr float kDegreesPerUnit = 10;
    // Scaling by the frame's length keeps the spin independent of frame rate: a fanSpeed of 10
    // gives 100 degrees a second, or 2 degrees in a 0.02 second frame.
    fanBlades->Rotate(Vector3(0, 0, -fanSpeed) * (Time::Delta() * kDegreesPerUnit));
    // Set each frame, so a changed fanHeadSpeed takes effect at once. Without a state for the
    // clip, the blades still turn.
    if (const auto head = fanHeadAnim->State(clipName)) {
        head->SetSpeed(fanHeadSpeed);
    }
}

}  // namespace GameScripts
