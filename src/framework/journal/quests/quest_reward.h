#pragma once

#include "framework/combatants/status/status_rewards.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Experience for a combatant or for its group.
class QuestExperienceReward : public ExperienceReward {
    QARN_DECLARE(QuestExperienceReward);

public:
    bool wholeGroup = false;
    bool onlyBattleGroup = false;
    bool split = false;

    void AddExperience(Ref<Combatant> combatant) const;
};

/// What finishing a quest or a task pays.
class QuestReward : public BaseData {
    QARN_DECLARE(QuestReward);

public:
    List<Ref<QuestExperienceReward>> experience;
    List<Ref<NormalStatusValueReward>> normalSV;
    List<Ref<ItemGain>> item;

    void GetRewards(Ref<Combatant> combatant) const;
};

}  // namespace QarnFramework
