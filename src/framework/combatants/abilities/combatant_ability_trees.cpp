/*
 * Keeps the list of ability trees a combatant knows, along with which of them count as new
 * content. Learning and forgetting first change the lists, then print the console text, then call
 * the handlers, so listeners see the finished state. `addedAbilityTrees` remembers trees across
 * forgetting, and `treeDataChanged` is raised when the new marks change and lowered when they are
 * queried.
 */
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

// Ability trees

namespace {

Ref<AbilityTree> AbilityTreeOf(int treeID) {
    auto trees = Qarn::AbilityTrees();
    // An ID outside the registry gives null, which callers must test before using the tree.
    return treeID >= 0 && treeID < trees->Count() ? trees->Get(treeID) : Ref<AbilityTree>();
}

}  // namespace

// Returns false, without text or events, when the tree is already known.
bool CombatantAbilities::LearnTree(int abilityTreeID, bool showConsole) {
    if (abilityTree->Contains(abilityTreeID)) {
        return false;
    }
    abilityTree->Add(abilityTreeID);
    auto rule = MarkNewContent::AbilityTree();
    // Read before the ID is added below. ForgetTree leaves `addedAbilityTrees` alone, so a tree
    // learnt again counts as learnt before.
    const bool learnedBefore = addedAbilityTrees.Contains(abilityTreeID);
    if (!learnedBefore) {
        addedAbilityTrees.Add(abilityTreeID);
    }
    // A first learning asks the rule's first-add setting, a repeated one its each-add setting.
    if (learnedBefore ? rule->IsMarkEachAdd() : rule->IsMarkFirstAdd()) {
        if (!newAbilityTrees.Contains(abilityTreeID)) {
            newAbilityTrees.Add(abilityTreeID);
        }
        treeDataChanged = true;
    }
    auto console = Qarn::ConsoleSettings();
    auto tree = AbilityTreeOf(abilityTreeID);
    if (showConsole && console->displayLearning && tree) {
        // The tree's own text needs both its switch and a text; otherwise the general one from the
        // console settings is used.
        auto text =
            tree->ownConsoleLearning && tree->consoleLearning ? tree->consoleLearning : console->learnAbilityTree;
        text->PrintLearnRange(owner, tree);
    }
    treeAddedHandler(owner, abilityTreeID);
    abilitiesChangedHandler(owner);
    owner->FireChanged();
    return true;
}

void CombatantAbilities::ForgetTree(int abilityTreeID, bool showConsole) {
    if (!abilityTree->Contains(abilityTreeID)) {
        return;
    }
    abilityTree->Remove(abilityTreeID);
    // The flag is raised only if the tree was still marked as new.
    if (newAbilityTrees.Remove(abilityTreeID)) {
        treeDataChanged = true;
    }
    auto console = Qarn::ConsoleSettings();
    auto tree = AbilityTreeOf(abilityTreeID);
    if (showConsole && console->displayForgetting && tree) {
        auto text = tree->ownConsoleForgetting && tree->consoleForgetting ? tree->consoleForgetting
                                                                          : console->forgetAbilityTree;
        text->PrintForgetRange(owner, tree);
    }
    treeRemovedHandler(owner, abilityTreeID);
    abilitiesChangedHandler(owner);
    owner->FireChanged();
}

// Tells whether the tree, or with `checkParent` a subtree of it, is listed. Asking about new
// content also lowers `treeDataChanged`, so such a call is not a pure query.
bool CombatantAbilities::HasTree(bool checkParent, int abilityTreeID, bool checkNewContent) {
    if (checkNewContent) {
        treeDataChanged = false;
    }
    const auto& listed = checkNewContent ? newAbilityTrees : *abilityTree;
    return listed.Any([&](int treeID) {
        if (treeID == abilityTreeID) {
            return true;
        }
        auto tree = checkParent ? AbilityTreeOf(treeID) : Ref<AbilityTree>();
        return tree && tree->IsSubTreeOf(abilityTreeID);
    });
}

// Each known tree adds its own result for `parentTree` to the shared list; IDs outside the
// registry are skipped.
List<int> CombatantAbilities::GetTrees(int parentTree) {
    List<int> trees;
    for (int treeID : *abilityTree) {
        if (auto tree = AbilityTreeOf(treeID)) {
            tree->AddTreeToList(parentTree, trees);
        }
    }
    return trees;
}

bool CombatantAbilities::UnmarkNewTree(int treeID) {
    if (!newAbilityTrees.Remove(treeID)) {
        return false;
    }
    // Reached only when a mark was really removed, so repeated calls don't signal further changes.
    treeDataChanged = true;
    return true;
}

}  // namespace QarnFramework
