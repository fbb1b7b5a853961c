/*
 * Puts the control component of the kind in force on a camera, takes it off again, and loads the
 * settings of the kinds. Adding and removing both ask the control handler for the kind at that
 * moment, so a removal finds the component only while the kind is still the one it was added
 * under. Loading accepts two layouts: the nested one goes through the base class, and the flat one
 * is then spread over the settings objects by ReadFlatLayout.
 */
#include "framework/game/cameras/camera_control_settings.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/cameras/collision_camera.h"
#include "framework/game/cameras/first_person_camera.h"
#include "framework/game/cameras/smooth_follow.h"
#include "framework/game/cameras/smooth_look_at.h"
#include "framework/game/cameras/top_down_border_camera.h"
#include "framework/game/cameras/touch_camera.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/custom_control_settings.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(CameraControlSettings, BaseData) {
    QARN_STORED(type, sceneChangeBlockControl, followControl, lookControl, mouseControl, firstPersonControl,
                topDownBorderControl, targetTransition, collisionCamera);
    QARN_MEANS(type,
               "What moves the scene's main camera in the field. Follow, the default, keeps it behind the "
               "player as `followControl` says; None leaves it where the scene placed it.");
    QARN_MEANS(sceneChangeBlockControl, "The camera's controls are blocked while a scene change is under way.");
    QARN_MEANS(followControl, "The settings of the follow camera, with that `type`.");
    QARN_MEANS(lookControl, "The settings of the camera that turns to look at the player, with that `type`.");
    QARN_MEANS(mouseControl, "The settings of the camera moved by mouse and touch, with that `type`.");
    QARN_MEANS(firstPersonControl, "The settings of the first-person camera, with that `type`.");
    QARN_MEANS(topDownBorderControl, "The settings of the top-down camera kept within borders, with that `type`.");
    QARN_MEANS(targetTransition,
               "How a camera control moves over to a new target, for controls without a transition of their own.");
    QARN_MEANS(collisionCamera,
               "Moves the camera in front of what stands between it and the player, each frame; it is added to "
               "the camera as it takes control.");
}

namespace {

// The handler's answer is used instead of the `type` field, so the two can differ.
CameraControlType CurrentKind() {
    return Qarn::Control()->CameraControlType();
}

/// The component of the kind in force on the camera, if it has one.
Ref<BaseCameraControl> ControlOfKind(Ref<WorldObject> camera, CameraControlType kind) {
    switch (kind) {
        case CameraControlType::Follow:
            return camera->GetComponent<SmoothFollow>();
        case CameraControlType::Look:
            return camera->GetComponent<SmoothLookAt>();
        case CameraControlType::Mouse:
            return camera->GetComponent<TouchCamera>();
        case CameraControlType::FirstPerson:
            return camera->GetComponent<FirstPersonCamera>();
        case CameraControlType::TopDownBorder:
            return camera->GetComponent<TopDownBorderCamera>();
        // Kind None has no component, so the caller gets null and removes nothing.
        case CameraControlType::None:
            break;
    }
    return nullptr;
}

}  // namespace

bool CameraControlSettings::IsFollowControl() {
    return CurrentKind() == CameraControlType::Follow;
}

bool CameraControlSettings::IsLookControl() {
    return CurrentKind() == CameraControlType::Look;
}

bool CameraControlSettings::IsMouseControl() {
    return CurrentKind() == CameraControlType::Mouse;
}

bool CameraControlSettings::IsFirstPersonControl() {
    return CurrentKind() == CameraControlType::FirstPerson;
}

bool CameraControlSettings::IsTopDownBorderControl() {
    return CurrentKind() == CameraControlType::TopDownBorder;
}

// The NoCameraControl mark is checked in AddControlComponent alone, so it holds back the control
// component but not the calls for the custom controls and the collision camera.
void CameraControlSettings::AddCameraControl(Ref<WorldObject> camera) {
    Qarn::GameControls()->customControl->AddControlsToCamera(camera);
    AddControlComponent(camera);
    collisionCamera->Add(camera);
}

// Takes away the custom controls and the control component; the collision camera is not touched
// here.
void CameraControlSettings::RemoveCameraControl(Ref<WorldObject> camera) {
    Qarn::GameControls()->customControl->RemoveControlsFromCamera(camera);
    RemoveControlComponent(camera);
}

void CameraControlSettings::AddControlComponent(Ref<WorldObject> camera) {
    // A camera without an object or with the mark is left alone. RemoveControlComponent makes the
    // same test, so a control placed by hand on a marked camera is kept as well.
    if (!camera || camera->GetComponent<NoCameraControl>()) {
        return;
    }
    switch (CurrentKind()) {
        case CameraControlType::Follow:
            followControl->Setup(camera);
            break;
        case CameraControlType::Look:
            lookControl->Setup(camera);
            break;
        case CameraControlType::Mouse:
            mouseControl->Setup(camera);
            break;
        case CameraControlType::FirstPerson:
            firstPersonControl->Setup(camera);
            break;
        case CameraControlType::TopDownBorder:
            topDownBorderControl->Setup(camera);
            break;
        case CameraControlType::None:
            break;
    }
}

