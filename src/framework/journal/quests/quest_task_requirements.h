#pragma once

#include "framework/core/content.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A quantity of something to hold or to collect.
class QuestItemRequirement : public BaseData {
    QARN_DECLARE(QuestItemRequirement);

public:
    ItemDropType type = ItemDropType::Item;
    int id = 0;
    int level = 1;
    int quantity = 1;
    bool collect = false;
    bool allowRemove = false;
    bool allowOvercount = false;

    bool Check(ItemDropType changedType, int changedID, int changedLevel, int change) const;
    Ref<IShortcut> CreateShortcut() const;
};

/// A number of enemies to defeat.
class QuestEnemyKillRequirement : public BaseData {
    QARN_DECLARE(QuestEnemyKillRequirement);

public:
    bool useCombatantType = false;
    bool allowSubTypes = false;
    int combatantTypeID = 0;
    int combatantID = 0;
    int quantity = 1;
    bool allowOvercount = false;

    bool Check(Ref<Combatant> enemy) const;
    /// What stands for the kill in texts: the combatant type or the combatant.
    Ref<IContentSimple> Content() const;
};

/// A counter that events change by its tag.
class QuestCountRequirement : public BaseData {
    QARN_DECLARE(QuestCountRequirement);

public:
    std::string tag;
    int targetCount = 1;
    bool allowOvercount = false;
    int sceneObjectID = 0;
};

/// What must be so for a task to activate, finish or fail.
class QuestTaskRequirements : public BaseData {
    QARN_DECLARE(QuestTaskRequirements);

public:
    Needed finishedTasksNeeded = Needed::All;
    List<int> finishedTask;
    Needed itemsNeeded = Needed::All;
    List<Ref<QuestItemRequirement>> item;
    Needed enemyKillsNeeded = Needed::All;
    List<Ref<QuestEnemyKillRequirement>> enemyKill;
    Needed countsNeeded = Needed::All;
    List<Ref<QuestCountRequirement>> count;
    Ref<VariableCondition> variables = MakeDefault();

    bool HasRequirements() const;
};

}  // namespace QarnFramework
