/*
 * Holds the text, choices, tabs, data block and portrait of a box and works out where each of them
 * goes. Update, UpdateChoice and the setters only store values, some of them marking the content
 * as new; Init then runs the layout through CalculateContent. The layout goes from top to bottom,
 * passing on a running content height, then fits the box and starts over once if a scrollbar takes
 * away width. Between layouts the content listens to its data and choices, whose changes end in
 * Recalculate. The members that hold counts, columns and bounds are valid only after a layout.
 */
#include "framework/gui/contents/dialogue_content.h"

#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/header_content.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_position_setting.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/ui_choice_button_component.h"
#include "framework/gui/text/multi_content.h"
#include "framework/hud/combatant/combatant_hud_wrapper.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/menu/core/combatant_menu_part.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(DialogueContent, GUIBoxContent) {
    QARN_HOLDS(content, header, choice, oldChoice, data, tabRow, setPortrait, setPortraitPosition, portrait,
               portraitPosition);
}

DialogueContent::DialogueContent(const std::string& text, const std::string& name, Choices choices,
                                 Ref<IChoice> controller, int startSelection, Ref<IPortrait> speakerPortrait)
    : text(text), choice(std::move(choices)), setPortrait(speakerPortrait) {
    SetName(name);
    controlInterface = controller;
    // The choices are already in place from the initialiser list, which the limit on the selection
    // depends on.
    SetStartSelection(startSelection);
}

// Only the upper end is limited here: 5 with three choices becomes 2. A negative start passes
// through and is raised to 0 by LayOutChoices.
void DialogueContent::SetStartSelection(int startSelection) {
    selection = startSelection;
    // An empty list has no last index: the selection becomes -1.
    if (choice && selection > choice->Count() - 1) {
        selection = choice->Count() - 1;
    }
}

// Updates.

void DialogueContent::Update(const std::string& newText, const std::string& title, Choices choices, int startSelection,
                             Ref<IPortrait> speakerPortrait, bool resetScroll) {
    // Unregistering and keeping the old choices must come before the assignments below, since both
    // work on the list that `choice` still holds.
    UnregisterUpdates();
    KeepOldChoices();
    StorePortraitsUpdate();
    text = newText;
    SetName(title);
    choice = std::move(choices);
    setPortrait = speakerPortrait;
    SetStartSelection(startSelection);
    resetScrollPosition = resetScroll;
    // Without this mark, Init would return early and go on showing the old layout.
    SetNewContent(true);
}

// Swaps the choices alone. Text, title and portrait stay, and so does the selection, unless the
// new list is too short for it.
void DialogueContent::UpdateChoice(Choices choices, bool resetScroll) {
    // The choices that go stop reporting to this content, as with a whole update.
    UnregisterUpdates();
    KeepOldChoices();
    choice = std::move(choices);
    if (choice && selection > choice->Count() - 1) {
        selection = choice->Count() - 1;
    }
    resetScrollPosition = resetScroll;
    SetNewContent(true);
}

void DialogueContent::KeepOldChoices() {
    if (!Qarn::GUI()->IsNewUI() || !HasChoices()) {
        return;
    }
    // Choices replaced twice before the next build keep their widgets listed, so that none is left behind.
    oldChoice.AddRange(*choice);
    // The old selected button is told while `choice` still leads to it; after the swap, the same
    // index would find a new choice.
    if (auto selected = SelectedChoice(); selected && selected->choiceButtonComponent) {
        selected->choiceButtonComponent->Deselected();
    }
}

void DialogueContent::SetHeader(Ref<HeaderContent> value) {
    header = value;
    SetNewContent(true);
}

void DialogueContent::SetData(Ref<HUDWrapper> value) {
    // A block that is no longer shown stops reporting to this content; the next layout listens to the new one.
    if (data && !(data == value)) {
        data->UnregisterDisplayUpdate(QARN_BIND(this, Recalculate));
    }
    data = value;
}

// Stores the tabs without marking the content as new. The selected index is brought into range by
// InitTabs at the next layout.
void DialogueContent::SetTabs(const List<Ref<ChoiceContent>>& tabs, int selected) {
    tabRow.tabs = tabs;
    tabsSelection = selected;
}

// Answers a change in the data or in a choice. The choices refresh their own values at once, but
// the layout is only marked as due, so several changes in a row do not each cause one.
void DialogueContent::Recalculate() {
    if (choice) {
        for (auto entry : *choice) {
            if (entry->recalculate) {
                entry->recalculate();
            }
        }
    }
    markUpdate = true;
}

