/*
 * Builds and runs a two-level browser over the user's ability trees: first the trees, then the
 * learned abilities and unlearned leaves of the chosen one. `CreateTypeChoices` turns the tree
 * list into box entries and records an action number for each; `CollectContent` reads that number
 * to decide which trees to gather from, and `CreateContentChoices` sorts, filters and lays out the
 * result. Accepting an entry goes through `ChooseContent` and, if a question is asked, comes back
 * through `QuestionClosed`; both end in `Spend`. The selected indices `current` and `current2` tie
 * these steps together, so the lists they index must stay parallel to the boxes.
 */
#include "framework/menu/parts/ability_tree_menu_part.h"

#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/hud/tooltip/level_points.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/parts/part_meanings.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(AbilityTreeMenuPart, TypeBrowserMenuPart) {
    QARN_STORED(closeAfter, closeAfterNoReturn, closeAfterAll);
    TypeBrowsingOptions::Store<Self>(builder, QarnDataType::AbilityTree, {.mergeSubTypes = true});
    QARN_STORED(display);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(startFocused, showAbilityPortraits);
    QARN_STORED_WITH(abilityPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(contentSorter, onePerAbility, addLearned, addLevelUp, addLearnable, addNotLearnable, backButton,
                notLearnableHideDescription, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(enableTooltip, contentLayout, useAdvancedLayout, learnableContentLayout, notLearnableContentLayout,
                learnedContentLayout, levelUpContentLayout, headerTexts, displayLevelPoints, hudPlacement,
                levelPointsElement, showLearnQuestion, learnQuestion, showLevelUpQuestion, levelUpQuestion);
    QARN_HOLDS(abilities);
    Meaning::LevelPointsKeys<Self>(builder);
    QARN_MEANS(closeAfter,
               "After an ability is learnt or levelled up, the screen closes and goes back to what opened it.");
    QARN_MEANS(closeAfterNoReturn,
               "With `closeAfter`, the screen closes without going back to the screen or event that opened it.");
    QARN_MEANS(closeAfterAll, "With `closeAfter` and `closeAfterNoReturn`, every open screen closes.");
    QARN_MEANS(display,
               "How the trees' box and the abilities' box share the screen: the same box, one at a time, both open, or "
               "the abilities' box opening once a tree is chosen.");
    QARN_MEANS(guiBoxID, "The GUI box of the ability trees.");
    QARN_MEANS(guiBoxID2, "The GUI box of the tree's abilities.");
    QARN_MEANS(startFocused, "The abilities' box, not the trees' box, takes the focus as the screen opens.");
    QARN_MEANS(showAbilityPortraits, "Each ability's entry carries its portrait of type `abilityPortraitTypeID`.");
    QARN_MEANS(abilityPortraitTypeID, "Which of an ability's portraits its entry shows, with `showAbilityPortraits`.");
    QARN_MEANS(contentSorter, "The order of the abilities, unless the screen's sorting chooses another.");
    QARN_MEANS(onePerAbility,
               "An ability that stands in the tree at several levels is listed once, by the entry that matters most.");
    QARN_MEANS(addLearned, "Abilities the user has learnt are listed.");
    QARN_MEANS(addLevelUp, "Learnt abilities that can level up are listed.");
    QARN_MEANS(addLearnable, "Abilities the user can learn now are listed.");
    QARN_MEANS(addNotLearnable, "Abilities the user cannot learn yet are listed.");
    QARN_MEANS(backButton, "Adds a back entry to the list of abilities.");
    QARN_MEANS(notLearnableHideDescription,
               "With `useAdvancedLayout`, an ability that cannot be learnt yet shows no description.");
    QARN_MEANS(useTitle, "The abilities' box shows `title` as its title.");
    QARN_MEANS(title, "The abilities' box's title in each language, with `useTitle`; \"%n\" is the tree shown.");
    QARN_MEANS(enableTooltip, "Pointing at an ability shows its tooltip.");
    QARN_MEANS(contentLayout, "How each ability is laid out, where no layout of `useAdvancedLayout` applies.");
    QARN_MEANS(useAdvancedLayout, "Each state of an ability has its own layout below.");
    QARN_MEANS(learnableContentLayout, "How an ability that can be learnt is laid out, with `useAdvancedLayout`.");
    QARN_MEANS(notLearnableContentLayout,
               "How an ability that cannot be learnt yet is laid out, with `useAdvancedLayout`.");
    QARN_MEANS(learnedContentLayout, "How a learnt ability is laid out, with `useAdvancedLayout`.");
    QARN_MEANS(levelUpContentLayout, "How a learnt ability that can level up is laid out, with `useAdvancedLayout`.");
    QARN_MEANS(headerTexts, "Column headers shown above the abilities.");
    QARN_MEANS(showLearnQuestion, "Learning an ability asks `learnQuestion` first.");
    QARN_MEANS(learnQuestion, "The question asked before an ability is learnt, with `showLearnQuestion`.");
    QARN_MEANS(showLevelUpQuestion, "Levelling an ability up asks `levelUpQuestion` first.");
    QARN_MEANS(levelUpQuestion, "The question asked before an ability levels up, with `showLevelUpQuestion`.");
}

namespace {

/// What an entry of a tree stands for: a leaf still to learn, or an ability already learned there.
struct TreeEntry {
    // At most one of the two references is set. The leaf has to be declared first: members are
    // initialised in declaration order, and the initialiser of `learned` reads `leaf`.
    Ref<AbilityLeafShortcut> leaf;
    Ref<AbilityShortcut> learned;

    explicit TreeEntry(Ref<IShortcut> shortcut)
        : leaf(As<AbilityLeafShortcut>(shortcut)),
          learned(leaf ? Ref<AbilityShortcut>() : As<AbilityShortcut>(shortcut)) {}

    // False for a learned ability, just as `CanLevelUp` is false for a leaf, so the two can't both
    // hold for one entry.
    bool CanLearn(Ref<Combatant> user) const { return leaf && leaf->Setting()->CanLearn(user); }
    bool CanLevelUp(Ref<Combatant> user) const { return learned && learned->CanLevelUpSpend(user); }
    // For a leaf the flag is read from the ability the leaf leads to. An entry without an ability,
    // or whose ability has no setting, counts as visible.
    bool Hidden() const {
        auto ability = leaf ? leaf->Shortcut() : learned;
        return ability && ability->Setting() && ability->Setting()->hidden;
    }
};

}  // namespace

// Older data

void AbilityTreeMenuPart::SetData(Ref<DataObject> data) {
    TypeBrowserMenuPart::SetData(data);
    UpgradeTypeKeys(data);
    UpgradeBackButtons(data, backButton);
}

// What the screen asks

void AbilityTreeMenuPart::Show(Ref<MenuScreen> owner) {
    BeginShow(owner, StartParentType(), guiBoxID, guiBoxID2);
    WatchUser(MenuUser());
    TypeBrowserMenuPart::Show();
}

// Moves the watch to the new user and only marks a refresh; the lists are not rebuilt here. The
// old combatant isn't needed.
void AbilityTreeMenuPart::ChangeCombatant(Ref<Combatant> /*old*/) {
    WatchUser(MenuUser());
    MarkRefresh();
}

void AbilityTreeMenuPart::Close(bool closeImmediately) {
    // Passes an empty user, the counterpart of the calls in `Show` and `ChangeCombatant`, before
    // the boxes are closed.
    WatchUser({});
    CloseBoxes(closeImmediately);
}

// The tree list

bool AbilityTreeMenuPart::HasTree(int tree, bool subTrees, bool onlyNew) {
    auto user = MenuUser();
    // The arguments change places: this method takes the tree first, the combatant's abilities
    // take the flag first. Since bool and int convert to each other, a mix-up would compile and
    // query the wrong tree. Without a user the answer is false.
    return user && user->Abilities()->HasTree(subTrees, tree, onlyNew);
}

void AbilityTreeMenuPart::CreateTypeList() {
    // Cleared before the user is tested, so a part without a user doesn't keep the trees of the
    // previous one.
    typeList.Clear();
    if (auto user = MenuUser()) {
        // The callbacks capture `user` by reference, so they are valid only while this block runs
        // and must not be kept beyond it.
        typeList = TypesOfLevel(
            currentParentType, /*grouped=*/typeDisplay == MenuTypeDisplay::GUIBox,
            {.kind = QarnDataType::AbilityTree,
             .count = Qarn::AbilityTrees()->Count(),
             .known = [&](int parent) { return user->Abilities()->GetTrees(parent); },
             .holds = [&](int tree, bool withSubTrees) { return HasTree(tree, withSubTrees, /*onlyNew=*/false); },
             .typeAt = [&](int tree) { return TypeEntry(tree); }});
    }
    // Runs with or without a user, and before `KeepShownType`, so that the shown type is settled
    // against the complete list.
    AddAllTypesEntry(typeList, currentParentType);
    KeepShownType();
}

// Fills `typeChoice` and `typeAction` in step: the entry at an index shows the tree whose number
// stands at the same index. With trees 3 and 7 listed, entry 1 shows tree 7 and `typeAction[1]` is
// 7. The number -2 stands for the entry of all trees.
void AbilityTreeMenuPart::CreateTypeChoices() {
    typeChoice.Clear();
    typeAction.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    CreateTypeList();
    // Only the GUI box display counts abilities in sub trees towards what a tree holds; in the
    // other displays a tree must hold some itself. The check for new content below includes sub
    // trees in each display.
    const bool levels = typeDisplay == MenuTypeDisplay::GUIBox;
    for (int tree : typeList) {
        // Handed on as a callable, like `holdsNew`, so the query runs only when the function
        // building the choice asks for it.
        const auto holdsAny = [&] {
            return tree == -2 ? user->Abilities()->HasTrees() : HasTree(tree, levels, /*onlyNew=*/false);
        };
        // The entry for all trees has no layout for new content.
        const auto holdsNew = [&] { return tree != -2 && HasTree(tree, /*subTrees=*/true, /*onlyNew=*/true); };
        typeChoice.Add(tree == -2 ? AllTypesChoice(holdsNew, holdsAny)
                                  : TypeChoice(Qarn::AbilityTrees()->Get(tree), user, holdsNew, holdsAny));
        typeAction.Add(tree);
    }
    // Takes both lists, so that a back entry can get its action number along with its choice.
    AddTypeBackEntry(typeChoice, typeAction);
}

// The entries

void AbilityTreeMenuPart::CollectTree(List<Ref<IShortcut>>& list, int tree) {
    auto user = MenuUser();
    // Asks about this tree alone, so its sub trees add nothing here. `HasTree` is also false
    // without a user, which means `GetAbilities` is reached only with one.
    if (HasTree(tree, /*subTrees=*/false, /*onlyNew=*/false)) {
        Qarn::AbilityTrees()->Get(tree)->GetAbilities(list, user, onePerAbility, addLearned, addLevelUp, addLearnable,
                                                      addNotLearnable);
    }
}

void AbilityTreeMenuPart::CollectAllTrees(List<Ref<IShortcut>>& list) {
    // With three trees registered, `allTypes` visits 0, 1 and 2. Otherwise the configured list is
    // followed as it stands: {2, 0} visits tree 2, then tree 0, and a number listed twice is
    // gathered twice.
    if (allTypes) {
        for (int tree = 0; tree < Qarn::AbilityTrees()->Count(); ++tree) {
            CollectTree(list, tree);
        }
    } else {
        for (int tree : availableTypeID) {
            CollectTree(list, tree);
        }
    }
}

void AbilityTreeMenuPart::CollectContent(List<Ref<IShortcut>>& list) {
    // The index is tested because `current` may point at no entry; the choice then falls to
    // `tmpTypeID`. In the GUI box display with actions {4, -2}, `current` 1 gathers all trees,
    // while `current` 5 is out of range and a `tmpTypeID` of 4 gathers tree 4.
    const bool fromTypeEntry = (typeDisplay == MenuTypeDisplay::GUIBox || typeDisplay == MenuTypeDisplay::Tabs) &&
                               typeAction.HasIndex(current);
    if (typeDisplay == MenuTypeDisplay::Merged) {
        CollectAllTrees(list);
    } else if (fromTypeEntry) {
        const int action = typeAction[current];
        if (action >= 0) {
            CollectTree(list, action);
        } else if (action == -2) {
            // Any other negative action, being neither a tree nor the entry for all, leaves the
            // list empty.
            CollectAllTrees(list);
        }
    } else if (tmpTypeID == -2 && typeDisplay == MenuTypeDisplay::None) {
        // In this fallback -2 means all trees only when no types are displayed; in the other
        // displays it gathers nothing.
        CollectAllTrees(list);
    } else if (tmpTypeID >= 0) {
        CollectTree(list, tmpTypeID);
    }
}

void AbilityTreeMenuPart::CreateContentChoices() {
    abilities.Clear();
    contentChoice.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        // The tabs' actions must be current before `CollectContent` looks up
        // `typeAction[current]`.
        CreateTypeChoices();
    }
    List<Ref<IShortcut>> list;
    CollectContent(list);
    if (!list.IsEmpty()) {
        // Has to come before the entries are added: `abilities` and `contentChoice` are filled in
        // this order, and sorting either one later would break their pairing.
        contentSorter->Sort(list);
        // Depends on the configured elements and not on an ability, so it is worked out once for
        // the whole list.
        const bool information = levelPointsElement.Any(
            [](const Ref<HUDLevelPoints>& element) { return element->type == HUDShortcutValueType::Information; });
        for (auto entry : list) {
            // Empty shortcuts are dropped because `ChooseContent` treats an empty element as the
            // back entry.
            if (entry && !TreeEntry(entry).Hidden()) {
                AddChoice(entry, information);
            }
        }
    }
    // Outside the test for an empty list, so a tree with nothing to show can still offer the way
    // back. Both lists are passed to keep them the same length.
    backButton->AddButton<Ref<IShortcut>>(contentLayout, contentChoice, abilities);
}

