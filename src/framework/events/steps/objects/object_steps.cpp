/*
 * Lets events activate, destroy, mount, search, test, hit by ray, spawn and hide scene objects.
 * The macro blocks describe each step's settings, and the methods below carry them out when the
 * event reaches the step. Walking steps treat one object per Handle call, conditions give their
 * answer in Holds, and the steps with an Execute of their own decide themselves when and by which
 * exit the event goes on. Objects pass from step to step through found objects: searches, rays and
 * spawned models are stored under a key that later steps can select, count or change. SetData
 * overrides run the base load first and then adapt data laid out in another form.
 */
#include "framework/events/steps/objects/object_steps.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ActivateObjectStep, OnObjectWalkStep) {
    QARN_STORED(setActive);
    QARN_MEANS(setActive, "Makes the objects active; off, inactive, which hides them and stops their components.");
}

QARN_CLASS(DestroyObjectStep, BaseEventStep) {
    QARN_STORED(useObject, destroyAfter, time, wait);
    QARN_MEANS(useObject, "The objects destroyed.");
    QARN_MEANS(destroyAfter, "Destroys them after `time` seconds; off, at once.");
    QARN_MEANS(time, "With `destroyAfter`, the seconds until they are destroyed.");
    QARN_MEANS(wait, "With `destroyAfter`, the event waits `time` before it goes on.");
}

QARN_CLASS(MountObjectStep, ObjectWalkStep) {
    QARN_STORED(mount, useObject, targetObject, placeObject, mountSettings);
    // Not a setting but the state of one walk: PrepareWalk fills it, Handle reads it by position
    // and EndWalk empties it.
    QARN_HOLDS(targets);
    QARN_MEANS(mount,
               "Makes each object a child of its target, so that it moves with it; off, frees the objects from their "
               "parents.");
    QARN_MEANS(useObject, "The objects mounted or freed.");
    QARN_MEANS(targetObject,
               "With `mount`, the objects they are mounted on: the first object on the first target and so on, the "
               "rest on the first target.");
    QARN_MEANS(placeObject, "Places the object on the target as `mountSettings` say; off, it keeps where it is.");
    QARN_MEANS(mountSettings, "With `placeObject`, the child to mount on, and the offset, rotation and scale.");
}

QARN_CLASS(SearchObjectsStep, InstantStep) {
    QARN_STORED(foundObject, findObject, fromObject, searchObject);
    QARN_MEANS(foundObject, "Where the objects found are stored.");
    QARN_MEANS(findObject, "The search for the objects: by name, tag or component, and how far away they may be.");
    QARN_MEANS(fromObject,
               "Measures the range from the first object of `searchObject`; off, from the event's own object.");
    QARN_MEANS(searchObject, "With `fromObject`, the object the range is measured from.");
}

QARN_CLASS(ChangeFoundObjectsStep, InstantStep) {
    QARN_STORED(foundObject, usedObject, useChanceFilter, useFormula);
    // Stored as the id of a formula, which Passes looks up in the formula registry for each object
    // it tests.
    QARN_STORED_WITH(formulaID, Id(QarnDataType::Formula));
    QARN_STORED(initialValue, formulaUseSameTarget, formulaTargetObject, chanceValue);
    QARN_MEANS(foundObject,
               "The found objects changed by the objects of `usedObject`: added, removed, set, or the key cleared.");
    QARN_MEANS(usedObject, "The objects that go into or out of the found objects.");
    QARN_MEANS(useChanceFilter, "Each object goes in only when a chance draw passes.");
    QARN_MEANS(useFormula,
               "With `useChanceFilter`, the chance comes from the formula `formulaID` with the object's combatant as "
               "user; an object without a combatant always passes.");
    QARN_MEANS(formulaID, "With `useFormula`, the formula whose result is the chance in percent.");
    QARN_MEANS(initialValue, "With `useFormula`, the value the formula starts from.");
    QARN_MEANS(formulaUseSameTarget, "With `useFormula`, the object's combatant is the formula's target too.");
    QARN_MEANS(formulaTargetObject,
               "With `useFormula` and without `formulaUseSameTarget`, the combatant that is the formula's target.");
    QARN_MEANS(chanceValue,
               "With `useChanceFilter` and without `useFormula`, the chance in percent that an object goes in.");
}

