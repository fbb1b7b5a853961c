/*
 * Runs what happens to combatants on a grid cell: an ability, status effects or a game event. A
 * GridCellEventHandler asks its cells for the events that fit an occasion, gets them as calls
 * bound to their cell, and starts the next call when the current one reports its end. That chain
 * relies on StartEvent ending in `finished`, either at once or later through the action or game
 * event it started. Temporary events take the same path, and also count turns or time through the
 * battle's notices until they have their cell remove them by key.
 */
#include "framework/battle/grid/grid_cell_event.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework {

QARN_CLASS(GridCellEvent, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(type, startType, ability, animateAbility, combatantSetting, statusEffect, gameEvent);
    QARN_MEANS(factionID, "With the Ability `type`, the faction of the caster made for the cell.");
    QARN_MEANS(type, "What happens: the cell casts an ability, casts status effects, or starts a game event.");
    QARN_MEANS(startType,
               "When it happens: a combatant moving onto, over or off the cell, a turn's start or end there, or any of "
               "these.");
    QARN_MEANS(ability, "With the Ability `type`, the ability and level the cell casts on the combatants.");
    QARN_MEANS(animateAbility,
               "With the Ability `type`, the ability is used as a battle action with its animations; off, its effects "
               "are worked out at once.");
    QARN_MEANS(combatantSetting,
               "With the Ability `type`, the combatant made to stand for the cell as the ability's user; it does not "
               "join the battle.");
    QARN_MEANS(statusEffect, "With the Status Effect `type`, the effects the combatants get.");
    QARN_MEANS(gameEvent,
               "With the Game Event `type`, the game event started, with the combatants as its starting objects.");
}

QARN_CLASS(TemporaryGridCellEvent, GridCellEvent) {
    QARN_HOLDS(cell, original);
}

QARN_CLASS(GridCellEventCall, Managed) {
    QARN_HOLDS(cell, settings);
}

QARN_CLASS(GridCellEventHandler, Managed) {
    QARN_HOLDS(cellEvents, targets, finishedCallback);
}

void GridCellEvent::SetData(Ref<DataObject> data) {
    // Has to come first: the test on `type` below needs the value read here.
    BaseData::SetData(data);
    // The ability's keys once stood at the event's own level.
    if (data->Contains<int>("abilityID")) {
        ability->SetData(data);
    }
    // Here the data holds the game event asset directly, so an AssetSource is made around it and
    // filled from the same key.
    if (type == GridCellEventType::GameEvent && data->Contains<Ref<QarnGameEvent>>("gameEvent")) {
        gameEvent = Make<AssetSource<QarnGameEvent>>();
        gameEvent->Upgrade(data, "gameEvent");
    }
}

// `Any` works from both sides: asked for, it takes in every event; set on an event, it answers
// every occasion. An event left at the default `None` is matched by `None` or `Any`, but not by a
// particular occasion.
bool GridCellEvent::Matches(GridCellEventStartType kind) const {
    return kind == GridCellEventStartType::Any || startType == kind || startType == GridCellEventStartType::Any;
}

void GridCellEvent::StartEvent(Ref<BattleGridCellComponent> cell, const List<Ref<Combatant>>& targets,
                               Notify finished) {
    switch (type) {
        case GridCellEventType::Ability:
            StartAbility(cell, targets, finished);
            return;
        case GridCellEventType::StatusEffect:
            CastStatusEffect(targets);
            break;
        case GridCellEventType::GameEvent:
            StartGameEvent(targets, finished);
            return;
    }
    // Casting status effects is over when the call returns, so its end is reported here. The other
    // two cases hand `finished` on and return, or it would be called twice.
    finished();
}

