/*
 * Turns the settings of each kind of battle menu entry into the items of a combatant's menu. An
 * AddToMenu looks up what it needs, makes the button through ButtonContent or ShortcutContent, and
 * appends to a list that the entries share, so the order of calls sets the order of items. Some
 * kinds add nothing when the combatant or battle lacks what they need, and others add several
 * items. The equipment and AI kinds add a single entry here and offer GetChoiceContent for the
 * look of one part or slot.
 */
#include "framework/battle/menu/battle_menu_kinds.h"

#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/menu/battle_menu.h"
#include "framework/battle/menu/bm_items.h"
#include "framework/battle/menu/type_target_bm_items.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_skin.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/grid_command_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework::UI {

QARN_CLASS(ButtonBattleMenuItem, BaseBattleMenuItem) {
    QARN_STORED(button);
    QARN_MEANS(button, "The entry's name, icon and description in each language.");
}
QARN_CLASS(AttackBattleMenuItem, ButtonBattleMenuItem) {
    QARN_STORED(useAbilityInfo);
    QARN_MEANS(useAbilityInfo, "The entry shows the attack's own name and information in place of `button`.");
}
QARN_CLASS(ClassAbilityBattleMenuItem, ButtonBattleMenuItem) {
    QARN_STORED(useAbilityInfo);
    QARN_MEANS(useAbilityInfo, "The entry shows the class ability's own name and information in place of `button`.");
}
QARN_CLASS(AbilityBattleMenuItem, ButtonBattleMenuItem) {
    // Both IDs are stored even while `singleAbility` or `limitAbilityType` is off; AddToMenu then
    // ignores the one that is switched off.
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(abilityTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED(singleAbility, limitAbilityType, typeDisplay, showEmptyTypes, onlyCombatantTypes, subMenu,
                addTemporaryAbilities, typeSorter, contentSorter);
    QARN_MEANS(singleAbility, "The entry is the one ability `abilityID`, when the combatant has it.");
    QARN_MEANS(abilityID, "The ability of `singleAbility`.");
    QARN_MEANS(limitAbilityType, "Only abilities of the type `abilityTypeID` and its sub-types are offered.");
    QARN_MEANS(abilityTypeID, "The ability type of `limitAbilityType`.");
    QARN_MEANS(typeDisplay,
               "How abilities are offered: one entry that opens them, an entry for each ability type, or the abilities "
               "themselves listed here.");
    QARN_MEANS(showEmptyTypes, "Ability types without an ability the combatant can use are listed too.");
    QARN_MEANS(onlyCombatantTypes, "With `showEmptyTypes`, only the types the combatant has abilities of are listed.");
    QARN_MEANS(subMenu, "Choosing the entry opens the ability types first, in place of the abilities at once.");
    QARN_MEANS(addTemporaryAbilities, "Abilities given for a while, as by equipment or effects, are offered too.");
    QARN_MEANS(typeSorter, "How the ability types are ordered.");
    QARN_MEANS(contentSorter, "How the abilities are ordered.");
}
QARN_CLASS(ItemBattleMenuItem, ButtonBattleMenuItem) {
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(singleItem, limitItemType, typeDisplay, showEmptyTypes, subMenu, typeSorter, contentSorter);
    QARN_MEANS(singleItem, "The entry is the one item `itemID`, when the inventory holds it.");
    QARN_MEANS(itemID, "The item of `singleItem`.");
    QARN_MEANS(limitItemType, "Only items of the type `itemTypeID` and its sub-types are offered.");
    QARN_MEANS(itemTypeID, "The item type of `limitItemType`.");
    QARN_MEANS(typeDisplay,
               "How items are offered: one entry that opens them, an entry for each item type, or the items themselves "
               "listed here.");
    QARN_MEANS(showEmptyTypes, "Item types without an item that can be used are listed too.");
    QARN_MEANS(subMenu, "Choosing the entry opens the item types first, in place of the items at once.");
    QARN_MEANS(typeSorter, "How the item types are ordered.");
    QARN_MEANS(contentSorter, "How the items are ordered.");
}
QARN_CLASS(CommandButtonBattleMenuItem, ButtonBattleMenuItem) {
    QARN_STORED(useActionInfo);
    QARN_MEANS(useActionInfo, "The entry shows the command's own name and information in place of `button`.");
}
// This kind and the five below add no stored fields of their own. They share one AddToMenu, which
// tells them apart by the value of Command().
QARN_CLASS(DefendBattleMenuItem, CommandButtonBattleMenuItem) {}
QARN_CLASS(EscapeBattleMenuItem, CommandButtonBattleMenuItem) {}
QARN_CLASS(EndBattleMenuItem, CommandButtonBattleMenuItem) {}
QARN_CLASS(GridMoveBattleMenuItem, CommandButtonBattleMenuItem) {}
QARN_CLASS(GridOrientationBattleMenuItem, CommandButtonBattleMenuItem) {}
QARN_CLASS(GridExamineBattleMenuItem, CommandButtonBattleMenuItem) {}
QARN_CLASS(AutoBattleMenuItem, ButtonBattleMenuItem) {
    QARN_STORED(groupAuto);
    QARN_MEANS(groupAuto, "The AI takes over the actions of the whole group for the turn, not only this combatant's.");
}
QARN_CLASS(EquipmentBattleMenuItem, ButtonBattleMenuItem) {
    QARN_STORED(onlyContributing, contentSorter, unequipButton, unequipOnlyAllowed, partContentLayout, emptyPartButton);
    QARN_MEANS(onlyContributing, "Only equipment parts that add to the combatant's values are offered.");
    QARN_MEANS(contentSorter, "How the equipment is ordered.");
    QARN_MEANS(unequipButton, "The entry that takes off what a part holds, and where it is placed.");
    QARN_MEANS(unequipOnlyAllowed, "The unequip entry is offered only where the part allows taking off.");
    QARN_MEANS(partContentLayout, "How the part entries look.");
    QARN_MEANS(emptyPartButton, "The text of a part that holds nothing.");
}
QARN_CLASS(CommandBattleMenuItem, ButtonBattleMenuItem) {
    QARN_STORED(onlyAICombatants, ownCombatantChoice, combatantChoice);
    QARN_MEANS(onlyAICombatants, "Only members controlled by the AI can be commanded.");
    QARN_MEANS(ownCombatantChoice, "Shows the members by `combatantChoice` in place of the battle menu's look.");
    QARN_MEANS(combatantChoice, "How member entries look, with `ownCombatantChoice`.");
}
QARN_CLASS(ChangeMemberBattleMenuItem, ButtonBattleMenuItem) {
    QARN_STORED(ownCombatantChoice, combatantChoice);
    QARN_MEANS(ownCombatantChoice, "Shows the members by `combatantChoice` in place of the battle menu's look.");
    QARN_MEANS(combatantChoice, "How member entries look, with `ownCombatantChoice`.");
}
QARN_CLASS(AISlotBattleMenuItem, ButtonBattleMenuItem) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AIType));
    QARN_STORED(unequipButton, showTypes, limitAIType, typeSorter, contentSorter, contentLayout, slotIndexDisplay,
                slotContent, emptyPartButton);
    QARN_MEANS(unequipButton, "The entry that empties a slot, and where it is placed.");
    QARN_MEANS(showTypes, "The AI types are listed first, in place of every battle AI or ruleset at once.");
    QARN_MEANS(limitAIType, "Only the AI type `typeID` and its sub-types are offered.");
    QARN_MEANS(typeID, "The AI type of `limitAIType`.");
    QARN_MEANS(typeSorter, "How the AI types are ordered.");
    QARN_MEANS(contentSorter, "How the battle AIs or rulesets are ordered.");
    QARN_MEANS(contentLayout, "How the slot and AI entries look.");
    QARN_MEANS(slotIndexDisplay, "Added to a slot's place when it is written, as 1 to count from 1.");
    QARN_MEANS(slotContent, "The title of each slot in each language; % is put in for its number.");
    QARN_MEANS(emptyPartButton, "The text of an empty slot.");
}
// The two AI kinds store the same fields. They differ in the slots that SlotShortcut reads and in
// the item that AddToMenu makes.
QARN_CLASS(AIBehaviourBattleMenuItem, AISlotBattleMenuItem) {}
QARN_CLASS(AIRulesetBattleMenuItem, AISlotBattleMenuItem) {}
QARN_CLASS(ShortcutSlotBattleMenuItem, ButtonBattleMenuItem) {
    QARN_STORED(slot, useShortcutInfo);
    QARN_MEANS(slot, "The shortcut slot whose shortcut the entry uses.");
    QARN_MEANS(useShortcutInfo, "The entry shows the shortcut's own name and information in place of `button`.");
}
QARN_CLASS(SwitchMenuUserBattleMenuItem, ButtonBattleMenuItem) {
    QARN_STORED(next);
    QARN_MEANS(next, "Switches the menu to the next member of the group; off, to the previous.");
}
QARN_CLASS(BattleMenuBattleMenuItem, ButtonBattleMenuItem) {
    QARN_STORED_WITH(battleMenu, Id(QarnDataType::BattleMenu));
    QARN_MEANS(battleMenu, "The battle menu the entry opens.");
}