// Must be matched by UnregisterUpdates on the same data and choices, which is why that runs before
// either is replaced.
void DialogueContent::RegisterUpdates() {
    if (data) {
        data->RegisterDisplayUpdate(QARN_BIND(this, Recalculate));
    }
    if (choice) {
        for (auto entry : *choice) {
            entry->RegisterDisplayUpdate(QARN_BIND(this, Recalculate));
        }
    }
}

void DialogueContent::UnregisterUpdates() {
    if (data) {
        data->UnregisterDisplayUpdate(QARN_BIND(this, Recalculate));
    }
    if (choice) {
        for (auto entry : *choice) {
            entry->UnregisterDisplayUpdate(QARN_BIND(this, Recalculate));
        }
    }
}

// Tells whether the data or a choice has changed by itself since the last check. A pending update
// makes the question needless, so false is returned then without asking them.
bool DialogueContent::CheckTickUpdate() {
    if (markUpdate) {
        return false;
    }
    if (data && data->CheckTickUpdate()) {
        return true;
    }
    if (choice) {
        for (auto entry : *choice) {
            if (entry->Data() && entry->Data()->CheckTickUpdate()) {
                return true;
            }
        }
    }
    return false;
}

// Gives an empty reference for a missing list or an index outside it, including the -1 that an
// empty list leaves behind.
Ref<ChoiceContent> DialogueContent::SelectedChoice() const {
    return choice && selection >= 0 && selection < choice->Count() ? (*choice)[selection] : Ref<ChoiceContent>();
}

bool DialogueContent::ChoicesEnabled() const {
    return box && !box->disableChoice;
}

// An index out of range and a choice that stands for something other than a combatant both give an
// empty result.
Ref<Combatant> DialogueContent::GetChoiceCombatant(int index) const {
    if (!choice || index < 0 || index >= choice->Count()) {
        return {};
    }
    auto wrapper = As<CombatantHUDWrapper>((*choice)[index]->Data());
    return wrapper ? wrapper->Combatant() : Ref<Combatant>();
}

// The layout.

void DialogueContent::Init(Ref<GUIBox> owner) {
    // Repeated calls cost nothing until something marks the content as new; the first call always
    // passes, as there is no laid out text yet.
    if (!NewContent() && content) {
        return;
    }
    box = owner;
    if (box->uiComponent) {
        box->uiComponent->ToPoolRecalculate();
    }
    // This content does not listen while the layout runs, and registering afterwards takes in the
    // data and choices as they are now.
    UnregisterUpdates();
    auto settings = box->Settings();
    CalculateContent(box->bounds.width - (settings->boxPadding.x + settings->boxPadding.z), /*recalculated=*/false);
    RegisterUpdates();
    UpdatePortrait();
    ClearPortraitsUpdate();
    SetNewContent(false);
    newUIFirstHighlight = false;
    // The scroll position is normally kept across updates. It is corrected when a reset was asked
    // for, or when the new content ends above the old position.
    if (resetScrollPosition || scrollRect.height < scroll.y) {
        resetScrollPosition = false;
        UpdateScrollPosition();
    }
}

