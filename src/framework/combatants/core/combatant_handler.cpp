#include "framework/combatants/core/combatant_handler.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/arena/battle_spots.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant_tick.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/inventory.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(CombatantHandler, Managed) {
    QARN_HOLDS(combatants, groups, groupCount, locked, changedHandler, addedHandler, removedHandler,
               inBattleCombatants);
}

void CombatantHandler::FireChanged() {
    changedHandler();
}

// Registration

void CombatantHandler::Add(Ref<Combatant> combatant, bool isJoiningBattle) {
    if (combatant.IsNull() || combatants.Contains(combatant)) {
        return;
    }
    combatants.Add(combatant);
    RegisterTick(combatant);
    AddGroup(combatant->Group());
    if (combatant->Battle()->InBattle()) {
        AddInBattle(combatant);
    }
    ListenToGameVariables(combatant);
    const Ref<QarnFramework::Battle> battle = Qarn::Battle();
    if (!isJoiningBattle && battle->IsRealTimeArea() && JoinsRealTimeBattle(combatant)) {
        battle->Join(combatant);
    }
    FireChanged();
    addedHandler(combatant);
}

void CombatantHandler::Remove(Ref<Combatant> combatant) {
    if (combatant.IsNull() || combatants.Get(combatant->GUID()) != combatant || IsLocked(combatant)) {
        return;
    }
    RemoveInBattle(combatant);
    const int index = IndexOfTickOrder(combatant->tick->order);
    combatants.Remove(combatant);
    if (index >= 0 && gathersRemovals) {
        ticked[index] = kLeft;
        ++leftTogether;
    } else if (index >= 0) {
        tickOrders.erase(tickOrders.begin() + index);
        ticked.erase(ticked.begin() + index);
    }
    combatant->tick->order = -1;
    combatant->tick->isTicked = false;
    // Asking a combatant without a group for its group would make one.
    if (combatant->HasGroup()) {
        RemoveGroup(combatant->Group());
    }
    StopListeningToGameVariables(combatant);
    FireChanged();
    removedHandler(combatant);
}

void CombatantHandler::GatherRemovals(bool gather) {
    gathersRemovals = gather;
    if (gather) {
        combatants.BeginRemovals();
        groups.BeginRemovals();
    } else {
        combatants.EndRemovals();
        groups.EndRemovals();
        CloseTickGaps();
    }
}

void CombatantHandler::CloseTickGaps() {
    if (leftTogether == 0) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t place = 0; place < ticked.size(); ++place) {
        if (ticked[place] != kLeft) {
            tickOrders[kept] = tickOrders[place];
            ticked[kept] = ticked[place];
            ++kept;
        }
    }
    tickOrders.resize(kept);
    ticked.resize(kept);
    leftTogether = 0;
}

void CombatantHandler::ListenToGameVariables(Ref<Combatant> combatant) {
    Qarn::Game()->Variables()->Changed() += QARN_BIND(combatant, VariablesHaveChanged);
}

void CombatantHandler::StopListeningToGameVariables(Ref<Combatant> combatant) {
    Qarn::Game()->Variables()->Changed() -= QARN_BIND(combatant, VariablesHaveChanged);
}

bool CombatantHandler::JoinsRealTimeBattle(Ref<Combatant> combatant) {
    const Ref<Group> group = combatant->Group();
    return group == Qarn::Game()->ActiveGroup() || group->BattleType() == BattleSystemType::RealTime;
}

std::string CombatantHandler::CreateGUID() {
    return combatants.CreateGUID();
}

Ref<Combatant> CombatantHandler::Get(const std::string& guid) {
    return combatants.Get(guid);
}

Ref<Combatant> CombatantHandler::Get(int id) {
    for (auto combatant : combatants) {
        if (combatant && combatant->RealID() == id) {
            return combatant;
        }
    }
    return {};
}

void CombatantHandler::GUIDChanged(Ref<Combatant> combatant, const std::string& oldGUID) {
    combatants.GUIDChanged(combatant, oldGUID);
}

void CombatantHandler::AddGroup(Ref<Group> group) {
    if (group.IsNull()) {
        return;
    }
    groups.AddIfNotYetAdded(group);
    groupCount.Set(group, groupCount.GetOr(group, 0) + 1);
}

void CombatantHandler::RemoveGroup(Ref<Group> group) {
    if (group.IsNull() || !groupCount.Contains(group)) {
        return;
    }
    const int count = groupCount.GetOr(group, 0) - 1;
    if (count > 0) {
        groupCount.Set(group, count);
        return;
    }
    groupCount.Remove(group);
    // A group that shares a registered group's GUID was counted but not stored; the one stored stays.
    if (groups.Get(group->GUID()) == group) {
        groups.Remove(group);
    }
}

std::string CombatantHandler::CreateGroupGUID() {
    return groups.CreateGUID();
}

Ref<Group> CombatantHandler::GetGroup(const std::string& guid) {
    return groups.Get(guid);
}

