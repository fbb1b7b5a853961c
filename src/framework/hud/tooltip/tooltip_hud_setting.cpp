#include "framework/hud/tooltip/tooltip_hud_setting.h"

#include "framework/core/data_type.h"

namespace QarnFramework::UI {

QARN_CLASS(TooltipHUDSetting, BaseHUDSetting) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(tooltipSceneObjectTypeID, Id(QarnDataType::SceneObjectType));
    QARN_STORED(emptyElements, hideEmptyHUD, minUpdateTimeout, useLayout, layout, tooltipItem, tooltipWeapon,
                tooltipArmor, tooltipEquipmentParts, tooltipMoney, tooltipCraftingRecipe, tooltipAIBehaviour,
                tooltipAIRuleset, tooltipStatusValue, tooltipStatusValueUpgrade, tooltipAttackAttribute,
                tooltipDefenceAttribute, tooltipStatusEffects, tooltipCombatant, tooltipFaction, tooltipFactionBenefit,
                tooltipResearchItem, tooltipAbility, tooltipDefend, tooltipEscape, tooltipNoneEnd, tooltipGridMove,
                tooltipGridOrientation, tooltipGridExamine, tooltipAbilityType);
    QARN_STORED(tooltipAbilityTree, tooltipAIType, tooltipAreaType, tooltipCombatantType, tooltipConsoleType,
                tooltipCraftingType, tooltipItemType, tooltipLogType, tooltipLog, tooltipQuestType, tooltipResearchType,
                tooltipResearchTree, tooltipSceneObject, tooltipArea, tooltipQuest, tooltipQuestTask,
                tooltipAllSceneObjectTypes, useTitle, gameState, variableCondition, image, element);
}

}  // namespace QarnFramework::UI
