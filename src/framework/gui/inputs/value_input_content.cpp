/*
 * Lays out a box's text and value inputs and shows them, either drawn directly or as scene
 * objects. `Init` starts `CalculateContent`, which builds the text, creates the input fields below
 * it, places them according to the choice mode and then fits the box or its scroll area to the
 * result. The drawing, icon and tooltip code reads the `bounds` this leaves in the inputs, so
 * layout has to come first. Those bounds are relative to the content area, not to the window.
 * Entries of `input` may be null and are skipped.
 */
#include "framework/gui/inputs/value_input_content.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_icon_settings.h"
#include "framework/gui/choices/choice_position_setting.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/gui/inputs/base_value_input.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/text/multi_content.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(ValueInputContent, GUIBoxContent) {
    QARN_HOLDS(content, portrait, setPortraitPosition, portraitPosition, input);
}

namespace IMGUI = Engine::ImmediateGUI;

// Builds no layout yet: `box` and `content` are filled by `Init`, and `startSelection` is brought
// into range by `CalculateContent`. The parameter `input` is moved from, so it must not be read in
// the body.
ValueInputContent::ValueInputContent(const std::string& text, const std::string& name, List<Ref<BaseValueInput>> input,
                                     Ref<IChoice> controller, Ref<IPortrait> speakerPortrait, int startSelection)
    : text(text), portrait(speakerPortrait), input(std::move(input)) {
    SetName(name);
    controlInterface = controller;
    selection = startSelection;
}

// Marks the content as new, without which `Init` would return early and keep the old text.
void ValueInputContent::UpdateText(const std::string& newText) {
    text = newText;
    SetNewContent(true);
}

// Layout.

void ValueInputContent::Init(Ref<GUIBox> owner) {
    // A finished layout is reused until something marks the content as new.
    if (!NewContent() && content) {
        return;
    }
    box = owner;
    if (box->uiComponent) {
        for (auto row : input) {
            if (row) {
                row->ToPool();
            }
        }
        box->uiComponent->ToPoolRecalculate();
    }
    auto settings = box->Settings();
    // Padding is stored as left, top, right, bottom in x, y, z, w. A box 400 wide with 10 on both
    // sides leaves a base width of 380.
    CalculateContent(box->bounds.width - (settings->boxPadding.x + settings->boxPadding.z), false);
    InitializePortrait(portrait);
    if (portrait && portrait->Image()) {
        portrait->Image()->wrap = TextureWrap::Clamp;
        // The first match wins: the position set on this content, the portrait's own, the box
        // setting's, then the general default.
        if (setPortraitPosition) {
            portraitPosition = setPortraitPosition;
        } else if (portrait->OwnPortraitPosition()) {
            portraitPosition = portrait->PortraitPosition();
        } else if (settings->ownPortraitPosition && settings->portraitPosition) {
            portraitPosition = settings->portraitPosition;
        } else {
            portraitPosition = Qarn::GUI()->Settings()->portraitPosition;
        }
    }
    SetNewContent(false);
    // Lets the next axis input in `AxisTick` highlight the selection again, since the objects may
    // be new.
    newUIFirstHighlight = false;
}