QARN_CLASS(FoundObjectsCountStep, ConditionStep) {
    QARN_STORED(objectKey, globalObjects, check);
    QARN_MEANS(objectKey, "The key of the found objects counted.");
    QARN_MEANS(globalObjects, "Counts the game's global objects under the key; off, the event's own found objects.");
    QARN_MEANS(check, "How the number of objects is compared, and with what.");
}

QARN_CLASS(CheckObjectNameStep, ConditionStep) {
    QARN_STORED(checkTag, name, needed, checkObject);
    QARN_MEANS(checkTag, "Tests the objects' tag, in place of their name.");
    QARN_MEANS(name, "The name or tag the objects must have.");
    QARN_MEANS(needed, "Whether one object or every object must pass; with none found the test fails.");
    QARN_MEANS(checkObject, "The objects tested.");
}

QARN_CLASS(CheckObjectLayerStep, ConditionStep) {
    QARN_STORED(layer, needed, checkObject);
    QARN_MEANS(layer, "The layer the objects must be on, cut to a whole number.");
    QARN_MEANS(needed, "Whether one object or every object must pass; with none found the test fails.");
    QARN_MEANS(checkObject, "The objects tested.");
}

QARN_CLASS(SetObjectLayerStep, InstantStep) {
    QARN_STORED(layer, setObject, setChilObjects);
    QARN_MEANS(layer, "The layer the objects are put on, 0 to 31; another number changes nothing.");
    QARN_MEANS(setObject, "The objects whose layer changes.");
    QARN_MEANS(setChilObjects, "Their children, and theirs, go onto the layer too.");
}

QARN_CLASS(RaycastObjectStep, BaseEventCheckStep) {
    QARN_STORED(foundObject, useRoot, pathToChild, useInput, mouseTouch, wait, time, raycastAll, raycastSettings,
                userObject);
    QARN_MEANS(foundObject,
               "Where the objects the ray hits are stored; `next` follows when it hit one, else the failing exit.");
    QARN_MEANS(useRoot, "Stores the root of each hit object, the top of its hierarchy, in place of the object hit.");
    QARN_MEANS(pathToChild,
               "When set, stores the hit object's child of this name in place of the object, if it has one.");
    QARN_MEANS(useInput, "Waits for the player to click or touch, and casts the ray then.");
    QARN_MEANS(mouseTouch, "With `useInput`, which clicks or touches cast the ray.");
    QARN_MEANS(
        wait,
        "With `useInput`, gives up after `time` seconds and takes the failing exit; off, waits as long as it takes.");
    QARN_MEANS(time, "With `wait`, the seconds the step waits for the input.");
    QARN_MEANS(raycastAll, "Stores every object along the ray, not only the first hit.");
    QARN_MEANS(raycastSettings, "Where the ray starts and goes, how far, and which layers it hits.");
    QARN_MEANS(userObject, "The object the ray starts from, when the ray settings start it at the user.");
}