// Runs the whole layout for a given width. The values set first are counted or set anew in each
// run, so that a second pass does not add to the first.
void DialogueContent::CalculateContent(float baseWidth, bool recalculated) {
    auto settings = box->Settings();
    placedChoiceCount = 0;
    tabsTopOffset = 0;
    box->boxPadding = settings->boxPadding;
    const Vector4 padding = box->boxPadding;
    float tabsHeight = 0;

    // The gaps between columns are taken off before dividing: a width of 620 with two columns and
    // a spacing of 20 leaves 300 for each.
    const int columns = std::max(1, settings->textColumns);
    Rect textBounds(0, 0, (baseWidth - settings->textColumnSpacing * static_cast<float>(columns - 1)) / columns,
                    box->bounds.height - (padding.y + padding.w));
    InitTabs(tabRow, textBounds, tabsHeight);

    float contentHeight = 0;
    CreateDataContent(HUDWrapperPlacement::AboveContent, contentHeight, textBounds);
    if (contentHeight > 0) {
        textBounds.y = contentHeight + settings->lineSpacing;
    }
    // The stored text itself is changed, so a second pass works on codes that are already
    // replaced.
    TextHelper::ReplaceSpecialsIn(text);
    content = Make<MultiContent>(text, Ref<MultiContentIcon>(), Ref<Texture>(), textBounds, settings->lineSpacing,
                                 settings->alignment, settings->vAlignment, settings->heightAdjustment,
                                 settings->oneline && !HasChoices(), TextFormat(settings->textFormat), box->IconSize(),
                                 settings->textColumns, settings->textColumnSpacing);
    contentHeight = content->bounds.height;
    CreateDataContent(HUDWrapperPlacement::IgnoreContent, contentHeight, textBounds);
    // A copy is moved down for the lower block, so that `textBounds` keeps its place for the
    // choices.
    Rect below = textBounds;
    if (contentHeight > 0) {
        below.y = contentHeight + settings->lineSpacing;
    }
    CreateDataContent(HUDWrapperPlacement::BelowContent, contentHeight, below);
    // The choices are not bound to the text columns and get the full width back.
    textBounds.width = baseWidth;

    if (HasChoices()) {
        if (contentHeight > 0) {
            textBounds.y = contentHeight + settings->choiceOffsetToText;
        }
        LayOutChoices(textBounds, baseWidth, contentHeight);
    }

    // The box's height must be settled first, because PlaceContentBounds derives the visible area
    // from it.
    FitBoxHeight(baseWidth, contentHeight, tabsHeight);
    PlaceContentBounds(tabsHeight);
    // Whether a scrollbar is needed shows only now, and the bar takes width from the text. With a
    // width of 370, a bar of 16 and a padding of 4, all is laid out again at 350. `recalculated`
    // keeps this to a single repeat.
    if (!recalculated && contentHeight > contentBounds.height &&
        settings->heightAdjustment == BoxHeightAdjustment::Scroll) {
        CalculateContent(baseWidth - (ScrollbarWidth() + settings->scrollPadding), /*recalculated=*/true);
        return;
    }
    // Content that fits has nothing to scroll, so an old offset would only push it out of place.
    if (contentHeight <= contentBounds.height) {
        scroll.y = 0;
    }
    if (!HasChoices() || Is<Menu::Parts::CombatantMenuPart>(controlInterface)) {
        CalculateButtons();
    }
    // A row at the bottom can be placed only once the box's final height is known: 200 with a row
    // of 30 and a padding of 5 puts it at 165. The arrows are separate from the row and have to
    // follow it.
    if (settings->tabsPosition == TabsPosition::Bottom) {
        tabRow.contentBounds.y = box->bounds.height - tabRow.contentBounds.height - settings->tabsPadding.w;
        if (tabRow.scrollButtons) {
            for (auto arrow : {tabRow.leftArrow, tabRow.rightArrow}) {
                if (arrow) {
                    arrow->buttonBounds.y = tabRow.contentBounds.y;
                }
            }
        }
    }
    // The argument is the free height below the content, and it is negative where the content is
    // taller than its area.
    AdjustVerticalContentPosition(contentBounds.height - contentHeight);
    StartTextTyping();
    box->ContentUpdated();
}

void DialogueContent::FitBoxHeight(float baseWidth, float contentHeight, float tabsHeight) {
    auto settings = box->Settings();
    const Vector4 padding = box->boxPadding;
    if (settings->heightAdjustment == BoxHeightAdjustment::Auto && !box->forceSize) {
        float vertical = padding.y + padding.w;
        if (!tabRow.tabs.IsEmpty()) {
            // Tabs share the space with the padding on their side instead of adding to it. Tabs on
            // top with a height of 40 and paddings of 10 need 50, so content of 100 gives a box of
            // 150.
            vertical = settings->tabsPosition == TabsPosition::Bottom ? padding.y + std::max(padding.w, tabsHeight)
                                                                      : padding.w + std::max(padding.y, tabsHeight);
        }
        box->bounds.height = contentHeight + vertical;
        if (settings->useAutoMinHeight && box->bounds.height < settings->boxBounds.height) {
            box->bounds.height = settings->boxBounds.height;
        }
    } else if (settings->heightAdjustment == BoxHeightAdjustment::Scroll) {
        // A scrolling box keeps its height; the full content height goes into the scroll area
        // instead.
        scrollRect = Rect(padding.x, padding.y, baseWidth, contentHeight);
    }
}