// Runs once, or twice when scrolling content turns out too tall: the second run has less width to
// make room for the scrollbar. `recalced` marks that second run and ends the recursion even if the
// content is still too tall.
void ValueInputContent::CalculateContent(float baseWidth, bool recalced) {
    auto settings = box->Settings();
    box->boxPadding = settings->boxPadding;
    const Vector4 padding = settings->boxPadding;
    const float columns = static_cast<float>(std::max(settings->textColumns, 1));
    // Spacing lies between columns, so there is one gap fewer than columns: a base width of 380
    // with two columns and a spacing of 20 gives (380 - 20) / 2 = 180. A column count below 1 is
    // taken as 1, which avoids a division by zero.
    const Rect textBounds(0, 0, (baseWidth - settings->textColumnSpacing * (columns - 1)) / columns,
                          box->bounds.height - (padding.y + padding.w));
    content = Make<MultiContent>(TextHelper::ReplaceSpecials(text), Ref<MultiContentIcon>(), Ref<Texture>(), textBounds,
                                 settings->lineSpacing, settings->alignment, settings->vAlignment,
                                 settings->heightAdjustment, settings->oneline, TextFormat(settings->textFormat),
                                 box->IconSize(), settings->textColumns, settings->textColumnSpacing);
    float height = content->bounds.height;
    Rect inputBounds(0, 0, baseWidth, textBounds.height);
    if (input.Count() > 0) {
        // The gap to the text is added only when there is text; otherwise the inputs start at the
        // top.
        if (height > 0) {
            inputBounds.y = height + settings->choiceOffsetToText;
        }
        selection = std::clamp(selection, 0, input.Count() - 1);
        const float inputWidth = CalculateGrid(baseWidth);
        Rect rowBounds = inputBounds;
        rowBounds.width = inputWidth;
        float maxXPos = 0;
        float maxValueWidth = 0;
        float tallest = 0;
        for (auto row : input) {
            if (row) {
                row->CreateField(box, rowBounds, height, maxXPos, maxValueWidth);
                tallest = std::max(tallest, row->bounds.height);
            }
        }
        // Aligning takes a second pass because `maxXPos` and `maxValueWidth` have to go through
        // `CreateField` for the whole list first.
        if (settings->alignInputFields) {
            for (auto row : input) {
                if (row) {
                    row->AlignField(box, maxXPos, maxValueWidth);
                }
            }
        }
        // Placing follows `CreateField` because it uses the height of the rows; the total height
        // can be taken only after that, from the lowest edge.
        PlaceInputs(inputBounds, inputWidth, baseWidth, tallest);
        for (auto row : input) {
            if (row) {
                height = std::max(height, row->bounds.y + row->bounds.height);
            }
        }
        // The offset of the selected input goes on top of its fresh position, so it comes after
        // the placing.
        UpdateSelectedPosition(true);
    }
    // With automatic height the box follows its content: a height of 200 with 10 above and below
    // gives 220, raised to 250 if the minimum is on and the set height is 250. With scrolling the
    // box keeps its height and the scroll area grows instead.
    if (settings->heightAdjustment == BoxHeightAdjustment::Auto && !box->forceSize) {
        box->bounds.height = height + padding.y + padding.w;
        if (settings->useAutoMinHeight && box->bounds.height < settings->boxBounds.height) {
            box->bounds.height = settings->boxBounds.height;
        }
    } else if (settings->heightAdjustment == BoxHeightAdjustment::Scroll) {
        scrollRect = Rect(padding.x, padding.y, baseWidth, height);
    }
    // Uses the box height set just above, so it can't move up.
    contentBounds = Rect(padding.x, padding.y, box->bounds.width - padding.x - padding.z,
                         box->bounds.height - padding.y - padding.w);
    if (recalced || height <= contentBounds.height || settings->heightAdjustment != BoxHeightAdjustment::Scroll) {
        CalculateButtons();
        AdjustVerticalContentPosition(contentBounds.height - height);
        StartTextTyping();
        box->ContentUpdated();
        return;
    }
    CalculateContent(baseWidth - (ScrollbarWidth() + settings->scrollPadding), true);
}

// Counts just the inputs that go into the grid: the whole list in list mode, those beyond the
// fixed positions in position mode (five inputs with three positions leave two), none on a circle.
float ValueInputContent::CalculateGrid(float baseWidth) {
    auto settings = box->Settings();
    const int placed = settings->choiceMode == ChoiceButtonMode::List ? input.Count()
                       : settings->choiceMode == ChoiceButtonMode::Position
                           ? std::max(input.Count() - settings->choicePosition.Count(), 0)
                           : 0;
    if (placed == 0) {
        maxCol = 1;
        colCount = 1;
        return settings->choiceDefineWidth ? settings->choiceWidth : baseWidth;
    }
    const int columns =
        std::max(settings->isMaxColumns ? std::min(placed, settings->choiceColumns) : settings->choiceColumns, 1);
    // Rounds up, so an unfinished last row counts: five inputs in two columns give Divide(6, 2),
    // three rows.
    const int rows = Divide(placed + columns - 1, columns);
    // A line is a row when filling horizontally and a column when filling vertically. Five inputs
    // in two columns thus give `maxCol` 2 and `colCount` 3, or the reverse, 3 and 2. The selection
    // steps rely on this meaning.
    if (settings->columnFill == ColumnFill::Horizontal) {
        maxCol = columns;
        colCount = rows;
    } else {
        maxCol = rows;
        colCount = columns;
    }
    if (settings->choiceDefineWidth) {
        return settings->choiceWidth;
    }
    // A lone input takes the full width, whatever the number of columns.
    const float across = placed == 1 ? 1.0f : static_cast<float>(columns);
    return (baseWidth - settings->choiceSpacing.x * (across - 1)) / across;
}

