/*
 * Attaches the reference texts to the stored fields of the player controls. Each function template
 * covers one group of keys and is called from the QARN_CLASS body of a settings class and again
 * from that of its component, with that class as the argument. A class combines the groups it
 * needs: the top-down 2D control takes the axis keys and its own, the mouse control only the mouse
 * keys. The fields must exist under the same names in both classes, or the template does not
 * compile for one of them.
 */
#pragma once

/// What the keys of the player's controls mean in play, for the data reference. The project's control settings and
/// the components they give the player share these keys, so both take their meanings from here once their fields are
/// stored.
namespace QarnFramework::PlayerControlMeaning {

/// `moveDead`, `useCharacterSpeed`, `runSpeed`, `gravity` and `speedSmoothing`.
template <class Control>
void MovementKeys(ClassBuilder& builder) {
    using Self = Control;
    // The mouse and top-down 2D controls make this test only when they have a combatant; without
    // one the player is free to move.
    QARN_MEANS(moveDead,
               "The player moves while its combatant is dead; off, a dead player stands still. An effect "
               "that stops movement stops it either way.");
    // The mouse and top-down 2D controls write the combatant's speed into the runSpeed field
    // itself, so the configured value stays in use only while there is no combatant.
    QARN_MEANS(useCharacterSpeed,
               "The player moves at its combatant's run speed, taken every frame, in place of `runSpeed`.");
    QARN_MEANS(runSpeed, "The full speed the player moves at, in units a second; a sprint multiplies it.");
    // For the mouse control this is a steady speed, not an acceleration, and it applies only while
    // a character controller is walking to its target.
    QARN_MEANS(gravity,
               "The button and mouse controls move the player up by this many units a second while it does "
               "not jump; below 0 it falls. The top-down 2D control does not use it.");
    // A value of 10 with a frame of 0.1 s gives a factor of 1, which reaches the wanted speed in a
    // single frame; at 0.02 s the same value covers a fifth of the remaining gap.
    QARN_MEANS(speedSmoothing,
               "How fast the speed follows the input: each frame it goes this times the frame's time "
               "of the way to the wanted speed, so higher is quicker.");
}

/// The axes and the sprint of a control by keys.
template <class Control>
void AxisKeys(ClassBuilder& builder) {
    using Self = Control;
    // Both axes hold the id of an input key, which the control looks up each time it reads the
    // input.
    QARN_MEANS(verticalAxis, "The input key whose axis moves the player forward and back (or up and down in 2D).");
    QARN_MEANS(horizontalAxis,
               "The input key whose axis moves the player sideways, or with the button control's tank steering "
               "turns it.");
    QARN_MEANS(useSprint,
               "Holding `sprintKey` on the ground multiplies the speed by `sprintFactor`. It needs the "
               "player's combatant, which is only looked for with `useEnergy`, `useCharacterSpeed`, "
               "`moveDead` off or the button control's `useJump`.");
    QARN_MEANS(sprintKey, "With `useSprint`, the input key held to sprint.");
    // With a runSpeed of 8 and a factor of 1.5, full input on the top-down 2D control aims for a
    // speed of 12.
    QARN_MEANS(sprintFactor, "With `useSprint`, what the speed is multiplied by while sprinting.");
    QARN_MEANS(useEnergy,
               "With `useSprint`, sprinting uses up energy, which fills again over time; without enough "
               "of it the player does not sprint. The energy starts full.");
    // The top-down 2D control works this out once, on its first frame, so a later change in the
    // combatant's values does not alter the maximum.
    QARN_MEANS(maxEnergy, "With `useEnergy`, the most energy the player can have, worked out for its combatant.");
    QARN_MEANS(energyConsume, "With `useEnergy`, the energy a second of sprinting uses up.");
    QARN_MEANS(energyRegeneration, "With `useEnergy`, the energy that comes back every second, while sprinting too.");
}

/// The button control's own keys.
template <class Control>
void ButtonKeys(ClassBuilder& builder) {
    using Self = Control;
    QARN_MEANS(rotateSpeed,
               "How fast the player turns: by the horizontal axis without `useCamDirection`, or towards "
               "where it walks while it moves fast.");
    QARN_MEANS(firstPerson,
               "The player walks the way the input points without turning to it; with "
               "`useCamDirection` it faces where the camera looks.");
    QARN_MEANS(useCamDirection,
               "The axes move the player relative to the camera's view; off, the vertical axis walks "
               "forward and back and the horizontal axis turns, like a tank.");
    QARN_MEANS(camDirectionOffset,
               "With `useCamDirection` or `firstPerson`, the angle in degrees the walking direction is turned by "
               "around the up axis.");
    QARN_MEANS(playFallAnimation, "The combatant's fall animation plays while it falls and stops when it lands.");
    QARN_MEANS(playLandAnimation,
               "The combatant's land animation plays when it lands after falling at least "
               "`minFallTime` seconds.");
    // With 0.5, a fall of 0.3 seconds lands without the animation and one of exactly 0.5 seconds
    // plays it.
    QARN_MEANS(minFallTime, "With `playLandAnimation`, how many seconds a fall must last for the land animation.");
    QARN_MEANS(useJump,
               "Pressing `jumpKey` on the ground jumps, where the ground below is no steeper than "
               "`jumpMaxGroundAngle`; the player needs a combatant.");
    QARN_MEANS(jumpKey, "With `useJump`, the input key that jumps.");
    QARN_MEANS(jumpDuration, "How many seconds the rise of a jump lasts, its speed easing from `jumpSpeed` down.");
    QARN_MEANS(jumpDelay, "Seconds between pressing `jumpKey` and the player leaving the ground.");
    QARN_MEANS(jumpSpeed, "The upward speed a jump starts with, in units a second.");
    QARN_MEANS(jumpInterpolation, "How the jump's upward speed eases from `jumpSpeed` down over `jumpDuration`.");
    QARN_MEANS(inAirModifier, "While the player is off the ground, the input's movement is multiplied by this.");
    // With a limit of 45, the player can jump from a slope of 30 degrees but not from one of 60.
    QARN_MEANS(jumpMaxGroundAngle,
               "With `useJump`, the steepest ground, in degrees from flat, that the player can jump from.");
}

/// The top-down 2D control's own keys.
template <class Control>
void TopDown2DKeys(ClassBuilder& builder) {
    using Self = Control;
    // Only the sign of the scale changes, so a sprite scaled to 2 becomes -2 and keeps its size.
    QARN_MEANS(verticalFlip,
               "The sprite is flipped upside down (its y scale negated) to face the way the vertical "
               "axis moves it.");
    QARN_MEANS(verticalFlipNegate,
               "With `verticalFlip`, the sprite's picture faces down, not up, at a positive y scale.");
    QARN_MEANS(horizontalFlip,
               "The sprite is mirrored (its x scale negated) to face the way the horizontal axis moves "
               "it.");
    // For input to the right, a scale of 1 is kept without this key and becomes -1 with it.
    QARN_MEANS(horizontalFlipNegate,
               "With `horizontalFlip`, the sprite's picture faces left, not right, at a positive x scale.");
    // With 0.3, an axis at 0.25 leaves the sprite facing the way it last did, and so does one at
    // exactly 0.3. Input whose overall length is below 0.2 does not flip it at all, however small
    // this value is.
    QARN_MEANS(flipInputIgnore, "An axis nearer 0 than this does not flip the sprite.");
}

/// The mouse control's keys but its cursor object.
template <class Control>
void MouseKeys(ClassBuilder& builder) {
    using Self = Control;
    QARN_MEANS(mouseTouch,
               "The click or touch that sends the player walking to the point under it; "
               "one on an object that starts an interaction when interacted with does not.");
    QARN_MEANS(raycastDistance, "How far from the camera a click finds ground to walk to.");
    QARN_MEANS(layerMask, "The layers a click can hit to give the point to walk to.");
    // With this off, the placed marker keeps its rotation and only its position changes.
    QARN_MEANS(cursorRespawn, "Each click places a new copy of the cursor object; off, the one placed is moved.");
    QARN_MEANS(cursorOffset, "Where the cursor object stands from the clicked point.");
    // The limit itself counts: at 0.2, a distance of exactly 0.2 is an arrival.
    QARN_MEANS(minimumMoveDistance, "The player has arrived once it is this near the clicked point.");
    // With a minimumMoveDistance of 0.2, a player 0.1 away across the ground but 2 below the point
    // has arrived with this on, and has not with it off.
    QARN_MEANS(ignoreHeightDistance,
               "Whether the player has arrived is measured across the ground only, leaving out the height.");
    QARN_MEANS(mouseMoveType,
               "How the player walks: by its character controller, by an event mover at `runSpeed`, "
               "or by its navigation agent over the navigation mesh.");
    // The spot found takes the place of the clicked point; when none is near enough, the click
    // gives no destination.
    QARN_MEANS(navMeshSampleDistance,
               "With a navigation agent, how far from the clicked point the nearest spot of the mesh may be.");
    QARN_MEANS(navMeshSampleAreaMask, "With a navigation agent, the mesh areas a clicked point may lie on.");
    // An accepted click restarts the count, so a player that stood idle before it gets the full
    // time to set off.
    QARN_MEANS(secureMove,
               "The player gives up walking to the point once its combatant has not moved for "
               "`secureTime` seconds, so it does not push against a wall for ever.");
    QARN_MEANS(secureTime, "With `secureMove`, the seconds without moving after which the player gives up.");
    QARN_MEANS(autoRemoveCursor,
               "The cursor object goes when the control is switched off or the combatant may not move.");
    QARN_MEANS(autoRemoveCursorTarget, "The cursor object goes when the player arrives at it.");
    // With this off, the destination is kept while the combatant is held, and the walk goes on
    // once it may move again.
    QARN_MEANS(autoStopMove,
               "The player stops walking, and gives up the point, as soon as its combatant may not move.");
}

}  // namespace QarnFramework::PlayerControlMeaning
