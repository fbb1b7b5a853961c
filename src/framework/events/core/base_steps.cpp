/*
 * Runs the steps that steer an event: waiting, random and chance exits, notes, log lines, time
 * scale changes and calls to other events or plugins. The macro blocks at the top list and
 * describe the settings, SetData loads them and upgrades some, and Execute then reads them without
 * assigning to them. Control stays with the event: Execute ends by handing it the index of the
 * step to follow, either at once or together with a wait or a called event. An index of -1 stands
 * for no step. GetNodeDetails and Info supply texts and categories and take no part in running the
 * event.
 */
#include "framework/events/core/base_steps.h"

#include "framework/battle/actions/battle_event.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/plugins.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/global_event.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(WaitStep, BaseEventStep) {
    QARN_STORED(random, time, time2);
    QARN_MEANS(random, "Waits a random time between `time` and `time2`; off, exactly `time`.");
    QARN_MEANS(time, "The seconds the event waits before `next`.");
    QARN_MEANS(time2, "With `random`, the other end of the range the wait is drawn from.");
}

QARN_CLASS(RandomStep, BaseEventStep) {
    QARN_STORED(random);
    QARN_MEANS(random, "The steps one of which, drawn at random with equal chances, follows; empty ends the event.");
}

QARN_CLASS(ChanceForkStep, ForkStep) {
    QARN_STORED(range);
    QARN_MEANS(range,
               "Ranges of a random roll in the game's random range, each with its step; the first that holds the "
               "roll is followed, none of them `next`.");
}

QARN_CLASS(CheckChanceStep, BaseEventCheckStep) {
    QARN_STORED(chance);
    QARN_MEANS(chance,
               "The chance that `next` follows, drawn from the game's random range (by default 0 to 100); otherwise "
               "`nextFail`.");
}

QARN_CLASS(CommentStep, BaseEventStep) {
    QARN_STORED(comment);
    QARN_MEANS(comment, "A note for whoever reads the event; nothing in play reads it.");
}

QARN_CLASS(DebugStep, BaseEventStep) {
    QARN_STORED(type, text, variableOrigin);
    QARN_MEANS(type, "Whether the line goes to the log as information, a warning or an error.");
    QARN_MEANS(text, "The line written to the log, its actor and variable codes replaced first.");
    QARN_MEANS(variableOrigin, "Whose variables the text's variable codes are read from.");
}

QARN_CLASS(ChangeTimeScaleStep, BaseEventStep) {
    QARN_STORED(reset, scale, qarnScale);
    QARN_MEANS(reset, "Restores the time scale used before its most recent change, in place of `scale`.");
    QARN_MEANS(scale, "The speed time runs at from now on: 1 is normal, 0 stops it.");
    QARN_MEANS(qarnScale, "Changes only the game's own time scale; off, the engine's whole time scale.");
}

QARN_CLASS(CallGlobalEventStep, BaseEventStep) {
    QARN_STORED_WITH(id, Id(QarnDataType::GlobalEvent));
    QARN_STORED(shareVariables, shareSelectedData, shareFoundObjects, useStartingObject, startingObject);
    QARN_MEANS(id, "The global event that runs; the event goes on with `next` once it has ended.");
    QARN_MEANS(shareVariables, "The called event works on this event's local variables, not on its own.");
    QARN_MEANS(shareSelectedData, "The called event works on this event's selected data, not on its own.");
    QARN_MEANS(shareFoundObjects, "The called event works on the objects this event has found, not on its own.");
    QARN_MEANS(useStartingObject, "The called event starts from `startingObject`; off, from this event's object.");
    QARN_MEANS(startingObject, "With `useStartingObject`, the object or combatant the called event starts from.");
}

