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
}

QARN_CLASS(ToggleKeySetting, AudibleControl) {
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED(toggleStartState, useKey, onlyWhileKey);
}

QARN_CLASS(SpeedControl, BaseData) {
    QARN_STORED_WITH(inputKey, Id(QarnDataType::InputKey));
    QARN_STORED(speed, useInputKey, inputSpeed);
}

QARN_CLASS(AudibleControl, BaseData) {
    QARN_STORED(audioClip, channel, volume);
}

namespace {

Ref<InputKey> ControlKey(int id) {
    return Qarn::InputKeys()->Get(id);
}

}  // namespace

void AudibleControl::PlayClip() {
    if (auto clip = AssetOf(audioClip)) {
        Qarn::Audio()->GetSoundChannel(channel)->PlayOneShot(clip, volume);
    }
}

void AxisControl::SetData(Ref<DataObject> data) {
    AudibleControl::SetData(data);
    if (!useAxis) {
        audioClip->Upgrade(data, "audioClip");
    }
}

bool AxisControl::HasInput() {
    if (useAxis) {
        return ControlKey(axisKey)->GetAxis() != 0;
    }
    return ControlKey(plusKey)->GetButton() || ControlKey(minusKey)->GetButton();
}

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

void ToggleKeySetting::GetToggleState(bool& state) {
    if (!useKey) {
        return;
    }
    bool input = ControlKey(keyID)->GetButton();
    if (onlyWhileKey) {
        bool wanted = toggleStartState ? !input : input;
        if (wanted != state) {
            PlayClip();
            state = wanted;
        }
    } else if (input) {
        PlayClip();
        state = !state;
    }
}

float SpeedControl::GetSpeed() {
    return useInputKey && ControlKey(inputKey)->GetButton() ? inputSpeed : speed;
}

}  // namespace QarnFramework
