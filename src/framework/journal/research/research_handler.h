#pragma once

#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/journal/fwd.h"
#include "framework/journal/research/research_enums.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Which display types of its items a query asks for; a tree passes when one of its items does.
struct ResearchStateFilter {
    bool researchable = false;
    bool notResearchableLimit = false;
    bool notResearchableCosts = false;
    bool notResearchableRequirements = false;
    bool inResearch = false;
    bool complete = false;

    static ResearchStateFilter All() { return {true, true, true, true, true, true}; }
    bool Passes(ResearchDisplayType type) const;
};

/// The research of one combatant: its trees, how many of their items are in research, and the notices to its menus and
/// HUDs.
class ResearchHandler : public Managed, public virtual ISaveData {
    QARN_DECLARE(ResearchHandler);

public:
    explicit ResearchHandler(Ref<Combatant> owner);

    void Clear();
    void Tick(float time);
    Ref<Combatant> Owner() const { return owner; }
    bool HasResearch() const { return !trees.IsEmpty(); }
    int InResearch() const { return inResearchCount; }
    NotifyCombatant& Changed() { return changedHandler; }
    Notify& StateChanged() { return stateChangedHandler; }

    // Notices.
    /// Assigns both marks, so a pending one can be taken back.
    void MarkDataChanged(bool fireChanged, bool fireStateChanged);
    void CheckDataChanged();
    void FireChanged();
    void UpdateLists();
    void UpdateDurations();

    // What the trees and items report.
    void ResearchStarted(bool count);
    void ResearchCanceled(bool count);
    void ResearchFinished(bool count);
    void RemoveInResearch(Ref<ResearchTree> tree);

    // Adding and removing trees.
    void AddTree(int researchTreeID, bool multiAdd, bool showNotification, bool showConsole);
    void AddType(int researchTypeID, bool checkParent, bool multiAdd, bool showNotification, bool showConsole);
    Ref<ResearchTree> AddNewTree(int treeID);
    void RemoveTree(int researchTreeID, bool removeAll, bool showNotification, bool showConsole);
    void RemoveTree(Ref<ResearchTree> researchTree, bool showNotification, bool showConsole);
    void RemoveType(int researchTypeID, bool checkParent, bool removeAll, bool showNotification, bool showConsole);

    // Queries. A combatant can hold the same tree more than once.
    bool HasTree(int researchTreeID) const;
    bool IsTreeComplete(int researchTreeID) const;
    bool HasNewTypes(bool checkParent, const List<int>& types);
    bool IsNewType(bool checkParent, int typeID);
    List<int> GetTypes(int parentType, ResearchStateFilter filter);
    bool HasType(bool checkParent, int researchTypeID, ResearchStateFilter filter);
    /// A copy of the trees.
    List<Ref<ResearchTree>> GetAllTrees() const { return trees; }
    List<Ref<ResearchTree>> GetTree(int researchTreeID) const;
    List<Ref<ResearchTree>> GetTreesByType(int researchTypeID, bool checkParent) const;
    List<Ref<ResearchTree>> GetTreesByType(int researchTypeID, bool checkParent, ResearchStateFilter filter) const;
    void GetTreesByType(int researchTypeID, bool checkParent, ResearchStateFilter filter,
                        List<Ref<ResearchTree>>& list) const;
    List<Ref<ResearchItem>> GetItem(int researchTreeID, int researchItem) const;
    List<Ref<ResearchItem>> GetItems(ResearchStateFilter filter) const;
    void GetItems(List<Ref<ResearchItem>>& list, ResearchStateFilter filter) const;
    bool CheckItemState(int researchTreeID, int researchItem, ResearchItemState state) const;
    bool CheckItemResearchCount(int researchTreeID, int researchItem, Ref<ValueCheck> check) const;
    bool CheckTreeState(int researchTreeID, ResearchTreeStateCheck check) const;

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    /// For `--trace research`, in each tick of the combatant while the game is paused, in which research time stands
    /// still: says so once, while something is in research.
    void TracePause();

private:
    void Update(Ref<Combatant> combatant);
    /// Trees of the registry whose type is `researchTypeID`, or with `checkParent` below it.
    List<int> TreesOfType(int researchTypeID, bool checkParent) const;
    bool IsOfType(Ref<ResearchTree> tree, int researchTypeID, bool checkParent) const;
    void MarkAddedOrRemoved();

    Ref<Combatant> owner;
    List<Ref<ResearchTree>> trees;
    List<int> addedTrees;
    List<int> newResearchTypes;
    int inResearchCount = 0;
    bool dataChanged = false;
    bool markFireChanged = false;
    bool markFireStateChanged = false;
    bool tracedPause = false;  ///< Whether the trace told of a pause that still lasts.
    NotifyCombatant changedHandler;
    Notify stateChangedHandler;
};

}  // namespace QarnFramework
