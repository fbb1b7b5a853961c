/*
 * Packs what an element is laid out for into a `HUDSubject`, turns its configured bounds into a
 * rectangle, and sends the subject to the method that makes the labels. `GetBounds` finds a point
 * and a size, `GetBoundsFinal` shifts them by the element's anchor, and `SetBounds` runs the same
 * steps backwards. `CreateLabelsFor` serves elements that do not override it: of the subject it
 * passes on only the combatant, and it picks between the run-time labels and the preview.
 */
#include "framework/hud/core/hud_element.h"

#include "engine/runtime/application.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/hud/core/hud_images.h"

namespace QarnFramework {

QARN_CLASS(HUDElementBounds, BaseData) {
    QARN_STORED(position, anchor, relativeTo, useLastElement, width, isPercentWidth, adjustWidth, height,
                isPercentHeight, adjustHeight);
    QARN_MEANS(position,
               "Where the element stands, from the point `relativeTo` of the box's content or of the element before.");
    QARN_MEANS(anchor, "Which point of the element `position` places.");
    QARN_MEANS(relativeTo,
               "The point of the content area (or of the element before, with `useLastElement`) that `position` is "
               "counted from.");
    QARN_MEANS(useLastElement,
               "`position` is counted from the element before this one instead of the box's content area.");
    QARN_MEANS(width,
               "The element's width: in pixels, or a percentage of the content area's width with `isPercentWidth`.");
    QARN_MEANS(isPercentWidth, "`width` is a percentage of the content area's width.");
    QARN_MEANS(adjustWidth, "The element is as wide as what it shows, instead of `width`.");
    QARN_MEANS(height,
               "The element's height: in pixels, or a percentage of the content area's height with `isPercentHeight`.");
    QARN_MEANS(isPercentHeight, "`height` is a percentage of the content area's height.");
    QARN_MEANS(adjustHeight, "The element is as high as what it shows, instead of `height`.");
}

QARN_CLASS(HUDElement, CoreHUDElement) {
    QARN_STORED(box, noFlash, outsideBounds, bounds, showBackground, bg, expandBoundsBG);
    QARN_MEANS(box, "The element sits on a plain box drawn under it.");
    QARN_MEANS(noFlash, "The element does not flash when its box flashes.");
    QARN_MEANS(outsideBounds,
               "What the element shows is placed from the element's own position, and may reach outside it.");
    QARN_MEANS(bounds, "Where the element stands in the box, and how large it is.");
    QARN_MEANS(showBackground, "The image `bg` is drawn behind the element.");
    QARN_MEANS(bg, "The image behind the element, with `showBackground`.");
    QARN_MEANS(expandBoundsBG, "The element grows to cover `bg` as well.");
}

// Subjects.

HUDSubject HUDSubject::Of(Ref<QarnFramework::Combatant> combatant) {
    return {.kind = HUDSubjectKind::Combatant, .combatant = combatant};
}

HUDSubject HUDSubject::Of(Ref<QarnFramework::Combatant> combatant, bool isBestiary) {
    // `bestiaryGiven` is set even when `isBestiary` is false, so that a chosen "no" differs from
    // the overload above, which makes no choice. The initializers must follow the order in which
    // `HUDSubject` declares its fields.
    return {.kind = HUDSubjectKind::Combatant, .combatant = combatant, .bestiaryGiven = true, .isBestiary = isBestiary};
}

HUDSubject HUDSubject::Of(Ref<BaseInteraction> interaction) {
    return {.kind = HUDSubjectKind::Interaction, .interaction = interaction};
}

HUDSubject HUDSubject::Of(Ref<IShortcut> shortcut, Ref<QarnFramework::Combatant> user) {
    return {.kind = HUDSubjectKind::Shortcut, .combatant = user, .shortcut = shortcut};
}

HUDSubject HUDSubject::Of(Ref<QarnFramework::ResearchItem> item, Ref<QarnFramework::Combatant> user) {
    return {.kind = HUDSubjectKind::ResearchItem, .combatant = user, .researchItem = item};
}

HUDSubject HUDSubject::OfTooltip(Ref<IContentSimple> tooltip, Ref<QarnFramework::Combatant> user) {
    return {.kind = HUDSubjectKind::Tooltip, .combatant = user, .tooltip = tooltip};
}

HUDSubject HUDSubject::Of(Ref<WorldObject> object, Ref<IContent> content) {
    return {.kind = HUDSubjectKind::Object, .object = object, .content = content};
}

// Bounds.

Rect HUDElementBounds::GetBounds(Rect contentArea, Rect previous) const {
    // `previous` moves only the point that `position` starts from; percentages are always of
    // `contentArea`. In an area 400 wide, a `width` of 50 gives 200 with `isPercentWidth` and 50
    // without.
    const Rect reference = useLastElement ? previous : contentArea;
    const Vector2 point = GUIHelper::GetRectAnchor(reference, relativeTo) + position;
    return Rect(point.x, point.y, isPercentWidth ? contentArea.width * width / 100 : width,
                isPercentHeight ? contentArea.height * height / 100 : height);
}

Rect HUDElementBounds::GetBoundsFinal(Rect contentArea, Rect previous) const {
    Rect result = GetBounds(contentArea, previous);
    // The negative sizes move the rectangle back from its anchor: 200 by 40, anchored by its lower
    // right corner at (500, 300), ends up at (300, 260).
    GUIHelper::GetRectAnchor(result, -result.width, -result.height, anchor);
    return result;
}

void HUDElementBounds::SetBounds(Rect finalBounds, Rect contentArea, Rect previous) {
    Rect moved = finalBounds;
    GUIHelper::GetRectAnchor(moved, moved.width, moved.height, anchor);
    // Returns pixels to the unit in use: 200 in an area 400 wide is stored as 50, which
    // `GetBounds` turns into 200 again. The test for 0 avoids dividing by an empty area.
    width = isPercentWidth && contentArea.width != 0 ? moved.width / contentArea.width * 100 : moved.width;
    height = isPercentHeight && contentArea.height != 0 ? moved.height / contentArea.height * 100 : moved.height;
    const Rect reference = useLastElement ? previous : contentArea;
    // Subtracts the point that `GetBounds` adds, so both must be given the same `contentArea` and
    // `previous` for the element to stay in place.
    position = moved.Position() - GUIHelper::GetRectAnchor(reference, relativeTo);
}

// Elements.

void HUDElement::SetData(Ref<DataObject> data) {
    CoreHUDElement::SetData(data);
    // Older elements had a rectangle of their own, and either forced its size or grew to their labels.
    if (auto forceSize = data->Find<bool>("forceSize")) {
        // The key `forceSize` marks the older form whatever its value. The list [10, 20, 200, 30]
        // becomes the position (10, 20) and the size 200 by 30; a shorter list leaves both as they
        // are.
        List<float> old;
        if (data->Get("bounds", old) && old.Count() >= 4) {
            bounds->position = Vector2(old[0], old[1]);
            bounds->width = old[2];
            bounds->height = old[3];
            // A width counts as a percentage by default, so without this an old 200 would mean
            // twice the area's width.
            bounds->isPercentWidth = false;
            bounds->isPercentHeight = false;
        }
        bounds->adjustWidth = !*forceSize;
        bounds->adjustHeight = !*forceSize;
    }
}

void HUDElement::CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                 const HUDSubject& subject) {
    Ref<Combatant> combatant;
    bool editorPreview = true;
    switch (subject.kind) {
        case HUDSubjectKind::Combatant:
        case HUDSubjectKind::Tooltip:
            combatant = subject.combatant;
            break;
        // Shortcuts and research items have no preview of their own outside of play.
        case HUDSubjectKind::Shortcut:
        case HUDSubjectKind::ResearchItem:
            combatant = subject.combatant;
            editorPreview = false;
            break;
        // `combatant` stays empty here, so an element that needs the interaction or the object has
        // to override this method and read it from `subject`.
        case HUDSubjectKind::None:
        case HUDSubjectKind::Interaction:
        case HUDSubjectKind::Object:
            break;
    }
    // Outside of play, only shortcuts and research items go straight to `CreateLabels`; the other
    // kinds take `CreateLabelsEditor`, which forwards there unless an element overrides it.
    if (Engine::Application::IsPlaying() || !editorPreview) {
        CreateLabels(owner, labels, displayBounds, combatant);
    } else {
        CreateLabelsEditor(owner, labels, displayBounds, combatant);
    }
}

}  // namespace QarnFramework
