/*
 * Turns combatants into the contents of menu boxes: a page for one combatant, a list with an entry
 * for each, or a bestiary page. A display picks one of its pages by index and passes its own
 * options on; the page works out the title and the HUD elements and wraps each combatant with them
 * for drawing. The methods come in pairs: a Get method creates the content when a box is filled,
 * and the matching Update method refreshes that content in place. A change to what one of a pair
 * shows usually belongs in the other too.
 */
#include "framework/menu/core/combatant_information_display.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_skin.h"
#include "framework/gui/choices/page_keys.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/hud/bestiary/bestiary_hud_content.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/combatant/combatant_hud_wrapper.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(CombatantPage, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(useTitle, useHUD, minUpdateTimeout, statusElement);
    QARN_MEANS(useTitle, "The page shows `title` as the box's title; codes take the combatant.");
    QARN_MEANS(title, "The page's title in each language, with `useTitle`.");
    QARN_MEANS(useHUD, "The page shows the elements of the combatant HUD `hudID` instead of `statusElement`.");
    QARN_MEANS(hudID, "The combatant HUD whose elements the page shows, with `useHUD`.");
    QARN_MEANS(
        minUpdateTimeout,
        "The least time in seconds between two rebuilds of the page after its content changed, without `useHUD`.");
    QARN_MEANS(statusElement, "What the page shows of the combatant, without `useHUD`.");
}

// This display finds its combatants itself, from the scope and the given combatant's group.
// CombatantListInformationDisplay gets a ready list from its caller instead.
QARN_CLASS(CombatantInformationDisplay, BaseCombatantInformationDisplay) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(scope, isButton, allowDragSort, showChoiceIcon, customSkin);
    QARN_MEANS(guiBoxID, "The GUI box of the pages.");
    QARN_MEANS(scope,
               "Whom the pages show: the screen's user alone, or as a list the battle group, the whole group, those "
               "outside battle, the reserve, or the group with the battle members first.");
    QARN_MEANS(isButton, "In a list, each combatant is a button that can be chosen.");
    QARN_MEANS(allowDragSort, "In a list, the combatants can be put in another order by dragging them.");
    QARN_MEANS(showChoiceIcon, "In a list, the selection icon shows even while the box does not take choices.");
    QARN_MEANS(customSkin, "A skin of its own that the combatants' entries are drawn with.");
}

QARN_CLASS(BaseCombatantInformationDisplay, BaseData) {
    QARN_STORED(pageKeys, page);
    QARN_MEANS(pageKeys, "The keys that turn the pages, when there are two or more.");
    QARN_MEANS(page, "The pages, shown one at a time.");
}

QARN_CLASS(CombatantListInformationDisplay, BaseCombatantInformationDisplay) {
    QARN_STORED(isButton, showChoiceIcon, customSkin);
    QARN_MEANS(isButton, "Each combatant of the list is a button that can be chosen.");
    QARN_MEANS(showChoiceIcon, "The selection icon shows even while the box does not take choices.");
    QARN_MEANS(customSkin, "A skin of its own that the combatants' entries are drawn with.");
}

namespace {

std::string RawTitle(const List<std::string>& title) {
    return title.GetOr(Qarn::Game()->Language());
}

Ref<UI::CombatantHUDSetting> CombatantHUD(int hudID) {
    auto hud = Qarn::HUDs()->Get(hudID);
    // The type is checked before the cast, so a HUD of another kind gives none, just as a missing
    // one does.
    return hud && hud->type == HUDType::Combatant ? As<UI::CombatantHUDSetting>(hud->settings)
                                                  : Ref<UI::CombatantHUDSetting>();
}

std::string ReplaceAll(std::string text, const std::string& code, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains the code is not
    // replaced again, which would never end. With the value "A%n", the text "%n!" becomes "A%n!"
    // and the next search starts at position 3. The code must not be empty.
    for (auto at = text.find(code); at != std::string::npos; at = text.find(code, at + value.size())) {
        text.replace(at, code.size(), value);
    }
    return text;
}

/// The shown members of a scope, in the group's order.
List<Ref<Combatant>> ScopeMembers(Ref<Combatant> combatant, MenuCombatantScope scope) {
    List<Ref<Combatant>> members;
    auto group = combatant->Group();
    // Hidden members are taken out before sorting, so the result's indices count only shown
    // members. The combatant is used unchecked, so callers must rule out none first.
    group->GetMembers(scope, members);
    members.RemoveIf([&group](const Ref<Combatant>& member) { return group->IsHiddenMember(member); });
    group->SortVisual(members);
    return members;
}

}  // namespace

