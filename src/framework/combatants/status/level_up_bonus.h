#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// What comes with a new level besides higher values.
class LevelUpBonus : public BaseData {
    QARN_DECLARE(LevelUpBonus);

public:
    bool recover = false;
    bool revive = false;
    Ref<AssetSource<QarnGameEvent>> gameEvent = MakeDefault();
    bool onlyPlayerGroup = false;
    bool onlyPlayer = false;
    List<Ref<StatusEffectCast>> effect;

    void SetData(Ref<DataObject> data) override;
    void LevelUp(Ref<Combatant> combatant);

private:
    void Recover(Ref<Combatant> combatant);
    /// Whether the level-up of this combatant starts the game event.
    bool EventFor(Ref<Combatant> combatant);
};

}  // namespace QarnFramework
