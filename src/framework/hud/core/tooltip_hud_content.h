#pragma once

#include "framework/hud/core/hud_content.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Shows one content through a tooltip HUD's elements: the tooltip of the moment, or a fixed content of a menu or a
/// loot dialogue, whose quantity may count up.
class TooltipHUDContent : public HUDContent {
    QARN_DECLARE(TooltipHUDContent);

public:
    TooltipHUDContent(Ref<HUDSetting> hudSetting, Ref<BaseHUDSetting> setting);
    TooltipHUDContent(Ref<HUDSetting> hudSetting, Ref<BaseHUDSetting> setting, Ref<IContentSimple> overrideTooltip,
                      bool showTooltip, Ref<FloatFader> quantityFader);

    Ref<IContentSimple> OverrideTooltip() const { return overrideTooltip; }
    void SetOverrideTooltip(Ref<IContentSimple> value);

    bool IsTooltip() override { return !overrideTooltip; }
    /// The HUD's own content follows the tooltip handler; a content of a menu or a dialogue follows nothing.
    void RegisterChanges() override;
    void UnregisterChanges() override;
    void Tick() override;
    void Init(Ref<GUIBox> owner) override;
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) override;
    Ref<IContentSimple> GetTooltip(Vector2 position) override;
    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& toForeground) override;

protected:
    void OnConstructed() override;
    float LayOutContent(Rect frame, bool& shown) override;
    Ref<Combatant> ElementUser() override { return user; }
    Ref<HUDImageSettings> Images() override;

private:
    /// The content that is shown, and the combatant for whom.
    void ResolveContent(Ref<IContentSimple>& content, Ref<Combatant>& forUser) const;
    void CheckTimeUpdate();
    /// Stores a changed time text; true when it changed.
    bool CheckTimeTexts(Ref<IContentSimple> content, Ref<Combatant> forUser);

    Ref<UI::TooltipHUDSetting> setting;
    Ref<IContentSimple> overrideTooltip;
    bool showTooltip = false;
    bool followsHandler = false;
    bool isRegistered = false;
    List<Ref<MultiHUDContent>> content;
    Ref<Combatant> user;
    bool timeUpdateStatusEffect = false;
    bool timeUpdateReuse = false;
    std::string timeUpdateText;
    Ref<FloatFader> quantityFader;
    Ref<IShortcut> quantityShortcut;
    float quantity = 0;
};

}  // namespace QarnFramework
