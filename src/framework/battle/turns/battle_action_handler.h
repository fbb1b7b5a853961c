#pragma once

#include "framework/battle/actions/actions_enums.h"
#include "framework/battle/fwd.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Keeps the battle's actions from the moment they are chosen until they have finished.
class BattleActionHandler : public Managed {
    QARN_DECLARE(BattleActionHandler);

public:
    void Tick();

    // The queue. Outside a battle an action is performed at once.
    void Add(Ref<BaseAction> action);
    void AddAccess(Ref<BaseAction> action);
    void Unshift(Ref<BaseAction> action);
    void UnshiftAccess(Ref<BaseAction> action);
    /// Takes the first action that may be performed now out of the queue.
    Ref<BaseAction> NextPerformable();
    void ChangeOrderFromUser(Ref<Combatant> combatant, int change);
    void RemoveFromUser(Ref<Combatant> combatant);
    void RemoveTarget(Ref<Combatant> target);
    bool Has() const { return !actionList.IsEmpty(); }
    void ClearStack();

    void StartCasting();
    void AddCasting(Ref<BaseAction> action);
    void RemoveCasting(Ref<BaseAction> action);
    void ActionCasted(Ref<BaseAction> action);
    /// A cast was broken off. Where the system waited for it to end, its flow goes on as after a finished action.
    void CastCanceled(Ref<BaseAction> action);
    bool HasCasting() const { return !castingActions.IsEmpty(); }

    void AddActive(Ref<BaseAction> action);
    void RemoveActive(Ref<BaseAction> action);
    void Finished(Ref<BaseAction> action);
    bool HasActive() const { return !activeActions.IsEmpty(); }
    bool IsLatestActive(Ref<BaseAction> action);
    void StopActiveActions();
    void StopActiveActions(Ref<Combatant> user);

    /// Deaths and joins always hold the end back.
    bool CanEndBattle(bool endImmediately);
    /// Leaves the casting actions to their users.
    void Clear();

    /// True when any action of the list is of one of the types.
    static bool Contains(const List<Ref<BaseAction>>& list, std::initializer_list<ActionType> types);

private:
    /// Natural deaths that the system wants at once, and joins: they run beside the order and are not reported.
    bool IsSpecial(Ref<BaseAction> action);
    /// A system is set and the battle's end has not begun.
    bool IsRunning();
    /// The play trace's words for why an action stays in the queue this time.
    static std::string WhyItWaits(Ref<BaseAction> action, bool qualifies);

    List<Ref<BaseAction>> actionList;
    List<Ref<BaseAction>> activeActions;
    List<Ref<BaseAction>> castingActions;
    List<Ref<BaseAction>> specialActions;  ///< Immediate deaths and joins, which run beside the order.
};

}  // namespace QarnFramework
