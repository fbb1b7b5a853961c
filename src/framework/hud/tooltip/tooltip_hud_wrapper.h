#pragma once

#include "framework/hud/core/hud_wrapper.h"

namespace QarnFramework {

/// HUD data that only carries a content to show as a tooltip, so that a choice without HUD elements can offer one.
class TooltipHUDWrapper : public HUDWrapper {
    QARN_DECLARE(TooltipHUDWrapper);

public:
    TooltipHUDWrapper(Ref<IContentSimple> tooltip, Ref<Combatant> user) : tooltip(tooltip), user(user) {}

    Ref<HUDWrapper> GetCopy() override;
    Ref<Combatant> User() override { return user; }
    void CreateHUDContent(Ref<GUIBox>, bool, bool, Rect&) override {}
    bool CheckClick(Vector2, float, bool&) override { return false; }
    Ref<IContentSimple> GetTooltip(Vector2) override { return tooltip; }

private:
    Ref<IContentSimple> tooltip;
    Ref<Combatant> user;
};

}  // namespace QarnFramework
