/*
 * Pays out what a quest or task is worth. GetRewards goes through experience, other status values
 * and items in that order, and each experience reward decides by itself whether it is due and who
 * receives it: the given combatant alone or the members of its group, shared or in full.
 */
#include "framework/journal/quests/quest_reward.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/inventory/inventory.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(QuestExperienceReward, ExperienceReward) {
    QARN_STORED(wholeGroup, onlyBattleGroup, split);
    QARN_MEANS(wholeGroup, "Every member of the leader's group gains the experience; off, the leader alone.");
    QARN_MEANS(onlyBattleGroup, "With `wholeGroup`, only the group's battle members gain it.");
    QARN_MEANS(split,
               "With `wholeGroup`, the leader's `rewardValue` is shared equally among the members; off, each member "
               "gains its own `rewardValue` in full.");
}

QARN_CLASS(QuestReward, BaseData) {
    QARN_STORED(experience, normalSV, item);
    QARN_MEANS(experience, "Experience that the leader, or the leader's group, gains.");
    QARN_MEANS(normalSV, "Changes to status values of the leader that are not experience.");
    QARN_MEANS(item,
               "What goes into the leader's inventory, each with its chance: items, equipment, and money by "
               "the type Currency, whose `quantityValue` is the sum.");
}

namespace {

// Checks for a level-up at once, so a receiver's status can change before the next receiver has
// its turn.
void AddExperienceTo(Ref<Combatant> combatant, int statusID, int amount) {
    combatant->Status()->Get(statusID)->AddValueAccess(amount, /*isCritical=*/false, /*checkDeath=*/false,
                                                       /*checkLevelUp=*/true, /*ignoreBarrier=*/false,
                                                       /*showFlyingText=*/true, /*showConsole=*/true, {});
}

}  // namespace

void QuestExperienceReward::AddExperience(Ref<Combatant> combatant) const {
    // The chance is rolled once for the whole reward, with the leader's values; a group gets it
    // together or not at all.
    if (useChance && !Qarn::GameSettings()->CheckRandom(chance->GetValue(combatant, combatant))) {
        return;
    }
    // A status value that is not experience is ignored here; changes to those belong in
    // `normalSV`.
    if (!combatant->Status()->Get(statusID)->IsExperience()) {
        return;
    }
    if (!wholeGroup) {
        AddExperienceTo(combatant, statusID, ToInt(rewardValue->GetValue(combatant, combatant)));
        return;
    }
    auto group = combatant->Group();
    // A copy of the group's list: the experience goes to those who are members when the reward is paid, the split is
    // counted among them, and a level-up on the way that brings a combatant into the group or takes one out of it
    // changes neither.
    const List<Ref<Combatant>> receivers = onlyBattleGroup ? group->GetBattle() : group->GetGroup();
    // Also keeps the split below from dividing by zero.
    if (receivers.IsEmpty()) {
        return;
    }
    if (split) {
        // Worked out once, before anyone gains, so a level-up along the way cannot change the
        // share: 100 among 4 members is 25 each.
        const int share = ToInt(rewardValue->GetValue(combatant, combatant) / static_cast<float>(receivers.Count()));
        for (auto receiver : receivers) {
            AddExperienceTo(receiver, statusID, share);
        }
        return;
    }
    // Here the formula is evaluated for each receiver, so members with different values can gain
    // different amounts.
    for (auto receiver : receivers) {
        AddExperienceTo(receiver, statusID, ToInt(rewardValue->GetValue(receiver, receiver)));
    }
}

void QuestReward::GetRewards(Ref<Combatant> combatant) const {
    // Experience comes first, so level-ups it causes precede the status changes and the items.
    for (auto reward : experience) {
        reward->AddExperience(combatant);
    }
    for (auto reward : normalSV) {
        reward->AddValue(combatant);
    }
    combatant->Inventory()->Add(item, /*showNotification=*/true, /*showConsole=*/true);
}

}  // namespace QarnFramework
