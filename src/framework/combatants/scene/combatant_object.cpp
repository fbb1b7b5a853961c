/*
 * Ties a combatant to the model that stands for it in the scene, and keeps what must outlast that
 * model. Spawning removes the old model, lets the combatant's setting choose the new one and hands
 * the instance to SetWorldObject, which wires up components, AI, variables, triggers and saved
 * data. A change in the model's variables can lead to another choice, and the model is then
 * replaced where it stands. Positions passed in leave out the model's spawn offset, while stored
 * and saved positions include it, so the code subtracts the offset before it spawns or places from
 * them.
 */
#include "framework/combatants/scene/combatant_object.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/move_ai/move_ai_setting.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_event_settings.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/add_combatant.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_trigger.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/scene/movement_settings.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/save_data.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/interactions/visibility_check.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/equipment_viewer.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/battle_registries.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(CombatantObject, Managed) {
    QARN_HOLDS(owner, battleSpot, combatantTriggers, componentData, modelInstance, combatantComponent, moveAIComponent,
               renderer, cursorInstance, customBattleSpot);
}

namespace {

Vector3 ModelPositionOf(Ref<Engine::WorldObject> object) {
    return object->GetTransform()->Position();
}

List<Ref<VariableHandler>> ModelVariableStores(Ref<Engine::WorldObject> object) {
    List<Ref<VariableHandler>> stores;
    for (auto component : object->GetComponentsInChildren<ObjectVariablesComponent>()) {
        // Inactive or disabled components are left out, so a change in their variables does not
        // make the model be chosen again.
        if (component->IsActiveAndEnabled()) {
            stores.Add(component->GetHandler());
        }
    }
    return stores;
}

List<Ref<IComponentSaveData>> SaveAwareComponents(Ref<Engine::WorldObject> object) {
    List<Ref<IComponentSaveData>> found;
    for (auto component : object->GetComponentsInChildren<Component>()) {
        // Goes through all components because the interface is not a component type of its own;
        // those that do not implement it are passed over.
        if (const auto saveData = As<IComponentSaveData>(component)) {
            found.Add(saveData);
        }
    }
    return found;
}

Vector3 SavedVectorOf(const List<float>& values) {
    // Fewer than three numbers give a zero vector, so a save without a rotation ends up with a y
    // rotation of 0.
    return values.Count() >= 3 ? Vector3(values[0], values[1], values[2]) : Vector3();
}

/// The model setting in use, where the setting holds it: the conditional one of that index, else its own.
const Ref<CombatantModel>& ModelSettingIn(const CombatantSetting& setting, int modelIndex) {
    // An index of -1 has no conditional entry and leads to the setting's own model. The result is
    // a reference into the setting, which the caller must keep held while using it.
    const auto& conditional = setting.conditionalModel;
    return conditional.HasIndex(modelIndex) ? conditional[modelIndex]->model : setting.model;
}

}  // namespace

// The model

Ref<CombatantModel> CombatantObject::ModelSetting() {
    return ModelSettingIn(*owner->Setting(), modelIndex);
}

std::string CombatantObject::ModelRoot() {
    return ModelSetting()->modelRoot;
}

Vector3 CombatantObject::SpawnOffset() {
    return ModelSetting()->spawnOffset;
}

float CombatantObject::BoxRadius() {
    // Asked for both sides of every distance test: the model setting is read where the setting holds it, and the
    // owner's setting stays held until the radius is read.
    return ModelSettingIn(*owner->Setting(), modelIndex)->boxRadius;
}

void CombatantObject::Spawn(const Vector3& position, bool setRotation, float yRotation, bool setScale,
                            const Vector3& scale) {
    if (combatantComponent) {
        // Has to be set before the old model is destroyed, or its component would take the loss
        // for the combatant leaving play.
        combatantComponent->SetPreventDestroyReset(true);
    }
    DestroyModelAccess();
    // GetModel writes the index of its choice into `modelIndex`. SpawnOffset and ModelRoot read
    // that index, so from here on they belong to the new model and must not be asked for it
    // earlier.
    const Ref<Engine::WorldObject> model = owner->Setting()->GetModel(owner, modelIndex);
    if (model) {
        const Quaternion rotation = Quaternion::Euler(0, setRotation ? yRotation : 0, 0);
        const auto instance = EngineWrapper::Instantiate(model, position + SpawnOffset(), rotation);
        SetWorldObject(instance);
        // SetWorldObject may have stepped down from the instance to its `modelRoot` child, so the
        // scale goes to `modelInstance` and not to `instance`.
        if (setScale && modelInstance) {
            modelInstance->GetTransform()->SetLocalScale(scale);
        }
    } else {
        PlaceAt(position, setRotation, yRotation, setScale, scale);
    }
    // Starts whether a new model was made or the current one was only placed.
    owner->Setting()->eventSettings->SpawnEvents()->StartEvent(owner, {});
}

