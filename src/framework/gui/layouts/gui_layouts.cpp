/*
 * Works out the positions for each kind of layout. List, offset and group layouts first measure
 * their contents, anchor the total in the bounds and then place the contents in a second walk,
 * while the circle computes its points straight from a centre. Groups need a step before that:
 * ContentChanged sorts the contents into rows or columns, and PlaceAll later sizes and places
 * those groups. Columns, rows and grids share this path and differ in the group they make, the
 * fill order, the cell size and the shift of shorter groups. After a Reorder, ContentChanged must
 * run, or the groups keep the old order.
 */
#include "framework/gui/layouts/gui_layouts.h"

#include "framework/core/helpers/vector_helper.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(GUIListLayout, GUIBaseLayout) {
    QARN_HOLDS(settings);
}

QARN_CLASS(GUICircleLayout, GUIBaseLayout) {
    QARN_HOLDS(settings);
}

QARN_CLASS(GUIOffsetLayout, GUIBaseLayout) {
    QARN_HOLDS(settings);
}

QARN_CLASS(GUIGroupLayout, GUIBaseLayout) {
    QARN_HOLDS(alignedContent, groupSettings);
}

QARN_CLASS(GUIColumnLayout, GUIGroupLayout) {}

QARN_CLASS(GUIRowLayout, GUIGroupLayout) {}

QARN_CLASS(GUIGridLayout, GUIGroupLayout) {}

namespace {

/// The contents in placing order.
List<Ref<IGUILayoutContent>> InOrder(const List<Ref<IGUILayoutContent>>& content, bool invert) {
    // Reversing happens in place, so it is done on a copy; otherwise the order of the contents
    // would flip at each placing.
    List<Ref<IGUILayoutContent>> ordered = content;
    if (invert) {
        ordered.Reverse();
    }
    return ordered;
}

}  // namespace

// List

GUIListLayout::GUIListLayout(Ref<UI::GUIListLayoutSettings> settings, Rect bounds)
    : GUIBaseLayout(settings, bounds, settings->padding), settings(settings) {}

void GUIListLayout::PlaceAll() {
    const int count = content.Count();
    const float spacing = settings->spacing;
    Vector2 largest;
    Vector2 sum;
    for (const auto& item : content) {
        const Vector2 size = item->Bounds().Size();
        largest = Vector2(std::max(largest.x, size.x), std::max(largest.y, size.y));
        sum = sum + size;
    }
    const bool across = settings->fill == ColumnFill::Horizontal;
    const float extent =
        across ? (settings->alignSize ? largest.x * count : sum.x) : (settings->alignSize ? largest.y * count : sum.y);
    // Boxes 30, 50 and 40 wide with a spacing of 10 make a row of 20 + 120 = 140, or of 20 + 3 *
    // 50 = 170 with alignSize.
    const float total = spacing * (count - 1) + extent;
    const AnchorPoint anchor = settings->anchor;
    float x = bounds.x + GUIHelper::GetXAnchor(bounds.width - (across ? total : largest.x), anchor);
    float y = bounds.y + GUIHelper::GetYAnchor(bounds.height - (across ? largest.y : total), anchor);
    const AnchorPoint fillAnchor = settings->fillAnchor;
    for (const auto& item : InOrder(content, settings->invert)) {
        const Vector2 size = item->Bounds().Size();
        // Down a column, a narrow box has spare width beside the widest one. Across a row there is
        // spare width only if alignSize gives each box a full cell. The height below works the
        // other way round.
        const float inCellX =
            (settings->alignSize || !across) ? GUIHelper::GetXAnchor(largest.x - size.x, fillAnchor) : 0;
        const float inCellY =
            (settings->alignSize || across) ? GUIHelper::GetYAnchor(largest.y - size.y, fillAnchor) : 0;
        Place(*item, x + inCellX, y + inCellY);
        if (across) {
            x += (settings->alignSize ? largest.x : size.x) + spacing;
        } else {
            y += (settings->alignSize ? largest.y : size.y) + spacing;
        }
    }
}

// Circle

GUICircleLayout::GUICircleLayout(Ref<UI::GUICircleLayoutSettings> settings, Rect bounds)
    : GUIBaseLayout(settings, bounds, settings->padding), settings(settings) {}

float GUICircleLayout::StepAngle(int count) const {
    if (settings->useFixedOffset) {
        return settings->fixedOffset;
    }
    if (settings->degree < 360) {
        // An open arc has a box at both ends, so there is one gap fewer than there are boxes: 180
        // degrees over five give 45. Two boxes lie the full arc apart, and for a single box the
        // step is multiplied by index 0, so the check also keeps count - 1 from being a zero
        // divisor.
        return count >= 3 ? settings->degree / (count - 1) : settings->degree;
    }
    // On a full circle the last box is next to the first, so there are as many gaps as boxes, 90
    // degrees each for four. Dividing by count - 1 would put the last box on top of the first. A
    // degree above 360 counts as 360.
    return count >= 2 ? 360.0f / count : 360.0f;
}

