#include "framework/items/definitions/item_gain.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(ContentReference, BaseData) {
    QARN_STORED_WITH(id, IdBy("type"));
    QARN_STORED(type, level);
}

QARN_CLASS(ItemGainSimple, ContentReference) {
    QARN_STORED(quantity, chance);
}

QARN_CLASS(ItemGain, ContentReference) {
    QARN_STORED(quantityValue, chanceValue);
}

QARN_CLASS(ItemCost, ContentReference) {
    QARN_STORED(quantityValue, chanceValue);
}

// Costs

// Older data held a fixed quantity and chance.
void ItemCost::SetData(Ref<DataObject> data) {
    ContentReference::SetData(data);
    if (auto quantity = data->Find<int>("quantity")) {
        quantityValue = Make<FloatValue>(static_cast<float>(*quantity));
        chanceValue = Make<FloatValue>(data->GetOr("chance", 100.0f));
    }
}

Ref<IShortcut> ItemCost::CreateShortcut(Ref<Combatant> user, Ref<Combatant> target) {
    const int quantity = ToInt(quantityValue->GetValue(user, target));
    return ShortcutHelper::Create(type, id, level, quantity);
}

bool ItemCost::CheckChance(Ref<Combatant> user, Ref<Combatant> target) {
    return Qarn::GameSettings()->CheckRandom(chanceValue->GetValue(user, target));
}

bool ItemCost::Has(Ref<Inventory> inventory, Ref<Combatant> user, Ref<Combatant> target) {
    auto shortcut = CreateShortcut(user, target);
    return shortcut && inventory->Has(shortcut);
}

bool ItemCost::Remove(Ref<Inventory> inventory, Ref<Combatant> user, Ref<Combatant> target, bool useChance,
                      bool showNotification, bool showConsole) {
    if (useChance && !CheckChance(user, target)) {
        return false;
    }
    auto shortcut = CreateShortcut(user, target);
    if (shortcut) {
        inventory->RemoveAccess(shortcut, shortcut->Quantity(), showNotification, showConsole);
    }
    return true;
}

bool ItemCost::Add(Ref<Inventory> inventory, Ref<Combatant> user, Ref<Combatant> target, bool useChance,
                   bool showNotification, bool showConsole) {
    if (useChance && !CheckChance(user, target)) {
        return false;
    }
    auto shortcut = CreateShortcut(user, target);
    if (shortcut) {
        inventory->AddAccess(shortcut, showNotification, showConsole, /*markNewContent=*/true);
    }
    return true;
}

}  // namespace QarnFramework
