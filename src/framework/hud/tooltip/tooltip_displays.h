#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// A text about a tooltip content, whose codes tell its name, levels, durability, effect times, prices and reuse.
class InformationTooltipHUD : public BaseData {
    QARN_DECLARE(InformationTooltipHUD);

public:
    std::string noEffectTimeText;
    bool useTooltipVariables = false;
    Ref<TextHUD> infoText = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<IContentSimple> tooltip,
                      Ref<Combatant> combatant, Rect bounds);
    void CreateLabelsEditor(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Rect bounds);
    void CheckTimeUpdate(bool& statusEffect, bool& reuseTime) const;

private:
    std::string Template() const;
};

/// A bar of an equipment piece's durability, or of how often a research item has been researched.
class DurabilityTooltipHUD : public BaseData {
    QARN_DECLARE(DurabilityTooltipHUD);

public:
    Ref<ValueBar> bar = MakeDefault();

    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<IContentSimple> tooltip,
                      Ref<Combatant> combatant, Rect bounds);
    void CreateLabelsEditor(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Rect bounds);
};

}  // namespace QarnFramework