void CombatantHandler::GUIDChanged(Ref<Group> group, const std::string& oldGUID) {
    groups.GUIDChanged(group, oldGUID);
}

void CombatantHandler::Lock(Ref<Combatant> combatant) {
    if (combatant) {
        locked.AddUnique(combatant);
    }
}

bool CombatantHandler::IsLocked(Ref<Combatant> combatant) {
    return locked.Contains(combatant);
}

bool CombatantHandler::Unlock(Ref<Combatant> combatant) {
    return locked.Remove(combatant);
}

void CombatantHandler::Clear(bool clearLocked) {
    // Whoever is dropped stops listening to the game's variables, or it would stay alive and react for ever.
    for (auto combatant : combatants) {
        StopListeningToGameVariables(combatant);
        combatant->tick->order = -1;
        combatant->tick->isTicked = false;
    }
    combatants.Clear();
    tickOrders.clear();
    ticked.clear();
    leftTogether = 0;
    checksInOrder.clear();
    checksOutOfOrder.clear();
    inBattleCombatants.Clear();
    groups.Clear();
    groupCount.Clear();
    if (clearLocked) {
        locked.Clear();
    } else {
        for (auto combatant : locked) {
            combatants.Add(combatant);
            RegisterTick(combatant);
            AddGroup(combatant->Group());
            if (combatant->Battle()->InBattle()) {
                inBattleCombatants.Add(combatant);
            }
            ListenToGameVariables(combatant);
            addedHandler(combatant);
        }
    }
    FireChanged();
}

// Per frame

void CombatantHandler::Tick() {
    const Ref<GameHandler> game = Qarn::Game();
    const float time = game->DeltaTime();
    const float battleTime = game->DeltaBattleTime();
    CloseTickGaps();
    WakeDue();
    // A combatant registered during the loop is ticked in the same frame. One that sleeps has nothing to do but raise
    // the change of its inventory, if one is due; while none is, the loop goes straight to the next that is ticked.
    for (int i = 0; i < combatants.Count(); ++i) {
        // Read in place rather than copied, which would write to the first line of every combatant ticked. The list may
        // move while one ticks, so the reference serves only to reach it.
        const Ref<Combatant>& combatant = combatants.Values().Span()[i];
        const Combatant* visited = combatant.Get();
        if (ticked[i]) {
            // One that a due check woke learns it only now (`WakeDue`).
            combatant->tick->isTicked = true;
            combatant->Tick(time, battleTime);
        } else if (QarnFramework::Inventory::AnyChangeToFire()) {
            combatant->TickInventoryChange(time, battleTime);
        } else {
            i = NextTicked(i) - 1;
            continue;
        }
        LetSleepIfIdle(i, visited);
    }
    if (const auto active = game->ActiveGroup()) {
        active->Tick(time, battleTime);
    }
}

void CombatantHandler::Wake(Ref<Combatant> combatant) {
    if (combatant.IsNull() || combatant->tick->isTicked) {
        return;
    }
    CloseTickGaps();
    const int index = IndexOfTickOrder(combatant->tick->order);
    if (index >= 0 && combatants[index] == combatant) {
        SetTicked(index, true);
    }
}

int CombatantHandler::NextTicked(int from) const {
    const void* found = std::memchr(ticked.data() + from, 1, ticked.size() - from);
    return found ? static_cast<int>(static_cast<const char*>(found) - ticked.data()) : static_cast<int>(ticked.size());
}

int CombatantHandler::IndexOfTickOrder(int order) const {
    const auto found = std::lower_bound(tickOrders.begin(), tickOrders.end(), order);
    return found != tickOrders.end() && *found == order ? static_cast<int>(found - tickOrders.begin()) : -1;
}

// A newcomer is ticked at least once, and so shows in its first tick whatever it has to do.
void CombatantHandler::RegisterTick(Ref<Combatant> combatant) {
    combatant->tick->order = nextTickOrder++;
    combatant->tick->isTicked = true;
    tickOrders.push_back(combatant->tick->order);
    ticked.push_back(1);
}

void CombatantHandler::SetTicked(int index, bool value) {
    ticked[index] = value ? 1 : 0;
    combatants[index]->tick->isTicked = value;
}

