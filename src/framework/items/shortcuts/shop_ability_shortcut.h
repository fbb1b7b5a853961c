/*
 * Describes an ability offer by id, level, group flag and quantity. Shortcut() makes the matching
 * AbilityShortcut on demand, and Shown() hands it to the ForwardingShortcut base. The quantity
 * stays with the offer and is not passed to that ability.
 */
#pragma once

#include "framework/items/shortcuts/base_shortcut.h"

namespace QarnFramework {

/// An ability on offer in a shop.
class ShopAbilityShortcut : public ForwardingShortcut {
    QARN_DECLARE(ShopAbilityShortcut);

public:
    ShopAbilityShortcut() = default;
    ShopAbilityShortcut(int id, int level, bool isGroupAbility, int quantity)
        : id(id), level(level), isGroupAbility(isGroupAbility), quantity(quantity) {}

    Ref<AbilityShortcut> Shortcut();
    int ID() override { return id; }
    int Level() const { return level; }
    bool IsGroupAbility() const { return isGroupAbility; }
    int Quantity() override { return quantity; }
    void SetQuantity(int value) override { quantity = value; }
    bool CanBuy(Ref<Combatant> combatant);

    Ref<IShortcut> GetCopy(int newQuantity) override;
    bool IsEqual(Ref<IShortcut> shortcut) override;
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    Ref<IShortcut> Shown() override;

private:
    int id = 0;
    int level = 1;
    bool isGroupAbility = false;
    int quantity = -1;
    // Empty until Shortcut() is first called, and again after LoadGame() with data.
    Ref<AbilityShortcut> ability;
};

}  // namespace QarnFramework
