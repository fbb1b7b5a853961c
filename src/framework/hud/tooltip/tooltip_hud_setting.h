#pragma once

#include "framework/game/fwd.h"
#include "framework/game/state/game_running_state.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework::UI {

/// The kind of HUD that tells about whatever the pointer rests on, or what a preview shows.
class TooltipHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(TooltipHUDSetting);

public:
    // Box and update.
    bool emptyElements = false;
    bool hideEmptyHUD = false;
    float minUpdateTimeout = 0;
    bool useLayout = false;
    Ref<GUILayoutSelection> layout = MakeDefault();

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
    bool tooltipAllSceneObjectTypes = true;
    List<int> tooltipSceneObjectTypeID;

    // Title, visibility, images and elements.
    bool useTitle = false;
    List<std::string> title;
    Ref<GameRunningState> gameState = Make<GameRunningState>(Consider::No);
    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<HUDImageSettings> image = MakeDefault();
    List<Ref<HUDTooltip>> element;

    void SetData(Ref<DataObject> data) override;
    bool IsType(HUDType type) override { return type == HUDType::Tooltip; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    Ref<GUIBaseLayout> GetLayout() override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
    bool HideEmptyHUD() override { return hideEmptyHUD; }

    /// Whether the HUD tells about `content`.
    bool CheckTooltip(Ref<IContentSimple> content);
    bool CheckSceneObject(Ref<IContentSimple> content);
};

}  // namespace QarnFramework::UI
