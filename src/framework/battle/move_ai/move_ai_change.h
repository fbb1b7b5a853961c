#pragma once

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
