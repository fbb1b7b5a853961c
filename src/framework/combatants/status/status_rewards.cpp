/*
 * Describes the rewards for the data editor and gives out raises of normal status values.
 * `AddValue` rolls the chance once, finds who is to gain, and has `Raise` change the base and the
 * current value of each. Experience rewards hold their data here and do not pay themselves out.
 * Their level difference factor scales an amount of experience and rounds it.
 */
#include "framework/combatants/status/status_rewards.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(ExperienceReward, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(rewardValue, useChance, chance);
    QARN_MEANS(statusID, "The experience status value that gains `rewardValue`.");
    QARN_MEANS(rewardValue,
               "How much experience is given, worked out for the defeated combatant or for the one rewarded; as a "
               "battle's loot it is multiplied by the difficulty's factor.");
    QARN_MEANS(useChance, "The reward is given only when a roll against `chance` succeeds; off, always.");
    QARN_MEANS(chance, "The chance in percent that the reward is given, with `useChance`.");
}

QARN_CLASS(NormalStatusValueReward, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(rewardValue, useChance, chance, wholeGroup, onlyBattleGroup, split);
    QARN_MEANS(statusID,
               "The status value raised, base and current value alike; a quest gives nothing when it is not a normal "
               "status value.");
    QARN_MEANS(rewardValue, "How much the status value is raised by.");
    QARN_MEANS(useChance, "The reward is given only when a roll against `chance` succeeds; off, always.");
    QARN_MEANS(chance, "The chance in percent that the reward is given, with `useChance`.");
    QARN_MEANS(wholeGroup,
               "In a quest, every member of the leader's group is raised; off, the leader alone. A defeated "
               "combatant's reward is shared as the battle end settings say instead.");
    QARN_MEANS(onlyBattleGroup, "With `wholeGroup`, only the group's battle members are raised.");
    QARN_MEANS(split,
               "With `wholeGroup`, the leader's `rewardValue` is shared equally among the members; off, each member "
               "gains its own `rewardValue` in full.");
}

QARN_CLASS(LevelDifferenceFactor, BaseData) {
    QARN_STORED(levelDifference, factor, rounding);
    QARN_MEANS(levelDifference,
               "The level difference this entry is for; the entry nearest the real difference is used.");
    QARN_MEANS(factor, "The factor on the experience at that difference.");
    QARN_MEANS(rounding, "How the changed experience is rounded.");
}

QARN_CLASS(CombatantExperienceReward, ExperienceReward) {
    QARN_STORED(forKiller);
    QARN_MEANS(forKiller,
               "The experience goes to the one who defeated the combatant alone, when one of the player's did.");
}

int LevelDifferenceFactor::GetExperience(int exp) {
    // A factor of 1.5 on 25 experience hands 37.5 to the rounding, and the result is then made a
    // whole number.
    return ToInt(ValueHelper::GetRounded(factor * static_cast<float>(exp), rounding));
}

void ExperienceReward::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Data may hold the reward as a plain integer under "reward". It is read after the base class
    // has set the stored fields, so it takes the place of `rewardValue`.
    if (auto reward = data->Find<int>("reward")) {
        rewardValue = Make<FloatValue>(static_cast<float>(*reward));
    }
}

void NormalStatusValueReward::AddValue(Ref<Combatant> combatant) {
    // One roll decides for the whole group: either all of the members are raised or none is. The
    // combatant stands on both sides of the chance's calculation.
    if (useChance && !Qarn::GameSettings()->CheckRandom(chance->GetValue(combatant, combatant))) {
        return;
    }
    // Asked after the roll, so a reward for another kind of value has still used up a random
    // number.
    if (!combatant->Status()->Get(statusID)->IsNormal()) {
        return;
    }
    if (!wholeGroup) {
        Raise(combatant, ToInt(rewardValue->GetValue(combatant, combatant)));
        return;
    }
    auto group = combatant->Group();
    // A copy: the reward goes to the members when it is given, among whom the share is counted, whoever a level-up
    // on the way brings into the group or takes out of it.
    const List<Ref<Combatant>> members = onlyBattleGroup ? group->GetBattle() : group->GetGroup();
    // Also keeps the division below from a count of zero. With `onlyBattleGroup` and no battle
    // members nobody gains, not even the leader.
    if (members.IsEmpty()) {
        return;
    }
    if (split) {
        // Worked out once, from the leader's value: 100 among three members is 33.3 each, so each
        // gains 33 and the remaining point goes to nobody.
        const float shared = rewardValue->GetValue(combatant, combatant) / static_cast<float>(members.Count());
        for (auto member : members) {
            Raise(member, ToInt(shared));
        }
        return;
    }
    // Each member's own value, worked out for it alone: one that draws at random draws once a member.
    for (auto member : members) {
        Raise(member, ToInt(rewardValue->GetValue(member, member)));
    }
}

void NormalStatusValueReward::Raise(Ref<Combatant> combatant, int amount) {
    auto value = combatant->Status()->Get(statusID);
    // Both values are raised because `StatusValue::ResetValue` rebuilds the current value from the
    // base: an amount on the current value alone would be lost at the next reset, and one on the
    // base alone would not show until then. The raise has no source, checks no death, and may
    // bring a level-up.
    value->AddBaseValueAccess(amount);
    value->AddValueAccess(amount, /*isCritical=*/false, /*checkDeath=*/false, /*checkLevelUp=*/true,
                          /*ignoreBarrier=*/false, /*showFlyingText=*/true, /*showConsole=*/true, {});
}

}  // namespace QarnFramework
