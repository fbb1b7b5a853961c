#pragma once

namespace QarnFramework {

enum class TurnBasedMode : int { Classic = 0, Active = 1, MultiTurns = 2 };

/// When a queued action of an active-time battle may be performed.
enum class UseTimebarAction : int { ActionBorder = 0, MaxTimebar = 1, EndTurn = 2 };

enum class PhaseTurnStartType : int { None = 0, PhaseStart = 1, PhaseEnd = 2 };

}  // namespace QarnFramework
