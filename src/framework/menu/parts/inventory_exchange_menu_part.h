#pragma once

#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/contents/quantity_callback.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/gui/text/header_texts.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/menu/parts/inventory_exchange_item_box.h"
#include "framework/menu/parts/type_browsing_options.h"

namespace QarnFramework::Menu::Parts {

/// Shows two inventories side by side and moves content between them: given between two inventories, bought from
/// and sold to a shop. The item types are chosen in a type box of the part's own, as tabs, with keys, or not at all.
class InventoryExchangeMenuPart : public BaseMenuPart,
                                  public TypeBrowsingOptions,
                                  public virtual IChoiceSimple,
                                  public virtual IChoiceDrop,
                                  public virtual ITabChoice,
                                  public virtual IDragOrigin,
                                  public virtual IQuantityCallback {
    QARN_DECLARE(InventoryExchangeMenuPart);

public:
    // The types
    bool tabsBox1 = true;
    bool tabsBox2 = true;
    MenuBoxDisplay display = MenuBoxDisplay::Multi;
    int guiBoxID = 0;
    bool showTransferAll = false;
    bool transferFromBox2 = true;
    bool transferAllFirst = false;
    Ref<ContentButton> transferAllButton;

    // The two sides
    Ref<InventoryExchangeItemBox> itemBox = MakeDefault();
    Ref<InventoryExchangeItemBox> itemBox2 = MakeDefault();
    bool useBoxSwitchKey = false;
    int boxSwitchKeyID = 0;
    GUIBoxAudioType boxSwitchKeyAudioType = GUIBoxAudioType::Accept;

    // Moving content
    Ref<QuantityCall> exchangeQuantity = MakeDefault();
    Ref<QuantityCall> buyQuantity = MakeDefault();
    Ref<QuantityCall> sellQuantity = MakeDefault();
    bool dropToWorld = false;
    bool dropRemove = false;
    Ref<QuantityCall> dropQuantity;
    bool showBuyQuestion = false;
    Ref<QuantityQuestionChoice> buyQuestion;
    bool showSellQuestion = false;
    Ref<QuantityQuestionChoice> sellQuestion;

    // Level points of equipment entries
    bool displayLevelPoints = false;
    HUDWrapperPlacement hudPlacement = HUDWrapperPlacement::IgnoreContent;
    List<Ref<HUDLevelPoints>> levelPointsElement;

    /// The two sides of the coming exchange.
    void Init(Ref<IInventoryExchange> inventory, Ref<IInventoryExchange> inventory2);

    // What the item boxes ask
    bool IsShop() const { return isShop; }
    int CurrencyID() const { return usedCurrencyID; }
    bool IsBuyAll() const;
    bool IsSellAll() const;
    /// The shop of the side that is one, or none.
    Ref<ShopScreen> GetShop() const;
    bool IsValidTypeSelected() const { return typeAction.HasIndex(current); }
    /// The action of the selected type entry, -1 when none is selected.
    int CurrentTypeAction() const { return typeAction.GetOr(current, -1); }
    int SelectedIndex() const { return current; }
    int FallbackItemTypeID() const { return fallbackTypeID; }
    const List<int>& ItemTypes() const { return itemTypes; }
    const List<Ref<ChoiceContent>>& TypeChoice() const { return typeChoice; }
    Ref<GUIBox> TypeBox() const { return box; }
    int CurrentParentType() const { return currentParentType; }
    int LastFocus() const { return lastFocus; }
    /// The partner of the other side than `side`.
    Ref<IInventoryExchange> OtherSide(Ref<InventoryExchangeItemBox> side) const;
    Ref<Combatant> MenuUser() const;
    bool PauseGame() const;

    // What the item boxes call
    void CreateTypeChoices();
    void Cancel(Ref<GUIBox> origin);
    /// Moves one entry from one side to the other.
    void Transfer(Ref<InventoryExchangeItemBox> from, Ref<InventoryExchangeItemBox> to, Ref<IShortcut> shortcut);
    /// Moves every listed entry of `from` to the other side at once.
    /// `items` is a copy of what `from` listed when the transfer began; a later listing of the box does not change it.
    void TransferAll(Ref<InventoryExchangeItemBox> from, List<Ref<IInventoryShortcut>> items);

    // The add steps of shop entries that do not go into an inventory
    bool BuyAbility(Ref<IShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent);
    bool BuyCombatant(Ref<IShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent);
    bool BuyQuest(Ref<IShortcut> shortcut, bool showNotification, bool showConsole, bool markNewContent);

    // What the screen calls
    void ResetSelection() override;
    bool ShowFirstDescription() override;
    bool FocusFirst() override;
    bool IsFocused() override;
    void Refresh() override;
    void Show(Ref<MenuScreen> owner) override;
    void ChangeCombatant(Ref<Combatant> old) override;
    void Close(bool closeImmediately) override;
    bool IsOpened() override;
    bool IsClosed() override;
    bool Controlable() override { return IsOpened(); }
    void CombatantChoiceClosed(bool canceled) override;
    QarnDataType TypeDataType() override;

    // The boxes' reports
    bool Tick(Ref<GUIBox> origin) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Show() override;
    void ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag, GUIBoxAudioType& playDropAudio) override;
    void TabChanged(int index, Ref<GUIBox> box) override;
    void Dropped(Ref<DragInfo> drag) override;
    bool DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) override;
    bool DroppedToWorld(Vector3 position, Ref<DragInfo> drag) override;
    void QuantityCallback(Ref<IShortcut> shortcut, int quantity, QuantitySelectionMode mode) override;

