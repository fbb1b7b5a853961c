/*
 * Holds the switches that say for which kinds of content a HUD acts as the tooltip, together with
 * the elements it then shows. Items, weapons, armour, money and abilities are on from the start;
 * the other kinds have to be switched on.
 */
#pragma once

#include "framework/game/fwd.h"
#include "framework/hud/core/single_box_hud_setting.h"

namespace QarnFramework::UI {

/// The kind of HUD that tells about whatever the pointer rests on, or what a preview shows.
class TooltipHUDSetting : public SingleBoxHUDSetting {
    QARN_DECLARE(TooltipHUDSetting);

public:
    // The kinds of content that it shows.
    bool tooltipItem = true;
    bool tooltipWeapon = true;
    bool tooltipArmor = true;
    bool tooltipEquipmentParts = false;
    bool tooltipMoney = true;
    bool tooltipCraftingRecipe = false;
    bool tooltipAIBehaviour = false;
    bool tooltipAIRuleset = false;
    bool tooltipStatusValue = false;
    bool tooltipStatusValueUpgrade = false;
    bool tooltipAttackAttribute = false;
    bool tooltipDefenceAttribute = false;
    bool tooltipStatusEffects = false;
    bool tooltipCombatant = false;
    bool tooltipFaction = false;
    bool tooltipFactionBenefit = false;
    bool tooltipResearchItem = false;
    bool tooltipAbility = true;
    bool tooltipDefend = false;
    bool tooltipEscape = false;
    bool tooltipNoneEnd = false;
    bool tooltipGridMove = false;
    bool tooltipGridOrientation = false;
    bool tooltipGridExamine = false;
    bool tooltipAbilityType = false;
    bool tooltipAbilityTree = false;
    bool tooltipAIType = false;
    bool tooltipAreaType = false;
    bool tooltipCombatantType = false;
    bool tooltipConsoleType = false;
    bool tooltipCraftingType = false;
    bool tooltipItemType = false;
    bool tooltipLogType = false;
    bool tooltipLog = false;
    bool tooltipQuestType = false;
    bool tooltipResearchType = false;
    bool tooltipResearchTree = false;
    bool tooltipSceneObject = false;
    bool tooltipArea = false;
    bool tooltipQuest = false;
    bool tooltipQuestTask = false;
    // On by default, yet without effect in CheckTooltip until tooltipSceneObject is on too.
    bool tooltipAllSceneObjectTypes = true;
    // If this is empty while tooltipAllSceneObjectTypes is off, no scene object is accepted.
    List<int> tooltipSceneObjectTypeID;

    // Replaced as a whole by SetData when the data still has the older key.
    List<Ref<HUDTooltip>> element;

    void SetData(Ref<DataObject> data) override;
    bool IsHUDType(HUDType type) override { return type == HUDType::Tooltip; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;

    /// Whether the HUD tells about `content`.
    bool CheckTooltip(Ref<IContentSimple> content);
    // Does not look at tooltipSceneObject, so a direct call can answer yes while that switch is
    // off; CheckTooltip combines the two.
    bool CheckSceneObject(Ref<IContentSimple> content);
};

}  // namespace QarnFramework::UI
