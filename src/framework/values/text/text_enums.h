#pragma once

namespace QarnFramework {

/// How combatants that share a name are told apart.
enum class EnemyCounting : int { None = 0, Letters = 1, Numbers = 2 };

}  // namespace QarnFramework