void CombatantObject::SetWorldObject(Ref<Engine::WorldObject> value) {
    if (modelInstance == value) {
        return;
    }
    modelInstance = value;
    searchedWithoutRenderer = 0;
    if (!value) {
        combatantComponent = {};
        owner->UI()->Open();
        return;
    }
    const auto setting = owner->Setting();
    if (setting->setObjectName) {
        value->SetName(owner->GetName());
    }
    // From here on the model is the child named by `modelRoot`, if there is one; GetRealRootObject
    // leads back up to the top.
    if (const auto root = TransformHelper::GetChildObject(ModelRoot(), value)) {
        modelInstance = root;
    }
    owner->Status()->Effects()->AddComponents();
    // Searched from the top object, so that a renderer outside the `modelRoot` child is found too,
    // even an inactive one.
    renderer = GetRealRootObject()->GetComponentInChildren<Engine::Renderer>(/*includeInactive=*/true);
    AttachCombatantComponent();
    RefreshEquipmentViewers();
    AddMoveAI();
    owner->Animations()->UpdateWorldObject();
    // Comes before the subscriptions below, so that they reach the variables the model ends up
    // with and not ones that sharing is about to swap out.
    ShareVariables();
    if (!setting->conditionalModel.IsEmpty()) {
        for (auto store : ModelVariableStores(modelInstance)) {
            store->Changed() += QARN_BIND(owner, VariablesHaveChanged);
        }
        // May replace the model within this call. The steps below read `modelInstance` again and
        // so work on whichever model is in place by then.
        CheckSpawnedModel();
    }
    const auto activeGroup = Qarn::Game()->ActiveGroup();
    if (activeGroup && activeGroup->Leader() == owner) {
        Qarn::Control()->SetControlledPlayer(modelInstance);
    }
    SearchCombatantTriggers();
    LoadComponentData();
    owner->UI()->Open();
}

void CombatantObject::AttachCombatantComponent() {
    if (const auto previous = modelInstance->GetComponent<CombatantComponent>()) {
        // The model may bring a component of its own. It is marked first, so that destroying it
        // does not count as leaving play.
        previous->SetPreventDestroyReset(true);
        Engine::Destroy(previous);
    }
    combatantComponent = modelInstance->AddComponent<CombatantComponent>();
    combatantComponent->SetCombatant(owner);
}

void CombatantObject::RefreshEquipmentViewers() {
    for (auto viewer : modelInstance->GetComponentsInChildren<EquipmentViewer>()) {
        // Goes through empty first, so that setting the owner is a change even for a viewer that
        // already had it.
        viewer->SetCombatant({});
        viewer->SetCombatant(owner);
    }
}

void CombatantObject::AddMoveAI() {
    const auto moveSettings = owner->Setting()->moveSettings;
    const auto origin = owner->Group()->SpawnOrigin();
    const auto addCombatant = modelInstance->GetComponent<AddCombatant>();
    // The spawn origin's own AI comes first, then what AddCombatant on the model says, then the
    // setting. The origin's block is asked only in the last case, so an AddCombatant with
    // `ownMoveAI` still gets its AI under an origin that blocks. If AddCombatant has both flags
    // set, its own AI wins.
    if (origin && origin->OwnMoveAI()) {
        AddMoveAIOf(origin->GetMoveAI());
    } else if (addCombatant && (addCombatant->ownMoveAI || addCombatant->blockMoveAI)) {
        if (addCombatant->ownMoveAI) {
            AddMoveAIOf(addCombatant->moveAIID);
        }
    } else if (moveSettings->useMoveAI && (!origin || !origin->IsBlockMoveAI())) {
        AddMoveAIOf(moveSettings->moveAI);
    }
    if (!moveAIComponent) {
        return;
    }
    // A model spawned in the middle of a battle has to take up the battle AI here, whichever of
    // the sources above gave it its AI.
    if (owner->Battle()->InBattle() && moveSettings->useMoveAI && moveSettings->useBattleMoveAI) {
        moveAIComponent->ChangeMoveAI(moveSettings->battleMoveAI);
    }
    moveAIComponent->UpdateFormation();
}