QARN_CLASS(CallBattleEventStep, BaseEventStep) {
    QARN_STORED(battleEvent, shareVariables, shareSelectedData, shareFoundObjects);
    QARN_MEANS(battleEvent, "The battle event that runs; the event goes on with `next` once it has ended.");
    QARN_MEANS(shareVariables, "The called event works on this event's local variables, not on its own.");
    QARN_MEANS(shareSelectedData, "The called event works on this event's selected data, not on its own.");
    QARN_MEANS(shareFoundObjects, "The called event works on the objects this event has found, not on its own.");
}

QARN_CLASS(CallMoveEventStep, BaseEventStep) {
    QARN_STORED(eventAsset, shareVariables, shareSelectedData, shareFoundObjects, onObject);
    QARN_MEANS(eventAsset, "The move event that runs; none goes straight on with `next`.");
    QARN_MEANS(shareVariables, "The called event works on this event's local variables, not on its own.");
    QARN_MEANS(shareSelectedData, "The called event works on this event's selected data, not on its own.");
    QARN_MEANS(shareFoundObjects, "The called event works on the objects this event has found, not on its own.");
    QARN_MEANS(onObject, "The object the move event moves.");
}

QARN_CLASS(CallPluginStep, BaseEventCheckStep) {
    QARN_STORED(call);
    QARN_MEANS(call, "The plugin called; `next` follows when it answers yes, `nextFail` when no.");
}

QARN_CLASS(ReFindObjectsStep, BaseEventStep) {
    QARN_STORED(findActors, findWaypoints);
    QARN_MEANS(findActors, "Looks for each of the event's actors in the scene again, as when it started.");
    QARN_MEANS(findWaypoints, "Looks for each of the event's waypoints in the scene again, as when it started.");
}

namespace {

const List<std::string> kBase{"Base"};
const List<std::string> kChance{"Base", "Check/Chance"};

}  // namespace

// Waiting

void WaitStep::SetData(Ref<DataObject> data) {
    // The base has to load first, because `random` is read just below and must already hold its
    // stored value.
    BaseEventStep::SetData(data);
    // `time2` gets the same treatment only if `time` was upgraded and the wait is random; with a
    // fixed wait Execute never reads it.
    if (UpgradeConstant(data, "time", time) && random) {
        UpgradeConstant(data, "time2", time2);
    }
}

void WaitStep::Execute(Ref<BaseEvent> event) {
    float seconds = time->GetValue(event);
    if (random) {
        // `time2` starts out null, so it goes through OrDefault here and in GetNodeDetails; a
        // direct call would dereference null as long as nobody has set it.
        const float other = OrDefault(time2)->GetValue(event);
        // With `time` at 2 and `time2` at 5, the wait is drawn between 2 and 5 seconds. Both
        // values are evaluated anew on every run, since they may depend on the event.
        seconds = EngineWrapper::Range(seconds, other);
    }
    // `next` travels with the wait instead of going to StepFinished, so the event moves on when
    // the time is up. Calling StepFinished here as well would advance it a second time.
    event->StartTime(seconds, next);
}

std::string WaitStep::GetNodeDetails() {
    if (random) {
        return time->GetInfoText() + " - " + OrDefault(time2)->GetInfoText() + "s";
    }
    return time->GetInfoText() + "s";
}

EventStepInfo WaitStep::Info() {
    return {"Wait", kBase, {}};
}

// Random and chance

void RandomStep::Execute(Ref<BaseEvent> event) {
    // Without exits there is nowhere to go, and the event ends.
    const int exit = random.IsEmpty() ? -1 : random[EngineWrapper::Range(0, random.Count())];
    event->StepFinished(exit);
}

std::string RandomStep::GetNextName(int index) {
    return "Random " + ToString(index);
}

int RandomStep::GetNextCount() {
    return random.Count();
}

int RandomStep::GetNext(int index) {
    // An index outside the list reads as -1, an exit that leads nowhere.
    return random.GetOr(index, -1);
}

