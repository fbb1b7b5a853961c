/*
 * Turns two configured input axes into a movement vector for a cursor on the horizontal plane.
 * GetInput reads both axes, drops the input while both are near 0, and then maps it either by the
 * game camera's direction or straight onto the world's axes.
 */
#include "framework/gui/pointer/cursor_input.h"

#include "engine/render/camera.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/input_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(CursorInput, BaseData) {
    QARN_STORED_WITH(verticalAxis, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxis, Id(QarnDataType::InputKey));
    QARN_STORED(axisMinimum, useCameraDirection, cameraDirectionOffset);
    QARN_MEANS(verticalAxis, "The input key whose axis moves the cursor forwards and back.");
    QARN_MEANS(horizontalAxis, "The input key whose axis moves the cursor left and right.");
    QARN_MEANS(axisMinimum,
               "While both axes stay nearer 0 than this, the cursor does not move; past it, the whole axis values "
               "count.");
    QARN_MEANS(useCameraDirection,
               "The axes move the cursor as seen from the game's camera, at full length however far they are "
               "pushed; off, along the world's axes of the horizontal plane, as far as they are pushed.");
    QARN_MEANS(cameraDirectionOffset, "With `useCameraDirection`, added to the camera's turn, in degrees.");
}

void CursorInput::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Data with the older key names overrides what the base call loaded. The vertical key alone
    // decides whether this form is present; a missing horizontal one leaves that axis as it is.
    if (data->Contains<int>("verticalAxisID")) {
        verticalAxis = data->Find<int>("verticalAxisID").value_or(verticalAxis);
        horizontalAxis = data->Find<int>("horizontalAxisID").value_or(horizontalAxis);
    }
}

namespace {

float AxisOf(int inputKey) {
    auto key = Qarn::InputKeys()->Get(inputKey);
    // An id with no input key behind it counts as an axis at rest.
    return key ? key->GetAxis() : 0;
}

}  // namespace

Vector3 CursorInput::GetInput(HorizontalPlaneType plane) const {
    const float h = AxisOf(horizontalAxis);
    const float v = AxisOf(verticalAxis);
    // Both axes must lie inside the limit for the input to be dropped. With 0.3, h = 0.1 and v =
    // 0.5 pass, and h still counts as 0.1. A value of exactly 0.3 passes too.
    if (-axisMinimum < h && h < axisMinimum && -axisMinimum < v && v < axisMinimum) {
        return {};
    }
    if (useCameraDirection) {
        // Without a camera the input is not lost but falls through to the world's axes below.
        if (auto camera = Qarn::Game()->Camera()) {
            return InputHelper::GetDirectionJoystick(h, v, camera->Object()->GetTransform(), plane,
                                                     cameraDirectionOffset);
        }
    }
    switch (plane) {
        case HorizontalPlaneType::XZ:
            return {h, 0, v};
        case HorizontalPlaneType::XY:
            return {h, v, 0};
    }
    return {};
}

}  // namespace QarnFramework