namespace {

/// `name` once for each language of the project.
List<Ref<TextImageDescriptionContent>> MenuKindButtons(const std::string& name) {
    // Each language gets an object of its own, so changing the text of one language leaves the
    // others alone.
    List<Ref<TextImageDescriptionContent>> list;
    for (const auto& text : PerLanguage(name)) {
        list.Add(Make<TextImageDescriptionContent>(text));
    }
    return list;
}

List<Ref<TextImageContent>> MenuKindSlotTitles(const std::string& name) {
    // Works as MenuKindButtons does, but makes the type that `slotContent` holds, which goes
    // without a description.
    List<Ref<TextImageContent>> list;
    for (const auto& text : PerLanguage(name)) {
        list.Add(Make<TextImageContent>(text));
    }
    return list;
}

}  // namespace

Ref<ChoiceContent> ButtonBattleMenuItem::Skinned(Ref<ChoiceContent> content) {
    // Null passes through without a skin, so callers can wrap a layout's result directly. The skin
    // is set on the object given, and that same object is returned.
    if (content) {
        customSkin->SetSkin(content);
    }
    return content;
}

Ref<ChoiceContent> ButtonBattleMenuItem::ButtonContent(Ref<BattleMenu> menu) {
    // The menu's layout decides the look and this entry's `button` gives the words; the skin goes
    // on last, once there is content to put it on.
    return Skinned(menu->contentLayout->GetChoiceContentForEntries(button));
}

