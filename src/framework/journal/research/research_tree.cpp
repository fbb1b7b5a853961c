/*
 * Holds the running state of one combatant's research tree: its items, how many are in research,
 * and whether it is complete or new. Init builds the items from the tree's setting, and LoadState
 * then lays saved state over them, so Init must run first. Items report starts, cancels and
 * finishes here; the tree adjusts its own count and passes the report on to the handler. A finish
 * also checks whether the whole tree is done.
 */
#include "framework/journal/research/research_tree.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/journal/research/research_tree_setting.h"

namespace QarnFramework {

QARN_CLASS(ResearchTree, Managed) {
    QARN_HOLDS(handler, setting, items);
}

ResearchTree::ResearchTree(Ref<ResearchHandler> handler, int researchTreeID) : handler(handler) {
    Init(researchTreeID);
}

ResearchTree::ResearchTree(Ref<ResearchHandler> handler, Ref<DataObject> data) : handler(handler) {
    // A save without an id falls back to tree 0.
    Init(data->GetOr("id", 0));
    LoadState(data);
}

void ResearchTree::Init(int researchTreeID) {
    setting = Qarn::ResearchTrees()->Get(researchTreeID);
    // Cleared first because LoadGame runs Init on a tree that already has items.
    items.Clear();
    for (int i = 0; i < setting->item.Count(); i++) {
        // Each item gets its index in the setting, this tree as parent and its own definition, so
        // both lists line up index by index.
        items.Add(Make<ResearchItem>(i, Ref<ResearchTree>(this), setting->item[i]));
    }
}

void ResearchTree::GetItems(List<Ref<ResearchItem>>& list, ResearchStateFilter filter) const {
    for (auto item : items) {
        // Adds to what the list already holds; the caller clears it if needed.
        if (filter.Passes(item->GetResearchDisplayType())) {
            list.Add(item);
        }
    }
}

bool ResearchTree::ContainsItemState(ResearchStateFilter filter) const {
    return items.Any([&](const Ref<ResearchItem>& item) { return filter.Passes(item->GetResearchDisplayType()); });
}

bool ResearchTree::CanResearch() const {
    if (!setting->limitResearch) {
        return true;
    }
    // Strictly less, because the question is whether one more may start: with a limit of 2, a
    // count of 1 passes and a count of 2 doesn't. The global variant asks the handler for the
    // count instead of using this tree's own.
    return (setting->globalLimit ? handler->InResearch() : inResearchCount) < setting->researchLimit;
}

// What the items report.

void ResearchTree::ResearchStarted(bool count) {
    // With `count` off, the tree's number stays as it is, but the handler still hears of the
    // start. An item has to give the same flag when it ends, or the count drifts.
    if (count) {
        inResearchCount++;
    }
    handler->ResearchStarted(count);
}

void ResearchTree::ResearchCanceled(bool count) {
    if (count) {
        // Stops at 0, so a cancel without a counted start can't push the count below zero and open
        // extra room under the limit.
        inResearchCount = std::max(0, inResearchCount - 1);
    }
    handler->ResearchCanceled(count);
}

void ResearchTree::ResearchFinished(bool count) {
    if (count) {
        inResearchCount = std::max(0, inResearchCount - 1);
    }
    // Runs after the count is lowered and before the handler hears of the finish. With
    // `autoRemove`, the handler is therefore asked to remove the tree first and told of the
    // finished research second.
    CheckComplete();
    handler->ResearchFinished(count);
}

void ResearchTree::CheckComplete() {
    // One item in another state is enough to stop. A tree without items passes and counts as
    // complete.
    if (items.Any([](const Ref<ResearchItem>& item) { return item->State() != ResearchItemState::Complete; })) {
        return;
    }
    // Set before the removal, so the handler already sees a complete tree in RemoveTree.
    isComplete = true;
    if (setting->autoRemove) {
        handler->RemoveTree(this, setting->removeShowNotification, setting->removeShowConsole);
    } else {
        MarkNewContent::ResearchTree()->MarkEachChange(Ref<IMarkNewContent>(this));
    }
}

void ResearchTree::UpdateDuration() {
    for (auto item : items) {
        // Complete items are left out; for the others the update also checks whether they are
        // finished.
        if (item->State() != ResearchItemState::Complete) {
            item->UpdateDuration(/*checkFinished=*/true);
        }
    }
}

void ResearchTree::MarkAllItemsNew() {
    for (auto item : items) {
        item->SetIsNewContent(true);
    }
}

// Progress, item by item.

void ResearchTree::Progress(float add) {
    for (auto item : items) {
        item->Progress(add);
    }
}

void ResearchTree::ManualProgress(float add) {
    for (auto item : items) {
        item->ManualProgress(add);
    }
}

void ResearchTree::TimeProgress(float add) {
    for (auto item : items) {
        item->TimeProgress(add);
    }
}

void ResearchTree::ResetProgress() {
    for (auto item : items) {
        item->ResetProgress();
    }
}

void ResearchTree::ResetManualProgress() {
    for (auto item : items) {
        item->ResetManualProgress();
    }
}

void ResearchTree::ResetTimeProgress() {
    for (auto item : items) {
        item->ResetTimeProgress();
    }
}

// The new mark.

void ResearchTree::SetIsNewContent(bool value) {
    // Setting the same value again ends here, so the handler is told only of real changes.
    if (isNewContent == value) {
        return;
    }
    isNewContent = value;
    handler->MarkDataChanged(/*fireChanged=*/false, /*fireStateChanged=*/false);
}

// Content.

int ResearchTree::ID() {
    return setting->ID();
}

std::string ResearchTree::GetName() {
    return setting->GetName();
}

std::string ResearchTree::GetShortName() {
    return setting->GetShortName();
}

std::string ResearchTree::GetDescription() {
    return setting->GetDescription();
}

std::string ResearchTree::GetIconTextCode() {
    return setting->GetIconTextCode();
}

Ref<Texture> ResearchTree::GetIcon() {
    return setting->GetIcon();
}

Ref<DisplayContent> ResearchTree::GetContent() {
    return setting->GetContent();
}

int ResearchTree::TypeID() {
    return setting->researchTypeID;
}

Ref<IContentSimple> ResearchTree::GetTypeContent() {
    return setting->GetTypeContent();
}

std::string ResearchTree::GetInfo(Ref<Combatant>) {
    return {};
}

// Saving.

Ref<DataObject> ResearchTree::SaveGame() {
    auto data = Make<DataObject>();
    // LoadGame and the loading constructor look the setting up by this id.
    data->Set("id", setting->RealID());
    data->Set("inResearchCount", inResearchCount);
    data->Set("isComplete", isComplete);
    data->Set("isNewContent", isNewContent);
    data->Set("items", items.Map([](const Ref<ResearchItem>& item) { return item->SaveGame(); }));
    return data;
}

void ResearchTree::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    // Rebuilds the items from the current setting before the saved state is laid over them.
    Init(data->GetOr("id", 0));
    LoadState(data);
}

void ResearchTree::LoadState(Ref<DataObject> data) {
    data->Get("inResearchCount", inResearchCount);
    data->Get("isComplete", isComplete);
    data->Get("isNewContent", isNewContent);
    List<Ref<DataObject>> saved;
    if (data->Get("items", saved)) {
        // Matches by position and stops at the shorter list: with 5 items and 3 saved entries,
        // items 3 and 4 keep the state Init gave them. Reordering a tree's items therefore gives
        // old saves' progress to other items.
        for (int i = 0; i < items.Count() && i < saved.Count(); i++) {
            items[i]->LoadGame(saved[i]);
        }
    }
}

}  // namespace QarnFramework
