#pragma once

#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"
#include "framework/items/fwd.h"

// Steps that add, remove, drop and test what the inventories of combatants hold.

namespace QarnFramework::Events::Steps {

/// Adds the entries, or the shortcuts in selected data, to each inventory of the selected combatants once.
class AddToInventoryStep : public InstantStep {
    QARN_DECLARE(AddToInventoryStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool showNotification = true;
    bool showConsole = true;
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData;
    List<Ref<EventItemGain>> item{MakeDefault()};

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Inventory"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Takes the entries, or the shortcuts in selected data, out of each inventory once, dropping them at a combatant in
/// the scene when asked.
class RemoveFromInventoryStep : public InstantStep {
    QARN_DECLARE(RemoveFromInventoryStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool drop = false;
    bool showNotification = true;
    bool showConsole = true;
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData;
    List<Ref<EventItemGain>> item{MakeDefault()};

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Inventory"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Drops new things into the scene at each object, or once at their centre.
class DropItemsStep : public InstantStep {
    QARN_DECLARE(DropItemsStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();
    bool center = false;
    bool despawn = false;
    Ref<EventFloat> despawnTime = MakeDefault();
    List<Ref<EventItemGain>> item{MakeDefault()};

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Inventory"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    void DropAll(Ref<BaseEvent> event, Vector3 position, Vector3 rotation, float despawnAfter);
};

/// Succeeds when every selected combatant holds all entries whose chance passes, or all shortcuts in selected data.
class HasInInventoryStep : public ConditionStep {
    QARN_DECLARE(HasInInventoryStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData;
    List<Ref<EventItemGain>> item{MakeDefault()};

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Inventory"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Goes on at the branch of the first entry that a selected combatant holds.
class HasInInventoryForkStep : public ForkStep {
    QARN_DECLARE(HasInInventoryForkStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    List<Ref<EventItemGain>> item{MakeDefault()};

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Inventory"); }

protected:
    int BranchCount() override;
    int& BranchExit(int branch) override;
    std::string BranchText(int branch) override;
};

enum class InventorySpaceCheckType : int { IsEmpty, IsFull, OccupiedSpace, TotalSpace, RemainingSpace };

/// Tests the emptiness, fullness or space of each inventory of the selected combatants once.
class IsInventoryFullStep : public ConditionStep {
    QARN_DECLARE(IsInventoryFullStep);

public:
    InventorySpaceCheckType type = InventorySpaceCheckType::IsEmpty;
    Ref<EventValueCheck> valueCheck;
    Needed needed = Needed::All;
    Ref<EventObjectSetting> useObject = MakeDefault();

    EventStepInfo Info() override { return {"Check Inventory Space", {"Combatant/Inventory"}, {}}; }

protected:
    bool Holds(Ref<BaseEvent> event) override;

private:
    bool Passes(Ref<BaseEvent> event, Ref<Inventory> inventory);
};

/// Succeeds when the selected combatants are casting an item of the scope.
class IsCastingItemStep : public ConditionStep {
    QARN_DECLARE(IsCastingItemStep);

public:
    UseBlockScope checkScope = UseBlockScope::All;
    int itemID = 0;
    int itemTypeID = 0;
    Needed needed = Needed::All;
    Ref<EventObjectSetting> onObject = MakeDefault();

    std::string GetNextName(int index) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Inventory"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;

private:
    bool IsCasting(Ref<Combatant> combatant);
};

/// Empties the inventory of every selected combatant, without notifications.
class ClearInventoryStep : public InstantStep {
    QARN_DECLARE(ClearInventoryStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Inventory"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Removes everything of an item type, and its money, from each inventory once.
class RemoveItemTypeStep : public InstantStep {
    QARN_DECLARE(RemoveItemTypeStep);

public:
    int typeID = 0;
    bool removeSubTypes = false;
    bool showNotification = true;
    bool showConsole = true;
    bool removeMoney = true;
    bool removeItems = true;
    bool removeWeapons = true;
    bool removeArmors = true;
    Ref<EventObjectSetting> useObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Inventory"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class SetInventoryMoneyStep : public InstantStep {
    QARN_DECLARE(SetInventoryMoneyStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int currencyID = 0;
    int amount = 0;
    bool showNotification = true;
    bool showConsole = true;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Inventory"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Changes money of one currency into another at their exchange rates, in each inventory once.
class ExchangeInventoryMoneyStep : public InstantStep {
    QARN_DECLARE(ExchangeInventoryMoneyStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int fromCurrencyID = 0;
    bool all = false;
    int amount = 0;
    int toCurrencyID = 0;
    bool showNotification = true;
    bool showConsole = true;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Inventory"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    void Exchange(Ref<Inventory> inventory);
};

/// Lowers every currency of each inventory to its quantity limit.
class CapMoneyQuantityLimitStep : public InstantStep {
    QARN_DECLARE(CapMoneyQuantityLimitStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Inventory"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class SetExchangeRateStep : public InstantStep {
    QARN_DECLARE(SetExchangeRateStep);

public:
    int currencyID = 0;
    Ref<EventFloat> exchangeRate = Make<EventFloat>(1.0F);

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Inventory"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
