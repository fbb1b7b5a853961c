/*
 * Lists the user's status values with their next upgrades and lets the player learn one.
 * CreateChoices fills statusChoice and upgrades side by side, and current is the index into both
 * that the description, the preview and Learn use. A chosen entry is learnt at once or after
 * learnQuestion, whose answer arrives in QuestionClosed. Learning marks the part for a refresh,
 * and Refresh builds both lists again from the user's new state.
 */
#include "framework/menu/parts/status_value_upgrade_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/items/shortcuts/status_value_leaf_shortcut.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(StatusValueUpgradeMenuPart, BaseMenuPart) {
    QARN_STORED(closeAfter, closeAfterNoReturn, closeAfterAll);
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(addUpgradeable, addNotUpgradeable, addNoUpgradeReq, addNoUpgrade, hideMaxed, backButton, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(enableTooltip, contentLayout, headerTexts, useAdvancedLayout, upgradeableContentLayout,
                notUpgradeableContentLayout, noUpgradeReqContentLayout, noUpgradeContentLayout, showLearnQuestion,
                learnQuestion);
    QARN_HOLDS(box, statusChoice, upgrades);
    QARN_MEANS(closeAfter, "After an upgrade is learnt, the screen closes and goes back to what opened it.");
    QARN_MEANS(closeAfterNoReturn,
               "With `closeAfter`, the screen closes without going back to the screen or event that opened it.");
    QARN_MEANS(closeAfterAll, "With `closeAfter` and `closeAfterNoReturn`, every open screen closes.");
    QARN_MEANS(guiBoxID2, "The GUI box of the status values and their upgrades.");
    QARN_MEANS(addUpgradeable, "Status values whose next upgrade the user can learn now are listed.");
    QARN_MEANS(addNotUpgradeable, "Status values whose next upgrade the user cannot pay for are listed.");
    QARN_MEANS(addNoUpgradeReq, "Status values whose next upgrade's requirements the user does not meet are listed.");
    QARN_MEANS(addNoUpgrade, "Status values without an upgrade are listed.");
    QARN_MEANS(hideMaxed, "Upgrades that are learnt to their last level count as no upgrade.");
    QARN_MEANS(backButton, "Adds a back entry to the list.");
    QARN_MEANS(useTitle, "The box shows `title` as its title.");
    QARN_MEANS(title, "The box's title in each language, with `useTitle`.");
    QARN_MEANS(enableTooltip, "Pointing at an entry shows its tooltip.");
    QARN_MEANS(contentLayout, "How each entry is laid out, where no layout of `useAdvancedLayout` applies.");
    QARN_MEANS(headerTexts, "Column headers shown above the list.");
    QARN_MEANS(useAdvancedLayout, "Each state of an upgrade has its own layout below.");
    QARN_MEANS(upgradeableContentLayout, "How an upgrade that can be learnt is laid out, with `useAdvancedLayout`.");
    QARN_MEANS(notUpgradeableContentLayout,
               "How an upgrade that cannot be paid for is laid out, with `useAdvancedLayout`.");
    QARN_MEANS(noUpgradeReqContentLayout,
               "How an upgrade whose requirements fail is laid out, with `useAdvancedLayout`.");
    QARN_MEANS(noUpgradeContentLayout, "How a status value without an upgrade is laid out, with `useAdvancedLayout`.");
    QARN_MEANS(showLearnQuestion, "Learning an upgrade asks `learnQuestion` first.");
    QARN_MEANS(learnQuestion, "The question asked before an upgrade is learnt, with `showLearnQuestion`.");
}

void StatusValueUpgradeMenuPart::SetData(Ref<DataObject> data) {
    BaseMenuPart::SetData(data);
    if (data->Contains<bool>("addBack")) {
        backButton->DataUpgrade(data, "addBack", "backFirst");
    }
}

// What the screen asks

