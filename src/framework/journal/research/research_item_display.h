#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

enum class HUDResearchItemType : int { Information, Progress, ResearchCount };

/// Fills in the codes of a research item in a text: its type, names, icon, duration, progress and counts, and last,
/// with `withCosts`, every "%" left with the costs for `combatant`. With `withQuantity`, "%q" is its quantity.
std::string ReplaceResearchItemCodes(std::string text, Ref<ResearchItem> item, Ref<Combatant> combatant, bool withCosts,
                                     bool withQuantity = false);
/// Only the duration, progress and count codes.
std::string ReplaceResearchProgressCodes(std::string text, Ref<ResearchItem> item);

/// Shows one research item in a HUD: a text about it, or a bar of its progress or of how often it was researched.
class ResearchItemDisplay : public BaseData {
    QARN_DECLARE(ResearchItemDisplay);

public:
    HUDResearchItemType type = HUDResearchItemType::Information;
    Ref<TextHUD> informationText;
    Ref<ValueBar> bar;

    void CreateLabel(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect bounds, Ref<ResearchItem> item,
                     Ref<Combatant> combatant);
    void CreateBar(List<Ref<BaseLabel>>& labels, Rect bounds, float value, float minValue, float maxValue);
};

}  // namespace QarnFramework
