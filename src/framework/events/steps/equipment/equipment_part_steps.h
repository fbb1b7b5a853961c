#pragma once

#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/events/kit/step_kinds.h"

// Steps on the equipment parts of combatants: locking them, adding and blocking parts and their viewers, and letting
// equipment viewers find their combatant.

namespace QarnFramework::Events::Steps {

class LockEquipmentPartStep : public InstantStep {
    QARN_DECLARE(LockEquipmentPartStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool all = false;
    int partID = 0;
    bool lockPart = true;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Whether the part of some selected combatant passes.
class EquipmentPartCheckStep : public ConditionStep {
    QARN_DECLARE(EquipmentPartCheckStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int partID = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override;

protected:
    bool Holds(Ref<BaseEvent> event) final;
    virtual bool SlotPasses(Ref<EquipPartSlot> slot) = 0;
};

class CheckPartLockedStep : public EquipmentPartCheckStep {
    QARN_DECLARE(CheckPartLockedStep);

protected:
    bool SlotPasses(Ref<EquipPartSlot> slot) override;
};

class CheckPartAvailableStep : public EquipmentPartCheckStep {
    QARN_DECLARE(CheckPartAvailableStep);

protected:
    bool SlotPasses(Ref<EquipPartSlot> slot) override;
};

/// Adds a part to, or takes it from, one of the run-time part lists of each selected combatant.
class EquipmentPartListStep : public InstantStep {
    QARN_DECLARE(EquipmentPartListStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int partID = 0;
    SimpleChangeType change = SimpleChangeType::Add;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) final;
    virtual void Change(Ref<CombatantEquipment> equipment, bool add) = 0;
};

/// The parts that a combatant has besides those of its settings.
class ChangeEquipmentPartStep : public EquipmentPartListStep {
    QARN_DECLARE(ChangeEquipmentPartStep);

protected:
    void Change(Ref<CombatantEquipment> equipment, bool add) override;
};

class ChangeBlockedPartStep : public EquipmentPartListStep {
    QARN_DECLARE(ChangeBlockedPartStep);

protected:
    void Change(Ref<CombatantEquipment> equipment, bool add) override;
};

class ChangeBlockedViewerStep : public EquipmentPartListStep {
    QARN_DECLARE(ChangeBlockedViewerStep);

protected:
    void Change(Ref<CombatantEquipment> equipment, bool add) override;
};

/// Lets the equipment viewers on the objects, and below them, that have no combatant take that of their object.
class EquipmentViewerCombatantStep : public InstantStep {
    QARN_DECLARE(EquipmentViewerCombatantStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
