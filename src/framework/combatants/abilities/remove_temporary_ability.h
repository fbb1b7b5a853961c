#pragma once

#include "framework/core/enums.h"
#include "framework/core/save_data.h"

namespace QarnFramework {

/// Counts down, in turns or seconds, to the loss of a temporary ability.
class RemoveTemporaryAbility : public Managed, public virtual ISaveData {
    QARN_DECLARE(RemoveTemporaryAbility);

public:
    RemoveTemporaryAbility(Ref<AbilityShortcut> ability, float time, EndAfter endType)
        : ability(ability), time(time), endType(endType) {}
    RemoveTemporaryAbility(Ref<Combatant> owner, Ref<DataObject> data);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
    /// False after loading when the owner no longer holds the instance as a temporary one.
    bool HasAbility() const { return !ability.IsNull(); }

    /// Both tell whether the time has run out.
    bool ReduceTurn();
    bool ReduceTime(float deltaTime);
    bool IsRemoveOnBattleEnd() const { return endType == EndAfter::Turn; }
    void Remove(Ref<Combatant> combatant);

private:
    Ref<AbilityShortcut> ability;
    float time = 0.0f;
    EndAfter endType = EndAfter::None;
};

}  // namespace QarnFramework
