/*
 * Lets the player collect things in the scene, as a single pick, a random one or a box. At the
 * start the list is filled from the collector's entries, a loot table, a stored box or a drop, and
 * then a model appears or the collection starts by itself. StartEvent leads to Collect, which asks
 * or gives at once; CollectionFinished takes the answer, and Finish hands over a pick, stores a
 * box and removes what is used up. Game events may run before Collect and before Finish, and
 * EventEnded goes on from them by two flags. eventStarted keeps out a second start meanwhile.
 */
#include "framework/items/trade/item_collector.h"

#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/mount_settings.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/drop_info.h"
#include "framework/items/definitions/equipment_model_settings.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/item_model_settings.h"
#include "framework/items/definitions/knowledge_definition.h"
#include "framework/items/definitions/loot.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/trade/item_box_choice.h"
#include "framework/items/trade/item_box_inventory.h"
#include "framework/items/trade/item_collection_choice.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework {

QARN_CLASS(ItemCollector, BaseInteraction) {
    QARN_STORED(collectionType, useBoxID, boxID, blockControl, destroyObject, useFaction);
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(startGameEvent, startEventUseModel, endGameEvent, endEventUseModel, useCancelEndGameEvent,
                cancelEndGameEvent, collectedGameEvent, onGround, distance, layerMask, autoTakeAll,
                useInventoryExchangeMenu);
    QARN_STORED_WITH(menuScreenID, Id(QarnDataType::MenuScreen));
    QARN_STORED(useSpaceLimit, spaceLimit, setVariablesOnChance, destroyEmptyBox, showDialogue, showNotification,
                showConsole, useLoot);
    QARN_STORED_WITH(lootID, Id(QarnDataType::Loot));
    QARN_STORED(item);
    QARN_STORED(spawnModel, despawn, despawnTime, despawnCollected, doMount, mount, spawnUseConditions,
                repeatCheckSpawn, repeatCheckTime);
    QARN_HOLDS(modelInstance, dropInfo, itemList, starter);
    QARN_MEANS(collectionType,
               "Single gives the first `item`, Random one of them drawn at the start, and Box "
               "opens a box of all of them that the player takes from.");
    QARN_MEANS(useBoxID, "With a Box, keeps the box's contents under `boxID`, so that what is left stays left.");
    QARN_MEANS(boxID, "The name under which the box's contents are kept; boxes with one name share them.");
    QARN_MEANS(blockControl, "Blocks the player's control while the items are collected.");
    QARN_MEANS(destroyObject,
               "Removes the whole object once it is empty or was collected before; otherwise only "
               "this component.");
    QARN_MEANS(useFaction,
               "Counts what is taken as taken from `factionID`, which changes how that faction stands "
               "with the player's.");
    QARN_MEANS(factionID, "With `useFaction`, the faction that owns the items.");
    QARN_MEANS(startGameEvent, "An event run when it starts, before anything is collected.");
    QARN_MEANS(startEventUseModel, "The start event's own object is the item's model, not the collector's object.");
    QARN_MEANS(endGameEvent, "An event run once the items are collected.");
    QARN_MEANS(endEventUseModel, "The end event's own object is the item's model, not the collector's object.");
    QARN_MEANS(useCancelEndGameEvent,
               "Runs `cancelEndGameEvent` in place of `endGameEvent` when the player "
               "declines the items.");
    QARN_MEANS(cancelEndGameEvent, "The event run when the player declines, with `useCancelEndGameEvent`.");
    QARN_MEANS(collectedGameEvent,
               "The event run as the scene starts when this was collected before and "
               "`destroyObject` is off.");
    QARN_MEANS(onGround, "Moves the collector down onto the ground below it before its model appears.");
    QARN_MEANS(distance, "How far below it `onGround` looks for the ground.");
    QARN_MEANS(layerMask, "The layers that count as ground for `onGround`.");
    QARN_MEANS(autoTakeAll, "A Box gives everything that fits at once, without a dialogue.");
    QARN_MEANS(useInventoryExchangeMenu,
               "A Box opens the menu screen `menuScreenID` to move items between it and "
               "the inventory.");
    QARN_MEANS(menuScreenID, "The menu screen of `useInventoryExchangeMenu`.");
    QARN_MEANS(useSpaceLimit, "Limits how much a Box holds to `spaceLimit`, when items are put into it.");
    QARN_MEANS(spaceLimit, "How much a Box holds, with `useSpaceLimit`.");
    QARN_MEANS(setVariablesOnChance,
               "Sets `variableSetter` even when every item missed its chance and nothing is "
               "there to collect.");
    QARN_MEANS(destroyEmptyBox, "Removes a Box once it is empty.");
    QARN_MEANS(showDialogue,
               "A Single or Random collector asks in a dialogue before giving the item; otherwise it "
               "gives it at once.");
    QARN_MEANS(showNotification, "Shows the notification of what was collected.");
    QARN_MEANS(showConsole, "Writes what was collected into the console.");
    QARN_MEANS(useLoot, "A Box is filled from the loot table `lootID` in place of `item`.");
    QARN_MEANS(lootID, "The loot table of `useLoot`.");
    QARN_MEANS(item, "The items, money or abilities to collect, each with its quantity and chance.");
    QARN_MEANS(spawnModel, "Shows the first item's model at the collector, which can then be clicked or touched.");
    QARN_MEANS(despawn, "Removes the collector `despawnTime` seconds after its model appeared, unless taken.");
    QARN_MEANS(despawnTime,
               "The seconds of `despawn`, which run only while the game is neither paused nor "
               "blocked.");
    QARN_MEANS(despawnCollected, "What `despawn` removes counts as collected, and sets `variableSetter`.");
    QARN_MEANS(doMount, "Fixes the model to the collector, so that it moves with it.");
    QARN_MEANS(mount, "Where and how the model is placed or fixed on the collector.");
    QARN_MEANS(spawnUseConditions, "Shows the model only while the conditions hold.");
    QARN_MEANS(repeatCheckSpawn,
               "With `spawnUseConditions`, tests again every `repeatCheckTime` seconds until the "
               "model can show.");
    QARN_MEANS(repeatCheckTime, "The seconds between the tests of `repeatCheckSpawn`.");
}

