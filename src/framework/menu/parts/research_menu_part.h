/*
 * Declares a menu part that leads the user through research in levels: types, trees, items and the
 * details of one item. A level keeps a box, a list of entries and a selected index, and moving or
 * accepting a selection fills or opens the level after it. Three display settings decide whether
 * neighbouring levels stand side by side, share one box or replace each other. Because a box
 * closes over time, some transitions begin in ChoiceSelected or Cancel and are finished in Closed.
 * Starting and cancelling act on the item at the current item index, with an optional question in
 * between.
 */
#pragma once

#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/journal/research/research_handler.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/menu/parts/type_browsing_options.h"

namespace QarnFramework::Menu::Parts {

/// Shows the research of the screen's user in up to four boxes, of types, trees, items and the selected item's
/// details, and starts and cancels research.
class ResearchMenuPart : public BaseMenuPart,
                         public TypeBrowsingOptions,
                         public virtual IChoiceSimple,
                         public virtual ITabChoice {
    QARN_DECLARE(ResearchMenuPart);

public:
    // After starting or cancelling
    bool closeAfterStart = false;
    bool closeAfterStop = false;
    // Clears the screen before closing it. Without this flag CloseAfterUse just closes the screen,
    // whatever closeAfterAll says.
    bool closeAfterNoReturn = false;
    // Looked at by CloseAfterUse only when closeAfterNoReturn is set as well; the two together
    // close all menus instead of this screen.
    bool closeAfterAll = false;

    // The types
    MenuBoxDisplay displayTree = MenuBoxDisplay::Multi;
    int guiBoxID = 0;

    // The trees
    MenuBoxDisplay displayItems = MenuBoxDisplay::Multi;
    int guiBoxID2 = 0;
    bool enableTreeTooltip = false;
    bool showTreePortraits = false;
    int treePortraitTypeID = 0;
    Ref<ContentSorter> treeSorter = MakeDefault();
    Ref<AddBackButton> treeBackButton = MakeDefault();
    bool useTitleTree = false;
    List<std::string> titleTree;
    bool useNewTreeContentLayout = false;
    Ref<ContentLayout> treeContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<ContentLayout> newTreeContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> treeHeaderTexts = MakeDefault();

    // The items
    MenuBoxDisplay displayDetails = MenuBoxDisplay::Multi;
    int guiBoxID3 = 0;
    // Read when a tree is accepted with displayItems set to One: the type box then closes along
    // with the tree box.
    bool itemCloseTypeBox = false;
    bool showItemPortrait = false;
    bool enableItemTooltip = false;
    int itemPortraitTypeID = 0;
    Ref<ContentSorter> itemSorter = MakeDefault();
    bool addResearchable = true;
    bool addNotResearchableLimit = false;
    bool addNotResearchableCosts = false;
    bool addNotResearchableRequirements = false;
    bool addInResearch = true;
    bool addComplete = false;
    Ref<AddBackButton> itemBackButton = MakeDefault();
    bool useTitleItem = false;
    List<std::string> titleItem;
    bool useNewItemContentLayout = false;
    Ref<HeaderTexts> itemHeaderTexts = MakeDefault();
    Ref<ContentLayout> itemContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);
    Ref<ContentLayout> newItemContentLayout;
    bool useResearchableLayout = false;
    Ref<ContentLayout> itemResearchableContentLayout;
    Ref<ContentLayout> newItemResearchableContentLayout;
    bool useNotResearchableLimitLayout = false;
    Ref<ContentLayout> itemNotResearchableLimitContentLayout;
    Ref<ContentLayout> newItemNotResearchableLimitContentLayout;
    bool useNotResearchableCostsLayout = false;
    Ref<ContentLayout> itemNotResearchableCostsContentLayout;
    Ref<ContentLayout> newItemNotResearchableCostsContentLayout;
    bool useNotResearchableRequirementsLayout = false;
    Ref<ContentLayout> itemNotResearchableRequirementsContentLayout;
    Ref<ContentLayout> newItemNotResearchableRequirementsContentLayout;
    bool useInResearchLayout = false;
    Ref<ContentLayout> itemInResearchContentLayout;
    Ref<ContentLayout> newItemInResearchContentLayout;
    bool useCompleteLayout = false;
    Ref<ContentLayout> itemCompleteContentLayout;
    Ref<ContentLayout> newItemCompleteContentLayout;
    bool itemExtendedDisplay = false;
    HUDWrapperPlacement itemHUDPlacement = HUDWrapperPlacement::IgnoreContent;
    List<Ref<HUDResearchItem>> itemHUDElement;

