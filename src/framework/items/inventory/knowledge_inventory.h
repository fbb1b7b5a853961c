#pragma once

#include "framework/combatants/core/type_tree_data.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"

namespace QarnFramework {

/// A collection of recipes, AI behaviours or AI rulesets: one entry for each ID, and a type tree of their own.
class KnowledgeInventory : public BaseInventoryCollection {
    QARN_DECLARE(KnowledgeInventory);

public:
    using BaseInventoryCollection::Add;
    using BaseInventoryCollection::Contains;

    void Clear() override;
    bool Add(Ref<IInventoryShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent) override;
    int Remove(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification, bool showConsole) override;
    bool Contains(int id, int quantity) override;
    void Collect(int id, int quantity, List<Ref<IShortcut>>& list) override;

    // These types are crafting types or AI types, not item types.
    /// The held entries of the type, every entry for type -1, in a new list.
    List<Ref<IInventoryShortcut>> GetByType(int typeID, bool checkParent);
    /// Adds the same entries, in order, to the caller's own `list`.
    void GetByType(int typeID, bool checkParent, List<Ref<IInventoryShortcut>>& list);
    List<int> GetTypes(int parentType);
    bool HasType(bool checkParent, int typeID, bool checkNewContent);
    bool HasNewTypes(bool checkParent, const List<int>& typeIDs);
    void AddType(int typeID, bool checkParent, int quantity, bool showNotification, bool showConsole);
    void RemoveType(int typeID, bool checkParent, int quantity, bool showNotification, bool showConsole);
    /// Adds an entry of an ID that is not held yet, marked by the first-add or each-add rule.
    void AddNew(Ref<IInventoryShortcut> shortcut, bool markNewContent);
    bool CheckType(bool checkParent, int typeID, const List<int>& list);

protected:
    using BaseInventoryCollection::BaseInventoryCollection;

    virtual Ref<KnowledgeShortcut> MakeEntry(int id, int quantity) = 0;
    /// The node of the type tree of this kind.
    virtual Ref<TypeTreeData> TypeNode(int typeID) = 0;
    /// Whether a query for this type takes every entry.
    virtual bool IsAllTypes(int typeID) = 0;
    /// Whether a type check for -1 passes for any held type.
    virtual bool ChecksAllTypes() = 0;
    void UpdateLists() override;
    bool IsTypeOrBelow(int type, int typeID, bool checkParent);

private:
    List<int> types;
    List<int> newTypes;
};

/// What the collections of AI behaviours and AI rulesets share.
class AIInventory : public KnowledgeInventory {
    QARN_DECLARE(AIInventory);

public:
    /// In how many slots of the active group's members it is equipped.
    virtual int GetEquippedCount(int id);
    /// Takes one out to be equipped, if copies of it are counted; false when it is not held.
    bool GetEquip(int id);

    // The type queries in the words of AI types.
    List<Ref<IInventoryShortcut>> GetByAIType(int typeID, bool checkParent) { return GetByType(typeID, checkParent); }
    void GetByAIType(int typeID, bool checkParent, List<Ref<IInventoryShortcut>>& list) {
        GetByType(typeID, checkParent, list);
    }
    bool CheckAIType(bool checkParent, int typeID, const List<int>& list) {
        return CheckType(checkParent, typeID, list);
    }
    bool HasNewAITypes(bool checkParent, const List<int>& types) { return HasNewTypes(checkParent, types); }
    bool HasAIType(bool checkParent, int typeID, bool checkNewContent) {
        return HasType(checkParent, typeID, checkNewContent);
    }
    List<int> GetAITypes(int parentType) { return GetTypes(parentType); }
    void AddAIType(int typeID, bool checkParent, int quantity, bool showNotification, bool showConsole) {
        AddType(typeID, checkParent, quantity, showNotification, showConsole);
    }
    void RemoveAIType(int typeID, bool checkParent, int quantity, bool showNotification, bool showConsole) {
        RemoveType(typeID, checkParent, quantity, showNotification, showConsole);
    }

protected:
    using KnowledgeInventory::KnowledgeInventory;

    Ref<TypeTreeData> TypeNode(int typeID) override;
    bool IsAllTypes(int typeID) override { return typeID == -1; }
    bool ChecksAllTypes() override { return false; }
    /// How many slots of the member hold an entry of this ID.
    virtual int CountEquipped(Ref<Combatant> member, int id) = 0;
    void AddNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                         bool showConsole) override;
    void RemoveNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                            bool showConsole) override;
};

/// An inventory of one kind of AI definition, behaviours or rulesets: the entries it makes, where their definitions
/// and slots are, and the older layout of its saves.
template <class Shortcut>
class AIKindInventory : public InventoryCollection<Shortcut, AIInventory> {
public:
    void LoadGame(Ref<DataObject> data) override;

protected:
    explicit AIKindInventory(Ref<Inventory> parent) : InventoryCollection<Shortcut, AIInventory>(parent) {}

    Ref<IInventoryShortcut> MakeBlankEntry() override { return Make<Shortcut>(); }
    Ref<KnowledgeShortcut> MakeEntry(int id, int quantity) override { return Make<Shortcut>(id, quantity); }
    int MaxCount() override;
    int CountEquipped(Ref<Combatant> member, int id) override;
};

/// An inventory's AI behaviours.
class AIBehaviourInventory : public AIKindInventory<AIBehaviourShortcut> {
    QARN_DECLARE(AIBehaviourInventory);

public:
    explicit AIBehaviourInventory(Ref<Inventory> parent) : AIKindInventory(parent) {}
};

/// An inventory's AI rulesets.
class AIRulesetInventory : public AIKindInventory<AIRulesetShortcut> {
    QARN_DECLARE(AIRulesetInventory);

public:
    explicit AIRulesetInventory(Ref<Inventory> parent) : AIKindInventory(parent) {}
};

}  // namespace QarnFramework