void RandomStep::SetNext(int index, int value) {
    // An index outside the list is ignored, so setting an exit never lengthens the list.
    if (random.HasIndex(index)) {
        random[index] = value;
    }
}

EventStepInfo RandomStep::Info() {
    return {"Random", kBase, {}};
}

void ChanceForkStep::Execute(Ref<BaseEvent> event) {
    // The roll is drawn once, before the search, so that the branches are compared with the same
    // number. Drawing inside the lambda would give each range its own roll and distort the
    // chances.
    const float chance = Qarn::GameSettings()->GetRandom();
    // Order matters where ranges overlap: with 0 to 30 before 20 to 60, a roll of 25 lies in both
    // and takes the first. The event is passed along because a range's limits may depend on it.
    event->StepFinished(FirstExit([&](int branch) { return range[branch]->Contains(chance, event); }));
}

int ChanceForkStep::BranchCount() {
    return range.Count();
}

// Returns a reference into the branch itself, so a caller can redirect the exit as well as read
// it. The index must be below BranchCount; it is not checked here.
int& ChanceForkStep::BranchExit(int branch) {
    return range[branch]->next;
}

std::string ChanceForkStep::BranchText(int branch) {
    return range[branch]->GetInfoText();
}

EventStepInfo ChanceForkStep::Info() {
    return {"Chance Fork", kChance, {}};
}

void CheckChanceStep::Execute(Ref<BaseEvent> event) {
    const float value = chance->GetValue(event);
    // Exit turns the yes or no of the roll into `next` or `nextFail`.
    event->StepFinished(Exit(Qarn::GameSettings()->CheckRandom(value)));
}

std::string CheckChanceStep::GetNodeDetails() {
    return chance->GetInfoText();
}

EventStepInfo CheckChanceStep::Info() {
    return {"Check Chance", kChance, {}};
}

// Notes and logs

void CommentStep::Execute(Ref<BaseEvent> event) {
    // Unlike the other steps here, this one finishes through StepFinishedLast and hands over
    // itself along with `next`.
    event->StepFinishedLast(*this, next);
}

std::string CommentStep::GetNodeDetails() {
    return comment;
}

EventStepInfo CommentStep::Info() {
    return {"Comment", kBase, {}};
}

void DebugStep::SetData(Ref<DataObject> data) {
    // The origin is upgraded after the base has loaded the stored fields, so that the load cannot
    // overwrite the upgraded value.
    BaseEventStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void DebugStep::Execute(Ref<BaseEvent> event) {
    auto line = TextHelper::ReplaceActorSpecials(text, event, -1);
    // Works on the result of the actor pass, so a variable code brought in by an actor's text is
    // replaced too. Swapping the two passes would change that.
    line = TextHelper::ReplaceSpecials(line, variableOrigin->GetFirst(event));
    switch (type) {
        case Formulas::Steps::DebugType::Warning:
            LogWarning(line);
            break;
        case Formulas::Steps::DebugType::Error:
            LogError(line);
            break;
        // Covers the plain Log type and any value without a case of its own, so a line is written
        // whatever `type` holds.
        default:
            LogInfo(line);
            break;
    }
    event->StepFinished(next);
}

std::string DebugStep::GetNodeDetails() {
    return text;
}

EventStepInfo DebugStep::Info() {
    return {"Debug", kBase, {}};
}

// Time scale

void ChangeTimeScaleStep::Execute(Ref<BaseEvent> event) {
    auto game = Qarn::Game();
    // `qarnScale` picks which of two separate scales is touched, and `reset` whether it is
    // restored or set. A reset must therefore use the same `qarnScale` as the change it takes
    // back. When `reset` is on, `scale` is ignored.
    if (qarnScale) {
        reset ? game->ResetTimeScale() : game->SetTimeScale(scale);
    } else {
        reset ? game->ResetEngineTimeScale() : game->SetEngineTimeScale(scale);
    }
    event->StepFinished(next);
}

EventStepInfo ChangeTimeScaleStep::Info() {
    return {"Change Time Scale", kBase, {}};
}

// Calls

void CallGlobalEventStep::Execute(Ref<BaseEvent> event) {
    auto entries = Qarn::GlobalEvents();
    // The id is a position in the global events list, which may have shrunk since the id was
    // chosen. With three entries, 0 to 2 run, while -1 or 3 skips the call and the event carries
    // on.
    if (id < 0 || id >= entries->Count()) {
        event->StepFinished(next);
        return;
    }
    auto asset = entries->Get(id)->eventAsset->Get();
    // The three flags are matched by position: variables, selected data, found objects. All are
    // bools, so a swapped pair would still compile. StepFinished is left out on this path because
    // `next` goes along with the call and follows once the called event has ended.
    event->CallGlobalEvent(asset, StartingObject(event), next, {shareVariables, shareSelectedData, shareFoundObjects});
}

Ref<Managed> CallGlobalEventStep::StartingObject(Ref<BaseEvent> event) {
    if (!useStartingObject) {
        // Null tells the call that no starting object was chosen, and it falls back to this
        // event's own object.
        return nullptr;
    }
    auto selection = OrDefault(startingObject);
    // A scene object takes precedence; a combatant is looked up only when the selection yields
    // none. If that fails too, the result is the same null as with the setting off.
    if (auto object = selection->GetFirstObject(event)) {
        return object;
    }
    return selection->GetFirstCombatant(event);
}

EventStepInfo CallGlobalEventStep::Info() {
    return {"Call Global Event", {"Event"}, {}};
}

void CallBattleEventStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    battleEvent->Upgrade(data, "evt");
}