void AbilityTreeMenuPart::AddChoice(Ref<IShortcut> shortcut, bool information) {
    auto user = MenuUser();
    const TreeEntry entry(shortcut);
    const bool learnable = entry.CanLearn(user);
    const bool levelsUp = entry.CanLevelUp(user);
    auto layout = contentLayout;
    if (useAdvancedLayout) {
        // A leaf that can't be learned yet picks `notLearnableContentLayout`; a learned ability
        // that can't be levelled up now picks `learnedContentLayout`.
        layout = entry.leaf ? (learnable ? learnableContentLayout : notLearnableContentLayout)
                            : (levelsUp ? levelUpContentLayout : learnedContentLayout);
    }
    // The four state layouts may be unset, in which case the general one steps in. It has no
    // fallback of its own and must be set.
    auto choice = (layout ? layout : contentLayout)->GetChoiceContentForShortcut(shortcut, user);
    // The leaf test is needed because `learnable` is false for learned abilities too, and those
    // keep their description. Only the text of this choice is cleared.
    if (useAdvancedLayout && notLearnableHideDescription && entry.leaf && !learnable) {
        choice->description.clear();
    }
    // Uses the same two conditions as `ChooseContent`, so the entries that look active are those
    // that accepting can act on. A learned ability with no level to buy now stays listed but
    // inactive.
    choice->SetActive(learnable || levelsUp);
    if (showAbilityPortraits) {
        choice->portrait = shortcut->GetPortrait(abilityPortraitTypeID);
    }
    choice->isTooltip = enableTooltip;
    // Asks `CanLevelUp()` without the user, while the active state rests on `CanLevelUpSpend`. An
    // ability can thus show its level points while its entry is inactive. An information element
    // lifts even the first condition, but leaves never show the points.
    const bool showHUD = displayLevelPoints && entry.learned && (information || entry.learned->CanLevelUp());
    SetEntryDrag(choice, shortcut, enableTooltip, showHUD, hudPlacement, levelPointsElement);
    abilities.Add(shortcut);
    contentChoice.Add(choice);
}