bool StatusValueUpgradeMenuPart::IsOpened() {
    return box && box->IsOpened();
}

bool StatusValueUpgradeMenuPart::IsFocused() {
    return box && box->Focused();
}

bool StatusValueUpgradeMenuPart::FocusFirst() {
    if (!box) {
        return false;
    }
    box->SetFocus();
    return true;
}

bool StatusValueUpgradeMenuPart::ShowFirstDescription() {
    if (!IsFocused() || !statusChoice.HasIndex(current)) {
        return false;
    }
    ShowSelection();
    return true;
}

void StatusValueUpgradeMenuPart::Show(Ref<MenuScreen> owner) {
    screen = owner;
    WatchUser(MenuUser());
    Show();
}

void StatusValueUpgradeMenuPart::Show() {
    // A screen that remembers selections keeps the old index, which may no longer fit the new
    // list; ShowUpgrades clamps it.
    if (!screen || !screen->RememberSelection()) {
        current = 0;
    }
    ShowUpgrades();
}

void StatusValueUpgradeMenuPart::Refresh() {
    markRefresh = false;
    // The mark is lowered even without an active box. Nothing needs building then, since the next
    // Show makes the lists anew.
    if (GUIBox::IsActive(box)) {
        ShowUpgrades();
    }
}

void StatusValueUpgradeMenuPart::ChangeCombatant(Ref<Combatant> /*old*/) {
    WatchUser(MenuUser());
    MarkRefresh();
}

void StatusValueUpgradeMenuPart::Close(bool closeImmediately) {
    // The watch ends before the check on the box, so that it is also released when the box is
    // already gone.
    WatchUser({});
    if (!GUIBox::IsActive(box)) {
        return;
    }
    if (closeImmediately) {
        box->SetOutDone();
        box = {};
    } else {
        // Closed empties box only after an Exit closing, so another behaviour here would leave the
        // part holding its old box.
        box->InitOut(GUIBoxClosingBehaviour::Exit);
    }
}

// The list

UpgradeDisplayType StatusValueUpgradeMenuPart::StateOf(Ref<StatusValueLeafShortcut> entry, Ref<Combatant> user) {
    auto leaf = entry ? entry->Setting() : Ref<StatusValueLeaf>();
    if (!leaf) {
        return UpgradeDisplayType::NoUpgrade;
    }
    if (leaf->CanLearn(user)) {
        return UpgradeDisplayType::Upgradeable;
    }
    return leaf->CheckRequirements(user) ? UpgradeDisplayType::CostsFail : UpgradeDisplayType::RequirementsFail;
}

// The class's development is asked only where the combatant's own offers no leaf.
Ref<StatusValueLeafShortcut> StatusValueUpgradeMenuPart::UpgradeOf(int statusID, Ref<Combatant> user) {
    Ref<StatusValueLeafShortcut> entry;
    if (auto own = user->Status()->Development()) {
        entry = own->GetUpgrade(statusID, user, hideMaxed);
    }
    // This local hides the list index of the same name for the rest of the method.
    auto current = user->Class()->Current();
    auto classDevelopment = current ? current->Development() : Ref<StatusDevelopment>();
    if (classDevelopment && (!entry || !entry->Setting())) {
        entry = classDevelopment->GetUpgrade(statusID, user, hideMaxed);
    }
    if (!entry) {
        // A status value gets an entry even without a leaf, because ChoiceSelected takes a null in
        // upgrades for the back entry and would close the screen.
        entry = Make<StatusValueLeafShortcut>(Ref<StatusValueLeaf>(), user->Status()->Get(statusID),
                                              UpgradeDisplayType::NoUpgrade);
    }
    return entry;
}

bool StatusValueUpgradeMenuPart::Listed(UpgradeDisplayType state) const {
    switch (state) {
        case UpgradeDisplayType::Upgradeable:
            return addUpgradeable;
        case UpgradeDisplayType::CostsFail:
            return addNotUpgradeable;
        case UpgradeDisplayType::RequirementsFail:
            return addNoUpgradeReq;
        case UpgradeDisplayType::NoUpgrade:
            return addNoUpgrade;
    }
    return false;
}