void ValueInputContent::PlaceInputs(Rect inputBounds, float inputWidth, float baseWidth, float tallest) {
    auto settings = box->Settings();
    switch (settings->choiceMode) {
        case ChoiceButtonMode::Circle: {
            const int count = input.Count();
            // A part circle has an input at both ends, so three inputs on 180 degrees stand 180 /
            // 2 = 90 apart. A full circle has no ends: four inputs stand 360 / 4 = 90 apart. The
            // test for more than one input avoids dividing by zero.
            if (settings->circleUseFixedOffset) {
                angleOffset = settings->circleFixedOffset;
            } else if (settings->circleDegree < 360) {
                angleOffset =
                    count > 1 ? settings->circleDegree / static_cast<float>(count - 1) : settings->circleDegree;
            } else {
                angleOffset = 360.0f / static_cast<float>(count);
            }
            // Lowers the centre by the part of the tallest input that lies above its anchor. With
            // a start of 50, a radius of 100, a height of 30 and a middle anchor the centre is at
            // 165; an input at the top has its anchor at 65 and its upper edge at 50.
            const Vector2 anchor = GUIHelper::GetRectAnchor(Rect(0, 0, 0, tallest), settings->circleChoiceAnchor);
            circlePosition = Vector2(baseWidth * 0.5f, inputBounds.y + settings->circleRadius + anchor.y);
            PlaceOnCircle(CircleStartAngle(selection));
            break;
        }
        case ChoiceButtonMode::Position:
            PlaceAtPositions(inputBounds, inputWidth);
            break;
        default:
            PlaceInGrid(inputBounds.Position(), inputWidth, 0);
            break;
    }
}

// An angle of 180 is the top of the circle, as its cosine of -1 gives the smallest y. When the
// circle turns with the selection, the start is shifted so that `forSelection` lands there: with
// steps of 90 and selection 1 the start is 270, and input 1 stands at 270 - 90 = 180.
float ValueInputContent::CircleStartAngle(int forSelection) const {
    auto settings = box->Settings();
    const float start = 180 - settings->circleFirstOffset;
    if (!settings->circleRotateSelection) {
        return start;
    }
    const float turn = angleOffset * static_cast<float>(forSelection);
    return settings->circleInverse ? start - turn : start + turn;
}

// Inputs run clockwise unless inverted. The angle depends on the index, so a null entry leaves a
// gap on the circle.
void ValueInputContent::PlaceOnCircle(float startAngle) {
    auto settings = box->Settings();
    for (int i = 0; i < input.Count(); i++) {
        if (!input[i]) {
            continue;
        }
        const float step = angleOffset * static_cast<float>(i);
        const float angle = (settings->circleInverse ? startAngle + step : startAngle - step) * Math::kDegreesToRadians;
        const Vector2 point(circlePosition.x + std::sin(angle) * settings->circleRadius,
                            circlePosition.y + std::cos(angle) * settings->circleRadius);
        input[i]->SetPosition(point, settings->circleChoiceAnchor);
    }
}

