#include "framework/combatants/status/status_value_distribution.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/shortcut_helper.h"

namespace QarnFramework {

QARN_CLASS(StatusValueDistributionPoints, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(itemID, IdBy("itemType"));
    QARN_STORED(type, consume, useAllPoints, value, itemType, itemLevel, showFlyingText, showConsole);
}

QARN_CLASS(StatusValueDistributionInput, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(type, canDecreaseStatus, useMinimum, minValue, useMaximum, maxValue, changeValue, ownNumberInput,
                numberInput);
}

void StatusValueDistributionPoints::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    data->Get("showNotification", showFlyingText);
}

int StatusValueDistributionPoints::GetAvailablePoints(Ref<Combatant> combatant) {
    switch (type) {
        case StatusValueDistributionPointsType::Value:
            return ToInt(value->GetValue(combatant, combatant));
        case StatusValueDistributionPointsType::Experience:
            return combatant->Status()->Get(statusID)->GetValue();
        case StatusValueDistributionPointsType::Item: {
            auto inventory = combatant->Inventory();
            if (itemType == ItemDropType::Currency) {
                return inventory->GetMoney(itemID);
            }
            auto counted = ShortcutHelper::Create(itemType, itemID, itemLevel, 1);
            return counted.IsNull() ? 0 : inventory->GetCount(counted);
        }
    }
    return 0;
}

void StatusValueDistributionPoints::ConsumePoints(int points, Ref<Combatant> combatant) {
    if (points == 0 || !consume) {
        return;
    }
    if (type == StatusValueDistributionPointsType::Experience) {
        combatant->Status()->Get(statusID)->AddValueAccess(-points, /*isCritical=*/false, /*checkDeath=*/false,
                                                           /*checkLevelUp=*/false, /*ignoreBarrier=*/true,
                                                           showFlyingText, showConsole, {});
    } else if (type == StatusValueDistributionPointsType::Item) {
        auto inventory = combatant->Inventory();
        if (itemType == ItemDropType::Currency) {
            inventory->SubMoneyAccess(itemID, points, showFlyingText, showConsole);
        } else if (auto spent = ShortcutHelper::Create(itemType, itemID, itemLevel, points)) {
            inventory->RemoveAccess(spent, points, showFlyingText, showConsole);
        }
    }
}

}  // namespace QarnFramework
