/*
 * Declares a quest browser with three levels: level 0 holds the types, level 1 the quests and
 * level 2 the text and buttons of one quest. The public fields are settings, and the protected
 * overrides answer questions about a level by its number, so a change to a level has to be made in
 * each override that tells levels apart. The private lists hold what is on show, with `current2`
 * pointing into the quests and `current3` into the entries of the information box.
 */
#pragma once

#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/journal/quests/quest.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/parts/journal_menu_part.h"
#include "framework/menu/parts/type_browsing_options.h"

namespace QarnFramework::Menu::Parts {

/// Shows the quest log by quest type: the types, the quests of the chosen type, and the chosen quest's information,
/// from which an inactive quest can be taken up and an active one put aside.
class QuestMenuPart : public JournalMenuPart, public TypeBrowsingOptions {
    QARN_DECLARE(QuestMenuPart);

public:
    // The types
    MenuBoxDisplay display = MenuBoxDisplay::Multi;
    int guiBoxID = 0;

    // The quests
    MenuBoxDisplay displayText = MenuBoxDisplay::Multi;
    int guiBoxID2 = 0;
    bool showQuestPortraits = false;
    int questPortraitTypeID = 0;
    Ref<ContentSorter> contentSorter = MakeDefault();
    bool addInactive = true;
    bool addActive = true;
    bool addFinished = true;
    bool addFailed = true;
    Ref<AddBackButton> backButton = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    bool useNewQuestContentLayout = false;
    Ref<HeaderTexts> headerTexts = MakeDefault();
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<ContentLayout> newQuestContentLayout =
        Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    bool useInactiveLayout = false;
    // Starts out null, as do the other layouts for a quest's state, while `contentLayout` and
    // `newQuestContentLayout` get an object at construction. Code that picks a state's layout has
    // to be ready for null.
    Ref<ContentLayout> inactiveContentLayout;
    Ref<ContentLayout> newInactiveContentLayout;
    bool useActiveLayout = false;
    Ref<ContentLayout> activeContentLayout;
    Ref<ContentLayout> newActiveContentLayout;
    bool useFinishedLayout = false;
    Ref<ContentLayout> finishedContentLayout;
    Ref<ContentLayout> newFinishedContentLayout;
    bool useFailedLayout = false;
    Ref<ContentLayout> failedContentLayout;
    Ref<ContentLayout> newFailedContentLayout;

    // The information
    int guiBoxID3 = 0;
    bool closeTypeBox = false;
    bool showInfoPortrait = false;
    int infoPortraitTypeID = 0;
    Ref<AddBackButton> textBackButton = MakeDefault();
    bool useChoice = false;
    Ref<ContentButton> activateButton;
    Ref<ContentButton> inactivateButton;
    Ref<ContentLayout> textContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    bool infoAcceptCloses = false;
    bool infoShowOkButton = true;
    bool infoShowCancelButton = false;
    bool ownLayout = false;
    Ref<QuestLayout> layout;

    void SetData(Ref<DataObject> data) override;
    QarnDataType TypeDataType() override { return QarnDataType::QuestType; }
    void ChangeCombatant(Ref<Combatant> /*old*/) override { MarkRefresh(); }
    void CombatantChoiceClosed(bool /*canceled*/) override { MarkRefresh(); }
    // The box is tested together with the setting, so the boxes of the types and quests get false
    // here whatever `infoShowOkButton` says.
    bool ShowOKButton(Ref<GUIBox> origin) override { return IsInfoBox(origin) && infoShowOkButton; }
    bool ShowCancelButton(Ref<GUIBox> origin) override { return IsInfoBox(origin) && infoShowCancelButton; }
    // Showing the button and being able to press it are separate: `infoShowOkButton` decides the
    // first, the entry at `current2` the second.
    bool IsOKButtonActive(Ref<GUIBox> origin) override { return IsInfoBox(origin) && HoldsEntry(1, current2); }
    bool IsCancelButtonActive(Ref<GUIBox> origin) override { return IsInfoBox(origin); }

    /// The listed quests, with an empty slot at the back entry.
    const List<Ref<Quest>>& Quests() const { return quests; }

protected:
    const TypeBrowsingOptions& Types() override { return *this; }
    int LevelCount() override { return 3; }
    // Levels 1 and 2 share one setting: Display(0) gives `display`, while Display(1) and
    // Display(2) both give `displayText`.
    MenuBoxDisplay Display(int level) override { return level == 0 ? display : displayText; }
    int& BoxSetting(int level) override;
    void BuildList(int level) override;
    // The caller gets a list it can change, so levels without quests need a real list object to
    // refer to as well; a temporary could not be returned here.
    List<Ref<ChoiceContent>>& ChoicesOf(int level) override { return level == 1 ? questChoice : noChoices; }
    bool HoldsEntry(int level, int index) override;
    Ref<IContentSimple> EntryContent(int level, int index) override;
    std::string Title(int /*level*/) override { return TypeNamedTitle(useTitle, title); }
    Ref<HeaderContent> Header(int level) override;
    void ShowDetailsIn(Ref<GUIBox> infoBox) override;
    int EmptySelection(int /*level*/) override;
    // True for one pair: opening the information (2) closes the types' box (0) if `closeTypeBox`
    // is set. For the quests' box, ShowingCloses(2, 1) stays false.
    bool ShowingCloses(int shown, int upper) override { return closeTypeBox && shown == 2 && upper == 0; }
    void DetailsChosen(int index) override;
    void DetailsSelectionChanged(int index) override { current3 = index; }

    QarnDataType TypeKind() override { return QarnDataType::QuestType; }
    Ref<TypeTreeData> TypeAt(int id) override;
    int TypeCount() override;
    List<int> KnownTypes(int parent) override;
    bool HoldsType(bool checkParent, int id, bool onlyNew) override;
    bool HoldsNewTypes(const List<int>& types) override;
    bool HoldsAnything() override;
    bool TypesNeedUser() override { return true; }
    Ref<JournalHandler> Journal() override;
    int MarkedLevel() override { return 1; }
    void UnmarkView() override;
    void UnmarkSelection() override;

private:
    void CreateQuestChoices();
    Ref<QuestHandler> Handler() const;
    // The flags are matched by position and are all bool, so swapping two of them would still
    // compile and filter by the wrong state. The filter is built anew on each call and so follows
    // the current settings.
    QuestStatusFilter Filter() const { return {addInactive, addActive, addFinished, addFailed}; }
    Ref<ContentLayout> LayoutOf(Ref<Quest> quest);
    Ref<QuestLayout> InfoLayout(Ref<Quest> quest);
    void CreateText();
    // The null test comes first because a null origin would otherwise equal a `box3` that is not
    // open, and a call without a box would count as one from the information box.
    bool IsInfoBox(Ref<GUIBox> origin) const { return !origin.IsNull() && origin == box3; }

    List<Ref<ChoiceContent>> questChoice;
    // Shares its indexes with `questChoice`, so the two lists have to be filled, sorted and
    // cleared together.
    List<Ref<Quest>> quests;
    std::string infoTitle;
    std::string infoContent;
    Ref<IPortrait> infoPortrait;
    List<Ref<ChoiceContent>> infoChoice;
    List<int> infoAction;
};

}  // namespace QarnFramework::Menu::Parts
