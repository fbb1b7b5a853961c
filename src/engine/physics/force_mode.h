#pragma once

namespace Engine {

/// `Force` and `Acceleration` last for one physics step; `VelocityChange` and `Acceleration` ignore the mass.
enum class ForceMode : int { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace Engine