// Titles and descriptions

std::string AbilityTreeMenuPart::ContentTitle() {
    return useTitle ? TitleWithType(title, addAllTypeChoice, allTypeButton) : std::string();
}

Ref<TypeTreeData> AbilityTreeMenuPart::TypeEntry(int type) {
    return Qarn::AbilityTrees()->Get(type);
}

Ref<IContentSimple> AbilityTreeMenuPart::ContentEntryContent(int index) {
    return abilities.GetOr(index);
}

// New marks, which belong to the trees

void AbilityTreeMenuPart::UnmarkTypesView() {
    auto user = MenuUser();
    if (!user || !MarkNewContent::AbilityTree()->IsUnmarkView()) {
        return;
    }
    for (int tree : typeList) {
        // Leaves out the entry for all trees, whose -2 is not a tree to unmark.
        if (tree >= 0) {
            user->Abilities()->UnmarkNewTree(tree);
        }
    }
}

void AbilityTreeMenuPart::UnmarkTypeSelection() {
    auto user = MenuUser();
    const int tree = typeAction.GetOr(current, -1);
    // `UnmarkNewTree` changes data, so it stands last and runs only once the user, the tree and
    // the setting have passed. Its result limits the refresh to cases where a mark was removed. An
    // index without an action yields -1 and stops at the second test.
    if (user && tree >= 0 && MarkNewContent::AbilityTree()->IsUnmarkSelection() &&
        user->Abilities()->UnmarkNewTree(tree)) {
        MarkRefresh();
    }
}