    // The details
    MenuDetailsBoxMode detailsBoxMode = MenuDetailsBoxMode::None;
    int guiBoxID4 = 0;
    bool detailsBlockFocus = false;
    // This flag and the next are read when an item is accepted with displayDetails set to One,
    // where the earlier boxes would otherwise stay open beside the details.
    bool detailsCloseTypeBox = false;
    bool detailsCloseTreeBox = false;
    bool detailsShowAllButtons = false;
    bool detailsCancelFirst = false;
    bool showDetailsPortrait = false;
    int detailsPortraitTypeID = 0;
    bool useTitleDetails = false;
    List<std::string> titleDetails;
    List<std::string> detailsText;
    Ref<AddBackButton> detailsBackButton = MakeDefault();
    Ref<ContentLayout> detailsContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<ContentButton> startResearchButton;
    Ref<ContentButton> cancelResearchButton;
    bool detailsExtendedDisplay = false;
    HUDWrapperPlacement detailsHUDPlacement = HUDWrapperPlacement::IgnoreContent;
    bool enableDetailsTooltip = false;
    List<Ref<HUDResearchItem>> detailsHUDElement;

    // The questions
    bool showStartQuestion = false;
    Ref<ResearchItemQuestionChoice> startQuestion;
    bool showCancelQuestion = false;
    Ref<ResearchItemQuestionChoice> cancelQuestion;

    void SetData(Ref<DataObject> data) override;

    void ResetSelection() override;
    bool ShowFirstDescription() override;
    bool FocusFirst() override;
    bool IsFocused() override;
    void Refresh() override;
    void Show(Ref<MenuScreen> owner) override;
    void ChangeCombatant(Ref<Combatant> old) override;
    void Close(bool closeImmediately) override;
    bool IsOpened() override;
    bool IsClosed() override;
    bool Controlable() override { return IsOpened(); }
    void CombatantChoiceClosed(bool canceled) override;
    QarnDataType TypeDataType() override { return QarnDataType::ResearchType; }

    bool ShowOKButton(Ref<GUIBox>) override { return false; }
    bool ShowCancelButton(Ref<GUIBox> origin) override;
    bool IsOKButtonActive(Ref<GUIBox>) override { return false; }
    bool IsCancelButtonActive(Ref<GUIBox> origin) override;
    bool Tick(Ref<GUIBox> origin) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Show() override;
    void TabChanged(int index, Ref<GUIBox> box) override;

    void ResearchChanged(Ref<Combatant> combatant);
    void ProgressChanged();
    void ShowSelectedPreview();

    // What is shown, for those who look at the part.
    Ref<GUIBox> TypeBox() const { return box; }
    Ref<GUIBox> TreeBox() const { return box2; }
    Ref<GUIBox> ItemBox() const { return box3; }
    Ref<GUIBox> DetailsBox() const { return box4; }
    const List<int>& ResearchTypes() const { return researchTypes; }
    const List<Ref<ResearchTree>>& Trees() const { return trees; }
    const List<Ref<ResearchItem>>& Items() const { return items; }
    const List<int>& DetailsActions() const { return detailsAction; }
    int CurrentParentType() const { return currentParentType; }

private:
    ResearchStateFilter Filter() const;
    Ref<Combatant> User() const;
    Ref<ResearchHandler> UserResearch() const;
    bool HasDetailsBox() const;

