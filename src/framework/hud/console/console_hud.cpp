/*
 * Shows the lines of the game's console in a HUD box as a single text, with an optional row of
 * tabs. The setting builds one list of console types and makes both the content and its tabs from
 * it, so a tab's index is also the index of its type. A change of the console only sets a flag,
 * which Tick turns into a request for new content. Init then lays out text, tabs and box,
 * ShowWindow draws the result in the immediate interface, and CreateNewUI builds objects for the
 * retained one. Clicks from both interfaces end in SelectTab and ScrollTabs.
 */
#include "framework/hud/console/console_hud.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_type.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/text/multi_content.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::UI {

QARN_CLASS(ConsoleHUDSetting, BaseHUDSetting) {
    QARN_STORED(consoleInvert, consoleAutoScrollDown, alwaysAutoScrollDown, useLayout, layout, allConsoleTypes);
    // These ids are the numbers that CreateTabs looks up in the registry of console types.
    QARN_STORED_WITH(consoleTypeID, Id(QarnDataType::ConsoleType));
    QARN_STORED(consoleTabs, enableTypeTooltip, consoleContentLayout, consoleAllTab, consoleAllTabFirst,
                consoleAllButton, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(gameState, variableCondition, image);
    QARN_MEANS(consoleInvert, "The newest lines come first.");
    QARN_MEANS(consoleAutoScrollDown, "New lines scroll the console down, while it is scrolled to its end.");
    QARN_MEANS(alwaysAutoScrollDown,
               "With `consoleAutoScrollDown`, new lines scroll down even when the player has scrolled up.");
    QARN_MEANS(useLayout, "The box is placed by the GUI layout of `layout` instead of its own position.");
    QARN_MEANS(layout, "The GUI layout that places the box, with `useLayout`.");
    QARN_MEANS(
        allConsoleTypes,
        "The console shows the lines of every console type; off, only of `consoleTypeID`, or of the tab chosen.");
    QARN_MEANS(consoleTypeID, "The console types shown, without `allConsoleTypes`.");
    QARN_MEANS(consoleTabs, "Each console type shown gets a tab that shows only its lines.");
    QARN_MEANS(enableTypeTooltip, "Pointing at a tab shows its console type's tooltip.");
    QARN_MEANS(consoleContentLayout, "How each tab is laid out.");
    QARN_MEANS(consoleAllTab, "With `consoleTabs`, a tab shows the lines of all types.");
    QARN_MEANS(consoleAllTabFirst, "The tab of `consoleAllTab` comes first; off, last.");
    QARN_MEANS(consoleAllButton, "The text and icon of the tab of `consoleAllTab`.");
    QARN_MEANS(useTitle, "The box shows `title` as its name.");
    QARN_MEANS(title, "The box's name in each language, with `useTitle`.");
    QARN_MEANS(gameState, "The HUD shows only while the game is in these states.");
    QARN_MEANS(variableCondition, "Conditions on game variables for the HUD to show.");
    QARN_MEANS(image, "Images drawn in the box, behind or before the lines.");
}

void ConsoleHUDSetting::SetData(Ref<DataObject> data) {
    // The base loads first, because the steps below replace parts of what it has read with values
    // in the older form.
    BaseHUDSetting::SetData(data);
    // Older projects kept the images flat, and the all tab's button as a list of texts.
    if (data->Contains<bool>("showBackground")) {
        image->SetData(data);
    }
    if (consoleAllTab && data->ContainsArray<DataObject>("allTypeButton")) {
        List<Ref<DataObject>> entries;
        data->Get("consoleAllButton", entries);
        consoleAllButton = Make<ContentButton>();
        consoleAllButton->DataUpgrade(entries);
    }
}

std::string ConsoleHUDSetting::GetTitle(Ref<IContentSimple> /*content*/) {
    return useTitle ? StatusPartEntry::InLanguage(title) : std::string();
}

bool ConsoleHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    return gameState->Check() && variableCondition->CheckVariables();
}

