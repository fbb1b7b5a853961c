#pragma once

#include "engine/audio/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/scene/scene_enums.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/values/requirements/status_changed.h"

namespace QarnFramework {

/// The part that ties a combatant to the scene: its model, the components on it, its battle spot and where it last
/// stood.
class CombatantObject : public Managed, public virtual IStatusChanged {
    QARN_DECLARE(CombatantObject);

public:
    explicit CombatantObject(Ref<Combatant> owner) : owner(owner) {}

    // The model
    void Spawn(const Vector3& position, bool setRotation, float yRotation, bool setScale, const Vector3& scale);
    void SpawnAccess(const Vector3& position, bool setRotation, float yRotation, bool setScale, const Vector3& scale);
    void PlaceAt(const Vector3& position, bool setRotation, float yRotation, bool setScale, const Vector3& scale);
    void PlaceAtAccess(const Vector3& position, bool setRotation, float yRotation, bool setScale, const Vector3& scale);
    virtual void SpawnAtLastPosition();
    void SpawnAtLastPositionAccess();
    void DestroyModel();
    void DestroyModelAccess();
    /// Setting it equips the object with everything that a combatant's model needs.
    Ref<Engine::WorldObject> WorldObject() const { return modelInstance; }
    void SetWorldObject(Ref<Engine::WorldObject> value);
    /// For an object that only stands in for a combatant.
    void SetWorldObjectSimple(Ref<Engine::WorldObject> object) {
        modelInstance = object;
        searchedWithoutRenderer = 0;
    }
    Ref<Engine::WorldObject> GetRealRootObject();
    void UpdateWorldObjectName();
    /// Respawns in place when another conditional model applies by now.
    void CheckSpawnedModel();
    void OnStatusChanged(Ref<Combatant>) override { CheckSpawnedModel(); }
    bool BlockConditionalModels() const { return blockConditionalModels; }
    void SetBlockConditionalModels(bool value);

    // What sits on the model
    Ref<CombatantComponent> Component() const { return combatantComponent; }
    Ref<MoveAIComponent> MoveAI() const { return moveAIComponent; }
    Ref<Engine::Renderer> Renderer() const { return renderer; }
    void SetRenderer(Ref<Engine::Renderer> value) { renderer = value; }
    /// The scene's revision when a search of the model last found no renderer that can be seen, or 0. While the scene
    /// stays at that revision, a search would find none again; another model is searched anew.
    std::uint64_t SearchedWithoutRenderer() const { return searchedWithoutRenderer; }
    void SetSearchedWithoutRenderer(std::uint64_t revision) { searchedWithoutRenderer = revision; }
    bool IsVisible();
    List<Ref<CombatantTriggerComponent>>& Triggers();
    void SearchCombatantTriggers();
    Ref<AudioSource> GetAudioSource();
    Ref<Engine::WorldObject> Cursor() const { return cursorInstance; }
    void SetCursor(Ref<Engine::WorldObject> value) { cursorInstance = value; }
    bool RespawnFlag() const { return respawnFlag; }
    void SetRespawnFlag(bool value) { respawnFlag = value; }

    // Geometry and movement
    std::string ModelRoot();
    Vector3 SpawnOffset();
    float BoxRadius();
    /// Infinite unless both are spawned, and negative where their radii overlap.
    float DistanceTo(Ref<Combatant> combatant, bool ignoreHeightDistance, bool ignoreComRad,
                     HorizontalPlaneType horizontalPlane);
    void LookAt(Ref<Combatant> combatant);
    void LookAt(const Vector3& position);
    float GetMoveSpeed(MoveSpeedType moveType);
    void UpdateMoveSpeed();

    // The battle spot, which is the model itself while there is no other
    Ref<Engine::WorldObject> BattleSpot();
    void SetBattleSpot(Ref<Engine::WorldObject> value);
    void SetBattleSpotPosition(const Vector3& position);
    void UpdateFormationBattleSpot();
    Ref<GroupSpots> CustomBattleSpot() const { return customBattleSpot; }
    void SetCustomBattleSpot(Ref<GroupSpots> value) { customBattleSpot = value; }
    bool OwnPositionSpot() const { return ownPositionSpot; }
    void SetOwnPositionSpot(bool value) { ownPositionSpot = value; }

    // What outlasts the model
    void StorePosition();
    virtual Vector3 StoredPosition() { return storedPosition; }
    virtual void SetStoredPosition(const Vector3& value) { storedPosition = value; }
    virtual Vector3 StoredRotation() { return storedRotation; }
    virtual void SetStoredRotation(const Vector3& value) { storedRotation = value; }
    virtual Vector3 StoredScale() { return storedScale; }
    virtual void SetStoredScale(const Vector3& value) { storedScale = value; }
    bool RememberPosition() const { return rememberPosition; }
    void SetRememberPosition(bool value) { rememberPosition = value; }
    void StoreComponentData();
    void LoadComponentData();
    void StoreData(Ref<DataObject> data);
    void LoadData(Ref<DataObject> data);
    void LoadPosition(Ref<DataObject> data);

private:
    /// The conditional model in use, or the default one.
    Ref<CombatantModel> ModelSetting();
    void AttachCombatantComponent();
    void RefreshEquipmentViewers();
    void AddMoveAI();
    void AddMoveAIOf(int index);
    /// The combatant and its model use one variable store and one selected-data store.
    void ShareVariables();

    Ref<Combatant> owner;
    int modelIndex = -1;  ///< Of the conditional model in use.
    Ref<Engine::WorldObject> battleSpot;
    std::optional<List<Ref<CombatantTriggerComponent>>> combatantTriggers;
    std::array<float, 3> moveSpeed = {};
    bool positionStored = false;
    Ref<DataObject> componentData;

    Ref<Engine::WorldObject> modelInstance;
    std::uint64_t searchedWithoutRenderer = 0;
    Ref<CombatantComponent> combatantComponent;
    Ref<MoveAIComponent> moveAIComponent;
    Ref<Engine::Renderer> renderer;
    Ref<Engine::WorldObject> cursorInstance;
    bool respawnFlag = false;
    bool blockConditionalModels = false;
    Ref<GroupSpots> customBattleSpot;
    bool ownPositionSpot = false;
    Vector3 storedPosition;
    Vector3 storedRotation;
    Vector3 storedScale;
    bool rememberPosition = false;
};

}  // namespace QarnFramework
