#pragma once

#include "framework/events/core/event_starter.h"
#include "framework/game/fwd.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interactions_enums.h"
#include "framework/items/trade/trade_enums.h"

namespace QarnFramework {

/// What the player picks up in a scene: a single item, a random one, a dropped one or the content of a box.
class ItemCollector : public BaseInteraction, public virtual IEventStarter {
    QARN_DECLARE(ItemCollector);

public:
    CollectionType collectionType = CollectionType::Single;
    bool useBoxID = true;
    std::string boxID;
    bool blockControl = true;
    bool destroyObject = true;
    bool useFaction = false;
    int factionID = 0;

    Ref<QarnGameEvent> startGameEvent;
    bool startEventUseModel = true;
    Ref<QarnGameEvent> endGameEvent;
    bool endEventUseModel = true;
    bool useCancelEndGameEvent = false;
    Ref<QarnGameEvent> cancelEndGameEvent;
    Ref<QarnGameEvent> collectedGameEvent;

    bool onGround = true;
    float distance = 100;
    LayerMask layerMask = -1;

    bool autoTakeAll = false;
    bool useInventoryExchangeMenu = false;
    int menuScreenID = 0;
    bool useSpaceLimit = false;
    float spaceLimit = 0;
    bool setVariablesOnChance = false;
    bool destroyEmptyBox = false;
    bool showDialogue = true;
    bool showNotification = true;
    bool showConsole = true;
    bool useLoot = false;
    int lootID = 0;
    List<Ref<ItemGainSimple>> item;

    bool spawnModel = true;
    bool despawn = false;
    float despawnTime = 0;
    bool despawnCollected = true;
    bool doMount = false;
    Ref<MountSettings> mount = MakeDefault();
    bool spawnUseConditions = false;
    bool repeatCheckSpawn = false;
    float repeatCheckTime = 0;

    /// Starts with one default entry.
    ItemCollector();

    /// The content list itself, which a stored box shares.
    List<Ref<IShortcut>>& ItemList();
    /// Empties the content list and fills it with the entries.
    void SetItemList(const List<Ref<IShortcut>>& list);
    void AddItem(Ref<IShortcut> shortcut);
    bool HasItems();
    void SetDropInfo(Ref<DropInfo> info);
    void CollectItem(int index, Ref<Combatant> combatant);
    void TakeAll();
    /// Called by the dialogue or menu once the player has taken (`ok`) or refused the content.
    void CollectionFinished(bool ok);
    void DestroySpawnedModel();

    InteractionType Type() override;
    const char* Hindrance(EventStartType type, Ref<Engine::WorldObject> startingObject) override;
    void StartEvent(Ref<Engine::WorldObject> startingObject) override;
    void StartEventFor(Ref<IEventStarter> eventStarter);

    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Ref<Combatant> Leader();
    void FillList();
    void FillBox();
    void AddGain(Ref<ItemGainSimple> gain);
    /// Keeps the stock in the scene handler under the box ID.
    void StoreBox();
    void PlaceOnGround();
    void StartCheck();
    /// Removes the whole object with `destroyObject`, else only this component.
    void Remove();
    void SpawnModel();
    void SpawnModelAt(Ref<Engine::WorldObject> model, Vector3 offset, std::optional<Vector3> position,
                      std::optional<Vector3> rotation);
    void CheckModel();
    void RemoveModelListeners();
    Ref<BaseModelSettings> ModelSettingsOf(Ref<IShortcut> shortcut);
    void MarkCollected();
    void ForgetDrop();
    /// Starts an event that reports back here, with the leader as its starting object.
    void StartGameEvent(Ref<QarnGameEvent> gameEvent);
    void BlockControl(int add);
    /// On the leader: the seconds to wait, or -1.
    float PlayAnimation(Ref<ItemCollectionAnimation> animation);
    void Despawn();
    Routine WaitForLeader();
    Routine RepeatSpawn(float seconds);
    Routine Collect();
    Routine Finish(bool ok);

    int modelIndex = -1;
    Ref<Engine::WorldObject> modelInstance;
    float despawnTimer = -1;
    bool listensToVariables = false;
    Ref<DropInfo> dropInfo;
    Ref<SharedList<Ref<IShortcut>>> itemList = Make<SharedList<Ref<IShortcut>>>();
    Ref<IEventStarter> starter;
    bool startEventRunning = false;
    bool endEventRunning = false;
    bool collectionResult = false;
};

}  // namespace QarnFramework
