#pragma once

#include "framework/core/notify.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Which kinds of content a query covers.
struct ContentKinds {
    bool money = false;
    bool emptyMoney = false;  ///< With `money`: also currencies of which nothing is left.
    bool items = false;
    bool weapons = false;
    bool armors = false;
    bool aiBehaviours = false;
    bool aiRulesets = false;
    bool craftingRecipes = false;

    /// All that is really there.
    static constexpr ContentKinds All() { return {true, false, true, true, true, true, true, true}; }
};

/// One side of an exchange of goods: an inventory or a shop. A type ID of -1 means every item type.
class IInventoryExchange {
public:
    virtual ~IInventoryExchange() = default;

    virtual Ref<Combatant> GetOwner() = 0;
    virtual Ref<IContentSimple> GetContent() = 0;
    virtual void CheckDataChanged(ContentKinds kinds) = 0;
    virtual float Space() = 0;
    virtual float TotalSpace() = 0;
    virtual bool IsEmpty() = 0;
    virtual Notify& Changed() = 0;

    virtual void GetItemTypes(int parentType, List<int>& list, bool onlySellable, ContentKinds kinds) = 0;
    virtual bool HasNewItemTypes(bool checkParent, const List<int>& types, bool onlySellable, ContentKinds kinds) = 0;
    virtual bool HasItemType(bool checkParent, int typeID, bool onlySellable, ContentKinds kinds,
                             bool checkNewContent) = 0;
    virtual void GetAll(ContentKinds kinds, int typeID, bool checkParent, List<Ref<IInventoryShortcut>>& list) = 0;

    // A quantity of -1 means the shortcut's own.
    virtual bool AddAccess(Ref<IShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent) = 0;
    virtual void RemoveAccess(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole) = 0;
    virtual void DropAccess(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole) = 0;
    virtual bool CanCollect(Ref<IShortcut> shortcut, int quantity) = 0;
    virtual int GetAllowedQuantity(Ref<IShortcut> shortcut, int quantity) = 0;
    virtual int GetCount(Ref<IShortcut> shortcut) = 0;

    virtual bool HasEnoughMoney(int id, int quantity) = 0;
    virtual int GetMoney(int id) = 0;
    virtual void AddMoneyAccess(int id, int quantity, bool showNotification, bool showConsole) = 0;
    virtual void SubMoneyAccess(int id, int quantity, bool showNotification, bool showConsole) = 0;
};

/// An item box, as the inventory that holds its stock sees it.
class IItemBoxInventory {
public:
    virtual ~IItemBoxInventory() = default;

    virtual Ref<IContent> Content() = 0;
    virtual bool UseSpaceLimit() = 0;
    virtual float GetInventoryLimit() = 0;
};

}  // namespace QarnFramework
