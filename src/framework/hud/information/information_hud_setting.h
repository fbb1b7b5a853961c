#pragma once

#include "framework/game/state/game_running_state.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework::UI {

/// The kind of HUD that shows free texts, which may follow variables, the player's inventory or the tooltip.
class InformationHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(InformationHUDSetting);

public:
    bool emptyElements = false;
    bool hideEmptyHUD = false;
    bool autoUpdate = false;
    float updateInterval = 1;
    bool updateByInventory = false;
    bool updateByVariables = false;
    bool updateByGroup = false;
    float minUpdateTimeout = 0;
    bool useLayout = false;
    Ref<GUILayoutSelection> layout = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    Ref<GameRunningState> gameState = Make<GameRunningState>(Consider::No);
    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<HUDImageSettings> image = MakeDefault();
    List<Ref<HUDText>> element;

    void SetData(Ref<DataObject> data) override;
    bool IsType(HUDType type) override { return type == HUDType::Information; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    Ref<GUIBaseLayout> GetLayout() override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
    bool HideEmptyHUD() override { return hideEmptyHUD; }
};

}  // namespace QarnFramework::UI
