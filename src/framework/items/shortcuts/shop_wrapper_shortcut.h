#pragma once

#include "framework/core/notify.h"
#include "framework/items/shortcuts/base_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

/// One offer of a shop: some content, its own price, and the open shop that modifies the price.
class ShopWrapperShortcut : public ForwardingShortcut, public virtual IInventoryShortcut {
    QARN_DECLARE(ShopWrapperShortcut);

public:
    ShopWrapperShortcut() = default;
    /// A price of -1 stands for the content's own.
    ShopWrapperShortcut(Ref<IShortcut> shortcut, int price);

    Ref<IShortcut> Shortcut() const { return shortcut; }
    /// The price that the offer sets, -1 for the content's own.
    int OwnPrice() const { return price; }
    void SetShortcut(Ref<IShortcut> value) { shortcut = value; }
    void SetShop(Ref<ShopScreen> value) { shop = value; }
    int CurrencyID();
    int BuyPrice(Ref<Combatant> user) override;
    int SellPrice(Ref<Combatant> user) override;
    /// The formatted price.
    std::string GetInfo(Ref<Combatant> combatant) override;
    bool CanBuy(Ref<Combatant> combatant) { return BuyHindrance(combatant) == nullptr; }
    /// What the play trace tells of an offer that the buyer's inventory would take none of.
    static constexpr const char* kInventoryTakesNone =
        "the buyer's inventory takes none of it (its space is full, or it may hold no more of it)";
    /// Why the combatant may not buy it now; none where it may.
    const char* BuyHindrance(Ref<Combatant> combatant);
    /// Whether it is bought one at a time because copies of it are not counted.
    bool IsSingleQuantity();

    bool IsItem();
    bool IsWeapon();
    bool IsArmor();
    bool IsAIBehaviour();
    bool IsAIRuleset();
    bool IsCraftingRecipe();
    bool IsAbility();
    bool IsCombatant();
    bool IsQuest();
    bool IsSameType(Ref<ShopWrapperShortcut> other);
    int ItemTypeID() override;
    Ref<QarnFramework::ItemType> ItemType();

    /// -1 for an unlimited offer.
    int Quantity() override;
    void SetQuantity(int value) override;
    NotifyShortcut& QuantityChanged() override { return quantityChanged; }
    std::string FormatQuantity(int quantity) override;
    Ref<IShortcut> GetCopy(int quantity) override;
    Ref<IInventoryShortcut> Split(int newQuantity) override;
    bool IsEqual(Ref<IShortcut> other) override;
    float GetOccupiedSpace(int quantity) override;
    bool Stealable() override { return false; }
    bool Sellable() override;

    const std::string& GUID() override {
        static const std::string none;
        return none;
    }
    void SetGUID(const std::string& /*value*/) override {}
    float Timestamp() override { return timestamp; }
    void SetTimestamp(float value) override { timestamp = value; }
    bool HasVariables() override { return false; }
    Ref<VariableHandler> Variables() override { return {}; }

    void UnmarkID(int /*id*/) override {}
    bool IsNewContent() override { return isNewContent; }
    void SetIsNewContent(bool value) override { isNewContent = value; }
    bool MarkFirstAdd() override;
    bool MarkEachAdd() override;
    bool MarkEachChange() override;
    bool UnmarkView(Ref<Combatant> owner, int unmarkID) override;
    bool UnmarkSelection(Ref<Combatant> owner, int unmarkID) override;

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    Ref<IShortcut> Shown() override { return shortcut; }

private:
    Ref<IShortcut> shortcut;
    int price = -1;
    Ref<ShopScreen> shop;
    float timestamp = 0;
    bool isNewContent = false;
    NotifyShortcut quantityChanged;  ///< Never raised: the quantity is the content's.
};

}  // namespace QarnFramework
