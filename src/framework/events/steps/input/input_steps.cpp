/*
 * Blocks and frees controls and input keys, sets a key's axis, and holds an event until a key is
 * pressed. The block and axis steps do their work at once in Apply, on the event or on shared
 * objects fetched through Qarn. The two waiting steps share InputWait: Execute calls StartWait,
 * which notes the start time and registers the step with the event, and Tick then asks PressedExit
 * for an exit. Once there is one, Tick makes it the next step and hands the elapsed seconds to
 * StoreInputTime. StartWait has to come before Tick, which counts from the time it noted.
 */
#include "framework/events/steps/input/input_steps.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/next_nodes.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/control_map.h"
#include "framework/game/control/input_key.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(BlockPlayerControlStep, InstantStep) {
    QARN_STORED(block);
    QARN_MEANS(block,
               "Adds a block to the player's control; off, lifts one. The control works again once no block is left.");
}

QARN_CLASS(BlockCameraControlStep, InstantStep) {
    QARN_STORED(block);
    QARN_MEANS(block,
               "Adds a block to the camera's control; off, lifts one. The control works again once no block is left.");
}

// Sets the block on the maps themselves, one by one, whereas BlockControlMapsStep changes one
// count in the control handler that covers them together.
QARN_CLASS(BlockControlMapStep, InstantStep) {
    QARN_STORED(block, all);
    QARN_STORED_WITH(controlMap, Id(QarnDataType::ControlMap));
    QARN_MEANS(block, "Blocks the control map, so its keys do nothing; off, frees it.");
    QARN_MEANS(all, "Blocks or frees every control map, in place of `controlMap`.");
    QARN_MEANS(controlMap, "Without `all`, the control map blocked or freed.");
}

QARN_CLASS(BlockControlMapsStep, InstantStep) {
    QARN_STORED(block);
    QARN_MEANS(block,
               "Adds a block to all control maps together; off, lifts one. They answer again once no block is left.");
}

QARN_CLASS(BlockInputKeyStep, InstantStep) {
    QARN_STORED(block, all);
    QARN_STORED_WITH(id, Id(QarnDataType::InputKey));
    QARN_MEANS(block, "Blocks the input key, so it reads as not pressed; off, frees it.");
    QARN_MEANS(all, "Blocks or frees every input key, in place of `id`.");
    QARN_MEANS(id, "Without `all`, the input key blocked or freed.");
}

QARN_CLASS(SetInputKeyAxisStep, InstantStep) {
    QARN_STORED_WITH(id, Id(QarnDataType::InputKey));
    QARN_STORED(value);
    QARN_MEANS(id, "The input key whose axis is set.");
    QARN_MEANS(value,
               "The axis value, -1 to 1, the input key reads as until it is set to 0, as if a stick were held there.");
}

QARN_CLASS(WaitForInputStep, BaseEventStep) {
    QARN_STORED(any);
    QARN_STORED_WITH(id, Id(QarnDataType::InputKey));
    QARN_STORED(wait, time, nextFail, storeInputTime, variableOrigin, key, floatOperator);
    QARN_MEANS(any, "Any key on the keyboard, mouse or pad goes on to `next`; off, only the input key `id`.");
    QARN_MEANS(id, "Without `any`, the input key that goes on to `next` when it is pressed.");
    QARN_MEANS(wait, "The wait ends after `time` seconds, going on to `nextFail`; off, it waits for ever.");
    QARN_MEANS(time, "With `wait`, the seconds the step waits for the key.");
    QARN_MEANS(nextFail, "With `wait`, the step that follows when no key came in time.");
    QARN_MEANS(storeInputTime, "Stores the seconds it took until the key came in the variable `key`.");
    QARN_MEANS(variableOrigin, "With `storeInputTime`, whose variables the time is stored in.");
    QARN_MEANS(key, "With `storeInputTime`, the variable the time goes to.");
    QARN_MEANS(floatOperator, "With `storeInputTime`, how the time is put into the variable: set, added and so on.");
}