void CombatantObject::AddMoveAIOf(int index) {
    // A negative index means no AI. If adding gives nothing, `moveAIComponent` keeps its value.
    if (index < 0) {
        return;
    }
    if (const auto added = Qarn::MoveAIs()->Get(index)->AddAIMover(owner)) {
        moveAIComponent = added;
    }
}

void CombatantObject::ShareVariables() {
    const auto setting = owner->Setting();
    if (!setting->useObjectVariables || !setting->objectVariables) {
        return;
    }
    const auto component = setting->objectVariables->AddComponent(modelInstance);
    if (!component) {
        return;
    }
    // A component with local variables, or without an object ID, takes over what the owner already
    // has, which is how values survive a change of model. On the first spawn the owner has none
    // and takes the component's below; the next model's component is then given that same handler.
    if (component->localVariables || component->objectID.empty()) {
        if (owner->HasVariables()) {
            component->SetHandler(owner->Variables());
        }
        if (owner->HasSelectedData()) {
            component->SetSelectedData(owner->SelectedData());
        }
    }
    // Runs after the step above, so an owner that already has variables keeps them, also when the
    // component shares its variables through an object ID.
    if (!owner->HasVariables()) {
        owner->SetVariables(component->GetHandler());
    }
    if (!owner->HasSelectedData()) {
        owner->SetSelectedData(component->SelectedData());
    }
}

Ref<Engine::WorldObject> CombatantObject::GetRealRootObject() {
    // Climbs to the topmost parent, which undoes the step down to `modelRoot` and also takes in
    // anything the model has been placed under.
    return modelInstance ? modelInstance->GetTransform()->Root()->Object() : Ref<Engine::WorldObject>();
}

void CombatantObject::UpdateWorldObjectName() {
    if (modelInstance && owner->Setting()->setObjectName) {
        modelInstance->SetName(owner->GetName());
    }
}

void CombatantObject::DestroyModel() {
    renderer = {};
    owner->UI()->Clear();
    if (modelInstance) {
        // Undone while the model still exists, because the variable stores are found through its
        // components.
        if (!owner->Setting()->conditionalModel.IsEmpty()) {
            for (auto store : ModelVariableStores(modelInstance)) {
                store->Changed() -= QARN_BIND(owner, VariablesHaveChanged);
            }
        }
        // The top object goes, not just `modelInstance`, so that nothing above the `modelRoot`
        // child is left in the scene.
        EngineWrapper::Destroy(GetRealRootObject());
    }
    if (cursorInstance) {
        EngineWrapper::Destroy(cursorInstance);
    }
    if (combatantTriggers) {
        // The list is emptied but kept, so Triggers returns an empty list until the next model is
        // searched.
        combatantTriggers->Clear();
    }
}

void CombatantObject::CheckSpawnedModel() {
    if (!modelInstance) {
        return;
    }
    // The choice goes into a local variable, so `modelIndex` and with it SpawnOffset still belong
    // to the standing model below. Spawn then updates `modelIndex`, so the check made for the new
    // model finds the same choice and the replacing ends.
    int chosen = -1;
    owner->Setting()->GetModel(owner, chosen);
    if (chosen == modelIndex) {
        return;
    }
    // For a model at height 2 with an offset of 0.5, the position passed on is 1.5; a new model
    // with an offset of 1 then stands at 2.5.
    const auto transform = modelInstance->GetTransform();
    // The model stands at its spawn position plus its own offset, and the new model adds its offset again.
    const Vector3 position = transform->Position() - SpawnOffset();
    const auto& conditional = owner->Setting()->conditionalModel;
    // A conditional model decides for itself whether it takes the present scale; the setting's own
    // model does take it.
    const bool setScale = conditional.HasIndex(chosen) ? conditional[chosen]->useSpawnedScale : true;
    SpawnAccess(position, /*setRotation=*/true, transform->EulerAngles().y, setScale, transform->LocalScale());
}

void CombatantObject::SetBlockConditionalModels(bool value) {
    if (blockConditionalModels != value) {
        // The choice is checked again at once, but only when the value really changes.
        blockConditionalModels = value;
        CheckSpawnedModel();
    }
}

