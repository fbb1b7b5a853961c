/*
 * Runs a first-person view from two input axes. At the end of a frame the camera turns its target
 * sideways, takes its own place from the target or a named child, and tilts itself up or down, so
 * the sideways angle lives in the target and the tilt in the camera. The settings record carries
 * the same options and sets up such a camera on an object. While the camera works it can hold the
 * mouse pointer, which it gives back when it is disabled.
 */
#include "framework/game/cameras/first_person_camera.h"

#include "engine/input/cursor.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/variables/bool_value.h"

namespace QarnFramework {

namespace {

/// The keys that the project's first-person camera settings share with the camera they set up.
template <class Control>
void FirstPersonMeanings(ClassBuilder& builder) {
    using Self = Control;
    QARN_MEANS(onChild,
               "The camera sits at the target's child of this name, where it has one, as at its eyes; empty, at "
               "the target.");
    QARN_MEANS(offset, "Where the camera sits from the target or its child, in that object's own directions.");
    QARN_MEANS(lockCursor, "The mouse pointer is locked and hidden while the camera works, and freed when it stops.");
    QARN_MEANS(verticalAxis, "The input key whose axis tilts the camera up and down.");
    QARN_MEANS(verticalInvert, "The up and down tilt goes the other way.");
    QARN_MEANS(verticalSensitivity,
               "The degrees a frame one unit of `verticalAxis` tilts the camera by, worked out for the player's "
               "leader.");
    QARN_MEANS(horizontalAxis, "The input key whose axis turns the target, and the camera with it, sideways.");
    QARN_MEANS(horizontalInvert, "The sideways turn goes the other way.");
    QARN_MEANS(horizontalSensitivity,
               "The degrees a frame one unit of `horizontalAxis` turns the target by, worked out for the player's "
               "leader.");
}

}  // namespace

QARN_CLASS(FirstPersonCameraSettings, BaseData) {
    QARN_STORED(onChild, offset, lockCursor);
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(verticalInvert, verticalSensitivity);
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(horizontalInvert, horizontalSensitivity);
    FirstPersonMeanings<Self>(builder);
}

QARN_CLASS(FirstPersonCamera, BaseCameraControl) {
    QARN_STORED(onChild, offset, lockCursor);
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(verticalInvert, verticalSensitivity);
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(horizontalInvert, horizontalSensitivity);
    FirstPersonMeanings<Self>(builder);
}

void FirstPersonCameraSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    List<float> sensitivity;
    // `sensitivity` holds both values in one list, horizontal first: [10, 20] gives 10 sideways
    // and 20 up and down. It is read after the base data and so replaces what that loaded; a list
    // of fewer than two numbers is ignored.
    if (data->Get("sensitivity", sensitivity) && sensitivity.Count() >= 2) {
        horizontalSensitivity = Make<FloatValue>(sensitivity[0]);
        verticalSensitivity = Make<FloatValue>(sensitivity[1]);
    }
}

void FirstPersonCameraSettings::Setup(Ref<WorldObject> camera) {
    SetUpCameraControl<FirstPersonCamera, FirstPersonCameraOptions>(camera, *this, /*useUnscaledTime=*/false);
}

namespace {

/// One axis's turn, with the leader's own sensitivity.
float Turn(int key, Ref<FloatValue> sensitivity, Ref<BoolValue> invert, Ref<Combatant> leader) {
    // The frame's time is not part of the product: an axis at 0.5 with a sensitivity of 15 gives
    // 7.5 degrees in this frame, or -7.5 when inverted.
    const float turn = Qarn::InputKeys()->Get(key)->GetAxis() * sensitivity->GetValue(leader, leader);
    return invert->GetValue() ? -turn : turn;
}

}  // namespace

void FirstPersonCamera::OnFrameEnd() {
    // Asked for without a child name, because the whole target has to turn; the child is looked up
    // further down and gives just the camera's place.
    auto target = LookTarget({});
    if (!target) {
        return;
    }
    // Set again in each frame that has a target, so the pointer is locked anew if something else
    // freed it in between.
    if (lockCursor) {
        Engine::Cursor::SetLock(Engine::CursorLock::Locked);
        Engine::Cursor::SetVisible(false);
    }
    auto group = Qarn::Game()->ActiveGroup();
    // The leader is null when there is no active group, and is passed on to the sensitivities like
    // that.
    auto leader = group ? group->Leader() : nullptr;
    const float h = Turn(horizontalAxis, horizontalSensitivity, horizontalInvert, leader);
    const float v = Turn(verticalAxis, verticalSensitivity, verticalInvert, leader);

    auto body = target->GetTransform();
    // The target turns before the eye's place is read; otherwise the camera would sit where the
    // eye was before this frame's turn.
    body->Rotate(Vector3(0, 1, 0), h);
    auto child = onChild.empty() ? nullptr : TransformHelper::GetChild(onChild, body);
    auto eye = child ? child : body;
    const Vector3 position = eye->Position() + eye->TransformDirection(offset);
    // The tilt builds on the camera's own current X angle: at 10 degrees with a `v` of 7.5 it
    // becomes 2.5. The sideways angle comes from the target, and the roll is held at 0.
    UpdatePosition(position, Quaternion::Euler(GetTransform()->EulerAngles().x - v, body->EulerAngles().y, 0));
}

void FirstPersonCamera::OnDisabled() {
    // A camera that does not lock the pointer must not free it either, since something else may be
    // holding it.
    if (lockCursor) {
        Engine::Cursor::SetLock(Engine::CursorLock::None);
        Engine::Cursor::SetVisible(true);
    }
}

}  // namespace QarnFramework