QARN_CLASS(SpawnModelStep, ObjectWalkStep) {
    QARN_STORED_WITH(id, Plain);
    QARN_STORED(usePosition, position, useObject, useCenter, setScale, scale, place, mount, setName, name, useAudio);
    QARN_STORED_WITH(id2, Plain);
    QARN_STORED(audio, addToObjectList, foundObject);
    QARN_MEANS(id, "The index of the event's model that is spawned.");
    QARN_MEANS(usePosition, "Spawns one model at `position`, in place of at each object.");
    QARN_MEANS(position, "With `usePosition`, where the model is spawned.");
    QARN_MEANS(useObject,
               "The objects at which the model is spawned, one each, or with `useCenter` one at their centre.");
    QARN_MEANS(useCenter, "Spawns one model at the centre of the objects, with their average rotation.");
    QARN_MEANS(setScale, "With `useCenter`, sets the model's scale to `scale`.");
    QARN_MEANS(scale, "With `useCenter` and `setScale`, the model's scale.");
    QARN_MEANS(place, "How the model is placed at each object: the offset, rotation, scale and the child used.");
    QARN_MEANS(mount,
               "Each model becomes a child of its object (or of the child `place` names), so that it moves with it.");
    QARN_MEANS(setName, "Gives the spawned model the name `name`.");
    QARN_MEANS(name, "With `setName`, the spawned model's name.");
    QARN_MEANS(useAudio, "Plays the event's audio clip `id2` on each spawned model.");
    QARN_MEANS(id2, "With `useAudio`, the index of the event's audio clip played.");
    QARN_MEANS(audio, "With `useAudio`, how the clip is played.");
    QARN_MEANS(addToObjectList, "Stores each spawned model among found objects, as `foundObject` says.");
    QARN_MEANS(foundObject, "With `addToObjectList`, where the spawned models are stored.");
}

QARN_CLASS(DestroyModelStep, BaseEventStep) {
    QARN_STORED_WITH(id, Plain);
    QARN_STORED_WITH(id2, Plain);
    QARN_STORED(destroyAfter, time, wait);
    QARN_MEANS(id, "The index of the event's model whose spawned copies are destroyed.");
    QARN_MEANS(id2, "Which spawned copy is destroyed; -1 destroys all of them.");
    QARN_MEANS(destroyAfter,
               "With `id2` -1, destroys them after `time` seconds; one copy chosen by `id2` goes at once.");
    QARN_MEANS(time, "With `destroyAfter`, the seconds until they are destroyed.");
    QARN_MEANS(wait, "With `destroyAfter`, the event waits `time` before it goes on.");
}

QARN_CLASS(ObjectVisibleStep, OnObjectWalkStep) {
    QARN_STORED(setVisible);
    QARN_MEANS(setVisible,
               "Shows the renderers and projectors of the objects and their children; off, hides them while the "
               "objects stay active.");
}

QARN_CLASS(IsVisibleStep, ConditionStep) {
    QARN_STORED(customCheck, check, needed, checkObject);
    QARN_MEANS(customCheck, "Tests visibility as `check` says, in place of the game's own visibility test.");
    QARN_MEANS(check, "With `customCheck`, how an object counts as visible.");
    QARN_MEANS(needed, "Whether one object or every object must be visible; with none found the test fails.");
    QARN_MEANS(checkObject,
               "The objects tested by their first renderer, in them or their children; one without a renderer fails.");
}

namespace {

// Setting a layer touches one object only, so the children are reached by recursion. For a body
// with an arm that has a hand, `children` puts all three on the layer; without it only the body
// changes.
void ObjectStepSetLayer(Ref<Transform> transform, int layer, bool children) {
    transform->Object()->SetLayer(layer);
    if (children) {
        for (auto child : transform->Children()) {
            ObjectStepSetLayer(child, layer, true);
        }
    }
}

/// Waits the time when asked to, else goes on at once.
void ObjectStepWaitOrGoOn(Ref<BaseEvent> event, bool waits, Ref<EventFloat> time, int next) {
    if (waits) {
        // The event itself runs the timer and moves to `next` afterwards, so the step keeps no
        // state while waiting. StepFinished must not be called as well, or the event would go on
        // early.
        event->StartTime(OrDefault(time)->GetValue(event), next);
    } else {
        event->StepFinished(next);
    }
}

}  // namespace

// Objects

void ActivateObjectStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    object->SetActive(setActive);
}

