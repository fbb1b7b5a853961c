/*
 * Holds the settings for an item theft and a money theft side by side, each with its own switch,
 * chance, bonus and source. `Steal` is the way in and runs the private attempts whose switches are
 * on. It returns nothing: results go straight into inventories, faction sympathy and battle texts.
 */
#pragma once

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// What an ability tries to steal from each target that it hits.
class StealChance : public BaseData {
    QARN_DECLARE(StealChance);

public:
    bool stealItem = false;
    // May stay unset, which counts as 0 before the bonuses are added.
    Ref<FloatValue> itemChance;
    float itemBonus = 0.0f;
    bool itemFromInventory = true;
    bool fixItem = false;
    ItemDropTypeSimple itemType = ItemDropTypeSimple::Item;
    int itemID = 0;

    bool stealMoney = false;
    Ref<FloatValue> moneyChance;
    float moneyBonus = 0.0f;
    bool moneyFromInventory = true;
    int currencyID = 0;
    bool fixMoney = false;
    int money = 0;

    void Steal(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
               Ref<SelectedDataHandler> selectedData);
    // Gives one unit, or an empty reference when `itemFromInventory` is set and the target holds
    // none.
    Ref<IInventoryShortcut> GetItem(Ref<Combatant> target, ItemDropTypeSimple type, int id);

private:
    void StealItem(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                   Ref<SelectedDataHandler> selectedData);
    Ref<IInventoryShortcut> TakeRandomItem(Ref<Combatant> target);
    void StealMoney(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                    Ref<SelectedDataHandler> selectedData);
};

}  // namespace QarnFramework
