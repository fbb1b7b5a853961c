/*
 * Runs the menu entries that stand between a command and its use: types of abilities, items or AI
 * parts, and the targets of an ability or item. Accepting a type entry reads the kind and settings
 * of its `parent`, fills a list with either sub type entries or the contents of the type, and has
 * the open battle menu show it. Accepting a target entry turns its shortcut into an action on its
 * targets and hands that to the menu. Both find the menu through the owner's battle and return
 * false from `Accepted` when there is none. `ActiveCheck` updates the entry's content and reports
 * whether that changed it.
 */
#include "framework/battle/menu/type_target_bm_items.h"

#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_type.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/display/target_highlight.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/menu/battle_menu.h"
#include "framework/battle/menu/battle_menu_kinds.h"
#include "framework/battle/menu/bm_items.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

QARN_CLASS(TypeBMItem, BMItem) {
    QARN_HOLDS(typeContent, parent);
}

QARN_CLASS(TargetBMItem, BMItem) {
    QARN_HOLDS(targets, shortcut);
}

namespace {

// Tells whether the state changed, not whether the entry is active: an active content that stays
// active gives false, and one that turns inactive gives true. An entry without content has no
// state to change, so it gives false too.
bool TypeEntryActive(Ref<ChoiceContent> content, bool active) {
    if (!content || content->Active() == active) {
        return false;
    }
    content->SetActive(active);
    return true;
}

}  // namespace

// Type entries.

void TypeBMItem::CreateDrag(Ref<Combatant> owner) {
    // The check on `Data()` keeps data that the content already has, so calling this again builds
    // no second tooltip. An entry without `typeContent`, which stands for all types, gets none.
    if (content && typeContent && !content->Data() && Qarn::Battle()->Settings()->bmTooltip) {
        content->isTooltip = true;
        content->SetData(Make<TooltipHUDWrapper>(typeContent, owner));
    }
}

// An item type is active while the owner's effects block neither items as a whole nor this type
// and the inventory holds something of it to use in battle; ability types follow the same pattern.
// The kind comes from the class of the parent's settings, not from `parent->type`.
bool TypeBMItem::ActiveCheck(Ref<Combatant> owner) {
    auto effects = owner->Status()->Effects();
    if (auto items = As<UI::ItemBattleMenuItem>(parent->settings)) {
        return TypeEntryActive(content, !effects->BlockItems() && !effects->IsItemTypeBlocked(typeID) &&
                                            owner->Inventory()->Items()->HasUseableItemsByType(
                                                typeID, UseableIn::Battle, /*checkParent=*/true));
    }
    if (auto abilities = As<UI::AbilityBattleMenuItem>(parent->settings)) {
        return TypeEntryActive(
            content, !effects->BlockAbilities() && !effects->IsAbilityTypeBlocked(typeID) &&
                         owner->Abilities()->HasType(typeID, UseableIn::Battle, abilities->addTemporaryAbilities));
    }
    // AI types end here: their content keeps the state it has, and no change is reported.
    return false;
}

bool TypeBMItem::Accepted(Ref<Combatant> owner) {
    auto menu = owner->Battle()->BattleMenu();
    if (!menu) {
        return false;
    }
    List<Ref<BMItem>> list;
    // The chosen `Add` method sets `mode` along with the list, because only it knows whether it
    // listed sub types or contents. A parent of another kind leaves `None` and adds no entries of
    // its own.
    BattleMenuMode mode = BattleMenuMode::None;
    switch (parent->type) {
        case BMItemType::Ability:
            AddAbilities(list, owner, menu->Settings(), mode);
            break;
        case BMItemType::Item:
            AddItems(list, owner, menu->Settings(), mode);
            break;
        case BMItemType::AIBehaviour:
            AddAI(list, owner, menu->Settings(), /*rulesets=*/false, mode);
            break;
        case BMItemType::AIRuleset:
            AddAI(list, owner, menu->Settings(), /*rulesets=*/true, mode);
            break;
        default:
            break;
    }
    // The menu is told the parent type only when sub types were listed. For a list of abilities or
    // items the type set before stays as it is.
    if (mode == BattleMenuMode::AbilityType || mode == BattleMenuMode::ItemType) {
        menu->SetCurrentParentType(typeID);
    }
    menu->Settings()->AddBack(list);
    menu->Show(list, 0, mode);
    return true;
}

