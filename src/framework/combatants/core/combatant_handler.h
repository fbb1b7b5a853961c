#pragma once

#include <deque>

#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_cell_event.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/battle/menu/battle_menu_enums.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/enums.h"
#include "framework/core/helpers/guid_collection.h"
#include "framework/core/notify.h"

namespace QarnFramework {

/// The combatants and groups in play: those with an enabled model and those in a battle. It ticks them and answers
/// searches. A game may put a subclass in its place through the access handler.
class CombatantHandler : public Managed {
    QARN_DECLARE(CombatantHandler);

public:
    virtual void Clear(bool clearLocked);
    virtual void Tick();
    virtual void UpdateAnimations();
    virtual void FireChanged();
    virtual Notify& Changed() { return changedHandler; }
    virtual NotifyCombatant& Added() { return addedHandler; }
    virtual NotifyCombatant& Removed() { return removedHandler; }

    // Registration
    virtual void Add(Ref<Combatant> combatant, bool isJoiningBattle);
    virtual void Remove(Ref<Combatant> combatant);
    /// Ticks a registered combatant again from this frame on, if it comes later in the order than the one that is
    /// being ticked. A combatant calls it as its timed work starts.
    void Wake(Ref<Combatant> combatant);
    /// While objects go together (the open scenes as they close, or those whose time to be destroyed has come), the
    /// combatants that they take along leave together: each removal is noted and heard as before, and the lists give
    /// them up in one walk once the objects have gone, or before they are read.
    void GatherRemovals(bool gather);
    virtual std::string CreateGUID();
    virtual Ref<Combatant> Get(const std::string& guid);
    virtual Ref<Combatant> Get(int id);
    virtual void GUIDChanged(Ref<Combatant> combatant, const std::string& oldGUID);
    virtual void AddGroup(Ref<Group> group);
    virtual void RemoveGroup(Ref<Group> group);
    virtual std::string CreateGroupGUID();
    virtual Ref<Group> GetGroup(const std::string& guid);
    virtual void GUIDChanged(Ref<Group> group, const std::string& oldGUID);
    /// A locked combatant stays registered over a scene change.
    virtual void Lock(Ref<Combatant> combatant);
    virtual bool IsLocked(Ref<Combatant> combatant);
    virtual bool Unlock(Ref<Combatant> combatant);

    // Battles
    virtual void AddInBattle(Ref<Combatant> combatant);
    virtual void RemoveInBattle(Ref<Combatant> combatant);
    List<Ref<Combatant>>& GetInBattle() { return inBattleCombatants; }
    virtual void SpawnBattle();
    virtual void StartRealTimeAreaBattle();
    virtual void EndBattle();
    virtual void CheckDeath();

    // Searches. The range and the check may be empty; the forms that take lists append to them.
    virtual List<Ref<Combatant>> GetAll();
    virtual List<Ref<Combatant>> Get(bool addPlayerGroup, Consider isDead, Consider inBattle);
    virtual void Get(List<Ref<Combatant>>& list, bool addPlayerGroup, Consider isDead, Consider inBattle);
    virtual List<Ref<Combatant>> Get(Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range, Consider isEnemy,
                                     Consider isDead, Consider inBattle, const CheckCombatant2& check);
    virtual void Get(List<Ref<Combatant>>& list, Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range,
                     Consider isEnemy, Consider isDead, Consider inBattle, const CheckCombatant2& check);
    virtual void Get(List<Ref<Combatant>>& allies, List<Ref<Combatant>>& enemies, Ref<Combatant> user,
                     bool addPlayerGroup, Ref<IRange> range, Consider isDead, Consider inBattle,
                     const CheckCombatant2& check);
    /// Whether one of those that `Get` would list passes `test`, asked in the same order and up to the first that does.
    virtual bool Any(Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range, Consider isEnemy, Consider isDead,
                     Consider inBattle, FunctionRef<bool(Ref<Combatant>)> test);
    virtual List<Ref<Combatant>> Get(const Vector3& position, Ref<Combatant> user, bool addPlayerGroup,
                                     Ref<IRange> range, Consider isEnemy, Consider isDead, Consider inBattle,
                                     const CheckCombatant2& check);
    virtual void Get(List<Ref<Combatant>>& list, const Vector3& position, Ref<Combatant> user, bool addPlayerGroup,
                     Ref<IRange> range, Consider isEnemy, Consider isDead, Consider inBattle,
                     const CheckCombatant2& check);
    virtual void GetInGridRange(List<Ref<Combatant>>& list, Ref<Combatant> user, bool addPlayerGroup,
                                bool ignoreCellSize, bool blockDiagonalDistance1, int minDistance, int maxDistance,
                                Consider isEnemy, Consider isDead, Consider inBattle, const GridCellOriginCheck& check);
    virtual Ref<Combatant> GetRandom(Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range, Consider isEnemy,
                                     Consider isDead, Consider inBattle, const CheckCombatant2& check);
    virtual Ref<Combatant> GetNearest(Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range, Consider isEnemy,
                                      Consider isDead, Consider inBattle, const CheckCombatant2& check);
    virtual Ref<Combatant> GetOffset(Ref<Combatant> current, int add, TargetSelectionSortType sortType,
                                     Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range, Consider isEnemy,
                                     Consider isDead, Consider inBattle, const CheckCombatant2& check);