private:
    void CreateTypeList();
    void ShowTypes();
    void ShowItems(bool openFocused);
    void ShowDescription(Ref<GUIBox> origin);
    void FocusLastItemBox();
    void ChooseType(int index);
    void ChangeTypeKey(int change, Ref<GUIBox> origin);
    /// Closes both item boxes when the type box takes the focus back, as `Sequence` asks.
    void CloseItemBoxesInSequence();
    void CloseItemBoxes();
    /// The item box whose box is `origin`, or none.
    Ref<InventoryExchangeItemBox> SideOf(Ref<GUIBox> origin) const;
    Ref<InventoryExchangeItemBox> Other(Ref<InventoryExchangeItemBox> side) const;
    int SideNumber(Ref<InventoryExchangeItemBox> side) const { return side == itemBox2 ? 2 : 1; }
    void Subscribe(bool subscribe);
    /// The quantity record of a purchase from the shop side `from`; none for what is not a shop entry.
    Ref<QuantityData> BuyRecord(Ref<InventoryExchangeItemBox> from, Ref<InventoryExchangeItemBox> to,
                                Ref<IShortcut> shortcut, bool all);
    Ref<QuantityData> SellRecord(Ref<InventoryExchangeItemBox> from, Ref<InventoryExchangeItemBox> to,
                                 Ref<IShortcut> shortcut, bool all);
    Ref<QuantityData> GiveRecord(Ref<InventoryExchangeItemBox> from, Ref<InventoryExchangeItemBox> to,
                                 Ref<IShortcut> shortcut, bool all);
    /// The combatant that buys from the shop side.
    Ref<Combatant> Buyer() const;
    void CallQuantity(Ref<QuantityCall> call, Ref<QuantityData> data);

    Ref<GUIBox> box;
    int current = 0;
    int lastFocus = 1;
    bool inActionRefresh = false;
    bool isShop = false;
    int usedCurrencyID = 0;
    Ref<QuantitySelection> openQuantitySelection;
    List<Ref<ChoiceContent>> typeChoice;
    List<int> typeAction;
    Ref<ChoiceContent> transferAllContent;
    List<int> itemTypes;
    int currentParentType = -1;
    int fallbackTypeID = -1;
    OrderedMap<int, int> lastTypeSelection;
    /// The partners that hear of `MarkRefresh`, one entry for each subscription.
    List<Ref<IInventoryExchange>> subscribed;
};

}  // namespace QarnFramework::Menu::Parts
