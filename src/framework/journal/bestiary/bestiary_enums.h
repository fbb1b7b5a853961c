#pragma once

namespace QarnFramework {

/// The moment of a battle at which something is learned about an enemy.
enum class BestiaryLearnType : int { None, Encounter, Attack, AttackedBy, Death };

}  // namespace QarnFramework