Ref<ChoiceContent> ButtonBattleMenuItem::ShortcutContent(Ref<BattleMenu> menu, Ref<IShortcut> shortcut,
                                                         Ref<Combatant> owner) {
    // The words come from the shortcut as it stands for `owner`, so `button` has no part in the
    // result.
    return Skinned(menu->contentLayout->GetChoiceContentForShortcut(shortcut, owner));
}

void AttackBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                                     Ref<BattleMenuItem>) {
    // The attack is looked up each time the menu is built, so the entry follows a change of the
    // combatant's base attack. A combatant without one gets no entry.
    auto attack = owner->Abilities()->GetCurrentBaseAttack();
    if (!attack) {
        return;
    }
    auto content = useAbilityInfo ? ShortcutContent(menu, attack, owner) : ButtonContent(menu);
    list.Add(Make<AbilityBMItem>(attack, content));
}

void ClassAbilityBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                                           Ref<BattleMenuItem>) {
    // Asked first, because the ability fetched below is used without a null check.
    if (!owner->Abilities()->HasClassAbility()) {
        return;
    }
    auto ability = owner->Abilities()->GetClassAbility();
    auto content = useAbilityInfo ? ShortcutContent(menu, ability, owner) : ButtonContent(menu);
    list.Add(Make<AbilityBMItem>(ability, content));
}

void AbilityBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                                      Ref<BattleMenuItem> parent) {
    auto abilities = owner->Abilities();
    // This case returns whether or not the ability is found, so the type limit, the display and
    // the sorters have no effect with `singleAbility`. An ability the combatant lacks gives no
    // entry at all. The words are those of the ability, and `button` is not used.
    if (singleAbility) {
        if (auto ability = abilities->Get(abilityID)) {
            list.Add(Make<AbilityBMItem>(ability, ShortcutContent(menu, ability, owner)));
        }
        return;
    }
    if (typeDisplay == BMTypeDisplay::List) {
        auto found = limitAbilityType
                         ? abilities->GetByType(abilityTypeID, UseableIn::Battle, addTemporaryAbilities, true)
                         : abilities->GetAbilities(UseableIn::Battle, addTemporaryAbilities);
        // Items are appended in the order of `found`, so sorting has to come before the loop. If
        // nothing was found, the list stays as it was.
        contentSorter->Sort(owner, found);
        for (auto ability : found) {
            list.Add(Make<AbilityBMItem>(ability, ShortcutContent(menu, ability, owner)));
        }
    } else if (typeDisplay == BMTypeDisplay::Type) {
        // -1 stands for no limit, both in the searches below and as the ID of a combined entry.
        const int parentType = limitAbilityType ? abilityTypeID : -1;
        List<int> ids;
        // There are three cases. With `showEmptyTypes` off, the combatant's types are asked for
        // without the empty ones, whatever `onlyCombatantTypes` says. With both on, the
        // combatant's types are asked for with the empty ones included. With only `showEmptyTypes`
        // on, the project's whole list of ability types is used, and the combatant is not asked.
        if (!showEmptyTypes || onlyCombatantTypes) {
            ids = abilities->GetTypes(UseableIn::Battle, addTemporaryAbilities, parentType, showEmptyTypes);
        } else {
            auto types = Qarn::AbilityTypes();
            for (int i = 0; i < types->Count(); i++) {
                // Each type is handed the limit and the list and adds to `ids` itself, so this
                // loop makes no choice of its own.
                types->Get(i)->AddTypeToList(parentType, ids);
            }
        }
        // `ids` holds bare numbers, so the sorter has to be told which kind of record they belong
        // to.
        typeSorter->Sort(ids, QarnDataType::AbilityType);
        for (int id : ids) {
            auto type = Qarn::AbilityTypes()->Get(id);
            // The words come from the ability type, not from `button`, while the skin is the same
            // for all entries made here. `parent` goes along so that the item is tied to the entry
            // whose settings produced it.
            auto entry = Make<TypeBMItem>(type, Skinned(menu->contentLayout->GetChoiceContentForSimple(type)), id,
                                          parent, /*isSubMenu=*/false);
            entry->hasSubTypes = type->HasSubTypes();
            list.Add(entry);
        }
    } else if (typeDisplay == BMTypeDisplay::Combined) {
        // Both branches of the conditional need a common type, hence the typed null. With the
        // limit on and `abilityTypeID` 3, the entry gets type 3 and the ID 3; with it off, it gets
        // no type and -1. It is added without asking whether the combatant has a fitting ability,
        // so it can open on nothing.
        Ref<IContentSimple> type = limitAbilityType ? Qarn::AbilityTypes()->Get(abilityTypeID) : Ref<AbilityType>();
        list.Add(Make<TypeBMItem>(type, ButtonContent(menu), limitAbilityType ? abilityTypeID : -1, parent,
                                  /*isSubMenu=*/false));
    }
}

void ItemBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                                   Ref<BattleMenuItem> parent) {
    auto items = owner->Inventory()->Items();
    // As with a single ability, this case returns either way: an item the inventory does not hold
    // gives no entry, and the display, limit and sorters below are passed over.
    if (singleItem) {
        if (auto item = items->Get(itemID)) {
            list.Add(Make<ItemBMItem>(item, ShortcutContent(menu, item, owner)));
        }
        return;
    }
    if (typeDisplay == BMTypeDisplay::List) {
        auto found = limitItemType ? items->GetUseableItemsByType(itemTypeID, UseableIn::Battle, true)
                                   : items->GetUseableItems(UseableIn::Battle);
        // Sorted before the loop for the same reason as abilities: the loop keeps the order it
        // finds.
        contentSorter->Sort(owner, found);
        for (auto item : found) {
            list.Add(Make<ItemBMItem>(item, ShortcutContent(menu, item, owner)));
        }
    } else if (typeDisplay == BMTypeDisplay::Type) {
        const int parentType = limitItemType ? itemTypeID : -1;
        List<int> ids;
        // Only two cases are needed here, as items have no setting like `onlyCombatantTypes`.
        // Empty types come from the project's whole list of item types without asking the
        // inventory; otherwise the inventory itself names the types that hold something useable in
        // battle.
        if (showEmptyTypes) {
            auto types = Qarn::ItemTypes();
            for (int i = 0; i < types->Count(); i++) {
                types->Get(i)->AddTypeToList(parentType, ids);
            }
        } else {
            ids = items->GetUseableItemTypes(UseableIn::Battle, parentType);
        }
        typeSorter->Sort(ids, QarnDataType::ItemType);
        for (int id : ids) {
            auto type = Qarn::ItemTypes()->Get(id);
            auto entry = Make<TypeBMItem>(type, Skinned(menu->contentLayout->GetChoiceContentForSimple(type)), id,
                                          parent, /*isSubMenu=*/false);
            // Set on the finished item, as it is not among the values given when the item is made.
            entry->hasSubTypes = type->HasSubTypes();
            list.Add(entry);
        }
    } else if (typeDisplay == BMTypeDisplay::Combined) {
        // Follows the combined entry for abilities: no type and -1 without a limit, and `button`
        // for the words in both cases. The inventory's contents are not checked.
        Ref<IContentSimple> type = limitItemType ? Qarn::ItemTypes()->Get(itemTypeID) : Ref<ItemType>();
        list.Add(Make<TypeBMItem>(type, ButtonContent(menu), limitItemType ? itemTypeID : -1, parent,
                                  /*isSubMenu=*/false));
    }
}

void CommandButtonBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                                            Ref<BattleMenuItem>) {
    // The derived kind supplies the command, which decides the grid check, the texts shown and the
    // value the item carries.
    const auto command = Command();
    const bool grid =
        command == BMItemType::GridMove || command == BMItemType::GridOrientation || command == BMItemType::GridExamine;
    // Grid commands have no entry in a battle without a grid. Defending, escaping and ending the
    // turn do not depend on one.
    if (grid && !Qarn::Battle()->Grid()) {
        return;
    }
    Ref<ChoiceContent> content;
    if (useActionInfo) {
        auto texts = Qarn::BattleTexts();
        // Serves only to supply a name and information for the button. The item added at the end
        // carries `command`, not this shortcut.
        Ref<IShortcut> dummy;
        switch (command) {
            case BMItemType::Defend:
                dummy = texts->DummyDefendAction();
                break;
            case BMItemType::Escape:
                dummy = texts->DummyEscapeAction();
                break;
            case BMItemType::End:
                // Ending the turn borrows the texts of the none action. The shortcut slot kind
                // pairs the two the same way, turning a NoneShortcut into an End entry.
                dummy = texts->DummyNoneAction();
                break;
            case BMItemType::GridMove:
                dummy = texts->DummyGridMoveAction();
                break;
            case BMItemType::GridOrientation:
                dummy = texts->DummyGridOrientationAction();
                break;
            // Meant for GridExamine, which has no case of its own. A new command added without a
            // case would end up here as well and show the examine texts.
            default:
                dummy = texts->DummyGridExamineAction();
                break;
        }
        content = ShortcutContent(menu, dummy, owner);
    } else {
        content = ButtonContent(menu);
    }
    list.Add(Make<BaseBMItem>(content, command));
}

