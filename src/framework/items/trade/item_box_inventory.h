#pragma once

#include "framework/core/save_data.h"
#include "framework/events/core/event_starter.h"
#include "framework/items/inventory/inventory_exchange.h"

namespace QarnFramework {

/// The stock of an item box, as the scene handler keeps it between visits.
class ItemBoxData : public Managed, public virtual ISaveData {
    QARN_DECLARE(ItemBoxData);

public:
    ItemBoxData() = default;
    ItemBoxData(float spaceLimit, Ref<SharedList<Ref<IShortcut>>> items) : spaceLimit(spaceLimit), items(items) {}

    /// No limit at 0 or less.
    float SpaceLimit() const { return spaceLimit; }
    void SetSpaceLimit(float value) { spaceLimit = value; }
    /// A collector that stands for this box works on the same list.
    Ref<SharedList<Ref<IShortcut>>> Items() const { return items; }
    void SetItems(Ref<SharedList<Ref<IShortcut>>> value) { items = value; }

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    float spaceLimit = 0;
    Ref<SharedList<Ref<IShortcut>>> items = Make<SharedList<Ref<IShortcut>>>();
};

/// Presents a box's stock as an inventory, and writes that inventory's content back.
class BaseItemBoxInventory : public Managed, public virtual IItemBoxInventory {
    QARN_DECLARE(BaseItemBoxInventory);

public:
    Ref<QarnFramework::Inventory> Inventory() const { return inventory; }
    virtual void UpdateItemBox() = 0;

protected:
    /// Makes the inventory and puts the stock into it.
    void Fill(const List<Ref<IShortcut>>& stock);
    /// The inventory's whole content, money first.
    List<Ref<IShortcut>> Stock();

    Ref<QarnFramework::Inventory> inventory;
};

/// The inventory of a stored box.
class ItemBoxInventory : public BaseItemBoxInventory {
    QARN_DECLARE(ItemBoxInventory);

public:
    ItemBoxInventory(Ref<ItemBoxData> itemBox, Ref<IContent> content) : itemBox(itemBox), content(content) {}

    Ref<IContent> Content() override { return content; }
    bool UseSpaceLimit() override;
    float GetInventoryLimit() override;
    void UpdateItemBox() override;

protected:
    void OnConstructed() override;

private:
    Ref<ItemBoxData> itemBox;
    Ref<IContent> content;
};

/// The inventory of a box in the scene. As the starter of a menu it finishes the collection when the menu closes.
class ItemBoxCollectorInventory : public BaseItemBoxInventory, public virtual IEventStarter {
    QARN_DECLARE(ItemBoxCollectorInventory);

public:
    ItemBoxCollectorInventory(Ref<ItemCollector> itemBox, bool callCollectionFinished)
        : itemBox(itemBox), callCollectionFinished(callCollectionFinished) {}

    Ref<ItemCollector> Collector() const { return itemBox; }
    Ref<IContent> Content() override;
    bool UseSpaceLimit() override;
    float GetInventoryLimit() override;
    void UpdateItemBox() override;
    /// What the combatant cannot carry stays in the box.
    void TakeAll(Ref<Combatant> combatant);

    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;

protected:
    void OnConstructed() override;

private:
    bool CollectorExists();

    Ref<ItemCollector> itemBox;
    bool callCollectionFinished = false;
    Ref<IContent> content;
};

}  // namespace QarnFramework
