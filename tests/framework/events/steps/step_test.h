#pragma once

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/events/actors/event_actor.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/event_probes.h"

namespace QarnFramework {

/// Runs steps in a game whose one kind of combatant has health, its maximum and a plain strength value, one item and
/// two currencies. Actor k of an event is member k of the active group.
class StepTest : public EventTest {
public:
    static constexpr int kHealthMax = 0;
    static constexpr int kHealth = 1;
    static constexpr int kStrength = 2;

protected:
    /// Health starts at 75 of 75, strength at 10.
    void StartGame();
    /// A new member of the active group.
    static Ref<Combatant> Hero();
    static int Value(Ref<Combatant> combatant, int statusID) { return combatant->Status()->Get(statusID)->GetValue(); }
    /// A game event over the steps, with `actors` actors.
    static Ref<GameEvent> Run(const List<StepRef>& steps, int actors = 2);
    /// The registry's data file, from its entries.
    void SetEntries(SettingsKind kind, const List<Ref<DataObject>>& entries);
    /// Selects actor `index`.
    static Ref<EventObjectSetting> Actor(int index);
};

}  // namespace QarnFramework
