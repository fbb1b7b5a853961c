#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Scales experience for one difference in level.
class LevelDifferenceFactor : public BaseData {
    QARN_DECLARE(LevelDifferenceFactor);

public:
    int levelDifference = 0;
    float factor = 1.0f;
    Rounding rounding = Rounding::None;

    int GetExperience(int exp);
};

/// An amount of experience to be won.
class ExperienceReward : public BaseData {
    QARN_DECLARE(ExperienceReward);

public:
    int statusID = 0;
    Ref<FloatValue> rewardValue = MakeDefault();
    bool useChance = false;
    Ref<FloatValue> chance = MakeDefault();

    void SetData(Ref<DataObject> data) override;
};

/// Experience that defeating a combatant gives.
class CombatantExperienceReward : public ExperienceReward {
    QARN_DECLARE(CombatantExperienceReward);

public:
    bool forKiller = false;  ///< Goes undivided to a killer that the player controls.
};

/// A lasting raise of a normal status value, for one combatant or its group.
class NormalStatusValueReward : public BaseData {
    QARN_DECLARE(NormalStatusValueReward);

public:
    int statusID = 0;
    Ref<FloatValue> rewardValue = MakeDefault();
    bool useChance = false;
    Ref<FloatValue> chance = MakeDefault();
    bool wholeGroup = false;
    bool onlyBattleGroup = false;
    bool split = false;

    void AddValue(Ref<Combatant> combatant);

private:
    void Raise(Ref<Combatant> combatant, int amount);
};

}  // namespace QarnFramework
