#include "framework/game/cameras/top_down_border_camera.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TopDownBorderCameraSettings, BaseData) {
    QARN_STORED(onChild, useUnscaledTime, initialDamping, positionDamping, positionPadding, distance, height,
                heightDamping, distanceDamping, rotationDamping, rotation, horizontalPlane, useRotationIn,
                rememberRotation, cameraTargetChangeResetRotation, cameraTargetChangeBlockRotation, rotationInputChange,
                rotateDeltaTime, rotationAxis);
    QARN_STORED_WITH(rotationResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED(rotationFactor, rotationMouseTouch, usePanningIn, rememberPanning, cameraTargetChangeResetPanning,
                cameraTargetChangeBlockPanning, panningSpeed);
    QARN_STORED_WITH(horizontalPanningKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(verticalPanningKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(centerPanningKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(centerPanningKeyTransition, limitPanning, panningDistanceLimitField, panningDistanceLimitBattle,
                useScreenEdgePanningIn, screenEdgePanningUIBlock, screenEdgePanningSpeed, screenEdgeDistance,
                screenEdgeValueSetter, useDragPanningIn, dragPanningUIBlock, dragPanningInvertX, dragPanningInvertY,
                dragPanningBlockMouseInput, dragPanningNoBlockMITimeout, dragPanningSpeed, dragPanningReleaseSmoothing,
                dragPanningMouseTouch, useZoomingIn, rememberZoom, cameraTargetChangeResetZoom,
                cameraTargetChangeBlockZoom, zoomUIBlock, zoomHeightInputChange, zoomDistanceInputChange, zoomDeltaTime,
                zoomAxis);
    QARN_STORED_WITH(zoomResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED(zoomMinHeightField, zoomMaxHeightField, zoomMinHeightBattle, zoomMaxHeightBattle, useHeightInput,
                heightInputChange, heightDeltaTime, heightAxis);
    QARN_STORED_WITH(heightResetInputKey, Id(QarnDataType::InputKey));
    QARN_STORED(zoomMinDistanceField, zoomMaxDistanceField, zoomMinDistanceBattle, zoomMaxDistanceBattle,
                useDistanceInput, distanceInputChange, distanceDeltaTime, distanceAxis);
    QARN_STORED_WITH(distanceResetInputKey, Id(QarnDataType::InputKey));
}

QARN_CLASS(TopDownBorderCamera, BaseCameraControl) {
    QARN_STORED(onChild, initialDamping, positionDamping, positionPadding, distance, height, heightDamping,
                distanceDamping, rotationDamping, rotation, horizontalPlane, useRotationIn, rememberRotation,
                cameraTargetChangeResetRotation, cameraTargetChangeBlockRotation, rotationInputChange, rotateDeltaTime,
                rotationAxis, rotationResetInputKey, rotationFactor);
    QARN_STORED(rotationMouseTouch, usePanningIn, rememberPanning, cameraTargetChangeResetPanning,
                cameraTargetChangeBlockPanning, panningSpeed, horizontalPanningKeyID, verticalPanningKeyID,
                centerPanningKeyID, centerPanningKeyTransition, limitPanning, panningDistanceLimitField,
                panningDistanceLimitBattle, useScreenEdgePanningIn, screenEdgePanningUIBlock, screenEdgePanningSpeed,
                screenEdgeDistance, screenEdgeValueSetter, useDragPanningIn, dragPanningUIBlock);
    QARN_STORED(dragPanningInvertX, dragPanningInvertY, dragPanningBlockMouseInput, dragPanningNoBlockMITimeout,
                dragPanningSpeed, dragPanningReleaseSmoothing, dragPanningMouseTouch, useZoomingIn, rememberZoom,
                cameraTargetChangeResetZoom, cameraTargetChangeBlockZoom, zoomUIBlock, zoomHeightInputChange,
                zoomDistanceInputChange, zoomDeltaTime, zoomAxis, zoomResetInputKey, zoomMinHeightField,
                zoomMaxHeightField, zoomMinHeightBattle);
    QARN_STORED(zoomMaxHeightBattle, useHeightInput, heightInputChange, heightDeltaTime, heightAxis,
                heightResetInputKey, zoomMinDistanceField, zoomMaxDistanceField, zoomMinDistanceBattle,
                zoomMaxDistanceBattle, useDistanceInput, distanceInputChange, distanceDeltaTime, distanceAxis,
                distanceResetInputKey);
    QARN_HOLDS(cameraBorder);
}

}  // namespace QarnFramework
