#include "framework/events/steps/inventory/inventory_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/events/kit/step_upgrades.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(AddToInventoryStep, InstantStep) {
    QARN_STORED(usedObject, showNotification, showConsole, useSelectedData, selectedData, item);
}

QARN_CLASS(RemoveFromInventoryStep, InstantStep) {
    QARN_STORED(usedObject, drop, showNotification, showConsole, useSelectedData, selectedData, item);
}

QARN_CLASS(DropItemsStep, InstantStep) {
    QARN_STORED(onObject, center, despawn, despawnTime, item);
}

QARN_CLASS(HasInInventoryStep, ConditionStep) {
    QARN_STORED(usedObject, useSelectedData, selectedData, item);
}

QARN_CLASS(HasInInventoryForkStep, ForkStep) {
    QARN_STORED(usedObject, item);
}

QARN_CLASS(IsInventoryFullStep, ConditionStep) {
    QARN_STORED(type, valueCheck, needed, useObject);
}

QARN_CLASS(IsCastingItemStep, ConditionStep) {
    QARN_STORED(checkScope, itemID, itemTypeID, needed, onObject);
}

QARN_CLASS(ClearInventoryStep, InstantStep) {
    QARN_STORED(usedObject);
}

QARN_CLASS(RemoveItemTypeStep, InstantStep) {
    QARN_STORED(typeID, removeSubTypes, showNotification, showConsole, removeMoney, removeItems, removeWeapons,
                removeArmors, useObject);
}

QARN_CLASS(SetInventoryMoneyStep, InstantStep) {
    QARN_STORED(usedObject, currencyID, amount, showNotification, showConsole);
}

QARN_CLASS(ExchangeInventoryMoneyStep, InstantStep) {
    QARN_STORED(usedObject, fromCurrencyID, all, amount, toCurrencyID, showNotification, showConsole);
}

QARN_CLASS(CapMoneyQuantityLimitStep, InstantStep) {
    QARN_STORED(usedObject);
}

QARN_CLASS(SetExchangeRateStep, InstantStep) {
    QARN_STORED(currencyID, exchangeRate);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

void AddToInventoryStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

void RemoveFromInventoryStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

void HasInInventoryStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeActorID(data, usedObject);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

void HasInInventoryForkStep::SetData(Ref<DataObject> data) {
    ForkStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void ClearInventoryStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void SetInventoryMoneyStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void ExchangeInventoryMoneyStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

std::string IsCastingItemStep::GetNextName(int index) {
    switch (index) {
        case 0:
            return "Casting";
        case 1:
            return "Not Casting";
        default:
            return {};
    }
}

}  // namespace QarnFramework::Events::Steps
