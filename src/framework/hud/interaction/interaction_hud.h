#pragma once

#include "framework/game/fwd.h"
#include "framework/hud/core/hud_content.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// An interaction HUD while the game runs: it opens while an interaction qualifies, and follows it or the player.
class InteractionHUDInstance : public HUDInstance {
    QARN_DECLARE(InteractionHUDInstance);

public:
    InteractionHUDInstance(Ref<HUDSetting> settings, Ref<UI::InteractionHUDSetting> hudSettings);

    bool IsVisible() override;
    void SetInteraction(Ref<BaseInteraction> shown);
    Ref<BaseInteraction> Interaction() const { return interaction; }

private:
    Ref<UI::InteractionHUDSetting> hudSettings;
    Ref<BaseInteraction> interaction;
};

/// The texts of an interaction HUD, built again whenever the shown interaction changes.
class InteractionHUDContent : public HUDContent {
    QARN_DECLARE(InteractionHUDContent);

public:
    InteractionHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::InteractionHUDSetting> setting);

    void Tick() override;
    void Closed() override;
    void Init(Ref<GUIBox> owner) override;
    Ref<DragInfo> GetDragOnPosition(Vector2 position) override;
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) override;
    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& toForeground) override;

protected:
    float LayOutContent(Rect frame, bool& shown) override;
    Ref<HUDImageSettings> Images() override;

private:
    Ref<UI::InteractionHUDSetting> setting;
    List<Ref<MultiHUDContent>> content;
    Ref<BaseInteraction> lastInteraction;
};

}  // namespace QarnFramework
