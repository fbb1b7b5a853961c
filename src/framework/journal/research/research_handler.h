#pragma once

#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/journal/fwd.h"
#include "framework/journal/research/research_enums.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The research of one combatant.
class ResearchHandler : public Managed, public virtual ISaveData {
    QARN_DECLARE(ResearchHandler);

public:
    explicit ResearchHandler(Ref<Combatant> owner);

    void Clear();
    void Tick(float time);
    Ref<Combatant> Owner() const { return owner; }
    bool HasResearch() const { return !trees.IsEmpty(); }
    int InResearch() const { return inResearchCount; }
    NotifyCombatant& Changed() { return changed; }
    Notify& StateChanged() { return stateChanged; }

    void AddTree(int researchTreeID, bool multiAdd, bool showNotification, bool showConsole);
    void AddType(int researchTypeID, bool checkParent, bool multiAdd, bool showNotification, bool showConsole);
    void RemoveTree(int researchTreeID, bool removeAll, bool showNotification, bool showConsole);
    void RemoveType(int researchTypeID, bool checkParent, bool removeAll, bool showNotification, bool showConsole);

    // A combatant can hold the same tree more than once.
    bool HasTree(int researchTreeID) const;
    bool IsTreeComplete(int researchTreeID) const;
    List<Ref<ResearchTree>> GetAllTrees() const { return trees; }
    List<Ref<ResearchTree>> GetTree(int researchTreeID) const;
    List<Ref<ResearchTree>> GetTreesByType(int researchTypeID, bool checkParent) const;
    List<Ref<ResearchItem>> GetItem(int researchTreeID, int researchItem) const;
    bool CheckItemState(int researchTreeID, int researchItem, ResearchItemState state) const;
    bool CheckItemResearchCount(int researchTreeID, int researchItem, Ref<ValueCheck> check) const;
    bool CheckTreeState(int researchTreeID, ResearchTreeStateCheck check) const;

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<Combatant> owner;
    List<Ref<ResearchTree>> trees;
    List<int> addedTrees;
    int inResearchCount = 0;
    NotifyCombatant changed;
    Notify stateChanged;
};

}  // namespace QarnFramework