    // The lists and their entries.
    void CreateTypeList();
    void CreateTypeChoices();
    void CreateTreeChoices();
    void CreateItemChoices();
    void CreateDetailsChoices();
    Ref<ContentLayout> ItemLayout(Ref<ResearchItem> item, ResearchDisplayType displayType);
    std::string DetailsText();
    std::string GetTitleTree();
    std::string GetTitleItem();
    std::string GetTitleDetails();
    Ref<ResearchItem> SelectedItem() const;

    // The boxes.
    void ShowTypes();
    void ShowTrees(bool openFocused);
    void ShowItems(bool openFocused);
    void ShowDetails();
    void OpenBox(Ref<GUIBox>& target, int setting, bool openFocused, bool controlable = true);
    void Fill(Ref<GUIBox> target, const std::string& text, const std::string& name,
              const std::optional<List<Ref<ChoiceContent>>>& choices, int selection, Ref<IPortrait> portrait = {});
    /// Starts closing an open box; how the part goes on once it has closed is `behaviour`.
    void CloseWith(Ref<GUIBox> target, GUIBoxClosingBehaviour behaviour);
    void ShowDescription(Ref<GUIBox> origin);
    void Cancel(Ref<GUIBox> origin);
    void FocusTypesAgain();
    void FocusTreesAgain();
    void Descend(int typeID);
    void ChangeTypeKey(int change, Ref<GUIBox> origin);
    void SetFocusBlocked(bool blocked);
    bool DetailsBlockFocus() const;

    // New marks.
    void UnmarkViewedTrees();
    void UnmarkSelectedTree();
    void UnmarkViewedItems();
    void UnmarkSelectedItem();

    // Researching.
    void StartResearch();
    void CancelResearch();
    void StartQuestionClosed(bool accepted);
    void CancelQuestionClosed(bool accepted);
    void ReturnFocusAfterQuestion();
    void CloseAfterUse();
    void Register(Ref<Combatant> user, bool add);

    // The boxes of the types, trees, items and details, in this order. In Same mode one box moves
    // between two neighbouring members, and the member it leaves must be emptied, or events from
    // that box would be taken for the wrong level.
    Ref<GUIBox> box;
    Ref<GUIBox> box2;
    Ref<GUIBox> box3;
    Ref<GUIBox> box4;
    // The type chosen by the type keys when the types are shown neither in a box nor as tabs; -1
    // means that no type was found.
    int tmpTypeID = -1;
    // Position in typeChoice while the types have their own box, but position in researchTypes
    // while they are tabs on the tree box.
    int current = 0;
    // Position in treeChoice and trees. The selection can rest on a back entry, so a lookup in
    // trees may give null.
    int current2 = 0;
    // Position in itemChoice and items. Starting, cancelling and the preview all look their item
    // up through it, so it has to match the list as currently filled.
    int current3 = 0;
    int current4 = 0;
    std::optional<List<Ref<ChoiceContent>>> typeChoice;
    // Runs parallel to typeChoice and holds the type ID behind each entry, with -1 for going back.
    List<int> typeAction;
    List<int> researchTypes;
    // The type whose subtypes are listed. Cancelling at StartParentType() closes the screen; at a
    // deeper level it moves to the parent type.
    int currentParentType = -1;
    // The last selected entry under each parent type, so that entering or leaving a level returns
    // to the old position, or to 0 if there is none.
    OrderedMap<int, int> lastTypeSelection;
    std::optional<List<Ref<ChoiceContent>>> treeChoice;
    // Runs parallel to treeChoice; a null tree stands for the back entry.
    List<Ref<ResearchTree>> trees;
    std::optional<List<Ref<ChoiceContent>>> itemChoice;
    // Runs parallel to itemChoice; a null item stands for the back entry.
    List<Ref<ResearchItem>> items;
    std::optional<List<Ref<ChoiceContent>>> detailsChoice;
    // What each details entry does: 0 starts the research, 1 cancels it and -1 goes back.
    List<int> detailsAction;
    /// While a refresh re-shows the open boxes, showing one neither opens nor closes its neighbours.
    bool refreshing = false;
};

}  // namespace QarnFramework::Menu::Parts