// Null entries take no cell here. Filling horizontally with `maxCol` 2, a width of 180, spacing of
// 20 and 5 and rows 30 high, a start of (0, 50) gives (0, 50), (200, 50), (0, 85) and (200, 85)
// when no x offset is set.
void ValueInputContent::PlaceInGrid(Vector2 start, float inputWidth, int first) {
    auto settings = box->Settings();
    const float offset = settings->choiceDefineWidth ? settings->choiceOffsetX : 0;
    const bool horizontal = settings->columnFill == ColumnFill::Horizontal;
    Vector2 position = start;
    float rowHeight = 0;
    int inLine = 0;
    int line = 0;
    bool placedOne = false;
    for (int i = first; i < input.Count(); i++) {
        auto row = input[i];
        if (!row) {
            continue;
        }
        if (inLine == maxCol) {
            line++;
            if (horizontal) {
                position =
                    Vector2(offset * static_cast<float>(line), position.y + rowHeight + settings->choiceSpacing.y);
            } else {
                position = Vector2((inputWidth + settings->choiceSpacing.x) * static_cast<float>(line), start.y);
            }
            inLine = 0;
            rowHeight = 0;
        } else if (placedOne) {
            if (horizontal) {
                position.x += inputWidth + settings->choiceSpacing.x;
            } else {
                position.x += offset;
                position.y += rowHeight + settings->choiceSpacing.y;
                // When filling downwards, the next step must use the height of the last input
                // alone; when filling across, `rowHeight` keeps the tallest of the row.
                rowHeight = 0;
            }
        }
        row->SetPosition(position);
        rowHeight = std::max(rowHeight, row->bounds.height);
        inLine++;
        placedOne = true;
    }
}

void ValueInputContent::PlaceAtPositions(Rect inputBounds, float inputWidth) {
    auto settings = box->Settings();
    const auto& positions = settings->choicePosition;
    float lowest = inputBounds.y;
    const int positioned = std::min(positions.Count(), input.Count());
    for (int i = 0; i < positioned; i++) {
        if (auto row = input[i]) {
            auto place = positions[i];
            row->SetPosition(Vector2(inputBounds.x + place->position.x, inputBounds.y + place->position.y),
                             place->anchor);
            lowest = std::max(lowest, row->bounds.y + row->bounds.height);
        }
    }
    // Inputs without a fixed position of their own go into a grid below the lowest positioned one.
    if (input.Count() > positioned) {
        PlaceInGrid(Vector2(inputBounds.x, lowest + settings->choiceSpacing.y), inputWidth, positioned);
    }
    // Fixed positions form no grid, so the selection moves one input at a time. This has to wait
    // until `PlaceInGrid` has used the values from `CalculateGrid`.
    maxCol = 1;
    colCount = 1;
}

// Adding and removing must stay paired on the same input: `SetSelection` removes the offset before
// it changes `selection` and adds it again afterwards. An unpaired call would let the input drift
// sideways.
void ValueInputContent::UpdateSelectedPosition(bool add) {
    const float offset = box ? box->Settings()->selectedChoiceOffset : 0;
    if (offset != 0 && IsValidSelection() && input[selection]) {
        input[selection]->MoveX(add ? offset : -offset);
    }
}

// The retained interface.

void ValueInputContent::CreateNewUI() {
    if (!box || !box->worldObject) {
        return;
    }
    auto parent = UpdatePanel();
    if (typing.isTyping && box->Settings()->useTextTyping) {
        MultiContent::CreateObjectTyping(content, box, parent, /*addNoFlash=*/false, /*poolUnregister=*/false);
    } else {
        MultiContent::CreateObject(content, box, parent, /*addNoFlash=*/false, /*poolUnregister=*/false);
    }
    for (int i = 0; i < input.Count(); i++) {
        if (input[i]) {
            input[i]->CreateObject(i, box, parent, QARN_BIND(this, ValueInputChanged));
        }
    }
    auto icon = box->ChoiceIcon();
    // The icon object is created once and then reused; it is destroyed when there are no inputs or
    // the icon is gone.
    if (input.Count() > 0 && icon->HasIcon()) {
        if (!choiceIconObject) {
            choiceIconObject = icon->CreateObject(box->worldObject);
        }
        PlaceChoiceIconObject();
    } else if (choiceIconObject) {
        EngineWrapper::Destroy(choiceIconObject->Object());
        choiceIconObject = {};
    }
    CreatePortraitObject(portrait, portraitPosition);
}