// Makes entries for direct children only, so that deeper types wait for their own parent's list.
// With `typeID` 3, an id 7 whose parent is 3 gets an entry, while an id 9 whose parent is 7 is
// passed over until the entry for 7 is accepted.
void TypeBMItem::AddSubTypes(List<Ref<BMItem>>& list, const List<int>& ids, Ref<BattleMenu> menu,
                             FunctionRef<Ref<IContentSimple>(int)> typeOf, FunctionRef<int(int)> parentOf,
                             FunctionRef<bool(int)> hasSubTypesOf) {
    for (int id : ids) {
        if (parentOf(id) != typeID) {
            continue;
        }
        auto type = typeOf(id);
        auto entry = Make<TypeBMItem>(type, menu->contentLayout->GetChoiceContentForSimple(type), id, parent,
                                      /*isSubMenu=*/true);
        // The entry shares `parent` with this one and is marked as a sub menu, so accepting it
        // runs the same code with the same settings. `slotIndex` has to be handed on as well,
        // since the AI entries at the end of the chain equip into that slot.
        entry->hasSubTypes = hasSubTypesOf(id);
        entry->slotIndex = slotIndex;
        list.Add(entry);
    }
}

void TypeBMItem::AddAbilities(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                              BattleMenuMode& mode) {
    auto settings = As<UI::AbilityBattleMenuItem>(parent->settings);
    auto types = Qarn::AbilityTypes();
    // Sub types are listed for an entry that has some, and for a first-level entry when the
    // settings ask for a sub menu. Entries made by `AddSubTypes` have `isSubMenu` set, so one
    // without further sub types falls through to its abilities instead of opening another level.
    if ((!isSubMenu && settings->subMenu) || hasSubTypes) {
        List<int> ids;
        // The registry is walked only when empty types are shown and are not limited to the
        // combatant's own. In the other cases the owner's abilities name the types, and
        // `showEmptyTypes` is passed on to that query.
        if (!settings->showEmptyTypes || settings->onlyCombatantTypes) {
            ids = owner->Abilities()->GetTypes(UseableIn::Battle, settings->addTemporaryAbilities, typeID,
                                               settings->showEmptyTypes);
        } else {
            for (int i = 0; i < types->Count(); i++) {
                types->Get(i)->AddTypeToList(typeID, ids);
            }
        }
        settings->typeSorter->Sort(ids, QarnDataType::AbilityType);
        AddSubTypes(
            list, ids, menu, [&](int id) -> Ref<IContentSimple> { return types->Get(id); },
            [&](int id) { return types->Get(id)->ParentType(); },
            [&](int id) { return types->Get(id)->HasSubTypes(); });
        mode = BattleMenuMode::AbilityType;
        return;
    }
    auto abilities = owner->Abilities()->GetByType(typeID, UseableIn::Battle, settings->addTemporaryAbilities, true);
    settings->contentSorter->Sort(owner, abilities);
    for (auto ability : abilities) {
        // Hidden abilities are left out only here, after the query, so a type can open with no
        // ability entries although the query found some.
        if (!ability->Setting()->hidden) {
            list.Add(Make<AbilityBMItem>(ability, menu->contentLayout->GetChoiceContentForShortcut(ability, owner)));
        }
    }
    mode = BattleMenuMode::Ability;
}

// Works like `AddAbilities`, with one difference in where the types come from: there is no limit
// to the combatant's own types, so `showEmptyTypes` alone decides between the registry and the
// inventory.
void TypeBMItem::AddItems(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu, BattleMenuMode& mode) {
    auto settings = As<UI::ItemBattleMenuItem>(parent->settings);
    auto types = Qarn::ItemTypes();
    auto inventory = owner->Inventory()->Items();
    if ((!isSubMenu && settings->subMenu) || hasSubTypes) {
        List<int> ids;
        if (settings->showEmptyTypes) {
            for (int i = 0; i < types->Count(); i++) {
                types->Get(i)->AddTypeToList(typeID, ids);
            }
        } else {
            ids = inventory->GetUseableItemTypes(UseableIn::Battle, typeID);
        }
        settings->typeSorter->Sort(ids, QarnDataType::ItemType);
        AddSubTypes(
            list, ids, menu, [&](int id) -> Ref<IContentSimple> { return types->Get(id); },
            [&](int id) { return types->Get(id)->ParentType(); },
            [&](int id) { return types->Get(id)->HasSubTypes(); });
        mode = BattleMenuMode::ItemType;
        return;
    }
    auto items = inventory->GetUseableItemsByType(typeID, UseableIn::Battle, true);
    settings->contentSorter->Sort(owner, items);
    for (auto item : items) {
        if (!item->Setting()->hidden) {
            list.Add(Make<ItemBMItem>(item, menu->contentLayout->GetChoiceContentForShortcut(item, owner)));
        }
    }
    mode = BattleMenuMode::Item;
}