void DialogueContent::PlaceContentBounds(float tabsHeight) {
    auto settings = box->Settings();
    const Vector4 padding = box->boxPadding;
    const float width = box->bounds.width - (padding.x + padding.z);
    const float height = box->bounds.height;
    if (tabRow.tabs.IsEmpty()) {
        contentBounds = Rect(padding.x, padding.y, width, height - (padding.y + padding.w));
    } else if (settings->tabsPosition == TabsPosition::Bottom) {
        contentBounds = Rect(padding.x, padding.y, width, height - (padding.y + std::max(padding.w, tabsHeight)));
    } else {
        const float top = std::max(padding.y, tabsHeight);
        contentBounds = Rect(padding.x, top, width, height - (top + padding.w));
        // Records how far the tabs push the content below its normal padding: a padding of 10 and
        // tabs of 40 give 30.
        tabsTopOffset = top - padding.y;
    }
}

// Lays the data block out if it belongs at this placement, and otherwise leaves everything as it
// is. The content height can only rise here, so a block shorter than what is already there changes
// nothing.
void DialogueContent::CreateDataContent(HUDWrapperPlacement placement, float& contentHeight, Rect textBounds) {
    if (!data || data->placement != placement || data->Elements().IsEmpty()) {
        return;
    }
    Rect area = textBounds;
    // The height starts at 0 because the block works out its own, and the result is read back from
    // `area`.
    area.height = 0;
    data->CreateHUDContent(box, /*adjustWidth=*/false, /*adjustHeight=*/true, area);
    if (area.height <= contentHeight) {
        return;
    }
    // A box that keeps its size does not grow for a block taller than its text area.
    if (box->Settings()->heightAdjustment == BoxHeightAdjustment::None && area.height > textBounds.height) {
        return;
    }
    contentHeight = area.height;
}

// Choices.

bool DialogueContent::IsPlaced(int index, Ref<ChoicePositionSetting>* placement) const {
    // A position of the choice's own goes before the one listed in the settings for its index.
    // Choices beyond the end of that list have none and join the normal flow.
    auto shown = (*choice)[index];
    Ref<ChoicePositionSetting> found = shown->CustomPosition();
    auto settings = box->Settings();
    if (!found && settings->choiceMode == ChoiceButtonMode::Position && index < settings->choicePosition.Count()) {
        found = settings->choicePosition[index];
    }
    // Callers who only need the yes or no may pass null.
    if (placement) {
        *placement = found;
    }
    return static_cast<bool>(found);
}

void DialogueContent::LayOutChoices(Rect& textBounds, float baseWidth, float& contentHeight) {
    auto settings = box->Settings();
    if (selection < 0) {
        selection = 0;
    } else if (selection >= ChoiceCount()) {
        selection = ChoiceCount() - 1;
    }
    // The titles come first for two reasons: their common width is taken off the buttons, and this
    // call counts the placed choices that the next line subtracts.
    const float titleColumn = InitChoiceTitles(textBounds);

    const int flowing = ChoiceCount() - placedChoiceCount;
    if (settings->choiceMode == ChoiceButtonMode::Circle || flowing < 1) {
        maxCol = colCount = 1;
        if (settings->choiceDefineWidth) {
            textBounds.width = settings->choiceWidth;
        }
    } else {
        // With `isMaxColumns`, two choices in a setting of four columns use only two, and so get
        // wider buttons.
        const int columns =
            settings->isMaxColumns ? std::min(settings->choiceColumns, flowing) : settings->choiceColumns;
        const int lines = ToInt(std::ceil(static_cast<float>(flowing) / static_cast<float>(std::max(1, columns))));
        const bool rowsFirst = settings->columnFill == ColumnFill::Horizontal;
        // `maxCol` is how many choices fill one line before the next starts, and `colCount` how
        // many such lines there are. Five choices in two columns give 2 and 3 when filled by rows,
        // but 3 and 2 when filled by columns.
        maxCol = rowsFirst ? columns : lines;
        colCount = rowsFirst ? lines : columns;
        if (settings->choiceDefineWidth) {
            textBounds.width = settings->choiceWidth;
        } else {
            // A lone choice takes the whole width. Otherwise a width of 400 with two columns, a
            // spacing of 10 and a title column of 60 leaves (400 - 10) / 2 - 60 = 135 for each
            // button.
            const int k = flowing == 1 ? 1 : std::max(1, columns);
            textBounds.width =
                (textBounds.width - settings->choiceSpacing.x * static_cast<float>(k - 1)) / k - titleColumn;
        }
    }

    const float largestButton = InitChoiceButtons(textBounds);
    if (settings->choiceMode == ChoiceButtonMode::Circle) {
        LayOutCircle(textBounds, baseWidth, largestButton, contentHeight);
    } else {
        LayOutList(textBounds, titleColumn, largestButton, contentHeight);
    }
    // The shift of the selected choice is added last, as SetPosition in the layout would overwrite
    // it.
    UpdateSelectedPosition(/*add=*/true);
}

