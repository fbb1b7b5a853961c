#pragma once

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
};

}  // namespace QarnFramework