void DestroyObjectStep::SetData(Ref<DataObject> data) {
    // The base load comes first, so that the upgraded `time` is not overwritten by it.
    BaseEventStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

void DestroyObjectStep::Execute(Ref<BaseEvent> event) {
    for (auto object : SelectedObjects(event, useObject)) {
        // `time` is evaluated afresh for each object and once more for the wait below. A random
        // time therefore gives the objects different delays, and the wait need not match any of
        // them.
        Engine::Destroy(object, destroyAfter ? OrDefault(time)->GetValue(event) : 0.0F);
    }
    // `wait` counts only together with `destroyAfter`. With `wait` on, `destroyAfter` off and a
    // time of 3, the objects go at once and so does the event.
    ObjectStepWaitOrGoOn(event, destroyAfter && wait, time, next);
}

List<Ref<WorldObject>> MountObjectStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, useObject);
}

void MountObjectStep::PrepareWalk(Ref<BaseEvent> event) {
    // Chosen once for the walk, so that the positions used in Handle refer to one fixed list.
    // Freeing objects needs no targets, so the selection is then not evaluated.
    targets = mount ? SelectedObjects(event, targetObject) : List<Ref<WorldObject>>{};
}

void MountObjectStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    if (!mount) {
        // Without a parent the object stands at the top of the scene's hierarchy.
        object->GetTransform()->SetParent(nullptr);
        return;
    }
    // Pairs objects and targets by their position in the walk, with the first target for the
    // surplus. With three objects and two targets, the objects go to targets 0, 1 and 0. Without
    // targets the result is null and the object keeps its present parent.
    auto target = Position() < targets.Count() ? targets[Position()] : targets.GetOr(0);
    if (!target) {
        return;
    }
    if (placeObject) {
        OrDefault(mountSettings)->MountTo(target->GetTransform(), object->GetTransform());
    } else {
        object->GetTransform()->SetParent(target->GetTransform());
    }
}

void MountObjectStep::EndWalk(Ref<BaseEvent> /*event*/) {
    // Drops the references, so that the step does not hold on to scene objects between walks.
    targets.Clear();
}

// Found objects

void SearchObjectsStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatFoundObjects(data, foundObject);
}

void SearchObjectsStep::Apply(Ref<BaseEvent> event) {
    // A setting that only clears its key needs no objects, so the search is spared.
    if (foundObject->IsClear(event)) {
        return;
    }
    // Only the first selected object serves as the origin of the search, however many
    // `searchObject` yields.
    auto from = fromObject ? SelectedObjects(event, searchObject).GetOr(0) : event->WorldObject();
    foundObject->Store(event, OrDefault(findObject)->Find(from));
}

void ChangeFoundObjectsStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatFoundObjects(data, foundObject);
}

void ChangeFoundObjectsStep::Apply(Ref<BaseEvent> event) {
    // With a setting that only clears the key, neither the selection nor any chance draw takes
    // place.
    if (foundObject->IsClear(event)) {
        return;
    }
    auto objects = SelectedObjects(event, usedObject);
    if (useChanceFilter) {
        // Each object gets a draw of its own, so some of a group may pass while others do not. The
        // filter runs whatever the kind of change: when objects are to be removed, the chance is
        // that of being taken out, and an object that fails the draw stays among the found ones.
        objects = objects.Filter([&](const Ref<WorldObject>& object) { return Passes(event, object); });
    }
    // Called even when the filter has left no object, so the kind of change decides what an empty
    // list means.
    foundObject->Store(event, objects);
}

bool ChangeFoundObjectsStep::Passes(Ref<BaseEvent> event, Ref<WorldObject> object) {
    if (!useFormula) {
        // The chance is evaluated per object, so a random value can differ from one object to the
        // next.
        return Qarn::GameSettings()->CheckRandom(OrDefault(chanceValue)->GetValue(event));
    }
    auto user = ComponentHelper::GetCombatant(object);
    // No draw is made here: without a combatant the formula has no user to calculate with.
    if (!user) {
        return true;
    }
    // Only the first selected combatant becomes the target. If there is none, the formula is
    // calculated with a null target.
    auto target = formulaUseSameTarget ? user : SelectedCombatants(event, formulaTargetObject).GetOr(0);
    FormulaCall call(initialValue, user, target, event->Variables(), event->SelectedData());
    // The formula's result is used directly as percent, so 25 gives a chance of one in four.
    return Qarn::GameSettings()->CheckRandom(Qarn::Formulas()->Get(formulaID)->Calculate(call));
}

void FoundObjectsCountStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    // Hands over the raw data with the names of the keys for the comparison and its two values,
    // after the base has loaded the step.
    check->UpgradeEventFloat(data, "check", "checkValue", "checkValue2");
}

bool FoundObjectsCountStep::Holds(Ref<BaseEvent> event) {
    const std::string key = objectKey->GetValue(event);
    // The same key can stand for two separate lists, one kept by the game and one by this event,
    // and only the chosen one is counted.
    const int count = globalObjects ? Qarn::Game()->GlobalObjectsCount(key) : event->FoundObjectsCount(key);
    return check->Check(count, event);
}

// Names and layers

bool CheckObjectNameStep::Holds(Ref<BaseEvent> event) {
    // Evaluated once, before the objects are compared, so that they are all held against the same
    // text.
    const std::string wanted = name->GetValue(event);
    // The `false` is the answer for an empty selection. Without it, a test that needs all objects
    // could count as passed with nothing to test.
    return Satisfies(needed, SelectedObjects(event, checkObject), false, [&](const Ref<WorldObject>& object) {
        // The whole text must be equal, including case: `Door` matches neither `door` nor `Door
        // 2`.
        return (checkTag ? object->Tag() : object->Name()) == wanted;
    });
}

bool CheckObjectLayerStep::Holds(Ref<BaseEvent> event) {
    // Cut before comparing, so a value of 8.9 tests for layer 8. No range check is needed, as a
    // number that is no layer simply matches no object.
    const int wanted = ToInt(layer->GetValue(event));
    return Satisfies(needed, SelectedObjects(event, checkObject), false,
                     [&](const Ref<WorldObject>& object) { return object->Layer() == wanted; });
}

void SetObjectLayerStep::Apply(Ref<BaseEvent> event) {
    const int value = ToInt(layer->GetValue(event));
    // Checked after the cut and before any object is touched: 31.7 becomes 31 and is applied,
    // while 32 and -1 leave all the objects as they are.
    if (value < 0 || value >= WorldObject::kLayerCount) {
        return;
    }
    for (auto object : SelectedObjects(event, setObject)) {
        ObjectStepSetLayer(object->GetTransform(), value, setChilObjects);
    }
}

// Rays

void RaycastObjectStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    UpgradeFlatFoundObjects(data, foundObject);
    // Relies on the base load above, which has already read `wait`. The time has a use only when
    // the step waits.
    if (wait) {
        UpgradeConstant(data, "time", time);
    }
    // A `distance` found directly in the step's data means that the ray's settings lie there too
    // and not in an object of their own. A fresh RaycastUseSettings is therefore loaded from the
    // same data and takes the place of the one already there.
    if (data->Contains<float>("distance")) {
        raycastSettings = Make<RaycastUseSettings>();
        raycastSettings->SetData(data);
        if (useInput) {
            // Set after SetData, so that loading cannot overwrite it. A ray cast on a click or
            // touch has to go where the pointer is.
            raycastSettings->useMousePosition = true;
        }
    }
}

void RaycastObjectStep::Execute(Ref<BaseEvent> event) {
    if (useInput) {
        // Nothing is cast yet: the event keeps the step waiting and Tick does the work. A limit of
        // -1 means waiting without end; otherwise the event takes `nextFail` when the time is up.
        event->WaitForStep(this, wait ? OrDefault(time)->GetValue(event) : -1.0F, nextFail);
        return;
    }
    event->StepFinished(CastAndStore(event) ? next : nextFail);
}

