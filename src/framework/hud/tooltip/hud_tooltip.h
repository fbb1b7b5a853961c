#pragma once

#include "framework/gui/boxes/tooltip_settings.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_element.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

enum class HUDTooltipType : int { Information, LevelPoints, Durability, Portrait };

/// An element of a tooltip HUD: a text about the content, its level points or durability as a bar, or its portrait.
class HUDTooltip : public HUDElement {
    QARN_DECLARE(HUDTooltip);

public:
    HUDTooltipType type = HUDTooltipType::Information;
    Ref<InformationTooltipHUD> information = MakeDefault();
    Ref<LevelPointsTooltipHUD> levelPoints = MakeDefault();
    Ref<DurabilityTooltipHUD> durability = MakeDefault();
    Ref<PortraitHUD> portrait;
    bool useRequirements = false;
    Ref<TooltipRequirement> requirement = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    /// A tooltip content gets this element's own labels; outside of play, those of the preview.
    void CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                         const HUDSubject& subject) override;
    void CreateLabelsEditor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                            Ref<Combatant> combatant) override;
    void CreateTooltipLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                             Ref<IContentSimple> tooltip, Ref<Combatant> combatant);
    void CheckTimeUpdate(bool& statusEffect, bool& reuseTime) const;

private:
    void ShowPortrait(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds, Ref<IPortrait> shown);
};

}  // namespace QarnFramework
