#pragma once

namespace Engine {

/// The callbacks that the stage makes to every enabled component, frame after frame.
enum class FrameCall : int { PhysicsStep, Frame, FrameEnd, DrawGUI };
inline constexpr int kFrameCallCount = EnumCount<FrameCall>();

}  // namespace Engine