void GridCellEvent::StartAbility(Ref<BattleGridCellComponent> cell, const List<Ref<Combatant>>& targets,
                                 Notify finished) {
    if (!cell || !combatantSetting) {
        finished();
        return;
    }
    // A caster of its own stands for the cell; it is not joined to the battle.
    auto group = Make<Group>(factionID);
    auto caster = combatantSetting->Create(group, /*allowLevelZone=*/true, cell->GetTransform()->Position());
    if (!caster) {
        finished();
        return;
    }
    ability->Learn(caster, /*isGroupAbility=*/false, /*showNotification=*/false, /*showConsole=*/false);
    // The caster gets the cell's own world object, so in the scene the ability comes from the
    // cell.
    caster->Object()->SetWorldObjectSimple(cell->Object());
    caster->Battle()->StartBattle();
    auto shortcut = ability->GetAbilityAtUseLevel(caster);
    const auto active = shortcut ? shortcut->GetActiveLevel() : Ref<ActiveAbility>();
    // Ends the event before any action is made or cost is used if the ability has no active level
    // for this caster, or can target none of the given combatants.
    if (!active || !active->targetSettings->CanTargetAny(caster, targets)) {
        finished();
        return;
    }
    if (animateAbility) {
        auto action = Make<AbilityAction>(caster, shortcut);
        // An ability that takes no target but selects a grid cell is aimed at this cell: the ray
        // fields are filled in as if the cell had been picked, and the full target list goes
        // along. In the other case the target settings fill in the action's targets.
        if (shortcut->IsNoneTarget() && active->targetSettings->noneSelectGridCell) {
            action->rayTargetSet = true;
            action->rayPoint = cell->GetTransform()->Position();
            action->rayObject = cell->Object();
            action->SetTargets(targets);
        } else {
            active->targetSettings->SetTargets(action, caster, targets);
        }
        // Attached before PerformAction, so that an action that ends within that call still
        // reports. The lambda drops the action argument, which `finished` does not take.
        action->finishedCallback += Bind(
            this, [](Notify done, Ref<BaseAction>) { done(); }, finished);
        action->PerformAction();
        return;
    }
    // Those out of reach are dropped from a copy: the cell's next event runs on all the targets this one was given.
    auto reached = targets;
    active->targetSettings->CheckTargets(caster, reached, shortcut);
    active->UseAccess(shortcut, caster, reached, {}, /*fromAction=*/false, /*animate=*/true, /*doCounter=*/false,
                      /*doUseCosts=*/true, 1, 1, {},
                      SelectedDataHelper::CreateSelectedData(SelectedDataHelper::Action, shortcut), {}, {});
    // No action was started on this path, so there is nothing to wait for.
    finished();
}

void GridCellEvent::CastStatusEffect(const List<Ref<Combatant>>& targets) {
    if (!statusEffect) {
        return;
    }
    for (auto target : targets) {
        // Empty entries are skipped. No caster is made for the cell here, so the combatant is
        // passed as both parties of the cast.
        if (target) {
            statusEffect->ChangeEffect(target, target, /*isAuto=*/false, {}, {}, {}, {});
        }
    }
}

void GridCellEvent::StartGameEvent(const List<Ref<Combatant>>& targets, Notify finished) {
    auto asset = AssetOf(gameEvent);
    if (!asset) {
        finished();
        return;
    }
    // The game event's starting objects are a list of its own, for the same reason: whatever it does with them, the
    // cell's next event runs on the targets this one was given.
    auto startingObjects = Make<SharedList<Ref<Combatant>>>(targets);
    // The ticker receives `finished` itself, so the cell's next event waits for this game event.
    Qarn::GameEventTicker()->StartEvent(asset, startingObjects, {}, /*inPause=*/false, finished);
}

// Events that last a while

void TemporaryGridCellEvent::OnConstructed() {
    GridCellEvent::OnConstructed();
    // A copy of the template's settings, so that later changes to the template do not reach it.
    if (original) {
        SetData(original->GetData());
        original = {};
    }
}

void TemporaryGridCellEvent::AddedTo(Ref<BattleGridCellComponent> addedTo) {
    cell = addedTo;
    // Other remove types subscribe to nothing: such an event stays until it is removed by key,
    // replaced under the same key or cleared with the rest.
    if (removeType == EndAfter::Turn) {
        Qarn::Battle()->TurnChanged() += QARN_BIND(this, TurnCheck);
    } else if (removeType == EndAfter::Time) {
        Qarn::Battle()->BattleTick() += QARN_BIND(this, TimeCheck);
    }
}

void TemporaryGridCellEvent::Clear() {
    // Mirrors AddedTo. `removeType` is fixed when the event is made, so both take the same branch
    // and the subscription made there is the one undone here.
    if (removeType == EndAfter::Turn) {
        Qarn::Battle()->TurnChanged() -= QARN_BIND(this, TurnCheck);
    } else if (removeType == EndAfter::Time) {
        Qarn::Battle()->BattleTick() -= QARN_BIND(this, TimeCheck);
    }
}

void TemporaryGridCellEvent::TurnCheck() {
    // With `removeAfter` at 2, the first turn change leaves 1 and the second leaves 0, which
    // removes the event. A value of 1.5 also lasts until the second, at -0.5.
    removeAfter -= 1;
    if (removeAfter <= 0 && cell) {
        cell->RemoveTemporaryCellEvent(eventKey);
    }
}