std::string ConsoleHUDSetting::Hidden(Ref<HUDInstance> /*instance*/) {
    // Takes the same two conditions as IsVisible, so a condition added to one of the methods
    // belongs in the other too.
    return HiddenBy(gameState.Get(), *variableCondition);
}

Ref<GUIBaseLayout> ConsoleHUDSetting::GetLayout() {
    return useLayout && layout ? layout->GetScreen() : Ref<GUIBaseLayout>();
}

// Gives the tabs their order and the content its filter. With 2 and 5 in `consoleTypeID`, the
// result is 2, 5 without an all tab, -1, 2, 5 with that tab first, and 2, 5, -1 with it last.
List<int> ConsoleHUDSetting::ShownTypes() const {
    // A list of its own: the entry of the all tab goes into it at every recreation, never into the setting's.
    List<int> types;
    if (allConsoleTypes) {
        for (int i = 0; i < Qarn::ConsoleTypes()->Count(); i++) {
            types.Add(i);
        }
    } else {
        types = consoleTypeID;
    }
    // The -1 is added only when there are tabs. Without them Lines may pass the whole list on as
    // type ids, and -1 is not one.
    if (consoleTabs && consoleAllTab) {
        if (consoleAllTabFirst) {
            types.Insert(0, -1);
        } else {
            types.Add(-1);
        }
    }
    return types;
}

// Makes exactly one tab for each entry, in the same order. Lines uses the selected tab's index to
// look up the type, so skipping an entry here would give every later tab the wrong lines.
List<Ref<ChoiceContent>> ConsoleHUDSetting::CreateTabs(const List<int>& types) {
    List<Ref<ChoiceContent>> tabs;
    for (int type : types) {
        if (type < 0) {
            // `consoleAllButton` has no default and may be unset. A fresh button then takes its
            // place, so that the tab still exists at its index.
            auto button = consoleAllButton ? consoleAllButton : Make<ContentButton>();
            tabs.Add(consoleContentLayout->GetChoiceContentForObject(button));
            continue;
        }
        auto consoleType = Qarn::ConsoleTypes()->Get(type);
        auto tab = consoleContentLayout->GetChoiceContentForSimple(consoleType);
        if (enableTypeTooltip) {
            // Flag and data go together: the tab carries its console type for the tooltip, with an
            // empty combatant. The all tab has no type and gets neither.
            tab->isTooltip = true;
            tab->SetData(Make<TooltipHUDWrapper>(consoleType, Ref<Combatant>()));
        }
        tabs.Add(tab);
    }
    return tabs;
}

Ref<GUIBoxContent> ConsoleHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    const List<int> types = ShownTypes();
    auto content = Make<ConsoleHUDContent>(hud, Ref<ConsoleHUDSetting>(this), types);
    if (consoleTabs) {
        // The first tab starts selected. Without this call the row of tabs stays empty, which is
        // how the other methods know that there are none.
        content->SetTabs(CreateTabs(types), 0);
    }
    return content;
}

Ref<HUDInstance> ConsoleHUDSetting::CreateInstance(Ref<HUDSetting> hud) {
    return Make<ConsoleHUDInstance>(hud, Ref<ConsoleHUDSetting>(this));
}

}  // namespace QarnFramework::UI

namespace QarnFramework {

QARN_CLASS(ConsoleHUDInstance, HUDInstance) {
    QARN_HOLDS(hudSettings);
}

// Names each member that holds references, the tab row and the two object lists included, but not
// plain values such as `consoleTypes` and the flags.
QARN_CLASS(ConsoleHUDContent, GUIBoxContent) {
    QARN_HOLDS(hudSetting, setting, content, tabRow, bgObject, fgObject);
}

namespace IMGUI = Engine::ImmediateGUI;

ConsoleHUDInstance::ConsoleHUDInstance(Ref<HUDSetting> settings, Ref<UI::ConsoleHUDSetting> hudSettings)
    : HUDInstance(settings), hudSettings(hudSettings) {}

// The content.

ConsoleHUDContent::ConsoleHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::ConsoleHUDSetting> setting,
                                     const List<int>& consoleTypes)
    : hudSetting(hudSetting), setting(setting), consoleTypes(consoleTypes) {
    // Recalculate only sets `markUpdate`, so ten console changes between two ticks lead to one
    // layout, not ten.
    Qarn::Game()->Console()->Changed() += QARN_BIND(this, Recalculate);
    registered = true;
    SetNewContent(true);
}

