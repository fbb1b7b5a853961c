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
    QARN_STORED_WITH(id, IdBy("type"));
    QARN_STORED(type, level, quantity, collect, allowRemove, allowOvercount);
}

QARN_CLASS(QuestEnemyKillRequirement, BaseData) {
    QARN_STORED_WITH(combatantTypeID, Id(QarnDataType::CombatantType));
    QARN_STORED_WITH(combatantID, Id(QarnDataType::Combatant));
    QARN_STORED(useCombatantType, allowSubTypes, quantity, allowOvercount);
}

QARN_CLASS(QuestCountRequirement, BaseData) {
    QARN_STORED_WITH(sceneObjectID, Id(QarnDataType::SceneObject));
    QARN_STORED(tag, targetCount, allowOvercount);
}

QARN_CLASS(QuestTaskRequirements, BaseData) {
    QARN_STORED_WITH(finishedTask, Id(QarnDataType::QuestTask));
    QARN_STORED(finishedTasksNeeded, itemsNeeded, item, enemyKillsNeeded, enemyKill, countsNeeded, count, variables);
}

bool QuestItemRequirement::Check(ItemDropType changedType, int changedID, int, int change) const {
    return changedType == type && changedID == id && (change > 0 || allowRemove);
}

Ref<IShortcut> QuestItemRequirement::CreateShortcut() const {
    return ShortcutHelper::Create(type, id, level, quantity);
}

bool QuestEnemyKillRequirement::Check(Ref<Combatant> enemy) const {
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
    return Qarn::CombatantTypes()->Get(typeID)->IsSubTypeOf(combatantTypeID);
}

Ref<IContentSimple> QuestEnemyKillRequirement::Content() const {
    if (useCombatantType) {
        return Qarn::CombatantTypes()->Get(combatantTypeID);
    }
    return Qarn::Combatants()->Get(combatantID);
}

bool QuestTaskRequirements::HasRequirements() const {
    return !finishedTask.IsEmpty() || !item.IsEmpty() || !enemyKill.IsEmpty() || variables->Has() || !count.IsEmpty();
}

}  // namespace QarnFramework