// Lays out the titles and returns the width of their column with the gap to the buttons, or 0
// without titles. It also raises `placedChoiceCount`, so it must run once per layout, after the
// reset.
float DialogueContent::InitChoiceTitles(Rect textBounds) {
    auto settings = box->Settings();
    float titleColumn = 0;
    for (int i = 0; i < ChoiceCount(); i++) {
        auto shown = (*choice)[i];
        if (!shown->IconSize()) {
            shown->SetIconSize(box->IconSize());
        }
        Ref<ChoicePositionSetting> placement;
        bool fixedSize = false;
        if (IsPlaced(i, &placement)) {
            placedChoiceCount++;
            fixedSize = placement->setSize;
        }
        shown->InitTitle(textBounds, settings->buttonSettings, settings->choiceTitlePadding,
                         settings->choiceSetTitleWidth ? settings->choiceTitleWidth : -1, settings->alignmentTitle,
                         settings->vAlignmentTitle, /*adjustHeight=*/!fixedSize);
        if (shown->Title() && shown->titleBounds.width > titleColumn) {
            titleColumn = shown->titleBounds.width;
        }
    }
    // All titles get the widest one's width, so that the buttons beside them line up.
    if (titleColumn > 0) {
        for (auto shown : *choice) {
            shown->titleBounds.width = titleColumn;
        }
        titleColumn += settings->choiceSpacing.x;
    }
    return titleColumn;
}

// Returns the greatest button height, which the later steps need to even out the heights and to
// place the circle.
float DialogueContent::InitChoiceButtons(Rect textBounds) {
    auto settings = box->Settings();
    float largest = 0;
    for (int i = 0; i < ChoiceCount(); i++) {
        auto shown = (*choice)[i];
        Ref<ChoicePositionSetting> placement;
        if (IsPlaced(i, &placement) && placement->setSize) {
            shown->InitContent(box, Rect(textBounds.x, textBounds.y, placement->size.x, placement->size.y),
                               settings->buttonSettings, /*adjustHeight=*/false);
        } else {
            shown->InitContent(box, textBounds, settings->buttonSettings, /*adjustHeight=*/true);
        }
        largest = std::max(largest, shown->buttonBounds.height);
    }
    return largest;
}

// Choices with a fixed size are left alone. For the others, a set height goes before matching the
// tallest button.
void DialogueContent::AdjustChoiceHeight(int index, float largestButton) {
    auto settings = box->Settings();
    auto shown = (*choice)[index];
    Ref<ChoicePositionSetting> placement;
    if (!IsPlaced(index, &placement) || !placement->setSize) {
        if (settings->choiceDefineHeight) {
            shown->SetHeight(settings->choiceHeight);
        } else if (settings->cAdjustHeight) {
            shown->SetHeight(largestButton);
        }
    }
    // Aligning comes after the height is final, for fixed sizes as well.
    shown->AdjustVerticalContentPosition(settings->choiceTitleVerticalAlignment,
                                         settings->ownChoiceTitleIconVerticalAlignment,
                                         settings->choiceTitleIconVerticalAlignment, settings->buttonSettings);
}

void DialogueContent::LayOutCircle(Rect textBounds, float baseWidth, float largestButton, float& contentHeight) {
    auto settings = box->Settings();
    angleOffset = CircleStep();
    float start = 180 - settings->circleFirstOffset;
    if (settings->circleRotateSelection) {
        // Turning the start by the selected choice's share brings that choice to the first place.
        // With a step of 90, choice 1 selected and no first offset, the start is 270 and choice 1
        // lands on 270 - 90 = 180; inverted, 90 + 90 gives the same.
        const float turn = angleOffset * static_cast<float>(selection);
        start += settings->circleInverse ? -turn : turn;
    }
    // The circle is centred in the content, whatever width its buttons are given.
    circlePosition = Vector2(baseWidth * 0.5f, textBounds.y + settings->circleRadius +
                                                   GUIHelper::GetYAnchor(largestButton, settings->circleChoiceAnchor));
    int k = 0;
    for (int i = 0; i < ChoiceCount(); i++) {
        auto shown = (*choice)[i];
        AdjustChoiceHeight(i, largestButton);
        // A choice with its own position takes no place on the circle, so `k` does not advance and
        // the others close the gap.
        if (auto placement = shown->CustomPosition()) {
            shown->SetPosition(textBounds.Position() + placement->position, placement->anchor);
        } else {
            const float turn = angleOffset * static_cast<float>(k);
            shown->SetPosition(VectorHelper::CirclePosition(circlePosition, settings->circleRadius,
                                                            settings->circleInverse ? start + turn : start - turn),
                               settings->circleChoiceAnchor);
            k++;
        }
        contentHeight = std::max(contentHeight, shown->buttonBounds.YMax());
    }
}