    // Factions
    virtual List<int> GetFactions(Ref<Combatant> user, bool addPlayerGroup, Ref<IRange> range, Consider isDead,
                                  Consider inBattle, const CheckCombatant2& check);
    virtual List<Ref<Combatant>> GetFactionMembers(Ref<Combatant> user, int factionID, bool addPlayerGroup,
                                                   Ref<IRange> range, Consider isDead, Consider inBattle,
                                                   const CheckCombatant2& check);
    virtual OrderedMap<int, List<Ref<Combatant>>> GetByFaction(Ref<Combatant> user, bool addPlayerGroup,
                                                               Ref<IRange> range, Consider isDead, Consider inBattle,
                                                               const CheckCombatant2& check);
    virtual List<Ref<Group>> GetFactionGroups(int factionID);
    virtual void NotifyFactionAggressionStateChange(Ref<Combatant> combatant);

private:
    /// When a sleeping combatant has a check to make, by the real time.
    struct DueCheck {
        float at;
        int order;
        bool operator<(const DueCheck& other) const { return at > other.at; }
    };

    /// The place of a registered combatant in the order of registration, or -1; the places of those that left
    /// together count until `CloseTickGaps`.
    int IndexOfTickOrder(int order) const;
    /// Takes out the places beside the combatants of those that left together, as the combatants' list does.
    void CloseTickGaps();
    /// The first combatant from that place on that is ticked, or the count.
    int NextTicked(int from) const;
    void RegisterTick(Ref<Combatant> combatant);
    void SetTicked(int index, bool ticked);
    /// Ticks those whose interface's periodic check has fallen due.
    void WakeDue();
    /// One with nothing timed left is ticked no more until a part of its wakes it, or its interface's check falls due.
    void LetSleepIfIdle(int index, const Combatant* visited);
    /// Queues a sleeping combatant's next check.
    void AddDueCheck(DueCheck check);
    void ListenToGameVariables(Ref<Combatant> combatant);
    void StopListeningToGameVariables(Ref<Combatant> combatant);
    bool JoinsRealTimeBattle(Ref<Combatant> combatant);
    void EndBattleOf(Ref<Combatant> combatant);
    /// Where a search looks: only the fighters, when it asks for them.
    const List<Ref<Combatant>>& Source(Consider inBattle);
    float ScreenOrigin(Ref<Combatant> current);

    GUIDCollection<Combatant> combatants;
    GUIDCollection<Group> groups;
    OrderedMap<Ref<Group>, int> groupCount;
    List<Ref<Combatant>> locked;
    Notify changedHandler;
    NotifyCombatant addedHandler;
    NotifyCombatant removedHandler;

    List<Ref<Combatant>> inBattleCombatants;

    // Beside each registered combatant, in the same order: the count of its registration, which only grows along the
    // list, and whether it is ticked.
    std::vector<int> tickOrders;
    std::vector<char> ticked;
    int nextTickOrder = 0;
    /// Whether removals are gathered: a gathered one's place is marked `kLeft` and counted, until `CloseTickGaps`,
    /// which whatever reads the two lists above by place (`Tick`, `Wake`) calls first.
    bool gathersRemovals = false;
    int leftTogether = 0;
    static constexpr char kLeft = 2;
    /// The real times at which sleeping combatants have a check to make. Most fall asleep right after their check, so
    /// their checks fall due in the order in which they slept: those wait in a queue, and only one that would come
    /// before the last of the queue goes into a heap, the soonest first.
    std::deque<DueCheck> checksInOrder;
    std::vector<DueCheck> checksOutOfOrder;
};

}  // namespace QarnFramework