namespace {

Ref<ItemBoxChoice> CollectorBoxDialogue() {
    return Qarn::InventorySettings()->itemBoxCollection;
}

Ref<ItemCollectionChoice> CollectorPickDialogue() {
    return Qarn::InventorySettings()->itemCollection;
}

Ref<SceneHandler> CollectorScenes() {
    return Qarn::Game()->Scene();
}

std::string CollectorSceneName() {
    return Scenes::Active().name;
}

void ShowCollectorFull(Ref<Combatant> combatant, Ref<IShortcut> shortcut) {
    if (auto full = Qarn::InventorySettings()->notifications->full) {
        full->Show(combatant, shortcut, shortcut->Quantity());
    }
}

}  // namespace

ItemCollector::ItemCollector() {
    item.Add(Make<ItemGainSimple>());
}

InteractionType ItemCollector::Type() {
    return collectionType == CollectionType::Box ? InteractionType::ItemBox : InteractionType::Item;
}

Ref<Combatant> ItemCollector::Leader() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

// The content

List<Ref<IShortcut>>& ItemCollector::ItemList() {
    return itemList->Items();
}

void ItemCollector::SetItemList(const List<Ref<IShortcut>>& list) {
    // The copy comes first because `list` may be the very list being overwritten. The entries go
    // into the existing shared list, so a stored box that holds it sees them too.
    List<Ref<IShortcut>> entries = list;
    itemList->Items() = entries;
}

void ItemCollector::AddItem(Ref<IShortcut> shortcut) {
    if (shortcut) {
        ShortcutHelper::Add(itemList->Items(), shortcut, CollectorBoxDialogue()->useInventoryAddType);
    }
}

