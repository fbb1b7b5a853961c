/*
 * Holds the project's settings for a battle menu and answers the questions an open menu asks of
 * them. The class block lists what is stored and explains each setting, and `SetData` loads it and
 * brings data in another form into the present fields. While a menu runs, the settings build the
 * entries of its first level, pick the box and header for each level by `BattleMenuMode`, and
 * order the targets. Nothing about a running menu is kept here; that state, such as the current
 * level and the remembered selections, lives in `ActiveBattleMenu`.
 */
#include "framework/battle/menu/battle_menu.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/display/highlight_world_object_setting.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/menu/bm_item.h"
#include "framework/battle/systems/battle_sorters.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/combatant_sorters.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/gui/text/header_texts.h"
#include "framework/hud/core/hud_layout_settings.h"
#include "framework/menu/dialogues/combatant_selection.h"

namespace QarnFramework {

// Each setting appears twice in this block: once in a line that stores it and once in
// `QARN_MEANS`, which explains it. A new setting needs both, and one that depends on another names
// it in its text, as `timeScale` does with `setTimeScale`.
QARN_CLASS(BattleMenu, BaseIndexData) {
    // These fields are plain numbers that refer to other entries of the project, and `Id` names
    // the kind of data each refers to. With the wrong kind, a number would point into the wrong
    // list. `GetGUIBoxID` returns them as they are, without checking that such a box exists.
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(abilityTypeBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(abilityBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(itemTypeBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(itemBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(targetBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(equipmentPartBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(equipmentBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(aiBehaviourSlotBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(aiBehaviourBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(aiRulesetSlotBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(aiRulesetBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(commandBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(changeMemberBoxID, Id(QarnDataType::GUIBox));
    // Texts are kept once per language. A reader has to ask for the game's current language and be
    // ready for a missing one, as `GetDescriptionTitle` does with its empty fallback.
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(descBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(descTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(itemPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(equipPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(aiBehaviourPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(aiRulesetPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(abilityPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(targetPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(commandPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(changePortraitTypeID, Id(QarnDataType::PortraitType));
    // Fields that need no further type are stored by name alone. Some are simple values, others
    // are objects with settings of their own, such as `backButton`, `openClip` and `headerTexts`.
    QARN_STORED(name, updateInterval, setTimeScale, setQarnScale, timeScale, useMultiMode, multiModeBlockFocus,
                multiModeLayout, useSubBoxes, atCombatant, childName, offset, showTitle, selectLastTarget, selectSelf,
                rememberSelection, resetSelection, targetSortType, updateTargetSorting, useGroupTarget,
                useIndividualTarget, backButton, backInBase, channel, openClip, openVolume, closeClip, closeVolume,
                contentLayout, useDesc);
    QARN_STORED(descAlways, descShowActionInfo, useDescTitle, showPortrait, ownPortraitPosition, portraitPosition,
                showItemPortraits, showEquipPortraits, showAIBehaviourPortraits, showAIRulesetPortraits,
                showAbilityPortraits, showTargetPortraits, showCommandPortraits, showChangePortraits,
                ownCombatantChoice, combatantChoice, headerTexts, useSubHeaders, abilityTypeHeaderTexts,
                abilityHeaderTexts, itemTypeHeaderTexts, itemHeaderTexts, targetHeaderTexts, equipPartHeaderTexts,
                equipHeaderTexts, aiBehaviourSlotHeaderTexts, aiBehaviourHeaderTexts, aiRulesetSlotHeaderTexts,
                aiRulesetHeaderTexts, commandHeaderTexts);
    QARN_STORED(changeMemberHeaderTexts, userHighlightTargetSelection, userHighlight, item);
    QARN_MEANS(name, "The menu's name in the project's lists; nothing in play shows it.");
    QARN_MEANS(guiBoxID, "The box the menu opens in, and every level's box without `useSubBoxes`.");
    // `ActiveBattleMenu` keeps the moment of its next refresh in real time, so the checks go on
    // even when `setTimeScale` has stopped the game with a `timeScale` of 0.
    QARN_MEANS(updateInterval,
               "Seconds between checks of the listed entries while the menu is open, and between re-sorts by "
               "`updateTargetSorting`.");
    QARN_MEANS(setTimeScale, "Changes the speed of time to `timeScale` while the menu is open; 0 stops time.");
    QARN_MEANS(setQarnScale, "With `setTimeScale`, changes the game's own time in place of the engine's.");
    QARN_MEANS(timeScale, "The speed of time while the menu is open, with `setTimeScale`.");
    QARN_MEANS(useMultiMode,
               "The boxes of earlier levels stay open beside the current one, placed by `multiModeLayout`.");
    QARN_MEANS(multiModeBlockFocus, "With `useMultiMode`, the earlier levels' boxes cannot take the focus.");
    QARN_MEANS(multiModeLayout, "How the boxes of the levels are placed against each other, with `useMultiMode`.");
    // `GetGUIBoxID` makes this choice. The first level and the grid modes have no box of their own
    // and use `guiBoxID` even with this switched on, so that field always needs a value.
    QARN_MEANS(
        useSubBoxes,
        "Opens each level in its own box (`abilityTypeBoxID`, `abilityBoxID` and the rest) in place of `guiBoxID`.");
    QARN_MEANS(abilityTypeBoxID, "The box of the ability type level, with `useSubBoxes`.");
    QARN_MEANS(abilityBoxID, "The box of the ability level, with `useSubBoxes`.");
    QARN_MEANS(itemTypeBoxID, "The box of the item type level, with `useSubBoxes`.");
    QARN_MEANS(itemBoxID, "The box of the item level, with `useSubBoxes`.");
    QARN_MEANS(targetBoxID, "The box of the target level, with `useSubBoxes`.");
    QARN_MEANS(equipmentPartBoxID, "The box of the equipment part level, with `useSubBoxes`.");
    QARN_MEANS(equipmentBoxID, "The box of the equipment level, with `useSubBoxes`.");
    QARN_MEANS(aiBehaviourSlotBoxID, "The box of the battle AI slot level, with `useSubBoxes`.");
    QARN_MEANS(aiBehaviourBoxID, "The box of the battle AI level, with `useSubBoxes`.");
    QARN_MEANS(aiRulesetSlotBoxID, "The box of the AI ruleset slot level, with `useSubBoxes`.");
    QARN_MEANS(aiRulesetBoxID, "The box of the AI ruleset level, with `useSubBoxes`.");
    QARN_MEANS(commandBoxID, "The box of the command level, with `useSubBoxes`.");
    QARN_MEANS(changeMemberBoxID, "The box of the change member level, with `useSubBoxes`.");
    QARN_MEANS(atCombatant, "Places the box at the combatant whose menu it is, moved by `offset`.");
    QARN_MEANS(
        childName,
        "With `atCombatant`, the child of the combatant's object that the box goes to; empty, the object itself.");
    QARN_MEANS(offset, "How far the box is moved from the combatant, with `atCombatant`.");
    QARN_MEANS(showTitle, "Shows `title` at the top of the box.");
    QARN_MEANS(title,
               "The menu's title, with `showTitle`; %n, %d and %i give the combatant's name, description and icon.");
    QARN_MEANS(selectLastTarget,
               "At the target level, the first entry that holds one of the user's last targets is selected.");
    QARN_MEANS(selectSelf, "At the target level, the entry that holds the user is selected.");
    // The remembered entries are kept by each combatant's `ActiveBattleMenu` and not in these
    // settings, so combatants that share a menu don't share their selections.
    QARN_MEANS(rememberSelection, "Each level reopens at the entry last chosen there.");
    QARN_MEANS(resetSelection, "Each level opens at its first entry.");
    QARN_MEANS(
        targetSortType,
        "How targets are ordered at the target level: not at all, by distance to the user, or by place on the screen.");
    QARN_MEANS(updateTargetSorting,
               "Sorts the targets again by `targetSortType` at each `updateInterval`, as combatants move.");
    // `ActiveBattleMenu::StartTargetSelection` also reads this and `useIndividualTarget` as its
    // defaults when a selection starts from a shortcut and the caller passes neither.
    QARN_MEANS(
        useGroupTarget,
        "An action chosen in the menu goes at once to the group's chosen target, where it can, without a target list.");
    QARN_MEANS(useIndividualTarget,
               "An action chosen in the menu goes at once to the user's own chosen target, where it can, without a "
               "target list.");
    QARN_MEANS(backButton, "The back entry and where it is placed in the lists.");
    // Only `GetMenu` looks at this setting. `GetMenuOther` adds its back entry without asking.
    QARN_MEANS(backInBase, "The first level has a back entry too, where the battle allows going back.");
    QARN_MEANS(channel, "The sound channel `openClip` and `closeClip` play on.");
    QARN_MEANS(openClip, "The sound played as the menu opens.");
    QARN_MEANS(openVolume, "The volume of `openClip`.");
    QARN_MEANS(closeClip, "The sound played as the menu closes.");
    QARN_MEANS(closeVolume, "The volume of `closeClip`.");
    QARN_MEANS(contentLayout, "How the entries of the lists are laid out.");
    QARN_MEANS(useDesc, "Shows the selected entry's description in the box `descBoxID`.");
    QARN_MEANS(descBoxID, "The box of the description, with `useDesc`.");
    QARN_MEANS(descAlways, "Keeps the description box open also when the selected entry has no description.");
    QARN_MEANS(descShowActionInfo,
               "The description shows the selected action's information in place of its description.");
    QARN_MEANS(useDescTitle, "The description box shows `descTitle`.");
    QARN_MEANS(descTitle, "The title of the description box, with `useDescTitle`.");
    QARN_MEANS(showPortrait, "Shows the combatant's portrait of `portraitTypeID` in the box.");
    QARN_MEANS(portraitTypeID, "The portrait type shown, with `showPortrait`.");
    QARN_MEANS(ownPortraitPosition, "Places the portrait at `portraitPosition` in place of the box's place.");
    QARN_MEANS(portraitPosition, "Where the portrait is shown, with `ownPortraitPosition`.");
    QARN_MEANS(showItemPortraits, "Item entries show the items' portraits of `itemPortraitTypeID`.");
    QARN_MEANS(itemPortraitTypeID, "The portrait type of item entries.");
    QARN_MEANS(showEquipPortraits, "Equipment entries show the equipment's portraits of `equipPortraitTypeID`.");
    QARN_MEANS(equipPortraitTypeID, "The portrait type of equipment entries.");
    QARN_MEANS(showAIBehaviourPortraits, "Battle AI entries show their portraits of `aiBehaviourPortraitTypeID`.");
    QARN_MEANS(aiBehaviourPortraitTypeID, "The portrait type of battle AI entries.");
    QARN_MEANS(showAIRulesetPortraits, "AI ruleset entries show their portraits of `aiRulesetPortraitTypeID`.");
    QARN_MEANS(aiRulesetPortraitTypeID, "The portrait type of AI ruleset entries.");
    QARN_MEANS(showAbilityPortraits, "Ability entries show the abilities' portraits of `abilityPortraitTypeID`.");
    QARN_MEANS(abilityPortraitTypeID, "The portrait type of ability entries.");
    QARN_MEANS(showTargetPortraits, "Target entries show the targets' portraits of `targetPortraitTypeID`.");
    QARN_MEANS(targetPortraitTypeID, "The portrait type of target entries.");
    QARN_MEANS(showCommandPortraits,
               "Command entries show the commanded combatants' portraits of `commandPortraitTypeID`.");
    QARN_MEANS(commandPortraitTypeID, "The portrait type of command entries.");
    QARN_MEANS(showChangePortraits, "Change member entries show the members' portraits of `changePortraitTypeID`.");
    QARN_MEANS(changePortraitTypeID, "The portrait type of change member entries.");
    QARN_MEANS(ownCombatantChoice,
               "Shows combatant entries by `combatantChoice` in place of the menu settings' layout.");
    QARN_MEANS(combatantChoice, "How combatant entries look, with `ownCombatantChoice`.");
    // With `useSubHeaders` this still serves the levels without a header of their own, such as the
    // first one. See `GetHeaderContent`.
    QARN_MEANS(headerTexts, "The header above the lists, and every level's header without `useSubHeaders`.");
    QARN_MEANS(useSubHeaders,
               "Each level has its own header (`abilityTypeHeaderTexts` and the rest) in place of `headerTexts`.");
    QARN_MEANS(abilityTypeHeaderTexts, "The header of the ability type level, with `useSubHeaders`.");
    QARN_MEANS(abilityHeaderTexts, "The header of the ability level, with `useSubHeaders`.");
    QARN_MEANS(itemTypeHeaderTexts, "The header of the item type level, with `useSubHeaders`.");
    QARN_MEANS(itemHeaderTexts, "The header of the item level, with `useSubHeaders`.");
    QARN_MEANS(targetHeaderTexts, "The header of the target level, with `useSubHeaders`.");
    QARN_MEANS(equipPartHeaderTexts, "The header of the equipment part level, with `useSubHeaders`.");
    QARN_MEANS(equipHeaderTexts, "The header of the equipment level, with `useSubHeaders`.");
    QARN_MEANS(aiBehaviourSlotHeaderTexts, "The header of the battle AI slot level, with `useSubHeaders`.");
    QARN_MEANS(aiBehaviourHeaderTexts, "The header of the battle AI level, with `useSubHeaders`.");
    QARN_MEANS(aiRulesetSlotHeaderTexts, "The header of the AI ruleset slot level, with `useSubHeaders`.");
    QARN_MEANS(aiRulesetHeaderTexts, "The header of the AI ruleset level, with `useSubHeaders`.");
    QARN_MEANS(commandHeaderTexts, "The header of the command level, with `useSubHeaders`.");
    QARN_MEANS(changeMemberHeaderTexts, "The header of the change member level, with `useSubHeaders`.");
    QARN_MEANS(userHighlightTargetSelection, "The user stays highlighted by `userHighlight` while targets are chosen.");
    QARN_MEANS(userHighlight, "How the combatant whose menu is open is highlighted in the scene.");
    // The order matters because `GetMenu` and `GetMenuOther` let the entries add themselves one
    // after another, so it is also the order on the screen, apart from the back entry.
    QARN_MEANS(item, "The entries of the first level, in order: attacks, abilities, items, commands and the rest.");
}

// Loads the fields through the base class first and only then converts older keys, so the load
// can't overwrite what the conversion has set.
void BattleMenu::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    // A bool under `addBack` marks data that describes the back entry by separate flags.
    // `backButton` then takes both flags over; without that key it keeps what the base class
    // loaded.
    if (data->Contains<bool>("addBack")) {
        backButton->DataUpgrade(data, "addBack", "backFirst");
    }
    openClip->Upgrade(data, "openClip");
    closeClip->Upgrade(data, "closeClip");
    // Without `useSubHeaders` these headers are never read, so they may stay null. With it,
    // `GetHeaderContent` doesn't fall back to `headerTexts` for a null one, and the level would
    // have no header content at all.
    if (useSubHeaders) {
        // The loop runs over the addresses of the fields, so that the assignment below fills the
        // field itself and not a copy of its reference.
        for (auto* texts : {&aiBehaviourSlotHeaderTexts, &aiBehaviourHeaderTexts, &aiRulesetSlotHeaderTexts,
                            &aiRulesetHeaderTexts, &changeMemberHeaderTexts}) {
            // Fills only what is missing, so headers that were loaded keep their texts.
            if (texts->IsNull()) {
                *texts = Make<HeaderTexts>();
            }
        }
    }
}

// Builds the first level anew at each call. Every entry gets the list and decides for itself what
// it adds for this owner, so the list can be longer or shorter than `item`, and it may even be
// empty.
List<Ref<BMItem>> BattleMenu::GetMenu(Ref<Combatant> owner) {
    List<Ref<BMItem>> list;
    for (auto entry : item) {
        entry->AddToMenu(list, owner, this);
    }
    if (backInBase) {
        auto menu = owner->Battle()->BattleMenu();
        // The setting alone isn't enough: there must also be something to go back to. That holds
        // if the battle allows it or if a commander opened the menu. The owner's menu may be null,
        // so it is tested before it is asked. With going back forbidden and no commander, the list
        // ends with the entries above.
        if (Qarn::Battle()->IsMenuBackAllowed() || (menu && menu->CommandedBy())) {
            AddBack(list);
        }
    }
    return list;
}

// Builds the same entries as `GetMenu`, but the back entry is added whatever `backInBase`, the
// battle or a commander say. Use it only where the caller has a level to return to.
List<Ref<BMItem>> BattleMenu::GetMenuOther(Ref<Combatant> owner) {
    List<Ref<BMItem>> list;
    for (auto entry : item) {
        entry->AddToMenu(list, owner, this);
    }
    AddBack(list);
    return list;
}

// Called after the other entries are in the list, because `backButton` chooses its own place among
// them and needs to see them all. It shares `contentLayout` with the other entries so that it
// looks like one of them.
void BattleMenu::AddBack(List<Ref<BMItem>>& list) {
    backButton->AddMenuItem(contentLayout, list);
}

// Gives an empty string both when the title is switched off and when the current language has no
// text, so a caller can't tell the two apart and needs to handle only one case.
std::string BattleMenu::GetDescriptionTitle() const {
    if (!useDescTitle) {
        return "";
    }
    return descTitle.GetOr(Qarn::Game()->Language(), "");
}

// Maps a level to its box. Say `guiBoxID` is 2 and `abilityBoxID` is 5: with `useSubBoxes`,
// `Ability` gives 5 and `List` gives 2; without it, both give 2. A new level with its own box
// needs a case here and one in `GetHeaderContent`.
int BattleMenu::GetGUIBoxID(BattleMenuMode mode) const {
    if (!useSubBoxes) {
        return guiBoxID;
    }
    switch (mode) {
        case BattleMenuMode::AbilityType:
            return abilityTypeBoxID;
        case BattleMenuMode::Ability:
            return abilityBoxID;
        case BattleMenuMode::ItemType:
            return itemTypeBoxID;
        case BattleMenuMode::Item:
            return itemBoxID;
        case BattleMenuMode::Target:
            return targetBoxID;
        case BattleMenuMode::EquipmentPart:
            return equipmentPartBoxID;
        case BattleMenuMode::Equipment:
            return equipmentBoxID;
        case BattleMenuMode::Command:
            return commandBoxID;
        case BattleMenuMode::ChangeMember:
            return changeMemberBoxID;
        case BattleMenuMode::AIBehaviourSlot:
            return aiBehaviourSlotBoxID;
        case BattleMenuMode::AIBehaviour:
            return aiBehaviourBoxID;
        case BattleMenuMode::AIRulesetSlot:
            return aiRulesetSlotBoxID;
        case BattleMenuMode::AIRuleset:
            return aiRulesetBoxID;
        // Reached by the levels without a box of their own, such as `List`. A new mode that is
        // forgotten above also ends up here and opens in the common box without any error.
        default:
            return guiBoxID;
    }
}

// Works like `GetGUIBoxID`, but starts from the common header and replaces it only if
// `useSubHeaders` is set and the level has its own. The switch is separate from `useSubBoxes`, so
// levels can share one box and still differ in their headers.
Ref<HeaderContent> BattleMenu::GetHeaderContent(BattleMenuMode mode) const {
    Ref<HeaderTexts> texts = headerTexts;
    if (useSubHeaders) {
        switch (mode) {
            case BattleMenuMode::AbilityType:
                texts = abilityTypeHeaderTexts;
                break;
            case BattleMenuMode::Ability:
                texts = abilityHeaderTexts;
                break;
            case BattleMenuMode::ItemType:
                texts = itemTypeHeaderTexts;
                break;
            case BattleMenuMode::Item:
                texts = itemHeaderTexts;
                break;
            case BattleMenuMode::Target:
                texts = targetHeaderTexts;
                break;
            case BattleMenuMode::EquipmentPart:
                texts = equipPartHeaderTexts;
                break;
            case BattleMenuMode::Equipment:
                texts = equipHeaderTexts;
                break;
            case BattleMenuMode::Command:
                texts = commandHeaderTexts;
                break;
            case BattleMenuMode::ChangeMember:
                texts = changeMemberHeaderTexts;
                break;
            case BattleMenuMode::AIBehaviourSlot:
                texts = aiBehaviourSlotHeaderTexts;
                break;
            case BattleMenuMode::AIBehaviour:
                texts = aiBehaviourHeaderTexts;
                break;
            case BattleMenuMode::AIRulesetSlot:
                texts = aiRulesetSlotHeaderTexts;
                break;
            case BattleMenuMode::AIRuleset:
                texts = aiRulesetHeaderTexts;
                break;
            // Keeps the common header set at the start, for `List` and the grid modes.
            default:
                break;
        }
    }
    // The chosen header may be null, so a null content is returned in its place, and the caller
    // has to expect it. A level's null header isn't replaced by `headerTexts`, as the choice has
    // been made by then.
    return texts ? texts->GetContent() : Ref<HeaderContent>();
}

// Sorts the caller's list in place, so indexes into it from before the call may no longer fit.
// With any other sort type the list keeps its order.
void BattleMenu::SortTargets(Ref<Combatant> user, List<Ref<Combatant>>& targets) const {
    // Distances are measured from `user`, with height counted and the combatants' radius left out.
    // Of two targets equally far across the ground, the one on a ledge is the more distant, and a
    // large combatant is not nearer for its size.
    if (targetSortType == TargetSelectionSortType::Distance) {
        targets.Sort(CombatantDistanceSorter{user, /*ignoreHeightDistance=*/false, /*ignoreCombatantRadius=*/true});
    } else if (targetSortType == TargetSelectionSortType::ScreenPosition) {
        // Needs no user, because the order comes from where the combatants appear on the screen.
        // It can change when the camera moves, even while the combatants stand still.
        targets.Sort(CombatantScreenSorter{0.0f, /*inverse=*/false});
    }
}

}  // namespace QarnFramework
