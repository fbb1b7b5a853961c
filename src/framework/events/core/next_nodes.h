/*
 * Declares the records that pair a condition with the step that follows it. Where a check class
 * exists, the branch derives from it and inherits its test; the other branches carry plain fields.
 * Of those, only the chance branch tests its own condition, while the input key and equipment
 * branches leave that to whoever reads them.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/journal/quests/quest_condition.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/variable_check.h"

namespace QarnFramework {

// The branches of fork steps: a condition, and the exit to take when it holds.

class CheckVariableNextNode : public CheckVariableBase {
    QARN_DECLARE(CheckVariableNextNode);

public:
    // Steps are counted from 0, so the default names none.
    int next = -1;
};

class StatusRequirementNextNode : public StatusRequirement {
    QARN_DECLARE(StatusRequirementNextNode);

public:
    int next = -1;
};

class CheckQuestStatusNextNode : public CheckQuestStatus {
    QARN_DECLARE(CheckQuestStatusNextNode);

public:
    int next = -1;
};

class CheckQuestTaskStatusNextNode : public CheckQuestTaskStatus {
    QARN_DECLARE(CheckQuestTaskStatusNextNode);

public:
    int next = -1;
};

class InputKeyNextNode : public BaseData {
    QARN_DECLARE(InputKeyNextNode);

public:
    int inputKeyID = 0;
    int next = -1;
};

class EquipmentConditionNextNode : public BaseData {
    QARN_DECLARE(EquipmentConditionNextNode);

public:
    int next = -1;
    bool useSelectedData = false;
    // Null until set, unlike the chance bounds below, so it needs a test even with useSelectedData
    // on.
    Ref<EventSelectedData> selectedData;
    EquipSet equip = EquipSet::None;
    int id = 0;

    void SetData(Ref<DataObject> data) override;
    std::string GetInfoText();
};

class ChanceEventNextNode : public BaseData {
    QARN_DECLARE(ChanceEventNextNode);

public:
    // Both bounds exist from the start, which lets Contains and GetInfoText use them without a
    // null test.
    Ref<EventFloat> minimum = MakeDefault();
    Ref<EventFloat> maximum = MakeDefault();
    int next = -1;

    /// Both bounds count as inside.
    bool Contains(float chance, Ref<BaseEvent> event);
    std::string GetInfoText();
};

}  // namespace QarnFramework
