#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Whether an ability or an item, by `type`, of `entryID` and of the type `entryTypeID` is what `scope` picks of `id`
/// and `typeID`: that one, one of that type, one whose type's root is that type, or any.
bool IsInScope(UseBlockType type, UseBlockScope scope, int entryID, int entryTypeID, int id, int typeID);

/// Forbids an ability or an item, or all of its type, for some turns or seconds.
class UseBlock : public Managed {
    QARN_DECLARE(UseBlock);

public:
    UseBlock(UseBlockType type, UseBlockScope scope, int id, float time, EndAfter endType);

    UseBlockType Type() const { return type; }
    int ID() const { return id; }
    float Time() const { return time; }
    bool IsAbility() const { return type == UseBlockType::Ability; }
    bool IsItem() const { return type == UseBlockType::Item; }
    bool IsBlocked(UseBlockType checkType, int checkID);
    std::string GetReuseTimeText(int decimals);

    /// Both tell whether the block has run out.
    bool ReduceTurn(Ref<Combatant> combatant);
    bool ReduceTime(float deltaTime, Ref<Combatant> combatant);
    bool IsRemoveOnBattleEnd() const { return endType == EndAfter::Turn; }

private:
    UseBlockScope scope = UseBlockScope::Single;
    int typeID = -1;
    EndAfter endType = EndAfter::None;

    UseBlockType type = UseBlockType::Ability;
    int id = -1;
    float time = 0.0f;
};

}  // namespace QarnFramework
