// The row of tabs that a content can show above or below its text, for every content that has one.

#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/world_object.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/hud/core/hud_wrapper.h"

namespace QarnFramework {

namespace {

/// Lays a tab or an arrow out with the tabs' button settings.
void LayOutTabButton(Ref<ChoiceContent> tab, Ref<GUIBox> box, Rect area) {
    if (!tab->IconSize()) {
        tab->SetIconSize(box->IconSize());
    }
    tab->InitContent(box, area, box->Settings()->tabsButtonSettings, /*adjustHeight=*/true);
}

// The height has to be set before the content is aligned, as the alignment works within the
// button's height.
void AlignTabButton(Ref<ChoiceContent> tab, Ref<GUIBox> box, float height) {
    tab->SetHeight(height);
    tab->AdjustVerticalContentPosition(VerticalTextAlignment::Top, /*ownTitleIconAlignment=*/false,
                                       VerticalTextAlignment::Top, box->Settings()->tabsButtonSettings);
}

/// The arrow that a template describes, made on first need and kept after that.
void MakeTabArrow(Ref<ChoiceContent>& arrow, Ref<ContentButton> look, Ref<GUIBox> box, Rect area, float height) {
    if (arrow) {
        return;
    }
    arrow = look->GetChoiceContent();
    LayOutTabButton(arrow, box, area);
    // The arrow is first laid out in the whole area to measure its content, then cut down to that
    // content and brought to the height of the tabs.
    arrow->SetToContentSize(box->Settings()->tabsButtonSettings->padding);
    AlignTabButton(arrow, box, height);
}

}  // namespace

// Measures the tabs, sets them side by side and works out how much height they take from the box.
// With no tabs only `contentBounds` is cleared; `tabsHeight` and `textBounds` stay as they came,
// so the caller has to set `tabsHeight` to 0 beforehand.
void GUIBoxContent::InitTabs(TabRow& row, Rect& textBounds, float& tabsHeight) {
    if (row.tabs.IsEmpty()) {
        row.contentBounds = Rect();
        return;
    }
    auto settings = box->Settings();
    const Vector4 padding = settings->tabsPadding;
    const Vector4 buttonPadding = settings->tabsButtonSettings->padding;
    const Rect area(0, 0, box->bounds.width - padding.x - padding.z, box->bounds.height - padding.y - padding.w);

    // The first pass only measures. The widest and the highest tab must be known before any tab
    // gets its final size.
    List<Rect> measured;
    float widest = 0;
    float highest = 0;
    for (auto tab : row.tabs) {
        LayOutTabButton(tab, box, area);
        const Rect size = tab->GetContentSize(buttonPadding);
        measured.Add(size);
        widest = std::max(widest, size.width);
        highest = std::max(highest, size.height);
    }

    float x = 0;
    for (int i = 0; i < row.tabs.Count(); i++) {
        auto tab = row.tabs[i];
        // A fixed width goes before the common one. For tabs measured at 80 and 100, a fixed width
        // of 120 gives 120 to both, adjusting gives 100 to both, and otherwise each keeps its own.
        const float width = settings->tabsSetWidth      ? settings->tabsWidth
                            : settings->tabsAdjustWidth ? widest
                                                        : measured[i].width;
        LayOutTabButton(tab, box, Rect(0, 0, width, measured[i].height));
        AlignTabButton(tab, box, highest);
        tab->SetPosition(Vector2(x, 0));
        x += tab->buttonBounds.width + settings->tabsSpacing;
    }
    // `x` also counts the spacing after the last tab: widths of 80 and 100 with a spacing of 5
    // give 190, and it is this sum that is compared with the available width below.
    row.contentBounds = Rect(padding.x, padding.y, x, highest);
    row.bounds = Rect(0, 0, x, highest);
    textBounds.height -= highest;

    if (area.width < x) {
        PlaceTabArrows(row, area, highest);
    } else {
        // A row that fits needs no scrolling, so an offset left from a longer row is dropped.
        row.scrollOffset = 0;
        row.scrollButtons = false;
    }
    // The early return above guarantees at least one tab, so the upper limit is never below 0.
    tabsSelection = std::clamp(tabsSelection, 0, row.tabs.Count() - 1);
    tabsHeight = row.contentBounds.height + padding.y + padding.w;
}

// Narrows the visible part of the row and sets the two arrows beside it. With arrows 20 wide, a
// spacing of 5 and an area of 300, the panel is 260 wide. Measured from the padding, the arrows
// stand at 0 and 25 on the left, at 0 and 285 on either side, or at 265 and 290 on the right.
void GUIBoxContent::PlaceTabArrows(TabRow& row, Rect area, float height) {
    auto settings = box->Settings();
    row.scrollButtons = true;
    MakeTabArrow(row.leftArrow, settings->tabsLeftArrow, box, area, height);
    MakeTabArrow(row.rightArrow, settings->tabsRightArrow, box, area, height);
    const float left = row.leftArrow->buttonBounds.width;
    const float right = row.rightArrow->buttonBounds.width;
    const float spacing = settings->tabsSpacing;
    const Vector2 start(settings->tabsPadding.x, settings->tabsPadding.y);
    const float panel = area.width - left - right;
    row.contentBounds.width = panel;
    switch (settings->tabsArrowPosition) {
        case ArrowButtonPosition::Left:
            row.contentBounds.x += left + right + 2 * spacing;
            row.leftArrow->SetPosition(start);
            row.rightArrow->SetPosition(start + Vector2(left + spacing, 0));
            break;
        case ArrowButtonPosition::LeftRight:
            row.contentBounds.x += left + spacing;
            row.leftArrow->SetPosition(start);
            row.rightArrow->SetPosition(start + Vector2(left + panel + spacing, 0));
            break;
        default:
            row.leftArrow->SetPosition(start + Vector2(panel + spacing, 0));
            row.rightArrow->SetPosition(start + Vector2(left + panel + 2 * spacing, 0));
            break;
    }
    row.scrollOffset = std::clamp(row.scrollOffset, 0, row.tabs.Count() - 1);
    // The whole row moves left by the button widths of the tabs scrolled past: an offset of 2 over
    // widths of 80 and 100 gives -180. InitTabs has set the x to 0 just before, so repeated
    // layouts do not add up.
    for (int i = 0; i < row.scrollOffset; i++) {
        row.bounds.x -= row.tabs[i]->buttonBounds.width;
    }
}

// Creates the widgets for a row that InitTabs has laid out. The panel and the row inside it are
// made once and only get new bounds afterwards, while CreateObject is called for each tab every
// time.
void GUIBoxContent::CreateTabsObjects(const TabRow& row, ButtonClick callback) {
    if (row.tabs.IsEmpty()) {
        return;
    }
    auto skins = box->Skins();
    if (!tabsContent) {
        tabsContent = UIHelper::CreateContentPanel("Tab Content", skins->tabMask, row.contentBounds, box->worldObject);
    } else {
        UIHelper::UpdateBounds(RectangleTransform::Of(tabsContent), row.contentBounds);
    }
    if (!tabsRect) {
        tabsRect = RectangleTransform::Of(UIHelper::CreateBaseObject("Tabs", row.bounds, tabsContent));
    } else {
        UIHelper::UpdateBounds(tabsRect, row.bounds);
    }
    // Without a model for tabs, the look of ordinary buttons is used. With `showButton` off the
    // model stays empty.
    auto look = skins->tabButton->model->Get() ? skins->tabButton : skins->button;
    auto model = box->Settings()->tabsButtonSettings->showButton ? look->model->Get() : Ref<WorldObject>();
    for (int i = 0; i < row.tabs.Count(); i++) {
        row.tabs[i]->CreateObject("Tab", box, i, /*isTab=*/true, model, look, {}, tabsRect->Object(), callback);
    }
    if (!row.scrollButtons) {
        return;
    }
    // The arrows stand beside the panel, so that they are not clipped with the row.
    if (row.leftArrow) {
        // The left arrow is active once something is scrolled past, the right one until the last
        // tab is the first one shown: with 4 tabs it goes off at offset 3. Their indices -1 and -2
        // cannot clash with those of the tabs.
        row.leftArrow->SetActive(row.scrollOffset > 0);
        row.leftArrow->CreateObject("Tab Left", box, -1, /*isTab=*/true, model, look, {}, box->worldObject, callback);
    }
    if (row.rightArrow) {
        row.rightArrow->SetActive(row.scrollOffset < row.tabs.Count() - 1);
        row.rightArrow->CreateObject("Tab Right", box, -2, /*isTab=*/true, model, look, {}, box->worldObject, callback);
    }
}

Ref<IContentSimple> GUIBoxContent::GetTabTooltip(Vector2 position, const TabRow& row) {
    if (row.tabs.IsEmpty() || !box) {
        return {};
    }
    // The position is brought into the row's own space, scroll shift included. With the window at
    // 100, the panel at 10 and the row at -80, an x of 150 becomes 120.
    const Vector2 inRow(position.x - (box->windowRect.x + row.contentBounds.x + row.bounds.x),
                        position.y - (box->windowRect.y + row.contentBounds.y + row.bounds.y));
    // Tabs before the scroll offset are out of view, so they cannot give a tooltip even if their
    // bounds match.
    for (int i = std::max(0, row.scrollOffset); i < row.tabs.Count(); i++) {
        auto tab = row.tabs[i];
        if (!tab->isTooltip || !tab->Data() || !tab->buttonBounds.Contains(inRow)) {
            continue;
        }
        Vector2 inButton = inRow;
        tab->GetInButtonPosition(inButton);
        // A tab under the position that has no tooltip there does not end the search.
        if (auto tip = tab->Data()->GetTooltip(inButton)) {
            return tip;
        }
    }
    return {};
}

}  // namespace QarnFramework