// Only `hasSubTypes` leads to a further level here; the sub menu setting that abilities and items
// have plays no part. Rulesets and behaviours take separate branches because their shortcuts and
// entries are different classes, so a change to one usually belongs in the other too.
void TypeBMItem::AddAI(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu, bool rulesets,
                       BattleMenuMode& mode) {
    auto settings = As<UI::AISlotBattleMenuItem>(parent->settings);
    auto inventory = owner->Inventory();
    auto types = Qarn::AITypes();
    if (hasSubTypes) {
        auto ids =
            rulesets ? inventory->AIRulesets()->GetAITypes(typeID) : inventory->AIBehaviours()->GetAITypes(typeID);
        settings->typeSorter->Sort(ids, QarnDataType::AIType);
        AddSubTypes(
            list, ids, menu, [&](int id) -> Ref<IContentSimple> { return types->Get(id); },
            [&](int id) { return types->Get(id)->ParentType(); },
            [&](int id) { return types->Get(id)->HasSubTypes(); });
        mode = BattleMenuMode::AIType;
        return;
    }
    auto button = settings->unequipButton;
    if (rulesets) {
        auto found = OfType<AIRulesetShortcut>(inventory->AIRulesets()->GetByAIType(typeID, true));
        settings->contentSorter->Sort(owner, found);
        for (auto ruleset : found) {
            list.Add(Make<AIRulesetBMItem>(slotIndex, ruleset,
                                           menu->contentLayout->GetChoiceContentForShortcut(ruleset, owner)));
        }
        // An entry with an empty shortcut is the one that clears the slot. It is added after
        // sorting so that it keeps its place at the start or the end of the list, and it is there
        // even when no ruleset was found.
        if (!button->None()) {
            auto unequip =
                Make<AIRulesetBMItem>(slotIndex, Ref<AIRulesetShortcut>(), button->GetButton(menu->contentLayout));
            button->First() ? list.Insert(0, unequip) : list.Add(unequip);
        }
        mode = BattleMenuMode::AIRuleset;
    } else {
        auto found = OfType<AIBehaviourShortcut>(inventory->AIBehaviours()->GetByAIType(typeID, true));
        settings->contentSorter->Sort(owner, found);
        for (auto behaviour : found) {
            list.Add(Make<AIBehaviourBMItem>(slotIndex, behaviour,
                                             menu->contentLayout->GetChoiceContentForShortcut(behaviour, owner)));
        }
        if (!button->None()) {
            auto unequip =
                Make<AIBehaviourBMItem>(slotIndex, Ref<AIBehaviourShortcut>(), button->GetButton(menu->contentLayout));
            button->First() ? list.Insert(0, unequip) : list.Add(unequip);
        }
        mode = BattleMenuMode::AIBehaviour;
    }
}

// Target entries.

void TargetBMItem::ChangeTarget(Ref<ChoiceContent> newContent, Ref<Combatant> target) {
    content = newContent;
    targets = {target};
}

void TargetBMItem::CreateDrag(Ref<Combatant> owner) {
    auto menu = owner->Battle()->BattleMenu();
    if (!content || content->portrait || targets.IsEmpty() || !menu || !menu->Settings()->showTargetPortraits) {
        return;
    }
    // A group shows the portrait of the first target that has one of the wanted type. A portrait
    // already set on the content is never replaced.
    for (auto target : targets) {
        if (auto portrait = target->UI()->GetPortrait(menu->Settings()->targetPortraitTypeID)) {
            content->portrait = portrait;
            return;
        }
    }
}

