/*
 * Decides when the entries of an open battle menu are active, what selecting them highlights or
 * previews, and what accepting them does. Accepting hands an action to the owner's active menu,
 * changes equipment, AI slots or the menu in use directly, or shows a further list. Several entry
 * classes play two roles: without a combatant, or with a negative part or slot index, they open a
 * list; otherwise they stand for one element of it. Lists built here get their back entry from the
 * menu's settings before they are shown with the mode that matches their contents.
 */
#include "framework/battle/menu/bm_items.h"

#include "engine/gui/display_content.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/ai_type.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/display/target_highlight.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/menu/battle_menu.h"
#include "framework/battle/menu/battle_menu_kinds.h"
#include "framework/battle/menu/type_target_bm_items.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/target_raycast.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/contents/portrait.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/text/text_settings.h"

namespace QarnFramework {

QARN_CLASS(BaseBMItem, BMItem) {}
QARN_CLASS(UseBMItem, BMItem) {}
QARN_CLASS(AbilityBMItem, UseBMItem) {
    QARN_HOLDS(ability);
}
QARN_CLASS(ItemBMItem, UseBMItem) {
    QARN_HOLDS(item);
}
QARN_CLASS(CommandBMItem, BMItem) {
    QARN_HOLDS(combatant, parent);
}
QARN_CLASS(ChangeMemberBMItem, BMItem) {
    QARN_HOLDS(combatant, parent);
}
QARN_CLASS(EquipmentPartBMItem, BMItem) {
    QARN_HOLDS(parent);
}
QARN_CLASS(EquipmentBMItem, BMItem) {
    QARN_HOLDS(equip);
}
QARN_CLASS(AISlotBMItem, BMItem) {
    QARN_HOLDS(parent);
}
QARN_CLASS(AIBehaviourSlotBMItem, AISlotBMItem) {}
QARN_CLASS(AIRulesetSlotBMItem, AISlotBMItem) {}
QARN_CLASS(AIShortcutBMItem, BMItem) {}
QARN_CLASS(AIBehaviourBMItem, AIShortcutBMItem) {
    QARN_HOLDS(behaviour);
}
QARN_CLASS(AIRulesetBMItem, AIShortcutBMItem) {
    QARN_HOLDS(ruleset);
}
QARN_CLASS(AutoBMItem, BMItem) {}
QARN_CLASS(BattleMenuBMItem, BMItem) {}
QARN_CLASS(SwitchMenuUserBMItem, BMItem) {}

namespace {

// The result may be none, so the entries below test it before use; AfterMenuChange and the helpers
// behind UseBMItem::Accepted rely on their caller having done so.
Ref<ActiveBattleMenu> MenuOf(Ref<Combatant> owner) {
    return owner->Battle()->BattleMenu();
}

Ref<CombatantEffects> EffectsOf(Ref<Combatant> owner) {
    return owner->Status()->Effects();
}

/// Sets the active state; true when it changed.
bool SetActiveState(Ref<ChoiceContent> content, bool active) {
    // Missing content counts as unchanged, so entries without a choice can be checked like any
    // other.
    if (!content || content->Active() == active) {
        return false;
    }
    content->SetActive(active);
    return true;
}

constexpr const char* kCostTooHigh = "its action cost does not fit the time left";

/// Sets the entry active when nothing hinders it, as `SetActiveState`; traced, an entry that turns inactive says why,
/// by its shown text and, where that differs, the name of what it uses.
bool SetActiveTraced(Ref<ChoiceContent> content, Ref<Combatant> owner, const char* why,
                     FunctionRef<std::string()> nameOf) {
    // A null `why` is what makes the entry active, so the hindrance functions return null for
    // "nothing in the way" and a readable reason otherwise.
    const bool changed = SetActiveState(content, why == nullptr);
    // Only the step from active to inactive is written, not each later check that finds the entry
    // still blocked. `changed` also proves that the content exists, since SetActiveState returns
    // false without it, so it can be used below without another test.
    if (changed && why && PlayTrace::Events()) {
        // The name is asked for only here, so checks that write nothing do not pay for building
        // it.
        const std::string name = nameOf();
        auto shown = content->Content();
        const std::string text = shown && !shown->text.empty() ? shown->text : name;
        // An entry shown as "Fire" whose shortcut is named "Flame" is written as "Fire" ("Flame");
        // when both are equal, or no text is shown, the name appears once.
        PlayTrace::Write("battle menu for \"" + owner->GetName() + "\": \"" + text + "\"" +
                         (text == name ? "" : " (\"" + name + "\")") + " shows inactive, since " + why);
    }
    return changed;
}

/// Shows the owner's action bar with `cost` added, or clears that preview.
void ForceCostPreview(Ref<Combatant> owner, bool show, float cost) {
    auto tooltip = Qarn::GUI()->Tooltip();
    if (show) {
        tooltip->SetForcedPreview(Make<PreviewSelection>(owner, Make<PreviewValues>(cost, 0.0f)));
    } else {
        tooltip->SetForcedPreview({});
    }
}

/// The box's own sounds, or the menu settings' when there is no box.
Ref<MenuAudioClips> MenuAudioOf(Ref<ActiveBattleMenu> menu) {
    return menu && menu->Box() ? menu->Box()->Audio() : Ref<MenuAudioClips>();
}

/// After a change of equipment or AI: a commanded menu ends, any other shows its base list anew.
/// Whether the AI slot at `index` holds anything; an index past the end holds nothing.
template <class Slots>
bool EquippedAt(Slots& slots, int index) {
    auto slot = slots.GetOr(index);
    return slot && slot->Equipped();
}

void AfterMenuChange(Ref<Combatant> owner, Ref<ActiveBattleMenu> menu) {
    // CommandedBy is set when another member opened this menu through a CommandBMItem. Such a menu
    // closes after a single change, while a member's own menu stays open so that further changes
    // can follow.
    if (menu->CommandedBy()) {
        owner->Battle()->EndBattleMenu(true);
    } else {
        menu->Show(true);
    }
}

Ref<ChoiceContent> CombatantEntryContent(Ref<ActiveBattleMenu> menu, bool ownChoice, Ref<CombatantChoiceLayout> layout,
                                         Ref<Combatant> combatant) {
    // The kind's own layout needs both the switch and the layout object; if either is missing, the
    // menu's usual combatant choice is used.
    return ownChoice && layout ? layout->GetChoiceContent(combatant) : menu->GetCombatantChoice(combatant);
}

}  // namespace

// Fixed commands.

bool BaseBMItem::ActiveCheck(Ref<Combatant> owner) {
    // These are the types for which Hindrance can name a reason. Any other, such as GridExamine,
    // reports no change and keeps the active state its content already has, so a new command that
    // can be blocked needs a case in both switches.
    switch (type) {
        case BMItemType::Defend:
        case BMItemType::Escape:
        case BMItemType::End:
        case BMItemType::GridMove:
        case BMItemType::GridOrientation:
            return SetActiveTraced(content, owner, Hindrance(owner), [this] { return EnumName(type); });
        default:
            return false;
    }
}

// Returns the first reason found, or null when the command can be used. The order decides which
// reason is traced when several apply: the rules of the battle, the grid and status effects come
// before the cost.
const char* BaseBMItem::Hindrance(Ref<Combatant> owner) {
    auto battle = Qarn::Battle();
    auto effects = EffectsOf(owner);
    // Turns the cost test into the same form as the other tests: null when the cost fits, a reason
    // when it does not.
    const auto fits = [&](float cost) { return owner->Battle()->CanUse(cost) ? nullptr : kCostTooHigh; };
    switch (type) {
        case BMItemType::Defend:
            return effects->BlockDefend() ? "a status effect blocks defending"
                                          : fits(battle->GetDefendActionCost(owner));
        case BMItemType::Escape:
            if (!battle->CanEscape()) {
                return "the battle cannot be escaped";
            }
            return effects->BlockEscape() ? "a status effect blocks escaping"
                                          : fits(battle->GetEscapeActionCost(owner));
        case BMItemType::End:
            return fits(battle->GetNoneActionCost(owner));
        case BMItemType::GridMove:
            if (const char* why = owner->Grid()->WhyCannotMove()) {
                return why;
            }
            return fits(battle->GetGridMoveActionCost(owner));
        // No cost is compared for changing the orientation; status effects alone can block it.
        case BMItemType::GridOrientation:
            if (effects->BlockAllActions()) {
                return "a status effect blocks all actions";
            }
            return effects->StopMovement() ? "a status effect stops movement" : nullptr;
        default:
            return nullptr;
    }
}

void BaseBMItem::Selected(Ref<Combatant> owner) {
    // The base call clears the target highlight, so marks left by an ability or item that was
    // selected before do not stay while a fixed command is selected.
    BMItem::Selected(owner);
    auto preview = Qarn::MenuSettings()->preview;
    auto battle = Qarn::Battle();
    switch (type) {
        case BMItemType::Defend:
            if (preview->defendActionCost) {
                ForceCostPreview(owner, true, battle->GetDefendActionCost(owner));
            }
            break;
        case BMItemType::Escape:
            if (preview->escapeActionCost) {
                ForceCostPreview(owner, true, battle->GetEscapeActionCost(owner));
            }
            break;
        // Ending the turn uses the cost of the none action, the same one Hindrance compares, so
        // the preview and the active state rest on one value.
        case BMItemType::End:
            if (preview->noneActionCost) {
                ForceCostPreview(owner, true, battle->GetNoneActionCost(owner));
            }
            break;
        case BMItemType::GridMove:
            if (preview->gridMoveActionCost) {
                ForceCostPreview(owner, true, battle->GetGridMoveActionCost(owner));
            }
            break;
        default:
            break;
    }
}

bool BaseBMItem::Accepted(Ref<Combatant> owner) {
    auto menu = MenuOf(owner);
    switch (type) {
        case BMItemType::Defend:
            if (menu) {
                menu->AddAction(Make<DefendAction>(owner));
            }
            break;
        case BMItemType::Escape:
            if (menu) {
                menu->AddAction(Make<EscapeAction>(owner));
            }
            break;
        // Ending the turn goes through the combatant's battle state and not through the menu, so
        // it is the one command here that also works without an active menu.
        case BMItemType::End:
            owner->Battle()->EndTurnCommand(/*isSilent=*/false);
            break;
        // The three grid commands do not add an action at this point. They start an interactive
        // step on the menu and ask for a return to the menu from it.
        case BMItemType::GridMove:
            if (menu) {
                menu->StartGridMoveSelection({}, /*backToMenu=*/true, /*cancellable=*/true);
            }
            break;
        case BMItemType::GridOrientation:
            if (menu) {
                menu->StartGridOrientationSelection({}, /*backToMenu=*/true);
            }
            break;
        case BMItemType::GridExamine:
            if (menu) {
                menu->StartGridExamine(owner->Grid()->Cell(), /*backToMenu=*/true);
            }
            break;
        default:
            break;
    }
    return true;
}

// Abilities and items.

void UseBMItem::CreateDrag(Ref<Combatant> owner) {
    if (!content) {
        return;
    }
    auto shortcut = Shortcut();
    // Existing data is left alone together with the drag, click and tooltip settings, so a second
    // call changes nothing once data is set.
    if (!content->Data()) {
        auto settings = Qarn::Battle()->Settings();
        content->isDragable = settings->bmDrag;
        // A count of 0 stands for no clicking: with bmClickCount at 2, the result is 2 while
        // bmClick is on and 0 while it is off.
        content->clickCount = settings->bmClick ? settings->bmClickCount : 0;
        content->isTooltip = settings->bmTooltip;
        // The drag object is only asked for when at least one of the three uses is switched on.
        if (content->isDragable || content->clickCount > 0 || content->isTooltip) {
            content->SetData(shortcut->GetDrag(owner));
        }
    }
    auto menu = MenuOf(owner);
    int portraitTypeID = 0;
    // ShowsPortrait both answers whether portraits are wanted and fills portraitTypeID, so it has
    // to run before the type is read in the next statement. It stands last because it needs the
    // menu's settings, and the menu may be none.
    if (!content->portrait && menu && ShowsPortrait(menu->Settings(), portraitTypeID)) {
        content->portrait = As<IPortraitContent>(shortcut) ? As<IPortraitContent>(shortcut)->GetPortrait(portraitTypeID)
                                                           : Ref<IPortrait>();
    }
}

bool UseBMItem::ActiveCheck(Ref<Combatant> owner) {
    auto targets = Targets();
    const char* why = UseHindrance(owner);
    // The search for targets runs only when nothing else hinders the use, so a blocked entry keeps
    // its more specific reason and saves the search. A use that needs no target skips it; without
    // target settings the search decides.
    if (!why && !((targets && targets->IsNoneTarget()) || HasPossibleTargets(owner))) {
        why = "no target of the kind it aims at is in its use range";
    }
    return SetActiveTraced(content, owner, why, [this] { return Shortcut()->GetName(); });
}

void UseBMItem::Selected(Ref<Combatant> owner) {
    // Does not call the base version: the highlight is given the new action to show instead of
    // being cleared.
    if (auto menu = MenuOf(owner)) {
        menu->TargetHighlight()->SelectAction(Shortcut());
    }
}

bool UseBMItem::Accepted(Ref<Combatant> owner) {
    auto menu = MenuOf(owner);
    if (!menu) {
        return false;
    }
    auto settings = menu->Settings();
    // The menu's settings supply both switches here; a caller of the longer overload can pass its
    // own.
    return Accepted(owner, settings->useGroupTarget, settings->useIndividualTarget);
}

Ref<BaseAction> UseBMItem::NewAction(Ref<Combatant> owner) {
    // Derived entries only build the action in CreateAction. The camera flag is set in this one
    // place, so an action meant for the menu should be made through NewAction, or it would lose
    // the flag.
    auto action = CreateAction(owner);
    action->blockBattleCamera = blockBattleCamera;
    return action;
}

bool UseBMItem::Accepted(Ref<Combatant> owner, bool useGroupTarget, bool useIndividualTarget) {
    auto menu = MenuOf(owner);
    if (!menu) {
        return false;
    }
    auto targets = Targets();
    // The order of the tests matters. Self and no-target uses are settled first because they leave
    // nothing to choose. Then come the group target and the individual target, if switched on, and
    // each may fail and fall through. The target list is the last resort, and its result tells
    // whether anything was offered.
    if (targets->TargetSelf()) {
        auto action = NewAction(owner);
        action->SetTarget(owner);
        menu->AddAction(action);
        return true;
    }
    if (targets->IsNoneTarget()) {
        return AcceptWithoutTarget(owner, menu);
    }
    if (useGroupTarget) {
        auto action = NewAction(owner);
        if (action->SetGroupTarget()) {
            menu->AddAction(action);
            return true;
        }
    }
    if (useIndividualTarget) {
        // A new action is made for this attempt, so nothing that a failed group attempt left on
        // its own action can carry over.
        auto action = NewAction(owner);
        if (action->SetIndividualTarget()) {
            menu->AddAction(action);
            return true;
        }
    }
    return AcceptTargetList(owner, menu);
}

bool UseBMItem::AcceptWithoutTarget(Ref<Combatant> owner, Ref<ActiveBattleMenu> menu) {
    // With a grid, the cell is chosen first. No action is made here; the selection gets the
    // shortcut and the camera flag to work with.
    if (Qarn::Battle()->Grid() && Targets()->noneSelectGridCell) {
        menu->StartGridTargetCellSelection(Shortcut(), blockBattleCamera);
        menu->CloseSilent();
        return true;
    }
    auto action = NewAction(owner);
    if (auto raycast = action->TargetRaycast()) {
        // The target point still has to come from the player, so the action is parked on the menu
        // and the menu closes without the action being added. Adding it here would start it
        // without a point.
        if (raycast->NeedInteraction()) {
            menu->SetRayAction(action);
            menu->CloseSilent();
            return true;
        }
        // A raycast that needs no interaction gets its point at once, the way the AI would choose
        // it, before the action is added.
        if (raycast->active) {
            raycast->GetAIPoint(owner, {}, action);
        }
    }
    menu->AddAction(action);
    return true;
}

bool UseBMItem::AcceptTargetList(Ref<Combatant> owner, Ref<ActiveBattleMenu> menu) {
    auto targets = Targets();
    auto shortcut = Shortcut();
    auto highlight = menu->TargetHighlight();
    auto battleTargets = Qarn::TargetSettings();
    // These steps depend on their order: the highlight takes over the shortcut, then sorts its
    // targets, and only then are they read. The list entries follow that order, and the
    // preselection below is an index into it.
    highlight->AcceptAction(shortcut);
    highlight->SortAvailalbeTargets();
    const auto available = highlight->AvailableTargets();

    List<Ref<BMItem>> list;
    int preselected = -1;
    if (targets->IsSingleTarget()) {
        // A list with one target offers no real choice, so with this setting the action starts at
        // once. With two or more targets, or with none, the code goes on to the list.
        if (available.Count() == 1 && battleTargets->autoOnlySingleTarget) {
            auto action = NewAction(owner);
            action->SetTarget(available[0]);
            menu->AddAction(action);
            return true;
        }
        auto autoTarget = targets->autoTarget;
        for (auto target : available) {
            // Only the first match counts: once preselected is 0 or more, later targets are no
            // longer checked. The index is taken before the entry is added, so it is the position
            // that entry is about to get.
            if (preselected < 0 && autoTarget->useAutoTarget && autoTarget->autoTarget &&
                autoTarget->autoTarget->Check(target)) {
                preselected = list.Count();
            }
            list.Add(Make<TargetBMItem>(menu->GetCombatantChoice(target), shortcut, List<Ref<Combatant>>{target},
                                        blockBattleCamera));
        }
    } else if (targets->IsGroupTarget()) {
        // A group use aims at all available targets together, so the list would hold a single
        // entry; this setting skips it.
        if (battleTargets->autoOnlyGroupTarget) {
            auto action = NewAction(owner);
            action->SetTargets(available);
            menu->AddAction(action);
            return true;
        }
        auto all = Qarn::BattleTexts()->GetAllCombatantsContent(targets->targetType, menu->Settings()->contentLayout);
        list.Add(Make<TargetBMItem>(all, shortcut, available, blockBattleCamera));
    }
    // Tested before the back entry is added; otherwise a use without targets would open a list
    // that offers nothing but going back. False tells the caller that nothing was started.
    if (list.IsEmpty()) {
        return false;
    }
    // Remembered so that the code below can tell whether AddBack really added an entry.
    const int targetCount = list.Count();
    if (battleTargets->useTargetMenu) {
        menu->Settings()->AddBack(list);
    }
    // The preselection counts targets; a back entry put before them moves every target one place on.
    const int offset = list.Count() > targetCount && Is<BackBMItem>(list[0]) ? 1 : 0;
    highlight->AcceptHighlights();
    // With three targets of which the second matches the auto target, preselected is 1; a leading
    // back entry makes the offset 1, so the list opens at index 2. Without a match, Max turns -1
    // into 0, and the same list opens at 1, on the first target and not on the back entry.
    menu->Show(list, Math::Max(preselected, 0) + offset, BattleMenuMode::Target);
    return true;
}

AbilityBMItem::AbilityBMItem(Ref<AbilityShortcut> ability, Ref<ChoiceContent> content, bool blockBattleCamera)
    : UseBMItem(content, blockBattleCamera), ability(ability) {}

Ref<IShortcut> AbilityBMItem::Shortcut() {
    return ability;
}

const char* AbilityBMItem::UseHindrance(Ref<Combatant> owner) {
    // A counter attack is checked without regard to the time left; other abilities, like the items
    // further below, have to fit into it.
    return ability->Hindrance(owner, /*checkTime=*/!ability->IsCounterAttack(), /*checkUseCosts=*/true);
}

bool AbilityBMItem::HasPossibleTargets(Ref<Combatant> owner) {
    return ability->HasPossibleTargets(owner, std::nullopt);
}

Ref<TargetSettings> AbilityBMItem::Targets() {
    return TargetSettings::Get(ability);
}

Ref<BaseAction> AbilityBMItem::CreateAction(Ref<Combatant> owner) {
    return Make<AbilityAction>(owner, ability);
}

bool AbilityBMItem::ShowsPortrait(Ref<BattleMenu> menu, int& portraitTypeID) {
    // Filled in even when portraits are switched off; the caller reads it only after a true
    // result.
    portraitTypeID = menu->abilityPortraitTypeID;
    return menu->showAbilityPortraits;
}

bool AbilityBMItem::ChangeUseLevel(int change, Ref<Combatant> owner) {
    // False means that the level stayed as it was, so nothing is played or rebuilt. Whether
    // stepping past the last level starts over is left to the shortcut, which is given the loop
    // setting.
    if (!ability->ChangeUseLevel(change, Qarn::GameControls()->loopAbilityLevels)) {
        return false;
    }
    auto menu = MenuOf(owner);
    if (!menu) {
        return true;
    }
    if (auto audio = MenuAudioOf(menu)) {
        audio->PlayAbilityLevel();
    }
    // The old content was made for the previous level. Drag data, portrait and active state that
    // CreateDrag and ActiveCheck put on it are not carried over to the new one here.
    content = menu->Settings()->contentLayout->GetChoiceContentForShortcut(ability, owner);
    return true;
}

ItemBMItem::ItemBMItem(Ref<ItemShortcut> item, Ref<ChoiceContent> content, bool blockBattleCamera)
    : UseBMItem(content, blockBattleCamera), item(item) {}

Ref<IShortcut> ItemBMItem::Shortcut() {
    return item;
}

const char* ItemBMItem::UseHindrance(Ref<Combatant> owner) {
    return item->Hindrance(owner, /*checkTime=*/true, /*checkUseCosts=*/true);
}

bool ItemBMItem::HasPossibleTargets(Ref<Combatant> owner) {
    return item->HasPossibleTargets(owner, std::nullopt);
}

Ref<TargetSettings> ItemBMItem::Targets() {
    // Items carry their target settings in their definition, while the ability entry looks them up
    // through TargetSettings::Get.
    return item->Setting()->targetSettings;
}

Ref<BaseAction> ItemBMItem::CreateAction(Ref<Combatant> owner) {
    return Make<ItemAction>(owner, item);
}

bool ItemBMItem::ShowsPortrait(Ref<BattleMenu> menu, int& portraitTypeID) {
    portraitTypeID = menu->itemPortraitTypeID;
    return menu->showItemPortraits;
}

// Commanding other members.

void CommandBMItem::CreateDrag(Ref<Combatant> owner) {
    auto menu = MenuOf(owner);
    // The entry that opens the list has no combatant and therefore gets no portrait; one that is
    // already set is kept.
    if (content && !content->portrait && combatant && menu && menu->Settings()->showCommandPortraits) {
        content->portrait = combatant->UI()->GetPortrait(menu->Settings()->commandPortraitTypeID);
    }
}

List<Ref<Combatant>> CommandBMItem::Commandable(Ref<Combatant> owner) {
    List<Ref<Combatant>> list;
    for (auto member : owner->Group()->GetBattle()) {
        // The owner is left out because it already has the menu. With onlyAICombatants, members
        // that the player controls directly are left out too.
        if (member != owner && (!parent->onlyAICombatants || member->IsAIControlled())) {
            list.Add(member);
        }
    }
    return list;
}

bool CommandBMItem::CommandAvailable(Ref<Combatant> owner) {
    // Uses the same selection that Accepted turns into entries, so the opening entry is active
    // only while there is a member to list.
    return !Commandable(owner).IsEmpty();
}

bool CommandBMItem::ActiveCheck(Ref<Combatant> owner) {
    // The entry of one member depends on that member's status effects, not on the owner's.
    if (combatant) {
        return SetActiveState(content, !EffectsOf(combatant)->BlockAllActions());
    }
    auto menu = MenuOf(owner);
    // A menu that was itself opened by command does not offer commanding again, so commands cannot
    // be chained from member to member.
    const bool commanded = menu && menu->CommandedBy();
    return SetActiveState(content, !commanded && !EffectsOf(owner)->BlockCommand() && CommandAvailable(owner));
}

void CommandBMItem::Selected(Ref<Combatant> owner) {
    if (auto menu = MenuOf(owner)) {
        menu->TargetHighlight()->SelectTarget(combatant, {});
    }
}

bool CommandBMItem::Contains(Ref<Combatant>, Ref<Combatant> target) {
    // The first test keeps the entry that opens the list, which has no combatant, from matching an
    // empty target.
    return combatant && combatant == target;
}

bool CommandBMItem::Accepted(Ref<Combatant> owner) {
    auto menu = MenuOf(owner);
    if (!menu) {
        return false;
    }
    if (combatant) {
        // The owner's menu ends before the other member's is shown. The commander is noted before
        // ShowBattleMenu, because the commanded member's entries read CommandedBy to decide
        // whether they are active and whether the menu ends after a change.
        owner->Battle()->EndBattleMenu(true);
        if (auto commanded = combatant->Battle()->BattleMenu()) {
            commanded->SetCommandedBy(owner);
        }
        combatant->Battle()->ShowBattleMenu();
        return true;
    }
    List<Ref<BMItem>> list;
    for (auto member : Commandable(owner)) {
        list.Add(Make<CommandBMItem>(
            CombatantEntryContent(menu, parent->ownCombatantChoice, parent->combatantChoice, member), member, parent));
    }
    menu->Settings()->AddBack(list);
    menu->Show(list, 0, BattleMenuMode::Command);
    return true;
}

// Exchanging members.

void ChangeMemberBMItem::CreateDrag(Ref<Combatant> owner) {
    auto menu = MenuOf(owner);
    if (content && !content->portrait && combatant && menu && menu->Settings()->showChangePortraits) {
        content->portrait = combatant->UI()->GetPortrait(menu->Settings()->changePortraitTypeID);
    }
}

bool ChangeMemberBMItem::ActiveCheck(Ref<Combatant> owner) {
    // For one member only its own state and the group's rules are asked. The cost belongs to the
    // entry that opens the list, which is inactive when the owner cannot pay it or the reserve is
    // empty.
    if (combatant) {
        return SetActiveState(content,
                              !combatant->Status()->IsDead() && owner->Group()->CanChangeBattle(owner, combatant));
    }
    return SetActiveState(content, owner->Group()->HasBattleReserve() &&
                                       owner->Battle()->CanUse(Qarn::Battle()->GetChangeMemberActionCost(owner)));
}

void ChangeMemberBMItem::Selected(Ref<Combatant> owner) {
    if (auto menu = MenuOf(owner)) {
        menu->TargetHighlight()->SelectTarget(combatant, {});
    }
    // The setting is passed on as the show flag, so with the preview switched off this call
    // removes a forced preview instead of leaving it in place.
    ForceCostPreview(owner, Qarn::MenuSettings()->preview->changeMemberActionCost,
                     Qarn::Battle()->GetChangeMemberActionCost(owner));
}

bool ChangeMemberBMItem::Accepted(Ref<Combatant> owner) {
    auto menu = MenuOf(owner);
    if (!menu) {
        return false;
    }
    if (combatant) {
        // The exchange is queued as an action of the owner, the one who leaves, with the chosen
        // member as its partner; nothing in the group changes at this point.
        menu->AddAction(Make<ChangeMemberAction>(owner, combatant));
        return true;
    }
    List<Ref<BMItem>> list;
    const auto reserve = owner->Group()->GetBattleReserve();
    for (auto member : *reserve) {
        if (member != owner) {
            list.Add(Make<ChangeMemberBMItem>(
                CombatantEntryContent(menu, parent->ownCombatantChoice, parent->combatantChoice, member), member,
                parent));
        }
    }
    menu->Settings()->AddBack(list);
    menu->Show(list, 0, BattleMenuMode::ChangeMember);
    return true;
}

// Equipment.

bool EquipmentPartBMItem::ActiveCheck(Ref<Combatant> owner) {
    const bool blocked = EffectsOf(owner)->BlockEquipmentChange();
    // A negative part stands for the equipment as a whole, which only a status effect can block.
    // The state of single parts is judged by their own entries in the list.
    if (partID < 0) {
        return SetActiveState(content, !blocked);
    }
    auto slot = owner->Equipment()->Parts().GetOr(partID);
    // The slot is tested for existence before it is read, and the inventory is searched last, only
    // for a part that could be changed at all. A part for which the inventory has nothing to offer
    // stays inactive.
    const bool active = !blocked && slot && slot->Available() && !slot->Locked() &&
                        !owner->Inventory()->GetEquipmentByPart(partID, true, true).IsEmpty();
    return SetActiveState(content, active);
}

bool EquipmentPartBMItem::Accepted(Ref<Combatant> owner) {
    auto menu = MenuOf(owner);
    if (!menu) {
        return false;
    }
    auto kind = As<UI::EquipmentBattleMenuItem>(parent->settings);
    List<Ref<BMItem>> list;
    BattleMenuMode mode;
    if (partID < 0) {
        for (int part : owner->Equipment()->GetAvailableParts(onlyContributing)) {
            auto setting = Qarn::EquipmentParts()->Get(part);
            // Hidden parts are skipped here, so they can be available to the combatant without
            // showing up in the menu.
            if (!setting->hidden) {
                list.Add(
                    Make<EquipmentPartBMItem>(kind->GetChoiceContent(owner, part), part, onlyContributing, parent));
            }
        }
        mode = BattleMenuMode::EquipmentPart;
    } else {
        auto layout = menu->Settings()->contentLayout;
        auto found = owner->Inventory()->GetEquipmentByPart(partID, true, true);
        // Sorted before the entries are made, since the entries take over this order. The unequip
        // entry is added afterwards and so is not sorted in.
        kind->contentSorter->Sort(owner, found);
        for (auto equipment : found) {
            list.Add(Make<EquipmentBMItem>(partID, equipment, layout->GetChoiceContentForSimple(equipment)));
        }
        // The slot may stand for another part. If part 3 resolves to part 1, permission to unequip
        // is read from part 1, while the entries still carry part 3, the one that was chosen.
        int realPart = partID;
        if (auto slot = owner->Equipment()->Parts().GetOr(partID)) {
            slot->GetRealPartID(realPart);
        }
        // Without unequipOnlyAllowed the part is not asked at all. Otherwise the range is tested
        // before the lookup: with 5 parts, indexes 0 to 4 pass, and a real part of -1 or 5 counts
        // as not allowed.
        const bool allowed =
            !kind->unequipOnlyAllowed || (realPart >= 0 && realPart < Qarn::EquipmentParts()->Count() &&
                                          Qarn::EquipmentParts()->Get(realPart)->allowUnequip);
        if (allowed && !kind->unequipButton->None()) {
            // An entry with an empty equip shortcut is the one that unequips; ActiveCheck,
            // CreateDrag and Accepted of EquipmentBMItem all tell the two apart by it.
            auto unequip = Make<EquipmentBMItem>(partID, Ref<EquipShortcut>(), kind->unequipButton->GetButton(layout));
            // The place is meant relative to the equipment, since the back entry is only added
            // afterwards.
            if (kind->unequipButton->First()) {
                list.Insert(0, unequip);
            } else {
                list.Add(unequip);
            }
        }
        mode = BattleMenuMode::Equipment;
    }
    menu->Settings()->AddBack(list);
    menu->Show(list, 0, mode);
    return true;
}

void EquipmentBMItem::CreateDrag(Ref<Combatant> owner) {
    auto menu = MenuOf(owner);
    if (content && equip && !content->portrait && menu && menu->Settings()->showEquipPortraits) {
        content->portrait = equip->GetPortrait(menu->Settings()->equipPortraitTypeID);
    }
}

bool EquipmentBMItem::ActiveCheck(Ref<Combatant> owner) {
    if (equip) {
        return SetActiveState(content, equip->CanEquip(owner));
    }
    auto parts = owner->Equipment()->Parts();
    auto slot = parts.GetOr(partID);
    int realPart = partID;
    if (slot) {
        slot->GetRealPartID(realPart);
    }
    // A linked slot counts as filled even when it holds nothing itself, because what it shows can
    // sit in the slot of another part.
    bool active = !EffectsOf(owner)->BlockEquipmentChange() && slot && slot->Available() && !slot->Locked() &&
                  (slot->Equipped() || slot->IsLinked());
    if (active) {
        auto realSlot = parts.GetOr(realPart);
        // The final word on unequipping belongs to the slot that really holds the equipment, so
        // the check uses the resolved part and not the chosen one.
        if (realSlot && realSlot->Equipped()) {
            active = realSlot->CheckAllowUnequip(realPart, owner);
        }
    }
    return SetActiveState(content, active);
}

bool EquipmentBMItem::Accepted(Ref<Combatant> owner) {
    auto menu = MenuOf(owner);
    if (!menu) {
        return false;
    }
    if (equip) {
        // The owner is passed twice, so the equipment is taken from and worn by the same
        // combatant.
        owner->Equipment()->EquipAccess(partID, equip, owner, owner, /*reset=*/true);
    } else {
        owner->Equipment()->UnequipAccess(partID, owner, /*reset=*/true, /*force=*/false);
    }
    AfterMenuChange(owner, menu);
    return true;
}

// AI behaviours and rulesets.

bool AISlotBMItem::Accepted(Ref<Combatant> owner) {
    auto menu = MenuOf(owner);
    if (!menu) {
        return false;
    }
    auto kind = As<UI::AISlotBattleMenuItem>(parent->settings);
    auto settings = menu->Settings();
    const bool rulesets = Rulesets();
    List<Ref<BMItem>> list;
    BattleMenuMode mode;
    // A negative index lists the slots themselves. From here on the code runs once for behaviours
    // and once for rulesets, with Rulesets() choosing the slots, the inventory, the entry class
    // and the mode; these choices have to agree.
    if (slotIndex < 0) {
        const int count = rulesets ? owner->AI()->AIRulesetSlot().Count() : owner->AI()->AIBehaviourSlot().Count();
        for (int i = 0; i < count; i++) {
            auto content = kind->GetChoiceContent(owner, i);
            // Both arms are wrapped as Ref<BMItem> because the conditional operator needs one
            // common type and the two entry classes are siblings.
            list.Add(rulesets ? Ref<BMItem>(Make<AIRulesetSlotBMItem>(content, i, parent))
                              : Ref<BMItem>(Make<AIBehaviourSlotBMItem>(content, i, parent)));
        }
        mode = rulesets ? BattleMenuMode::AIRulesetSlot : BattleMenuMode::AIBehaviourSlot;
    } else if (kind->showTypes) {
        auto inventory = owner->Inventory();
        // -1 asks for types without a limit to one parent type.
        const int parentType = kind->limitAIType ? kind->typeID : -1;
        auto ids = rulesets ? inventory->AIRulesets()->GetAITypes(parentType)
                            : inventory->AIBehaviours()->GetAITypes(parentType);
        kind->typeSorter->Sort(ids, QarnDataType::AIType);
        for (int id : ids) {
            auto type = Qarn::AITypes()->Get(id);
            auto entry = Make<TypeBMItem>(type, settings->contentLayout->GetChoiceContentForSimple(type), id, parent,
                                          /*isSubMenu=*/false);
            // The slot was picked one level above, so its index has to travel with the type entry
            // for later levels to know which slot is being filled.
            entry->slotIndex = slotIndex;
            entry->hasSubTypes = type->HasSubTypes();
            list.Add(entry);
        }
        mode = BattleMenuMode::AIType;
    } else {
        auto inventory = owner->Inventory();
        auto entries = rulesets ? inventory->AIRulesets()->GetByAIType(-1, true)
                                : inventory->AIBehaviours()->GetByAIType(-1, true);
        // The sorter works on IContent, so the shortcuts are viewed as contents for sorting and
        // cast back to their own type when the entries are made.
        auto contents = entries.Map([](Ref<IInventoryShortcut> entry) { return As<IContent>(entry); });
        kind->contentSorter->SortContent(contents);
        for (auto entry : contents) {
            auto shown = settings->contentLayout->GetChoiceContentForShortcut(As<IShortcut>(entry), owner);
            if (rulesets) {
                list.Add(Make<AIRulesetBMItem>(slotIndex, As<AIRulesetShortcut>(entry), shown));
            } else {
                list.Add(Make<AIBehaviourBMItem>(slotIndex, As<AIBehaviourShortcut>(entry), shown));
            }
        }
        if (!kind->unequipButton->None()) {
            auto button = kind->unequipButton->GetButton(settings->contentLayout);
            // An empty shortcut marks the entry that clears the slot, the same convention as for
            // equipment.
            Ref<BMItem> unequip =
                rulesets ? Ref<BMItem>(Make<AIRulesetBMItem>(slotIndex, Ref<AIRulesetShortcut>(), button))
                         : Ref<BMItem>(Make<AIBehaviourBMItem>(slotIndex, Ref<AIBehaviourShortcut>(), button));
            if (kind->unequipButton->First()) {
                list.Insert(0, unequip);
            } else {
                list.Add(unequip);
            }
        }
        mode = rulesets ? BattleMenuMode::AIRuleset : BattleMenuMode::AIBehaviour;
    }
    settings->AddBack(list);
    menu->Show(list, 0, mode);
    return true;
}

Ref<KnowledgeShortcut> AIBehaviourBMItem::ShortcutToEquip() const {
    return behaviour;
}

Ref<KnowledgeShortcut> AIRulesetBMItem::ShortcutToEquip() const {
    return ruleset;
}

void AIShortcutBMItem::CreateDrag(Ref<Combatant> owner) {
    auto menu = MenuOf(owner);
    auto shortcut = ShortcutToEquip();
    // The unequip entry has no shortcut and so never gets a portrait.
    if (!content || !shortcut || content->portrait || !menu) {
        return;
    }
    auto settings = menu->Settings();
    if (Rulesets() ? settings->showAIRulesetPortraits : settings->showAIBehaviourPortraits) {
        content->portrait =
            shortcut->GetPortrait(Rulesets() ? settings->aiRulesetPortraitTypeID : settings->aiBehaviourPortraitTypeID);
    }
}

bool AIShortcutBMItem::ActiveCheck(Ref<Combatant> owner) {
    if (auto shortcut = ShortcutToEquip()) {
        // Equipping is checked without the time left in the turn, but use costs still count.
        return SetActiveState(content, shortcut->CanUse(owner, /*checkTime=*/false, /*checkUseCosts=*/true));
    }
    auto ai = owner->AI();
    // Without a shortcut this is the unequip entry, which makes sense only while the slot holds
    // something. The helper is a template because the two slot lists have different element types.
    const bool equipped =
        Rulesets() ? EquippedAt(ai->AIRulesetSlot(), slotIndex) : EquippedAt(ai->AIBehaviourSlot(), slotIndex);
    return SetActiveState(content, equipped);
}

bool AIShortcutBMItem::Accepted(Ref<Combatant> owner) {
    auto menu = MenuOf(owner);
    if (!menu) {
        return false;
    }
    auto ai = owner->AI();
    auto shortcut = ShortcutToEquip();
    // Shortcut and family together give four cases: equip a ruleset, equip a behaviour, empty a
    // ruleset slot, empty a behaviour slot. The shortcut is tested first in both equip cases
    // because its ID is read there.
    if (shortcut && Rulesets()) {
        ai->EquipAIRulesetAccess(shortcut->ID(), slotIndex, true, true, true);
    } else if (shortcut) {
        ai->EquipAIBehaviourAccess(shortcut->ID(), slotIndex, true, true, true);
    } else if (Rulesets()) {
        ai->UnequipAIRulesetAccess(slotIndex, true, true);
    } else {
        ai->UnequipAIBehaviourAccess(slotIndex, true, true);
    }
    AfterMenuChange(owner, menu);
    return true;
}

// Automatic choice, other menus, other users.

bool AutoBMItem::ActiveCheck(Ref<Combatant> owner) {
    return SetActiveState(content, !EffectsOf(owner)->BlockAllActions());
}

bool AutoBMItem::Accepted(Ref<Combatant> owner) {
    auto battle = Qarn::Battle();
    // Switching the group to automatic comes in addition to the owner's own choice: the code goes
    // on and still lets the AI pick an action for the current turn.
    if (wholeGroup && battle->System()) {
        battle->System()->SetGroupAuto(owner);
    }
    List<Ref<Combatant>> allies;
    List<Ref<Combatant>> enemies;
    Qarn::Game()->Combatants()->Get(allies, enemies, owner, /*addPlayerGroup=*/true, Range::Battle(), Consider::Ignore,
                                    Consider::Ignore, {});
    // The AI chooses from the combatants gathered just before, within battle range, and respects
    // both the time left and the use costs, so the pick follows the same limits as a manual one.
    auto action = owner->AI()->GetAction(allies, enemies, /*checkTime=*/true, /*checkUseCosts=*/true);
    if (auto menu = MenuOf(owner)) {
        menu->AddAction(action);
    }
    return true;
}

bool BattleMenuBMItem::Accepted(Ref<Combatant> owner) {
    if (auto menu = MenuOf(owner)) {
        menu->ShowOther(battleMenu);
    }
    return true;
}

bool SwitchMenuUserBMItem::ActiveCheck(Ref<Combatant>) {
    // With a single menu there is nobody to switch to. The count is read on each check, so the
    // entry follows menus that open or close.
    return SetActiveState(content, Qarn::Battle()->MenuCount() > 1);
}

bool SwitchMenuUserBMItem::Accepted(Ref<Combatant> owner) {
    // The step is +1 for the next user and -1 for the previous one, counted from the owner; dead
    // combatants are excluded.
    Qarn::Control()->SwitchBattleMenu(next ? 1 : -1, owner, /*onlyBattle=*/true, /*notDead=*/true,
                                      /*switchRealTimePlayer=*/false);
    return true;
}

}  // namespace QarnFramework