// A page

std::string CombatantPage::GetTitle(Ref<Combatant> combatant) const {
    if (!combatant || !useTitle) {
        return {};
    }
    // The name goes in first, and the faction texts are then replaced in the result.
    const std::string named = ReplaceAll(RawTitle(title), "%n", combatant->GetName());
    auto faction = combatant->Faction();
    // A combatant without a faction still goes through a replacement, so that faction codes are
    // handled in that case too.
    return faction ? faction->ReplaceFactionTexts(named) : FactionSetting::ReplaceFactionTextsEmpty(named);
}

List<Ref<HUDStatus>> CombatantPage::GetHUDElements() const {
    if (!useHUD) {
        return statusElement;
    }
    auto hud = CombatantHUD(hudID);
    // An unusable HUD gives an empty list; statusElement is not used as a substitute while useHUD
    // is on.
    return hud ? hud->element : List<Ref<HUDStatus>>();
}

float CombatantPage::GetHUDMinUpdateTimeout() const {
    if (!useHUD) {
        return minUpdateTimeout;
    }
    auto hud = CombatantHUD(hudID);
    // As with the elements, the page's own value does not step in when the HUD cannot be used; the
    // result is then 0.
    return hud ? hud->minUpdateTimeout : 0;
}

Ref<DialogueContent> CombatantPage::GetCombatantPage(Ref<IChoice> parent, Ref<Combatant> combatant,
                                                     Ref<IPortrait> portrait) const {
    // Passing nullopt means the content has no choices at all, which is different from an empty
    // list of them. Without a combatant, it keeps an empty title and gets no HUD data.
    auto content = Make<DialogueContent>("", GetTitle(combatant), std::nullopt, parent, 0, portrait);
    if (combatant) {
        content->SetData(Make<CombatantHUDWrapper>(combatant, GetHUDElements()));
    }
    return content;
}

void CombatantPage::UpdateCombatantPage(Ref<DialogueContent> content, Ref<Combatant> combatant,
                                        Ref<IPortrait> portrait) const {
    content->Update("", GetTitle(combatant), std::nullopt, 0, portrait, /*resetScroll=*/false);
    // The data is set even without a combatant, because the content is reused and would otherwise
    // go on showing the previous one. Both branches are cast to the same reference type, as the
    // conditional operator needs a common one.
    content->SetData(combatant ? Ref<HUDWrapper>(Make<CombatantHUDWrapper>(combatant, GetHUDElements()))
                               : Ref<HUDWrapper>());
}

// Makes one entry for each combatant, in the list's order, so an index in the list is also the
// index of its entry. Callers rely on this when they select a combatant.
List<Ref<ChoiceContent>> CombatantPage::CombatantChoices(const List<Ref<Combatant>>& list, bool isButton,
                                                         Ref<CustomChoiceSkin> customSkin) const {
    List<Ref<ChoiceContent>> choices;
    for (auto member : list) {
        // The entry has no display content of its own; what it shows comes from the HUD data set
        // next.
        auto choice = Make<ChoiceContent>(Ref<DisplayContent>());
        choice->SetData(Make<CombatantHUDWrapper>(member, GetHUDElements()));
        choice->isButton = isButton;
        choice->isTooltip = true;
        if (customSkin) {
            customSkin->SetSkin(choice);
        }
        choices.Add(choice);
    }
    return choices;
}

std::string CombatantPage::ListTitle(const List<Ref<Combatant>>& list) const {
    if (!useTitle) {
        return {};
    }
    // The title's codes are filled in from the first combatant, not from the selected one. An
    // empty list has nobody to fill them in from, so the title is returned as written.
    return list.IsEmpty() ? RawTitle(title) : GetTitle(list[0]);
}