void CallBattleEventStep::Execute(Ref<BaseEvent> event) {
    event->CallBattleEvent(battleEvent->Get(), next, {shareVariables, shareSelectedData, shareFoundObjects});
}

EventStepInfo CallBattleEventStep::Info() {
    return {"Call Battle Event", {"Event"}, {&BattleEvent::classInfo}};
}

void CallMoveEventStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    eventAsset->Upgrade(data, "eventAsset");
}

void CallMoveEventStep::Execute(Ref<BaseEvent> event) {
    auto asset = eventAsset->Get();
    // Checked before `onObject` is resolved, so a step without an asset does no object lookup and
    // simply goes on.
    if (!asset) {
        event->StepFinished(next);
        return;
    }
    event->CallMoveEvent(asset, onObject->GetObject(event), next,
                         {shareVariables, shareSelectedData, shareFoundObjects});
}

EventStepInfo CallMoveEventStep::Info() {
    return {"Call Move Event", {"Event"}, {}};
}

void CallPluginStep::Execute(Ref<BaseEvent> event) {
    // The plugin runs to its end inside this call, and its answer picks the exit straight away.
    event->StepFinished(Exit(call->Call()));
}

std::string CallPluginStep::GetNodeDetails() {
    return Qarn::Plugins()->GetName(call->pluginID) + ": " + call->info;
}

EventStepInfo CallPluginStep::Info() {
    return {"Call Plugin", {"Base", "Function"}, {}};
}

void ReFindObjectsStep::Execute(Ref<BaseEvent> event) {
    // Only a GameEvent has these actors and waypoints to look up. For another kind of event the
    // cast gives null, the search is skipped and the step still finishes, so the event does not
    // stall.
    if (auto gameEvent = As<GameEvent>(event)) {
        if (findActors) {
            gameEvent->ReFindActors();
        }
        if (findWaypoints) {
            gameEvent->ReFindWaypoints();
        }
    }
    event->StepFinished(next);
}

EventStepInfo ReFindObjectsStep::Info() {
    // Names GameEvent, the same class that Execute casts to; keep the two in step.
    return {"Re-Find Objects", {"Base", "Event"}, {&GameEvent::classInfo}};
}

}  // namespace QarnFramework::Events::Steps