void AbilityTreeMenuPart::CheckContentMarks() {
    auto user = MenuUser();
    if (user && user->Abilities()->TreeDataChanged()) {
        // Reset along with the refresh request; left set, the flag would request another refresh
        // on each later check.
        user->Abilities()->SetTreeDataChanged(false);
        MarkRefresh();
    }
}

// Learning and levelling up

void AbilityTreeMenuPart::ChooseContent(int index) {
    // Remembered because the question reports back only yes or no; `QuestionClosed` uses this
    // index to find the entry again.
    current2 = index;
    auto shortcut = abilities[index];
    if (!shortcut) {
        Cancel(contentBox);
        return;
    }
    auto user = MenuUser();
    const TreeEntry entry(shortcut);
    Ref<ContentQuestionChoice> question;
    if (entry.CanLearn(user)) {
        // Without the flag, or with the flag but no question set, `question` stays empty and the
        // step below spends at once.
        question = showLearnQuestion ? learnQuestion : Ref<ContentQuestionChoice>();
    } else if (entry.CanLevelUp(user)) {
        question = showLevelUpQuestion ? levelUpQuestion : Ref<ContentQuestionChoice>();
    } else {
        return;
    }
    if (question) {
        question->Show(shortcut, QARN_BIND(this, QuestionClosed), user);
    } else if (Spend(shortcut)) {
        MarkRefresh();
        CloseAfterUse();
    }
}