Ref<ContentLayout> StatusValueUpgradeMenuPart::LayoutOf(UpgradeDisplayType state) const {
    Ref<ContentLayout> layout;
    if (useAdvancedLayout) {
        switch (state) {
            case UpgradeDisplayType::Upgradeable:
                layout = upgradeableContentLayout;
                break;
            case UpgradeDisplayType::CostsFail:
                layout = notUpgradeableContentLayout;
                break;
            case UpgradeDisplayType::RequirementsFail:
                layout = noUpgradeReqContentLayout;
                break;
            case UpgradeDisplayType::NoUpgrade:
                layout = noUpgradeContentLayout;
                break;
        }
    }
    // A state whose own layout is not set falls back to contentLayout, as all states do when
    // useAdvancedLayout is off.
    return layout ? layout : contentLayout;
}

// Both lists grow together, so an index means the same row in each. It is not the ID of a status
// value: leaving the back entry aside, if IDs 0 and 2 are listed and 1 is skipped, ID 2 sits at
// index 1.
void StatusValueUpgradeMenuPart::CreateChoices() {
    statusChoice.Clear();
    upgrades.Clear();
    if (auto user = MenuUser()) {
        for (int statusID = 0; statusID < Qarn::StatusValues()->Count(); ++statusID) {
            auto value = user->Status()->Get(statusID);
            if (!value || !value->IsNormal()) {
                continue;
            }
            auto entry = UpgradeOf(statusID, user);
            const auto state = StateOf(entry, user);
            if (!Listed(state)) {
                continue;
            }
            auto choice = LayoutOf(state)->GetChoiceContentForShortcut(entry, user);
            // Rows in other states are shown but inactive. ChoiceSelected still tests the state
            // again, since it may have changed after the list was built.
            choice->SetActive(state == UpgradeDisplayType::Upgradeable);
            choice->isTooltip = enableTooltip;
            if (enableTooltip) {
                choice->SetData(entry->GetDrag(user));
            }
            statusChoice.Add(choice);
            upgrades.Add(entry);
        }
    }
    backButton->AddButton<Ref<StatusValueLeafShortcut>>(contentLayout, statusChoice, upgrades);
}

void StatusValueUpgradeMenuPart::ShowUpgrades() {
    CreateChoices();
    OpenBox(box, guiBoxID2, PauseGame(), /*openFocused=*/true);
    // Learning can shorten the list, so the index from before may lie past its end: 4 in a list of
    // 3 becomes 2. The inner std::max keeps the upper bound at 0 for an empty list, because
    // std::clamp is undefined when the upper bound is below the lower one.
    current = std::clamp(current, 0, std::max(statusChoice.Count() - 1, 0));
    auto user = MenuUser();
    const std::string name =
        useTitle ? Text::Replace(title.GetOr(Qarn::Game()->Language()), "%n", user ? user->GetName() : std::string())
                 : std::string();
    ShowChoices(box, Ref<IChoice>(this), "", name, statusChoice, current);
    if (auto content = As<DialogueContent>(box->Content())) {
        content->SetHeader(headerTexts->GetContent());
    }
    // The description and preview still belong to the old entries, so a focused box renews them
    // here; one without the focus gets them in FocusGained.
    if (box->Focused()) {
        SelectionChanged(current, box);
    }
}

// The selection and its preview

