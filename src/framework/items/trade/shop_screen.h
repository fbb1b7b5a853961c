#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/notify.h"
#include "framework/events/core/event_starter.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/contents/quantity_callback.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/inventory/inventory_exchange.h"
#include "framework/items/trade/trade_enums.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

class OfferStacks;

/// An open shop: its stock, its prices, the trade with its user, and the boxes that show all that.
/// Making one opens it. The shop itself has unlimited money.
class ShopScreen : public Managed,
                   public virtual IChoice,
                   public virtual IChoiceSimple,
                   public virtual IDragOrigin,
                   public virtual IQuantityCallback,
                   public virtual IInventoryExchange,
                   public virtual IEventStarter {
    QARN_DECLARE(ShopScreen);

public:
    /// An empty scene ID means that the stock is never stored; a negative faction ID means no faction.
    ShopScreen(Ref<IEventStarter> starter, int shopID, const std::string& shopSceneID, int factionID);

    Ref<ShopSetting> Setting() const { return setting; }
    Ref<ShopLayout> Layout() const { return layout; }
    bool Locked() const { return locked; }
    void SetLocked(bool value) { locked = value; }
    Ref<Combatant> User() const { return combatant; }
    void SetUser(Ref<Combatant> value);
    void Register();
    void Unregister();
    /// Closes the boxes, and the shop once they are gone.
    void Close();
    void CloseShop();

    // Prices and stock
    bool IsBuyAll();
    bool IsSellAll();
    int GetModifiedBuyPrice(Ref<Combatant> user, int price);
    int GetModifiedSellPrice(Ref<Combatant> user, int price);
    void SetItemShop(const List<Ref<ShopWrapperShortcut>>& list);
    List<Ref<ShopWrapperShortcut>> GetSellable();
    bool HasSellable();
    bool HasBuyable() const { return !itemList->IsEmpty(); }
    /// With `stacks`, kept for the stock, as an offer that is put in it is.
    bool AddToList(Ref<ShopWrapperShortcut> entry, OfferStacks* stacks = nullptr);
    bool CheckSpace(float space, bool add);
    void MarkNewContent(Ref<ShopWrapperShortcut> entry);
    float LastTimestamp() const { return lastTimestamp; }
    void SetLastTimestamp(float value) { lastTimestamp = value; }
    void SetTimestamp(Ref<ShopWrapperShortcut> entry);

    // The add steps of purchases that do not go into an inventory
    bool BuyAbility(Ref<IShortcut> entry, bool showNotification, bool showConsole, bool markNewContent);
    bool BuyCombatant(Ref<IShortcut> entry, bool showNotification, bool showConsole, bool markNewContent);
    bool BuyQuest(Ref<IShortcut> entry, bool showNotification, bool showConsole, bool markNewContent);
    /// The same for any buyer; false for an offer of another kind.
    static bool LearnOffer(Ref<Combatant> buyer, Ref<IShortcut> entry, bool showNotification, bool showConsole);
    static bool HireOffer(Ref<Combatant> buyer, Ref<IShortcut> entry, bool showNotification, bool showConsole);
    /// How many of the `wanted` combatants of `offer` one purchase may hire: no more than
    /// `InputLimits::hiredCombatants`, with a warning where it is fewer.
    static int MostHired(Ref<IShortcut> offer, int wanted);
    static bool TakeQuestOffer(Ref<IShortcut> entry, bool showNotification, bool showConsole);
    void QuantityCallback(Ref<IShortcut> shortcut, int quantity, QuantitySelectionMode selectionMode) override;

    // As one side of an exchange
    Ref<Combatant> GetOwner() override { return {}; }
    Ref<IContentSimple> GetContent() override;
    void CheckDataChanged(ContentKinds /*kinds*/) override {}
    float Space() override { return occupiedSpace; }
    float TotalSpace() override { return totalSpace; }
    bool IsEmpty() override { return itemList->IsEmpty(); }
    Notify& Changed() override { return changed; }
    void GetItemTypes(int parentType, List<int>& list, bool onlySellable, ContentKinds kinds) override;
    bool HasNewItemTypes(bool checkParent, const List<int>& types, bool onlySellable, ContentKinds kinds) override;
    bool HasItemType(bool checkParent, int typeID, bool onlySellable, ContentKinds kinds,
                     bool checkNewContent) override;
    void GetAll(ContentKinds kinds, int typeID, bool checkParent, List<Ref<IInventoryShortcut>>& list) override;
    bool AddAccess(Ref<IShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent) override;
    void RemoveAccess(Ref<IShortcut> shortcut, int quantity, bool showNotification, bool showConsole) override;
    void DropAccess(Ref<IShortcut>, int, bool, bool) override {}
    bool CanCollect(Ref<IShortcut> shortcut, int quantity) override;
    int GetAllowedQuantity(Ref<IShortcut> shortcut, int quantity) override;
    int GetCount(Ref<IShortcut>) override { return 0; }
    bool HasEnoughMoney(int, int) override { return true; }
    int GetMoney(int) override { return 0; }
    void AddMoneyAccess(int, int, bool, bool) override {}
    void SubMoneyAccess(int, int, bool, bool) override {}

    // As the starter of a menu screen
    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;

    ShopMode Mode() const { return mode; }
    const List<Ref<ShopWrapperShortcut>>& Stock() const { return *itemList; }
    bool TransactionHappened() const { return transactionHappened; }

    // Boxes
    void Show() override;
    void Refresh();
    void ShowBackground();
    void CloseBackground();
    void ShowNameBox();
    void ShowBuySell();
    void ShowMode(ShopMode value);
    void ShowTypes();
    void ShowItems();
    void ShowDescription(const std::string& description, const std::string& name, Ref<GUIBox> origin);
    void ShowBuyCombatantInfo();
    void CloseItemSelection();
    void Cancel(Ref<GUIBox> origin);
    void CreateTypeChoices(const List<Ref<ShopWrapperShortcut>>& list);
    void CreateItemChoices(List<Ref<ShopWrapperShortcut>>& list, bool sort);
    void ChangeInfoPage(int change);
    void ChangeUserInfoPage(int change);
    void ChangeBuyCombatantInfoPage(int change);
    bool IsFocused();
    Ref<SortOption> GetCurrentSortingOption();
    Ref<GUIBox> BuySellBox() const { return buySellBox; }
    Ref<GUIBox> TypeBox() const { return typeBox; }
    Ref<GUIBox> ListBox() const { return listBox; }
    Ref<GUIBox> BuyCombatantInfoBox() const { return buyCombatantInfoBox; }
    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool ShowCancelButton(Ref<GUIBox> origin) override;
    bool Tick(Ref<GUIBox> origin) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

    void Dropped(Ref<DragInfo> drag) override;
    bool DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) override;
    bool DroppedToWorld(Vector3 position, Ref<DragInfo> drag) override;

