#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/items/fwd.h"
#include "framework/items/inventory/inventory_access_settings.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework::Menu::Parts {

/// One side of an inventory exchange: the partner it shows, the box it shows it in and the entries, priced and
/// activated for a trade with a shop. Moving content is the exchange part's work.
class InventoryExchangeItemBox : public BaseData {
    QARN_DECLARE(InventoryExchangeItemBox);

public:
    int guiBoxID = 0;
    bool startFocused = false;
    bool showItemPortraits = false;
    int itemPortraitTypeID = 0;
    Ref<AdvancedContentSorter> contentSorter = MakeDefault();
    Ref<InventoryAccessSettings> inventoryAccess = MakeDefault();
    bool addUnsellable = false;
    std::string spaceFormat = "0";
    std::string percentFormat = "0.0";
    Ref<AddBackButton> backButton = MakeDefault();
    bool showTransferAll = false;
    bool transferAllFirst = false;
    Ref<ContentButton> transferAllButton;
    bool useTitle = false;
    List<std::string> title;
    List<std::string> message = PerLanguage("");
    bool useEmptyMessage = false;
    List<std::string> emptyMessage = PerLanguage("");
    bool useNewContentLayout = false;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);
    Ref<ContentLayout> newContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);
    bool enableDrag = false;
    bool enableClick = false;
    int clickCount = 2;
    bool enableTooltip = false;
    bool dragInactive = false;
    GUIBoxAudioType dragTransferAudio = GUIBoxAudioType::Accept;
    Ref<HeaderTexts> headerTexts = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    /// Binds the side to its part and its partner.
    void Init(Ref<InventoryExchangeMenuPart> parent, Ref<IInventoryExchange> inventory);

    Ref<IInventoryExchange> Inventory() const { return inventory; }
    /// The partner's owner, or the screen's user for a partner without one.
    Ref<QarnFramework::Combatant> Combatant() const;
    bool IsShop() const { return isShop; }
    Ref<GUIBox> Box() const { return box; }
    void SetBox(Ref<GUIBox> value) { box = value; }
    int SelectedIndex() const { return current; }
    void SetSelectedIndex(int value) { current = value; }
    /// The listed content, parallel to the entries; the transfer-all and back entries hold none.
    const List<Ref<IInventoryShortcut>>& Items() const { return items; }
    const List<Ref<ChoiceContent>>& ItemChoice() const { return itemChoice; }
    bool IsValidItemSelected() const { return itemChoice.HasIndex(current); }
    Ref<IInventoryShortcut> SelectedItem() const { return items.GetOr(current); }

    // The types this side offers
    void GetItemTypes(int currentParentType, List<int>& list);
    bool HasNewItemTypes(const List<int>& types);
    bool HasItemType(int itemTypeID, bool checkNewContent);

    /// Lists the content and shows or updates the box.
    void ShowItems(bool openFocused);
    /// True when the chosen entry is content to move; the transfer-all and back entries are handled here.
    bool ChoiceSelected(int index);
    void SelectionChanged(int index);
    void ShowDescription();
    void ShowPreview();
    void UnmarkView();
    void UnmarkSelection();
    void CheckDataChanged();
    /// The name of the shown item type.
    std::string GetItemTypeName();

private:
    /// Whether types count their sub types' content, as a type box or merged sub types ask.
    bool CheckSubTypes() const;
    bool OnlySellable() const;
    /// This side is the customer of a shop exchange.
    bool IsCustomer() const;
    void CollectContent();
    void CreateItemChoices();
    void PriceEntry(Ref<ChoiceContent> entry, Ref<IInventoryShortcut> item);
    std::string ReplaceCodes(const std::string& text);
    int TransferAllIndex() const;

    Ref<InventoryExchangeMenuPart> parent;
    Ref<IInventoryExchange> inventory;
    Ref<QarnFramework::Combatant> combatant;
    bool isShop = false;
    Ref<GUIBox> box;
    int current = 0;
    List<Ref<IInventoryShortcut>> items;
    List<Ref<ChoiceContent>> itemChoice;
};

}  // namespace QarnFramework::Menu::Parts