AutoBattleMenuItem::AutoBattleMenuItem() {
    // Fills `button` with one object per language, so a new entry has content for each of them
    // before any data is read. The other constructors here do the same.
    button = MenuKindButtons("");
}

void AutoBattleMenuItem::SetData(Ref<DataObject> data) {
    // The base call comes first, so that a value stored under "wholeGroup" is applied last and
    // wins over one already read into `groupAuto`.
    ButtonBattleMenuItem::SetData(data);
    data->Get("wholeGroup", groupAuto);
}

void AutoBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant>, Ref<BattleMenu> menu, Ref<BattleMenuItem>) {
    // The choice between the whole group and this combatant travels in the item; nothing about the
    // group is looked up while the menu is built.
    list.Add(Make<AutoBMItem>(ButtonContent(menu), groupAuto));
}

EquipmentBattleMenuItem::EquipmentBattleMenuItem() {
    button = MenuKindButtons("");
    // A part that holds nothing reads "Empty" in each language until data gives other texts.
    emptyPartButton = MenuKindButtons("Empty");
}

void EquipmentBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant>, Ref<BattleMenu> menu,
                                        Ref<BattleMenuItem> parent) {
    // Adds a single entry, whatever the combatant wears. The content for one part is made by
    // GetChoiceContent.
    list.Add(Make<EquipmentPartBMItem>(ButtonContent(menu), -1, onlyContributing, parent));
}

Ref<ChoiceContent> EquipmentBattleMenuItem::GetChoiceContent(Ref<Combatant> combatant, int partID) {
    auto equipment = combatant->Equipment();
    // Starts as the part asked for, so the lookup below still has a usable ID when that part has
    // no slot and GetRealPartID is never called.
    int realPart = partID;
    if (auto slot = equipment->Parts().GetOr(partID)) {
        slot->GetRealPartID(realPart);
    }
    // The slot is fetched a second time because the real part can differ from the one asked for,
    // and what is worn has to be read from the real one.
    auto realSlot = equipment->Parts().GetOr(realPart);
    // A missing slot and a slot that holds nothing look alike: both show `emptyPartButton`. This
    // uses the entry's own `partContentLayout`, not the menu's layout, and `customSkin` is not
    // applied.
    auto content = realSlot && realSlot->Equipped()
                       ? partContentLayout->GetChoiceContentForShortcut(realSlot->Equipment(), combatant)
                       : partContentLayout->GetChoiceContentForEntries(emptyPartButton);
    if (content) {
        // The title uses `partID`, not `realPart`. If part 2 is filled through part 1, the content
        // shows the equipment of part 1 under the name of part 2.
        content->SetTitle(partContentLayout->GetTitleContent(Qarn::EquipmentParts()->Get(partID)));
    }
    return content;
}

CommandBattleMenuItem::CommandBattleMenuItem() {
    button = MenuKindButtons("");
}

void CommandBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant>, Ref<BattleMenu> menu,
                                      Ref<BattleMenuItem>) {
    // The combatant is left null, as this entry stands for the command list and not for one
    // member. `this` goes along so that `onlyAICombatants` and the member layout can be reached
    // from the item.
    list.Add(Make<CommandBMItem>(ButtonContent(menu), Ref<Combatant>(), this));
}

