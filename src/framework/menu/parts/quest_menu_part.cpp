/*
 * Fills the three levels of a journal browser with quests: quest types, the quests of the chosen
 * type, and the information on one quest with optional choices to start it or set it aside.
 * `BuildList` collects the quests that pass the status filter into `quests`, with `questChoice`
 * parallel to it. `current2` selects the quest whose layout writes the information, and `current3`
 * remembers the choice within it. Accepting a choice goes through `DetailsChosen`, which changes
 * the quest's status and asks for a refresh, so that lists and information are built anew.
 */
#include "framework/menu/parts/quest_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_layout.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(QuestMenuPart, JournalMenuPart) {
    TypeBrowsingOptions::Store<Self>(builder, QarnDataType::QuestType);
    QARN_STORED(display);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(displayText);
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(showQuestPortraits);
    QARN_STORED_WITH(questPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(contentSorter, addInactive, addActive, addFinished, addFailed, backButton, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(useNewQuestContentLayout, headerTexts, contentLayout, newQuestContentLayout, useInactiveLayout,
                inactiveContentLayout, newInactiveContentLayout, useActiveLayout, activeContentLayout,
                newActiveContentLayout, useFinishedLayout, finishedContentLayout, newFinishedContentLayout,
                useFailedLayout, failedContentLayout, newFailedContentLayout);
    QARN_STORED_WITH(guiBoxID3, Id(QarnDataType::GUIBox));
    QARN_STORED(closeTypeBox, showInfoPortrait);
    QARN_STORED_WITH(infoPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(textBackButton, useChoice, activateButton, inactivateButton, textContentLayout, infoAcceptCloses,
                infoShowOkButton, infoShowCancelButton, ownLayout, layout);
    // Working state, rebuilt from the quest handler by `CreateQuestChoices` and `CreateText`, and
    // so kept apart from the stored keys.
    QARN_HOLDS(questChoice, quests, infoPortrait, infoChoice);
    QARN_MEANS(display,
               "How the types' box and the quests' box share the screen: the same box, one at a time, both open, or "
               "the quests' box opening once a type is chosen.");
    QARN_MEANS(guiBoxID, "The GUI box of the quest types.");
    QARN_MEANS(displayText,
               "How the quests' box and the quest's information share the screen, in the same ways as `display`.");
    QARN_MEANS(guiBoxID2, "The GUI box of the quests.");
    QARN_MEANS(showQuestPortraits, "Each quest's entry carries its portrait of type `questPortraitTypeID`.");
    QARN_MEANS(questPortraitTypeID, "Which of a quest's portraits its entry shows, with `showQuestPortraits`.");
    QARN_MEANS(contentSorter, "The order of the quests.");
    QARN_MEANS(addInactive, "Quests not yet started are listed.");
    QARN_MEANS(addActive, "Quests under way are listed.");
    QARN_MEANS(addFinished, "Finished quests are listed.");
    QARN_MEANS(addFailed, "Failed quests are listed.");
    QARN_MEANS(backButton, "Adds a back entry to the list of quests.");
    QARN_MEANS(useTitle, "The quests' box shows `title` as its title.");
    QARN_MEANS(title, "The quests' box's title in each language, with `useTitle`; \"%n\" is the type shown.");
    QARN_MEANS(useNewQuestContentLayout, "A quest that is new to the player is laid out with the new layouts.");
    QARN_MEANS(headerTexts, "Column headers shown above the quests.");
    QARN_MEANS(contentLayout, "How each quest is laid out.");
    QARN_MEANS(newQuestContentLayout, "How a new quest is laid out, with `useNewQuestContentLayout`.");
    QARN_MEANS(useInactiveLayout,
               "Quests not yet started are laid out by `inactiveContentLayout` (and `newInactiveContentLayout` when "
               "new) instead of the common layouts.");
    QARN_MEANS(inactiveContentLayout, "How a quest not yet started is laid out, with `useInactiveLayout`.");
    QARN_MEANS(newInactiveContentLayout,
               "How a new quest not yet started is laid out, with `useInactiveLayout` and `useNewQuestContentLayout`.");
    QARN_MEANS(useActiveLayout,
               "Quests under way are laid out by `activeContentLayout` (and `newActiveContentLayout` when new) instead "
               "of the common layouts.");
    QARN_MEANS(activeContentLayout, "How a quest under way is laid out, with `useActiveLayout`.");
    QARN_MEANS(newActiveContentLayout,
               "How a new quest under way is laid out, with `useActiveLayout` and `useNewQuestContentLayout`.");
    QARN_MEANS(useFinishedLayout,
               "Quests finished are laid out by `finishedContentLayout` (and `newFinishedContentLayout` when new) "
               "instead of the common layouts.");
    QARN_MEANS(finishedContentLayout, "How a quest finished is laid out, with `useFinishedLayout`.");
    QARN_MEANS(newFinishedContentLayout,
               "How a new quest finished is laid out, with `useFinishedLayout` and `useNewQuestContentLayout`.");
    QARN_MEANS(useFailedLayout,
               "Quests failed are laid out by `failedContentLayout` (and `newFailedContentLayout` when new) instead of "
               "the common layouts.");
    QARN_MEANS(failedContentLayout, "How a quest failed is laid out, with `useFailedLayout`.");
    QARN_MEANS(newFailedContentLayout,
               "How a new quest failed is laid out, with `useFailedLayout` and `useNewQuestContentLayout`.");
    QARN_MEANS(guiBoxID3, "The GUI box of the selected quest's information.");
    QARN_MEANS(closeTypeBox, "The types' box closes when the information opens.");
    QARN_MEANS(showInfoPortrait, "The information shows the quest's portrait of type `infoPortraitTypeID`.");
    QARN_MEANS(infoPortraitTypeID, "Which of the quest's portraits the information shows, with `showInfoPortrait`.");
    QARN_MEANS(textBackButton, "Adds a back entry to the information.");
    QARN_MEANS(useChoice, "The information offers to start a quest not yet started, or to set one under way aside.");
    QARN_MEANS(activateButton, "The text and icon of the choice that starts the quest, with `useChoice`.");
    QARN_MEANS(inactivateButton, "The text and icon of the choice that sets the quest aside, with `useChoice`.");
    QARN_MEANS(textContentLayout, "How the information's choices are laid out.");
    QARN_MEANS(infoAcceptCloses, "Without `useChoice`, accepting the information goes back to the list.");
    QARN_MEANS(infoShowOkButton, "The information's box shows its ok button.");
    QARN_MEANS(infoShowCancelButton, "The information's box shows its cancel button.");
    QARN_MEANS(
        ownLayout,
        "The information is laid out by this part's `layout` instead of the quest's or the quest settings' layout.");
    QARN_MEANS(layout, "What the information shows of a quest and how, with `ownLayout`.");
}

// The base loads the data first, since the conversions below work on the loaded fields and one of
// them depends on `useChoice`.
void QuestMenuPart::SetData(Ref<DataObject> data) {
    JournalMenuPart::SetData(data);
    UpgradeTypeKeys(data);
    // The back button of the information is converted only when the shared upgrade reports that it
    // applied.
    if (UpgradeBackButtons(data, backButton)) {
        textBackButton->DataUpgrade(data, "addBackText", "backFirstText");
    }
    // Only data that holds `activateButton` as an array of objects is converted.
    // `inactivateButton` is replaced by a fresh button first, so nothing of its loaded state mixes
    // with the converted one.
    if (useChoice && data->ContainsArray<Ref<DataObject>>("activateButton")) {
        UpgradeButton(data, "activateButton", activateButton);
        inactivateButton = Make<ContentButton>();
        UpgradeButton(data, "inactivateButton", inactivateButton);
    }
}

// Returns a reference, so the caller can also change the setting; each level other than 0 and 1
// gets the information's box.
int& QuestMenuPart::BoxSetting(int level) {
    return level == 0 ? guiBoxID : level == 1 ? guiBoxID2 : guiBoxID3;
}

// Asked from the running game at each call, so the part keeps no handler of an earlier game.
Ref<QuestHandler> QuestMenuPart::Handler() const {
    return Qarn::Game()->Quests();
}

Ref<JournalHandler> QuestMenuPart::Journal() {
    return Handler();
}

// The types

Ref<TypeTreeData> QuestMenuPart::TypeAt(int id) {
    return Qarn::QuestTypes()->Get(id);
}

int QuestMenuPart::TypeCount() {
    return Qarn::QuestTypes()->Count();
}

// The same `Filter()` goes into the type list, the plain check in `HoldsType` and the quest list,
// which keeps the offered types in step with the quests listed under them.
List<int> QuestMenuPart::KnownTypes(int parent) {
    return Handler()->GetTypes(parent, Filter());
}

// Two different questions share this hook: `onlyNew` asks for new quests, while the plain check
// asks whether the type holds quests that pass the filter.
bool QuestMenuPart::HoldsType(bool checkParent, int id, bool onlyNew) {
    return onlyNew ? Handler()->HasNewQuests(checkParent, id) : Handler()->HasType(checkParent, id, Filter());
}

bool QuestMenuPart::HoldsNewTypes(const List<int>& types) {
    return Handler()->HasNewTypes(/*checkParent=*/true, types);
}

bool QuestMenuPart::HoldsAnything() {
    return Handler()->HasQuests();
}

// The quests

void QuestMenuPart::BuildList(int /*level*/) {
    CreateQuestChoices();
}

// Rebuilds both lists from nothing and keeps them parallel, because `HoldsEntry`, `EntryContent`
// and `DetailsChosen` look up the selected index in `quests`.
void QuestMenuPart::CreateQuestChoices() {
    quests.Clear();
    questChoice.Clear();
    auto user = MenuUser();
    // The lists are cleared before this check, so without a user the box ends up empty, with no
    // back entry and nothing left from an earlier user.
    if (!user) {
        return;
    }
    // In tab mode the type choices are renewed together with the quests, before the gathered types
    // are read.
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        CreateTypeChoices();
    }
    auto handler = Handler();
    // All types add to the same list, so the sort below orders the quests across types and not
    // within each one.
    for (int type : GatheredTypes()) {
        handler->GetQuestsByType(mergeSubTypes, type, Filter(), quests);
    }
    if (!quests.IsEmpty()) {
        // Has to come before the choices are built, or an index would name one quest in
        // `questChoice` and another in `quests`.
        contentSorter->Sort(quests);
        for (auto quest : quests) {
            // `LayoutOf` is asked for each quest, so one list can mix the layouts of several
            // statuses.
            auto entry = LayoutOf(quest)->GetChoiceContentForContent(quest, user);
            if (showQuestPortraits) {
                entry->portrait = quest->Setting()->GetPortrait(questPortraitTypeID);
            }
            questChoice.Add(entry);
        }
    }
    // Comes after the sort, so the sorter does not meet the empty slot of the back entry. It is
    // outside the check above, which lets a type without quests still offer a way back, and it
    // uses the common layout whatever the statuses listed.
    backButton->AddButton<Ref<Quest>>(contentLayout, questChoice, quests);
}

// The first status whose own layouts are used decides; a missing layout falls back to the common one.
Ref<ContentLayout> QuestMenuPart::LayoutOf(Ref<Quest> quest) {
    // With `useNewQuestContentLayout` off, new quests count as ordinary ones for the rest of the
    // method, in the status layouts too.
    const bool isNew = useNewQuestContentLayout && quest->IsNewContent();
    struct StatusLayouts {
        QuestStatusType status;
        bool listed;
        bool own;
        Ref<ContentLayout> plain;
        Ref<ContentLayout> marked;
    };
    // One row for each status, with its listing switch, its layout switch and its ordinary and new
    // layouts. A further status needs a row here to have layouts of its own.
    const StatusLayouts layouts[] = {
        {QuestStatusType::Inactive, addInactive, useInactiveLayout, inactiveContentLayout, newInactiveContentLayout},
        {QuestStatusType::Active, addActive, useActiveLayout, activeContentLayout, newActiveContentLayout},
        {QuestStatusType::Finished, addFinished, useFinishedLayout, finishedContentLayout, newFinishedContentLayout},
        {QuestStatusType::Failed, addFailed, useFailedLayout, failedContentLayout, newFailedContentLayout},
    };
    for (const auto& own : layouts) {
        // All three conditions are needed. A quest under way uses the active layouts only with
        // both `addActive` and `useActiveLayout` on; otherwise it gets the common ones.
        if (quest->IsStatus(own.status) && own.listed && own.own) {
            // For a new quest under way, with the new and active layouts in use, this is
            // `newActiveContentLayout`. If that is empty, the result is `newQuestContentLayout`,
            // not `activeContentLayout`.
            auto chosen = isNew ? own.marked : own.plain;
            if (chosen) {
                return chosen;
            }
            // Ends the search at the matching row, so a missing layout leads straight to the
            // common ones without trying later statuses.
            break;
        }
    }
    return isNew ? newQuestContentLayout : contentLayout;
}

// An index can be valid and still hold no quest: the back entry has an empty slot in `quests`.
bool QuestMenuPart::HoldsEntry(int /*level*/, int index) {
    return quests.HasIndex(index) && quests[index];
}

Ref<IContentSimple> QuestMenuPart::EntryContent(int /*level*/, int index) {
    return HoldsEntry(1, index) ? Ref<IContentSimple>(quests[index]) : Ref<IContentSimple>();
}

Ref<HeaderContent> QuestMenuPart::Header(int level) {
    return level == 1 ? headerTexts->GetContent() : Ref<HeaderContent>();
}

// With a user, -1 stands for no selected quest, as `HoldsEntry` finds nothing at that index.
// Without a user no list is built and the selection is 0.
int QuestMenuPart::EmptySelection(int /*level*/) {
    return MenuUser() ? -1 : 0;
}

// The information

Ref<QuestLayout> QuestMenuPart::InfoLayout(Ref<Quest> quest) {
    // The part's layout goes before the quest's, and the quest's before the common one. At both
    // steps the switch and a layout are required, so a switch turned on with no layout set falls
    // through to the next.
    if (ownLayout && layout) {
        return layout;
    }
    auto setting = quest->Setting();
    if (setting->ownLayout && setting->layout) {
        return setting->layout;
    }
    // The last resort, and `CreateText` uses the result without testing it, so the settings must
    // provide this layout.
    return Qarn::QuestSettings()->questLayout;
}

void QuestMenuPart::CreateText() {
    // All five results are reset before the check, so the back entry or an empty list shows no
    // text, portrait or choices of the quest viewed before.
    infoAction.Clear();
    infoChoice.Clear();
    infoPortrait = {};
    infoTitle.clear();
    infoContent.clear();
    if (!HoldsEntry(1, current2)) {
        return;
    }
    auto quest = quests[current2];
    InfoLayout(quest)->GetContent(MenuUser(), quest, infoTitle, infoContent);
    if (showInfoPortrait) {
        infoPortrait = quest->Setting()->GetPortrait(infoPortraitTypeID);
    }
    if (useChoice) {
        // The button offers the opposite of the current state: setting aside for a quest under
        // way, starting for one not yet started.
        auto button = quest->IsActive()     ? inactivateButton
                      : quest->IsInactive() ? activateButton
                                            : Ref<ContentButton>();
        // Finished and failed quests get no status choice; at most the back entry is added for
        // them below.
        if (quest->IsActive() || quest->IsInactive()) {
            // An empty button is replaced by a default one, so the choice still exists and
            // `infoChoice` and `infoAction` grow together.
            infoChoice.Add(textContentLayout->GetChoiceContentForButton(button ? button : Make<ContentButton>()));
            infoAction.Add(quest->IsActive() ? 0 : 1);
        }
    }
    // Given both lists to keep them parallel. `DetailsChosen` recognises the back entry by an
    // action of -1, distinct from the 0 and 1 added above.
    textBackButton->AddButton(textContentLayout, infoChoice, infoAction);
}

// The information is rebuilt at each showing, so text and choices follow the quest's present
// status.
void QuestMenuPart::ShowDetailsIn(Ref<GUIBox> infoBox) {
    CreateText();
    // Stays unset when there are no choices, so the box is given plain information and not an
    // empty list of choices.
    std::optional<List<Ref<ChoiceContent>>> choices;
    if (!infoChoice.IsEmpty()) {
        choices = infoChoice;
    }
    // `current3` is passed as the selection, so the cursor returns to the choice last accepted
    // when the information is shown again.
    SetListContent(infoBox, infoContent, infoTitle, choices, current3, infoPortrait);
}

void QuestMenuPart::DetailsChosen(int index) {
    if (!HoldsEntry(1, current2)) {
        return;
    }
    // Stored before anything is acted on, because the next showing reads it as the selection.
    current3 = index;
    // The index test matters when the information has no choices: `infoAction` is then empty, and
    // accepting does not count as going back.
    const bool back = infoAction.HasIndex(index) && infoAction[index] == -1;
    // Two cases leave the information: the back entry, and any accept when no status choice is
    // offered and `infoAcceptCloses` is on.
    if (back || (!useChoice && infoAcceptCloses)) {
        CancelIn(2);
        return;
    }
    if (!useChoice) {
        return;
    }
    auto quest = quests[current2];
    // The quest's status at this moment decides, not the action stored in `infoAction`. A quest
    // that finished or failed while its information was open is therefore left as it is.
    if (quest->IsActive()) {
        quest->SetInactive(MenuUser(), /*showNotification=*/true, /*showConsole=*/true);
    } else if (quest->IsInactive()) {
        quest->SetActive(MenuUser(), /*showNotification=*/true, /*showConsole=*/true);
    } else {
        return;
    }
    // The new status can change which quests pass the filter, how they are laid out and which
    // button is offered, so the shown content is out of date. The branch above returns early
    // because nothing changed there.
    MarkRefresh();
}

// New marks

void QuestMenuPart::UnmarkView() {
    // The rule is asked once for the whole list; when viewing does not clear marks, the quests are
    // not walked at all.
    auto rule = MarkNewContent::Quests();
    if (!rule->IsUnmarkView()) {
        return;
    }
    for (auto quest : quests) {
        // Skips the empty slot of the back entry and quests already seen.
        if (quest && quest->IsNewContent()) {
            rule->UnmarkView(quest, -1);
        }
    }
}

// The handler announces a change only if the rule reports that it cleared a mark, so moving over
// quests already seen fires nothing.
void QuestMenuPart::UnmarkSelection() {
    if (HoldsEntry(1, current2) && MarkNewContent::Quests()->UnmarkSelection(quests[current2], -1)) {
        Handler()->MarkDataChanged(/*fireChanged=*/true);
    }
}

}  // namespace QarnFramework::Menu::Parts