protected:
    void OnConstructed() override;

private:
    // Trading
    void ChangeBlocks(int add);
    void StartPurchase(Ref<ShopWrapperShortcut> entry);
    /// The play trace's line that the shop, as it opens, has nothing to offer, and why; `kept` tells that its stock
    /// was kept from an earlier visit.
    void TraceNothingOffered(bool kept);
    /// The play trace's line that the entry chosen to buy is not bought, and why.
    void TraceNotBought(ShopWrapperShortcut& entry, const std::string& why);
    /// The play trace's line that the entry is listed inactive, and why; told once for each entry until it shows
    /// active or inactive for another cause, `why` being empty where it shows active.
    void TraceShownInactive(ShopWrapperShortcut& entry, const std::string& why);
    /// Why an entry of `price` is not bought with the buyer's money, in the play trace's words.
    std::string CostsMore(int price);
    void StartSale(Ref<ShopWrapperShortcut> entry);
    /// How many of a content the shop takes: -1 for any number.
    int GetAllowedCount(Ref<IShortcut> shortcut);
    bool IsIncluded(Ref<ShopWrapperShortcut> entry, const ContentKinds& kinds);
    bool MatchesType(Ref<ShopWrapperShortcut> entry, int typeID, bool checkParent);
    ContentKinds SellKinds() const;

    // Boxes
    Ref<GUIBox> OpenBox(int guiBoxID, bool controllable);
    Ref<ShopWrapperShortcut> SelectedItem();
    bool AnyBoxLeft();
    bool AnySelectionBoxLeft();
    void ShowInfoBox();
    void ShowUserInfoBox();
    void ChangeUser(int offset);
    void RenewInfoBox();
    /// Completes the way out, once no box of the shop is left.
    void CheckShopClosed();
    /// Completes the way back from the lists, once none of them is left.
    void CheckItemSelectionClosed();
    static void CloseBox(Ref<GUIBox> box);

    int shopID = 0;
    int factionID = -1;
    std::string shopSceneID;
    Ref<IEventStarter> starter;
    Ref<Combatant> combatant;
    bool locked = false;
    Ref<ShopSetting> setting;
    Ref<ShopLayout> layout;
    Ref<MenuScreen> menuScreen;
    Ref<MoveAIComponent> ownerMoveAI;  ///< Blocked while the shop is open.

    float buyMod = 1;
    float sellMod = 1;
    Ref<ShopData> shopData;
    /// The stock; on closing it becomes the stored shop's list itself.
    Ref<SharedList<Ref<ShopWrapperShortcut>>> itemList = Make<SharedList<Ref<ShopWrapperShortcut>>>();
    bool itemListSorted = false;
    ShopMode mode = ShopMode::Buy;
    std::optional<List<int>> sellItemTypes;  ///< Nothing when the shop buys every type.
    float occupiedSpace = 0;
    float totalSpace = 0;
    bool transactionHappened = false;
    bool open = true;  ///< Until the shop has closed.
    float lastTimestamp = -1;
    Ref<QuantitySelection> openQuantitySelection;
    Notify changed;

    List<Ref<GUIBox>> bgBox;
    bool generalBackground = false;  ///< The menu manager's shop background is shown for this shop.
    Ref<GUIBox> nameBox;
    Ref<GUIBox> buySellBox;
    Ref<GUIBox> typeBox;
    Ref<GUIBox> listBox;
    Ref<GUIBox> descriptionBox;
    Ref<GUIBox> infoBox;
    Ref<GUIBox> userInfoBox;
    Ref<GUIBox> buyCombatantInfoBox;
    bool closeFlag = false;     ///< The whole shop is closing.
    bool closeItemSel = false;  ///< The lists are closing.
    int currentBS = 0;
    List<Ref<ChoiceContent>> typeChoice;
    List<int> typeAction;
    int currentType = 0;
    List<Ref<ChoiceContent>> itemChoice;
    List<Ref<ShopWrapperShortcut>> items;  ///< One for each item choice; empty at the back button.
    int currentItem = 0;
    int infoPage = 0;
    int userInfoPage = 0;
    int buyCombatantInfoPage = 0;
    int currentSorting = 0;
    /// For each entry of the stock, why the play trace last told it is listed inactive; empty once it showed active.
    std::unordered_map<const ShopWrapperShortcut*, std::string> tracedInactive;
};

}  // namespace QarnFramework