// Differs from a test for an empty list: entries that are not inventory shortcuts do not count.
bool ItemCollector::HasItems() {
    for (auto entry : ItemList()) {
        if (ShortcutHelper::IsInventoryShortcut(entry)) {
            return true;
        }
    }
    return false;
}

// Has to be called before the first frame, where OnFirstFrame sees dropInfo and keeps this list
// instead of building one from `item`.
void ItemCollector::SetDropInfo(Ref<DropInfo> info) {
    auto settings = Qarn::InventorySettings();
    dropInfo = info;
    itemList->Items() = {info->Item()};
    // With this off MarkCollected does nothing; a drop is reported to the scene handler through
    // ForgetDrop instead.
    useSceneID = false;
    collectionType = CollectionType::Single;
    startType = settings->dropStartType;
    onGround = settings->dropOnGround;
    layerMask = settings->dropMask;
    if (info->DespawnTime() > 0) {
        despawn = true;
        despawnCollected = true;
        despawnTime = info->DespawnTime();
    }
}

// Hands one entry over and takes it off the list; an index outside the list does nothing. Room is
// not tested here, so CanCollect has to be asked beforehand, and `combatant` must not be null.
void ItemCollector::CollectItem(int index, Ref<Combatant> combatant) {
    if (!ItemList().HasIndex(index)) {
        return;
    }
    // This must happen while the entry is still in the list, because RemoveModelListeners finds
    // the source to unbind from in the first entry.
    RemoveModelListeners();
    auto entry = ItemList()[index];
    if (useFaction) {
        auto group = combatant->Group();
        ShortcutHelper::TakeFromFaction(entry, factionID, group ? group->FactionID() : 0);
    }
    combatant->Inventory()->AddAccess(entry, showNotification, showConsole, /*markNewContent=*/true);
    ItemList().RemoveAt(index);
}

void ItemCollector::TakeAll() {
    auto leader = Leader();
    if (!leader) {
        return;
    }
    auto inventory = leader->Inventory();
    // The index moves only past an entry that stays, because taking one shifts the rest down. With
    // A, B, C and no room for B: A goes from 0, B moves to 0 and stays, C goes from 1, and B is
    // left.
    for (int i = 0; i < ItemList().Count();) {
        auto entry = ItemList()[i];
        if (inventory->CanCollect(entry, -1)) {
            CollectItem(i, leader);
        } else {
            ShowCollectorFull(leader, entry);
            ++i;
        }
    }
}

// Scene start

void ItemCollector::OnFirstFrame() {
    if (dropInfo) {
        PlaceOnGround();
        StartCheck();
        return;
    }
    TraceUntouchable();
    if (CheckAutoDestroy()) {
        return;
    }
    if (collectionType != CollectionType::Box) {
        // Boxes skip this test; what was taken from them shows in their list.
        if (useSceneID && CollectorScenes()->IsItemCollected(CollectorSceneName(), sceneID)) {
            if (destroyObject) {
                EngineWrapper::Destroy(Object());
            } else {
                StartGameEvent(collectedGameEvent);
                Engine::Destroy(Ref<Component>(this));
            }
            return;
        }
        FillList();
    } else if (useLoot && !Leader()) {
        // The loot table is given the leader, so a box with loot is not filled before there is
        // one.
        StartRoutine(WaitForLeader());
    } else {
        FillList();
    }
}

// Tests once a frame: while there is no leader, each run ends by starting a new one.
Routine ItemCollector::WaitForLeader() {
    co_await NextFrame();
    if (Leader()) {
        FillList();
    } else {
        StartRoutine(WaitForLeader());
    }
}

