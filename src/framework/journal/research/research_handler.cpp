/*
 * Keeps the research trees of one combatant, passes time to them and answers queries about them.
 * Adding or removing trees, and the reports that trees send back, only raise flags; `Tick` lets
 * the trees progress and then has `FireChanged` call the handlers. `inResearchCount` decides
 * whether a tick reaches the trees at all. The list of types with new content is rebuilt on
 * demand, when a query finds `dataChanged` set. Several copies of one tree can be held at once, so
 * lookups by id return lists or accept any matching copy.
 */
#include "framework/journal/research/research_handler.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_tree.h"
#include "framework/journal/research/research_tree_setting.h"
#include "framework/values/variables/value_check.h"

namespace QarnFramework {

QARN_CLASS(ResearchHandler, Managed) {
    QARN_HOLDS(owner, trees, changedHandler, stateChangedHandler);
}

// The three reasons for not being researchable have separate flags, so a filter can let through
// items that fail on costs and still leave out those that fail on requirements. A value outside
// the enum passes no filter.
bool ResearchStateFilter::Passes(ResearchDisplayType type) const {
    switch (type) {
        case ResearchDisplayType::Researchable:
            return researchable;
        case ResearchDisplayType::LimitFail:
            return notResearchableLimit;
        case ResearchDisplayType::CostsFail:
            return notResearchableCosts;
        case ResearchDisplayType::RequirementsFail:
            return notResearchableRequirements;
        case ResearchDisplayType::InResearch:
            return inResearch;
        case ResearchDisplayType::Complete:
            return complete;
    }
    return false;
}

// Reads `owner` at once, so it must not be null. `Clear` leaves both fire flags raised, which
// makes the first `FireChanged` call both handlers.
ResearchHandler::ResearchHandler(Ref<Combatant> owner) : owner(owner) {
    owner->Changed() += QARN_BIND(this, Update);
    Clear();
}

void ResearchHandler::Clear() {
    trees.Clear();
    // Forgetting these ids makes the next add of any tree count as a first add again.
    addedTrees.Clear();
    newResearchTypes.Clear();
    dataChanged = true;
    markFireChanged = true;
    markFireStateChanged = true;
}

// Notices.

void ResearchHandler::MarkDataChanged(bool fireChanged, bool fireStateChanged) {
    dataChanged = true;
    markFireChanged = fireChanged;
    markFireStateChanged = fireStateChanged;
}

// Raises both notices again while the lists are out of date. `FireChanged` does not reset
// `dataChanged`; `UpdateLists` does, so until a query rebuilds the lists each call here leads to
// another round of notices.
void ResearchHandler::CheckDataChanged() {
    if (dataChanged) {
        markFireChanged = true;
        markFireStateChanged = true;
    }
}

void ResearchHandler::FireChanged() {
    // The flag is lowered before the handler runs, so a change that the handler itself marks is
    // kept for the next call instead of being wiped afterwards.
    if (std::exchange(markFireChanged, false)) {
        changedHandler(owner);
    }
    if (std::exchange(markFireStateChanged, false)) {
        stateChangedHandler();
    }
}

void ResearchHandler::MarkAddedOrRemoved() {
    MarkDataChanged(/*fireChanged=*/true, /*fireStateChanged=*/false);
}

// Collects the type of every tree with new content, each type once: new trees of types 3, 3 and 5
// give 3 and 5. Resetting `dataChanged` lets later queries reuse the list.
void ResearchHandler::UpdateLists() {
    newResearchTypes.Clear();
    for (auto tree : trees) {
        if (tree->IsNewContent()) {
            newResearchTypes.AddUnique(tree->TypeID());
        }
    }
    dataChanged = false;
}

void ResearchHandler::Update(Ref<Combatant> combatant) {
    // Changes of any other combatant are ignored.
    if (combatant == owner) {
        UpdateDurations();
    }
}

void ResearchHandler::UpdateDurations() {
    // A tree that goes away on completion must not make the pass skip the one behind it.
    for (auto tree : List<Ref<ResearchTree>>(trees)) {
        tree->UpdateDuration();
    }
}

// Writes one line per pause, however often it is called, and none when nothing is in research.
// `Tick` resets `tracedPause`, so the next pause is told again.
void ResearchHandler::TracePause() {
    if (!tracedPause && inResearchCount > 0) {
        tracedPause = true;
        PlayTrace::Write("research for \"" + (owner ? owner->GetName() : std::string()) +
                         "\": " + ToString(inResearchCount) + " in research, paused while the game is paused");
    }
}

void ResearchHandler::Tick(float time) {
    if (tracedPause) {
        tracedPause = false;
        PlayTrace::Write("research for \"" + (owner ? owner->GetName() : std::string()) + "\": goes on");
    }
    // With a count of zero the trees get no time at all, so a research that needs time has to be
    // reported with `count` set. The loop walks a copy because `trees` may change while a tree
    // progresses.
    if (inResearchCount > 0) {
        for (auto tree : List<Ref<ResearchTree>>(trees)) {
            tree->TimeProgress(time);
        }
    }
    // Runs after the progress, so that what the trees report during this tick is announced in the
    // same tick, and also when nothing is in research, since trees may have been added or removed.
    FireChanged();
}

// What the trees report.

void ResearchHandler::ResearchStarted(bool count) {
    if (count) {
        inResearchCount++;
    }
    MarkDataChanged(/*fireChanged=*/true, /*fireStateChanged=*/true);
}

void ResearchHandler::ResearchCanceled(bool count) {
    if (count) {
        // Stops at zero: a cancel reported while the count is 0 leaves 0, not -1, which would
        // swallow the next start.
        inResearchCount = std::max(0, inResearchCount - 1);
    }
    MarkDataChanged(/*fireChanged=*/true, /*fireStateChanged=*/true);
}

void ResearchHandler::ResearchFinished(bool count) {
    // An end by completion needs the same bookkeeping as a cancel; `count` should match the value
    // given at the start.
    ResearchCanceled(count);
}

// Takes the tree's running researches out of the tally: with 5 in all and 2 in this tree, 3
// remain. Without this, `Tick` would go on serving researches that left with their tree.
void ResearchHandler::RemoveInResearch(Ref<ResearchTree> tree) {
    if (tree->InResearch() >= 1) {
        inResearchCount -= tree->InResearch();
        MarkDataChanged(/*fireChanged=*/true, /*fireStateChanged=*/true);
    }
}

// Adding and removing trees.

Ref<ResearchTree> ResearchHandler::AddNewTree(int treeID) {
    // Creates the tree and applies the rules for marking new content. It does not mark the data as
    // changed, so callers follow it with `MarkAddedOrRemoved`.
    auto tree = Make<ResearchTree>(Ref<ResearchHandler>(this), treeID);
    trees.Add(tree);
    auto rule = MarkNewContent::ResearchTree();
    // `addedTrees` remembers ids, not present trees, and removing a tree leaves its id there. A
    // tree that is added, removed and added again therefore falls under the rule for each add, not
    // the one for the first.
    if (addedTrees.Contains(treeID)) {
        rule->MarkEachAdd(tree);
        if (rule->IsMarkEachAdd()) {
            tree->MarkAllItemsNew();
        }
    } else {
        addedTrees.Add(treeID);
        rule->MarkFirstAdd(tree);
        if (rule->IsMarkFirstAdd()) {
            tree->MarkAllItemsNew();
        }
    }
    return tree;
}

void ResearchHandler::AddTree(int researchTreeID, bool multiAdd, bool showNotification, bool showConsole) {
    // Without `multiAdd`, a tree that is already held makes the call do nothing, with no
    // notification and no change marked.
    if (!multiAdd && HasTree(researchTreeID)) {
        return;
    }
    auto tree = AddNewTree(researchTreeID);
    tree->Setting()->ShowTreeAdded(owner, tree, showNotification, showConsole);
    MarkAddedOrRemoved();
}

void ResearchHandler::AddType(int researchTypeID, bool checkParent, bool multiAdd, bool showNotification,
                              bool showConsole) {
    for (int treeID : TreesOfType(researchTypeID, checkParent)) {
        // Tested for each tree, so a type that is partly held is filled up with the trees it
        // lacks.
        if (multiAdd || !HasTree(treeID)) {
            auto tree = AddNewTree(treeID);
            tree->Setting()->ShowTreeAdded(owner, tree, showNotification, showConsole);
        }
    }
    // One mark covers the whole batch, and it is set even when no tree was added.
    MarkAddedOrRemoved();
}

void ResearchHandler::RemoveTree(int researchTreeID, bool removeAll, bool showNotification, bool showConsole) {
    // The index moves on only past trees that stay, because `RemoveAt` shifts the next one into
    // place. With ids 4, 7, 7 and `removeAll` for 7, index 1 is removed twice and 4 is left.
    for (int i = 0; i < trees.Count();) {
        auto tree = trees[i];
        if (tree->Setting()->RealID() != researchTreeID) {
            i++;
            continue;
        }
        tree->Setting()->ShowTreeRemoved(owner, tree, showNotification, showConsole);
        // Has to happen while the tree can still tell how much it has in research.
        RemoveInResearch(tree);
        trees.RemoveAt(i);
        if (!removeAll) {
            break;
        }
    }
    MarkAddedOrRemoved();
}

void ResearchHandler::RemoveTree(Ref<ResearchTree> researchTree, bool showNotification, bool showConsole) {
    // Removes exactly this copy; others with the same id stay. A tree that is not held is neither
    // announced nor subtracted from the tally.
    if (!trees.Contains(researchTree)) {
        return;
    }
    researchTree->Setting()->ShowTreeRemoved(owner, researchTree, showNotification, showConsole);
    RemoveInResearch(researchTree);
    trees.Remove(researchTree);
    MarkAddedOrRemoved();
}

void ResearchHandler::RemoveType(int researchTypeID, bool checkParent, bool removeAll, bool showNotification,
                                 bool showConsole) {
    for (int treeID : TreesOfType(researchTypeID, checkParent)) {
        // `removeAll` applies to the copies of each tree, not to the type. With trees 2, 2 and 5
        // of this type, passing false removes one 2 and the 5, and leaves the other 2.
        RemoveTree(treeID, removeAll, showNotification, showConsole);
    }
    MarkAddedOrRemoved();
}

// Searches the defined trees, not the ones held, and returns their registry indexes as ids. Unlike
// `IsOfType`, it gives -1 no special meaning.
List<int> ResearchHandler::TreesOfType(int researchTypeID, bool checkParent) const {
    List<int> found;
    auto registry = Qarn::ResearchTrees();
    auto types = Qarn::ResearchTypes();
    for (int i = 0; i < registry->Count(); i++) {
        const int typeID = registry->Get(i)->researchTypeID;
        if (typeID == researchTypeID || (checkParent && types->Get(typeID)->IsSubTypeOf(researchTypeID))) {
            found.Add(i);
        }
    }
    return found;
}

// Queries.

bool ResearchHandler::HasTree(int researchTreeID) const {
    return trees.Any([=](const Ref<ResearchTree>& tree) { return tree->Setting()->RealID() == researchTreeID; });
}

bool ResearchHandler::IsTreeComplete(int researchTreeID) const {
    return trees.Any([=](const Ref<ResearchTree>& tree) {
        return tree->Setting()->RealID() == researchTreeID && tree->IsComplete();
    });
}

bool ResearchHandler::IsNewType(bool checkParent, int typeID) {
    if (dataChanged) {
        // The list may be stale after trees were added or their research changed, so it is rebuilt
        // before it is read.
        UpdateLists();
    }
    if (newResearchTypes.Contains(typeID)) {
        return true;
    }
    auto types = Qarn::ResearchTypes();
    // Looks upward from the new types: new content in a type below `typeID` makes `typeID` count
    // as new, but new content in a parent does not mark the types below it.
    return checkParent && newResearchTypes.Any([&](int newType) { return types->Get(newType)->IsSubTypeOf(typeID); });
}

bool ResearchHandler::HasNewTypes(bool checkParent, const List<int>& types) {
    if (dataChanged) {
        UpdateLists();
    }
    if (newResearchTypes.IsEmpty()) {
        return false;
    }
    // Negative ids are skipped, so -1 does not stand for any type here as it does in `HasType`.
    return types.Any([&](int type) { return type >= 0 && IsNewType(checkParent, type); });
}

List<int> ResearchHandler::GetTypes(int parentType, ResearchStateFilter filter) {
    List<int> result;
    List<int> seen;
    auto types = Qarn::ResearchTypes();
    for (auto tree : trees) {
        const int typeID = tree->TypeID();
        if (seen.Contains(typeID) || !tree->ContainsItemState(filter)) {
            continue;
        }
        // Recorded only once a tree has passed the filter. If the first of two trees of type 3
        // fails it, the second can still bring the type in.
        seen.Add(typeID);
        types->Get(typeID)->AddTypeToList(parentType, result);
    }
    return result;
}

bool ResearchHandler::HasType(bool checkParent, int researchTypeID, ResearchStateFilter filter) {
    List<int> notBelow;
    auto types = Qarn::ResearchTypes();
    for (auto tree : trees) {
        if (!tree->ContainsItemState(filter)) {
            continue;
        }
        const int typeID = tree->TypeID();
        // -1 accepts any type, so the answer is then whether any tree at all passes the filter.
        if (researchTypeID == -1 || typeID == researchTypeID) {
            return true;
        }
        if (checkParent && !notBelow.Contains(typeID)) {
            if (types->Get(typeID)->IsSubTypeOf(researchTypeID)) {
                return true;
            }
            // Remembers types already found not to lie below the wanted one, so that further trees
            // of the same type skip the lookup.
            notBelow.Add(typeID);
        }
    }
    return false;
}

bool ResearchHandler::IsOfType(Ref<ResearchTree> tree, int researchTypeID, bool checkParent) const {
    const int typeID = tree->TypeID();
    return researchTypeID == -1 || typeID == researchTypeID ||
           (checkParent && Qarn::ResearchTypes()->Get(typeID)->IsSubTypeOf(researchTypeID));
}

List<Ref<ResearchTree>> ResearchHandler::GetTree(int researchTreeID) const {
    return trees.Filter([=](const Ref<ResearchTree>& tree) { return tree->Setting()->RealID() == researchTreeID; });
}

List<Ref<ResearchTree>> ResearchHandler::GetTreesByType(int researchTypeID, bool checkParent) const {
    return trees.Filter([&](const Ref<ResearchTree>& tree) { return IsOfType(tree, researchTypeID, checkParent); });
}

List<Ref<ResearchTree>> ResearchHandler::GetTreesByType(int researchTypeID, bool checkParent,
                                                        ResearchStateFilter filter) const {
    List<Ref<ResearchTree>> list;
    GetTreesByType(researchTypeID, checkParent, filter, list);
    return list;
}

// Appends to `list` without clearing it, so a caller can gather several types in one list.
void ResearchHandler::GetTreesByType(int researchTypeID, bool checkParent, ResearchStateFilter filter,
                                     List<Ref<ResearchTree>>& list) const {
    for (auto tree : trees) {
        if (IsOfType(tree, researchTypeID, checkParent) && tree->ContainsItemState(filter)) {
            list.Add(tree);
        }
    }
}

// Gives at most one item for each held copy of the tree. Copies without such an item add nothing,
// and an unknown tree gives an empty list.
List<Ref<ResearchItem>> ResearchHandler::GetItem(int researchTreeID, int researchItem) const {
    List<Ref<ResearchItem>> list;
    for (auto tree : GetTree(researchTreeID)) {
        if (auto item = tree->GetItem(researchItem)) {
            list.Add(item);
        }
    }
    return list;
}

List<Ref<ResearchItem>> ResearchHandler::GetItems(ResearchStateFilter filter) const {
    List<Ref<ResearchItem>> list;
    GetItems(list, filter);
    return list;
}

void ResearchHandler::GetItems(List<Ref<ResearchItem>>& list, ResearchStateFilter filter) const {
    for (auto tree : trees) {
        tree->GetItems(list, filter);
    }
}

// True when any copy matches. If one copy has the item complete and another unresearched, both
// states are reported as true; without the tree, every state is false.
bool ResearchHandler::CheckItemState(int researchTreeID, int researchItem, ResearchItemState state) const {
    return GetItem(researchTreeID, researchItem).Any([=](const Ref<ResearchItem>& item) {
        return item->State() == state;
    });
}

// Without a matching item the result is false, even for a check that a count of zero would pass.
bool ResearchHandler::CheckItemResearchCount(int researchTreeID, int researchItem, Ref<ValueCheck> check) const {
    return GetItem(researchTreeID, researchItem).Any([&](const Ref<ResearchItem>& item) {
        return check->Check(item->ResearchCount(), owner);
    });
}

bool ResearchHandler::CheckTreeState(int researchTreeID, ResearchTreeStateCheck check) const {
    switch (check) {
        case ResearchTreeStateCheck::Known:
            return HasTree(researchTreeID);
        case ResearchTreeStateCheck::Unknown:
            return !HasTree(researchTreeID);
        case ResearchTreeStateCheck::Complete:
            // One complete copy is enough, even if other copies of the tree are not complete.
            return IsTreeComplete(researchTreeID);
    }
    return false;
}

// Saving.

Ref<DataObject> ResearchHandler::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("inResearchCount", inResearchCount);
    data->Set("trees", trees.Map([](const Ref<ResearchTree>& tree) { return tree->SaveGame(); }));
    // Saved apart from the trees because it also holds the ids of trees that were since removed.
    if (!addedTrees.IsEmpty()) {
        data->Set("addedTrees", addedTrees);
    }
    return data;
}

// Adds to what is already held instead of replacing it, so `Clear` has to come first if the
// handler is not empty. Null data changes nothing.
void ResearchHandler::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    data->Get("inResearchCount", inResearchCount);
    List<int> added;
    if (data->Get("addedTrees", added)) {
        addedTrees.AddRange(added);
    }
    List<Ref<DataObject>> saved;
    data->Get("trees", saved);
    const int defined = Qarn::ResearchTrees()->Count();
    for (auto entry : saved) {
        if (!entry) {
            continue;
        }
        const int id = entry->GetOr("id", 0);
        // Ids are registry indexes, so with 10 trees defined only 0 to 9 can be restored; other
        // entries are dropped. An entry without an id is treated as tree 0.
        if (id < 0 || id >= defined) {
            continue;
        }
        trees.Add(Make<ResearchTree>(Ref<ResearchHandler>(this), entry));
        // A restored tree counts as added before even if the saved list lacks its id, so adding it
        // again is not taken for a first add.
        addedTrees.AddUnique(id);
    }
}

}  // namespace QarnFramework