void ConsoleHUDContent::UnregisterChanges() {
    // A content that is dropped must not be kept alive by the console.
    if (registered) {
        // Takes off the same binding that the constructor added. The flag makes further calls do
        // nothing.
        Qarn::Game()->Console()->Changed() -= QARN_BIND(this, Recalculate);
        registered = false;
    }
}

// Does not ask for a new layout. During creation that is enough, as the constructor has already
// marked the content as new.
void ConsoleHUDContent::SetTabs(const List<Ref<ChoiceContent>>& tabs, int selected) {
    tabRow.tabs = tabs;
    tabsSelection = selected;
}

void ConsoleHUDContent::Clear() {
    GUIBoxContent::Clear();
    // CreateNewUI makes the images only while these lists are empty, so emptying them lets it
    // build the images again.
    bgObject.Clear();
    fgObject.Clear();
}

void ConsoleHUDContent::Tick() {
    GUIBoxContent::Tick();
    // Without a box nothing can be laid out. `markUpdate` stays set meanwhile and is handled by a
    // later tick.
    if (!box) {
        return;
    }
    if (markUpdate) {
        // The text is not rebuilt here; the mark makes the next Init do it.
        SetNewContent(true);
        markUpdate = false;
    }
    if (content) {
        TextTypingTick(content);
    }
    IsInterfaceTick();
}

void ConsoleHUDContent::Init(Ref<GUIBox> owner) {
    // Text that is still current is kept, and the scroll position with it.
    if (!NewContent() && content) {
        return;
    }
    box = owner;
    if (Qarn::GUI()->IsNewUI() && box->uiComponent) {
        box->uiComponent->ToPoolRecalculate();
    }
    bool scrollDown = false;
    if (setting->consoleAutoScrollDown) {
        constexpr float kTolerance = 0.001f;
        // Must come before CalculateContent, because the end is judged by the old layout. With a
        // view of 100 and an old text of 250, a scroll of 150 counts as the end and 120 does not.
        // The tolerance absorbs float rounding.
        scrollDown = setting->alwaysAutoScrollDown || scroll.y + contentBounds.height + kTolerance >= scrollRect.height;
    }
    auto settings = box->Settings();
    CalculateContent(box->bounds.width - settings->boxPadding.x - settings->boxPadding.z, /*recalced=*/false);
    if (scrollDown) {
        // Uses the new sizes: if the text has grown to 280 in a view of 100, the scroll becomes
        // 180.
        scroll.y = scrollRect.height - contentBounds.height;
    }
    SetNewContent(false);
}

std::string ConsoleHUDContent::Lines() const {
    auto console = Qarn::Game()->Console();
    const bool invert = setting->consoleInvert;
    if (setting->allConsoleTypes) {
        return console->GetLines(invert);
    }
    if (!tabRow.tabs.IsEmpty()) {
        // `tabsSelection` indexes the list from which the tabs were made. The all tab's -1 and an
        // index outside the list both lead to the lines of all types.
        const int shown = consoleTypes.GetOr(tabsSelection, -1);
        return shown < 0 ? console->GetLines(invert) : console->GetLines(shown, invert);
    }
    return console->GetLines(consoleTypes, invert);
}

