/*
 * Declares the project's inventory rules and the status effects tied to how full an inventory is.
 * The switches stand beside the numbers or records they use, and such a value counts only while
 * its switch is on. InventorySettings also carries the layouts and notices that menus and
 * inventories look up through it.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/interactions/interactions_enums.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/items/fwd.h"
#include "framework/settings/base_settings.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A status effect for whoever's inventory is filled to a certain percentage.
class InventoryFullCast : public BaseData {
    QARN_DECLARE(InventoryFullCast);

public:
    // A share of the space limit in percent, not an amount of space: 50 stands for half of the
    // limit, whatever that limit is.
    float percent = 50;
    int effectID = 0;
};

/// The project's rules for inventories: who shares one, the limits, drops in the scene, dialogues and notifications.
class InventorySettings : public BaseSettings {
    QARN_DECLARE(InventorySettings);

public:
    CombatantScope type = CombatantScope::Group;
    InventoryAddType itemAddType = InventoryAddType::Add;
    InventoryAddType weaponAddType = InventoryAddType::Add;
    InventoryAddType armorAddType = InventoryAddType::Add;
    bool limitQuantity = false;
    // Has no effect until `limitQuantity` is on; the same holds for `stackQuantityLimit` and its
    // switch.
    int quantityLimit = 99;
    bool limitStackQuantity = false;
    int stackQuantityLimit = 99;

    bool limit = false;
    bool blockAdd = false;
    bool limitBlockUnequip = false;
    bool limitOnlyLeader = false;
    // Null until a project sets it. While it is null, `limit` gives no space limit, and loading
    // logs a warning about that.
    Ref<FloatValue> limitValue;
    List<Ref<InventoryFullCast>> fullCast;

    bool useDelay = false;
    Ref<FloatValue> delayTime;
    // Exists from the start, but code that reads it still has to allow for null, as the check
    // after loading does.
    Ref<MarkNewContentSettings> markNewContent = MakeDefault();

    bool dropOnGround = false;
    // All bits of -1 are set, so at first no layer is left out as ground.
    LayerMask dropMask = -1;
    EventStartType dropStartType = EventStartType::Interact;
    bool dropUseRotation = false;
    bool dropSaveUpdatedPosition = false;
    // In each of the three pairs, x and y are the two ends of a random range on one axis and not a
    // position in the plane.
    Vector2 dropOffsetX{1, -1};
    Vector2 dropOffsetY{1, -1};
    Vector2 dropOffsetZ{1, 1};
    bool dropDespawnInventory = false;
    Ref<FloatValue> dropDespawnInventoryTime;
    bool dropDespawnBattle = false;
    Ref<FloatValue> dropDespawnBattleTime;

    Ref<ItemCollectionChoice> itemCollection = MakeDefault();
    Ref<ItemBoxChoice> itemBoxCollection = MakeDefault();
    Ref<QuantityTextSettings> quantityText = MakeDefault();
    Ref<CraftingRecipeLayout> craftignLayout = MakeDefault();
    Ref<InventoryNotificationSettings> notifications = MakeDefault();

    std::string FILENAME() override { return "inventorySettings"; }
    void SetData(Ref<DataObject> data) override;

    bool IsGroup() const { return type == CombatantScope::Group; }
    bool IsIndividual() const { return type == CombatantScope::Individual; }
    // Changes the caller's position directly and returns nothing.
    void AddDropOffset(Vector3& position);
};

}  // namespace QarnFramework