void CombatantObject::PlaceAt(const Vector3& position, bool setRotation, float yRotation, bool setScale,
                              const Vector3& scale) {
    if (!modelInstance) {
        return;
    }
    const auto transform = modelInstance->GetTransform();
    const Vector3 target = position + SpawnOffset();
    if (setRotation) {
        const Vector3 angles = transform->EulerAngles();
        // Only the turn around y is replaced, and any tilt around x and z stays. Spawn differs
        // here, as it starts a new model without tilt.
        transform->SetPositionAndRotation(target, Quaternion::Euler(angles.x, yRotation, angles.z));
    } else {
        transform->SetPosition(target);
    }
    if (setScale) {
        transform->SetLocalScale(scale);
    }
}

void CombatantObject::SpawnAtLastPosition() {
    // Must come before the spawn, which destroys the model these values are read from. Without a
    // model it changes nothing, and the values stored last are used.
    StorePosition();
    // Nothing stored yet would spawn the model at scale 0, where it cannot be seen.
    SpawnAccess(storedPosition - SpawnOffset(), /*setRotation=*/true, storedRotation.y, /*setScale=*/positionStored,
                storedScale);
}

// What sits on the model

bool CombatantObject::IsVisible() {
    return VisibilityCheck::IsVisible(renderer);
}

List<Ref<CombatantTriggerComponent>>& CombatantObject::Triggers() {
    if (!combatantTriggers) {
        // Without a model the search makes no list, so an empty one is made below and callers need
        // no test. New searches and DestroyModel empty this same list, so the reference should not
        // be walked across a change of model.
        SearchCombatantTriggers();
    }
    if (!combatantTriggers) {
        combatantTriggers.emplace();
    }
    return *combatantTriggers;
}

void CombatantObject::SearchCombatantTriggers() {
    if (!modelInstance) {
        return;
    }
    if (combatantTriggers) {
        combatantTriggers->Clear();
    } else {
        combatantTriggers.emplace();
    }
    // Inactive triggers are included, so they know their owner by the time they are switched on.
    for (auto trigger : modelInstance->GetComponentsInChildren<CombatantTriggerComponent>(/*includeInactive=*/true)) {
        combatantTriggers->Add(trigger);
        trigger->SetOwner(owner);
    }
}

Ref<AudioSource> CombatantObject::GetAudioSource() {
    if (!modelInstance) {
        return {};
    }
    // Looks on the model first, then in its children, and adds a source as the last resort, so the
    // result is empty only without a model.
    if (const auto source = modelInstance->GetComponent<AudioSource>()) {
        return source;
    }
    if (const auto source = modelInstance->GetComponentInChildren<AudioSource>()) {
        return source;
    }
    return modelInstance->AddComponent<AudioSource>();
}

// Geometry and movement

float CombatantObject::DistanceTo(Ref<Combatant> combatant, bool ignoreHeightDistance, bool ignoreComRad,
                                  HorizontalPlaneType horizontalPlane) {
    const auto other = combatant ? combatant->WorldObject() : Ref<Engine::WorldObject>();
    if (!modelInstance || !other) {
        // Infinity makes a combatant without a model fail a test for being near enough.
        return Math::kInfinity;
    }
    const float distance = VectorHelper::Distance(ModelPositionOf(modelInstance), ModelPositionOf(other),
                                                  ignoreHeightDistance, horizontalPlane);
    // The gap between the two edges, which is negative when they overlap: 3 apart with radii of 1
    // and 2.5 gives -0.5.
    return ignoreComRad ? distance : distance - (BoxRadius() + combatant->Object()->BoxRadius());
}

void CombatantObject::LookAt(Ref<Combatant> combatant) {
    if (combatant && combatant->WorldObject()) {
        LookAt(ModelPositionOf(combatant->WorldObject()));
    }
}

void CombatantObject::LookAt(const Vector3& position) {
    if (!modelInstance) {
        return;
    }
    const auto transform = modelInstance->GetTransform();
    const Vector3 own = transform->Position();
    const bool onXZ = Qarn::GameSettings()->horizontalPlane == HorizontalPlaneType::XZ;
    // The model's own height, or its own z on the other plane, replaces the target's, so that the
    // model turns within the plane and does not tilt towards a higher or lower target.
    transform->LookAt(onXZ ? Vector3(position.x, own.y, position.z) : Vector3(position.x, position.y, own.z));
}

float CombatantObject::GetMoveSpeed(MoveSpeedType moveType) {
    const int index = static_cast<int>(moveType);
    // A type without a stored speed gives 0, as does every type before UpdateMoveSpeed has filled
    // the list.
    return index >= 0 && index < std::ssize(moveSpeed) ? moveSpeed[index] : 0.0f;
}

