/*
 * Offers an ability at a given level and tells who can still buy it. The AbilityShortcut handed
 * out through Shown() is built from id and level when first asked for, then kept. Copies and saves
 * carry only the plain fields, and GetCopy() is a save followed by a load.
 */
#include "framework/items/shortcuts/shop_ability_shortcut.h"

#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/items/shortcuts/ability_shortcut.h"

namespace QarnFramework {

QARN_CLASS(ShopAbilityShortcut, ForwardingShortcut) {
    QARN_HOLDS(ability);
}

Ref<AbilityShortcut> ShopAbilityShortcut::Shortcut() {
    if (!ability) {
        ability = Make<AbilityShortcut>(id, level, AbilityState::None);
    }
    return ability;
}

Ref<IShortcut> ShopAbilityShortcut::Shown() {
    return Shortcut();
}

bool ShopAbilityShortcut::CanBuy(Ref<Combatant> combatant) {
    if (!combatant) {
        return false;
    }
    // A group ability is checked against the group's abilities, not the combatant's own, and a
    // combatant without a group cannot buy it.
    if (isGroupAbility) {
        return combatant->HasGroup() && !combatant->Group()->Abilities()->HasLearned(id, level);
    }
    return !combatant->Abilities()->HasLearned(id, level);
}

// The offered instance is made anew on first use.
Ref<IShortcut> ShopAbilityShortcut::GetCopy(int /*newQuantity*/) {
    auto copy = Make<ShopAbilityShortcut>();
    // newQuantity plays no part: the copy takes the quantity that SaveGame() wrote.
    copy->LoadGame(SaveGame());
    return copy;
}

bool ShopAbilityShortcut::IsEqual(Ref<IShortcut> shortcut) {
    auto other = As<ShopAbilityShortcut>(shortcut);
    // The built AbilityShortcut is not compared, so an offer equals its copy whether or not it has
    // been shown.
    return other && other->id == id && other->level == level && other->isGroupAbility == isGroupAbility &&
           other->quantity == quantity;
}

Ref<DataObject> ShopAbilityShortcut::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("id", id);
    data->Set("level", level);
    data->Set("isGroupAbility", isGroupAbility);
    data->Set("quantity", quantity);
    WriteTypeName(data);
    return data;
}

void ShopAbilityShortcut::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    data->Get("id", id);
    data->Get("level", level);
    data->Get("isGroupAbility", isGroupAbility);
    data->Get("quantity", quantity);
    // Without this, Shortcut() would go on returning the ability built for the old id and level.
    ability = {};
}

}  // namespace QarnFramework
