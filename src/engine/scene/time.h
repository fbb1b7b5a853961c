#pragma once

/// The frame's clocks, in seconds.
namespace Engine::Time {

/// The scaled length of this frame; within a physics step, the step's length.
float Delta();
float UnscaledDelta();
/// Scaled time since the start, as of the beginning of this frame.
float Now();
float UnscaledNow();
/// Time since the start, whatever the scale; the same throughout a frame.
float RealNow();
/// Scaled time since the last single scene load.
float SinceSceneLoad();
/// 0 before the first frame.
int FrameCount();

float Scale();
/// 0 stops scaled time and physics. It counts from the next frame; a negative scale is refused with a warning.
void SetScale(float scale);

float FixedDelta();
void SetFixedDelta(float seconds);

// The frame loop's side.

/// `Now`, without the rounding that hours of play bring to a float.
double PreciseNow();
/// Whether `PreciseNow` has reached that time.
bool HasReached(double time);

/// Begins a frame after `seconds` of real time.
void Advance(float seconds);
/// Begins the next physics step that this frame's time covers. False when none is left.
bool NextFixedStep();
void MarkSceneLoad();
void Reset();

}  // namespace Engine::Time