void StatusValueUpgradeMenuPart::ShowSelection() {
    auto entry = upgrades.GetOr(current);
    if (screen) {
        auto choice = statusChoice.GetOr(current);
        auto shown = choice ? choice->Content() : Ref<DisplayContent>();
        screen->ShowDescription(choice ? choice->description : std::string(), shown ? shown->text : std::string(),
                                entry);
    }
    auto tooltip = Qarn::GUI()->Tooltip();
    // Entries without a leaf, and the back entry, clear the preview; otherwise that of the entry
    // selected before would stay.
    if (entry && entry->Setting()) {
        tooltip->SetPreview(
            Make<PreviewSelection>(MenuUser(), std::nullopt, Ref<IPreviewable>(entry), enableTooltip, box));
    } else {
        tooltip->SetPreview({});
    }
}

void StatusValueUpgradeMenuPart::SelectionChanged(int index, Ref<GUIBox> origin) {
    // The null test matters while box is empty: an empty origin would then equal it and pass.
    if (origin.IsNull() || origin != box) {
        return;
    }
    current = index;
    ShowSelection();
}

void StatusValueUpgradeMenuPart::FocusGained(Ref<GUIBox> origin) {
    if (origin == box && statusChoice.HasIndex(current)) {
        ShowSelection();
    }
}

// Only the preview goes. current is kept, and FocusGained uses it to bring the preview back.
void StatusValueUpgradeMenuPart::FocusLost(Ref<GUIBox> origin) {
    if (origin == box) {
        Qarn::GUI()->Tooltip()->SetPreview({});
    }
}

void StatusValueUpgradeMenuPart::Closed(Ref<GUIBox> origin) {
    if (origin == box && origin->closingBehaviour == GUIBoxClosingBehaviour::Exit) {
        box = {};
    }
}

// Learning

void StatusValueUpgradeMenuPart::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (origin != box || !statusChoice.HasIndex(index)) {
        return;
    }
    // Learn takes no index and works on current, so this has to be set before Learn is called or
    // the question is asked.
    current = index;
    auto entry = upgrades[index];
    if (!entry) {
        Canceled(origin);
        return;
    }
    if (StateOf(entry, MenuUser()) != UpgradeDisplayType::Upgradeable) {
        return;
    }
    if (showLearnQuestion && learnQuestion) {
        // The answer comes through QuestionClosed, so this branch learns nothing itself.
        // ShowSelection afterwards puts the preview back in case the question took the focus and
        // FocusLost cleared it.
        learnQuestion->Show(entry, QARN_BIND(this, QuestionClosed), MenuUser());
        ShowSelection();
    } else if (Learn()) {
        // The mark is set whether or not the screen closes; if it stays open, the refresh lists
        // what can be learnt next.
        MarkRefresh();
        CloseAfterUse(closeAfter, closeAfterNoReturn, closeAfterAll);
    }
}

// The state is tested again because it can change while the question is open, for instance when
// the costs can no longer be paid. A null entry gives NoUpgrade, so the back entry cannot be
// learnt. The result tells the callers that Learn was called, and they refresh and close only
// then.
bool StatusValueUpgradeMenuPart::Learn() {
    auto user = MenuUser();
    auto entry = upgrades.GetOr(current);
    if (!user || StateOf(entry, user) != UpgradeDisplayType::Upgradeable) {
        return false;
    }
    entry->Setting()->Learn(user);
    return true;
}

void StatusValueUpgradeMenuPart::QuestionClosed(bool accepted) {
    // The focus returns to the list on either answer. box is tested because it can have closed
    // while the question was open.
    if (box) {
        box->SetFocus();
    }
    if (accepted && Learn()) {
        MarkRefresh();
        CloseAfterUse(closeAfter, closeAfterNoReturn, closeAfterAll);
    }
}

// Serves both the box's cancel and the back entry. It closes the whole screen and leaves box
// alone, which Close and Closed take care of.
void StatusValueUpgradeMenuPart::Canceled(Ref<GUIBox> origin) {
    if (origin != box) {
        return;
    }
    origin->Audio()->PlayCancel();
    if (screen) {
        screen->Close();
    }
}

}  // namespace QarnFramework::Menu::Parts
