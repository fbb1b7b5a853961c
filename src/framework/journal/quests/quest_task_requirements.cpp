/*
 * Describes the stored settings of quest task requirements and decides which inventory changes and
 * kills match them. The running numbers are not kept here: `QuestTask::TaskReq` holds the counters
 * for one `QuestTaskRequirements`, while the methods here are const and only read the settings. An
 * item or kill requirement answers `Check` for a single event and can also supply the shortcut or
 * content that represents it.
 */
#include "framework/journal/quests/quest_task_requirements.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/core/combatant_type.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(QuestItemRequirement, BaseData) {
    // `id` means nothing without `type`, since the same number can name a different entry under
    // another kind. Change the two together.
    QARN_STORED_WITH(id, IdBy("type"));
    QARN_STORED(type, level, quantity, collect, allowRemove, allowOvercount);
    QARN_MEANS(id, "The item, weapon, armour, currency or other entry that `type` names.");
    QARN_MEANS(type, "Which kind of entry `id` is.");
    QARN_MEANS(level, "The level of the entry counted in the inventory at the start, as for equipment.");
    QARN_MEANS(quantity, "How many are needed.");
    QARN_MEANS(collect,
               "Counts only what is gained after the task has started; otherwise what the inventory "
               "already holds counts as well.");
    QARN_MEANS(allowRemove, "Losing some of the entry counts down again.");
    QARN_MEANS(allowOvercount, "Counts on past `quantity`, so that losing some later may still leave enough.");
}

// `useCombatantType` decides which of the two ids is read. The other one may hold any leftover
// value, as neither `Check` nor `Content` looks at it.
QARN_CLASS(QuestEnemyKillRequirement, BaseData) {
    QARN_STORED_WITH(combatantTypeID, Id(QarnDataType::CombatantType));
    QARN_STORED_WITH(combatantID, Id(QarnDataType::Combatant));
    QARN_STORED(useCombatantType, allowSubTypes, quantity, allowOvercount);
    QARN_MEANS(combatantTypeID, "With `useCombatantType`, the type of combatant whose kills count.");
    QARN_MEANS(combatantID, "Without `useCombatantType`, the combatant whose kills count.");
    QARN_MEANS(useCombatantType, "Counts kills of any combatant of `combatantTypeID` in place of one combatant.");
    QARN_MEANS(allowSubTypes, "With `useCombatantType`, kills of the types below it count too.");
    QARN_MEANS(quantity, "How many kills are needed.");
    QARN_MEANS(allowOvercount, "Counts kills on past `quantity`.");
}

QARN_CLASS(QuestCountRequirement, BaseData) {
    QARN_STORED_WITH(sceneObjectID, Id(QarnDataType::SceneObject));
    QARN_STORED(tag, targetCount, allowOvercount);
    QARN_MEANS(sceneObjectID, "The scene object whose name the count's notices show.");
    QARN_MEANS(tag, "The name by which events change this count, with ChangeTaskCountStep.");
    QARN_MEANS(targetCount, "The count that is needed.");
    QARN_MEANS(allowOvercount, "Counts on past `targetCount`.");
}

// Each `Needed` setting works inside its own list only. With `itemsNeeded` at all for two items
// and `countsNeeded` at one for three counts, both items and any one of the counts are required.
QARN_CLASS(QuestTaskRequirements, BaseData) {
    QARN_STORED_WITH(finishedTask, Id(QarnDataType::QuestTask));
    QARN_STORED(finishedTasksNeeded, itemsNeeded, item, enemyKillsNeeded, enemyKill, countsNeeded, count, variables);
    QARN_MEANS(finishedTask, "Tasks, of any quest, that must be finished.");
    QARN_MEANS(finishedTasksNeeded, "Whether all of `finishedTask` or one of them must be finished.");
    QARN_MEANS(itemsNeeded, "Whether all of `item` or one of them must be met.");
    QARN_MEANS(item, "Items, equipment or money that the leader of the player's group must have or collect.");
    QARN_MEANS(enemyKillsNeeded, "Whether all of `enemyKill` or one of them must be met.");
    QARN_MEANS(enemyKill, "Enemies that must be killed, while the task listens.");
    QARN_MEANS(countsNeeded, "Whether all of `count` or one of them must be met.");
    QARN_MEANS(count, "Counts that events change by their tags.");
    QARN_MEANS(variables, "Game variables that must hold as well.");
}

// The changed level is left unnamed because it is not compared: a gain of the right `type` and
// `id` matches at any level. A change of -2 matches only with `allowRemove`, a change of +2 with
// or without it.
bool QuestItemRequirement::Check(ItemDropType changedType, int changedID, int, int change) const {
    return changedType == type && changedID == id && (change > 0 || allowRemove);
}

// The shortcut carries the quantity that is required, not the number counted so far.
Ref<IShortcut> QuestItemRequirement::CreateShortcut() const {
    return ShortcutHelper::Create(type, id, level, quantity);
}

bool QuestEnemyKillRequirement::Check(Ref<Combatant> enemy) const {
    // Must come first, since both branches below read from the enemy.
    if (!enemy) {
        return false;
    }
    if (!useCombatantType) {
        return enemy->Setting()->RealID() == combatantID;
    }
    const int typeID = enemy->TypeID();
    if (!allowSubTypes) {
        return typeID == combatantTypeID;
    }
    // With `combatantTypeID` 2, an enemy of type 5 that lies below type 2 fails the exact
    // comparison above but matches here.
    return Qarn::CombatantTypes()->Get(typeID)->IsSubTypeOf(combatantTypeID);
}

// Follows the same switch as `Check`. With `allowSubTypes` the content is still that of
// `combatantTypeID`, even when the enemy killed was of a type below it.
Ref<IContentSimple> QuestEnemyKillRequirement::Content() const {
    if (useCombatantType) {
        return Qarn::CombatantTypes()->Get(combatantTypeID);
    }
    return Qarn::Combatants()->Get(combatantID);
}

// Tells whether the set asks for anything at all, not whether it is met. The `Needed` settings
// play no part, and one entry in any list is enough. `variables` is read without a null test, so
// it must stay set, as its default makes it.
bool QuestTaskRequirements::HasRequirements() const {
    return !finishedTask.IsEmpty() || !item.IsEmpty() || !enemyKill.IsEmpty() || variables->Has() || !count.IsEmpty();
}

}  // namespace QarnFramework