void CombatantObject::UpdateMoveSpeed() {
    const auto settings = owner->Setting()->moveSettings;
    // The order must match the values of MoveSpeedType, which GetMoveSpeed uses as the index. The
    // speeds are kept as they are now, so a later change in the combatant shows only after another
    // call.
    moveSpeed = {settings->GetWalkSpeed(owner), settings->GetRunSpeed(owner), settings->GetSprintSpeed(owner)};
}

// The battle spot

Ref<Engine::WorldObject> CombatantObject::BattleSpot() {
    // A spot that its battle has destroyed counts as none.
    return !battleSpot && modelInstance ? modelInstance : battleSpot;
}

void CombatantObject::SetBattleSpot(Ref<Engine::WorldObject> value) {
    battleSpot = value;
    // A new spot moves to its place in the formation at once, if the group has one for this
    // combatant.
    UpdateFormationBattleSpot();
}

void CombatantObject::UpdateFormationBattleSpot() {
    if (!battleSpot) {
        return;
    }
    Vector3 position;
    // The position is used only if the group reports one; otherwise the spot stays where its
    // battle put it.
    if (owner->Group()->GetFormationBattlePosition(owner, position)) {
        battleSpot->GetTransform()->SetPosition(position);
    }
}

void CombatantObject::SetBattleSpotPosition(const Vector3& position) {
    if (battleSpot) {
        battleSpot->GetTransform()->SetPosition(position);
    }
}

// What outlasts the model

void CombatantObject::StorePosition() {
    // Without a model the earlier values stay, so the last known place survives the model.
    if (!modelInstance) {
        return;
    }
    const auto transform = modelInstance->GetTransform();
    positionStored = true;
    // Taken as the model stands, with its spawn offset included; SpawnAtLastPosition takes the
    // offset off again.
    storedPosition = transform->Position();
    storedRotation = transform->EulerAngles();
    storedScale = transform->LocalScale();
}

void CombatantObject::StoreComponentData() {
    // Keeps the data of the last model, so that StoreData can still save it when there is no
    // model.
    if (!modelInstance) {
        return;
    }
    componentData = Make<DataObject>();
    for (auto component : SaveAwareComponents(modelInstance)) {
        // Each component on a model needs a save key of its own, because loading gives components
        // with the same key the same entry.
        componentData->Set(component->GetSaveKey(), component->SaveGame());
    }
}

void CombatantObject::LoadComponentData() {
    // SetWorldObject calls this again for a new model, so data loaded before there is a model
    // waits here. It is kept after use and goes to later models too.
    if (!modelInstance || !componentData) {
        return;
    }
    for (auto component : SaveAwareComponents(modelInstance)) {
        Ref<DataObject> stored;
        if (componentData->Get(component->GetSaveKey(), stored)) {
            component->LoadGame(stored);
        }
    }
}

void CombatantObject::StoreData(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    if (modelInstance) {
        const auto transform = modelInstance->GetTransform();
        data->Set("pos", transform->Position());
        data->Set("rot", transform->EulerAngles());
    } else if (rememberPosition && positionStored) {
        data->Set("pos", storedPosition);
        data->Set("rot", storedRotation);
    }
    // Brings the data up to date from the model, if there is one, before it is written.
    StoreComponentData();
    if (componentData) {
        data->Set("componentData", componentData);
    }
}

void CombatantObject::LoadData(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    // Cleared first, so that a save without component data does not leave the data from before the
    // load in place.
    componentData = {};
    // Every combatant saves its components' data with this key.
    static const DataKey kComponentData("componentData");
    data->Get(kComponentData, componentData);
    LoadComponentData();
}

void CombatantObject::LoadPosition(Ref<DataObject> data) {
    List<float> pos;
    if (!data || !data->Get("pos", pos)) {
        return;
    }
    // A dead combatant is not put back into the scene unless the player controls it.
    if (owner->Status()->IsDead() && !owner->IsPlayerControlled()) {
        return;
    }
    List<float> rot;
    data->Get("rot", rot);
    // A saved position is where the model stood, its offset included.
    const Vector3 position = SavedVectorOf(pos) - SpawnOffset();
    const float yRotation = SavedVectorOf(rot).y;
    if (modelInstance) {
        // The scale is not among the saved values, so `setScale` is off and the vector of ones
        // goes unused, here and in the spawn below.
        PlaceAtAccess(position, /*setRotation=*/true, yRotation, /*setScale=*/false, Vector3(1, 1, 1));
    } else {
        SpawnAccess(position, /*setRotation=*/true, yRotation, /*setScale=*/false, Vector3(1, 1, 1));
    }
}

}  // namespace QarnFramework