float DialogueContent::CircleStep() const {
    auto settings = box->Settings();
    if (settings->circleUseFixedOffset) {
        return settings->circleFixedOffset;
    }
    const int onCircle = ChoiceCount() - placedChoiceCount;
    // An open arc has a choice at both ends, so three choices on 180 degrees stand 90 apart. On a
    // full circle the ends would meet, so the division is by the number of choices: four stand 90
    // apart.
    if (settings->circleDegree < 360) {
        return onCircle > 2 ? settings->circleDegree / static_cast<float>(onCircle - 1) : settings->circleDegree;
    }
    return onCircle >= 2 ? 360.0f / static_cast<float>(onCircle) : 360.0f;
}

// Places the choices in rows or columns, with placed ones in between. `textBounds` is a copy here,
// so moving it below the header does not affect the caller.
void DialogueContent::LayOutList(Rect textBounds, float titleColumn, float largestButton, float& contentHeight) {
    auto settings = box->Settings();
    if (header && settings->choiceMode == ChoiceButtonMode::List) {
        LayOutHeader(textBounds);
    }
    const bool rowsFirst = settings->columnFill == ColumnFill::Horizontal;
    const float offsetX = settings->choiceDefineWidth ? settings->choiceOffsetX : 0;
    Vector2 position = textBounds.Position();
    float top = textBounds.y;
    int line = 0;
    int flowed = 0;
    int inLine = 0;
    float lineHeight = 0;
    for (int i = 0; i < ChoiceCount(); i++) {
        auto shown = (*choice)[i];
        AdjustChoiceHeight(i, largestButton);
        Ref<ChoicePositionSetting> placement;
        if (IsPlaced(i, &placement)) {
            shown->SetPosition(textBounds.Position() + placement->position, placement->anchor);
            // A placed choice that reaches below the flow pushes the next ones under it. The line
            // height is cleared because `position.y` already includes it.
            if (shown->buttonBounds.YMax() > top) {
                top = shown->buttonBounds.YMax();
                position.y = top;
                lineHeight = 0;
            }
        } else {
            // The line is full. Filling by rows goes back to the left edge and down; filling by
            // columns goes back to the top and right.
            if (inLine >= maxCol) {
                line++;
                inLine = 0;
                if (rowsFirst) {
                    // Every row starts at the left edge; the title column stays with the choices' own titles.
                    position.x = textBounds.x + offsetX * static_cast<float>(line);
                    position.y += lineHeight + settings->choiceSpacing.y;
                } else {
                    position.y = top;
                    position.x =
                        (textBounds.width + settings->choiceSpacing.x + titleColumn) * static_cast<float>(line);
                }
                lineHeight = 0;
            } else if (flowed > 0) {
                if (rowsFirst) {
                    // One step covers a button, the gap and the title column: 135 + 10 + 60 = 205,
                    // so two columns end exactly at the 400 they were divided from.
                    position.x += textBounds.width + settings->choiceSpacing.x + titleColumn;
                } else {
                    position.x += offsetX;
                    position.y += lineHeight + settings->choiceSpacing.y;
                    lineHeight = 0;
                }
            }
            shown->SetPosition(position);
            // The tallest choice so far sets the distance to the next line, so that uneven heights
            // do not overlap.
            lineHeight = std::max(lineHeight, shown->buttonBounds.height);
            flowed++;
            inLine++;
        }
        contentHeight = std::max(contentHeight, shown->buttonBounds.YMax());
    }
    // With placed choices there is no regular grid, so it is reported as 1 by 1. This has to wait
    // until after the loop, which still reads `maxCol`.
    if (placedChoiceCount > 0) {
        maxCol = colCount = 1;
    }
}