// The order matters: the tabs come first for their height, then the text, then the box around
// both. `recalced` marks the second, narrower pass and keeps it from starting a third.
void ConsoleHUDContent::CalculateContent(float baseWidth, bool recalced) {
    auto settings = box->Settings();
    tabRow.scrollOffset = 0;
    tabsTopOffset = 0;
    box->boxPadding = settings->boxPadding;
    const Vector4 padding = box->boxPadding;
    Rect textBounds(0, 0, baseWidth, box->bounds.height - padding.y - padding.w);
    float tabsHeight = 0;
    InitTabs(tabRow, textBounds, tabsHeight);
    content =
        Make<MultiContent>(TextHelper::ReplaceSpecials(Lines()), Ref<MultiContentIcon>(), Ref<Texture>(), textBounds,
                           settings->lineSpacing, settings->alignment, settings->vAlignment, settings->heightAdjustment,
                           settings->oneline, settings->textFormat, box->IconSize(), 1, 10);
    StartTextTyping();
    const float textHeight = content->bounds.height;
    FitBox(baseWidth, textHeight, tabsHeight);
    // A scrollbar takes width from the text, and narrower text can wrap into more lines, so it has
    // to be measured again. With a width of 300, a scrollbar of 16 and a scroll padding of 4, the
    // second pass gets 280. Text that fits keeps the full width.
    if (!recalced && textHeight > contentBounds.height && settings->heightAdjustment == BoxHeightAdjustment::Scroll) {
        CalculateContent(baseWidth - (ScrollbarWidth() + settings->scrollPadding), /*recalced=*/true);
        // The inner pass has already done the steps below with the final sizes.
        return;
    }
    CalculateButtons();
    AdjustVerticalContentPosition(contentBounds.height - textHeight);
    box->ContentUpdated();
}

// Fits the box to the text, or the scroll area when the box scrolls, and then places text and
// tabs. The box's height has to be settled first, since both places are derived from it.
void ConsoleHUDContent::FitBox(float baseWidth, float textHeight, float tabsHeight) {
    auto settings = box->Settings();
    const Vector4 padding = box->boxPadding;
    const bool hasTabs = !tabRow.tabs.IsEmpty();
    const bool tabsBelow = settings->tabsPosition == TabsPosition::Bottom;
    // Tabs use up the padding on their side instead of adding to it. With a padding of 10, tabs of
    // 30 make the text start at 30, not 40, while tabs of 8 leave it at 10.
    const float top = hasTabs && !tabsBelow ? std::max(padding.y, tabsHeight) : padding.y;
    const float bottom = hasTabs && tabsBelow ? std::max(padding.w, tabsHeight) : padding.w;
    if (settings->heightAdjustment == BoxHeightAdjustment::Auto && !box->forceSize) {
        // A text of 100 with 30 above and 10 below gives a height of 140. With `useAutoMinHeight`,
        // a height of 200 in the settings would raise that to 200.
        box->bounds.height = textHeight + top + bottom;
        if (settings->useAutoMinHeight && box->bounds.height < settings->boxBounds.height) {
            box->bounds.height = settings->boxBounds.height;
        }
    } else if (settings->heightAdjustment == BoxHeightAdjustment::Scroll) {
        scrollRect = Rect(padding.x, padding.y, baseWidth, textHeight);
    }
    contentBounds = Rect(padding.x, top, box->bounds.width - padding.x - padding.z, box->bounds.height - top - bottom);
    if (hasTabs && !tabsBelow) {
        // Only what the tabs take beyond the padding: 20 for tabs of 30 and a padding of 10.
        tabsTopOffset = top - padding.y;
    }
    if (hasTabs && tabsBelow) {
        // Measured up from the lower edge, so it has to wait for the final height. A box of 140, a
        // row of 24 and a tab padding of 3 put the row at 113.
        tabRow.contentBounds.y = box->bounds.height - tabRow.contentBounds.height - settings->tabsPadding.w;
        for (auto arrow : {tabRow.leftArrow, tabRow.rightArrow}) {
            if (arrow && tabRow.scrollButtons) {
                // The arrows are drawn outside the row's group and do not move with it, so they
                // need the same y.
                arrow->buttonBounds.y = tabRow.contentBounds.y;
            }
        }
    }
}

// Tabs.