// Which of those due wakes first does not matter: all of them are ticked in this frame, in the order of the tick. Those
// that fell asleep in one frame fall due together, in the order of the tick, so the place after the last one woken is
// tried first. Only the list beside the combatants is marked: the loop of the tick sets the combatant's own flag as it
// reaches it, so that waking reads no combatant's lines, which its tick reads anyway. Until then (in this frame, or in
// the next where a removal during the loop moved it behind the loop's place) a part that starts work of the
// combatant's wakes it again, to the same effect. Marking the combatant here as well costs the idle frame of
// `CombatantFrame/Idle/20000` two misses of the first-level cache for each one woken, 362 against 299 thousand over 100
// frames: valgrind --tool=callgrind --cache-sim=yes --toggle-collect='*SteadyFrame*' build/release/qarn-bench
// --benchmark_filter='^CombatantFrame/Idle/20000$' --benchmark_min_time=0.05
void CombatantHandler::WakeDue() {
    const float now = Engine::Time::RealNow();
    int next = 0;
    const auto wake = [&](int order) {
        const bool follows = next < static_cast<int>(tickOrders.size()) && tickOrders[next] == order;
        if (const int index = follows ? next : IndexOfTickOrder(order); index >= 0) {
            ticked[index] = 1;
            next = index + 1;
        }
    };
    for (; !checksInOrder.empty() && checksInOrder.front().at <= now; checksInOrder.pop_front()) {
        wake(checksInOrder.front().order);
    }
    while (!checksOutOfOrder.empty() && checksOutOfOrder.front().at <= now) {
        std::pop_heap(checksOutOfOrder.begin(), checksOutOfOrder.end());
        wake(checksOutOfOrder.back().order);
        checksOutOfOrder.pop_back();
    }
}

void CombatantHandler::AddDueCheck(DueCheck check) {
    if (checksInOrder.empty() || checksInOrder.back().at <= check.at) {
        checksInOrder.push_back(check);
        return;
    }
    checksOutOfOrder.push_back(check);
    std::push_heap(checksOutOfOrder.begin(), checksOutOfOrder.end());
}

// Right after its tick, while its lines are still at hand. A later combatant that gives it work wakes it through the
// part that starts the work; one that ends its work leaves it awake until its next tick, which then does nothing.
void CombatantHandler::LetSleepIfIdle(int index, const Combatant* visited) {
    // A combatant registered or removed during the tick may have moved the one ticked; it is looked at next frame.
    if (index >= combatants.Count() || combatants.Values().Span()[index].Get() != visited || !ticked[index]) {
        return;
    }
    // Asked in place, as the tick was: a copy of the reference would write to the combatant's first line again.
    const std::optional<float> until = combatants.Values().Span()[index]->IdleUntil();
    if (!until) {
        return;
    }
    SetTicked(index, false);
    if (std::isfinite(*until)) {
        AddDueCheck({*until, tickOrders[index]});
    }
}

void CombatantHandler::UpdateAnimations() {
    for (auto combatant : combatants) {
        combatant->Animations()->UpdateAnimations();
    }
}

// Battles

void CombatantHandler::AddInBattle(Ref<Combatant> combatant) {
    if (combatant) {
        inBattleCombatants.AddUnique(combatant);
    }
}

void CombatantHandler::RemoveInBattle(Ref<Combatant> combatant) {
    inBattleCombatants.Remove(combatant);
}

void CombatantHandler::SpawnBattle() {
    const Ref<Group> active = Qarn::Game()->ActiveGroup();
    const Ref<BattleSpotsSettings> spots = Qarn::BattleSpots();
    for (auto combatant : combatants.Values()) {
        const Ref<CombatantObject> object = combatant->Object();
        const Ref<Engine::WorldObject> spot = object->BattleSpot();
        if (!combatant->Battle()->InBattle() || object->WorldObject() || !spot ||
            (combatant->Status()->IsDead() && combatant->Group() != active)) {
            continue;
        }
        const Ref<Transform> transform = spot->GetTransform();
        object->SpawnAccess(transform->Position(), spots->useYRotation, transform->EulerAngles().y, spots->useScale,
                            transform->LocalScale());
    }
}

void CombatantHandler::StartRealTimeAreaBattle() {
    const Ref<QarnFramework::Battle> battle = Qarn::Battle();
    for (auto combatant : combatants.Values()) {
        if (JoinsRealTimeBattle(combatant)) {
            battle->Join(combatant);
        }
    }
}

void CombatantHandler::EndBattle() {
    for (auto combatant : inBattleCombatants) {
        if (combatant->Battle()->InBattle()) {
            if (combatant->Group()->InGridFormation()) {
                combatant->Group()->GridFormation()->EndFormation(-1);
            }
            EndBattleOf(combatant);
        }
    }
    inBattleCombatants.Clear();
    const Ref<Group> active = Qarn::Game()->ActiveGroup();
    if (active.IsNull()) {
        return;
    }
    if (active->InGridFormation()) {
        active->GridFormation()->EndFormation(-1);
    }
    for (auto member : active->GetBattle()) {
        if (member->Battle()->InBattle()) {
            EndBattleOf(member);
        }
    }
}

void CombatantHandler::EndBattleOf(Ref<Combatant> combatant) {
    const Ref<QarnFramework::Battle> battle = Qarn::Battle();
    combatant->Battle()->EndBattle();
    battle->ReviveBonus(combatant);
    battle->EndBonus(combatant);
}

void CombatantHandler::CheckDeath() {
    for (auto combatant : combatants.Values()) {
        if (!combatant->Status()->IsDead()) {
            combatant->Status()->CheckDeath();
        }
    }
}

}  // namespace QarnFramework
