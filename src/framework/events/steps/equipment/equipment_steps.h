#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/items/fwd.h"

// Steps that put weapons and armours on combatants, take them off, switch them between parts and test what is worn.

namespace QarnFramework::Events::Steps {

/// The step's entry under the equipment steps.
EventStepInfo EquipmentStepInfo(BaseEventStep& step);

/// Older steps named the actor under "id" and its part under "id2".
void UpgradeEquipmentActorPart(Ref<DataObject> data, Ref<EventObjectSetting>& usedObject, int& partID);

/// Older steps kept the key of their selected data under "selectedKey".
void UpgradeEquipmentSelectedKey(Ref<DataObject> data, Ref<EventSelectedData> selectedData);

/// The selected pieces of every store of the selection, themselves and not copies.
List<Ref<EquipShortcut>> SelectedEquipment(Ref<BaseEvent> event, Ref<EventSelectedData> selectedData);

/// The combatant's slot of the part; none for an ID that names none of its parts.
Ref<EquipPartSlot> EquipmentSlotOf(Ref<Combatant> combatant, int partID);

/// The part that a test looks at: the part whose piece covers a linked part, or with `checkBlockingPart` the part
/// whose piece blocks it.
int TestedEquipmentPart(Ref<Combatant> combatant, int partID, bool checkBlockingPart);

/// Equips a piece of the selected data, a stored piece or a new one, unequips a part, or unequips everything.
class ChangeEquipmentStep : public InstantStep {
    QARN_DECLARE(ChangeEquipmentStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool all = false;
    bool firstAvailablePart = false;
    int partID = 0;
    bool useSelectedData = false;
    bool selectedDataFromInventory = false;
    bool selectedDataOnlyInInventory = false;
    bool selectedDataOnlyInstance = false;
    Ref<EventSelectedData> selectedData;
    EquipSet equip = EquipSet::None;
    int equipID = 0;
    int lvl = 1;
    bool fromInventory = false;
    bool keepEquipment = true;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return EquipmentStepInfo(*this); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    int Part() const { return firstAvailablePart ? -1 : partID; }
    void EquipSelected(Ref<BaseEvent> event, const List<Ref<Combatant>>& combatants);
    bool Holds(Ref<Combatant> combatant, Ref<EquipShortcut> piece);
    void Change(Ref<Combatant> combatant);
};

/// Goes on at the first branch that the part of a combatant matches, else at "Failed".
class EquipmentForkStep : public ForkStep {
    QARN_DECLARE(EquipmentForkStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int partID = 0;
    bool checkBlockingPart = false;
    List<Ref<EquipmentConditionNextNode>> condition{MakeDefault()};

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return EquipmentStepInfo(*this); }

protected:
    int BranchCount() override;
    int& BranchExit(int branch) override;
    std::string BranchText(int branch) override;

private:
    bool BranchHolds(Ref<BaseEvent> event, Ref<EquipmentConditionNextNode> branch, Ref<EquipPartSlot> slot);
};

class CheckEquipmentStep : public ConditionStep {
    QARN_DECLARE(CheckEquipmentStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool anyPart = false;
    int partID = 0;
    bool checkBlockingPart = false;
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData;
    EquipSet equip = EquipSet::None;
    /// Any piece of the kind, whatever its ID.
    bool checkPart = false;
    int equipID = 0;
    int level = 1;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return EquipmentStepInfo(*this); }

protected:
    bool Holds(Ref<BaseEvent> event) override;

private:
    int Part(Ref<Combatant> combatant) const;
};

class UnequipSelectedDataStep : public InstantStep {
    QARN_DECLARE(UnequipSelectedDataStep);

public:
    bool keepEquipment = true;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Ref<EventSelectedData> selectedData = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return EquipmentStepInfo(*this); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Switches the pieces of pairs of parts.
class SwapEquipmentStep : public InstantStep {
    QARN_DECLARE(SwapEquipmentStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    List<Ref<SwitchEquipment>> equipPart;

    EventStepInfo Info() override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