// Builds a new list and decides what becomes of the collector. With something in the list it is
// placed and started; with nothing, a pick is removed, and a box goes or stays by destroyEmptyBox.
void ItemCollector::FillList() {
    itemList = Make<SharedList<Ref<IShortcut>>>();
    if (collectionType == CollectionType::Box) {
        FillBox();
    } else if (!item.IsEmpty()) {
        // The draw comes before the chance, so an item that is drawn and then misses its chance is
        // not replaced by another: the pick is empty.
        const int index = collectionType == CollectionType::Random ? EngineWrapper::Range(0, item.Count()) : 0;
        AddGain(item[index]);
    }
    if (!itemList->IsEmpty()) {
        PlaceOnGround();
        StartCheck();
        return;
    }
    const bool isBox = collectionType == CollectionType::Box;
    // With this on, an empty pick that has a scene ID is also marked as collected, so its chance
    // is not rolled again on the next visit. With it off nothing is marked, and the next visit
    // rolls anew.
    if (setVariablesOnChance) {
        SetVariables();
        if (useSceneID) {
            if (isBox) {
                if (destroyEmptyBox) {
                    Remove();
                } else {
                    StartCheck();
                }
                return;
            }
            MarkCollected();
        }
    }
    if (isBox && !destroyEmptyBox) {
        StartCheck();
    } else {
        Remove();
    }
}

// A stored box is worked on in place, so that the stock follows every change.
void ItemCollector::FillBox() {
    // A box already in store wins over the collector's own entries, so chances and loot are rolled
    // only while nothing is kept under boxID. If one of three items was left, the next visit finds
    // that one.
    if (auto stored = useBoxID ? CollectorScenes()->GetItemBox(boxID) : Ref<ItemBoxData>()) {
        spaceLimit = stored->SpaceLimit();
        // A stored box may have no list yet; without this, itemList would be null for everything
        // that follows.
        if (!stored->Items()) {
            stored->SetItems(Make<SharedList<Ref<IShortcut>>>());
        }
        itemList = stored->Items();
        return;
    }
    if (useLoot) {
        auto leader = Leader();
        List<Ref<IShortcut>> loot;
        Qarn::Loot()->Get(lootID)->Get(loot, leader, leader, CollectorBoxDialogue()->useInventoryAddType);
        itemList->Items() = loot;
    } else {
        for (auto gain : item) {
            AddGain(gain);
        }
    }
    StoreBox();
}

void ItemCollector::AddGain(Ref<ItemGainSimple> gain) {
    if (gain->CheckChance()) {
        AddItem(gain->CreateShortcut());
    }
}

// The stored box gets the same list object, not a copy, so what CollectItem removes later is gone
// from the store too. Without useBoxID the stock lives only in this collector.
void ItemCollector::StoreBox() {
    if (!useBoxID) {
        return;
    }
    if (auto box = CollectorScenes()->SetItemBox(boxID)) {
        box->SetSpaceLimit(spaceLimit);
        box->SetItems(itemList);
    }
}

void ItemCollector::PlaceOnGround() {
    if (!onGround) {
        return;
    }
    RaycastOutput hit;
    // If no ground is hit within `distance`, the collector stays where it is. This has to run
    // before SpawnModel, which places the model by this transform.
    if (RaycastHelper::Raycast(GetTransform()->Position(), Vector3(0, -1, 0), hit, distance, layerMask)) {
        GetTransform()->SetPosition(hit.point);
    }
}

// Needs a filled itemList. An autostarting collector tests its conditions once and is removed if
// they fail; with another start type it shows its model and waits to be started.
void ItemCollector::StartCheck() {
    if (!itemList->IsEmpty()) {
        if (startType != EventStartType::Autostart) {
            SpawnModel();
        } else if (CheckConditions()) {
            DoAutoStart();
        } else {
            Remove();
        }
    } else if (collectionType != CollectionType::Box) {
        Remove();
    } else if (destroyEmptyBox) {
        EngineWrapper::Destroy(Object());
    }
}

