#include "framework/events/steps/objects/object_steps.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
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
}

QARN_CLASS(DestroyObjectStep, BaseEventStep) {
    QARN_STORED(useObject, destroyAfter, time, wait);
}

QARN_CLASS(MountObjectStep, ObjectWalkStep) {
    QARN_STORED(mount, useObject, targetObject, placeObject, mountSettings);
    QARN_HOLDS(targets);
}

QARN_CLASS(SearchObjectsStep, InstantStep) {
    QARN_STORED(foundObject, findObject, fromObject, searchObject);
}

QARN_CLASS(ChangeFoundObjectsStep, InstantStep) {
    QARN_STORED(foundObject, usedObject, useChanceFilter, useFormula, formulaID, initialValue, formulaUseSameTarget,
                formulaTargetObject, chanceValue);
}

QARN_CLASS(FoundObjectsCountStep, ConditionStep) {
    QARN_STORED(objectKey, globalObjects, check);
}

QARN_CLASS(CheckObjectNameStep, ConditionStep) {
    QARN_STORED(checkTag, name, needed, checkObject);
}

QARN_CLASS(CheckObjectLayerStep, ConditionStep) {
    QARN_STORED(layer, needed, checkObject);
}

QARN_CLASS(SetObjectLayerStep, InstantStep) {
    QARN_STORED(layer, setObject, setChilObjects);
}

QARN_CLASS(RaycastObjectStep, BaseEventCheckStep) {
    QARN_STORED(foundObject, useRoot, pathToChild, useInput, mouseTouch, wait, time, raycastAll, raycastSettings,
                userObject);
}

QARN_CLASS(SpawnModelStep, ObjectWalkStep) {
    QARN_STORED(id, usePosition, position, useObject, useCenter, setScale, scale, place, mount, setName, name, useAudio,
                id2, audio, addToObjectList, foundObject);
}

QARN_CLASS(DestroyModelStep, BaseEventStep) {
    QARN_STORED(id, id2, destroyAfter, time, wait);
}

QARN_CLASS(ObjectVisibleStep, OnObjectWalkStep) {
    QARN_STORED(setVisible);
}

QARN_CLASS(IsVisibleStep, ConditionStep) {
    QARN_STORED(customCheck, check, needed, checkObject);
}

namespace {

constexpr int kObjectStepLayerCount = 32;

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
    BaseEventStep::SetData(data);
    UpgradeConstant(data, "time", time);
}

void DestroyObjectStep::Execute(Ref<BaseEvent> event) {
    for (auto object : SelectedObjects(event, useObject)) {
        Engine::Destroy(object, destroyAfter ? OrDefault(time)->GetValue(event) : 0.0F);
    }
    ObjectStepWaitOrGoOn(event, destroyAfter && wait, time, next);
}

List<Ref<WorldObject>> MountObjectStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, useObject);
}

void MountObjectStep::PrepareWalk(Ref<BaseEvent> event) {
    targets = mount ? SelectedObjects(event, targetObject) : List<Ref<WorldObject>>{};
}

void MountObjectStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    if (!mount) {
        object->GetTransform()->SetParent(nullptr);
        return;
    }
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
    targets.Clear();
}

// Found objects

void SearchObjectsStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatFoundObjects(data, foundObject);
}

void SearchObjectsStep::Apply(Ref<BaseEvent> event) {
    if (foundObject->IsClear(event)) {
        return;
    }
    auto from = fromObject ? SelectedObjects(event, searchObject).GetOr(0) : event->WorldObject();
    foundObject->Store(event, OrDefault(findObject)->Find(from));
}

void ChangeFoundObjectsStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatFoundObjects(data, foundObject);
}

void ChangeFoundObjectsStep::Apply(Ref<BaseEvent> event) {
    if (foundObject->IsClear(event)) {
        return;
    }
    auto objects = SelectedObjects(event, usedObject);
    if (useChanceFilter) {
        objects = objects.Filter([&](const Ref<WorldObject>& object) { return Passes(event, object); });
    }
    foundObject->Store(event, objects);
}

bool ChangeFoundObjectsStep::Passes(Ref<BaseEvent> event, Ref<WorldObject> object) {
    if (!useFormula) {
        return Qarn::GameSettings()->CheckRandom(OrDefault(chanceValue)->GetValue(event));
    }
    auto user = ComponentHelper::GetCombatant(object);
    if (!user) {
        return true;
    }
    auto target = formulaUseSameTarget ? user : SelectedCombatants(event, formulaTargetObject).GetOr(0);
    FormulaCall call(initialValue, user, target, event->Variables(), event->SelectedData());
    return Qarn::GameSettings()->CheckRandom(Qarn::Formulas()->Get(formulaID)->Calculate(call));
}

void FoundObjectsCountStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventFloat(data, "check", "checkValue", "checkValue2");
}

bool FoundObjectsCountStep::Holds(Ref<BaseEvent> event) {
    const std::string key = objectKey->GetValue(event);
    const int count = globalObjects ? Qarn::Game()->GlobalObjectsCount(key) : event->FoundObjectsCount(key);
    return check->Check(count, event);
}

// Names and layers

bool CheckObjectNameStep::Holds(Ref<BaseEvent> event) {
    const std::string wanted = name->GetValue(event);
    return Satisfies(needed, SelectedObjects(event, checkObject), false, [&](const Ref<WorldObject>& object) {
        return (checkTag ? object->Tag() : object->Name()) == wanted;
    });
}