bool ConsoleHUDContent::TakesClicks() const {
    // A paused game blocks clicks unless the box has `inPause`; `disableChoice` blocks them in
    // both cases.
    return !box->disableChoice && (box->inPause || !Qarn::Game()->Paused());
}

void ConsoleHUDContent::TabClicked(int index) {
    if (tabRow.tabs.IsEmpty() || box->disableChoice) {
        return;
    }
    // Indices outside the row are ignored, apart from the two arrow values, which count only while
    // the row has scroll buttons.
    if (index >= 0 && index < tabRow.tabs.Count()) {
        SelectTab(index);
    } else if (tabRow.scrollButtons && (index == -1 || index == -2)) {
        ScrollTabs(/*toRight=*/index == -2);
    }
}

void ConsoleHUDContent::SelectTab(int index) {
    if (!tabRow.tabs[index]->Active()) {
        box->Audio()->PlayFail();
        return;
    }
    box->Audio()->PlayAccept();
    // Choosing the tab already shown plays the accept sound but causes no new layout.
    if (index != tabsSelection) {
        tabsSelection = index;
        SetNewContent(true);
    }
}

void ConsoleHUDContent::ScrollTabs(bool toRight) {
    // Scrolling stops with the last tab in front on one side and the first on the other. ShowTabs
    // uses the same limits to disable the arrows, so change both together.
    if (toRight ? tabRow.scrollOffset >= tabRow.tabs.Count() - 1 : tabRow.scrollOffset <= 0) {
        return;
    }
    box->Audio()->PlayCursorMove();
    if (toRight) {
        // The width is read before the offset grows, and on the way back after it shrinks, so both
        // directions use the same tab. From 0, with tabs 80 and 60 wide, two steps right give -80
        // and -140, and one step left returns to -80.
        tabRow.bounds.x -= tabRow.tabs[tabRow.scrollOffset]->buttonBounds.width;
        tabRow.scrollOffset++;
    } else {
        tabRow.scrollOffset--;
        tabRow.bounds.x += tabRow.tabs[tabRow.scrollOffset]->buttonBounds.width;
    }
    if (tabsRect) {
        // The retained row does not follow `tabRow.bounds` by itself, so its rectangle is moved
        // here, if there is one.
        tabsRect->anchoredPosition.x = tabRow.bounds.x;
    }
}

Ref<IContentSimple> ConsoleHUDContent::GetTooltip(Vector2 position) {
    if (!box || box->IsClosing() || tabRow.tabs.IsEmpty()) {
        return {};
    }
    return GetTabTooltip(position, tabRow);
}

bool ConsoleHUDContent::CheckClick(Vector2 /*position*/, float /*releasedAfter*/, bool& /*clickConsumed*/,
                                   bool& toForeground) {
    // The position plays no part here, as clicks on tabs are handled by ShowTabs and TabClicked.
    toForeground = hudSetting->clickToForeground;
    return true;
}

// Drawing.

void ConsoleHUDContent::ShowBefore() {
    setting->image->ShowBackground(box->windowRect);
}

void ConsoleHUDContent::ShowAfter() {
    setting->image->ShowForeground(box->windowRect);
}

void ConsoleHUDContent::ShowWindow() {
    if (!box || !content) {
        return;
    }
    IMGUI::SetTint(box->doFlash ? box->flashColor : box->color);
    if (box->controlable && box->focusable && !box->Focused()) {
        box->InactiveColor()->SetColors();
    }
    // Read once, so that the beginning and the end of the scroll view stay paired.
    const bool scrolled = box->Settings()->heightAdjustment == BoxHeightAdjustment::Scroll;
    Rect area = contentBounds;
    if (scrolled) {
        scroll = IMGUI::BeginScrollView(contentBounds, scroll, scrollRect);
        // Inside the scroll view the group must span the whole text; with the visible area alone,
        // the text further down would be cut off.
        area = scrollRect;
    }
    IMGUI::BeginGroup(area);
    if (typing.isTyping) {
        content->DoTyping(typing);
    } else {
        MultiContent::Show(content);
    }
    IMGUI::EndGroup();
    if (scrolled) {
        IMGUI::EndScrollView();
    }
    if (!tabRow.tabs.IsEmpty()) {
        // Drawn after the scroll view has ended, so the tabs stay in place while the text scrolls.
        ShowTabs();
    }
}

