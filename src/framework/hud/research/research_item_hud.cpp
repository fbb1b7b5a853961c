/*
 * Shows research items in three settings: as a list inside a combatant's status element, as a
 * single HUD element, and as content carried into a box. The first two leave the drawing of an
 * item to their ResearchItemDisplay, while the wrapper hands its item and combatant as one subject
 * to its HUD elements and keeps the content they lay out. That content has to be created before
 * the wrapper can pass clicks on. A missing combatant is allowed in the list and the wrapper, and
 * leaves them with nothing to show.
 */
#include "framework/hud/research/research_item_hud.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/core/text_hud.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_item_display.h"

namespace QarnFramework {

QARN_CLASS(ResearchItemHUD, HUDStatusPart) {
    QARN_STORED(offset, addResearchable, addNotResearchableLimit, addNotResearchableCosts,
                addNotResearchableRequirements, addInResearch, addComplete, display, showNoResearch, noResearchText);
    QARN_MEANS(offset, "How far each listed research item stands from the one before.");
    QARN_MEANS(addResearchable, "Items the combatant can research now are listed.");
    QARN_MEANS(addNotResearchableLimit, "Items researched as often as they may be are listed.");
    QARN_MEANS(addNotResearchableCosts, "Items whose costs the combatant cannot pay are listed.");
    QARN_MEANS(addNotResearchableRequirements, "Items whose requirements the combatant does not meet are listed.");
    QARN_MEANS(addInResearch, "Items being researched are listed.");
    QARN_MEANS(addComplete, "Items whose research is complete are listed.");
    QARN_MEANS(display, "What is shown of each listed research item, and how.");
    QARN_MEANS(showNoResearch, "With nothing to list, `noResearchText` is shown in its place.");
    QARN_MEANS(noResearchText, "The text shown when no research item is listed, with `showNoResearch`.");
}

QARN_CLASS(HUDResearchItem, HUDElement) {
    QARN_STORED(display);
    QARN_MEANS(display, "What the element shows of the research item and its combatant, and how.");
}

QARN_CLASS(ResearchItemHUDWrapper, HUDWrapper) {
    QARN_HOLDS(item, combatant);
}

// The list of a combatant's research.

ResearchStateFilter ResearchItemHUD::Filter() const {
    // The six switches are passed on one to one; with all of them off, no state is asked for.
    return {.researchable = addResearchable,
            .notResearchableLimit = addNotResearchableLimit,
            .notResearchableCosts = addNotResearchableCosts,
            .notResearchableRequirements = addNotResearchableRequirements,
            .inResearch = addInResearch,
            .complete = addComplete};
}

void ResearchItemHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                   bool /*isBestiary*/, Rect bounds) {
    // Emptied before the combatant is checked, so that labels of an earlier combatant don't stay
    // behind when there is none now.
    labels = {};
    if (!combatant) {
        return;
    }
    auto items = combatant->Research()->GetItems(Filter());
    for (int i = 0; i < items.Count(); i++) {
        // Places count from the list's own corner and take just their size from bounds. With an
        // offset of (0, 30) the items start at y 0, 30 and 60; the offset doesn't grow with an
        // item's height, so it has to leave room for one.
        const Rect place(offset.x * static_cast<float>(i), offset.y * static_cast<float>(i), bounds.width,
                         bounds.height);
        display->CreateLabel(box, labels, place, items[i], combatant);
    }
    // The text stands in for an empty list alone, and takes the whole of bounds. Its special codes
    // are replaced with the combatant's values before it is laid out.
    if (items.IsEmpty() && showNoResearch && noResearchText) {
        labels.AddRange(
            noResearchText->LayOut(box, noResearchText->ReplaceSpecials(noResearchText->Current(), combatant), bounds));
    }
}

// One item as an element.