QARN_CLASS(WaitForInputForkStep, ForkStep) {
    QARN_STORED(wait, time, storeInputTime, variableOrigin, key, floatOperator, inputKey);
    QARN_MEANS(wait, "The wait ends after `time` seconds, going on to `next`; off, it waits for ever.");
    QARN_MEANS(time, "With `wait`, the seconds the step waits for one of the keys.");
    QARN_MEANS(storeInputTime, "Stores the seconds it took until a key came in the variable `key`.");
    QARN_MEANS(variableOrigin, "With `storeInputTime`, whose variables the time is stored in.");
    QARN_MEANS(key, "With `storeInputTime`, the variable the time goes to.");
    QARN_MEANS(floatOperator, "With `storeInputTime`, how the time is put into the variable: set, added and so on.");
    QARN_MEANS(inputKey, "The input keys waited for, each with its step; the first held down is followed.");
}

namespace {

// Turns the flag into a change of a running count, not a new state. Two steps with `block` on and
// then one with it off give 1 + 1 - 1 = 1, so one block is still there; each block needs a lifting
// step of its own.
int BlockChange(bool block) {
    return block ? 1 : -1;
}

/// With `wait`, older data kept the time-out as a plain number.
void UpgradeInputTime(Ref<DataObject> data, bool wait, Ref<EventFloat>& time) {
    // `wait` must already hold its loaded value, which is why both SetData methods call this after
    // that of their base class. With `wait` off, `time` is left as it is.
    if (wait) {
        UpgradeConstant(data, "time", time);
    }
}

// The variable's name is an event value as well, so it is worked out against the running event
// when the key comes, not when the wait starts. `origin` then decides whose variable changes. With
// the default operator, Set, a press after 2.5 seconds leaves 2.5 in the variable, whatever it
// held before.
void ChangeInputTime(Ref<BaseEvent> event, Ref<EventVariableOrigin> origin, Ref<EventString> key, float seconds,
                     FormulaOperator op) {
    const std::string name = key->GetValue(event);
    origin->ChangeFloat(event, name, seconds, op);
}

}  // namespace

// Blocks

void BlockPlayerControlStep::Apply(Ref<BaseEvent> event) {
    event->DoPlayerBlock(BlockChange(block));
}

void BlockCameraControlStep::Apply(Ref<BaseEvent> event) {
    event->DoCameraBlock(BlockChange(block));
}

// Reads the map's number from the entry `id` as well as through the stored field. This comes after
// the base call, so a number found under `id` is the one that stays in `controlMap`.
void BlockControlMapStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    data->Get("id", controlMap);
}

// Hands the flag itself to each map, not a change of 1 or -1. With `all` on, `controlMap` is not
// looked at; with it off, a number that belongs to no map leaves everything as it was.
void BlockControlMapStep::Apply(Ref<BaseEvent> /*event*/) {
    auto maps = Qarn::ControlMaps();
    if (all) {
        for (auto map : maps->data) {
            map->SetBlocked(block);
        }
    } else if (auto map = maps->Get(controlMap)) {
        map->SetBlocked(block);
    }
}

// The handler is given a change to add, so this passes 1 or -1 where the single maps take the
// plain flag.
void BlockControlMapsStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::Control()->SetBlockControlMaps(BlockChange(block));
}

// Works like BlockControlMapStep::Apply, on the input keys: `all` takes precedence over `id`, and
// an unknown `id` does nothing.
void BlockInputKeyStep::Apply(Ref<BaseEvent> /*event*/) {
    auto keys = Qarn::InputKeys();
    if (all) {
        for (auto inputKey : keys->data) {
            inputKey->SetBlocked(block);
        }
    } else if (auto inputKey = keys->Get(id)) {
        inputKey->SetBlocked(block);
    }
}

