/*
 * Declares a currency amount as an inventory shortcut that stores its own id, quantity, guid and
 * timestamp. Parts of the inventory interface get a fixed answer here: no variables, no
 * new-content mark, no selling. The definition is reached through Setting(), and changes made with
 * SetQuantity() go out through QuantityChanged().
 */
#pragma once

#include "framework/core/notify.h"
#include "framework/items/shortcuts/base_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

/// An amount of one currency on its way somewhere. It is not tied to any inventory's money.
class MoneyShortcut : public BaseShortcut, public virtual IInventoryShortcut {
    QARN_DECLARE(MoneyShortcut);

public:
    // Leaves id and quantity at 0. GetCopy() starts from this state and fills it through
    // LoadGame().
    MoneyShortcut() = default;
    MoneyShortcut(int id, int quantity) : id(id), quantity(quantity) {}

    Ref<Currency> Setting();

    int ID() override { return id; }
    int TypeID() override;
    int ItemTypeID() override { return TypeID(); }
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    Ref<IPortrait> GetPortrait(int typeID) override;

    int Quantity() override { return quantity; }
    void SetQuantity(int value) override;
    NotifyShortcut& QuantityChanged() override { return quantityChanged; }
    std::string FormatQuantity(int quantity) override;
    Ref<IShortcut> GetCopy(int newQuantity) override;
    Ref<IInventoryShortcut> Split(int newQuantity) override;
    bool IsEqual(Ref<IShortcut> shortcut) override;

    // The price does not depend on the quantity held: an amount of 250 still answers 1.
    int BuyPrice(Ref<Combatant> /*user*/) override { return 1; }
    int SellPrice(Ref<Combatant> /*user*/) override { return 1; }
    bool IsDropable() override;
    bool Stealable() override { return true; }
    bool Sellable() override { return false; }

    const std::string& GUID() override { return guid; }
    void SetGUID(const std::string& value) override { guid = value; }
    float Timestamp() override { return timestamp; }
    void SetTimestamp(float value) override { timestamp = value; }
    void UnmarkID(int /*id*/) override {}
    bool IsNewContent() override { return false; }
    // Drops the value, so IsNewContent() stays false even after a call with true.
    void SetIsNewContent(bool /*value*/) override {}
    bool HasVariables() override { return false; }
    Ref<VariableHandler> Variables() override { return {}; }

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    std::string guid;
    int id = 0;
    int quantity = 0;
    // Filled by Setting() and left out of SaveGame(), since id is enough to find it again.
    Ref<Currency> currency;
    float timestamp = 0;
    // Belongs to this object alone: copies start without its listeners.
    NotifyShortcut quantityChanged;
};

}  // namespace QarnFramework