void HUDResearchItem::SetData(Ref<DataObject> data) {
    // The base reads first, because the bar's bounds below are added to the element's bounds.
    HUDElement::SetData(data);
    // Older elements kept the display's fields, and the bounds of its bar, in themselves.
    if (data->Contains(DataKind::Int, "type")) {
        display->SetData(data);
    }
    List<float> barBounds;
    // The display's type has to be read by now, since an Information display has no use for bar
    // bounds. Bounds at (10, 20) with barBounds of 5, 4, 100, 12 end up at (15, 24), 100 wide and
    // 12 high. A list with fewer than four numbers is passed over.
    if (display->type != HUDResearchItemType::Information && data->Get("barBounds", barBounds) &&
        barBounds.Count() >= 4) {
        bounds->position += Vector2(barBounds[0], barBounds[1]);
        bounds->width = barBounds[2];
        bounds->height = barBounds[3];
    }
}

void HUDResearchItem::CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                      const HUDSubject& subject) {
    // A subject of another kind, or one without an item, clears the labels, so the element shows
    // nothing rather than what it showed before.
    if (subject.kind == HUDSubjectKind::ResearchItem && subject.researchItem) {
        CreateLabel(owner, labels, displayBounds, subject.researchItem, subject.combatant);
    } else {
        labels.Clear();
    }
}

void HUDResearchItem::CreateLabel(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect bounds, Ref<ResearchItem> item,
                                  Ref<Combatant> combatant) {
    labels = {};
    display->CreateLabel(box, labels, bounds, item, combatant);
}

// An item carried into a box.

ResearchItemHUDWrapper::ResearchItemHUDWrapper(Ref<ResearchItem> item, Ref<Combatant> combatant,
                                               const List<Ref<HUDElement>>& hudElement, bool showTooltip)
    : item(item), combatant(combatant), showTooltip(showTooltip) {
    // The field belongs to the base class, so it can't be set in the initializer list; the
    // parameter of the same name hides it, hence `this`.
    this->hudElement = hudElement;
}

Ref<HUDWrapper> ResearchItemHUDWrapper::GetCopy() {
    auto copy = Make<ResearchItemHUDWrapper>(item, combatant, hudElement, showTooltip);
    // The constructor doesn't take the placement, so it is copied by hand. The laid-out content
    // isn't carried over; the copy has to create its own.
    copy->placement = placement;
    return copy;
}

bool ResearchItemHUDWrapper::RegisterDisplayUpdate(Notify notify) {
    // False tells the caller that nothing was registered. Unregistering makes the same check and
    // needs an equal notify to take the handler off again.
    if (!combatant) {
        return false;
    }
    combatant->Research()->StateChanged() += notify;
    return true;
}

bool ResearchItemHUDWrapper::UnregisterDisplayUpdate(Notify notify) {
    if (!combatant) {
        return false;
    }
    combatant->Research()->StateChanged() -= notify;
    return true;
}

void ResearchItemHUDWrapper::CreateHUDContent(Ref<GUIBox> box, bool adjustWidth, bool adjustHeight, Rect& bounds) {
    // On this early return both hudContent and bounds stay as they were.
    if (!combatant || hudElement.IsEmpty()) {
        return;
    }
    hudContent =
        MultiHUDContent::LayOut(box, hudElement, HUDSubject::Of(item, combatant), bounds, adjustWidth, adjustHeight);
}

bool ResearchItemHUDWrapper::CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed) {
    if (hudContent.IsEmpty()) {
        return false;
    }
    MultiHUDContent::PassClick(hudContent, combatant, position, releasedAfter, clickConsumed);
    // True says that there was content to pass the click to, not that an element took it.
    return true;
}

Ref<IContentSimple> ResearchItemHUDWrapper::GetTooltip(Vector2 /*position*/) {
    // The item is the tooltip wherever the pointer stands in the wrapper.
    return showTooltip ? Ref<IContentSimple>(item) : Ref<IContentSimple>();
}

}  // namespace QarnFramework
