/*
 * Fills in the inventory, equipped, buy price and sell price codes of a text with values for
 * whatever the tooltip is previewing. ReplacePreviewCodes first checks that one of the four codes
 * is there, then takes the shortcut from PreviewedShortcut and the active group from the game.
 * CountsOf picks the two counts by the kind of shortcut, while the prices are worked out for the
 * group's leader. With no preview or no group the codes still disappear from the text, because "0"
 * is put in their place.
 */
#include "framework/battle/ai/ai_settings.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/messages/combatant_names_display.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/text_code.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"

namespace QarnFramework {

namespace {

/// What "#inventory" and "#equipped" become for one previewed shortcut.
struct PreviewCounts {
    // Both fields start as "0", so a result built with one value, as for items or money, leaves
    // equipped at "0".
    std::string inventory = "0";
    std::string equipped = "0";
};

// Tests the shortcut against one kind after another and returns at the first match. Shortcut and
// group are dereferenced at once, so the caller has to rule out null for both.
PreviewCounts CountsOf(Ref<IShortcut> shortcut, Ref<Group> group) {
    auto inventory = group->Inventory();
    const auto counted = [&](int count) { return shortcut->FormatQuantity(count); };
    const int id = shortcut->ID();
    if (Is<ItemShortcut>(shortcut)) {
        return {counted(inventory->Items()->GetCount(id))};
    }
    if (auto equipment = As<EquipShortcut>(shortcut)) {
        if (equipment->IsType(EquipSet::Weapon)) {
            return {counted(inventory->Weapons()->GetCount(id)), counted(inventory->GetEquippedWeaponCount(id))};
        }
        if (equipment->IsType(EquipSet::Armor)) {
            return {counted(inventory->Armors()->GetCount(id)), counted(inventory->GetEquippedArmorCount(id))};
        }
        // Equipment that is neither weapon nor armor keeps "0" for both codes.
        return {};
    }
    if (Is<MoneyShortcut>(shortcut)) {
        return {counted(inventory->GetMoney(id))};
    }
    if (Is<AIBehaviourShortcut>(shortcut)) {
        return {counted(inventory->AIBehaviours()->GetCount(id)),
                counted(inventory->AIBehaviours()->GetEquippedCount(id))};
    }
    if (Is<AIRulesetShortcut>(shortcut)) {
        return {counted(inventory->AIRulesets()->GetCount(id)), counted(inventory->AIRulesets()->GetEquippedCount(id))};
    }
    if (Is<CraftingRecipeShortcut>(shortcut)) {
        return {counted(inventory->Crafting()->GetCount(id))};
    }
    // For an ability, inventory is the number of its owners in the group, and equipped becomes the
    // list of their names instead of a number.
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        auto owners = group->GetAbilityOwners(ability);
        return {counted(owners.Count()), Qarn::TextDisplaySettings()->combatantNameList->GetNames(owners)};
    }
    if (Is<CombatantShortcut>(shortcut)) {
        return {counted(group->MemberCount(id))};
    }
    // A quest has no quantity, so this is a bare "1" or "0" that skips the shortcut's quantity
    // format.
    if (Is<QuestShortcut>(shortcut)) {
        return {Qarn::Game()->Quests()->HasQuest(id) ? "1" : "0"};
    }
    return {};
}

// Each link from the interface to the tooltip to its preview can be null and is tested before the
// next is asked. Content that is no shortcut also ends as null.
Ref<IShortcut> PreviewedShortcut() {
    auto gui = Qarn::GUI();
    auto tooltip = gui ? gui->Tooltip() : Ref<TooltipHandler>();
    auto preview = tooltip ? tooltip->Preview() : Ref<PreviewSelection>();
    return preview ? As<IShortcut>(preview->Content()) : Ref<IShortcut>();
}

}  // namespace

void TextHelper::ReplacePreviewCodes(std::string& text) {
    const bool hasCodes = Text::Contains(text, TextCode::Inventory) || Text::Contains(text, TextCode::Equipped) ||
                          Text::Contains(text, TextCode::BuyPrice) || Text::Contains(text, TextCode::SellPrice);
    if (!hasCodes) {
        return;
    }
    auto shortcut = PreviewedShortcut();
    auto group = Qarn::Game() ? Qarn::Game()->ActiveGroup() : Ref<Group>();
    PreviewCounts counts;
    std::string buy = "0";
    std::string sell = "0";
    if (shortcut && group) {
        counts = CountsOf(shortcut, group);
        // Both prices are written in the format of currency 0, whatever the shortcut is.
        auto currency = Qarn::Currencies()->Get(0);
        buy = currency->FormatQuantity(shortcut->BuyPrice(group->Leader()));
        sell = currency->FormatQuantity(shortcut->SellPrice(group->Leader()));
    }
    text = Text::Replace(std::move(text), {{TextCode::Inventory, counts.inventory},
                                           {TextCode::Equipped, counts.equipped},
                                           {TextCode::BuyPrice, buy},
                                           {TextCode::SellPrice, sell}});
}

}  // namespace QarnFramework
