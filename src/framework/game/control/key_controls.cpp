/*
 * Turns input keys that settings name by ID into values a caller asks for: an axis, a toggle state
 * or a speed. Nothing here runs by itself; each query looks its key up through `ControlKey` and
 * answers from the input that key has at that moment. The axis and the toggle share the sound
 * settings of `AudibleControl` and play the clip from inside the query, so how often a caller asks
 * affects what is heard.
 */
#include "framework/game/control/key_controls.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(AxisControl, AudibleControl) {
    QARN_STORED_WITH(axisKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(plusKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(minusKey, Id(QarnDataType::InputKey));
    QARN_STORED(useAxis);
    QARN_MEANS(axisKey, "The input key whose axis gives the value, with `useAxis` on.");
    QARN_MEANS(plusKey, "Held, gives the key's axis as a positive value, with `useAxis` off; plays `audioClip`.");
    QARN_MEANS(minusKey, "Held, gives the key's axis as a negative value, with `useAxis` off; plays `audioClip`.");
    QARN_MEANS(useAxis, "The value is read from `axisKey`'s axis; off, from holding `plusKey` or `minusKey`.");
}

QARN_CLASS(ToggleKeySetting, AudibleControl) {
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED(toggleStartState, useKey, onlyWhileKey);
    QARN_MEANS(keyID, "The input key that switches the toggle, with `useKey` on.");
    QARN_MEANS(toggleStartState,
               "Whether the toggle starts on; with `onlyWhileKey`, the state while the key is not held.");
    QARN_MEANS(useKey, "The toggle follows `keyID`; off, it stays as `toggleStartState` sets it.");
    QARN_MEANS(onlyWhileKey,
               "The toggle is switched only while the key is held and goes back when it is let go; off, each press "
               "switches it.");
}

QARN_CLASS(SpeedControl, BaseData) {
    QARN_STORED_WITH(inputKey, Id(QarnDataType::InputKey));
    QARN_STORED(speed, useInputKey, inputSpeed);
    QARN_MEANS(inputKey, "Held, the speed is `inputSpeed`, with `useInputKey` on.");
    QARN_MEANS(speed, "The speed used while `inputKey` is not held, or always without `useInputKey`.");
    QARN_MEANS(useInputKey, "Holding `inputKey` changes the speed to `inputSpeed`.");
    QARN_MEANS(inputSpeed, "The speed while `inputKey` is held.");
}

QARN_CLASS(AudibleControl, BaseData) {
    QARN_STORED(audioClip, channel, volume);
    QARN_MEANS(audioClip, "The sound played each time the control changes its value or state by a key; none, silent.");
    QARN_MEANS(channel, "The sound channel `audioClip` plays on.");
    QARN_MEANS(volume, "The volume `audioClip` plays at, from 0 to 1.");
}

namespace {

// Looks the key up anew on each call, so a changed ID takes effect at the next query.
Ref<InputKey> ControlKey(int id) {
    return Qarn::InputKeys()->Get(id);
}

}  // namespace

// The channel is fetched only once there is a clip, so a silent control makes no use of `channel`.
void AudibleControl::PlayClip() {
    if (auto clip = AssetOf(audioClip)) {
        Qarn::Audio()->GetSoundChannel(channel)->PlayOneShot(clip, volume);
    }
}

void AxisControl::SetData(Ref<DataObject> data) {
    AudibleControl::SetData(data);
    // Only the plus and minus keys play the clip; with `useAxis` on, `GetAxis` returns before it
    // reaches `PlayClip`.
    if (!useAxis) {
        audioClip->Upgrade(data, "audioClip");
    }
}

// Unlike `GetAxis`, this plays no sound, so it can be asked several times a frame.
bool AxisControl::HasInput() {
    if (useAxis) {
        return ControlKey(axisKey)->GetAxis() != 0;
    }
    return ControlKey(plusKey)->GetButton() || ControlKey(minusKey)->GetButton();
}

// The plus key is tested first and wins when both have input. If each key's own axis is 1, plus
// gives 1 and minus gives -1; `negatePlusMinus` swaps the two, but changes nothing with `useAxis`
// on. Each call that finds the plus or minus key with input plays the clip, so a second call in
// the same frame plays it again.
float AxisControl::GetAxis(bool negatePlusMinus) {
    if (useAxis) {
        return ControlKey(axisKey)->GetAxis();
    }
    if (auto plus = ControlKey(plusKey); plus->GetButton()) {
        PlayClip();
        float axis = plus->GetAxis();
        return negatePlusMinus ? -axis : axis;
    }
    if (auto minus = ControlKey(minusKey); minus->GetButton()) {
        PlayClip();
        float axis = minus->GetAxis();
        return negatePlusMinus ? axis : -axis;
    }
    return 0;
}

void ToggleKeySetting::SetData(Ref<DataObject> data) {
    AudibleControl::SetData(data);
    if (useKey) {
        audioClip->Upgrade(data, "audioClip");
    }
}

// `state` belongs to the caller and must keep its value between calls. With `useKey` off it is
// left untouched, so the caller has to give it its starting value.
void ToggleKeySetting::GetToggleState(bool& state) {
    if (!useKey) {
        return;
    }
    bool input = ControlKey(keyID)->GetButton();
    if (onlyWhileKey) {
        // With `toggleStartState` true, a held key gives false and a released one true. The
        // comparison with `state` keeps the clip to the moments of change, not every frame of the
        // hold.
        bool wanted = toggleStartState ? !input : input;
        if (wanted != state) {
            PlayClip();
            state = wanted;
        }
    } else if (input) {
        // `GetButton` does not consume the input, so two calls in one frame flip the state twice
        // and leave it where it was.
        PlayClip();
        state = !state;
    }
}

float SpeedControl::GetSpeed() {
    // The flag is tested first, so with `useInputKey` off the key is not looked up. A control
    // built as `SpeedControl(4)` gives 4, and 8 while its key has input.
    return useInputKey && ControlKey(inputKey)->GetButton() ? inputSpeed : speed;
}

}  // namespace QarnFramework
