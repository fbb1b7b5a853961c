/*
 * Declares a menu part that shows the user's ability trees and, for the selected one, both what
 * was learned there and what is still to learn. Its public fields are the settings, and its
 * overrides answer the base browser's questions from them or build the lists it shows. Learned
 * abilities and leaves share one list of shortcuts, whose index is the entry's index in the
 * content box. Accepting an entry either spends directly or waits for a question, whose answer
 * arrives in `QuestionClosed`.
 */
#pragma once

#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/parts/type_browser_menu_part.h"
#include "framework/menu/parts/type_browsing_options.h"

namespace QarnFramework::Menu::Parts {

/// Lists the leaves of the user's ability trees, tree by tree: the abilities learned there and those still to learn.
/// Accepting a leaf learns it, accepting a learned ability spends experience on its next level.
class AbilityTreeMenuPart : public TypeBrowserMenuPart, public TypeBrowsingOptions, public virtual ITabChoice {
    QARN_DECLARE(AbilityTreeMenuPart);

public:
    bool closeAfter = false;
    bool closeAfterNoReturn = false;
    bool closeAfterAll = false;

    MenuBoxDisplay display = MenuBoxDisplay::Multi;
    int guiBoxID = 0;

    // The entries
    int guiBoxID2 = 0;
    bool startFocused = false;
    bool showAbilityPortraits = false;
    int abilityPortraitTypeID = 0;
    Ref<ContentSorter> contentSorter = MakeDefault();
    // Passed on with the four `add` flags below to each tree's `GetAbilities`. The choice is thus
    // made tree by tree, and an ability standing in two trees isn't merged by this part when all
    // trees are shown.
    bool onePerAbility = false;
    bool addLearned = true;
    bool addLevelUp = true;
    bool addLearnable = true;
    bool addNotLearnable = true;
    Ref<AddBackButton> backButton = MakeDefault();
    bool notLearnableHideDescription = false;
    bool useTitle = false;
    List<std::string> title;
    bool enableTooltip = false;
    // Also serves the back entry and stands in for any state layout left unset, so it is needed
    // even with `useAdvancedLayout`.
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::LevelUpCost);
    bool useAdvancedLayout = false;
    // This and the next three start empty. Switching `useAdvancedLayout` on without filling them
    // changes no layout.
    Ref<ContentLayout> learnableContentLayout;
    Ref<ContentLayout> notLearnableContentLayout;
    Ref<ContentLayout> learnedContentLayout;
    Ref<ContentLayout> levelUpContentLayout;
    Ref<HeaderTexts> headerTexts = MakeDefault();
    bool displayLevelPoints = false;
    HUDWrapperPlacement hudPlacement = HUDWrapperPlacement::IgnoreContent;
    List<Ref<HUDLevelPoints>> levelPointsElement;

    // Questions before spending
    bool showLearnQuestion = false;
    // Asked only when it is set and `showLearnQuestion` is on; with either missing, the leaf is
    // learned as soon as it is accepted. `levelUpQuestion` works the same way for levels.
    Ref<ContentQuestionChoice> learnQuestion;
    bool showLevelUpQuestion = false;
    Ref<ContentQuestionChoice> levelUpQuestion;

    void SetData(Ref<DataObject> data) override;

    using TypeBrowserMenuPart::Show;
    // Declaring this overload hides the inherited `Show` functions, which the using declaration
    // brings back into reach.
    void Show(Ref<MenuScreen> owner) override;
    void ChangeCombatant(Ref<Combatant> old) override;
    void Close(bool closeImmediately) override;
    QarnDataType TypeDataType() override { return QarnDataType::AbilityTree; }

    bool Tick(Ref<GUIBox> origin) override;
    // Ignores drops on an entry and leaves the drop sound as the caller set it. The two drop
    // handlers further down refuse likewise by returning false.
    void ChoiceDropped(int /*index*/, Ref<GUIBox> /*origin*/, Ref<DragInfo> /*drag*/,
                       GUIBoxAudioType& /*playDropAudio*/) override {}
    void TabChanged(int index, Ref<GUIBox> box) override { ShowTab(index, box); }
    bool DroppedOnCombatant(Ref<Combatant> /*combatant*/, Ref<DragInfo> /*drag*/) override { return false; }
    bool DroppedToWorld(Vector3 /*position*/, Ref<DragInfo> /*drag*/) override { return false; }
    void QuestionClosed(bool accepted);

    /// The listed entries, parallel to the entries of the content box: learned abilities, leaves to learn, and an
    /// empty one for the back entry.
    const List<Ref<IShortcut>>& Entries() const { return abilities; }
    const List<int>& AbilityTrees() const { return typeList; }
    int CurrentParentType() const { return currentParentType; }

protected:
    MenuTypeDisplay TypeDisplay() override { return typeDisplay; }
    MenuBoxDisplay BoxDisplay() override { return display; }
    bool StartFocused() override { return startFocused; }
    // Fixed, and independent of `startFocused`, which is answered through its own hook above.
    bool ContentsOpenFocused() override { return false; }
    int TypeBoxSetting() override { return guiBoxID; }
    int ContentBoxSetting() override { return guiBoxID2; }
    void CreateTypeList() override;
    void CreateTypeChoices() override;
    void CreateContentChoices() override;
    std::string TypeTitle() override { return TypeBoxTitle(); }
    std::string ContentTitle() override;
    Ref<HeaderContent> TypeHeader() override { return typeHeaderTexts->GetContent(); }
    Ref<HeaderContent> ContentHeader() override { return headerTexts->GetContent(); }
    Ref<TypeTreeData> TypeEntry(int type) override;
    Ref<IContentSimple> ContentEntryContent(int index) override;
    void UnmarkTypesView() override;
    void UnmarkTypeSelection() override;
    void Cancel(Ref<GUIBox> origin) override;
    GUIBoxAudioType TypeKeysAudio() override { return typeKeysAudioType; }
    bool ClosesAfterUse() override { return closeAfter; }
    // Qualified because the override's own name hides the base function with three parameters.
    // `closeAfter` is passed on too, so callers needn't test it before calling.
    void CloseAfterUse() override { BaseMenuPart::CloseAfterUse(closeAfter, closeAfterNoReturn, closeAfterAll); }

private:
    bool HasTree(int tree, bool subTrees, bool onlyNew);
    // Appends to the list without clearing it, which lets `CollectAllTrees` gather several trees
    // into the same one.
    void CollectTree(List<Ref<IShortcut>>& list, int tree);
    void CollectAllTrees(List<Ref<IShortcut>>& list);
    void CollectContent(List<Ref<IShortcut>>& list);
    void AddChoice(Ref<IShortcut> entry, bool information);
    // Sub types are not merged on choosing a tree, in line with `CollectTree`, which gathers from
    // the given tree alone.
    void ChooseType(int index) override { AcceptType(index, /*mergeSubTypes=*/false); }
    void ChooseContent(int index) override;
    /// Learns the leaf, or spends on the learned ability, when that is possible now; true when it was.
    bool Spend(Ref<IShortcut> entry);
    // `GetOr` covers the case that no entry is selected: the preview then gets an empty shortcut
    // instead of an element outside the list.
    void SetSelectionPreview() override { ShowUsePreview(abilities.GetOr(current2), enableTooltip); }
    void CheckContentMarks() override;

    // Typed by the common shortcut interface because it mixes leaves and learned abilities; the
    // casts in the source file tell them apart again. It must be cleared and filled together with
    // `contentChoice`.
    List<Ref<IShortcut>> abilities;
};

}  // namespace QarnFramework::Menu::Parts