// With destroyObject off, the object and its other components stay. The spawned model goes either
// way, through OnDestroyed.
void ItemCollector::Remove() {
    if (destroyObject) {
        EngineWrapper::Destroy(Object());
    } else {
        Engine::Destroy(Ref<Component>(this));
    }
}

void ItemCollector::MarkCollected() {
    if (useSceneID) {
        CollectorScenes()->ItemCollected(CollectorSceneName(), sceneID, true);
    }
}

void ItemCollector::ForgetDrop() {
    if (dropInfo) {
        CollectorScenes()->Collected(dropInfo);
    }
}

// The model

Ref<BaseModelSettings> ItemCollector::ModelSettingsOf(Ref<IShortcut> shortcut) {
    if (auto equipment = As<EquipShortcut>(shortcut)) {
        return equipment->GetModelSettings();
    }
    if (auto money = As<MoneyShortcut>(shortcut)) {
        return money->Setting()->modelSettings;
    }
    if (auto goods = As<ItemShortcut>(shortcut)) {
        return goods->Setting()->modelSettings;
    }
    if (auto knowledge = As<KnowledgeShortcut>(shortcut)) {
        return knowledge->Definition()->modelSettings;
    }
    return {};
}

void ItemCollector::SpawnModel() {
    if (collectionType == CollectionType::Box || !spawnModel) {
        return;
    }
    // Failed conditions end this attempt. With repeatCheckSpawn another follows, and a time of 0
    // or less becomes 0.1 seconds, so that there is a pause between the tests.
    if (spawnUseConditions && !CheckConditions()) {
        if (repeatCheckSpawn) {
            StartRoutine(RepeatSpawn(repeatCheckTime > 0 ? repeatCheckTime : 0.1f));
        }
        return;
    }
    if (itemList->IsEmpty()) {
        return;
    }
    auto first = ItemList()[0];
    auto settings = ModelSettingsOf(first);
    if (!settings) {
        return;
    }
    auto source = As<IVariableSource>(first);
    // A model with conditions can change later, so CheckModel listens to the game's variables and
    // to the item's own. The flag prevents binding twice and tells RemoveModelListeners that there
    // is something to undo.
    if (settings->HasConditions() && !listensToVariables) {
        listensToVariables = true;
        Qarn::Game()->Variables()->Changed() += QARN_BIND(this, CheckModel);
        if (source && source->HasVariables()) {
            source->Variables()->Changed() += QARN_BIND(this, CheckModel);
        }
    }
    Vector3 offset;
    auto model = settings->GetModel(source, modelIndex, offset);
    SpawnModelAt(model, offset, std::nullopt, std::nullopt);
    // The time runs from the moment a model really appears. A swap in CheckModel calls
    // SpawnModelAt directly and so leaves the timer running.
    if (modelInstance && despawn) {
        despawnTimer = despawnTime;
    }
}

Routine ItemCollector::RepeatSpawn(float seconds) {
    co_await Seconds(seconds);
    SpawnModel();
}

// Without a position the model is placed or mounted afresh and `offset` is added. With one, it
// takes over the place of the model before it, which already had an offset added, so `offset` is
// not used.
void ItemCollector::SpawnModelAt(Ref<Engine::WorldObject> model, Vector3 offset, std::optional<Vector3> position,
                                 std::optional<Vector3> rotation) {
    if (!model) {
        return;
    }
    modelInstance = EngineWrapper::Instantiate(model);
    if (!modelInstance) {
        return;
    }
    auto placed = modelInstance->GetTransform();
    if (position) {
        placed->SetPosition(*position);
        placed->SetEulerAngles(rotation.value_or(Vector3()));
        if (doMount) {
            mount->MountTo(GetTransform(), placed);
        }
    } else {
        if (doMount) {
            mount->MountTo(GetTransform(), placed);
        } else {
            mount->Place(GetTransform(), placed);
        }
        placed->SetPosition(placed->Position() + offset);
    }
    // The model is an object of its own, so it needs this component to pass interactions on to the
    // collector, under the same start type.
    auto forwarder = modelInstance->AddComponent<InteractionForwarder>();
    forwarder->baseInteraction = this;
    forwarder->startType = startType;
}