void TemporaryGridCellEvent::TimeCheck(float time) {
    // Counts down by the time each tick passes in: 1.0 with ticks of 0.4 gives 0.6, 0.2, then
    // about -0.2, so the event goes on the third tick.
    removeAfter -= time;
    if (removeAfter <= 0 && cell) {
        cell->RemoveTemporaryCellEvent(eventKey);
    }
}

// Running the events of some cells

void GridCellEventCall::Start(const List<Ref<Combatant>>& targets, Notify finished) {
    settings->StartEvent(cell, targets, finished);
}

GridCellEventHandler::GridCellEventHandler(Ref<BattleGridCellComponent> cell, GridCellEventStartType startType) {
    if (cell) {
        cell->GetCellEvents(cellEvents, startType);
    }
}

GridCellEventHandler::GridCellEventHandler(const List<Ref<BattleGridCellComponent>>& cells,
                                           GridCellEventStartType startType) {
    // Events are appended in the order of the cells, and a cell listed twice adds its events
    // twice.
    for (auto cell : cells) {
        if (cell) {
            cell->GetCellEvents(cellEvents, startType);
        }
    }
}

void GridCellEventHandler::Start(Ref<Combatant> target, Notify finished) {
    Start(List<Ref<Combatant>>{target}, finished);
}

// `index` starts at 0 and is not set back here, so a handler makes one pass over its calls;
// another occasion needs a new handler.
void GridCellEventHandler::Start(const List<Ref<Combatant>>& newTargets, Notify finished) {
    finishedCallback = finished;
    targets = newTargets;
    NextEvent();
}

void GridCellEventHandler::NextEvent() {
    if (index < cellEvents.Count()) {
        auto call = cellEvents[index];
        // Moves on before the call starts, because an event may finish inside Start and come
        // straight back through EventFinished. With two calls, `index` is 1 while the first runs;
        // its end finds 1 < 2 and runs the second with `index` at 2, whose end finds 2 < 2 false
        // and calls `finishedCallback`. Counting afterwards would start the first call again.
        index++;
        call->Start(targets, QARN_BIND(this, EventFinished));
    }
}

void GridCellEventHandler::EventFinished() {
    if (index < cellEvents.Count()) {
        NextEvent();
    } else {
        finishedCallback();
    }
}

// A cell's events: its type's, its own and the temporary ones

void BattleGridCellComponent::GetCellEvents(List<Ref<GridCellEventCall>>& list, GridCellEventStartType startType) {
    auto add = [&](Ref<GridCellEvent> event) {
        if (event && event->Matches(startType)) {
            list.Add(Make<GridCellEventCall>(Ref<BattleGridCellComponent>(this), event));
        }
    };
    if (const auto settings = Settings()) {
        for (auto event : settings->cellEvent) {
            add(event);
        }
    }
    for (auto event : cellEvent) {
        add(event);
    }
    for (auto [key, event] : temporaryCellEvents) {
        add(event);
    }
}

bool BattleGridCellComponent::HasEvents() {
    // Looks at no start type, so a true answer does not promise that GetCellEvents finds something
    // for a given occasion.
    const auto settings = Settings();
    return !cellEvent.IsEmpty() || (settings && !settings->cellEvent.IsEmpty()) || !temporaryCellEvents.IsEmpty();
}

void BattleGridCellComponent::AddTemporaryCellEvent(Ref<TemporaryGridCellEvent> event) {
    if (!event) {
        return;
    }
    // The replaced event must stop counting: it shares the key with the new one, so when its own
    // time ran out it would remove its successor. Adding the same event again leaves it with one
    // subscription and the countdown where it stood.
    if (auto previous = temporaryCellEvents.GetOr(event->EventKey())) {
        previous->Clear();
    }
    temporaryCellEvents.Set(event->EventKey(), event);
    event->AddedTo(this);
}

bool BattleGridCellComponent::HasTemporaryCellEvent(const std::string& key) {
    return temporaryCellEvents.Contains(key);
}

bool BattleGridCellComponent::HasAnyTemporaryCellEvents() {
    return !temporaryCellEvents.IsEmpty();
}

void BattleGridCellComponent::RemoveTemporaryCellEvent(const std::string& key) {
    // An unknown key does nothing. Clear ends the countdown before the cell lets go of the event.
    if (auto event = temporaryCellEvents.GetOr(key)) {
        event->Clear();
        temporaryCellEvents.Remove(key);
    }
}

void BattleGridCellComponent::ClearTemporaryCellEvents() {
    for (auto [key, event] : temporaryCellEvents) {
        event->Clear();
    }
    // Emptied in one go after the loop, so that the map does not change while it is being walked.
    temporaryCellEvents = {};
}

}  // namespace QarnFramework
