#pragma once

#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Where an interaction HUD puts its box.
enum class InteractionHUDPlacement : int { GUIBox, GUILayout, Interaction, Player };

}  // namespace QarnFramework

namespace QarnFramework::UI {

/// The kind of HUD that tells about the interaction that the player would start next.
class InteractionHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(InteractionHUDSetting);

public:
    bool emptyElements = false;
    bool hideEmptyHUD = false;
    bool interactClick = false;
    InteractionHUDPlacement placement = InteractionHUDPlacement::GUIBox;
    Ref<GUILayoutSelection> layout = MakeDefault();
    std::string interactionChildName;
    Vector2 interactionPositionOffset;
    InteractionHUDSource interactionSource = InteractionHUDSource::InteractionController;
    Ref<InteractionCheck> interaction = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<HUDImageSettings> image = MakeDefault();
    List<Ref<HUDInteraction>> element;

    void SetData(Ref<DataObject> data) override;
    bool IsHUDType(HUDType type) override { return type == HUDType::Interaction; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    std::string Hidden(Ref<HUDInstance> instance) override;
    Ref<GUIBaseLayout> GetLayout() override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
    Ref<HUDInstance> CreateInstance(Ref<HUDSetting> hud) override;
    bool HideEmptyHUD() override { return hideEmptyHUD; }
    /// The interaction that the HUD shows now, or none.
    Ref<BaseInteraction> CurrentInteraction();
};

}  // namespace QarnFramework::UI