ChangeMemberBattleMenuItem::ChangeMemberBattleMenuItem() {
    button = MenuKindButtons("");
}

void ChangeMemberBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant>, Ref<BattleMenu> menu,
                                           Ref<BattleMenuItem>) {
    // Built like the command entry: no member is set yet, and the item receives these settings for
    // its own member layout.
    list.Add(Make<ChangeMemberBMItem>(ButtonContent(menu), Ref<Combatant>(), this));
}

AISlotBattleMenuItem::AISlotBattleMenuItem() {
    button = MenuKindButtons("");
    // % is the place where GetChoiceContent puts the slot's number, so a title without it shows
    // the same text for every slot.
    slotContent = MenuKindSlotTitles("Slot %");
    emptyPartButton = MenuKindButtons("Empty");
}

void AISlotBattleMenuItem::SetData(Ref<DataObject> data) {
    ButtonBattleMenuItem::SetData(data);
    // Data that holds a bool under "addBackType" goes through an upgrade, in which `unequipButton`
    // is given the two key names to work with. This runs after the base call, so the upgrade is
    // not overwritten by the normal read.
    if (data->Contains<bool>("addBackType")) {
        unequipButton->DataUpgrade(data, "addUnequip", "unequipFirst");
    }
}

Ref<ChoiceContent> AISlotBattleMenuItem::GetChoiceContent(Ref<Combatant> combatant, int slotIndex) {
    // SlotShortcut comes from the behaviour or ruleset kind, so this method serves both. Null
    // means there is nothing to show, and the slot then gets `emptyPartButton`.
    auto held = SlotShortcut(combatant, slotIndex);
    auto content = held ? contentLayout->GetChoiceContentForShortcut(held, combatant)
                        : contentLayout->GetChoiceContentForEntries(emptyPartButton);
    if (content) {
        // Picked by the language the game runs in; this can be null if the list has no text for
        // that language, which the lines below allow for.
        auto title = slotContent.GetOr(Qarn::Game()->Language());
        const std::string number =
            Qarn::TextDisplaySettings()->numberFormatting->FormatInt(slotIndex + slotIndexDisplay);
        // With `slotIndex` 0, `slotIndexDisplay` 1 and the title "Slot %", the number is 1 and the
        // name becomes "Slot 1". Without a title for the language, the number stands alone and no
        // icon is used. Only the written number is shifted; the slot itself is still looked up by
        // `slotIndex`.
        const std::string name = title ? Text::Replace(title->name, "%", number) : number;
        content->SetTitle(contentLayout->GetTitleContent(name, title ? title->GetIcon() : Ref<Texture>()));
    }
    return content;
}

Ref<IShortcut> AIBehaviourBattleMenuItem::SlotShortcut(Ref<Combatant> combatant, int slotIndex) {
    // An index without a slot and a slot that holds nothing both give null, so the caller has a
    // single case for empty. The typed null gives both branches of the conditional a common base.
    auto slot = combatant->AI()->AIBehaviourSlot().GetOr(slotIndex);
    return slot && slot->Equipped() ? slot->AIBehaviour() : Ref<AIBehaviourShortcut>();
}

void AIBehaviourBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant>, Ref<BattleMenu> menu,
                                          Ref<BattleMenuItem> parent) {
    // One entry stands for all behaviour slots, and it is added even when the combatant has none.
    // `parent` ties the item to the entry that holds these settings.
    list.Add(Make<AIBehaviourSlotBMItem>(ButtonContent(menu), -1, parent));
}

Ref<IShortcut> AIRulesetBattleMenuItem::SlotShortcut(Ref<Combatant> combatant, int slotIndex) {
    // Reads the ruleset slots by the same rule as the behaviour slots: null for a missing or an
    // empty one.
    auto slot = combatant->AI()->AIRulesetSlot().GetOr(slotIndex);
    return slot && slot->Equipped() ? slot->AIRuleset() : Ref<AIRulesetShortcut>();
}

void AIRulesetBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant>, Ref<BattleMenu> menu,
                                        Ref<BattleMenuItem> parent) {
    // Differs from the behaviour entry only in the item it makes, which leads to the ruleset
    // slots.
    list.Add(Make<AIRulesetSlotBMItem>(ButtonContent(menu), -1, parent));
}

void ShortcutSlotBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                                           Ref<BattleMenuItem>) {
    Ref<Combatant> user;
    // GetShortcut also reports through `user` whose shortcut it found. An empty slot, or a
    // shortcut that belongs to another combatant, gives no entry, since this menu picks actions
    // for `owner` only.
    auto shortcut = slot->GetShortcut(owner, user);
    if (!shortcut || user != owner) {
        return;
    }
    // Made from the shortcut as it lies in the slot, before a link is followed below, so a linked
    // ability is shown by the information of its link.
    auto content = useShortcutInfo ? ShortcutContent(menu, shortcut, owner) : ButtonContent(menu);
    // The tests run from top to bottom and the first match wins. A link is tested before a plain
    // ability, and the item receives the ability shortcut it points to, so both lead to the same
    // kind of item.
    if (auto link = As<AbilityLinkShortcut>(shortcut)) {
        list.Add(Make<AbilityBMItem>(link->Shortcut(), content));
    } else if (auto ability = As<AbilityShortcut>(shortcut)) {
        list.Add(Make<AbilityBMItem>(ability, content));
    } else if (auto item = As<ItemShortcut>(shortcut)) {
        list.Add(Make<ItemBMItem>(item, content));
    } else if (Is<DefendShortcut>(shortcut)) {
        // Defending, escaping and the other plain commands drop the shortcut and keep only the
        // command, just as the command entries do.
        list.Add(Make<BaseBMItem>(content, BMItemType::Defend));
    } else if (Is<EscapeShortcut>(shortcut)) {
        list.Add(Make<BaseBMItem>(content, BMItemType::Escape));
    } else if (Is<NoneShortcut>(shortcut)) {
        list.Add(Make<BaseBMItem>(content, BMItemType::End));
    } else if (auto equip = As<EquipShortcut>(shortcut)) {
        list.Add(Make<EquipmentBMItem>(-1, equip, content));
    } else if (Is<GridExamineShortcut>(shortcut)) {
        list.Add(Make<BaseBMItem>(content, BMItemType::GridExamine));
    } else if (Is<GridMoveShortcut>(shortcut)) {
        list.Add(Make<BaseBMItem>(content, BMItemType::GridMove));
    } else if (Is<GridOrientationShortcut>(shortcut)) {
        // This is the last kind that is known here. A shortcut that matches none of the tests adds
        // nothing, although its content has been made.
        list.Add(Make<BaseBMItem>(content, BMItemType::GridOrientation));
    }
}

SwitchMenuUserBattleMenuItem::SwitchMenuUserBattleMenuItem() {
    button = MenuKindButtons("");
}

void SwitchMenuUserBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant>, Ref<BattleMenu> menu,
                                             Ref<BattleMenuItem>) {
    // The direction goes into the item as it is, and no other member is looked up here, so the
    // entry also appears for a combatant who is alone.
    list.Add(Make<SwitchMenuUserBMItem>(ButtonContent(menu), next));
}

BattleMenuBattleMenuItem::BattleMenuBattleMenuItem() {
    button = MenuKindButtons("");
}

void BattleMenuBattleMenuItem::AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant>, Ref<BattleMenu> menu,
                                         Ref<BattleMenuItem>) {
    // Only the ID is passed on. The other menu is not fetched or built by this method, so two
    // menus can hold entries for each other without this call going round in circles.
    list.Add(Make<BattleMenuBMItem>(ButtonContent(menu), battleMenu));
}

}  // namespace QarnFramework::UI