// The value is worked out once, when the step runs, and a later change of what it is read from
// does not reach the key. If no key has this `id`, the value is not evaluated at all.
void SetInputKeyAxisStep::Apply(Ref<BaseEvent> event) {
    if (auto inputKey = Qarn::InputKeys()->Get(id)) {
        inputKey->SetAxis(value->GetValue(event));
    }
}

// Waiting for keys

void InputWait::StartWait(Ref<BaseEvent> event, Ref<IStepUpdate> self, bool wait, Ref<EventFloat> time,
                          int timeoutExit) {
    // Taken from the same clock that Tick reads, so their difference is the time waited,
    // independent of the `delta` passed to Tick.
    timestamp = Engine::Time::RealNow();
    // A limit needs both `wait` and a `time` value; otherwise -1 stands for no time-out. With
    // `wait` on and `time` giving 3, the event gets 3 seconds; with `wait` on but `time` null, it
    // gets -1 and waits without end.
    const float seconds = wait && time ? time->GetValue(event) : -1.0F;
    event->WaitForStep(self, seconds, timeoutExit);
}

// Writes a trace line for an input key that Unbound gives a reason for; a null reason means there
// is nothing to tell. The reason is set in the middle of a sentence, so it has to read on from the
// key's name. `timed` affects just the plain wait's wording, since a fork's message speaks of one
// branch and not of the whole wait.
void InputWait::TraceUnbound(Ref<BaseEvent> event, int keyID, int branch, bool timed) {
    const auto key = Qarn::InputKeys()->Get(keyID);
    const char* why = key->Unbound();
    if (!why) {
        return;
    }
    const std::string waited = "input key " + ToString(keyID) + " \"" + key->name + "\"";
    if (branch >= 0) {
        event->Trace("takes its branch " + ToString(branch) + " by no key or button of the player's, since its " +
                     waited + " " + why + " (only a HUD's control or a step can give it input)");
        return;
    }
    event->Trace("waits for " + waited + ", which no key or button of the player's gives, since it " + why +
                 (timed ? ", so it goes on at its Failed exit once its time runs out, unless a HUD's control or a step "
                          "gives it input first"
                        : ", so the event waits here for ever, unless a HUD's control or a step gives it input"));
}

// Returns false to keep waiting and true to end the wait, and writes `nextStep` in the second case
// alone. The time is stored on a press, so a wait that runs out leaves the variable untouched by
// this method. For a start at 12.0 and a press at 14.5, 2.5 is stored.
bool InputWait::Tick(float /*delta*/, Ref<BaseEvent> event, int& nextStep) {
    const auto exit = PressedExit();
    // Tests whether an exit is present, not its number. A pressed key whose exit is 0 or -1
    // therefore still ends the wait.
    if (!exit) {
        return false;
    }
    nextStep = *exit;
    StoreInputTime(event, Engine::Time::RealNow() - timestamp);
    return true;
}

void WaitForInputStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    UpgradeInputTime(data, wait, time);
}

void WaitForInputStep::Execute(Ref<BaseEvent> event) {
    // With `any` on, `id` plays no part in the wait, so its bindings are not worth a trace. The
    // last argument repeats the condition StartWait uses for a limit, so that the message agrees
    // with what the wait will do.
    if (!any && PlayTrace::Events()) {
        TraceUnbound(event, id, /*branch=*/-1, wait && time);
    }
    StartWait(event, Ref<IStepUpdate>(this), wait, time, nextFail);
}

// With `any` on, the engine is asked directly and the input keys are passed over, so blocks and
// axes set on them do not count here.
std::optional<int> WaitForInputStep::PressedExit() {
    const bool pressed = any ? Engine::Input::AnyKeyPressed() : Qarn::InputKeys()->Get(id)->GetButton();
    return pressed ? std::optional<int>(next) : std::nullopt;
}