// One and the same target must be both allowed and in range. If A is allowed but too far away and
// B is near but not allowed, the entry is inactive. For a group, one such target is enough, and an
// entry without targets is inactive.
bool TargetBMItem::ActiveCheck(Ref<Combatant> owner) {
    bool active = false;
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        auto settings = TargetSettings::Get(ability);
        active = ability->CanUse(owner, !ability->IsCounterAttack(), true) && settings &&
                 targets.Any([&](Ref<Combatant> target) {
                     return settings->CanTarget(owner, target) && settings->InUseRange(owner, target, ability);
                 });
    } else if (auto item = As<ItemShortcut>(shortcut)) {
        // The count is checked as well as `CanUse`, so an entry turns inactive once the inventory
        // no longer holds the item.
        active = item->CanUse(owner, true, true) && owner->Inventory()->Items()->GetCount(item->ID()) > 0 &&
                 targets.Any([&](Ref<Combatant> target) {
                     return item->CanTarget(owner, target) && item->InRange(owner, target);
                 });
    }
    return TypeEntryActive(content, active);
}

void TargetBMItem::Selected(Ref<Combatant> owner) {
    auto menu = owner->Battle()->BattleMenu();
    if (!menu) {
        return;
    }
    auto highlight = menu->TargetHighlight();
    highlight->AcceptAction(shortcut);
    highlight->AcceptHighlights();
    highlight->SelectTargets(targets, shortcut);
}

// Builds the action without repeating the checks of `ActiveCheck`. A shortcut that is neither an
// ability nor an item yields no action, and then nothing is added and the result is false.
bool TargetBMItem::Accepted(Ref<Combatant> owner) {
    auto menu = owner->Battle()->BattleMenu();
    Ref<BaseAction> action;
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        action = Make<AbilityAction>(owner, ability);
    } else if (auto item = As<ItemShortcut>(shortcut)) {
        action = Make<ItemAction>(owner, item);
    }
    if (!action || !menu) {
        return false;
    }
    // The camera flag and the targets are set before `AddAction`, so the menu receives a complete
    // action.
    action->blockBattleCamera = blockBattleCamera;
    action->SetTargets(targets);
    menu->AddAction(action);
    return true;
}

// Being in the list is not enough: the shortcut must also be able to target the combatant at this
// moment. Range is not asked here, unlike in `ActiveCheck`.
bool TargetBMItem::Contains(Ref<Combatant> owner, Ref<Combatant> target) {
    return targets.Contains(target) && shortcut && shortcut->CanTarget(owner, target);
}

bool TargetBMItem::ContainsAny(Ref<Combatant> owner, const List<Ref<Combatant>>& list) {
    return list.Any([&](Ref<Combatant> target) { return Contains(owner, target); });
}

// Switches the shortcut between its target ranges, then accepts a short-lived ability or item
// entry for it, so that the menu goes through target choice again under the new range. That entry
// is never displayed and therefore has no content. Where the shortcut refuses to switch, the
// method ends with false before any sound or menu change.
bool TargetBMItem::ToggleTargetRange(Ref<Combatant> owner) {
    Ref<UseBMItem> temporary;
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        if (!ability->ToggleTargetRange()) {
            return false;
        }
        temporary = Make<AbilityBMItem>(ability, Ref<ChoiceContent>(), blockBattleCamera);
    } else if (auto item = As<ItemShortcut>(shortcut)) {
        if (!item->ToggleTargetRange()) {
            return false;
        }
        temporary = Make<ItemBMItem>(item, Ref<ChoiceContent>(), blockBattleCamera);
    } else {
        return false;
    }
    auto menu = owner->Battle()->BattleMenu();
    if (menu && menu->Box()) {
        menu->Box()->Audio()->PlayAccept();
    }
    temporary->Accepted(owner);
    return true;
}

bool TargetBMItem::IsSingleTarget(Ref<Combatant> combatant) {
    return targets.Count() == 1 && targets[0] == combatant;
}

// A group has no single target, so two or more targets give null, just as an empty list does.
Ref<Combatant> TargetBMItem::GetSingleTarget() {
    return targets.Count() == 1 ? targets[0] : Ref<Combatant>();
}

// The result describes the list, not the removal: taking out a combatant that was not in it still
// gives true if the list is empty. An entry for A and B gives false when A goes and true when B
// follows.
bool TargetBMItem::RemoveTarget(Ref<Combatant> combatant) {
    targets.Remove(combatant);
    return targets.IsEmpty();
}

}  // namespace QarnFramework