void ItemCollector::CheckModel() {
    if (!modelInstance || itemList->IsEmpty()) {
        return;
    }
    auto first = ItemList()[0];
    auto settings = ModelSettingsOf(first);
    if (!settings) {
        return;
    }
    int index = -1;
    Vector3 offset;
    auto model = settings->GetModel(As<IVariableSource>(first), index, offset);
    // Runs after any change of the variables, most of which may not concern the model. While the
    // index stays at 0 nothing happens; from 0 to 1 the model is replaced.
    if (index == modelIndex) {
        return;
    }
    modelIndex = index;
    // Read before the old model is destroyed, so that the new one can take its place.
    const Vector3 position = modelInstance->GetTransform()->Position();
    const Vector3 rotation = modelInstance->GetTransform()->EulerAngles();
    DestroySpawnedModel();
    SpawnModelAt(model, offset, position, rotation);
}

// A second call does nothing, as the flag is already off. The first entry must still be the one
// that was bound, since its source is looked up again here.
void ItemCollector::RemoveModelListeners() {
    if (!listensToVariables) {
        return;
    }
    listensToVariables = false;
    Qarn::Game()->Variables()->Changed() -= QARN_BIND(this, CheckModel);
    if (!itemList->IsEmpty()) {
        auto source = As<IVariableSource>(ItemList()[0]);
        if (source && source->HasVariables()) {
            source->Variables()->Changed() -= QARN_BIND(this, CheckModel);
        }
    }
}

void ItemCollector::DestroySpawnedModel() {
    if (modelInstance) {
        EngineWrapper::Destroy(modelInstance);
        modelInstance = {};
    }
}

// Interaction

const char* ItemCollector::Hindrance(EventStartType type, Ref<Engine::WorldObject> startingObject) {
    // The result is the reason why it cannot start, or null when it can; the base class's reasons
    // come first.
    if (const char* why = BaseInteraction::Hindrance(type, startingObject)) {
        return why;
    }
    if (collectionType == CollectionType::Box) {
        auto settings = CollectorBoxDialogue();
        const bool opens = settings->useInventoryExchangeMenu || !settings->autoClose || !itemList->IsEmpty();
        return opens ? nullptr : "its box is empty and the box dialogue's autoClose is on";
    }
    const bool collected = useSceneID && CollectorScenes()->IsItemCollected(CollectorSceneName(), sceneID);
    return collected ? "its sceneID has been collected in this scene already" : nullptr;
}

// The starter is kept until the end of Finish, which calls its EventEnded.
void ItemCollector::StartEventFor(Ref<IEventStarter> eventStarter) {
    starter = eventStarter;
    StartEvent(Object());
}

void ItemCollector::StartEvent(Ref<Engine::WorldObject> /*startingObject*/) {
    CancelAutoDestroy();
    if (eventStarted) {
        return;
    }
    // Stays set until the end of Finish, so a second click during an animation or the dialogue
    // starts nothing.
    eventStarted = true;
    if (startGameEvent) {
        // Set before the event starts, so that EventEnded finds it even if the event ends at once.
        // Collect is then started from there.
        startEventRunning = true;
        StartGameEvent(startGameEvent);
    } else {
        startEventRunning = false;
        StartRoutine(Collect());
    }
}

// A null event is ignored and no EventEnded follows, so a caller that has to go on must test for
// null itself, as StartEvent and CollectionFinished do.
void ItemCollector::StartGameEvent(Ref<QarnGameEvent> gameEvent) {
    if (!gameEvent) {
        return;
    }
    auto leader = Leader();
    Qarn::GameEventTicker()->StartEvent(gameEvent, Ref<IEventStarter>(this),
                                        leader ? Ref<Managed>(leader->WorldObject()) : Ref<Managed>(),
                                        Ref<SelectedDataHandler>(), /*inPause=*/false);
}

