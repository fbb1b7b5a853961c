/*
 * Declares the list part, the single element and the box wrapper through which research items
 * reach the screen. The list and the element own display settings that can be edited and stored,
 * while the wrapper holds one item for one combatant and is given its HUD elements by whoever
 * makes it.
 */
#pragma once

#include "framework/hud/core/hud_element.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/journal/research/research_handler.h"

namespace QarnFramework {

/// The part of a status element that lists a combatant's research items in chosen states, one below the other.
class ResearchItemHUD : public HUDStatusPart {
    QARN_DECLARE(ResearchItemHUD);

public:
    // The default stacks items downwards, 30 apart; a negative value stacks them the other way.
    Vector2 offset{0, 30};
    bool addResearchable = false;
    bool addNotResearchableLimit = false;
    bool addNotResearchableCosts = false;
    bool addNotResearchableRequirements = false;
    // The one state that is on by default, so an untouched list shows just the running research.
    bool addInResearch = true;
    bool addComplete = false;
    Ref<ResearchItemDisplay> display = MakeDefault();
    bool showNoResearch = false;
    // May be null, in which case an empty list stays blank even with showNoResearch on.
    Ref<StatusTextHUD> noResearchText;

    ResearchStateFilter Filter() const;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
    Ref<StatusTextHUD> VariableText() override { return noResearchText; }
};

/// A HUD element that shows one research item.
class HUDResearchItem : public HUDElement {
    QARN_DECLARE(HUDResearchItem);

public:
    Ref<ResearchItemDisplay> display = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                         const HUDSubject& subject) override;
    // Needs no HUDSubject, so an item and its combatant can be shown directly; it replaces what
    // labels held.
    void CreateLabel(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect bounds, Ref<ResearchItem> item,
                     Ref<Combatant> combatant);
};

/// Carries a research item and its researcher into a box, to be shown by HUD elements.
class ResearchItemHUDWrapper : public HUDWrapper {
    QARN_DECLARE(ResearchItemHUDWrapper);

public:
    ResearchItemHUDWrapper(Ref<ResearchItem> item, Ref<Combatant> combatant, const List<Ref<HUDElement>>& hudElement,
                           bool showTooltip);

    Ref<ResearchItem> Item() const { return item; }
    Ref<HUDWrapper> GetCopy() override;
    // Null when the wrapper was made without a combatant.
    Ref<Combatant> User() override { return combatant; }
    bool RegisterDisplayUpdate(Notify notify) override;
    bool UnregisterDisplayUpdate(Notify notify) override;
    void CreateHUDContent(Ref<GUIBox> box, bool adjustWidth, bool adjustHeight, Rect& bounds) override;
    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed) override;
    Ref<IContentSimple> GetTooltip(Vector2 position) override;

private:
    Ref<ResearchItem> item;
    Ref<Combatant> combatant;
    bool showTooltip = false;
};

}  // namespace QarnFramework