bool RaycastObjectStep::Tick(float /*delta*/, Ref<BaseEvent> event, int& nextStep) {
    Vector3 point;
    if (!OrDefault(mouseTouch)->Interacted(point)) {
        // False keeps the event waiting at this step, with `nextStep` left untouched.
        return false;
    }
    // The first click or touch ends the wait even if the ray misses, so the player gets one try
    // and a miss leads to the failing exit.
    nextStep = CastAndStore(event) ? next : nextFail;
    return true;
}

// Shared by Execute, which casts at once, and Tick, which casts on input. The result says whether
// at least one object remained to be stored, and the callers choose the exit by it.
bool RaycastObjectStep::CastAndStore(Ref<BaseEvent> event) {
    auto user = userObject ? SelectedObjects(event, userObject).GetOr(0) : nullptr;
    auto cameraTransform = event->GetCamera();
    // The event gives the camera's transform, so the Camera component is fetched from its object.
    // Either one may be missing, which leaves `camera` null.
    auto camera = cameraTransform ? cameraTransform->Object()->GetComponent<Camera>() : nullptr;
    List<RaycastOutput> hits;
    // Both kinds of cast fill the same list, a single hit as a list of one, so that everything
    // below handles them alike.
    if (raycastAll) {
        hits = raycastSettings->RaycastAll(user, camera);
    } else if (RaycastOutput hit; raycastSettings->Raycast(user, camera, hit)) {
        hits.Add(hit);
    }
    List<Ref<WorldObject>> objects;
    for (auto hit : hits) {
        if (!hit.transform) {
            continue;
        }
        // The root is taken before the child is looked up, so with `useRoot` the name is searched
        // from the top of the hierarchy and not from the part that was hit.
        auto object = useRoot ? hit.transform->Root()->Object() : hit.transform->Object();
        if (!pathToChild.empty()) {
            object = TransformHelper::GetChildObject(pathToChild, object);
        }
        // Several hits can lead to one object. A ray through the arm and chest of the same figure
        // gives two hits but, with `useRoot`, one root, which is stored once.
        if (object && !objects.Contains(object)) {
            objects.Add(object);
        }
    }
    // Counts what is left and not the raw hits: if no hit led to an object, the step fails and the
    // found objects stay unchanged, even when the setting would clear them.
    if (objects.IsEmpty()) {
        return false;
    }
    if (!foundObject->IsClearAdd(event, objects)) {
        foundObject->Store(event, objects);
    }
    // True however the list was changed, because the exit depends on the hit and not on the kind
    // of storing.
    return true;
}

// Models

void SpawnModelStep::SetData(Ref<DataObject> data) {
    ObjectWalkStep::SetData(data);
    // Needs `addToObjectList` from the base load. A `changeType` directly in the step's data shows
    // that the settings for found objects lie there as well, so a new setting is made and filled
    // from that data.
    if (addToObjectList && data->Contains<int>("changeType")) {
        foundObject = Make<FoundObjectSetting>();
        UpgradeFlatFoundObjects(data, foundObject);
    }
}

void SpawnModelStep::Execute(Ref<BaseEvent> event) {
    // The three ways exclude each other, and `usePosition` wins over `useCenter`. The first two
    // spawn one model and finish the step here; the last leaves both the spawning through Handle
    // and the finishing to the walk.
    if (usePosition) {
        Spawned(event, event->SpawnModel(id, OrDefault(position)->GetValue(event), Vector3::Zero()));
        event->StepFinished(next);
    } else if (useCenter) {
        Vector3 centre;
        Vector3 rotation;
        // Fills both variables from the whole selection: for two objects at x 0 and x 4 the model
        // is spawned at x 2.
        TransformHelper::GetCenterPosRot(SelectedObjects(event, useObject), centre, rotation);
        auto instance = event->SpawnModel(id, centre, rotation);
        // This `scale` belongs to the centre way alone; models spawned one per object take theirs
        // from `place`.
        if (instance && setScale) {
            instance->GetTransform()->SetLocalScale(scale);
        }
        Spawned(event, instance);
        // The event goes on even if no model could be spawned, as the step has no failing exit.
        event->StepFinished(next);
    } else {
        ObjectWalkStep::Execute(event);
    }
}

