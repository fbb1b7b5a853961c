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

QARN_CLASS(BattleMenu, BaseIndexData) {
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
}

void BattleMenu::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    if (data->Contains<bool>("addBack")) {
        backButton->DataUpgrade(data, "addBack", "backFirst");
    }
    openClip->Upgrade(data, "openClip");
    closeClip->Upgrade(data, "closeClip");
    if (useSubHeaders) {
        for (auto* texts : {&aiBehaviourSlotHeaderTexts, &aiBehaviourHeaderTexts, &aiRulesetSlotHeaderTexts,
                            &aiRulesetHeaderTexts, &changeMemberHeaderTexts}) {
            if (texts->IsNull()) {
                *texts = Make<HeaderTexts>();
            }
        }
    }
}

List<Ref<BMItem>> BattleMenu::GetMenu(Ref<Combatant> owner) {
    List<Ref<BMItem>> list;
    for (auto entry : item) {
        entry->AddToMenu(list, owner, this);
    }
    if (backInBase) {
        auto menu = owner->Battle()->BattleMenu();
        if (Qarn::Battle()->IsMenuBackAllowed() || (menu && menu->CommandedBy())) {
            AddBack(list);
        }
    }
    return list;
}

List<Ref<BMItem>> BattleMenu::GetMenuOther(Ref<Combatant> owner) {
    List<Ref<BMItem>> list;
    for (auto entry : item) {
        entry->AddToMenu(list, owner, this);
    }
    AddBack(list);
    return list;
}

void BattleMenu::AddBack(List<Ref<BMItem>>& list) {
    backButton->AddMenuItem(contentLayout, list);
}

std::string BattleMenu::GetDescriptionTitle() const {
    if (!useDescTitle) {
        return "";
    }
    return descTitle.GetOr(Qarn::Game()->Language(), "");
}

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
        default:
            return guiBoxID;
    }
}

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
            default:
                break;
        }
    }
    return texts ? texts->GetContent() : Ref<HeaderContent>();
}

void BattleMenu::SortTargets(Ref<Combatant> user, List<Ref<Combatant>>& targets) const {
    if (targetSortType == TargetSelectionSortType::Distance) {
        targets.Sort(CombatantDistanceSorter{user, /*ignoreHeightDistance=*/false, /*ignoreCombatantRadius=*/true});
    } else if (targetSortType == TargetSelectionSortType::ScreenPosition) {
        targets.Sort(CombatantScreenSorter{0.0f, /*inverse=*/false});
    }
}

}  // namespace QarnFramework
