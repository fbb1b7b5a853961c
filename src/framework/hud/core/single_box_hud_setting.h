#pragma once

#include "framework/game/state/game_running_state.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework::UI {

/// A kind of HUD that shows its elements in a single box, placed by a layout and titled, in the game states and
/// under the variables that it names.
class SingleBoxHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(SingleBoxHUDSetting);

public:
    bool emptyElements = false;
    bool hideEmptyHUD = false;
    float minUpdateTimeout = 0;
    bool useLayout = false;
    Ref<GUILayoutSelection> layout = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    Ref<GameRunningState> gameState = Make<GameRunningState>(Consider::No);
    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<HUDImageSettings> image = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    std::string Hidden(Ref<HUDInstance> instance) override;
    Ref<GUIBaseLayout> GetLayout() override;
    bool HideEmptyHUD() override { return hideEmptyHUD; }
};

}  // namespace QarnFramework::UI
