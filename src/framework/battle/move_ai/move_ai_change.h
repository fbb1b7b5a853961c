#pragma once

#include "framework/battle/move_ai/move_ai_enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Switches a combatant to another move AI or use mode.
class MoveAIChange : public BaseData {
    QARN_DECLARE(MoveAIChange);

public:
    bool changeMoveAI = false;
    int moveID = 0;
    bool changeUseMode = false;
    MoveAIUseMode useMode = MoveAIUseMode::Auto;

    /// True when anything was applied.
    bool Change(Ref<Combatant> combatant);
};

}  // namespace QarnFramework