void GUICircleLayout::PlaceAll() {
    const float step = StepAngle(content.Count());
    const Vector2 center(bounds.x + GUIHelper::GetXAnchor(bounds.width, settings->anchor),
                         bounds.y + GUIHelper::GetYAnchor(bounds.height, settings->anchor));
    const float direction = settings->invert ? 1.0f : -1.0f;
    for (int index = 0; index < content.Count(); ++index) {
        // The top of the circle is at 180. With an offset of 30 and a step of 90 the angles are
        // 150, 60, -30, and inverted 150, 240, 330: invert turns the walk round but leaves the
        // first box where it is.
        const float angle = 180 - settings->firstOffset + direction * step * index;
        const Vector2 point = VectorHelper::CirclePosition(center, settings->radius, angle);
        IGUILayoutContent& item = *content[index];
        const Vector2 size = item.Bounds().Size();
        // Place expects the top-left corner, so the anchor's distance is taken off first. A box of
        // 40 by 20 held by its middle centre starts 20 left of and 10 above the point on the
        // circle.
        Place(item, point.x - GUIHelper::GetXAnchor(size.x, settings->contentAnchor),
              point.y - GUIHelper::GetYAnchor(size.y, settings->contentAnchor));
    }
}

// Offset

GUIOffsetLayout::GUIOffsetLayout(Ref<UI::GUIOffsetLayoutSettings> settings, Rect bounds)
    : GUIBaseLayout(settings, bounds, settings->padding), settings(settings) {}

// The way from the top-left corner of this box to that of the next. It depends on the size of the
// box unless relativeTo is the upper left.
Vector2 GUIOffsetLayout::Step(IGUILayoutContent& item) const {
    const Vector2 size = item.Bounds().Size();
    return settings->offset + Vector2(GUIHelper::GetXAnchor(size.x, settings->relativeTo),
                                      GUIHelper::GetYAnchor(size.y, settings->relativeTo));
}

// The first walk is a trial from (0, 0) that only finds the area the boxes cover; the second one
// places them.
void GUIOffsetLayout::PlaceAll() {
    Rect total;
    Vector2 point;
    for (const auto& item : content) {
        ValueHelper::RectCombine(total, Rect(point, item->Bounds().Size()));
        point = point + Step(*item);
    }
    // Negative offsets make the area start left of or above zero, so its own start is subtracted.
    // Two boxes of 40 by 40 with an offset of (-10, 20) cover x from -10 to 40; the first then
    // goes 10 to the right and the second lands on the edge.
    Vector2 next(bounds.x - total.x + GUIHelper::GetXAnchor(bounds.width - total.width, settings->anchor),
                 bounds.y - total.y + GUIHelper::GetYAnchor(bounds.height - total.height, settings->anchor));
    for (const auto& item : InOrder(content, settings->invert)) {
        Place(*item, next.x, next.y);
        next = next + Step(*item);
    }
}

// Groups

GUIGroupLayout::GUIGroupLayout(Ref<UI::GUIGroupLayoutSettings> settings, Rect bounds)
    : GUIBaseLayout(settings, bounds, settings->padding), groupSettings(settings) {}

// Rebuilds the groups from nothing on each change. They are cleared before the check for empty
// contents, so that no group outlives the contents it was made for.
void GUIGroupLayout::ContentChanged() {
    alignedContent.Clear();
    MarkUpdate();
    if (content.IsEmpty()) {
        return;
    }
    FillGroups();
    // Reversing comes after filling, so it changes the order within the groups and of the groups,
    // but not which contents share one.
    for (const auto& group : alignedContent) {
        if (groupSettings->invertHorizontal) {
            group->content.Reverse();
        }
    }
    if (groupSettings->invertVertical) {
        alignedContent.Reverse();
    }
}

void GUIGroupLayout::FillGroups() {
    // A fill count below 1 would open no group at all; it counts as 1.
    const int fillCount = std::max(1, groupSettings->fillCount);
    const bool cyclic = FillsCyclically();
    for (int index = 0; index < content.Count(); ++index) {
        // Seven contents with a fill count of 3 give groups of 3, 3 and 1 by division, and of 3, 2
        // and 2 when dealt out in turn. Either way the number is at most one past the last group,
        // so adding a single group below is enough.
        const int group = cyclic ? index % fillCount : index / fillCount;
        if (group >= alignedContent.Count()) {
            alignedContent.Add(NewGroup());
        }
        alignedContent[group]->Add(content[index]);
    }
}

Vector2 GUIGroupLayout::LargestSize() const {
    Vector2 largest;
    for (const auto& item : content) {
        const Rect size = item->Bounds();
        largest = Vector2(std::max(largest.x, size.width), std::max(largest.y, size.height));
    }
    return largest;
}

