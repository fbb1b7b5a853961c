/*
 * Lets events add, remove, switch and test components found by class name, register them as player
 * or camera controls, choose who is steered, and start spawners and item collectors. The macro
 * blocks describe each step's settings; the methods below them do the work. A walking step names
 * its objects in ObjectsToWalk and treats them one at a time in Handle, while an instant step does
 * everything in Apply and a condition answers in Holds. Objects are chosen through SelectedObjects
 * when the step runs, so the same step can act on different objects each time.
 * StartItemCollectorStep alone leaves it to another object to continue the event.
 */
#include "framework/events/steps/objects/component_steps.h"

#include "engine/scene/engine_object.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/game/control/control_handler.h"
#include "framework/items/trade/item_collector.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(OnObjectWalkStep, ObjectWalkStep) {
    QARN_STORED(onObject);
    QARN_MEANS(onObject, "The objects the step works on, one after another.");
}

QARN_CLASS(NamedComponentWalkStep, OnObjectWalkStep) {
    QARN_STORED(name);
    QARN_MEANS(name, "The class name of the component the step works on; empty does nothing.");
}

// Needs no settings of its own: `name` and `onObject` are inherited, and only Handle differs from
// the other named steps.
QARN_CLASS(AddComponentStep, NamedComponentWalkStep) {}

QARN_CLASS(RemoveComponentStep, NamedComponentWalkStep) {
    QARN_STORED(allComponents);
    QARN_MEANS(allComponents,
               "Removes every component `name` on the objects and their children; off, the object's first.");
}

QARN_CLASS(EnableComponentStep, NamedComponentWalkStep) {
    QARN_STORED(enable, allComponents);
    QARN_MEANS(enable, "Switches the components on; off, switches them off.");
    QARN_MEANS(allComponents,
               "Switches every component `name` on the objects and their children; off, the object's first.");
}

QARN_CLASS(CheckComponentEnableStep, ConditionStep) {
    QARN_STORED(name, onObject);
    QARN_MEANS(name,
               "The class name of the component tested; `next` follows when one of the objects has it switched on.");
    QARN_MEANS(onObject, "The objects whose component `name` is tested.");
}

QARN_CLASS(EmitParticlesStep, OnObjectWalkStep) {
    QARN_STORED(emit, time);
    QARN_MEANS(emit, "Starts the particle systems on the objects and their children; off, stops them.");
    QARN_MEANS(time, "Seconds before the particles start or stop; 0 at once.");
}

QARN_CLASS(ControlComponentStep, InstantStep) {
    QARN_STORED(name, blockType, onObject);
    QARN_MEANS(name,
               "The class name of the component, on the objects of `onObject`, that joins or leaves the controls.");
    QARN_MEANS(blockType,
               "Whether the component counts among the player's controls or the camera's, which blocks switch off.");
    QARN_MEANS(onObject, "The objects whose component `name` is used.");
}

QARN_CLASS(AddControlComponentStep, ControlComponentStep) {}

QARN_CLASS(RemoveControlComponentStep, ControlComponentStep) {}

QARN_CLASS(ChangePlayerControlStep, InstantStep) {
    QARN_STORED(reset, type);
    QARN_MEANS(reset, "Brings back the player control the game's settings give, in place of `type`.");
    QARN_MEANS(type, "The kind of player control the player is steered with from now on.");
}

QARN_CLASS(ChangeCameraControlStep, InstantStep) {
    QARN_STORED(reset, type);
    QARN_MEANS(reset, "Brings back the camera control the game's settings give, in place of `type`.");
    QARN_MEANS(type, "The kind of camera control used from now on.");
}

QARN_CLASS(TransferPlayerControlStep, InstantStep) {
    QARN_STORED(reset, onObject);
    QARN_MEANS(reset,
               "Hands the control back to the leader of the player's group; off, to the first object of `onObject`.");
    QARN_MEANS(onObject, "Without `reset`, the object the player steers from now on; its first object.");
}

QARN_CLASS(HasPlayerControlStep, ConditionStep) {
    QARN_STORED(onObject);
    QARN_MEANS(onObject, "`next` follows when the object the player steers is one of these.");
}

QARN_CLASS(StartCombatantSpawnerStep, InstantStep) {
    QARN_STORED(onObject);
    QARN_MEANS(onObject, "The objects whose first combatant spawner, on them or their children, starts spawning.");
}

QARN_CLASS(DespawnCombatantSpawnerStep, InstantStep) {
    QARN_STORED(onObject);
    QARN_MEANS(onObject,
               "The objects whose first combatant spawner, on them or their children, takes its combatants away.");
}

QARN_CLASS(StartItemCollectorStep, BaseEventStep) {
    QARN_STORED(onObject);
    QARN_MEANS(onObject, "The objects whose first item collector starts; the event goes on when it is done.");
}

namespace {

/// Whether a component has a switch, and it is on. An object's place and its body have none.
bool ComponentStepIsSwitchedOn(const Ref<Component>& component) {
    // The null test comes first, so an object that lacks the component counts as switched off.
    // Transform is ruled out before IsEnabled is asked.
    return component && !Is<Transform>(component) && component->IsEnabled();
}

}  // namespace

List<Ref<WorldObject>> OnObjectWalkStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, onObject);
}

// Components by type name

void NamedComponentWalkStep::Execute(Ref<BaseEvent> event) {
    // The walk is not begun without a name, so Handle in the derived steps can count on one. The
    // event still has to be told to go on, or it would stay at this step.
    if (name.empty()) {
        event->StepFinished(next);
        return;
    }
    OnObjectWalkStep::Execute(event);
}

void AddComponentStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    ComponentHelper::Add(object, name);
}

void RemoveComponentStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    if (allComponents) {
        for (auto component : ComponentHelper::GetAllInChildren(object, name)) {
            Engine::Destroy(component);
        }
    } else if (auto component = ComponentHelper::Get(object, name)) {
        Engine::Destroy(component);
    }
}

void EnableComponentStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    if (allComponents) {
        for (auto component : ComponentHelper::GetAllInChildren(object, name)) {
            ComponentHelper::EnableComponent(component, enable);
        }
    } else {
        ComponentHelper::EnableComponent(ComponentHelper::Get(object, name), enable);
    }
}

bool CheckComponentEnableStep::Holds(Ref<BaseEvent> event) {
    // Unlike the named walks, which simply go on without a name, the test fails here. It also
    // fails when no object is selected, since there is none that could have the component switched
    // on.
    if (name.empty()) {
        return false;
    }
    return SelectedObjects(event, onObject).Any([&](const Ref<WorldObject>& object) {
        // Only the component that Get finds on the object itself is tested; children are not
        // searched.
        return ComponentStepIsSwitchedOn(ComponentHelper::Get(object, name));
    });
}

void EmitParticlesStep::SetData(Ref<DataObject> data) {
    // The base loads the stored fields first, so whatever the upgrade puts into `time` is not
    // overwritten by that load.
    OnObjectWalkStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

void EmitParticlesStep::PrepareWalk(Ref<BaseEvent> event) {
    // Evaluated here and not in Handle, so that the objects of one walk share one delay even when
    // the value is random or changes meanwhile.
    delay = OrDefault(time)->GetValue(event);
}

void EmitParticlesStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    // Zero and negative delays both take the direct way: 0.5 starts or stops the particles half a
    // second later, while 0 and -2 do so at once.
    if (delay > 0) {
        ComponentHelper::EmitParticlesAfter(object, emit, delay);
    } else {
        ComponentHelper::EmitParticles(object, emit);
    }
}

// Control

void ControlComponentStep::Apply(Ref<BaseEvent> event) {
    for (auto object : SelectedObjects(event, onObject)) {
        // Objects without the component are skipped, so Change is never handed null. Each object
        // contributes one component at most.
        if (auto control = ComponentHelper::Get(object, name)) {
            Change(control);
        }
    }
}

void AddControlComponentStep::Change(Ref<Component> control) {
    // Any value other than Player goes to the camera controls. A later removal has to use the same
    // `blockType`, as RemoveControlComponentStep picks the side by the same test.
    if (blockType == CustomControlType::Player) {
        Qarn::Control()->AddPlayerControl(control);
    } else {
        Qarn::Control()->AddCameraControl(control);
    }
}

void RemoveControlComponentStep::Change(Ref<Component> control) {
    if (blockType == CustomControlType::Player) {
        Qarn::Control()->RemovePlayerControl(control);
    } else {
        Qarn::Control()->RemoveCameraControl(control);
    }
}

void ChangePlayerControlStep::Apply(Ref<BaseEvent> /*event*/) {
    if (reset) {
        Qarn::Control()->ResetPlayerControlType();
    } else {
        Qarn::Control()->SetPlayerControlType(type);
    }
}

void ChangeCameraControlStep::Apply(Ref<BaseEvent> /*event*/) {
    if (reset) {
        Qarn::Control()->ResetCameraControlType();
    } else {
        Qarn::Control()->SetCameraControlType(type);
    }
}

void TransferPlayerControlStep::Apply(Ref<BaseEvent> event) {
    // With `reset` the selection is not evaluated at all. Without it, an empty selection gives
    // null and the present control stays as it is.
    if (reset) {
        Qarn::Control()->ResetControlledPlayer();
    } else if (auto object = SelectedObjects(event, onObject).GetOr(0)) {
        Qarn::Control()->SetControlledPlayer(object);
    }
}

bool HasPlayerControlStep::Holds(Ref<BaseEvent> event) {
    auto controlled = Qarn::Control()->ControlledPlayer();
    // The null test makes the condition fail while nobody is steered, before any objects are
    // selected.
    return controlled && SelectedObjects(event, onObject).Contains(controlled);
}

// Spawners and collectors

void StartCombatantSpawnerStep::Apply(Ref<BaseEvent> event) {
    // The whole selection goes into one search that gives back a single spawner. With three
    // objects that each have one, only one spawner starts; with none found the step does nothing
    // and the event goes on.
    if (auto spawner = ComponentHelper::GetInChildren<CombatantSpawner>(SelectedObjects(event, onObject))) {
        spawner->StartFromEvent();
    }
}

void DespawnCombatantSpawnerStep::Apply(Ref<BaseEvent> event) {
    // Picks its spawner by the same search as StartCombatantSpawnerStep, so the same selection in
    // the same order leads both steps to the same spawner as long as the scene is unchanged.
    if (auto spawner = ComponentHelper::GetInChildren<CombatantSpawner>(SelectedObjects(event, onObject))) {
        spawner->Despawn();
    }
}

void StartItemCollectorStep::Execute(Ref<BaseEvent> event) {
    auto collector = ComponentHelper::GetInChildren<ItemCollector>(SelectedObjects(event, onObject));
    // Without a collector nobody would call the event back, so the step finishes itself.
    if (!collector) {
        event->StepFinished(next);
        return;
    }
    // The collector calls the event back when it is done, which then goes on here.
    event->SetNextStep(next);
    // Must come after SetNextStep: should the collector be done before this call returns, the
    // event already knows where to go on.
    collector->StartEventFor(event);
}

}  // namespace QarnFramework::Events::Steps
