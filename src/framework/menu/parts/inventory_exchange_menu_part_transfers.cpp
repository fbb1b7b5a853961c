/*
 * Carries out the moves between the two item boxes: buying from a shop side, selling to it, giving
 * between inventories, and dropping an entry out of the menu. Each move is packed into a
 * QuantityData record that holds the limits, the prices and the add, remove and money steps bound
 * to the partners. A single move usually passes its record to a quantity selection, while moving
 * everything executes the records directly. Which record is built depends on which side is a shop.
 * Drag and drop resolves its boxes to sides and then joins the same path.
 */
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/inventory/inventory_exchange.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/items/trade/shop_screen.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/menu/parts/inventory_exchange_menu_part.h"

namespace QarnFramework::Menu::Parts {

namespace {

// Stands for no limit inside the quantity sums. Being the largest int, it drops out of any
// std::min with a real limit.
constexpr int kUnlimited = std::numeric_limits<int>::max();

/// How many of an offer the buyer's money pays for; a price below 1 sets no limit.
int MoneyLimit(int money, int price) {
    // The check also keeps a price of 0 out of the division. With 300 money, a price of 100 gives
    // 3 and a price of 0 gives kUnlimited.
    return price >= 1 ? Divide(money, price) : kUnlimited;
}

}  // namespace

void InventoryExchangeMenuPart::CallQuantity(Ref<QuantityCall> call, Ref<QuantityData> data) {
    // An unset call falls back to the default handling. The returned selection is kept in
    // openQuantitySelection and replaces the one stored before.
    openQuantitySelection = call ? call->Call(data) : QuantityCall::CallDefault(data);
}

// The bound add steps receive only the shortcut and flags, so they look up the buyer here when
// they run. It is the combatant of whichever side is not the shop.
Ref<Combatant> InventoryExchangeMenuPart::Buyer() const {
    return itemBox->IsShop() ? itemBox2->Combatant() : itemBox->Combatant();
}

// The shop has no money of its own: what it is paid and what it pays goes nowhere.
Ref<QuantityData> InventoryExchangeMenuPart::BuyRecord(Ref<InventoryExchangeItemBox> from,
                                                       Ref<InventoryExchangeItemBox> to, Ref<IShortcut> shortcut,
                                                       bool all) {
    auto offer = As<ShopWrapperShortcut>(shortcut);
    // Entries that are not shop offers yield no record, and both callers test for that before
    // using the result.
    if (!offer) {
        return {};
    }
    auto shop = from->Inventory();
    auto buyer = to->Inventory();
    auto combatant = to->Combatant();
    const int money = buyer->GetMoney(usedCurrencyID);
    const int unitPrice = offer->BuyPrice(combatant);
    const int limit = MoneyLimit(money, unitPrice);
    // A stock of -1 means unlimited. With 300 money and a price of 100 the limit is 3: a stock of
    // 5 gives a wanted quantity of 3, a stock of 2 gives 2, and a stock of -1 gives 3 for a single
    // choice but 1 when taking all.
    const int stock = offer->Quantity();
    int maxQuantity = 0;
    int available = 0;
    AddQuantity add;
    if (offer->IsAbility() || offer->IsQuest()) {
        maxQuantity = 1;
        available = 1;
        if (offer->IsAbility()) {
            add = QARN_BIND(this, BuyAbility);
        } else {
            add = QARN_BIND(this, BuyQuest);
        }
    } else {
        // Taking all at once takes one of an unlimited stock; a single choice may take what the money pays for.
        const int wanted = std::min(stock != -1 ? stock : all ? 1 : kUnlimited, limit);
        // Combatants do not go into the buyer's inventory, so its allowed quantity is not asked;
        // MostHired caps them further down instead.
        if (offer->IsCombatant()) {
            maxQuantity = wanted;
            add = QARN_BIND(this, BuyCombatant);
        } else {
            maxQuantity = buyer->GetAllowedQuantity(offer, wanted);
            available = shop->GetCount(offer);
            add = QARN_BIND(buyer, AddAccess);
        }
        // A free offer without a stock limit would otherwise hand over as many as an int holds.
        if (maxQuantity == kUnlimited) {
            maxQuantity = 1;
        }
        // This follows the replacement of kUnlimited, so MostHired is given 1 for a free,
        // unlimited offer rather than the largest int.
        if (offer->IsCombatant()) {
            maxQuantity = ShopScreen::MostHired(offer, maxQuantity);
        }
    }
    auto question = !all && showBuyQuestion ? buyQuestion : Ref<QuantityQuestionChoice>();
    // A single purchase reports back to this part through the callback; taking all passes none,
    // and no question either. A negative price is raised to 0, in line with MoneyLimit, which sets
    // no limit for it.
    return Make<QuantityData>(combatant, PauseGame(), all ? Ref<IQuantityCallback>() : Ref<IQuantityCallback>(this),
                              shortcut, maxQuantity, available, usedCurrencyID, money, std::max(unitPrice, 0),
                              QuantitySelectionMode::Buy, add, QARN_BIND(shop, RemoveAccess),
                              QARN_BIND(shop, AddMoneyAccess), QARN_BIND(buyer, SubMoneyAccess), question);
}

Ref<QuantityData> InventoryExchangeMenuPart::SellRecord(Ref<InventoryExchangeItemBox> from,
                                                        Ref<InventoryExchangeItemBox> to, Ref<IShortcut> shortcut,
                                                        bool all) {
    auto seller = from->Inventory();
    auto shop = to->Inventory();
    auto combatant = from->Combatant();
    const int maxQuantity = all ? shortcut->Quantity() : shop->GetAllowedQuantity(shortcut, -1);
    auto question = !all && showSellQuestion ? sellQuestion : Ref<QuantityQuestionChoice>();
    // The money steps are mirrored against a purchase: the seller is credited and the shop is
    // debited.
    return Make<QuantityData>(combatant, PauseGame(), all ? Ref<IQuantityCallback>() : Ref<IQuantityCallback>(this),
                              shortcut, maxQuantity, seller->GetCount(shortcut), usedCurrencyID,
                              seller->GetMoney(usedCurrencyID), shortcut->SellPrice(combatant),
                              QuantitySelectionMode::Sell, QARN_BIND(shop, AddAccess), QARN_BIND(seller, RemoveAccess),
                              QARN_BIND(seller, AddMoneyAccess), QARN_BIND(shop, SubMoneyAccess), question);
}

Ref<QuantityData> InventoryExchangeMenuPart::GiveRecord(Ref<InventoryExchangeItemBox> from,
                                                        Ref<InventoryExchangeItemBox> to, Ref<IShortcut> shortcut,
                                                        bool all) {
    auto giver = from->Inventory();
    auto receiver = to->Inventory();
    auto combatant = from->Combatant();
    // No money steps are bound, so the price in the record is not charged through it.
    return Make<QuantityData>(combatant, PauseGame(), all ? Ref<IQuantityCallback>() : Ref<IQuantityCallback>(this),
                              shortcut, receiver->GetAllowedQuantity(shortcut, -1), giver->GetCount(shortcut),
                              usedCurrencyID, receiver->GetMoney(usedCurrencyID), shortcut->BuyPrice(combatant),
                              QuantitySelectionMode::Give, QARN_BIND(receiver, AddAccess),
                              QARN_BIND(giver, RemoveAccess));
}

// Moving one entry

void InventoryExchangeMenuPart::Transfer(Ref<InventoryExchangeItemBox> from, Ref<InventoryExchangeItemBox> to,
                                         Ref<IShortcut> shortcut) {
    if (!from || !to || !shortcut || !from->Inventory() || !to->Inventory()) {
        return;
    }
    lastFocus = SideNumber(from);
    // The source is tested first, so a shop as source always means a purchase, whatever the other
    // side is.
    if (from->IsShop()) {
        auto data = BuyRecord(from, to, shortcut, /*all=*/false);
        if (!data) {
            return;
        }
        // The cast cannot fail here, because BuyRecord returns a record only for a
        // ShopWrapperShortcut.
        auto offer = As<ShopWrapperShortcut>(shortcut);
        // These offers are limited to one, which leaves no quantity to choose, so the selection is
        // skipped.
        if (offer->IsAbility() || offer->IsQuest()) {
            data->Execute();
        } else {
            CallQuantity(buyQuantity, data);
        }
    } else if (to->IsShop()) {
        CallQuantity(sellQuantity, SellRecord(from, to, shortcut, /*all=*/false));
    } else {
        CallQuantity(exchangeQuantity, GiveRecord(from, to, shortcut, /*all=*/false));
    }
}

// Every record runs at once with its whole quantity; the boxes follow the partners' change notices.
void InventoryExchangeMenuPart::TransferAll(Ref<InventoryExchangeItemBox> from, List<Ref<IInventoryShortcut>> items) {
    if (!from || !from->Inventory()) {
        return;
    }
    auto to = Other(from);
    lastFocus = SideNumber(from);
    if (!to->Inventory()) {
        return;
    }
    // Each record is built only after the previous one has executed, so money and room are read
    // afresh. If one purchase leaves 100 money, the next entry at a price of 100 is limited to 1.
    // Building all records first would work with outdated limits.
    for (auto item : items) {
        if (!item) {
            continue;
        }
        Ref<QuantityData> data;
        if (from->IsShop()) {
            data = BuyRecord(from, to, item, /*all=*/true);
        } else if (to->IsShop()) {
            // Entries that cannot be sold get no record and are passed over, while the rest still
            // move.
            data = item->Sellable() ? SellRecord(from, to, item, /*all=*/true) : Ref<QuantityData>();
        } else {
            data = GiveRecord(from, to, item, /*all=*/true);
        }
        if (!data || data->maxQuantity < 1) {
            continue;
        }
        // No selection runs here to fill in the quantity, so it has to be set before Execute.
        data->quantity = data->maxQuantity;
        data->Execute();
    }
}

// The add steps of shop entries

bool InventoryExchangeMenuPart::BuyAbility(Ref<IShortcut> shortcut, bool showNotification, bool showConsole,
                                           bool /*markNewContent*/) {
    return ShopScreen::LearnOffer(Buyer(), shortcut, showNotification, showConsole);
}

bool InventoryExchangeMenuPart::BuyCombatant(Ref<IShortcut> shortcut, bool showNotification, bool showConsole,
                                             bool /*markNewContent*/) {
    return ShopScreen::HireOffer(Buyer(), shortcut, showNotification, showConsole);
}

bool InventoryExchangeMenuPart::BuyQuest(Ref<IShortcut> shortcut, bool showNotification, bool showConsole,
                                         bool /*markNewContent*/) {
    return ShopScreen::TakeQuestOffer(shortcut, showNotification, showConsole);
}

// Drag and drop

void InventoryExchangeMenuPart::ChoiceDropped(int /*index*/, Ref<GUIBox> origin, Ref<DragInfo> drag,
                                              GUIBoxAudioType& playDropAudio) {
    Ref<ShortcutHUDWrapper> wrapper;
    if (origin.IsNull() || !drag || !drag->IsShortcut(wrapper)) {
        return;
    }
    auto shortcut = wrapper->Shortcut();
    // Shop offers are accepted only while the part works as a shop; other shortcuts must be
    // inventory ones.
    if (!ShortcutHelper::IsInventoryShortcut(shortcut) && !(isShop && Is<ShopWrapperShortcut>(shortcut))) {
        return;
    }
    // An inactive entry is refused with the fail sound. A drag that carries no choice content
    // skips this test.
    if (Ref<ChoiceContent> choice; drag->IsChoiceContent(choice) && !choice->Active()) {
        playDropAudio = GUIBoxAudioType::Fail;
        return;
    }
    auto target = SideOf(origin);
    auto source = SideOf(drag->BoxOrigin());
    // A drag from outside the two item boxes has no source side, and a drop onto its own side
    // moves nothing. Both leave the drop sound as it was.
    if (!target || !source || target == source) {
        return;
    }
    playDropAudio = target->dragTransferAudio;
    Transfer(source, target, shortcut);
}

bool InventoryExchangeMenuPart::DroppedToWorld(Vector3 /*position*/, Ref<DragInfo> drag) {
    Ref<ShortcutHUDWrapper> wrapper;
    // Returning false tells the caller that this part did not take the drop.
    if (!dropToWorld || !drag || !drag->IsShortcut(wrapper)) {
        return false;
    }
    auto shortcut = wrapper->Shortcut();
    auto side = SideOf(drag->BoxOrigin());
    if (!shortcut || !shortcut->IsDropable() || !side || !side->Inventory()) {
        return false;
    }
    lastFocus = SideNumber(side);
    auto partner = side->Inventory();
    auto combatant = side->Combatant();
    // Either step takes the content from the partner, through RemoveAccess or DropAccess. The
    // record's mode below follows the same flag, and its add step stays empty because no other
    // side receives anything.
    RemoveQuantity remove;
    if (dropRemove) {
        remove = QARN_BIND(partner, RemoveAccess);
    } else {
        remove = QARN_BIND(partner, DropAccess);
    }
    auto data = Make<QuantityData>(
        combatant, PauseGame(), Ref<IQuantityCallback>(this), shortcut, shortcut->Quantity(),
        partner->GetCount(shortcut), usedCurrencyID, partner->GetMoney(usedCurrencyID), shortcut->BuyPrice(combatant),
        dropRemove ? QuantitySelectionMode::Remove : QuantitySelectionMode::Drop, AddQuantity(), remove);
    // Unlike the other quantity calls, dropQuantity has no default object, so while unset it uses
    // the default handling in CallQuantity.
    CallQuantity(dropQuantity, data);
    return true;
}

void InventoryExchangeMenuPart::Dropped(Ref<DragInfo> /*drag*/) {
    MarkRefresh();
}

bool InventoryExchangeMenuPart::DroppedOnCombatant(Ref<Combatant> /*combatant*/, Ref<DragInfo> /*drag*/) {
    return false;
}

}  // namespace QarnFramework::Menu::Parts
