/*
 * Builds the labels of one tooltip element and reads its settings, including those saved in a flat
 * layout. A request enters through CreateLabelsFor, which sends a tooltip subject to
 * CreateTooltipLabels during play and to CreateLabelsEditor outside of it, and leaves other
 * subjects to HUDElement. Both paths switch on `type` and hand over to the display object of that
 * kind, which fills the caller's `labels` list, while portraits go through ShowPortrait. A display
 * object that is null leaves the list empty.
 */
#include "framework/hud/tooltip/hud_tooltip.h"

#include "engine/runtime/application.h"
#include "framework/core/data/data_object.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/contents/portrait.h"
#include "framework/hud/elements/status_parts.h"
#include "framework/hud/tooltip/level_points.h"
#include "framework/hud/tooltip/tooltip_displays.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

QARN_CLASS(HUDTooltip, HUDElement) {
    QARN_STORED(type, information, levelPoints, durability, portrait, useRequirements, requirement);
    QARN_MEANS(type,
               "What the element shows of what the tooltip describes: a text, its level points, its durability or its "
               "portrait.");
    QARN_MEANS(information, "The text shown with the text kind.");
    QARN_MEANS(levelPoints, "How the level points are shown with that kind.");
    QARN_MEANS(durability, "How the durability is shown with that kind.");
    QARN_MEANS(portrait, "How the portrait is shown with that kind.");
    QARN_MEANS(useRequirements, "The element shows only for what meets `requirement`.");
    QARN_MEANS(requirement, "The condition on what the tooltip describes, with `useRequirements`.");
}

void HUDTooltip::SetData(Ref<DataObject> data) {
    HUDElement::SetData(data);
    // Older projects kept one display flat in the element, chosen by "useBar" and "barType".
    bool useBar = false;
    // The presence of "useBar" marks the flat layout. Without it the values read by the base call
    // stand and nothing is converted.
    if (!data->Get("useBar", useBar)) {
        return;
    }
    // The display gets the whole record, since its fields lay directly in the element's data.
    // `type` is not touched on this path, and neither are the bounds.
    if (!useBar) {
        information = Make<InformationTooltipHUD>();
        information->SetData(data);
        return;
    }
    // A missing "barType" counts as 0. Values other than Information and Durability, unknown ones
    // included, end up as level points below.
    const auto barType = static_cast<HUDShortcutValueType>(data->GetOr("barType", 0));
    if (barType == HUDShortcutValueType::Information) {
        information = Make<InformationTooltipHUD>();
        information->SetData(data);
    } else if (barType == HUDShortcutValueType::Durability) {
        type = HUDTooltipType::Durability;
        durability = Make<DurabilityTooltipHUD>();
        durability->SetData(data);
    } else {
        type = HUDTooltipType::LevelPoints;
        levelPoints = Make<LevelPointsTooltipHUD>();
        levelPoints->SetData(data);
    }
    List<float> barBounds;
    if (data->Get("barBounds", barBounds) && barBounds.Count() >= 4) {
        // The bar's position was relative to the element, so it is added, while its size replaces
        // the element's. An element at (10, 20) with bar bounds 5, 2, 80, 12 ends at (15, 22) with
        // a size of 80 by 12.
        bounds->position += Vector2(barBounds[0], barBounds[1]);
        bounds->width = barBounds[2];
        bounds->height = barBounds[3];
    }
}

void HUDTooltip::CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                 const HUDSubject& subject) {
    if (subject.kind != HUDSubjectKind::Tooltip) {
        HUDElement::CreateLabelsFor(owner, labels, displayBounds, subject);
    } else if (Engine::Application::IsPlaying()) {
        CreateTooltipLabels(owner, labels, displayBounds, subject.tooltip, subject.combatant);
    } else {
        CreateLabelsEditor(owner, labels, displayBounds, subject.combatant);
    }
}

// Flags are raised through the text display and never cleared here, so a caller can pass the same
// two flags through several elements and collect the result.
void HUDTooltip::CheckTimeUpdate(bool& statusEffect, bool& reuseTime) const {
    if (type == HUDTooltipType::Information && information) {
        information->CheckTimeUpdate(statusEffect, reuseTime);
    }
}

void HUDTooltip::CreateTooltipLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                     Ref<IContentSimple> tooltip, Ref<Combatant> combatant) {
    // The list is replaced before the checks, so a tooltip that is null or fails the requirement
    // clears the labels of the previous one.
    labels = List<Ref<BaseLabel>>();
    if (!tooltip || (useRequirements && requirement && !requirement->Check(tooltip))) {
        return;
    }
    switch (type) {
        case HUDTooltipType::Information:
            if (information) {
                information->CreateLabels(owner, labels, tooltip, combatant, displayBounds);
            }
            break;
        case HUDTooltipType::LevelPoints:
            if (levelPoints) {
                levelPoints->CreateLabels(owner, labels, tooltip, combatant, displayBounds);
            }
            break;
        case HUDTooltipType::Durability:
            if (durability) {
                durability->CreateLabels(owner, labels, tooltip, combatant, displayBounds);
            }
            break;
        case HUDTooltipType::Portrait:
            // `portrait` has no default object, so it can be null even when this kind is chosen.
            // Content that offers no portraits gives no labels.
            if (auto content = As<IPortraitContent>(tooltip); content && portrait) {
                ShowPortrait(owner, labels, displayBounds, content->GetPortrait(portrait->portraitTypeID));
            }
            break;
    }
}

// The preview has no tooltip content to test, so `useRequirements` is ignored and the element
// shows regardless of its condition.
void HUDTooltip::CreateLabelsEditor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                    Ref<Combatant> combatant) {
    labels = List<Ref<BaseLabel>>();
    switch (type) {
        case HUDTooltipType::Information:
            if (information) {
                information->CreateLabelsEditor(owner, labels, combatant, displayBounds);
            }
            break;
        case HUDTooltipType::LevelPoints:
            if (levelPoints) {
                levelPoints->CreateLabelsEditor(owner, labels, combatant, displayBounds);
            }
            break;
        case HUDTooltipType::Durability:
            if (durability) {
                durability->CreateLabelsEditor(owner, labels, combatant, displayBounds);
            }
            break;
        case HUDTooltipType::Portrait:
            if (portrait) {
                auto item = Make<ItemShortcut>(0, 1);
                ShowPortrait(owner, labels, displayBounds, item->GetPortrait(portrait->portraitTypeID));
            }
            break;
    }
}

// Callers must make sure that `portrait` is set, because it is used here without a check. A null
// `shown` leaves the labels as they are.
void HUDTooltip::ShowPortrait(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                              Ref<IPortrait> shown) {
    if (!shown) {
        return;
    }
    // The box content is told of the portrait before the image is asked for, and also when there
    // is no image to draw.
    if (owner && owner->Content()) {
        owner->Content()->InitializePortrait(shown);
    }
    if (shown->Image()) {
        portrait->CreatePortraitLabels(labels, displayBounds, shown);
    }
}

}  // namespace QarnFramework