bool CheckObjectLayerStep::Holds(Ref<BaseEvent> event) {
    const int wanted = ToInt(layer->GetValue(event));
    return Satisfies(needed, SelectedObjects(event, checkObject), false,
                     [&](const Ref<WorldObject>& object) { return object->Layer() == wanted; });
}

void SetObjectLayerStep::Apply(Ref<BaseEvent> event) {
    const int value = ToInt(layer->GetValue(event));
    if (value < 0 || value >= kObjectStepLayerCount) {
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
    if (wait) {
        UpgradeConstant(data, "time", time);
    }
    if (data->Contains<float>("distance")) {
        raycastSettings = Make<RaycastUseSettings>();
        raycastSettings->SetData(data);
        if (useInput) {
            raycastSettings->useMousePosition = true;
        }
    }
}

void RaycastObjectStep::Execute(Ref<BaseEvent> event) {
    if (useInput) {
        event->WaitForStep(this, wait ? OrDefault(time)->GetValue(event) : -1.0F, nextFail);
        return;
    }
    event->StepFinished(CastAndStore(event) ? next : nextFail);
}

bool RaycastObjectStep::Tick(float /*delta*/, Ref<BaseEvent> event, int& nextStep) {
    Vector3 point;
    if (!OrDefault(mouseTouch)->Interacted(point)) {
        return false;
    }
    nextStep = CastAndStore(event) ? next : nextFail;
    return true;
}

bool RaycastObjectStep::CastAndStore(Ref<BaseEvent> event) {
    auto user = userObject ? SelectedObjects(event, userObject).GetOr(0) : nullptr;
    auto cameraTransform = event->GetCamera();
    auto camera = cameraTransform ? cameraTransform->Object()->GetComponent<Camera>() : nullptr;
    List<RaycastOutput> hits;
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
        auto object = useRoot ? hit.transform->Root()->Object() : hit.transform->Object();
        if (!pathToChild.empty()) {
            object = TransformHelper::GetChildObject(pathToChild, object);
        }
        if (object && !objects.Contains(object)) {
            objects.Add(object);
        }
    }
    if (objects.IsEmpty()) {
        return false;
    }
    if (!foundObject->IsClearAdd(event, objects)) {
        foundObject->Store(event, objects);
    }
    return true;
}

// Models

void SpawnModelStep::SetData(Ref<DataObject> data) {
    ObjectWalkStep::SetData(data);
    if (addToObjectList && data->Contains<int>("changeType")) {
        foundObject = Make<FoundObjectSetting>();
        UpgradeFlatFoundObjects(data, foundObject);
    }
}

void SpawnModelStep::Execute(Ref<BaseEvent> event) {
    if (usePosition) {
        Spawned(event, event->SpawnModel(id, OrDefault(position)->GetValue(event), Vector3::Zero()));
        event->StepFinished(next);
    } else if (useCenter) {
        Vector3 centre;
        Vector3 rotation;
        TransformHelper::GetCenterPosRot(SelectedObjects(event, useObject), centre, rotation);
        auto instance = event->SpawnModel(id, centre, rotation);
        if (instance && setScale) {
            instance->GetTransform()->SetLocalScale(scale);
        }
        Spawned(event, instance);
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
    if (mount) {
        place->GetMountTo(object->GetTransform(), spawnAt, rotation);
    } else {
        place->GetPlace(object->GetTransform(), spawnAt, rotation);
    }
    auto instance = event->SpawnModel(id, spawnAt, rotation);
    if (!instance) {
        return;
    }
    if (place->setScale && !place->scaleAfterMount) {
        instance->GetTransform()->SetLocalScale(place->scale);
    }
    if (mount) {
        auto mountPoint = TransformHelper::GetChildObject(place->childName, object);
        instance->GetTransform()->SetParent((mountPoint ? mountPoint : object)->GetTransform());
        if (place->setScale && place->scaleAfterMount) {
            instance->GetTransform()->SetLocalScale(place->scale);
        }
    }
    Spawned(event, instance);
}

void SpawnModelStep::Spawned(Ref<BaseEvent> event, Ref<WorldObject> instance) {
    if (!instance) {
        return;
    }
    if (setName) {
        instance->SetName(OrDefault(name)->GetValue(event));
    }
    if (addToObjectList) {
        auto list = OrDefault(foundObject);
        if (!list->IsClear(event)) {
            list->Store(event, instance);
        }
    }
    if (useAudio) {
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
    event->DestroyModel(id, id2, destroyAfter ? OrDefault(time)->GetValue(event) : -1.0F);
    ObjectStepWaitOrGoOn(event, destroyAfter && wait, time, next);
}

// Renderers

void ObjectVisibleStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    ComponentHelper::SetVisible(object, setVisible);
}

bool IsVisibleStep::Holds(Ref<BaseEvent> event) {
    auto visibility = customCheck ? OrDefault(check) : Qarn::GameSettings()->visibilityCheck;
    return Satisfies(needed, SelectedObjects(event, checkObject), false, [&](const Ref<WorldObject>& object) {
        auto renderer = ComponentHelper::GetInChildren<Renderer>(object);
        return renderer && visibility->CheckVisibility(renderer);
    });
}

}  // namespace QarnFramework::Events::Steps