void DialogueContent::LayOutHeader(Rect& textBounds) {
    auto settings = box->Settings();
    if (!header->IconSize()) {
        header->SetIconSize(box->IconSize());
    }
    bool anyTitle = false;
    bool anyInfo = false;
    // The header shows a title or an info column only if some choice has one; the search stops
    // once both are found.
    for (auto shown : *choice) {
        anyTitle = anyTitle || shown->titleLabel;
        anyInfo = anyInfo || shown->infoLabel;
        if (anyTitle && anyInfo) {
            break;
        }
    }
    // The first choice lends its widths to the header. It has been measured but not positioned
    // yet, so the vertical position comes from `textBounds`. The caller must have at least one
    // choice.
    auto first = (*choice)[0];
    auto headers = box->Headers();
    auto buttons = settings->buttonSettings;
    if (anyTitle) {
        header->InitTitle(Rect(first->titleBounds.x, textBounds.y, first->titleBounds.width, first->titleBounds.height),
                          headers, settings->alignmentTitle, settings->vAlignmentTitle);
    }
    const Rect button(first->buttonBounds.x, textBounds.y, first->buttonBounds.width, first->buttonBounds.height);
    header->InitContent(button, headers, buttons->alignment, buttons->vAlignment);
    if (anyInfo) {
        header->InitInfo(button, headers, buttons->alignmentInfo, buttons->vAlignmentInfo);
    }
    // Moves the caller's start line below the header, so that the choices follow under it.
    textBounds.y = header->Height() + headers->padding.w;
}

// Moves the selected choice sideways, or back again when `add` is false. The move back must come
// before the selection changes, or it would shift a different choice.
void DialogueContent::UpdateSelectedPosition(bool add) {
    const float offset = box ? box->Settings()->selectedChoiceOffset : 0;
    if (offset == 0) {
        return;
    }
    if (auto selected = SelectedChoice()) {
        selected->MoveX(add ? offset : -offset);
    }
}

void DialogueContent::UpdateScrollPosition() {
    if (!box) {
        return;
    }
    auto settings = box->Settings();
    // A circle that turns gradually to its selection brings the choice into view by itself, so
    // scrolling is left alone.
    if (settings->choiceMode == ChoiceButtonMode::Circle && settings->circleRotateSelection &&
        settings->circleInterpolate) {
        return;
    }
    // The first choice scrolls all the way up instead of just into view, so that the text above it
    // can be seen again.
    if (selection == 0) {
        scroll.y = 0;
    } else if (auto selected = SelectedChoice()) {
        const Rect button = selected->buttonBounds;
        if (button.y < scroll.y) {
            scroll.y = button.y;
        } else if (scroll.y + contentBounds.height < button.YMax()) {
            // Scrolls just far enough to show the button's lower edge: a view of 100 at offset 50
            // with a button ending at 180 moves to 80.
            scroll.y += button.YMax() - (scroll.y + contentBounds.height);
        }
    }
    if (scrollContentTransform) {
        scrollContentTransform->anchoredPosition = scroll;
    }
}

void DialogueContent::UpdatePortrait() {
    const auto before = portrait;
    auto selected = SelectedChoice();
    // The selected choice's own portrait goes before the speaker's, so the picture can change with
    // the selection.
    portrait = selected && selected->portrait ? selected->portrait : setPortrait;
    InitializePortrait(portrait);
    if (portrait && portrait->Image()) {
        // Clamping keeps the picture's opposite edge from bleeding in at the border when it is
        // scaled.
        portrait->Image()->wrap = TextureWrap::Clamp;
        auto settings = box->Settings();
        // The position is taken from the first source that has one: this content, the portrait,
        // the box's settings, then the general GUI settings.
        if (setPortraitPosition) {
            portraitPosition = setPortraitPosition;
        } else if (portrait->OwnPortraitPosition()) {
            portraitPosition = portrait->PortraitPosition();
        } else if (settings->ownPortraitPosition) {
            portraitPosition = settings->portraitPosition;
        } else {
            portraitPosition = Qarn::GUI()->Settings()->portraitPosition;
        }
    }
    // The object is made anew only when another portrait is shown, which includes going from one
    // to none.
    if (!(portrait == before)) {
        CreatePortraitObject(portrait, portraitPosition);
    }
}

}  // namespace QarnFramework
