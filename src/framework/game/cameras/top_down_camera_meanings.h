/*
 * Attaches a description to each option of the top-down camera through a `ClassBuilder`, one
 * `QARN_MEANS` entry per key. `Keys` is a template, so the settings record and the camera can each
 * run the same list against their own type, which needs a member for every key named. The header
 * includes nothing itself: `ClassBuilder` and the `QARN_MEANS` macro must be known before it is
 * included. When an option's behaviour or name changes, its entry here has to change with it,
 * since the texts are plain strings that the compiler cannot check against the camera.
 */
#pragma once

/// What the top-down border camera's keys mean in play, for the data reference. The project's camera settings and the
/// component they give the camera share them.
namespace QarnFramework::TopDownCameraMeaning {

/// Every key of `TopDownCameraOptions`.
template <class Control>
void Keys(ClassBuilder& builder) {
    using Self = Control;
    // `Self` is not used by name in this function; it is there for the macro to reach the members
    // of whichever class is being described.
    QARN_MEANS(onChild, "The camera looks at the target's child of this name, where it has one; empty, at the target.");
    // Neighbouring string literals are joined with nothing between them, so the space at the end
    // of each piece is what keeps the words apart.
    QARN_MEANS(initialDamping,
               "The dampings work from the first frame and after a change of border, so the camera "
               "glides into place; off, it starts there at once.");
    // With a damping of 4 and a frame of 0.02 seconds, each frame covers 0.08 of what is left: a
    // gap of 10 shrinks to 9.2, then to about 8.46. Taken literally, 0 would never move the
    // camera, which is why it has a meaning of its own.
    QARN_MEANS(positionDamping,
               "How fast the camera's position follows where it should be, each frame this times the "
               "frame's time of the way; 0 follows at once.");
    // For a border reaching from 0 to 40 sideways, a left and right padding of 5 keeps the look
    // point between 5 and 35, even when the target walks up to the edge.
    QARN_MEANS(positionPadding,
               "How far inside a camera border the point looked at stays: from the left, far, right "
               "and near sides. A border with its own padding uses that.");
    QARN_MEANS(distance,
               "How far behind the point looked at the camera stands, across the ground; zooming changes it "
               "and a reset goes back to it.");
    // Height and distance together set how steeply the camera looks down: 15 and 15 give 45
    // degrees, while a height of 5 at a distance of 10 gives about 27.
    QARN_MEANS(height,
               "How far above the point looked at the camera stands; zooming changes it and a reset goes back "
               "to it.");
    QARN_MEANS(heightDamping,
               "How fast the camera's height follows, each frame this times the frame's time of the "
               "way; 0 follows at once.");
    QARN_MEANS(distanceDamping,
               "How fast the camera's distance follows, each frame this times the frame's time of "
               "the way; 0 follows at once.");
    // After a 90 degree step, a damping of 2 and a frame of 0.02 seconds turn the camera 3.6
    // degrees in the first frame and about 3.5 in the next, so the turn starts fast and eases out.
    QARN_MEANS(rotationDamping,
               "How fast the camera turns to its angle, each frame this times the frame's time of "
               "the way; 0 turns at once.");
    QARN_MEANS(rotation,
               "The angle in degrees around the up axis that the camera looks from; a border with "
               "`setRotation` sets its own while the target is nearest it.");

    QARN_MEANS(useRotationIn, "Where the player may turn the camera: nowhere, in the field, in battle or both.");
    // Both cameras need this switched on: the one that goes, to leave its turn behind, and the one
    // that follows, to take it up.
    QARN_MEANS(rememberRotation,
               "The turn the player gave is kept when the camera goes with its scene and given to "
               "the next top-down camera that remembers it.");
    QARN_MEANS(cameraTargetChangeResetRotation, "When the camera gets a new target, the player's turn is undone.");
    QARN_MEANS(cameraTargetChangeBlockRotation, "While the camera glides to a new target, the player cannot turn it.");
    QARN_MEANS(rotationInputChange,
               "The degrees one step of `rotationAxis` turns the camera by, or with "
               "`rotateDeltaTime` the degrees a second while it is held.");
    // With 90 degrees and a frame of 0.02 seconds, a held axis turns the camera 1.8 degrees a
    // frame when this is on, but the full 90 every frame when it is off. Off therefore suits input
    // that lasts a single frame for each press.
    QARN_MEANS(rotateDeltaTime,
               "`rotationInputChange` is a turn a second, for an axis that is held; off, a turn a "
               "frame.");
    QARN_MEANS(rotationAxis, "The input keys or axis that turn the camera.");
    QARN_MEANS(rotationResetInputKey, "The input key that undoes the player's turn.");
    // No frame time is involved, so the turn depends on the length of the drag and not on the
    // frame rate: 200 pixels at a factor of 1 turn 200 degrees.
    QARN_MEANS(rotationFactor, "With `rotationMouseTouch`, the degrees each pixel of sideways movement turns by.");
    QARN_MEANS(rotationMouseTouch, "The drag of the mouse or fingers that turns the camera, when it is switched on.");

    QARN_MEANS(usePanningIn,
               "Where the player may move the camera away from its target, by keys, the screen's "
               "edges or dragging: nowhere, in the field, in battle or both.");
    QARN_MEANS(rememberPanning,
               "The player's panning is kept when the camera goes with its scene and given to the "
               "next top-down camera that remembers it.");
    QARN_MEANS(cameraTargetChangeResetPanning, "When the camera gets a new target, the player's panning is undone.");
    QARN_MEANS(cameraTargetChangeBlockPanning, "While the camera glides to a new target, the player cannot pan it.");
    QARN_MEANS(panningSpeed, "How fast `horizontalPanningKeyID` and `verticalPanningKeyID` pan, in units a second.");
    QARN_MEANS(horizontalPanningKeyID, "The input key whose axis pans the camera sideways.");
    QARN_MEANS(verticalPanningKeyID, "The input key whose axis pans the camera forward and back.");
    QARN_MEANS(centerPanningKeyID, "The input key that undoes the panning, back over the target.");
    QARN_MEANS(centerPanningKeyTransition,
               "With `centerPanningKeyID`, the camera glides back over the target as it does to a new target.");
    // Each axis is limited separately, so the reachable area is a square and not a circle: with a
    // limit of 20, the corners lie about 28.3 from the target.
    QARN_MEANS(limitPanning,
               "The panning goes no further from the target than `panningDistanceLimitField`, or "
               "`panningDistanceLimitBattle` in battle, along each axis.");
    QARN_MEANS(panningDistanceLimitField, "With `limitPanning`, how far the camera pans from its target in the field.");
    QARN_MEANS(panningDistanceLimitBattle, "With `limitPanning`, how far the camera pans from its target in battle.");

    QARN_MEANS(useScreenEdgePanningIn,
               "Where the camera pans while the pointer is near the screen's edges: nowhere, "
               "in the field, in battle or both.");
    QARN_MEANS(screenEdgePanningUIBlock, "No edge panning while the pointer is over a menu.");
    QARN_MEANS(screenEdgePanningSpeed,
               "How fast the edges pan, in units a second, at the screen's very edge; less "
               "further in.");
    QARN_MEANS(screenEdgeDistance,
               "How near the left, top, right and bottom edges the pointer must come to pan, in "
               "the game's screen units or, with `screenEdgeValueSetter` Percent, in percent of "
               "the screen.");
    QARN_MEANS(screenEdgeValueSetter,
               "Whether `screenEdgeDistance` is in the game's screen units or in percent of the "
               "screen.");

    QARN_MEANS(useDragPanningIn,
               "Where the player pans by dragging with `dragPanningMouseTouch`: nowhere, in the "
               "field, in battle or both.");
    QARN_MEANS(dragPanningUIBlock, "No drag panning while the pointer is over a menu.");
    QARN_MEANS(dragPanningInvertX,
               "Dragging sideways pans the way of the drag; off, the other way, so the ground "
               "follows the pointer.");
    QARN_MEANS(dragPanningInvertY, "Dragging up and down pans the way of the drag; off, the other way.");
    // With a timeout of 0.1, a press that ends after 0.05 seconds still reaches the other controls
    // as a click, while a drag of half a second shuts them out for its last 0.4 seconds.
    QARN_MEANS(dragPanningBlockMouseInput,
               "Once a drag has lasted `dragPanningNoBlockMITimeout` seconds, other "
               "clicks and touches (like walking by mouse) are ignored until it ends.");
    QARN_MEANS(dragPanningNoBlockMITimeout,
               "With `dragPanningBlockMouseInput`, how many seconds a drag lasts before it blocks other clicks.");
    // Unlike `rotationFactor`, this is multiplied by the frame's time: 50 pixels dragged within a
    // frame of 0.02 seconds at a speed of 1 pan by 1 unit.
    QARN_MEANS(dragPanningSpeed,
               "How far the camera pans for each pixel the pointer is dragged, times the frame's "
               "time.");
    QARN_MEANS(dragPanningReleaseSmoothing,
               "After a drag that was still moving ends, the panning slows to a stop "
               "over about this many seconds; 0 stops at once.");
    QARN_MEANS(dragPanningMouseTouch, "The drag of the mouse or fingers that pans the camera.");

    // For a border height of 12, the camera stands at 12 without zooming. With zooming allowed, a
    // zoomed height of 8 stays 8 and one of 14 is cut to 12.
    QARN_MEANS(useZoomingIn,
               "Where the player may zoom: nowhere, in the field, in battle or both; a border's height "
               "then caps the camera's height rather than fixing it.");
    QARN_MEANS(rememberZoom,
               "The zoom is kept when the camera goes with its scene and given to the next top-down "
               "camera that remembers it.");
    QARN_MEANS(cameraTargetChangeResetZoom,
               "When the camera gets a new target, the zoom goes back to `distance` and "
               "`height`.");
    QARN_MEANS(cameraTargetChangeBlockZoom, "While the camera glides to a new target, the player cannot zoom.");
    QARN_MEANS(zoomUIBlock, "No zooming while the pointer is over a menu.");
    QARN_MEANS(zoomHeightInputChange,
               "How much one step of `zoomAxis` changes the height, or with `zoomDeltaTime` "
               "the change a second.");
    // Equal changes for height and distance keep the viewing angle while both start equal: from 15
    // and 15, steps of 3 give 12, 9 and 6, and the next stops at the minimum of 5. Unequal changes
    // or limits tilt the view as it zooms.
    QARN_MEANS(zoomDistanceInputChange,
               "How much one step of `zoomAxis` changes the distance, or with "
               "`zoomDeltaTime` the change a second.");
    QARN_MEANS(zoomDeltaTime, "The zoom's changes are a second, for an axis that is held; off, a frame.");
    QARN_MEANS(zoomAxis, "The input keys or axis (like the mouse wheel) that zoom.");
    QARN_MEANS(zoomResetInputKey, "The input key that puts the zoom back to `distance` and `height`.");
    QARN_MEANS(zoomMinHeightField, "The least height zooming reaches in the field.");
    QARN_MEANS(zoomMaxHeightField, "The most height zooming reaches in the field.");
    QARN_MEANS(zoomMinHeightBattle, "The least height zooming reaches in battle.");
    QARN_MEANS(zoomMaxHeightBattle, "The most height zooming reaches in battle.");
    // This needs `useZoomingIn` as well. Since the distance stays put, the view tilts: lowering
    // the height from 15 to 12 at a distance of 15 flattens it from 45 to about 39 degrees.
    QARN_MEANS(useHeightInput, "While zooming is allowed, `heightAxis` changes the height alone.");
    QARN_MEANS(heightInputChange,
               "How much one step of `heightAxis` changes the height, or with `heightDeltaTime` the "
               "change a second.");
    QARN_MEANS(heightDeltaTime, "`heightInputChange` is a change a second; off, a frame.");
    QARN_MEANS(heightAxis, "With `useHeightInput`, the input keys or axis that raise and lower the camera.");
    QARN_MEANS(heightResetInputKey, "With `useHeightInput`, the input key that puts the height back to `height`.");
    QARN_MEANS(zoomMinDistanceField, "The least distance zooming reaches in the field.");
    QARN_MEANS(zoomMaxDistanceField, "The most distance zooming reaches in the field.");
    QARN_MEANS(zoomMinDistanceBattle, "The least distance zooming reaches in battle.");
    QARN_MEANS(zoomMaxDistanceBattle, "The most distance zooming reaches in battle.");
    QARN_MEANS(useDistanceInput, "While zooming is allowed, `distanceAxis` changes the distance alone.");
    QARN_MEANS(distanceInputChange,
               "How much one step of `distanceAxis` changes the distance, or with "
               "`distanceDeltaTime` the change a second.");
    // Separate from `zoomDeltaTime` and `heightDeltaTime`, so a wheel that steps once and a key
    // that is held can be used side by side, each with the unit that fits it.
    QARN_MEANS(distanceDeltaTime, "`distanceInputChange` is a change a second; off, a frame.");
    QARN_MEANS(distanceAxis,
               "With `useDistanceInput`, the input keys or axis that move the camera nearer and further.");
    QARN_MEANS(distanceResetInputKey,
               "With `useDistanceInput`, the input key that puts the distance back to `distance`.");
}

}  // namespace QarnFramework::TopDownCameraMeaning
