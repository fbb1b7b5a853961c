/*
 * Turns one HUD element and its subject into placed labels, then draws them and answers the
 * pointer from that same placement. Laying out a list takes two passes: the first creates the
 * labels and sizes each element, the second places the same labels again once the height in use is
 * known. Labels stand either relative to their element or in content coordinates, and sizing,
 * drawing and hit testing have to agree on which one holds. Laying out has to come before drawing
 * or pointer queries, which rely on the bounds and labels it leaves behind.
 */
#include "framework/hud/core/multi_hud_content.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/core/hud_images.h"

namespace QarnFramework {

QARN_CLASS(MultiHUDContent, Managed) {
    QARN_HOLDS(setting, label);
}

namespace IMGUI = Engine::ImmediateGUI;

// Laying out.

void MultiHUDContent::Lay(Ref<GUIBox> box, const HUDSubject& subject, Rect contentBounds, Rect previousBounds) {
    label.Clear();
    bounds = setting->bounds->GetBounds(contentBounds, previousBounds);
    // The labels are made in a rectangle that starts at 0, 0, so that UpdateSize can read their
    // right and bottom edges directly as the element's size.
    setting->CreateLabelsFor(box, label, Rect(0, 0, bounds.width, bounds.height), subject);
    UpdateSize();
}

// Lays out without a subject; the other Update methods differ from this one only in the subject
// that they hand to Lay.
void MultiHUDContent::Update(Ref<GUIBox> box, Rect contentBounds, Rect previousBounds) {
    Lay(box, HUDSubject::Nothing(), contentBounds, previousBounds);
}

void MultiHUDContent::UpdateCombatant(Ref<GUIBox> box, Ref<Combatant> combatant, Rect contentBounds,
                                      Rect previousBounds) {
    Lay(box, HUDSubject::Of(combatant), contentBounds, previousBounds);
}

void MultiHUDContent::UpdateCombatant(Ref<GUIBox> box, Ref<Combatant> combatant, bool isBestiary, Rect contentBounds,
                                      Rect previousBounds) {
    Lay(box, HUDSubject::Of(combatant, isBestiary), contentBounds, previousBounds);
}

void MultiHUDContent::UpdateInteraction(Ref<GUIBox> box, Ref<BaseInteraction> interaction, Rect contentBounds,
                                        Rect previousBounds) {
    Lay(box, HUDSubject::Of(interaction), contentBounds, previousBounds);
}

void MultiHUDContent::UpdateShortcut(Ref<GUIBox> box, Ref<IShortcut> shortcut, Ref<Combatant> combatant,
                                     Rect contentBounds, Rect previousBounds) {
    Lay(box, HUDSubject::Of(shortcut, combatant), contentBounds, previousBounds);
}

void MultiHUDContent::UpdateResearchItem(Ref<GUIBox> box, Ref<ResearchItem> item, Ref<Combatant> combatant,
                                         Rect contentBounds, Rect previousBounds) {
    Lay(box, HUDSubject::Of(item, combatant), contentBounds, previousBounds);
}

void MultiHUDContent::UpdateTooltip(Ref<GUIBox> box, Ref<IContentSimple> content, Ref<Combatant> combatant,
                                    Rect contentBounds, Rect previousBounds) {
    Lay(box, HUDSubject::OfTooltip(content, combatant), contentBounds, previousBounds);
}

void MultiHUDContent::UpdateObject(Ref<GUIBox> box, Ref<WorldObject> object, Ref<IContent> content, Rect contentBounds,
                                   Rect previousBounds) {
    Lay(box, HUDSubject::Of(object, content), contentBounds, previousBounds);
}

void MultiHUDContent::PassClick(const List<Ref<MultiHUDContent>>& contents, Ref<Combatant> user, Vector2 position,
                                float releasedAfter, bool& clickConsumed) {
    // Counting down asks the contents later in the list first. One without labels is passed over
    // even where its rectangle holds the position, and one whose element turns the click down
    // leaves it to those before it.
    for (int i = contents.Count() - 1; i >= 0; i--) {
        auto content = contents[i];
        if (content->HasLabels() && content->bounds.Contains(position) &&
            content->setting->CheckClick(user, position, releasedAfter, clickConsumed)) {
            return;
        }
    }
}

// ToLabelPosition tests the opposite of this condition, so the two have to change together, or the
// pointer would be compared with labels in other coordinates.
bool MultiHUDContent::LabelsInContent() const {
    return setting->outsideBounds || Qarn::GUI()->IsNewUI();
}

void MultiHUDContent::UpdateSize() {
    auto elementBounds = setting->bounds;
    // An adjusted side starts from zero, so it can shrink as well as grow: labels ending at 30 and
    // 70 turn a width of 200 into 70. A side that is not adjusted keeps its configured size here,
    // even where labels reach past it.
    if (elementBounds->adjustWidth) {
        bounds.width = 0;
    }
    if (elementBounds->adjustHeight) {
        bounds.height = 0;
    }
    for (auto each : label) {
        if (elementBounds->adjustWidth) {
            bounds.width = std::max(bounds.width, each->bounds.XMax());
        }
        if (elementBounds->adjustHeight) {
            bounds.height = std::max(bounds.height, each->bounds.YMax());
        }
    }
    // The background can only enlarge the element, and it does so on sides that are not adjusted
    // too.
    if (setting->showBackground && setting->bg && (setting->expandBoundsBG || Qarn::GUI()->IsNewUI())) {
        bounds.width = std::max(bounds.width, setting->bg->bounds.XMax());
        bounds.height = std::max(bounds.height, setting->bg->bounds.YMax());
    }
    // Anchoring follows all sizing, because it works from the final width and height.
    GUIHelper::GetRectAnchor(bounds, -bounds.width, -bounds.height, elementBounds->anchor);
    // The labels move last: had they moved before the measuring above, their edges would include
    // the element's position as well as its size.
    if (!label.IsEmpty() && LabelsInContent()) {
        for (auto each : label) {
            each->ChangeX(bounds.x);
            each->ChangeY(bounds.y);
        }
    }
}

// Undoes the move at the end of UpdateSize, so it has to run while bounds still holds the position
// used there. A label made at 5 in an element at 40 stands at 45 and returns to 5.
void MultiHUDContent::MoveLabelsBack() {
    if (!label.IsEmpty() && LabelsInContent()) {
        for (auto each : label) {
            each->ChangeX(-bounds.x);
            each->ChangeY(-bounds.y);
        }
    }
}

void MultiHUDContent::RecalculateSize(Rect contentBounds, Rect previousBounds) {
    MoveLabelsBack();
    bounds = setting->bounds->GetBounds(contentBounds, previousBounds);
    // The labels take the new height before UpdateSize measures them; otherwise an adjusted height
    // would come from their old one.
    if (setting->bounds->isPercentHeight) {
        for (auto each : label) {
            each->SetHeight(bounds.height);
        }
    }
    UpdateSize();
}

float MultiHUDContent::LayOut(const List<Ref<MultiHUDContent>>& contents, Rect area, bool keepEmpty,
                              FunctionRef<void(MultiHUDContent& content, Rect area, Rect previous)> layOut) {
    // The first element has no predecessor, so the area itself stands in for it.
    Rect previous = area;
    float height = 0;
    for (auto content : contents) {
        layOut(*content, area, previous);
        if (content->HasLabels() || keepEmpty) {
            previous = content->bounds;
            height = std::max(height, content->bounds.YMax());
        }
    }
    // With an area 200 high and contents ending at 50 and 80, the second pass runs with a height
    // of 80; where no content takes part, it runs with 0. The previous rectangle starts over from
    // the cut area, since the first pass left it at the last element.
    area.height = height;
    previous = area;
    for (auto content : contents) {
        content->RecalculateSize(area, previous);
        if (content->HasLabels() || keepEmpty) {
            previous = content->bounds;
        }
    }
    // This is the height measured in the first pass; the second pass does not change it.
    return height;
}

List<Ref<MultiHUDContent>> MultiHUDContent::LayOut(Ref<GUIBox> box, const List<Ref<HUDElement>>& elements,
                                                   const HUDSubject& subject, Rect& bounds, bool adjustWidth,
                                                   bool adjustHeight) {
    List<Ref<MultiHUDContent>> contents;
    for (auto element : elements) {
        contents.Add(Make<MultiHUDContent>(element));
    }
    // The area goes in by value, so both passes see the bounds as the caller gave them, and only
    // the loop below grows them.
    LayOut(contents, bounds, /*keepEmpty=*/false,
           [&](MultiHUDContent& content, Rect area, Rect previous) { content.Lay(box, subject, area, previous); });
    List<Ref<MultiHUDContent>> shown;
    for (auto content : contents) {
        if (!content->HasLabels()) {
            continue;
        }
        shown.Add(content);
        // The grown size is the contents' right and bottom edge in the coordinates the rectangle was laid out in,
        // as a laid-out text measures itself, so that a block placed below a text makes its owner taller.
        if (adjustWidth && content->bounds.XMax() > bounds.width) {
            bounds.width = content->bounds.XMax();
        }
        if (adjustHeight && content->bounds.YMax() > bounds.height) {
            bounds.height = content->bounds.YMax();
        }
    }
    return shown;
}

// Drawing.

void MultiHUDContent::Show() {
    if (setting->box) {
        IMGUI::Box(bounds);
    }
    if (setting->showBackground && setting->bg) {
        setting->bg->Show(bounds.x, bounds.y);
    }
    // Only the labels are left out for an empty element; its box and background are drawn by now.
    if (label.IsEmpty()) {
        return;
    }
    if (setting->outsideBounds) {
        for (auto each : label) {
            each->Show();
        }
        return;
    }
    // Inside the group, positions count from the element's corner, as the labels' own do. Labels
    // with `outsideBounds` already include that corner and would be shifted twice, which is why
    // they are drawn above without a group.
    IMGUI::BeginGroup(bounds);
    for (auto each : label) {
        each->Show();
    }
    IMGUI::EndGroup();
}

// Builds in the order in which Show draws: box, background, labels. Everything goes under the same
// parent with no group in between, so the labels' positions have to include the element's.
void MultiHUDContent::CreateObjects(Ref<GUIBox> box, Ref<WorldObject> parent) {
    if (setting->box) {
        if (auto model = box->Skins()->contentBoxModel->Get()) {
            auto instance = UIHelper::InstantiateObject(model, "HUD Element Box", bounds, parent);
            if (box->uiComponent) {
                box->uiComponent->AddModel(model, instance);
            }
        }
    }
    if (setting->showBackground && setting->bg) {
        if (auto image = setting->bg->Create(bounds.x, bounds.y)) {
            image->CreateObject(box, parent, /*addNoFlash=*/false, /*poolUnregister=*/false);
        }
    }
    for (auto each : label) {
        each->CreateObject(box, parent, setting->noFlash, /*poolUnregister=*/false);
    }
}

// The pointer.

bool MultiHUDContent::ToLabelPosition(Vector2& position) const {
    // The rectangle is tested before the conversion because bounds is in content coordinates. With
    // element-relative labels in an element at 40, 20, the position 50, 25 becomes 10, 5; on
    // failure it stays unchanged.
    if (label.IsEmpty() || !bounds.Contains(position)) {
        return false;
    }
    if (!setting->outsideBounds && !Qarn::GUI()->IsNewUI()) {
        position -= bounds.Position();
    }
    return true;
}

Ref<IContentSimple> MultiHUDContent::GetTooltip(Vector2 position) {
    if (!ToLabelPosition(position)) {
        return {};
    }
    // The first label in list order that has a tooltip decides, and the later ones are not asked.
    for (auto each : label) {
        if (auto tooltip = each->GetTooltip(position)) {
            return tooltip;
        }
    }
    return {};
}

Ref<DragInfo> MultiHUDContent::GetDragOnPosition(Ref<GUIBox> box, Ref<Combatant> /*combatant*/, Vector2 position) {
    if (!ToLabelPosition(position)) {
        return {};
    }
    for (auto each : label) {
        if (auto drag = each->GetDragOnPosition(box, position)) {
            return drag;
        }
    }
    return {};
}

bool MultiHUDContent::CheckDrop(Ref<Combatant> combatant, Ref<DragInfo> drag, Vector2 position) {
    if (!ToLabelPosition(position)) {
        return false;
    }
    // Stops at the first label that takes the drop, so that a second one does not handle it again.
    for (auto each : label) {
        if (each->CheckDrop(combatant, drag, position)) {
            return true;
        }
    }
    return false;
}

}  // namespace QarnFramework