void ValueInputContent::PlaceChoiceIconObject() {
    if (!choiceIconObject) {
        return;
    }
    const bool hidden = box->disableChoice || !box->Controlable() || !IsValidSelection() || !input[selection];
    choiceIconObject->Object()->SetActive(!hidden);
    if (!hidden) {
        box->ChoiceIcon()->SetObjectPosition(choiceIconObject, iconFadePos, input[selection]->bounds, contentBounds,
                                             scroll.y, box->Focused());
    }
}

// The immediate-mode interface.

void ValueInputContent::DrawPortrait(PortraitBoxPosition where) {
    // `portraitPosition` stays empty until `Init` has found a portrait with an image, so nothing
    // is drawn before that.
    if (portrait && portraitPosition && portraitPosition->boxPosition == where) {
        portraitPosition->Show(portrait, box->windowRect);
    }
}

void ValueInputContent::ShowBefore() {
    DrawPortrait(PortraitBoxPosition::Behind);
}

void ValueInputContent::ShowAfter() {
    DrawPortrait(PortraitBoxPosition::InFront);
}

// The scroll view or group makes positions relative to the content area, which is what the input
// bounds expect. The closing call must match the opening one, so both depend on the same local
// flag.
void ValueInputContent::ShowWindow() {
    box->SetGUIColor(false);
    DrawPortrait(PortraitBoxPosition::Within);
    const bool scrolled = box->Settings()->heightAdjustment == BoxHeightAdjustment::Scroll;
    if (scrolled) {
        scroll = IMGUI::BeginScrollView(contentBounds, scroll, Rect(0, 0, scrollRect.width, scrollRect.height));
    } else {
        IMGUI::BeginGroup(contentBounds);
    }
    if (typing.isTyping) {
        content->DoTyping(typing);
        // `DoTyping` can end the typing, so the flag is tested again to report the end in the same
        // pass.
        if (!typing.isTyping) {
            TextTypingFinished();
        }
    } else {
        MultiContent::Show(content);
    }
    for (int i = 0; i < input.Count(); i++) {
        if (input[i] && input[i]->ShowField(box, i, i == selection)) {
            ValueInputChanged(i);
        }
    }
    if (scrolled) {
        IMGUI::EndScrollView();
    } else {
        IMGUI::EndGroup();
    }
}

void ValueInputContent::ShowSelectionIcon() {
    if (!box || box->disableChoice || input.Count() == 0 || !box->Controlable() || !IsValidSelection() ||
        !input[selection]) {
        return;
    }
    auto icon = box->ChoiceIcon();
    if (!(box->Focused() || icon->showUnfocused) || !icon->HasIcon()) {
        return;
    }
    // Turns content coordinates into box coordinates: a y of 300 with a padding of 10, no tabs and
    // a scroll of 250 gives 60. An input wholly outside the visible area gets no icon; one partly
    // visible still does.
    Rect area = input[selection]->bounds;
    area.x += box->boxPadding.x;
    area.y += box->boxPadding.y + tabsTopOffset - scroll.y;
    if (area.y + area.height < contentBounds.y || area.y > contentBounds.y + contentBounds.height) {
        return;
    }
    DrawChoiceIcon(area.Moved(box->windowRect.Position()));
}

// Tooltips and clearing.

Ref<IContentSimple> ValueInputContent::GetTooltip(Vector2 position) {
    if (!box || box->IsClosing()) {
        return {};
    }
    // Converts the local copy of the position in place, so that it can be compared with the input
    // bounds.
    GetInBoxPosition(position);
    for (auto row : input) {
        if (row && row->tooltipContent && row->bounds.Contains(position)) {
            return row->tooltipContent;
        }
    }
    return {};
}

Ref<IContentSimple> ValueInputContent::GetSelectedTooltip() {
    return IsValidSelection() && input[selection] ? input[selection]->tooltipContent : Ref<IContentSimple>();
}

void ValueInputContent::Clear() {
    GUIBoxContent::Clear();
    for (auto row : input) {
        if (row) {
            row->ToPool();
        }
    }
}

}  // namespace QarnFramework
