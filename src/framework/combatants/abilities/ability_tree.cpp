/*
 * Lists what an ability tree offers a combatant, and the ability types found in it. Each leaf
 * becomes an entry, either a learned ability or a leaf still to be learned; the four `add` flags
 * decide which entries pass, and `onePerAbility` then keeps a single entry per ability id. One
 * overload appends to the caller's list, so several trees can be gathered into it, the other
 * starts from an empty list.
 */
#include "framework/combatants/abilities/ability_tree.h"

#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(AbilityTree, TypeTreeData) {
    QARN_STORED_WITH(parentTreeID, Id(QarnDataType::AbilityTree));
    QARN_STORED(isSubTree, ownConsoleLearning, consoleLearning, ownConsoleForgetting, consoleForgetting, ability);
    QARN_MEANS(isSubTree,
               "Files the tree under `parentTreeID`: the ability tree menus list it inside that tree, and knowing it "
               "counts as knowing the tree above where a check asks for sub-trees too.");
    QARN_MEANS(parentTreeID, "The tree above this one, with `isSubTree`.");
    QARN_MEANS(ownConsoleLearning,
               "Writes `consoleLearning` in place of the console settings' line when a combatant learns the tree.");
    QARN_MEANS(consoleLearning, "The console line written when the tree is learnt, with `ownConsoleLearning`.");
    QARN_MEANS(ownConsoleForgetting,
               "Writes `consoleForgetting` in place of the console settings' line when a combatant forgets the tree.");
    QARN_MEANS(consoleForgetting, "The console line written when the tree is forgotten, with `ownConsoleForgetting`.");
    QARN_MEANS(ability,
               "The abilities the tree offers, each leaf with its level, costs and requirements; a leaf whose ability "
               "is learnt at its level shows as that learnt ability.");
}

std::string AbilityTree::GetIconTextCode() {
    return "#abilitytree.icon" + std::to_string(RealID()) + "#";
}

List<Ref<IShortcut>> AbilityTree::GetAbilities(Ref<Combatant> combatant, bool onePerAbility, bool addLearned,
                                               bool addLevelUp, bool addLearnable, bool addNotLearnable) {
    List<Ref<IShortcut>> list;
    GetAbilities(list, combatant, onePerAbility, addLearned, addLevelUp, addLearnable, addNotLearnable);
    return list;
}

namespace {

/// One entry of a tree's list: a learned ability or a leaf that could teach one.
struct AbilityTreeEntry {
    Ref<IShortcut> shortcut;
    Ref<AbilityShortcut> learned;  ///< Empty for a leaf.
    Ref<AbilityLeaf> leaf;
    bool learnable = false;
    bool levelsUp = false;

    // `AbilityTreeEntryOf` sets exactly one of `leaf` and `learned`, so the fallback to `learned`
    // is never empty on its entries.
    int Level() const { return leaf ? leaf->ability->level : learned->Level(); }
};

AbilityTreeEntry AbilityTreeEntryOf(Ref<AbilityLeaf> leaf, Ref<Combatant> combatant) {
    AbilityTreeEntry entry;
    entry.shortcut = leaf->GetShortcut(combatant, UpgradeDisplayType::Upgradeable);
    // The kind of shortcut tells the entries apart: an `AbilityShortcut` means learned, anything
    // else still to be learned. An empty shortcut also lands among the leaves and is dropped by
    // the caller.
    entry.learned = As<AbilityShortcut>(entry.shortcut);
    if (entry.learned) {
        entry.levelsUp = entry.learned->CanLevelUpSpend(combatant);
    } else {
        entry.leaf = leaf;
        entry.learnable = leaf->CanLearn(combatant);
    }
    return entry;
}

}  // namespace

void AbilityTree::GetAbilities(List<Ref<IShortcut>>& list, Ref<Combatant> combatant, bool onePerAbility,
                               bool addLearned, bool addLevelUp, bool addLearnable, bool addNotLearnable) {
    // A learned ability that can level up goes by `addLevelUp` alone, so it is left out when only
    // `addLearned` is set.
    const auto passes = [&](const AbilityTreeEntry& entry) {
        if (entry.learned) {
            return entry.levelsUp ? addLevelUp : addLearned;
        }
        return entry.learnable ? addLearnable : addNotLearnable;
    };
    // A later entry of the same ability that takes the kept one's place.
    const auto replaces = [&](const AbilityTreeEntry& kept, const AbilityTreeEntry& later) {
        // A learned entry never displaces an earlier one, so of several learned entries of one
        // ability the first in the tree stays.
        if (later.learned) {
            return false;
        }
        if (kept.learned) {
            // A learnable leaf takes the place of a learned ability; one that is not learnable yet
            // does so only if the learned ability cannot level up.
            return later.learnable ? addLearnable : addNotLearnable && (!addLevelUp || !kept.levelsUp);
        }
        if (later.learnable) {
            // A learnable leaf beats one that is not, and of two learnable ones the higher level
            // wins: levels 2 and 3 keep 3.
            return addLearnable && !(kept.learnable && kept.Level() >= later.Level());
        }
        // Of two leaves out of reach the lower level stays: 3 and 4 keep 3, in either order.
        return !kept.learnable && addNotLearnable && later.Level() < kept.Level();
    };
    OrderedMap<int, AbilityTreeEntry> kept;
    for (auto leaf : ability) {
        auto entry = AbilityTreeEntryOf(leaf, combatant);
        if (!entry.shortcut || !passes(entry)) {
            continue;
        }
        if (!onePerAbility) {
            // Only learned entries are checked against the list, which may already hold them from
            // an earlier call; leaves are added unchecked.
            if (!entry.learned || !list.Contains(entry.shortcut)) {
                list.Add(entry.shortcut);
            }
            continue;
        }
        const int id = entry.shortcut->ID();
        if (!kept.Contains(id)) {
            kept.Set(id, entry);
        } else if (replaces(kept.GetOr(id), entry)) {
            kept.Set(id, entry);
        }
    }
    // Written out after the last leaf, since until then a later one can still replace a kept
    // entry.
    for (const auto& [id, entry] : kept) {
        list.Add(entry.shortcut);
    }
}

void AbilityTree::GetAbilityTypes(int parentType, List<int>& list, UseableIn useIn) {
    for (auto leaf : ability) {
        leaf->GetAbilityType(parentType, list, useIn);
    }
}

}  // namespace QarnFramework