bool AbilityTreeMenuPart::Spend(Ref<IShortcut> shortcut) {
    auto user = MenuUser();
    const TreeEntry entry(shortcut);
    // Tested again even though `ChooseContent` has just done so, because the user's state may have
    // changed while a question was open.
    if (entry.CanLearn(user)) {
        entry.leaf->Setting()->Learn(user);
        return true;
    }
    if (entry.CanLevelUp(user)) {
        Qarn::Access()->Action()->SpendExperience(user, entry.learned);
        return true;
    }
    return false;
}

void AbilityTreeMenuPart::QuestionClosed(bool accepted) {
    // The focus returns to the abilities whether the answer was yes or no, provided the box still
    // exists.
    if (contentBox) {
        contentBox->SetFocus();
    }
    // The order matters: a refusal ends the test before `Spend` can change anything.
    if (accepted && Spend(abilities.GetOr(current2))) {
        MarkRefresh();
        CloseAfterUse();
    }
}

void AbilityTreeMenuPart::Cancel(Ref<GUIBox> origin) {
    // Picks up changed tree data before the browser steps back, so the refresh is already
    // requested when the view changes.
    CheckContentMarks();
    CancelBrowsing(origin, StartParentType());
}

bool AbilityTreeMenuPart::Tick(Ref<GUIBox> origin) {
    return TickTypeKeys(origin, useTypeKeys, nextTypeKey, prevTypeKey);
}

}  // namespace QarnFramework::Menu::Parts