void ConsoleHUDContent::ShowTabs() {
    const auto skin = IMGUI::Skin();
    IMGUI::BeginGroup(tabRow.contentBounds);
    auto tabsSkin = box->Skins()->tabsSkin->Get();
    if (tabsSkin) {
        IMGUI::SetSkin(tabsSkin);
    }
    // The outer group is the window through which the row is seen and clips it. This inner one is
    // the row itself, which ScrollTabs shifts along x.
    IMGUI::BeginGroup(tabRow.bounds);
    for (int i = 0; i < tabRow.tabs.Count(); i++) {
        auto tab = tabRow.tabs[i];
        tab->SetInactiveAlpha(box, /*isTab=*/true);
        if (i == tabsSelection) {
            tab->SetSelectedSkin(box, /*isTab=*/true);
        } else {
            tab->SetCustomSkin();
        }
        // TabButton stands first in the condition so that it runs even when clicks are not taken.
        // A click changes the selection in mid-loop, so tabs already drawn keep their old look
        // until the next pass.
        if (box->TabButton(tab->buttonBounds) && TakesClicks()) {
            SelectTab(i);
        }
        ShowTab(tab);
        // Puts the row's skin back, so that one tab's skin does not carry over to the next.
        IMGUI::SetSkin(tabsSkin ? tabsSkin : skin);
    }
    IMGUI::EndGroup();
    IMGUI::EndGroup();
    if (tabRow.scrollButtons) {
        for (bool toRight : {false, true}) {
            auto arrow = toRight ? tabRow.rightArrow : tabRow.leftArrow;
            if (!arrow) {
                continue;
            }
            arrow->SetActive(toRight ? tabRow.scrollOffset < tabRow.tabs.Count() - 1 : tabRow.scrollOffset > 0);
            arrow->SetInactiveAlpha(box, /*isTab=*/true);
            if (box->TabButton(arrow->buttonBounds) && arrow->Active() && TakesClicks()) {
                ScrollTabs(toRight);
            }
            ShowTab(arrow);
        }
    }
    // The caller's skin returns here, as the tabs' skin may have replaced it.
    IMGUI::SetSkin(skin);
}

void ConsoleHUDContent::ShowTab(Ref<ChoiceContent> tab) {
    IMGUI::BeginGroup(tab->buttonBounds);
    tab->ShowContent(box);
    tab->ShowInfo(box);
    // Whatever tint the tab was drawn with, the box's colour applies again to what follows.
    IMGUI::SetTint(box->color);
    IMGUI::EndGroup();
}

void ConsoleHUDContent::CreateNewUI() {
    if (!Qarn::GUI()->IsNewUI() || !box || !box->worldObject) {
        return;
    }
    auto parent = UpdatePanel();
    if (typing.isTyping && box->Settings()->useTextTyping) {
        MultiContent::CreateObjectTyping(content, box, parent, /*addNoFlash=*/false, /*poolUnregister=*/false);
    } else {
        MultiContent::CreateObject(content, box, parent, /*addNoFlash=*/false, /*poolUnregister=*/false);
    }
    CreateTabsObjects(tabRow, QARN_BIND(this, TabClicked));
    auto images = setting->image;
    // Made once and kept through later calls until Clear empties the list, while the text and the
    // tabs are created on each call.
    if (bgObject.IsEmpty() && !images->backgroundImage.IsEmpty()) {
        bgObject = images->CreateBackground(box);
    }
    if (fgObject.IsEmpty() && !images->foregroundImage.IsEmpty()) {
        fgObject = images->CreateForeground(box);
    }
    if (box->uiComponent) {
        // Comes last, when the new objects are already there to be coloured.
        box->uiComponent->UpdateColors();
    }
}

}  // namespace QarnFramework