void CameraControlSettings::RemoveControlComponent(Ref<WorldObject> camera) {
    if (!camera || camera->GetComponent<NoCameraControl>()) {
        return;
    }
    // The search goes by the present kind. If the kind changed from Follow to Look after the
    // camera was set up, this would look for a SmoothLookAt and leave the SmoothFollow in place,
    // so remove before changing the kind.
    if (auto control = ControlOfKind(camera, CurrentKind())) {
        // The handler has to let go of the control before it is destroyed, or it would still hold
        // a component that is gone.
        Qarn::Control()->RemoveCameraControl(control);
        Engine::Destroy(control);
    }
}

// Older data kept every kind's values flat in one object.

void CameraControlSettings::SetData(Ref<DataObject> data) {
    // The base class reads first, so that values found in the flat layout replace what it has set.
    BaseData::SetData(data);
    // A text `onChild` at the top level tells the flat layout apart, because this class stores no
    // field of that name itself. Adding one would make newer data look like the flat kind.
    if (data->Contains<std::string>("onChild")) {
        ReadFlatLayout(data);
    }
}

void CameraControlSettings::ReadFlatLayout(Ref<DataObject> data) {
    // The flat layout has a single `onChild` for all kinds, so the same value goes to each of the
    // five.
    for (std::string* onChild : {&followControl->onChild, &lookControl->onChild, &mouseControl->onChild,
                                 &firstPersonControl->onChild, &topDownBorderControl->onChild}) {
        data->Get("onChild", *onChild);
    }
    // The key names must stay as they are spelled, since existing data holds them. Endings such as
    // `Follow` and `Mouse` keep apart values that different kinds have in common.
    data->Get("distanceFollow", followControl->distance);
    data->Get("heightFollow", followControl->height);
    data->Get("heightDampingFollow", followControl->heightDamping);
    data->Get("rotationDampingFollow", followControl->rotationDamping);

    data->Get("smooth", lookControl->smooth);
    data->Get("damping", lookControl->damping);

    // This is a second reference to the same settings object, so what is written through it lands
    // in `mouseControl`.
    auto mouse = mouseControl;
    data->Get("distanceMouse", mouse->distance);
    data->Get("heightMouse", mouse->height);
    data->Get("minHeight", mouse->minHeight);
    data->Get("maxHeight", mouse->maxHeight);
    data->Get("heightDampingMouse", mouse->heightDamping);
    // The touch settings are an object of their own within the flat data and read themselves; when
    // they are absent, the present ones stay.
    if (auto mouseTouch = data->GetFile("mouseTouch")) {
        mouse->mouseTouch->SetData(mouseTouch);
    }
    data->Get("allowRotation", mouse->allowRotation);
    data->Get("rotation", mouse->rotation);
    data->Get("rotationDampingMouse", mouse->rotationDamping);
    data->Get("rotationFactor", mouse->rotationFactor);
    data->Get("allowZoom", mouse->allowZoom);
    data->Get("zoomFactor", mouse->zoomFactor);
    // The flat key `zoomAxis` is just the switch for using an axis. It and the three keys after it
    // fill the one `zoomAxis` object.
    data->Get("zoomAxis", mouse->zoomAxis->useAxis);
    data->Get("zoomAxisKey", mouse->zoomAxis->axisKey);
    data->Get("zoomPlusKey", mouse->zoomAxis->plusKey);
    data->Get("zoomMinusKey", mouse->zoomAxis->minusKey);
    data->Get("zoomKeyChange", mouse->zoomKeyChange);
    data->Get("mLimitChange", mouse->limitChange);

    auto firstPerson = firstPersonControl;
    data->Get("offset", firstPerson->offset);
    data->Get("verticalAxis", firstPerson->verticalAxis);
    data->Get("horizontalAxis", firstPerson->horizontalAxis);
    List<float> sensitivity;
    // The list holds the horizontal value first and the vertical second: 2 and 3 give a horizontal
    // sensitivity of 2 and a vertical one of 3. A list with fewer than two entries changes
    // neither.
    if (data->Get("sensitivity", sensitivity) && sensitivity.Count() >= 2) {
        firstPerson->horizontalSensitivity = Make<FloatValue>(sensitivity[0]);
        firstPerson->verticalSensitivity = Make<FloatValue>(sensitivity[1]);
    }
    data->Get("lockCursor", firstPerson->lockCursor);

    auto topDown = topDownBorderControl;
    // The `tdb` prefix avoids clashes in the flat data, where plain `rotation` already belongs to
    // the mouse camera.
    data->Get("tdbInitialDamping", topDown->initialDamping);
    data->Get("tdbPositionDamping", topDown->positionDamping);
    data->Get("tdbPositionPadding", topDown->positionPadding);
    data->Get("tdbDistance", topDown->distance);
    data->Get("tdbHeight", topDown->height);
    data->Get("tdbHeightDamping", topDown->heightDamping);
    data->Get("tdbRotation", topDown->rotation);
}

}  // namespace QarnFramework