Ref<DialogueContent> CombatantPage::GetCombatantPage(Ref<IChoice> parent, Ref<Combatant> combatant,
                                                     MenuCombatantScope scope, bool isButton, bool showChoiceIcon,
                                                     Ref<CustomChoiceSkin> customSkin) const {
    // A scope of just the current combatant is shown as a plain page, so the button, icon and skin
    // options do not apply.
    if (scope == MenuCombatantScope::Current) {
        return GetCombatantPage(parent, combatant, Ref<IPortrait>());
    }
    // Without a combatant there is no group to take members from, so the content stays empty.
    if (!combatant) {
        return Make<DialogueContent>("", "", std::nullopt, parent);
    }
    const auto members = ScopeMembers(combatant, scope);
    // Selects the given combatant's entry. If it is third among the members the selection is 2; if
    // it is not among them, for example because it is hidden, IndexOf gives a negative number and
    // max turns that into 0.
    auto content = Make<DialogueContent>("", ListTitle(members),
                                         DialogueContent::Choices(CombatantChoices(members, isButton, customSkin)),
                                         parent, std::max(members.IndexOf(combatant), 0));
    content->SetDisabledChoiceIcon(showChoiceIcon);
    return content;
}

void CombatantPage::UpdateCombatantPage(Ref<DialogueContent> content, Ref<Combatant> combatant,
                                        MenuCombatantScope scope, bool isButton, bool showChoiceIcon,
                                        Ref<CustomChoiceSkin> customSkin) const {
    if (scope == MenuCombatantScope::Current) {
        UpdateCombatantPage(content, combatant, Ref<IPortrait>());
        return;
    }
    if (!combatant) {
        // Clears the title and the choices, so nothing of the earlier combatant's group stays in
        // the reused content.
        content->Update("", "", std::nullopt, 0, {}, /*resetScroll=*/false);
    } else {
        const auto members = ScopeMembers(combatant, scope);
        // The members are collected again on each update, so those who joined, left or were
        // reordered show up. The selection again follows the combatant, and the scroll position is
        // kept.
        content->Update("", ListTitle(members),
                        DialogueContent::Choices(CombatantChoices(members, isButton, customSkin)),
                        std::max(members.IndexOf(combatant), 0), {}, /*resetScroll=*/false);
    }
    content->SetDisabledChoiceIcon(showChoiceIcon);
}

Ref<DialogueContent> CombatantPage::GetCombatantPage(Ref<IChoice> parent, const List<Ref<Combatant>>& list,
                                                     bool isButton, bool showChoiceIcon,
                                                     Ref<CustomChoiceSkin> customSkin) const {
    auto content = Make<DialogueContent>(
        "", ListTitle(list), DialogueContent::Choices(CombatantChoices(list, isButton, customSkin)), parent);
    // ListTitle would return the unfilled title for an empty list. This version shows no title
    // then, unlike the one that works with a scope.
    if (list.IsEmpty()) {
        content->SetName("");
    }
    content->SetDisabledChoiceIcon(showChoiceIcon);
    return content;
}

void CombatantPage::UpdateCombatantPage(Ref<DialogueContent> content, const List<Ref<Combatant>>& list, bool isButton,
                                        bool showChoiceIcon, Ref<CustomChoiceSkin> customSkin) const {
    const std::string shownTitle = list.IsEmpty() ? std::string() : ListTitle(list);
    // Starts over at the first entry with the scroll position reset, whereas the update for a
    // scope keeps the scroll and follows its combatant.
    content->Update("", shownTitle, DialogueContent::Choices(CombatantChoices(list, isButton, customSkin)), 0, {},
                    /*resetScroll=*/true);
    content->SetDisabledChoiceIcon(showChoiceIcon);
}

// Besides the title and the elements, a bestiary page takes the least time between rebuilds, which
// the other pages here do not use. The choice of showOkCancel is made here only, as
// UpdateBestiaryPage does not take it.
Ref<BestiaryHUDContent> CombatantPage::GetBestiaryPage(Ref<IChoice> parent, Ref<Combatant> combatant, int portraitType,
                                                       bool showOkCancel) const {
    if (!combatant) {
        // Without a combatant, the page gets an empty title, -1 as its portrait type, no elements
        // and a timeout of 0. UpdateBestiaryPage passes the same values in that case.
        return Make<BestiaryHUDContent>(nullptr, "", -1, parent, List<Ref<HUDStatus>>(), 0, showOkCancel);
    }
    return Make<BestiaryHUDContent>(combatant, GetTitle(combatant), portraitType, parent, GetHUDElements(),
                                    GetHUDMinUpdateTimeout(), showOkCancel);
}

