#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Something that happens to combatants on a cell: an ability, a status effect or a game event.
class GridCellEvent : public BaseData {
    QARN_DECLARE(GridCellEvent);

public:
    GridCellEventType type = GridCellEventType::Ability;
    GridCellEventStartType startType = GridCellEventStartType::None;
    Ref<AbilitySelection> ability = MakeDefault();
    bool animateAbility = true;
    int factionID = 0;
    Ref<CombatantInit> combatantSetting;
    Ref<StatusEffectCast> statusEffect;
    Ref<AssetSource<QarnGameEvent>> gameEvent;

    void SetData(Ref<DataObject> data) override;

    /// Whether a run for that occasion includes this event.
    bool Matches(GridCellEventStartType kind) const;
    /// Calls `finished` once when it is over, whatever happened.
    void StartEvent(Ref<BattleGridCellComponent> cell, const List<Ref<Combatant>>& targets, Notify finished);

private:
    void StartAbility(Ref<BattleGridCellComponent> cell, const List<Ref<Combatant>>& targets, Notify finished);
    void CastStatusEffect(const List<Ref<Combatant>>& targets);
    void StartGameEvent(const List<Ref<Combatant>>& targets, Notify finished);
};

/// A copy of a cell event that lasts for some turns or seconds, or until the battle ends.
class TemporaryGridCellEvent : public GridCellEvent {
    QARN_DECLARE(TemporaryGridCellEvent);

public:
    TemporaryGridCellEvent(const std::string& eventKey, Ref<GridCellEvent> original, EndAfter removeType,
                           float removeAfter)
        : eventKey(eventKey), removeType(removeType), removeAfter(removeAfter), original(original) {}

    const std::string& EventKey() const { return eventKey; }
    EndAfter RemoveType() const { return removeType; }
    float RemoveAfter() const { return removeAfter; }

    /// Starts the countdown on that cell.
    void AddedTo(Ref<BattleGridCellComponent> addedTo);
    /// Stops the countdown.
    void Clear();
    void TimeCheck(float time);
    void TurnCheck();

private:
    std::string eventKey;
    EndAfter removeType = EndAfter::None;
    float removeAfter = -1;
    Ref<BattleGridCellComponent> cell;
    /// Copied once the event is made, and let go.
    Ref<GridCellEvent> original;

    void OnConstructed() override;
};

/// One event waiting to run on its cell.
class GridCellEventCall : public Managed {
    QARN_DECLARE(GridCellEventCall);

public:
    Ref<BattleGridCellComponent> cell;
    Ref<GridCellEvent> settings;

    GridCellEventCall(Ref<BattleGridCellComponent> cell, Ref<GridCellEvent> settings)
        : cell(cell), settings(settings) {}

    void Start(const List<Ref<Combatant>>& targets, Notify finished);
};

/// Collects the events that some cells have for one occasion, and runs them one after another on the same targets.
class GridCellEventHandler : public Managed {
    QARN_DECLARE(GridCellEventHandler);

public:
    GridCellEventHandler(Ref<BattleGridCellComponent> cell, GridCellEventStartType startType);
    GridCellEventHandler(const List<Ref<BattleGridCellComponent>>& cells, GridCellEventStartType startType);

    bool HasEvents() const { return !cellEvents.IsEmpty(); }
    /// Without events it never calls `finished`: ask `HasEvents` first.
    void Start(Ref<Combatant> target, Notify finished);
    void Start(const List<Ref<Combatant>>& targets, Notify finished);
    void NextEvent();
    void EventFinished();

private:
    int index = 0;
    List<Ref<GridCellEventCall>> cellEvents;
    List<Ref<Combatant>> targets;
    Notify finishedCallback;
};

}  // namespace QarnFramework