// A zero leaves that side to each group, whose UpdateSizes takes this size as a minimum and grows
// it to its own largest content.
Vector2 GUIGroupLayout::AlignedCellSize(bool alignWidth, bool alignHeight) const {
    const Vector2 largest = LargestSize();
    return {alignWidth ? largest.x : 0, alignHeight ? largest.y : 0};
}

void GUIGroupLayout::PlaceAll() {
    const Vector2 cellSize = CellSize();
    const bool align = AlignsCells();
    const Vector2 spacing = groupSettings->spacing;
    Vector2 position;
    Rect total;
    for (int index = 0; index < alignedContent.Count(); ++index) {
        // The position is handed on from group to group, each call moving it to where the next
        // group starts.
        alignedContent[index]->UpdateSizes(cellSize, position, spacing, align);
        if (index == 0) {
            total = alignedContent[index]->bounds;
        } else {
            ValueHelper::RectCombine(total, alignedContent[index]->bounds);
        }
    }
    const AnchorPoint anchor = groupSettings->anchor;
    const Vector2 origin(bounds.x + GUIHelper::GetXAnchor(bounds.width - total.width, anchor),
                         bounds.y + GUIHelper::GetYAnchor(bounds.height - total.height, anchor));
    for (const auto& group : alignedContent) {
        // Up to here the bounds count from (0, 0). UpdateSizes sets them afresh at each placing,
        // so this move does not add up over time.
        group->bounds = group->bounds.Moved(origin + GroupShift(total, group->bounds));
        group->UpdatePlacement(group->bounds.Position(), spacing, groupSettings->contentAnchor, align);
    }
}

// Column

GUIColumnLayout::GUIColumnLayout(Ref<UI::GUIColumnLayoutSettings> settings, Rect bounds)
    : GUIGroupLayout(settings, bounds) {}

Ref<GUILayoutBaseAlignment> GUIColumnLayout::NewGroup() const {
    return Make<GUILayoutColumnAlignment>();
}

// Filling across gives each column one content in turn; filling down completes a column before it
// starts the next.
bool GUIColumnLayout::FillsCyclically() const {
    return Settings().filling == ColumnFill::Horizontal;
}

Vector2 GUIColumnLayout::CellSize() const {
    return AlignedCellSize(Settings().alignColumnWidth, Settings().alignRowHeight);
}

// The cells of a column lie one below the other, so the height setting decides here. The width
// setting acts through CellSize alone.
bool GUIColumnLayout::AlignsCells() const {
    return Settings().alignRowHeight;
}

// Moves a shorter column down within the tallest: with 200 in total and a column of 120, the
// middle gives 40 and the bottom 80.
Vector2 GUIColumnLayout::GroupShift(Rect total, Rect group) const {
    return {0, GUIHelper::GetAlignment(total.height - group.height, Settings().columnAlignment)};
}

// Row

GUIRowLayout::GUIRowLayout(Ref<UI::GUIRowLayoutSettings> settings, Rect bounds) : GUIGroupLayout(settings, bounds) {}

Ref<GUILayoutBaseAlignment> GUIRowLayout::NewGroup() const {
    return Make<GUILayoutRowAlignment>();
}

// The mirror of the column: here filling down deals the contents out to the rows in turn.
bool GUIRowLayout::FillsCyclically() const {
    return Settings().filling == ColumnFill::Vertical;
}

Vector2 GUIRowLayout::CellSize() const {
    return AlignedCellSize(Settings().alignColumnWidth, Settings().alignRowHeight);
}

// Cells follow each other across a row, so it is the width setting that decides, and the height
// setting acts through CellSize alone.
bool GUIRowLayout::AlignsCells() const {
    return Settings().alignColumnWidth;
}

Vector2 GUIRowLayout::GroupShift(Rect total, Rect group) const {
    return {GUIHelper::GetAlignment(total.width - group.width, Settings().rowAlignment), 0};
}

// Grid

GUIGridLayout::GUIGridLayout(Ref<UI::GUIGridLayoutSettings> settings, Rect bounds) : GUIGroupLayout(settings, bounds) {}

// The groups run in the direction of filling, so contents complete one row or column before the
// next.
Ref<GUILayoutBaseAlignment> GUIGridLayout::NewGroup() const {
    if (Settings().filling == ColumnFill::Vertical) {
        return Make<GUILayoutColumnAlignment>();
    }
    return Make<GUILayoutRowAlignment>();
}

Vector2 GUIGridLayout::GroupShift(Rect total, Rect group) const {
    if (Settings().filling == ColumnFill::Horizontal) {
        // Rows that run from right to left must meet at the right edge, so a short one is pushed
        // over: a row of 200 in a total of 300 moves by 100.
        return {Settings().invertHorizontal ? total.width - group.width : 0, 0};
    }
    return {0, Settings().invertVertical ? total.height - group.height : 0};
}

}  // namespace QarnFramework