List<Ref<WorldObject>> SpawnModelStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, useObject);
}

void SpawnModelStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    Vector3 spawnAt;
    Vector3 rotation;
    // Position and rotation must be known before the model exists, since SpawnModel takes both.
    // `place` works them out differently for a model that will become a child.
    if (mount) {
        place->GetMountTo(object->GetTransform(), spawnAt, rotation);
    } else {
        place->GetPlace(object->GetTransform(), spawnAt, rotation);
    }
    auto instance = event->SpawnModel(id, spawnAt, rotation);
    if (!instance) {
        return;
    }
    // A local scale is measured against the parent, so the moment it is set matters. Set after
    // mounting, a scale of 1 under a parent of scale 2 shows the model at twice its own size; set
    // before, it is applied while the model is not yet under the mount point.
    if (place->setScale && !place->scaleAfterMount) {
        instance->GetTransform()->SetLocalScale(place->scale);
    }
    if (mount) {
        auto mountPoint = TransformHelper::GetChildObject(place->childName, object);
        // Falls back to the object itself when no child of that name is found, so the model is
        // mounted in either case.
        instance->GetTransform()->SetParent((mountPoint ? mountPoint : object)->GetTransform());
        if (place->setScale && place->scaleAfterMount) {
            instance->GetTransform()->SetLocalScale(place->scale);
        }
    }
    // Comes last, so that naming, storing and sound meet a model that already has its parent and
    // scale.
    Spawned(event, instance);
}

void SpawnModelStep::Spawned(Ref<BaseEvent> event, Ref<WorldObject> instance) {
    // The position and centre ways pass on the result of SpawnModel untested, so a failed spawn is
    // caught here for them.
    if (!instance) {
        return;
    }
    if (setName) {
        instance->SetName(OrDefault(name)->GetValue(event));
    }
    if (addToObjectList) {
        auto list = OrDefault(foundObject);
        // A setting that only clears its key has no use for the model, so nothing is stored then.
        if (!list->IsClear(event)) {
            list->Store(event, instance);
        }
    }
    if (useAudio) {
        // A missing clip only leaves the model silent; the spawn itself stands.
        if (auto clip = event->GetAudioClip(id2)) {
            OrDefault(audio)->PlayAudio(instance, clip);
        }
    }
}

void DestroyModelStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

void DestroyModelStep::Execute(Ref<BaseEvent> event) {
    // Here -1 stands for no delay, where DestroyObjectStep passes 0, so a time of 0 with
    // `destroyAfter` stays distinct from none.
    event->DestroyModel(id, id2, destroyAfter ? OrDefault(time)->GetValue(event) : -1.0F);
    // The wait does not look at `id2`. With one chosen copy, `destroyAfter`, `wait` and a time of
    // 3, the event still waits the 3 seconds although that copy goes at once.
    ObjectStepWaitOrGoOn(event, destroyAfter && wait, time, next);
}

// Renderers

void ObjectVisibleStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    ComponentHelper::SetVisible(object, setVisible);
}

bool IsVisibleStep::Holds(Ref<BaseEvent> event) {
    // Picked once, so that all the objects are judged by the same rule, either the step's own or
    // the one from the game's settings.
    auto visibility = customCheck ? OrDefault(check) : Qarn::GameSettings()->visibilityCheck;
    return Satisfies(needed, SelectedObjects(event, checkObject), false, [&](const Ref<WorldObject>& object) {
        // One renderer speaks for the whole object, so the visibility of its other parts has no
        // influence. When all objects are needed, a single one without a renderer makes the test
        // fail.
        auto renderer = ComponentHelper::GetInChildren<Renderer>(object);
        return renderer && visibility->CheckVisibility(renderer);
    });
}

}  // namespace QarnFramework::Events::Steps
