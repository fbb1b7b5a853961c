#pragma once

namespace QarnFramework {

/// What the battle camera does about camera changes by battle animations; `None` switches it off.
enum class BattleCameraType : int { None, BlockEvents, AllowEvents };

enum class CameraLookAtType : int { SimpleLook, CameraPosition, CameraControlTarget, GameEvent };

enum class BattleCameraDistanceOrigin : int { User, CameraControlTarget, Player, Arena };

}  // namespace QarnFramework