// The flags tell which event has ended: Collect follows the start event, and Finish follows the
// end event with the answer kept in collectionResult. With neither set, as for collectedGameEvent,
// nothing follows.
void ItemCollector::EventEnded() {
    if (startEventRunning) {
        startEventRunning = false;
        StartRoutine(Collect());
    } else if (endEventRunning) {
        endEventRunning = false;
        StartRoutine(Finish(collectionResult));
    }
}

// Requests not to be destroyed, and the scene-loaded notice, do not concern a collector.
void ItemCollector::DontDestroy() {}

void ItemCollector::OnSceneLoaded() {}

Ref<Engine::WorldObject> ItemCollector::WorldObject() {
    const bool modelShows = collectionType != CollectionType::Box && modelInstance &&
                            ((startEventRunning && startEventUseModel) || (endEventRunning && endEventUseModel));
    return modelShows ? modelInstance : Object();
}

// Collection

void ItemCollector::BlockControl(int add) {
    // The 1 from Collect has to be met by one -1, from Collect itself for an empty pick or else
    // from the end of Finish. blockControl must not change in between, or the two no longer match.
    if (blockControl) {
        auto control = Qarn::Control();
        control->SetBlockControl(add, true);
        control->SetBlockControlMaps(add);
    }
}

// Returns -1 when there is nothing to wait for, so callers test for 0 or more.
float ItemCollector::PlayAnimation(Ref<ItemCollectionAnimation> animation) {
    return animation ? animation->Play(Leader()) : -1;
}

// An empty single pick has nothing to show: it lifts its block again at once instead of keeping control blocked.
Routine ItemCollector::Collect() {
    BlockControl(1);
    auto leader = Leader();
    if (collectionType != CollectionType::Box) {
        if (itemList->IsEmpty() || !leader) {
            BlockControl(-1);
            eventStarted = false;
            co_return;
        }
        const float wait = PlayAnimation(CollectorPickDialogue()->animateBefore);
        if (wait >= 0) {
            co_await Seconds(wait);
        }
        auto first = ItemList()[0];
        // The dialogue tests for room itself and answers through CollectionFinished. Without it
        // the test is made here, and an item that does not fit counts as declined and stays.
        if (showDialogue) {
            CollectorPickDialogue()->Show(this, first);
        } else {
            const bool fits = leader->Inventory()->CanCollect(first, -1);
            if (!fits) {
                ShowCollectorFull(leader, first);
            }
            CollectionFinished(fits);
        }
        co_return;
    }
    const float wait = PlayAnimation(CollectorBoxDialogue()->animateBefore);
    if (wait >= 0) {
        co_await Seconds(wait);
    }
    // Collectors with one boxID share a stock. It is fetched again because another of them may
    // have stored a different list since this one was filled.
    if (auto stored = useBoxID ? CollectorScenes()->GetItemBox(boxID) : Ref<ItemBoxData>()) {
        spaceLimit = stored->SpaceLimit();
        itemList = stored->Items();
    }
    if (autoTakeAll) {
        TakeAll();
        CollectionFinished(true);
    } else if (useInventoryExchangeMenu && leader) {
        // The view calls CollectionFinished when the menu closes, which brings this collection to
        // its end. Without a leader there is no inventory to exchange with, and the dialogue is
        // used instead.
        auto view = Make<ItemBoxCollectorInventory>(this, /*callCollectionFinished=*/true);
        Qarn::MenuScreens()->Get(menuScreenID)->ShowInventoryExchange(view, leader->Inventory(), view->Inventory());
    } else {
        CollectorBoxDialogue()->Show(this);
    }
}

