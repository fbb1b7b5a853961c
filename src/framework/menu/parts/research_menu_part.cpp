/*
 * Lets a user browse research through up to four boxes: types in `box`, trees in `box2`, items in
 * `box3` and one item's details in `box4`, with `current` to `current4` as their selections. Data
 * runs downwards: the user's research handler gives the types, the chosen type the trees, the
 * chosen tree the items and the chosen item the details. The Create methods rebuild these lists,
 * and the Show methods call them before they open and fill a box. Show with an owner has to come
 * first, since it sets the screen and subscribes to the user's changes; Close ends that
 * subscription.
 */
#include "framework/menu/parts/research_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/hud/research/research_item_hud.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_item_display.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/journal/research/research_question.h"
#include "framework/journal/research/research_tree.h"
#include "framework/journal/research/research_tree_setting.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(ResearchMenuPart, BaseMenuPart) {
    QARN_STORED(closeAfterStart, closeAfterStop, closeAfterNoReturn, closeAfterAll);
    TypeBrowsingOptions::Store<Self>(builder, QarnDataType::ResearchType);
    QARN_STORED(displayTree);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(displayItems);
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(enableTreeTooltip, showTreePortraits);
    QARN_STORED_WITH(treePortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(treeSorter, treeBackButton, useTitleTree);
    QARN_STORED_WITH(titleTree, Per(QarnDataType::Language));
    QARN_STORED(useNewTreeContentLayout, treeContentLayout, newTreeContentLayout, treeHeaderTexts, displayDetails);
    QARN_STORED_WITH(guiBoxID3, Id(QarnDataType::GUIBox));
    QARN_STORED(itemCloseTypeBox, showItemPortrait, enableItemTooltip);
    QARN_STORED_WITH(itemPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(itemSorter, addResearchable, addNotResearchableLimit, addNotResearchableCosts,
                addNotResearchableRequirements, addInResearch, addComplete, itemBackButton, useTitleItem);
    QARN_STORED_WITH(titleItem, Per(QarnDataType::Language));
    QARN_STORED(useNewItemContentLayout, itemHeaderTexts, itemContentLayout, newItemContentLayout,
                useResearchableLayout, itemResearchableContentLayout, newItemResearchableContentLayout,
                useNotResearchableLimitLayout, itemNotResearchableLimitContentLayout,
                newItemNotResearchableLimitContentLayout, useNotResearchableCostsLayout,
                itemNotResearchableCostsContentLayout, newItemNotResearchableCostsContentLayout,
                useNotResearchableRequirementsLayout, itemNotResearchableRequirementsContentLayout,
                newItemNotResearchableRequirementsContentLayout, useInResearchLayout, itemInResearchContentLayout,
                newItemInResearchContentLayout, useCompleteLayout, itemCompleteContentLayout,
                newItemCompleteContentLayout, itemExtendedDisplay, itemHUDPlacement, itemHUDElement, detailsBoxMode);
    QARN_STORED_WITH(guiBoxID4, Id(QarnDataType::GUIBox));
    QARN_STORED(detailsBlockFocus, detailsCloseTypeBox, detailsCloseTreeBox, detailsShowAllButtons, detailsCancelFirst,
                showDetailsPortrait);
    QARN_STORED_WITH(detailsPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(useTitleDetails);
    QARN_STORED_WITH(titleDetails, Per(QarnDataType::Language));
    QARN_STORED_WITH(detailsText, Per(QarnDataType::Language));
    QARN_STORED(detailsBackButton, detailsContentLayout, startResearchButton, cancelResearchButton,
                detailsExtendedDisplay, detailsHUDPlacement, enableDetailsTooltip, detailsHUDElement, showStartQuestion,
                startQuestion, showCancelQuestion, cancelQuestion);
    QARN_MEANS(closeAfterStart, "After research is started here, the screen closes and goes back to what opened it.");
    QARN_MEANS(closeAfterStop, "After research is cancelled here, the screen closes and goes back to what opened it.");
    QARN_MEANS(
        closeAfterNoReturn,
        "With `closeAfterStart` or `closeAfterStop`, the screen closes without going back to the screen or event "
        "that opened it.");
    QARN_MEANS(closeAfterAll, "With `closeAfterNoReturn`, every open screen closes.");
    QARN_MEANS(displayTree,
               "How the research types' box and the trees' box share the screen: the same box, one at a time, both "
               "open, or the trees' box opening once a type is chosen.");
    QARN_MEANS(guiBoxID, "The GUI box of the research types.");
    QARN_MEANS(displayItems,
               "How the trees' box and the items' box share the screen, in the same ways as `displayTree`.");
    QARN_MEANS(guiBoxID2, "The GUI box of the user's research trees.");
    QARN_MEANS(enableTreeTooltip, "Pointing at a tree shows its tooltip.");
    QARN_MEANS(showTreePortraits, "Each tree's entry carries its portrait of type `treePortraitTypeID`.");
    QARN_MEANS(treePortraitTypeID, "Which of a tree's portraits its entry shows, with `showTreePortraits`.");
    QARN_MEANS(treeSorter, "The order of the trees.");
    QARN_MEANS(treeBackButton, "Adds a back entry to the list of trees.");
    QARN_MEANS(useTitleTree, "The trees' box shows `titleTree` as its title.");
    QARN_MEANS(titleTree, "The trees' box's title in each language, with `useTitleTree`; \"%n\" is the type shown.");
    QARN_MEANS(useNewTreeContentLayout, "A tree that is new to the player is laid out with `newTreeContentLayout`.");
    QARN_MEANS(treeContentLayout, "How each tree's entry is laid out.");
    QARN_MEANS(newTreeContentLayout, "How a tree new to the player is laid out, with `useNewTreeContentLayout`.");
    QARN_MEANS(treeHeaderTexts, "Column headers shown above the trees.");
    QARN_MEANS(displayDetails,
               "How the items' box and the item's details share the screen, in the same ways as `displayTree`.");
    QARN_MEANS(guiBoxID3, "The GUI box of the chosen tree's research items.");
    QARN_MEANS(itemCloseTypeBox, "With `displayItems` One, the types' box closes when the items open.");
    QARN_MEANS(showItemPortrait, "Each item's entry carries its portrait of type `itemPortraitTypeID`.");
    QARN_MEANS(enableItemTooltip, "Pointing at a research item shows its tooltip.");
    QARN_MEANS(itemPortraitTypeID, "Which of an item's portraits its entry shows, with `showItemPortrait`.");
    QARN_MEANS(itemSorter, "The order of the research items.");
    QARN_MEANS(addResearchable, "Items the user can research now are listed.");
    QARN_MEANS(addNotResearchableLimit, "Items researched as often as they may be are listed.");
    QARN_MEANS(addNotResearchableCosts, "Items whose costs the user cannot pay are listed.");
    QARN_MEANS(addNotResearchableRequirements, "Items whose requirements the user does not meet are listed.");
    QARN_MEANS(addInResearch, "Items being researched are listed.");
    QARN_MEANS(addComplete, "Items whose research is complete are listed.");
    QARN_MEANS(itemBackButton, "Adds a back entry to the list of research items.");
    QARN_MEANS(useTitleItem, "The items' box shows `titleItem` as its title.");
    QARN_MEANS(titleItem, "The items' box's title in each language, with `useTitleItem`; \"%n\" is the tree shown.");
    QARN_MEANS(useNewItemContentLayout,
               "An item that is new to the player is laid out with the new layout of its state, or "
               "`newItemContentLayout`.");
    QARN_MEANS(itemHeaderTexts, "Column headers shown above the research items.");
    QARN_MEANS(itemContentLayout, "How each research item is laid out, where no layout of its state applies.");
    QARN_MEANS(newItemContentLayout, "How an item new to the player is laid out, with `useNewItemContentLayout`.");
    QARN_MEANS(useResearchableLayout,
               "Lays out an item that can be researched now with `itemResearchableContentLayout`.");
    QARN_MEANS(itemResearchableContentLayout,
               "How an item that can be researched now is laid out, with `useResearchableLayout`.");
    QARN_MEANS(newItemResearchableContentLayout,
               "How an item that can be researched now is laid out while new to the player, with "
               "`useResearchableLayout` and `useNewItemContentLayout`.");
    QARN_MEANS(useNotResearchableLimitLayout,
               "Lays out an item researched as often as it may be with `itemNotResearchableLimitContentLayout`.");
    QARN_MEANS(itemNotResearchableLimitContentLayout,
               "How an item researched as often as it may be is laid out, with `useNotResearchableLimitLayout`.");
    QARN_MEANS(newItemNotResearchableLimitContentLayout,
               "How an item researched as often as it may be is laid out while new to the player, with "
               "`useNotResearchableLimitLayout` and `useNewItemContentLayout`.");
    QARN_MEANS(useNotResearchableCostsLayout,
               "Lays out an item whose costs cannot be paid with `itemNotResearchableCostsContentLayout`.");
    QARN_MEANS(itemNotResearchableCostsContentLayout,
               "How an item whose costs cannot be paid is laid out, with `useNotResearchableCostsLayout`.");
    QARN_MEANS(newItemNotResearchableCostsContentLayout,
               "How an item whose costs cannot be paid is laid out while new to the player, with "
               "`useNotResearchableCostsLayout` and `useNewItemContentLayout`.");
    QARN_MEANS(useNotResearchableRequirementsLayout,
               "Lays out an item whose requirements are not met with `itemNotResearchableRequirementsContentLayout`.");
    QARN_MEANS(itemNotResearchableRequirementsContentLayout,
               "How an item whose requirements are not met is laid out, with `useNotResearchableRequirementsLayout`.");
    QARN_MEANS(newItemNotResearchableRequirementsContentLayout,
               "How an item whose requirements are not met is laid out while new to the player, with "
               "`useNotResearchableRequirementsLayout` and `useNewItemContentLayout`.");
    QARN_MEANS(useInResearchLayout, "Lays out an item being researched with `itemInResearchContentLayout`.");
    QARN_MEANS(itemInResearchContentLayout, "How an item being researched is laid out, with `useInResearchLayout`.");
    QARN_MEANS(newItemInResearchContentLayout,
               "How an item being researched is laid out while new to the player, with `useInResearchLayout` and "
               "`useNewItemContentLayout`.");
    QARN_MEANS(useCompleteLayout, "Lays out an item whose research is complete with `itemCompleteContentLayout`.");
    QARN_MEANS(itemCompleteContentLayout,
               "How an item whose research is complete is laid out, with `useCompleteLayout`.");
    QARN_MEANS(newItemCompleteContentLayout,
               "How an item whose research is complete is laid out while new to the player, with `useCompleteLayout` "
               "and `useNewItemContentLayout`.");
    QARN_MEANS(itemExtendedDisplay, "Each item's entry carries the HUD elements of `itemHUDElement`.");
    QARN_MEANS(itemHUDPlacement, "Where the elements of `itemHUDElement` stand against the entry's own text.");
    QARN_MEANS(itemHUDElement,
               "The elements drawn in each item's entry, with `itemExtendedDisplay`: its progress, duration, costs "
               "and the like.");
    QARN_MEANS(detailsBoxMode,
               "What the details box does: nothing (accepting an item at once starts its research, or cancels it), "
               "starts and cancels research with its buttons, only informs, or shows beside the list while accepting "
               "an item starts or cancels it.");
    QARN_MEANS(guiBoxID4, "The GUI box of the selected item's details.");
    QARN_MEANS(detailsBlockFocus,
               "With `displayDetails` Sequence, the other boxes cannot take the focus while the details are open.");
    QARN_MEANS(detailsCloseTypeBox, "With `displayDetails` One, the types' box closes when the details open.");
    QARN_MEANS(detailsCloseTreeBox, "With `displayDetails` One, the trees' box closes when the details open.");
    QARN_MEANS(detailsShowAllButtons,
               "The details show both the start and the cancel button, the one that cannot be used inactive; off, "
               "only the usable ones.");
    QARN_MEANS(detailsCancelFirst, "The cancel button stands before the start button.");
    QARN_MEANS(showDetailsPortrait, "The details show the item's portrait of type `detailsPortraitTypeID`.");
    QARN_MEANS(detailsPortraitTypeID, "Which of the item's portraits the details show, with `showDetailsPortrait`.");
    QARN_MEANS(useTitleDetails, "The details box shows `titleDetails` as its title.");
    QARN_MEANS(titleDetails,
               "The details box's title in each language, with `useTitleDetails`; \"%n\" is the item shown.");
    QARN_MEANS(
        detailsText,
        "The details' text in each language: `%n`, `%sn`, `%d` and `%i` give the item, `%tn` and the rest the type "
        "of what it yields, `%q` its quantity and `%` its costs.");
    QARN_MEANS(detailsBackButton, "Adds a back entry to the details' buttons.");
    QARN_MEANS(detailsContentLayout, "How the details' buttons are laid out.");
    QARN_MEANS(startResearchButton, "The text and icon of the button that starts the item's research.");
    QARN_MEANS(cancelResearchButton, "The text and icon of the button that cancels the item's research.");
    QARN_MEANS(detailsExtendedDisplay, "The details carry the HUD elements of `detailsHUDElement`.");
    QARN_MEANS(detailsHUDPlacement, "Where the elements of `detailsHUDElement` stand against the details' own text.");
    QARN_MEANS(enableDetailsTooltip,
               "With `detailsExtendedDisplay`, pointing at the details shows the item's tooltip.");
    QARN_MEANS(detailsHUDElement, "The elements drawn in the details, with `detailsExtendedDisplay`.");
    QARN_MEANS(showStartQuestion, "Starting research asks `startQuestion` first.");
    QARN_MEANS(startQuestion, "The question asked before research starts, with `showStartQuestion`.");
    QARN_MEANS(showCancelQuestion, "Cancelling research asks `cancelQuestion` first.");
    QARN_MEANS(cancelQuestion, "The question asked before research is cancelled, with `showCancelQuestion`.");
    // These are filled by the Create and Show methods while the screen is in use, unlike the
    // settings named above.
    QARN_HOLDS(box, box2, box3, box4, typeChoice, treeChoice, trees, itemChoice, items, detailsChoice);
}

namespace {

/// A selection kept within the entries: below 0 gives 0, past the end the last entry (-1 with none), and 0 without
/// any list.
int LimitedResearchSelection(int selection, const std::optional<List<Ref<ChoiceContent>>>& choices) {
    // A list that has not been built is kept apart from one that is built but empty: the first
    // gives 0, the second -1.
    if (!choices) {
        return 0;
    }
    if (selection < 0) {
        return 0;
    }
    // With three entries a selection of 5 gives min(5, 2) = 2. With no entries a selection of 0
    // gives min(0, -1) = -1, so callers have to cope with a selection that points at nothing.
    return std::min(selection, choices->Count() - 1);
}

/// Marks a refresh for as long as it runs, also when a step of it throws.
class ResearchRefreshScope {
public:
    explicit ResearchRefreshScope(bool& flag) : flag(flag) { flag = true; }
    // Sets the flag to false rather than back to its earlier value, so two scopes on the same flag
    // must not be nested: the inner one would end the mark of the outer one.
    ~ResearchRefreshScope() { flag = false; }
    // A copy would clear the flag at its own end while the first scope is still running.
    ResearchRefreshScope(const ResearchRefreshScope&) = delete;
    ResearchRefreshScope& operator=(const ResearchRefreshScope&) = delete;

private:
    // Held by reference, so the flag has to outlive the scope.
    bool& flag;
};

std::string ResearchTitleText(const List<std::string>& texts) {
    // The language number is the index into the texts; a language without a text gives an empty
    // string.
    return texts.GetOr(Qarn::Game()->Language(), std::string());
}

/// The text that an entry shows.
std::string ResearchEntryText(const std::optional<List<Ref<ChoiceContent>>>& choices, int index) {
    // Covers a list that is not built, a selection of -1 from an empty list, and an empty slot.
    // The titles rely on this, as they ask for the selected entry without testing it first.
    if (!choices || !choices->HasIndex(index) || !(*choices)[index]) {
        return {};
    }
    auto content = (*choices)[index]->Content();
    return content ? content->text : std::string();
}

}  // namespace

// Older data.

void ResearchMenuPart::SetData(Ref<DataObject> data) {
    BaseMenuPart::SetData(data);
    // The presence of this one value marks the older form for all four back buttons; whether it is
    // true or false is not looked at here.
    if (data->Contains(DataKind::Bool, "addBackType")) {
        typeBackButton->DataUpgrade(data, "addBackType", "backFirstType");
        treeBackButton->DataUpgrade(data, "addBackTree", "backFirstTree");
        itemBackButton->DataUpgrade(data, "addBackItem", "backFirstItem");
        detailsBackButton->DataUpgrade(data, "addBackDetails", "backFirstDetails");
    }
    UpgradeAllTypeButton(data);
    List<Ref<DataObject>> entries;
    // Has to come before the buttons are read, since the test below depends on the mode set here.
    if (data->GetOr("showDetails", false)) {
        detailsBoxMode = MenuDetailsBoxMode::Use;
    }
    // The start button's entries decide for both buttons: once they are found, the cancel button
    // is replaced too, from whatever entries the data holds for it.
    if (detailsBoxMode == MenuDetailsBoxMode::Use && data->Get("startResearchButton", entries)) {
        startResearchButton = Make<ContentButton>();
        startResearchButton->DataUpgrade(entries);
        List<Ref<DataObject>> cancelEntries;
        data->Get("cancelResearchButton", cancelEntries);
        cancelResearchButton = Make<ContentButton>();
        cancelResearchButton->DataUpgrade(cancelEntries);
    }
}

// What the part asks of itself.

ResearchStateFilter ResearchMenuPart::Filter() const {
    // Types, trees and items are all asked for with this one filter, so switching a state off also
    // affects which types and trees are listed. It is built on each call and so follows the
    // current settings.
    return {.researchable = addResearchable,
            .notResearchableLimit = addNotResearchableLimit,
            .notResearchableCosts = addNotResearchableCosts,
            .notResearchableRequirements = addNotResearchableRequirements,
            .inResearch = addInResearch,
            .complete = addComplete};
}

Ref<Combatant> ResearchMenuPart::User() const {
    // Null before Show has set the screen, so methods that start from the user can run without
    // one.
    return screen ? screen->Combatant() : Ref<Combatant>();
}

Ref<ResearchHandler> ResearchMenuPart::UserResearch() const {
    auto user = User();
    // A missing screen, a missing user and a user without research all end in null here, which
    // lets the Create methods test the handler alone.
    return user ? user->Research() : Ref<ResearchHandler>();
}

bool ResearchMenuPart::HasDetailsBox() const {
    // HUD mode is left out although it does open `box4`: that box takes no input, and accepting an
    // item acts directly, as it does in None mode.
    return detailsBoxMode == MenuDetailsBoxMode::Use || detailsBoxMode == MenuDetailsBoxMode::Info;
}

bool ResearchMenuPart::DetailsBlockFocus() const {
    return displayDetails == MenuBoxDisplay::Sequence && detailsBlockFocus;
}

void ResearchMenuPart::SetFocusBlocked(bool blocked) {
    // The block is set on the GUI as a whole and not on one box, so it also holds for boxes
    // outside this part until it is taken back.
    Qarn::GUI()->SetFocusBlocked(blocked);
}

Ref<ResearchItem> ResearchMenuPart::SelectedItem() const {
    // Null when `current3` lies outside the list or its slot holds no item, so callers test the
    // result before using it.
    return items.GetOr(current3);
}

// The type list and its entries.

void ResearchMenuPart::CreateTypeList() {
    // Emptied before the handler is asked for, so that types of an earlier user do not remain when
    // there is no research now.
    researchTypes.Clear();
    if (auto research = UserResearch()) {
        const auto filter = Filter();
        // The functions passed in borrow `research` and `filter` from this block by reference, so
        // they are good for the length of this call and must not be kept.
        researchTypes = TypesOfLevel(
            currentParentType, ListsTypesByParent(),
            {.kind = QarnDataType::ResearchType,
             .count = Qarn::ResearchTypes()->Count(),
             .known = [&](int parent) { return research->GetTypes(parent, filter); },
             .holds = [&](int type, bool withSubTypes) { return research->HasType(withSubTypes, type, filter); },
             .typeAt = [](int type) { return Ref<TypeTreeData>(Qarn::ResearchTypes()->Get(type)); }});
    }
    // Runs without a research handler too, and before the chosen type is checked, so that the
    // check sees the finished list.
    AddAllTypesEntry(researchTypes, currentParentType);
    // Keeps the chosen type while it is still listed. With the types 4 and 9, a `tmpTypeID` of 9
    // stays and one of 6 becomes 4; with no types it becomes -1. A negative id is replaced by the
    // first entry even if it is in the list.
    if (tmpTypeID < 0 || !researchTypes.Contains(tmpTypeID)) {
        tmpTypeID = researchTypes.IsEmpty() ? -1 : researchTypes[0];
    }
}

void ResearchMenuPart::CreateTypeChoices() {
    // Gives the optional a list even if nothing follows, so that from here on the types count as
    // built but empty rather than not built.
    typeChoice = List<Ref<ChoiceContent>>();
    typeAction.Clear();
    // Has to run before the loop, which walks the `researchTypes` it fills.
    CreateTypeList();
    auto user = User();
    auto research = UserResearch();
    if (!research) {
        return;
    }
    for (int type : researchTypes) {
        // Both checks are handed over as functions, not as results. They capture the loop's `type`
        // by reference, so they have to be called before this round of the loop ends. The type -2
        // stands for the entry of all types and has no data of its own, which is why it is
        // answered by the handler as a whole.
        const auto holdsAny = [&] {
            return type == -2 ? research->HasResearch() : research->HasType(ListsTypesByParent(), type, Filter());
        };
        const auto holdsNew = [&] {
            return type == -2 ? research->HasNewTypes(/*checkParent=*/true, researchTypes)
                              : research->IsNewType(/*checkParent=*/true, type);
        };
        typeChoice->Add(type == -2 ? AllTypesChoice(holdsNew, holdsAny)
                                   : TypeChoice(Qarn::ResearchTypes()->Get(type), user, holdsNew, holdsAny));
        // Kept in step with `typeChoice`, so the index of an entry gives its type: with the types
        // -2, 3 and 7, selecting entry 1 means type 3.
        typeAction.Add(type);
    }
    // Gets both lists, so that a back entry can be put into each at the same place.
    AddTypeBackEntry(*typeChoice, typeAction);
}

// The trees.

void ResearchMenuPart::CreateTreeChoices() {
    // The loop below passes this same list to the handler once per type, so trees of an earlier
    // run have to be gone first.
    trees.Clear();
    treeChoice = List<Ref<ChoiceContent>>();
    // As tabs the types have no box of their own whose opening would rebuild them. This has to
    // happen before the trees are gathered, since that reads `researchTypes` and `typeAction`.
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        CreateTypeChoices();
    }
    auto user = User();
    auto research = UserResearch();
    if (!research) {
        return;
    }
    // More than one type can be gathered for a single selection, and their trees all end up in the
    // one list that is sorted below.
    for (int type : TypesToGather(researchTypes, typeAction, current, tmpTypeID)) {
        research->GetTreesByType(type, mergeSubTypes, Filter(), trees);
    }
    if (!trees.IsEmpty()) {
        // Sorted before any entry is made, so that `treeChoice` and `trees` have the same order
        // and `current2` means the same tree in both.
        treeSorter->Sort(trees);
        for (auto tree : trees) {
            // With `useNewTreeContentLayout` off, a new tree counts as an ordinary one here and
            // gets the usual layout.
            const bool isNew = useNewTreeContentLayout && tree->IsNewContent();
            auto entry = (isNew ? newTreeContentLayout : treeContentLayout)->GetChoiceContentForContent(tree, user);
            if (showTreePortraits) {
                entry->portrait = tree->Setting()->GetPortrait(treePortraitTypeID);
            }
            if (enableTreeTooltip) {
                entry->isTooltip = true;
                entry->SetData(Make<TooltipHUDWrapper>(tree, user));
            }
            treeChoice->Add(entry);
        }
    }
    // Comes after the sorting, so the back entry is not sorted in among the trees. It stands
    // outside the test for trees, so that a user whose list is empty still gets it.
    treeBackButton->AddButton<Ref<ResearchTree>>(treeContentLayout, *treeChoice, trees);
}

// The items.

Ref<ContentLayout> ResearchMenuPart::ItemLayout(Ref<ResearchItem> item, ResearchDisplayType displayType) {
    // False with `useNewItemContentLayout` off, which keeps both the new layout of a state and the
    // general new layout from being chosen below.
    const bool isNew = useNewItemContentLayout && item->IsNewContent();
    struct StateLayout {
        bool use;
        Ref<ContentLayout> normal, fresh;
    };
    // The rows are found by the number of the display type, so their order has to match the values
    // of ResearchDisplayType: a value of 2 picks the row for costs. Reordering the enum or this
    // table alone would give items the layout of another state.
    const StateLayout byState[] = {
        {useResearchableLayout, itemResearchableContentLayout, newItemResearchableContentLayout},
        {useNotResearchableLimitLayout, itemNotResearchableLimitContentLayout,
         newItemNotResearchableLimitContentLayout},
        {useNotResearchableCostsLayout, itemNotResearchableCostsContentLayout,
         newItemNotResearchableCostsContentLayout},
        {useNotResearchableRequirementsLayout, itemNotResearchableRequirementsContentLayout,
         newItemNotResearchableRequirementsContentLayout},
        {useInResearchLayout, itemInResearchContentLayout, newItemInResearchContentLayout},
        {useCompleteLayout, itemCompleteContentLayout, newItemCompleteContentLayout},
    };
    const int state = static_cast<int>(displayType);
    // A display type without a row, or whose row is switched off, goes on to the general layouts
    // below.
    if (state >= 0 && state < static_cast<int>(std::size(byState)) && byState[state].use) {
        const auto& chosen = byState[state];
        // A state's layout wins over newness. A new item being researched, with
        // `useInResearchLayout` on but no new layout set for that state, gets
        // `itemInResearchContentLayout` and not `newItemContentLayout`.
        if (isNew && chosen.fresh) {
            return chosen.fresh;
        }
        if (chosen.normal) {
            return chosen.normal;
        }
    }
    // Reached as well when a state's layout is switched on but not set, so a half-filled setting
    // still leads to a general layout.
    return isNew && newItemContentLayout ? newItemContentLayout : itemContentLayout;
}

void ResearchMenuPart::CreateItemChoices() {
    itemChoice = List<Ref<ChoiceContent>>();
    items.Clear();
    auto user = User();
    auto research = UserResearch();
    // Null when `current2` points at a slot without a tree, such as one past the end of the list.
    auto tree = trees.GetOr(current2);
    if (!tree || !research) {
        // The back entry is offered even with nothing to list, so that the user has a way out of
        // an empty box.
        itemBackButton->AddButton<Ref<ResearchItem>>(itemContentLayout, *itemChoice, items);
        return;
    }
    auto listed = tree->GetItems();
    // Sorted before filtering, so the entries that pass are added in their final order and both
    // lists can be filled in one go.
    itemSorter->Sort(listed);
    const auto filter = Filter();
    // In these two modes there is no details box with buttons, so accepting an entry starts or
    // cancels the research itself.
    const bool direct = detailsBoxMode == MenuDetailsBoxMode::None || detailsBoxMode == MenuDetailsBoxMode::HUD;
    for (auto item : listed) {
        const auto displayType = item->GetResearchDisplayType();
        // Tested before anything is added, so an item that is left out takes no index in `items`
        // or `itemChoice`.
        if (!filter.Passes(displayType)) {
            continue;
        }
        auto layout = ItemLayout(item, displayType);
        auto entry = layout->GetChoiceContentForResearch(item, user);
        // Binds the layout chosen now, so a later update renews the content but keeps that layout.
        // An item whose state has changed gets the layout of its new state once CreateItemChoices
        // runs again.
        entry->recalculate = Bind(
            this,
            [](Ref<ChoiceContent> shown, Ref<ContentLayout> used, Ref<ResearchItem> researchItem,
               Ref<Combatant> researcher) {
                shown->UpdateContent(used->GetChoiceContentForResearch(researchItem, researcher));
            },
            entry, layout, item, user);
        // Both functions hold the handler found above and do not ask for the user again. An entry
        // therefore leaves the same handler it joined, even if the screen has changed to another
        // user in between.
        entry->registerNotify = Bind(
            this, [](Ref<ResearchHandler> watched, Notify notify) { watched->StateChanged() += notify; }, research);
        entry->unregisterNotify = Bind(
            this, [](Ref<ResearchHandler> watched, Notify notify) { watched->StateChanged() -= notify; }, research);
        if (showItemPortrait) {
            entry->portrait = item->Setting()->GetPortrait(itemPortraitTypeID);
        }
        // Where accepting acts at once, an entry is active only if there is something to do: start
        // a researchable item, or cancel one in research that allows it. With a details box the
        // entry keeps the state its layout gave it.
        if (direct) {
            entry->SetActive(displayType == ResearchDisplayType::Researchable ||
                             (displayType == ResearchDisplayType::InResearch && item->CanCancel()));
        }
        // One wrapper serves both the drawn elements and the tooltip, because an entry is given a
        // single data object. That is why the plain tooltip is set in the other branch: setting it
        // as well would be a second SetData on the same entry.
        if (itemExtendedDisplay) {
            entry->isTooltip = enableItemTooltip;
            auto wrapper =
                Make<ResearchItemHUDWrapper>(item, user, List<Ref<HUDElement>>(itemHUDElement), enableItemTooltip);
            wrapper->placement = itemHUDPlacement;
            entry->SetData(wrapper);
        } else if (enableItemTooltip) {
            entry->isTooltip = true;
            entry->SetData(Make<TooltipHUDWrapper>(item, user));
        }
        // Added in the same step as its entry, so that `current3` finds the item belonging to the
        // entry on show.
        items.Add(item);
        itemChoice->Add(entry);
    }
    itemBackButton->AddButton<Ref<ResearchItem>>(itemContentLayout, *itemChoice, items);
}

// The details.

void ResearchMenuPart::CreateDetailsChoices() {
    detailsChoice = List<Ref<ChoiceContent>>();
    detailsAction.Clear();
    auto item = SelectedItem();
    // Without an item there are no buttons, and the back entry is left out as well.
    if (!item) {
        return;
    }
    if (detailsBoxMode == MenuDetailsBoxMode::Use) {
        const bool canStart = item->CanResearch();
        const bool canCancel = item->CanCancel();
        // With `detailsShowAllButtons` a button that cannot be used is listed too, and SetActive
        // then makes it inactive. Without the setting, an item that can be neither started nor
        // cancelled leaves just the back entry, if there is one.
        if (canStart || detailsShowAllButtons) {
            auto entry = detailsContentLayout->GetChoiceContentForButton(startResearchButton ? startResearchButton
                                                                                             : Make<ContentButton>());
            entry->SetActive(canStart);
            detailsChoice->Add(entry);
            // The action 0 stands for starting and 1 for cancelling; the entry's index leads to
            // it, whatever the order of the buttons.
            detailsAction.Add(0);
        }
        if (canCancel || detailsShowAllButtons) {
            auto entry = detailsContentLayout->GetChoiceContentForButton(cancelResearchButton ? cancelResearchButton
                                                                                              : Make<ContentButton>());
            entry->SetActive(canCancel);
            // The entry and its action are moved to the front together. With both buttons listed
            // the actions read 1, 0 here and 0, 1 otherwise; if the start button is not listed,
            // both branches give the same result.
            if (detailsCancelFirst) {
                detailsChoice->Insert(0, entry);
                detailsAction.Insert(0, 1);
            } else {
                detailsChoice->Add(entry);
                detailsAction.Add(1);
            }
        }
    }
    // Info mode gets the back entry alone, since the buttons above belong to Use mode. HUD mode
    // gets no entries, as its box takes no input.
    if (HasDetailsBox()) {
        detailsBackButton->AddButton(detailsContentLayout, *detailsChoice, detailsAction);
    }
}

std::string ResearchMenuPart::DetailsText() {
    auto item = SelectedItem();
    // With no item there is nothing to put in for the codes, so the text is left empty instead of
    // showing them raw.
    if (!item) {
        return {};
    }
    return ReplaceResearchItemCodes(ResearchTitleText(detailsText), item, User(), /*withCosts=*/true,
                                    /*withQuantity=*/true);
}

// Titles.

std::string ResearchMenuPart::GetTitleTree() {
    if (!useTitleTree) {
        return {};
    }
    // The choices may not have been built yet, and an empty list stands in for them then. The
    // function gets both the chosen type's id and the entries with their actions and selection.
    return TitleOfType(
        titleTree, tmpTypeID, [](int type) { return Ref<TypeTreeData>(Qarn::ResearchTypes()->Get(type)); },
        typeChoice ? *typeChoice : List<Ref<ChoiceContent>>(), typeAction, current);
}

std::string ResearchMenuPart::GetTitleItem() {
    if (!useTitleItem) {
        return {};
    }
    // Uses the text as the tree's entry shows it, so the title follows the entry's layout.
    // "Research: %n" with "Optics" selected becomes "Research: Optics"; with nothing selected,
    // "%n" is replaced by nothing.
    return Text::Replace(ResearchTitleText(titleItem), "%n", ResearchEntryText(treeChoice, current2));
}

std::string ResearchMenuPart::GetTitleDetails() {
    if (!useTitleDetails) {
        return {};
    }
    // Reads the entry at `current3`, so the items have to be built before the details are shown.
    return Text::Replace(ResearchTitleText(titleDetails), "%n", ResearchEntryText(itemChoice, current3));
}

// Showing the boxes.

void ResearchMenuPart::OpenBox(Ref<GUIBox>& target, int setting, bool openFocused, bool controlable) {
    // A box that is already open is kept as it is, and the setting and focus asked for have no
    // effect on it. The Same mode relies on this: a Show method hands the open box over from the
    // neighbouring level, and this call leaves it standing.
    if (GUIBox::IsActive(target)) {
        return;
    }
    target = Qarn::GUIBoxes()->Create(setting);
    // The properties are set before InitIn, so that the box already has them when it starts to
    // open.
    target->inPause = screen && screen->pauseGame;
    target->openFocused = openFocused;
    target->controlable = controlable;
    target->InitIn();
}

// The content is refilled in place where it can be, so that the scroll position stays.
void ResearchMenuPart::Fill(Ref<GUIBox> target, const std::string& text, const std::string& name,
                            const std::optional<List<Ref<ChoiceContent>>>& choices, int selection,
                            Ref<IPortrait> portrait) {
    // A box just created has no DialogueContent yet and gets one below, with this part as the one
    // that answers its choices. A box handed over from another level has its content replaced by
    // this update.
    if (auto content = As<DialogueContent>(target->Content())) {
        content->Update(text, name, choices, selection, portrait, /*resetScroll=*/false);
    } else {
        target->SetContent(Make<DialogueContent>(text, name, choices, Ref<IChoice>(this), selection, portrait));
    }
}

void ResearchMenuPart::CloseWith(Ref<GUIBox> target, GUIBoxClosingBehaviour behaviour) {
    // Covers null and boxes that are no longer active, so callers need no test of their own. The
    // reference itself is kept, and IsClosed stays false until it has been emptied.
    if (GUIBox::IsActive(target)) {
        target->InitOut(behaviour);
    }
}

void ResearchMenuPart::ShowTypes() {
    CreateTypeChoices();
    // An open trees' box means that the user comes back up from it, unless a refresh is running. A
    // refresh redraws boxes that are meant to stay, so the flag keeps it from closing or taking
    // over any of them.
    if (GUIBox::IsActive(box2) && !refreshing) {
        if (displayTree == MenuBoxDisplay::Same) {
            // The open box becomes the types' box and `box2` lets go of it. Without the second
            // step both levels would draw into the same box.
            box = box2;
            box2 = {};
        } else if (displayTree == MenuBoxDisplay::One || displayItems == MenuBoxDisplay::Sequence) {
            CloseWith(box2, GUIBoxClosingBehaviour::None);
        }
    }
    OpenBox(box, guiBoxID, /*openFocused=*/true);
    // The list was just rebuilt and may be shorter: with three entries left, a selection of 4
    // becomes 2. This has to come before the fill, which shows the selection.
    current = LimitedResearchSelection(current, typeChoice);
    Fill(box, "", TypeBoxTitle(), typeChoice, current);
    // Set after the fill, because a new box gets its content there.
    As<DialogueContent>(box->Content())->SetHeader(typeHeaderTexts->GetContent());
    if (box->Focused()) {
        SelectionChanged(current, box);
    }
}

void ResearchMenuPart::ShowTrees(bool openFocused) {
    CreateTreeChoices();
    // Modes that keep the types beside the trees need the types' box to be open as well. During a
    // refresh it stays closed, since something else may have closed it on purpose.
    if (typeDisplay == MenuTypeDisplay::GUIBox && !GUIBox::IsActive(box) && !refreshing &&
        (displayTree == MenuBoxDisplay::Multi || displayTree == MenuBoxDisplay::Sequence)) {
        ShowTypes();
    }
    if (GUIBox::IsActive(box3) && !refreshing) {
        // The same handover as in ShowTypes, one level further down: the items' box becomes the
        // trees' box.
        if (displayItems == MenuBoxDisplay::Same) {
            box2 = box3;
            box3 = {};
        } else if (displayItems == MenuBoxDisplay::One || displayItems == MenuBoxDisplay::Sequence) {
            CloseWith(box3, GUIBoxClosingBehaviour::None);
        }
    }
    OpenBox(box2, guiBoxID2, openFocused);
    current2 = LimitedResearchSelection(current2, treeChoice);
    Fill(box2, "", GetTitleTree(), treeChoice, current2);
    auto content = As<DialogueContent>(box2->Content());
    content->SetHeader(treeHeaderTexts->GetContent());
    // The tabs come from `typeChoice`, which CreateTreeChoices has just rebuilt for this mode.
    if (typeDisplay == MenuTypeDisplay::Tabs && typeChoice) {
        content->SetTabs(*typeChoice, current);
    }
    // With the items beside the trees, they are redrawn for the selected tree, except while a
    // details box is open that does not share the screen with them. With `displayDetails` Same,
    // for example, ShowItems would take over the open details box and turn it back into the list.
    if (displayItems == MenuBoxDisplay::Multi && (detailsBoxMode == MenuDetailsBoxMode::None ||
                                                  displayDetails == MenuBoxDisplay::Multi || !GUIBox::IsActive(box4))) {
        ShowItems(/*openFocused=*/false);
    }
    // A box opened beside the one in use does not have the focus, so its trees do not count as
    // viewed and its selection is not reported.
    if (box2->Focused()) {
        UnmarkViewedTrees();
        SelectionChanged(current2, box2);
    }
}

void ResearchMenuPart::ShowItems(bool openFocused) {
    CreateItemChoices();
    // ShowTrees may call ShowItems in its turn. It opens `box2` before it does so, and the inner
    // call therefore finds that box open and does not go round again.
    if (!GUIBox::IsActive(box2) && !refreshing &&
        (displayItems == MenuBoxDisplay::Multi || displayItems == MenuBoxDisplay::Sequence)) {
        ShowTrees(/*openFocused=*/false);
    }
    if (HasDetailsBox() && GUIBox::IsActive(box4)) {
        // Coming back from the details, Same takes over their box and One closes it. Sequence
        // closes it only when the items are opened with the focus; a refresh or a redraw from the
        // trees passes false and leaves the details standing.
        if (displayDetails == MenuBoxDisplay::Same) {
            box3 = box4;
            box4 = {};
        } else if (displayDetails == MenuBoxDisplay::One ||
                   (displayDetails == MenuBoxDisplay::Sequence && openFocused)) {
            CloseWith(box4, GUIBoxClosingBehaviour::None);
        }
    }
    if (GUIBox::IsActive(box) && itemCloseTypeBox) {
        CloseWith(box, GUIBoxClosingBehaviour::None);
    }
    OpenBox(box3, guiBoxID3, openFocused);
    current3 = LimitedResearchSelection(current3, itemChoice);
    Fill(box3, "", GetTitleItem(), itemChoice, current3);
    As<DialogueContent>(box3->Content())->SetHeader(itemHeaderTexts->GetContent());
    if (detailsBoxMode != MenuDetailsBoxMode::None && displayDetails == MenuBoxDisplay::Multi) {
        // A details box that is open already shows the new selection too, or it would go on offering the entries
        // of an item that is no longer listed.
        if (GUIBox::IsActive(box4)) {
            ShowDetails();
        } else {
            // ShowDetails opens a new box with the focus, so the focus is handed back to the list
            // the user is working in. In the branch above the box was open already and the focus
            // stays where it is.
            ShowDetails();
            box3->SetFocus();
        }
    }
    if (box3->Focused()) {
        UnmarkViewedItems();
        SelectionChanged(current3, box3);
    }
}

void ResearchMenuPart::ShowDetails() {
    if (detailsBoxMode == MenuDetailsBoxMode::None) {
        return;
    }
    // Rebuilt on each showing, since what can be started or cancelled changes with the selection
    // and with the progress of the research.
    CreateDetailsChoices();
    if (detailsCloseTypeBox) {
        CloseWith(box, GUIBoxClosingBehaviour::None);
    }
    if (detailsCloseTreeBox) {
        CloseWith(box2, GUIBoxClosingBehaviour::None);
    }
    // In HUD mode the box is opened as one that cannot be controlled, because it only accompanies
    // the list.
    OpenBox(box4, guiBoxID4, /*openFocused=*/true, /*controlable=*/detailsBoxMode != MenuDetailsBoxMode::HUD);
    auto item = SelectedItem();
    auto portrait =
        showDetailsPortrait && item ? item->Setting()->GetPortrait(detailsPortraitTypeID) : Ref<IPortrait>();
    Fill(box4, DetailsText(), GetTitleDetails(), detailsChoice, current4, portrait);
    // The wrapper is attached after the fill, because a new box gets its content there. Without an
    // item there is nothing for the elements to draw.
    if (item && detailsExtendedDisplay) {
        auto wrapper =
            Make<ResearchItemHUDWrapper>(item, User(), List<Ref<HUDElement>>(detailsHUDElement), enableDetailsTooltip);
        wrapper->placement = detailsHUDPlacement;
        As<DialogueContent>(box4->Content())->SetData(wrapper);
    }
    if (DetailsBlockFocus()) {
        SetFocusBlocked(true);
    }
}

void ResearchMenuPart::ShowDescription(Ref<GUIBox> origin) {
    if (!screen) {
        return;
    }
    const auto describe = [this](const std::optional<List<Ref<ChoiceContent>>>& choices, int index,
                                 Ref<IContentSimple> content) {
        // A selection that points at no entry clears the description, so that the text of the one
        // before does not stay on the screen.
        if (!choices || !choices->HasIndex(index) || !(*choices)[index]) {
            screen->ShowDescription("", "", {});
            return;
        }
        auto choice = (*choices)[index];
        auto shown = choice->Content();
        screen->ShowDescription(choice->description, shown ? shown->text : std::string(), content);
    };
    // The origin is tested for null as well, since a null origin would otherwise equal a box that
    // is not open.
    if (origin && origin == box) {
        const int type = typeAction.GetOr(current, -1);
        // Ids of 0 and above are looked up as types. The entry of all types has -2, so it passes
        // null as its content but still shows its own name and description.
        describe(typeChoice, current, type >= 0 ? Ref<IContentSimple>(Qarn::ResearchTypes()->Get(type)) : nullptr);
    } else if (origin && origin == box2) {
        describe(treeChoice, current2, trees.GetOr(current2));
    } else if (origin && (origin == box3 || origin == box4)) {
        describe(itemChoice, current3, items.GetOr(current3));
    } else {
        screen->ShowDescription("", "", {});
    }
}

// Opening, refreshing and closing.

void ResearchMenuPart::Register(Ref<Combatant> user, bool add) {
    if (!user) {
        return;
    }
    auto research = user->Research();
    // These are built anew on each call, so taking them off again depends on two bindings of the
    // same object and method comparing equal.
    const Callback<void(Ref<Combatant>)> changed = QARN_BIND(this, ResearchChanged);
    const Notify progress = QARN_BIND(this, ProgressChanged);
    // Adding and removing mirror each other. A callback added here needs its counterpart below, or
    // the part would go on being told about a user it no longer shows.
    if (add) {
        user->Changed() += changed;
        research->Changed() += changed;
        research->StateChanged() += progress;
    } else {
        user->Changed() -= changed;
        research->Changed() -= changed;
        research->StateChanged() -= progress;
    }
}

void ResearchMenuPart::Show(Ref<MenuScreen> owner) {
    // Set first, because User and with it the list of types and the subscription below depend on
    // the screen.
    screen = owner;
    CreateTypeList();
    currentParentType = StartParentType();
    // Levels that share a box also share its setting, and this has to run from the bottom up. With
    // the settings 1, 2, 3, 4 and Same throughout, all four become 4; from the top down they would
    // become 2, 3, 4, 4 and the box would open with the wrong setting.
    if (HasDetailsBox() && displayDetails == MenuBoxDisplay::Same) {
        guiBoxID3 = guiBoxID4;
    }
    if (displayItems == MenuBoxDisplay::Same) {
        guiBoxID2 = guiBoxID3;
    }
    if (typeDisplay == MenuTypeDisplay::GUIBox && displayTree == MenuBoxDisplay::Same) {
        guiBoxID = guiBoxID2;
    }
    // The user is subscribed to once per opening, matched by the removal in Close.
    Register(User(), /*add=*/true);
    Show();
}

void ResearchMenuPart::Show() {
    // Without a screen, or with one that does not remember, browsing starts at the first entries.
    // Otherwise the old selections are kept, and the Show methods limit those of the types, trees
    // and items to what is listed now.
    if (!screen || !screen->RememberSelection()) {
        ResetSelection();
    }
    // Without a box for the types, the trees are the topmost box and take the focus instead.
    if (typeDisplay == MenuTypeDisplay::GUIBox) {
        ShowTypes();
        box->SetFocus();
        SelectionChanged(current, box);
    } else {
        ShowTrees(/*openFocused=*/true);
        box2->SetFocus();
        SelectionChanged(current2, box2);
    }
}

void ResearchMenuPart::ResetSelection() {
    // The chosen type in `tmpTypeID` is not touched here; CreateTypeList replaces it if it is no
    // longer listed.
    current = 0;
    current2 = 0;
    current3 = 0;
    current4 = 0;
}

// Only the boxes that are open are shown again: re-showing the types or the trees would otherwise close the box
// below them that a sequence opened beside them, or reopen an upper box that the items or details closed.
void ResearchMenuPart::Refresh() {
    // Cleared before the work starts, so that a mark set while the boxes are being rebuilt is not
    // lost and leads to another refresh.
    markRefresh = false;
    // While this is in effect, ShowTypes and ShowTrees neither close nor take over the box below
    // them, and no Show method opens the box above it.
    const ResearchRefreshScope scope(refreshing);
    if (GUIBox::IsActive(box)) {
        ShowTypes();
    } else {
        // The levels run from the top down because each one reads the list and selection above it.
        // A closed box still has its list rebuilt, or the level below would work with old types,
        // trees or items.
        CreateTypeChoices();
    }
    if (GUIBox::IsActive(box2)) {
        ShowTrees(/*openFocused=*/false);
    } else {
        CreateTreeChoices();
    }
    if (GUIBox::IsActive(box3)) {
        ShowItems(/*openFocused=*/false);
    } else {
        CreateItemChoices();
    }
    // Nothing further down depends on the details' lists, so with the box closed they can wait
    // until it is shown.
    if (GUIBox::IsActive(box4)) {
        ShowDetails();
    }
}

void ResearchMenuPart::Close(bool closeImmediately) {
    // Done before the boxes close, so that changes to the user no longer reach this part from here
    // on.
    if (screen) {
        Register(User(), /*add=*/false);
    }
    // Goes through pointers, because emptying a copy of a reference would leave the part's own one
    // set.
    for (auto* each : {&box, &box2, &box3, &box4}) {
        if (!GUIBox::IsActive(*each)) {
            continue;
        }
        // At once means that the references are emptied here and IsClosed is true right after this
        // call. Otherwise the boxes begin to close and are still held when the call returns.
        if (closeImmediately) {
            (*each)->SetOutDone();
            *each = {};
        } else {
            (*each)->InitOut(GUIBoxClosingBehaviour::Exit);
        }
    }
}

void ResearchMenuPart::ChangeCombatant(Ref<Combatant> old) {
    // The former user is passed in because User already gives the new one at this point. Leaving
    // out this step would keep the part subscribed to both.
    Register(old, /*add=*/false);
    Register(User(), /*add=*/true);
    MarkRefresh();
}

void ResearchMenuPart::CombatantChoiceClosed(bool /*canceled*/) {
    MarkRefresh();
}

void ResearchMenuPart::ResearchChanged(Ref<Combatant> /*combatant*/) {
    // Marks instead of rebuilding, since one action can change a user and the research several
    // times; a single refresh then covers them together.
    MarkRefresh();
}

void ResearchMenuPart::ProgressChanged() {
    // Progress redraws the details directly, without a full refresh. The items' entries do not
    // need this call, as they carry their own subscription to the same event.
    if (GUIBox::IsActive(box4)) {
        ShowDetails();
    }
}

bool ResearchMenuPart::IsOpened() {
    for (auto each : {box, box2, box3, box4}) {
        // One opened box is enough, since the modes decide how many there are.
        if (each && each->IsOpened()) {
            return true;
        }
    }
    return false;
}

bool ResearchMenuPart::IsClosed() {
    // Asks whether the references are empty, not whether the boxes are open. It is not the
    // opposite of IsOpened: while a box is held but not opened, both give false.
    return box.IsNull() && box2.IsNull() && box3.IsNull() && box4.IsNull();
}

bool ResearchMenuPart::IsFocused() {
    for (auto each : {box, box2, box3, box4}) {
        if (each && each->Focused()) {
            return true;
        }
    }
    return false;
}

bool ResearchMenuPart::FocusFirst() {
    // The order of the list matters: the focus goes to the highest level that has a box. False
    // tells the caller that the part has no box to give it to.
    for (auto each : {box, box2, box3, box4}) {
        if (each) {
            each->SetFocus();
            return true;
        }
    }
    return false;
}

bool ResearchMenuPart::ShowFirstDescription() {
    // The index is tested too, so that a focused box with an empty list does not count as having
    // shown a description.
    if (box && box->Focused() && typeChoice && typeChoice->HasIndex(current)) {
        ShowDescription(box);
        return true;
    }
    if (box2 && box2->Focused() && treeChoice && treeChoice->HasIndex(current2)) {
        ShowDescription(box2);
        return true;
    }
    // A focused details box counts as the item's, because ShowDescription describes the selected
    // item for both boxes.
    const bool itemFocused = (box3 && box3->Focused()) || (box4 && box4->Focused());
    if (itemFocused && itemChoice && itemChoice->HasIndex(current3)) {
        // `box3` is empty when the details have taken over its box, and `box4` then leads to the
        // same description.
        ShowDescription(box3 ? box3 : box4);
        return true;
    }
    return false;
}

// Buttons.

bool ResearchMenuPart::ShowCancelButton(Ref<GUIBox> origin) {
    // A null origin is ruled out first, as it would match a `box4` that is not open. The cancel
    // button belongs to Info mode and depends on the back button's None as well, so that the box
    // does not offer two ways back.
    return origin && origin == box4 && detailsBoxMode == MenuDetailsBoxMode::Info && detailsBackButton->None();
}

bool ResearchMenuPart::IsCancelButtonActive(Ref<GUIBox> origin) {
    // Leaves out the back button that ShowCancelButton asks about, so cancelling stays active in
    // Info mode even while the button itself is not shown.
    return origin && origin == box4 && detailsBoxMode == MenuDetailsBoxMode::Info;
}

}  // namespace QarnFramework::Menu::Parts
