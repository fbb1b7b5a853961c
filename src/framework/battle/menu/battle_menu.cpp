#include "framework/battle/menu/battle_menu.h"

#include "framework/core/data_type.h"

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

}  // namespace QarnFramework
