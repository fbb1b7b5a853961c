/*
 * Describes the inventory settings to the data system, loads them and applies two small rules that
 * depend on them. SetData reads the stored fields, translates the stacking switches of older
 * projects and then warns the designer about switches that lack the record they need.
 * PlaceOfSwitch finds where in the data file such a switch stands, so the warning can point to it.
 * AddDropOffset scatters dropped things, and InventorySpaceSorter orders entries by the room they
 * take.
 */
#include "framework/items/inventory/inventory_settings.h"

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_file_reading.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/gui/text/quantity_text.h"
#include "framework/items/definitions/crafting_recipe_layout.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_sorters.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/trade/item_box_choice.h"
#include "framework/items/trade/item_collection_choice.h"

namespace QarnFramework {

QARN_CLASS(InventoryFullCast, BaseData) {
    // The effect is stored as the ID of a status effect and not as a bare number, which is why it
    // is kept out of the plain list below.
    QARN_STORED_WITH(effectID, Id(QarnDataType::StatusEffect));
    QARN_STORED(percent);
    QARN_MEANS(percent,
               "How full the inventory's space must be, in percent of its limit, for `effectID` to be cast; of the "
               "casts reached, only the last in the list applies and the others are taken away.");
    QARN_MEANS(effectID, "The status effect put on the holders while the inventory is at least `percent` full.");
}

QARN_CLASS(InventorySettings, BaseSettings) {
    // The names are those of the members. WarnOfSwitchesWithoutRecords also looks for the name
    // `limit` in the text of the data file, so renaming that switch means changing the string
    // there too.
    QARN_STORED(type, itemAddType, weaponAddType, armorAddType, limitQuantity, quantityLimit, limitStackQuantity,
                stackQuantityLimit, limit, blockAdd, limitBlockUnequip, limitOnlyLeader, limitValue, fullCast, useDelay,
                delayTime, markNewContent, dropOnGround, dropMask, dropStartType, dropUseRotation,
                dropSaveUpdatedPosition, dropOffsetX, dropOffsetY, dropOffsetZ, dropDespawnInventory,
                dropDespawnInventoryTime, dropDespawnBattle, dropDespawnBattleTime, itemCollection);
    // These hold whole records with settings of their own, unlike most of the fields above. They
    // are created with defaults in the header.
    QARN_STORED(itemBoxCollection, quantityText, craftignLayout, notifications);
    QARN_MEANS(type,
               "Group: a group shares one inventory; Individual: each combatant has its own, and the group's is its "
               "leader's.");
    QARN_MEANS(itemAddType,
               "How items gained go in, unless the item overrides it: Add makes a new entry each time, AutoStack adds "
               "to the entry already there, AutoSplit keeps one entry for each one.");
    QARN_MEANS(weaponAddType, "The same as `itemAddType`, for weapons.");
    QARN_MEANS(armorAddType, "The same as `itemAddType`, for armours.");
    QARN_MEANS(limitQuantity,
               "Caps how many of one item, weapon or armour an inventory holds at `quantityLimit`, unless the "
               "definition has its own limit.");
    QARN_MEANS(quantityLimit, "The cap of `limitQuantity`.");
    QARN_MEANS(limitStackQuantity,
               "Caps how many one stack holds at `stackQuantityLimit`, unless the definition has its own stack "
               "limit.");
    QARN_MEANS(stackQuantityLimit, "The cap of `limitStackQuantity`.");
    // The space settings build on each other: `limit` turns the rule on, `limitValue` supplies the
    // number, and `blockAdd` and `limitBlockUnequip` decide whether a full inventory refuses
    // things.
    QARN_MEANS(limit,
               "Gives a combatant's inventory a space limit of `limitValue` plus the status bonuses to it; each thing "
               "held takes its own inventory space. Off, the space is unlimited.");
    QARN_MEANS(blockAdd,
               "With `limit`, nothing is added that would go past the space left; off, the limit can be passed and "
               "only `fullCast` reacts to it.");
    QARN_MEANS(limitBlockUnequip,
               "With `limit` and `blockAdd`, equipment cannot be taken off when the inventory has no room for it.");
    QARN_MEANS(limitOnlyLeader,
               "With a shared inventory, its space is the leader's limit alone; off, the limits of all members add "
               "up.");
    QARN_MEANS(limitValue,
               "A combatant's inventory space, worked out for that combatant, with `limit`; without it `limit` limits "
               "nothing.");
    QARN_MEANS(fullCast, "Status effects put on the holders as the inventory fills past set percentages of its space.");
    QARN_MEANS(useDelay,
               "After an item is used in battle, the user waits `delayTime` seconds before acting again, unless the "
               "item sets its own delay.");
    QARN_MEANS(delayTime, "The seconds of `useDelay`, worked out for the user.");
    QARN_MEANS(markNewContent, "Which newly gained things menus mark as new, and until when.");
    QARN_MEANS(dropOnGround, "A dropped thing is moved down onto the ground below where it falls.");
    QARN_MEANS(dropMask, "The layers that count as ground for `dropOnGround`.");
    QARN_MEANS(dropStartType, "How the player picks up a dropped thing: by interacting, by touching it and so on.");
    QARN_MEANS(dropUseRotation, "A dropped thing takes the rotation of whoever dropped it; off, it lies unrotated.");
    QARN_MEANS(dropSaveUpdatedPosition,
               "A dropped thing that moves (falls, is pushed) is saved where it is now, not where it was dropped.");
    QARN_MEANS(dropOffsetX,
               "A random offset between its two numbers, added on the x axis to where a thing is dropped.");
    QARN_MEANS(dropOffsetY, "The same as `dropOffsetX`, on the y axis.");
    QARN_MEANS(dropOffsetZ, "The same as `dropOffsetX`, on the z axis.");
    QARN_MEANS(dropDespawnInventory,
               "Things dropped from an inventory vanish after `dropDespawnInventoryTime` seconds unless picked up.");
    QARN_MEANS(dropDespawnInventoryTime, "The seconds of `dropDespawnInventory`, worked out for whoever dropped it.");
    QARN_MEANS(dropDespawnBattle,
               "Loot dropped in the scene after a battle vanishes after `dropDespawnBattleTime` seconds unless picked "
               "up.");
    QARN_MEANS(dropDespawnBattleTime, "The seconds of `dropDespawnBattle`, worked out for the fallen combatant.");
    QARN_MEANS(itemCollection, "The dialogue shown when the player collects things lying in the scene.");
    QARN_MEANS(itemBoxCollection, "The dialogue shown when the player opens an item box.");
    QARN_MEANS(quantityText, "How quantities are written for each kind of thing in menus and texts.");
    QARN_MEANS(craftignLayout, "How a crafting menu shows a recipe's ingredients and outcomes.");
    QARN_MEANS(notifications,
               "The notices shown when things are gained, lost, learnt or researched, unless a definition has its "
               "own.");
}

namespace {

/// Where a data file being read names `key` as on, or the file alone; none outside a file.
std::string PlaceOfSwitch(const std::string& key) {
    // There is no current file when the settings are loaded in another way. The place is then
    // empty, and the warning carries its message without one.
    const auto file = DataFileReading::Current();
    if (!file) {
        return {};
    }
    // The space in front and the equals sign behind make the whole name match: a search for
    // `limit` finds neither `limitQuantity` nor a longer name that ends in `limit`. Only the first
    // match in the file is used.
    const auto found = file->PlainText().find(" " + key + "=\"True\"");
    // The match begins at the space, so one is added to point at the name itself: if the space is
    // at offset 40, the place is that of offset 41. If the switch is not found in this form, the
    // origin of the file has to do.
    return found == std::string::npos ? file->Origin() : file->Place(static_cast<std::ptrdiff_t>(found + 1));
}

/// A switch that asks for a record the data does not hold does nothing in play; the designer is told where it is.
void WarnOfSwitchesWithoutRecords(const InventorySettings& settings) {
    // The settings must already be loaded when this runs, since it compares the final values of
    // the switches and records. It only logs and changes nothing.
    if (settings.limit && !settings.limitValue) {
        LogWarning(PlaceOfSwitch("limit") + ": limit is on without a limitValue, so inventories have no space limit");
    }
    // Without this record there are no switches to check, and the reference taken below needs it
    // to exist.
    if (!settings.markNewContent) {
        return;
    }
    const auto& marks = *settings.markNewContent;
    // Each row holds the switch, whether its rule is missing, the switch's name in the data and
    // the words for the warning. A new kind of content needs a row here to be checked.
    const std::tuple<bool, bool, const char*, const char*> kinds[] = {
        {marks.ownAbility, !marks.ability, "ownAbility", "abilities"},
        {marks.ownAbilityTree, !marks.abilityTree, "ownAbilityTree", "ability trees"},
        {marks.ownAIBehaviour, !marks.aiBehaviour, "ownAIBehaviour", "AI behaviours"},
        {marks.ownAIRuleset, !marks.aiRuleset, "ownAIRuleset", "AI rulesets"},
        {marks.ownArmor, !marks.armor, "ownArmor", "armours"},
        {marks.ownBestiary, !marks.bestiary, "ownBestiary", "bestiary entries"},
        {marks.ownCraftingRecipe, !marks.craftingRecipe, "ownCraftingRecipe", "crafting recipes"},
        {marks.ownItem, !marks.item, "ownItem", "items"},
        {marks.ownLog, !marks.log, "ownLog", "logs"},
        {marks.ownQuest, !marks.quest, "ownQuest", "quests"},
        {marks.ownResearchTree, !marks.researchTree, "ownResearchTree", "research trees"},
        {marks.ownShop, !marks.shop, "ownShop", "shop wares"},
        {marks.ownWeapon, !marks.weapon, "ownWeapon", "weapons"},
    };
    // Rows are judged one by one, so several incomplete switches give several warnings. A rule
    // without its switch gives none.
    for (const auto& [own, missing, key, things] : kinds) {
        if (own && missing) {
            LogWarning(PlaceOfSwitch(key) + ": markNewContent." + key + " is on without its rule, so " + things +
                       " are never marked new");
        }
    }
}

}  // namespace

// Older projects only knew whether each kind stacks. A switch without the record it asks for is told of.
void InventorySettings::SetData(Ref<DataObject> data) {
    // The newer fields are read first; the older switches below are then applied on top of them.
    BaseSettings::SetData(data);
    if (!data) {
        return;
    }
    bool autoStack = false;
    // One switch for all kinds. Only true has an effect: false leaves the add types as they were
    // loaded, since not stacking is not the same as choosing Add or AutoSplit.
    if (data->Get("autoStack", autoStack) && autoStack) {
        itemAddType = weaponAddType = armorAddType = InventoryAddType::AutoStack;
    }
    // The presence of the item switch marks the form with one switch for each kind; without it the
    // other two are not looked at.
    if (data->Contains<bool>("autoStackItems")) {
        // Each key is paired with the address of the member that it sets. For example, true for
        // items and false for weapons turns only `itemAddType` into AutoStack and leaves
        // `weaponAddType` alone.
        for (auto [key, addType] :
             {std::pair{"autoStackItems", &itemAddType}, std::pair{"autoStackWeapons", &weaponAddType},
              std::pair{"autoStackArmors", &armorAddType}}) {
            // Declared inside the loop so that each kind starts from false and cannot inherit the
            // answer of the one before.
            bool stacks = false;
            if (data->Get(key, stacks) && stacks) {
                *addType = InventoryAddType::AutoStack;
            }
        }
    }
    // Comes last, when all values are in place. Data that is null returns earlier, so bare
    // defaults are not reported.
    WarnOfSwitchesWithoutRecords(*this);
}

// Shifts the given position in place. Each axis gets its own draw between the two numbers of its
// pair, so things dropped at the same spot can land apart. Calling it twice for one thing adds two
// offsets.
void InventorySettings::AddDropOffset(Vector3& position) {
    float x = EngineWrapper::Range(dropOffsetX.x, dropOffsetX.y);
    float y = EngineWrapper::Range(dropOffsetY.x, dropOffsetY.y);
    float z = EngineWrapper::Range(dropOffsetZ.x, dropOffsetZ.y);
    position += Vector3{x, y, z};
}

// Space first, rising unless inverted; equal space goes by name either way.
int InventorySpaceSorter::operator()(Ref<IInventoryShortcut> x, Ref<IInventoryShortcut> y) const {
    // Swapping the pair reverses the order by space. With spaces 2 for x and 5 for y, the result
    // is -1; inverted, 5 is compared with 2 and the result is 1.
    auto first = invert ? y : x;
    auto second = invert ? x : y;
    // A negative `quantity` compares whole entries as they are held. Any other number is used for
    // both sides, so 1 compares the space of single units however many each entry holds.
    float firstSpace = first->GetOccupiedSpace(quantity < 0 ? first->Quantity() : quantity);
    float secondSpace = second->GetOccupiedSpace(quantity < 0 ? second->Quantity() : quantity);
    if (firstSpace != secondSpace) {
        return firstSpace < secondSpace ? -1 : 1;
    }
    // Names are compared as x and y, not as the swapped pair, which keeps them in the same order
    // when inverted.
    return CompareNames(x->GetName(), y->GetName());
}

}  // namespace QarnFramework