void WaitForInputStep::StoreInputTime(Ref<BaseEvent> event, float seconds) {
    if (storeInputTime) {
        ChangeInputTime(event, variableOrigin, key, seconds, floatOperator);
    }
}

std::string WaitForInputStep::GetNextName(int index) {
    return wait ? CheckNextName(index) : BaseEventStep::GetNextName(index);
}

// The second exit exists while `wait` is on. GetNextName, GetNext and SetNext test the same flag,
// and all four must agree on what index 1 means.
int WaitForInputStep::GetNextCount() {
    return wait ? 2 : 1;
}

int WaitForInputStep::GetNext(int index) {
    return index == 1 && wait ? nextFail : BaseEventStep::GetNext(index);
}

// Mirrors GetNext. With `wait` off, index 1 goes to the base class and `nextFail` keeps its old
// value, which comes back into use if `wait` is turned on again.
void WaitForInputStep::SetNext(int index, int value) {
    if (index == 1 && wait) {
        nextFail = value;
    } else {
        BaseEventStep::SetNext(index, value);
    }
}

void WaitForInputForkStep::SetData(Ref<DataObject> data) {
    ForkStep::SetData(data);
    UpgradeInputTime(data, wait, time);
}

void WaitForInputForkStep::Execute(Ref<BaseEvent> event) {
    if (PlayTrace::Events()) {
        for (int branch = 0; branch < inputKey.Count(); ++branch) {
            TraceUnbound(event, inputKey[branch]->inputKeyID, branch, wait && time);
        }
    }
    // The branches carry their own exits, which leaves the inherited `next` free to serve as the
    // time-out exit.
    StartWait(event, Ref<IStepUpdate>(this), wait, time, next);
}

// List order decides between keys held together: if those of branches 0 and 2 are both down,
// branch 0 is followed. With an empty list no press can end the wait.
std::optional<int> WaitForInputForkStep::PressedExit() {
    auto keys = Qarn::InputKeys();
    for (auto node : inputKey) {
        if (keys->Get(node->inputKeyID)->GetButton()) {
            return node->next;
        }
    }
    return std::nullopt;
}

void WaitForInputForkStep::StoreInputTime(Ref<BaseEvent> event, float seconds) {
    if (storeInputTime) {
        ChangeInputTime(event, variableOrigin, key, seconds, floatOperator);
    }
}

int WaitForInputForkStep::BranchCount() {
    return inputKey.Count();
}

// Returns a reference so that SetNext can write straight into the branch's node. It does not check
// `branch`; GetNext and SetNext below test the range before they call it.
int& WaitForInputForkStep::BranchExit(int branch) {
    return inputKey[branch]->next;
}

std::string WaitForInputForkStep::BranchText(int branch) {
    return Qarn::InputKeys()->Get(inputKey[branch]->inputKeyID)->name;
}

// Without a time-out the fork has no failure exit: its exits are the keys'.

std::string WaitForInputForkStep::GetNextName(int index) {
    if (wait) {
        return ForkStep::GetNextName(index);
    }
    // Exit numbers are branch numbers here, starting at 0: index 1 with a key named Jump gives "1:
    // Jump". An index outside the list gives an empty name.
    return index >= 0 && index < BranchCount() ? ToString(index) + ": " + BranchText(index) : std::string();
}

int WaitForInputForkStep::GetNextCount() {
    return wait ? ForkStep::GetNextCount() : BranchCount();
}

// An index outside the branches gives -1 when there is no time-out, and SetNext ignores the same
// indexes.
int WaitForInputForkStep::GetNext(int index) {
    if (wait) {
        return ForkStep::GetNext(index);
    }
    return index >= 0 && index < BranchCount() ? BranchExit(index) : -1;
}

void WaitForInputForkStep::SetNext(int index, int value) {
    if (wait) {
        ForkStep::SetNext(index, value);
    } else if (index >= 0 && index < BranchCount()) {
        BranchExit(index) = value;
    }
}

}  // namespace QarnFramework::Events::Steps