void CombatantPage::UpdateBestiaryPage(Ref<BestiaryHUDContent> content, Ref<IChoice> parent, Ref<Combatant> combatant,
                                       int portraitType) const {
    // No content means there is nothing to refresh, so this can be called before a page was
    // created.
    if (!content) {
        return;
    }
    if (!combatant) {
        content->Update(nullptr, "", -1, parent, {}, 0);
    } else {
        // Elements and timeout are looked up again, so a change of the HUD's settings reaches an
        // existing page.
        content->Update(combatant, GetTitle(combatant), portraitType, parent, GetHUDElements(),
                        GetHUDMinUpdateTimeout());
    }
}

// The displays

// Older data kept the page key settings in the display itself.
void BaseCombatantInformationDisplay::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // This key marks the older layout. The display's whole data is handed on, since the page key
    // fields lie directly in it, and they are applied after the normal loading so that they win.
    if (data->Contains<bool>("usePageKeys")) {
        pageKeys->SetData(data);
    }
}

// The index is used unchecked here and in the methods below, so callers must keep it from 0 to the
// number of pages minus 1. A display without pages has no valid index.
Ref<DialogueContent> BaseCombatantInformationDisplay::GetPage(Ref<IChoice> parent, Ref<Combatant> combatant,
                                                              int index) {
    return page[index]->GetCombatantPage(parent, combatant, Ref<IPortrait>());
}

void BaseCombatantInformationDisplay::UpdatePage(Ref<DialogueContent> content, Ref<Combatant> combatant, int index) {
    page[index]->UpdateCombatantPage(content, combatant, Ref<IPortrait>());
}

Ref<BestiaryHUDContent> BaseCombatantInformationDisplay::GetBestiaryPage(Ref<IChoice> parent, Ref<Combatant> combatant,
                                                                         int portraitType, int index,
                                                                         bool showOkCancel) {
    return page[index]->GetBestiaryPage(parent, combatant, portraitType, showOkCancel);
}

void BaseCombatantInformationDisplay::UpdateBestiaryPage(Ref<BestiaryHUDContent> content, Ref<IChoice> parent,
                                                         Ref<Combatant> combatant, int portraitType, int index) {
    page[index]->UpdateBestiaryPage(content, parent, combatant, portraitType);
}

Ref<DialogueContent> CombatantInformationDisplay::GetPage(Ref<IChoice> parent, Ref<Combatant> combatant, int index) {
    if (scope == MenuCombatantScope::Current) {
        return BaseCombatantInformationDisplay::GetPage(parent, combatant, index);
    }
    auto content = page[index]->GetCombatantPage(parent, combatant, scope, isButton, showChoiceIcon, customSkin);
    // Applies only to lists, as a page for the current combatant alone returns earlier and has no
    // entries to drag.
    content->SetAllowChoiceDragSort(allowDragSort);
    return content;
}

void CombatantInformationDisplay::UpdatePage(Ref<DialogueContent> content, Ref<Combatant> combatant, int index) {
    if (scope == MenuCombatantScope::Current) {
        BaseCombatantInformationDisplay::UpdatePage(content, combatant, index);
        return;
    }
    // Drag sorting is not passed on here; it is set when GetPage creates the content. The content
    // should therefore come from GetPage of this same display.
    page[index]->UpdateCombatantPage(content, combatant, scope, isButton, showChoiceIcon, customSkin);
}

Ref<DialogueContent> CombatantListInformationDisplay::GetPage(Ref<IChoice> parent, const List<Ref<Combatant>>& list,
                                                              int index) {
    // The list is shown as given: hidden members are not taken out and nothing is sorted, so the
    // caller decides both.
    return page[index]->GetCombatantPage(parent, list, isButton, showChoiceIcon, customSkin);
}

void CombatantListInformationDisplay::UpdatePage(Ref<DialogueContent> content, const List<Ref<Combatant>>& list,
                                                 int index) {
    // As this resets selection and scroll, calling it for a small change in a long list sends the
    // player back to the top.
    page[index]->UpdateCombatantPage(content, list, isButton, showChoiceIcon, customSkin);
}

}  // namespace QarnFramework