void ItemCollector::CollectionFinished(bool ok) {
    // With useCancelEndGameEvent off, endGameEvent runs for a declined collection too. With it on
    // and no cancel event set, declining runs no event and goes straight to Finish.
    auto gameEvent = useCancelEndGameEvent && !ok ? cancelEndGameEvent : endGameEvent;
    if (!gameEvent) {
        StartRoutine(Finish(ok));
        return;
    }
    startEventRunning = false;
    endEventRunning = true;
    collectionResult = ok;
    StartGameEvent(gameEvent);
}

// Removal takes effect at the end of the frame, so the last steps still run after it was asked for.
Routine ItemCollector::Finish(bool ok) {
    if (collectionType == CollectionType::Box) {
        const float wait = PlayAnimation(CollectorBoxDialogue()->animateAfter);
        if (wait >= 0) {
            co_await Seconds(wait);
        }
        // A box does not look at `ok`: it is stored and its variables are set even if nothing was
        // taken. An emptied box is stored empty, so the next visit does not fill it anew.
        StoreBox();
        SetVariables();
        if (destroyEmptyBox && itemList->IsEmpty()) {
            EngineWrapper::Destroy(Object());
        } else if (autoDestroy) {
            CheckAutoDestroy();
        }
    } else if (ok) {
        const float wait = PlayAnimation(CollectorPickDialogue()->animateAfterOk);
        if (wait >= 0) {
            co_await Seconds(wait);
        }
        SetVariables();
        MarkCollected();
        if (auto leader = Leader()) {
            CollectItem(0, leader);
        }
        ForgetDrop();
        DestroySpawnedModel();
        Remove();
    } else {
        // Nothing is taken or marked, so the item stays in the list and can be collected once
        // eventStarted is cleared.
        const float wait = PlayAnimation(CollectorPickDialogue()->animateAfterCancel);
        if (wait >= 0) {
            co_await Seconds(wait);
        }
        if (autoDestroy) {
            CheckAutoDestroy();
        }
    }
    BlockControl(-1);
    auto told = starter;
    // Cleared before the call, so that a later collection does not tell the same starter again.
    starter = {};
    if (told) {
        told->EventEnded();
    }
    eventStarted = false;
}

// Engine calls

void ItemCollector::OnFrame() {
    BaseInteraction::OnFrame();
    if (dropInfo && Qarn::InventorySettings()->dropSaveUpdatedPosition) {
        dropInfo->SetPosition(GetTransform()->Position());
        dropInfo->SetRotation(GetTransform()->EulerAngles());
    }
    // A timer at 0 or below is not running, which is also its state until a model has appeared.
    if (despawnTimer > 0 && !Qarn::Game()->Paused() && !Qarn::Control()->Blocked()) {
        despawnTimer -= Qarn::Game()->DeltaTime();
        // The drop carries the time left, and SetDropInfo takes it up when a collector is set up
        // for it again: after 18 of 30 seconds that is 12.
        if (dropInfo) {
            dropInfo->SetDespawnTime(despawnTimer);
        }
        if (despawnTimer <= 0) {
            Despawn();
        }
    }
}

// Without despawnCollected nothing is recorded, so the next visit does not count it as collected.
// The whole object goes in both cases, whatever destroyObject says.
void ItemCollector::Despawn() {
    if (despawnCollected) {
        SetVariables();
        MarkCollected();
        ForgetDrop();
    }
    EngineWrapper::Destroy(Object());
}

void ItemCollector::OnEnabled() {
    BaseInteraction::OnEnabled();
    // The model need not be a child of this object, so it is switched on and off along with the
    // collector by hand.
    if (modelInstance) {
        modelInstance->SetActive(true);
    }
}

void ItemCollector::OnDisabled() {
    BaseInteraction::OnDisabled();
    if (modelInstance) {
        modelInstance->SetActive(false);
    }
    RemoveModelListeners();
}

void ItemCollector::OnDestroyed() {
    // A model that was placed but not mounted would otherwise outlast its collector. If Finish has
    // already destroyed it, this does nothing.
    DestroySpawnedModel();
}

}  // namespace QarnFramework
