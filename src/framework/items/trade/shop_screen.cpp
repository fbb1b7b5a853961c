/*
 * Runs a shop while it is open: it builds or restores the stock, prices offers and serves as one
 * side of the exchange between shop and user. OnConstructed fills itemList through AddToList,
 * raises the blocks and shows the screen; CloseShop saves the stock, lifts the same blocks and
 * tells the starter. StartPurchase and StartSale pack limits, prices and callbacks into a
 * QuantityData, whose steps come back through AddAccess, RemoveAccess or the Buy methods. Space
 * use in occupiedSpace goes through CheckSpace, so each change of the stock has to be booked
 * there.
 */
#include "framework/items/trade/shop_screen.h"

#include "engine/storage/input_limits.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"
#include "framework/game/audio/play_music.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shop_ability_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/trade/shop_layout.h"
#include "framework/items/trade/shop_setting.h"
#include "framework/items/trade/shop_stock.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(ShopScreen, Managed) {
    QARN_HOLDS(starter, combatant, setting, layout, menuScreen, ownerMoveAI, shopData, itemList, openQuantitySelection,
               changed, bgBox, nameBox, buySellBox, typeBox, listBox, descriptionBox, infoBox, userInfoBox,
               buyCombatantInfoBox, typeChoice, itemChoice, items);
}

namespace {

Ref<Combatant> ShopLeader() {
    // Without an active group the result is empty, so the screen can open with no user; methods
    // that use combatant have to allow for that.
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

// Unwraps a shop entry to its content and passes other shortcuts through as they are. A wrapper
// without content gives an empty result, which callers test before they look at its kind.
Ref<IShortcut> Offered(Ref<IShortcut> shortcut) {
    auto entry = As<ShopWrapperShortcut>(shortcut);
    return entry ? entry->Shortcut() : shortcut;
}

bool TakesAnyQuantity(Ref<IShortcut> content) {
    // These kinds take up no space in the stock, so GetAllowedCount and CanCollect accept them
    // before any space is worked out.
    return Is<MoneyShortcut>(content) || Is<AIBehaviourShortcut>(content) || Is<AIRulesetShortcut>(content) ||
           Is<CraftingRecipeShortcut>(content);
}

bool IsGoods(Ref<IShortcut> content) {
    return Is<ItemShortcut>(content) || Is<EquipShortcut>(content);
}

}  // namespace

// Only stores the arguments. Everything that needs the registries or hands out this screen waits
// for OnConstructed.
ShopScreen::ShopScreen(Ref<IEventStarter> starter, int shopID, const std::string& shopSceneID, int factionID)
    : shopID(shopID), factionID(factionID), shopSceneID(shopSceneID), starter(starter) {}

// Opening

void ShopScreen::OnConstructed() {
    Managed::OnConstructed();
    setting = Qarn::Shops()->Get(shopID);
    layout = Qarn::ShopLayouts()->Get(setting->layoutID);
    // A setting that names no existing layout still gets a default one, so the rest of the class
    // reads layout without testing it.
    if (!layout) {
        layout = Make<ShopLayout>();
    }
    // sellItemTypes left empty means that things of any type can be sold; CanCollect and the
    // inventory queries then skip or receive no type filter.
    if (!setting->sellAllItemTypes) {
        sellItemTypes = setting->sellItemTypeID;
    }
    combatant = ShopLeader();
    Register();

    // A negative factionID stands for a shop without a faction. A group of the shop's own faction
    // also leaves sellMod and buyMod as they were, so only buyers from another faction get
    // modified prices here.
    if (factionID >= 0) {
        auto group = Qarn::Game()->ActiveGroup();
        if (group && group->FactionID() != factionID) {
            Qarn::Game()->Faction()->GetPriceModifiers(factionID, group->FactionID(), sellMod, buyMod);
        }
    }

    auto scenes = Qarn::Game()->Scene();
    if (setting->saveShop && !shopSceneID.empty()) {
        shopData = scenes->GetShop(shopSceneID);
    }
    // Remembered before the stock is built, because afterwards shopData is set in both cases and
    // the trace could no longer tell a saved stock from a new one.
    const bool kept = static_cast<bool>(shopData);
    // The offers are rolled only when no saved stock was found. A shop with saveShop therefore
    // keeps its earlier offers on the next visit, including what was sold to it, rather than
    // drawing a new list.
    if (!shopData) {
        List<Ref<ShopWrapperShortcut>> stock;
        setting->GetItemList(stock);
        for (auto entry : stock) {
            MarkNewContent(entry);
            SetTimestamp(entry);
        }
        float limit = 0;
        // A fixed limit is worked out once and stored with the stock. With recalculateLimit, 0 is
        // stored instead and the current value is added below at each opening: 0 stored and a
        // formula giving 50 make a totalSpace of 50.
        if (setting->useSpaceLimit && !setting->recalculateLimit && setting->spaceLimit) {
            limit = setting->spaceLimit->GetValue(combatant, combatant);
        }
        shopData = Make<ShopData>(limit, Make<SharedList<Ref<ShopWrapperShortcut>>>(stock));
    }
    if (setting->useSpaceLimit) {
        totalSpace = shopData->SpaceLimit();
        if (setting->recalculateLimit && setting->spaceLimit) {
            totalSpace += setting->spaceLimit->GetValue(combatant, combatant);
        }
    }
    // Nothing leaves the stock or moves in it while it is filled.
    OfferStacks stacks(*itemList);
    for (auto entry : List<Ref<ShopWrapperShortcut>>(shopData->Items())) {
        // totalSpace must be final by now, since AddToList refuses offers that no longer fit.
        // Offers are taken in list order, so a large early one can use up the room of later ones.
        AddToList(entry, &stacks);
    }
    if (itemList->Count() == 0 && PlayTrace::Events()) {
        TraceNothingOffered(kept);
    }

    ChangeBlocks(1);
    Show();
}

// The blocks, the pause and the time scale, raised with 1 and lifted with -1.
void ShopScreen::ChangeBlocks(int add) {
    // Calls must come in pairs, 1 on opening and -1 on closing, and both read the same flags of
    // the setting. A flag that changed in between would leave a block raised or lift one that was
    // never set.
    auto control = Qarn::Control();
    if (setting->blockControl) {
        control->SetShopBlock(add);
    }
    if (setting->blockMoveAI) {
        control->SetBlockMoveAI(add);
    } else if (setting->blockOwnerMoveAI) {
        // The component is looked up only when blocking and then kept, so closing releases exactly
        // the one that was blocked. This branch is passed over when blockMoveAI is set, as that
        // goes through the control handler instead.
        if (add > 0 && starter && starter->WorldObject()) {
            ownerMoveAI = ComponentHelper::GetInChildren<MoveAIComponent>(starter->WorldObject());
        }
        if (ownerMoveAI) {
            ownerMoveAI->SetBlocked(add > 0);
        }
        if (add < 0) {
            ownerMoveAI = {};
        }
    }
    if (setting->blockControlMaps) {
        control->SetBlockControlMaps(add);
    }
    auto game = Qarn::Game();
    if (setting->pauseGame) {
        // Pausing takes precedence over the time scale: with pauseGame set, setTimeScale has no
        // effect.
        game->PauseGame(add > 0, setting->pauseTime, setting->freezePause);
    } else if (setting->setTimeScale) {
        if (add > 0) {
            setting->setQarnScale ? game->SetTimeScale(setting->timeScale)
                                  : game->SetEngineTimeScale(setting->timeScale);
        } else {
            setting->setQarnScale ? game->ResetTimeScale() : game->ResetEngineTimeScale();
        }
    }
}

// The user

void ShopScreen::SetUser(Ref<Combatant> value) {
    if (value == combatant) {
        return;
    }
    // Has to run while combatant is still the old user. After the assignment it would unbind from
    // the new user's inventory, and the old one would go on refreshing this screen.
    Unregister();
    combatant = value;
    Register();
    Refresh();
}

void ShopScreen::Register() {
    if (combatant) {
        combatant->Inventory()->Changed() += QARN_BIND(this, Refresh);
    }
}

void ShopScreen::Unregister() {
    if (combatant) {
        combatant->Inventory()->Changed() -= QARN_BIND(this, Refresh);
    }
}

// Prices

bool ShopScreen::IsBuyAll() {
    return layout->buyQuantity && layout->buyQuantity->type == QuantityType::All;
}

bool ShopScreen::IsSellAll() {
    return layout->sellQuantity && layout->sellQuantity->type == QuantityType::All;
}

int ShopScreen::GetModifiedBuyPrice(Ref<Combatant> user, int price) {
    // A modifier in the setting replaces the faction's buyMod, it is not multiplied with it. The
    // factor comes first, then the exchange, then the rounding: price 100 with factor 1.5 enters
    // ExchangeCurrency as 150, and the rounding sees the exchanged amount.
    const float factor = setting->useBuyPriceModifier && setting->buyPriceModifier
                             ? setting->buyPriceModifier->GetValue(user, user)
                             : buyMod;
    const float value = setting->ExchangeCurrency(factor * static_cast<float>(price));
    return ToInt(ValueHelper::GetRounded(value, setting->buyPriceRounding));
}

int ShopScreen::GetModifiedSellPrice(Ref<Combatant> user, int price) {
    // Mirrors GetModifiedBuyPrice with the selling modifier, sellMod and the selling rounding. A
    // change to the order of steps in one belongs in the other as well.
    const float factor = setting->useSellPriceModifier && setting->sellPriceModifier
                             ? setting->sellPriceModifier->GetValue(user, user)
                             : sellMod;
    const float value = setting->ExchangeCurrency(factor * static_cast<float>(price));
    return ToInt(ValueHelper::GetRounded(value, setting->sellPriceRounding));
}

void ShopScreen::SetItemShop(const List<Ref<ShopWrapperShortcut>>& list) {
    for (auto entry : list) {
        if (entry) {
            entry->SetShop(this);
        }
    }
}

// The stock

void ShopScreen::SetTimestamp(Ref<ShopWrapperShortcut> entry) {
    float time = Qarn::Game()->GameTime();
    // Keeps timestamps strictly rising even when several entries are added at the same game time.
    // Three entries at time 10 get 10, 10.01 and 10.02, so their order of arrival can still be
    // told apart.
    if (time <= lastTimestamp) {
        time = lastTimestamp + 0.01f;
    }
    lastTimestamp = time;
    entry->SetTimestamp(time);
}

void ShopScreen::MarkNewContent(Ref<ShopWrapperShortcut> entry) {
    auto content = entry->Shortcut();
    // Both the kind and the ID have to match for an entry to count as already held; an equal ID of
    // another kind does not. Held content is marked as a further add, other content as a first
    // one.
    const bool held = content && itemList->Any([&](Ref<ShopWrapperShortcut> other) {
        auto theirs = other->Shortcut();
        return theirs && other->IsSameType(entry) && theirs->ID() == content->ID();
    });
    if (held) {
        entry->MarkEachAdd();
    } else {
        entry->MarkFirstAdd();
    }
}

// An offer whose content did not load would stand empty in the stock.
bool ShopScreen::AddToList(Ref<ShopWrapperShortcut> entry, OfferStacks* stacks) {
    if (!entry || !entry->Shortcut()) {
        return false;
    }
    // Books the space as well as testing it, so it comes after the content test and no refusal may
    // follow it. Otherwise occupiedSpace would count an offer that is not in the stock.
    if (!CheckSpace(entry->GetOccupiedSpace(entry->Quantity()), /*add=*/true)) {
        return false;
    }
    entry->SetShop(this);
    const int before = itemList->Count();
    ShortcutHelper::Add(itemList->Items(), entry, setting->useInventoryAddType, stacks);
    // An offer that splits into units stands in the stock as copies, which sell at the shop's prices as well. What is
    // added stands last; an offer stacked onto one already there adds nothing.
    const auto added = itemList->Slice(before, itemList->Count() - before);
    SetItemShop(added);
    if (stacks) {
        for (const Ref<ShopWrapperShortcut>& offer : added) {
            stacks->Keep(offer);
        }
    }
    // The new entries sit at the end of the list, so any earlier sorting no longer holds.
    itemListSorted = false;
    return true;
}

bool ShopScreen::CheckSpace(float space, bool add) {
    if (!setting->useSpaceLimit) {
        // Space is counted even without a limit, but then nothing is refused.
        if (add) {
            occupiedSpace += space;
        }
        return true;
    }
    // With 8 of 10 occupied, 2 more fit and 3 do not. Zero or negative space passes even when the
    // stock is already over its limit, so removing something can always be booked.
    const bool fits = occupiedSpace + space <= totalSpace || space <= 0;
    if (fits && add) {
        occupiedSpace += space;
    }
    return fits;
}

int ShopScreen::GetAllowedCount(Ref<IShortcut> shortcut) {
    // Returns -1 for no limit, 0 for content the shop does not take, and otherwise how many fit in
    // the remaining space. Callers must test for a negative result before they compare it with a
    // quantity.
    auto content = Offered(shortcut);
    if (!content) {
        return 0;
    }
    if (TakesAnyQuantity(content)) {
        return -1;
    }
    if (IsGoods(content)) {
        if (!setting->useSpaceLimit) {
            return -1;
        }
        auto goods = As<IInventoryShortcut>(content);
        // Any negative answer, and goods that are no inventory shortcut, end up as -1, so callers
        // meet a single value for no limit.
        const int fit = goods ? goods->GetQuantityForSpace(totalSpace - occupiedSpace) : -1;
        return fit < 0 ? -1 : fit;
    }
    return 0;
}

int ShopScreen::GetAllowedQuantity(Ref<IShortcut> shortcut, int quantity) {
    // A quantity of -1 asks for all that the shortcut holds. If it holds 5 and 3 are allowed, the
    // result is 3; if the allowed count is -1, it is 5.
    if (quantity == -1 && shortcut) {
        quantity = shortcut->Quantity();
    }
    const int allowed = GetAllowedCount(shortcut);
    return allowed < 0 || allowed >= quantity ? quantity : allowed;
}

bool ShopScreen::CanCollect(Ref<IShortcut> shortcut, int quantity) {
    if (!shortcut) {
        return false;
    }
    if (sellItemTypes) {
        auto entry = As<ShopWrapperShortcut>(shortcut);
        auto stored = As<IInventoryShortcut>(entry ? entry->Shortcut() : shortcut);
        // The item type is read from the wrapper if there is one, then from an inventory shortcut,
        // and only then from the shortcut's own TypeID. The filter runs first, so content of an
        // unwanted type is refused however much room there is.
        const int type = entry ? entry->ItemTypeID() : (stored ? stored->ItemTypeID() : shortcut->TypeID());
        if (!sellItemTypes->Contains(type)) {
            return false;
        }
    }
    if (quantity == -1) {
        quantity = shortcut->Quantity();
    }
    auto content = Offered(shortcut);
    if (!content) {
        return false;
    }
    if (TakesAnyQuantity(content)) {
        return true;
    }
    if (IsGoods(content)) {
        auto goods = As<IInventoryShortcut>(content);
        // Only tests the space and books nothing; AddToList does that when the thing really
        // arrives. All of the quantity must fit, so 5 with room for 3 gives false rather than a
        // part.
        return goods && CheckSpace(goods->GetOccupiedSpace(quantity), /*add=*/false) &&
               GetAllowedQuantity(content, quantity) >= quantity;
    }
    return false;
}

List<Ref<ShopWrapperShortcut>> ShopScreen::GetSellable() {
    List<Ref<ShopWrapperShortcut>> list;
    if (combatant) {
        combatant->Inventory()->GetSellable(list, SellKinds(), sellItemTypes);
    }
    // The entries come from the user's inventory, so they need this shop set before they can be
    // priced by it. Without a user the list stays empty.
    SetItemShop(list);
    return list;
}

bool ShopScreen::HasSellable() {
    // Uses the same kinds and types as GetSellable, so that both agree on whether there is
    // anything to sell.
    return combatant && combatant->Inventory()->HasSellable(SellKinds(), sellItemTypes);
}

ContentKinds ShopScreen::SellKinds() const {
    auto kinds = ContentKinds::All();
    // Money is what the shop pays with, so it is not listed among the things to sell.
    kinds.money = false;
    return kinds;
}

// Starting a trade

void ShopScreen::StartPurchase(Ref<ShopWrapperShortcut> entry) {
    auto user = combatant;
    if (!entry || !user) {
        return;
    }
    // Checked ahead of the price: an offer that is hindered for another reason is traced with that
    // reason, even if the user could not pay for it either.
    if (const char* why = entry->BuyHindrance(user)) {
        TraceNotBought(*entry, why);
        return;
    }
    auto inventory = user->Inventory();
    int price = entry->BuyPrice(user);
    const int money = inventory->GetMoney(setting->currencyID);
    // Nothing is handed over that the user cannot pay for.
    if (price > money) {
        if (PlayTrace::Events()) {
            TraceNotBought(*entry, CostsMore(price));
        }
        return;
    }
    // A price below 1 sets no bound by money, which the largest int stands for. The branches below
    // have to replace that value before it reaches a quantity selection.
    int maxQuantity = price >= 1 ? Divide(money, price) : std::numeric_limits<int>::max();
    price = std::max(price, 0);
    const int stock = entry->Quantity();
    const auto question = layout->showBuyQuestion ? layout->buyQuestion : Ref<QuantityQuestionChoice>();
    const auto removeStep = QARN_BIND(this, RemoveAccess);
    const auto moneyStep = QARN_BIND(inventory, SubMoneyAccess);
    // Holds what all kinds of offers share; only the limits and the add step differ. It captures
    // by reference, so it sees the price after it was raised to at least 0.
    const auto make = [&](int most, int available, AddQuantity add) {
        return Make<QuantityData>(user, setting->pauseGame, Ref<IQuantityCallback>(this), Ref<IShortcut>(entry), most,
                                  available, setting->currencyID, money, price, QuantitySelectionMode::Buy, add,
                                  removeStep, MoneyQuantity(), moneyStep, question);
    };
    // A stock of -1 is unlimited and does not lower the maximum. With money 100, price 30 and a
    // stock of 2, the stock decides and 2 can be bought.
    if (stock != -1) {
        maxQuantity = std::min(maxQuantity, stock);
    }
    if (entry->IsAbility()) {
        // Abilities and quests go one at a time, so they skip the quantity selection and run at
        // once.
        make(1, 1, QARN_BIND(this, BuyAbility))->Execute();
    } else if (entry->IsQuest()) {
        make(1, 1, QARN_BIND(this, BuyQuest))->Execute();
    } else if (entry->IsCombatant()) {
        // An unlimited free offer would otherwise hand over as many combatants as an int holds.
        if (maxQuantity == std::numeric_limits<int>::max()) {
            maxQuantity = 1;
        }
        maxQuantity = MostHired(entry, maxQuantity);
        openQuantitySelection = layout->buyQuantity->Call(make(maxQuantity, 0, QARN_BIND(this, BuyCombatant)));
    } else {
        // The inventory may lower the maximum further. If the value is still the largest int after
        // that, neither money, stock nor inventory set a bound, and a single piece is offered.
        maxQuantity = inventory->GetAllowedQuantity(entry, maxQuantity);
        if (maxQuantity == 0) {
            TraceNotBought(*entry, ShopWrapperShortcut::kInventoryTakesNone);
        }
        if (maxQuantity == std::numeric_limits<int>::max()) {
            maxQuantity = 1;
        }
        auto data = make(maxQuantity, inventory->GetCount(entry), QARN_BIND(inventory, AddAccess));
        if (entry->IsSingleQuantity()) {
            data->quantity = 1;
            data->Execute();
        } else {
            openQuantitySelection = layout->buyQuantity->Call(data);
        }
    }
}

void ShopScreen::TraceNotBought(ShopWrapperShortcut& entry, const std::string& why) {
    if (PlayTrace::Events()) {
        PlayTrace::Write("shop \"" + setting->GetName() + "\" for \"" + combatant->GetName() + "\": \"" +
                         entry.GetName() + "\" is not bought, since " + why);
    }
}

void ShopScreen::TraceNothingOffered(bool kept) {
    const int offers = shopData->Items().Count();
    const int listed = setting->ListedOffers();
    std::string why;
    // The cases are tested from the latest stage to the earliest: offers that were dropped while
    // listing, an empty saved stock, listed offers that failed their conditions, and finally
    // nothing listed at all. The first match is the stage where the offers were lost.
    if (offers > 0) {
        why = "none of its " + ToString(offers) + " offers names content that exists or fits its spaceLimit";
    } else if (kept) {
        why = "the stock kept from an earlier visit (saveShop) is empty";
    } else if (listed > 0) {
        why = "none of its " + ToString(listed) +
              " listed offers passed its chance and variableCondition, and its loot tables (lootID) gave no item or "
              "equipment";
    } else {
        why = "its lists of offers are empty and its loot tables (lootID) gave nothing";
    }
    PlayTrace::Write("shop \"" + setting->GetName() + "\" for \"" + (combatant ? combatant->GetName() : std::string()) +
                     "\": offers nothing to buy, since " + why);
}

std::string ShopScreen::CostsMore(int price) {
    // Reads the money from combatant, so it may only be called while there is a user.
    return "it costs " + ToString(price) + ", and the buyer has " +
           ToString(combatant->Inventory()->GetMoney(setting->currencyID));
}

void ShopScreen::TraceShownInactive(ShopWrapperShortcut& entry, const std::string& why) {
    // Remembers the last reason for each entry, so repeated checks write a line only when it
    // changes. The same reason twice gives one line; an empty one then clears it silently, and the
    // first reason is written again if it returns. An entry that was never inactive starts out
    // empty and writes nothing.
    auto told = tracedInactive.try_emplace(&entry).first;
    if (told->second == why) {
        return;
    }
    told->second = why;
    if (!why.empty()) {
        PlayTrace::Write("shop \"" + setting->GetName() + "\" for \"" + combatant->GetName() + "\": \"" +
                         entry.GetName() + "\" shows inactive, since " + why);
    }
}

void ShopScreen::StartSale(Ref<ShopWrapperShortcut> entry) {
    auto user = combatant;
    if (!entry || !user) {
        return;
    }
    auto inventory = user->Inventory();
    // The reverse of a purchase: the shop's AddAccess takes the thing, the inventory's
    // RemoveAccess gives it up and its AddMoneyAccess receives the price. The maximum is what the
    // shop has room for, so a user with 5 pieces facing room for 3 can sell 3.
    auto data = Make<QuantityData>(
        user, setting->pauseGame, Ref<IQuantityCallback>(this), Ref<IShortcut>(entry), GetAllowedQuantity(entry, -1),
        inventory->GetCount(entry), setting->currencyID, inventory->GetMoney(setting->currencyID),
        entry->SellPrice(user), QuantitySelectionMode::Sell, QARN_BIND(this, AddAccess),
        QARN_BIND(inventory, RemoveAccess), QARN_BIND(inventory, AddMoneyAccess), MoneyQuantity(),
        layout->showSellQuestion ? layout->sellQuestion : Ref<QuantityQuestionChoice>());
    if (entry->IsSingleQuantity()) {
        data->quantity = 1;
        data->Execute();
    } else {
        openQuantitySelection = layout->sellQuantity->Call(data);
    }
}

// The add steps of purchases that do not go into an inventory

bool ShopScreen::BuyAbility(Ref<IShortcut> entry, bool showNotification, bool showConsole, bool /*markNewContent*/) {
    // Wraps LearnOffer in the signature that QuantityData expects of an add step. Marking new
    // content does not apply, as nothing enters an inventory; the same holds for the next two.
    return LearnOffer(combatant, entry, showNotification, showConsole);
}

bool ShopScreen::BuyCombatant(Ref<IShortcut> entry, bool showNotification, bool showConsole, bool /*markNewContent*/) {
    return HireOffer(combatant, entry, showNotification, showConsole);
}

bool ShopScreen::BuyQuest(Ref<IShortcut> entry, bool showNotification, bool showConsole, bool /*markNewContent*/) {
    return TakeQuestOffer(entry, showNotification, showConsole);
}

bool ShopScreen::LearnOffer(Ref<Combatant> buyer, Ref<IShortcut> entry, bool showNotification, bool showConsole) {
    auto offer = As<ShopWrapperShortcut>(entry);
    auto ability = offer ? As<ShopAbilityShortcut>(offer->Shortcut()) : Ref<ShopAbilityShortcut>();
    // False tells the caller that nothing was handed over, here for an entry that holds no ability
    // or when there is no buyer.
    if (!ability || !buyer) {
        return false;
    }
    Qarn::Access()->Combatant()->LearnAbility(buyer, ability->IsGroupAbility(), ability->ID(), ability->Level(),
                                              showNotification, showConsole);
    return true;
}

// Every hired combatant is a combatant of its own: copies of one offer must not share its GUID.
bool ShopScreen::HireOffer(Ref<Combatant> buyer, Ref<IShortcut> entry, bool showNotification, bool showConsole) {
    auto offer = As<ShopWrapperShortcut>(entry);
    auto hired = offer ? As<CombatantShortcut>(offer->Shortcut()) : Ref<CombatantShortcut>();
    if (!hired || !hired->Combatant() || !buyer) {
        return false;
    }
    auto saved = hired->Combatant()->SaveGame();
    auto handler = Qarn::Game()->Combatants();
    for (int i = 0; i < hired->Quantity(); ++i) {
        // Each recruit is built from the same saved data, without its position, and starts in a
        // group of its own before it joins the buyer's. An offer with quantity 3 runs this three
        // times and gives three GUIDs.
        auto recruit = Make<Combatant>(saved, /*loadPosition=*/false, Make<Group>());
        recruit->SetGUID(handler->CreateGUID());
        Qarn::Access()->Group()->Join(buyer->Group(), recruit, showNotification, showConsole);
    }
    return true;
}

int ShopScreen::MostHired(Ref<IShortcut> offer, int wanted) {
    // Caps a single purchase, because HireOffer creates one full combatant for each piece. With a
    // limit of 20, a wish for 50 gives 20 and a warning, while 20 passes without one.
    const int most = Engine::Limits().hiredCombatants;
    if (wanted <= most) {
        return wanted;
    }
    LogWarning("Only " + ToString(most) + " of " + ToString(wanted) + " combatants of \"" + offer->GetName() +
               "\" are offered at once: a purchase hires no more than " + ToString(most) + " (hiredCombatants).");
    return most;
}

bool ShopScreen::TakeQuestOffer(Ref<IShortcut> entry, bool showNotification, bool showConsole) {
    auto offer = As<ShopWrapperShortcut>(entry);
    auto quest = offer ? As<QuestShortcut>(offer->Shortcut()) : Ref<QuestShortcut>();
    if (!quest) {
        return false;
    }
    Qarn::Game()->Quests()->AddQuest(quest->ID(), quest->IgnoreRequirements(), showNotification, showConsole);
    return true;
}

// As one side of an exchange

Ref<IContentSimple> ShopScreen::GetContent() {
    return setting;
}

bool ShopScreen::IsIncluded(Ref<ShopWrapperShortcut> entry, const ContentKinds& kinds) {
    // Decides the kind by the first match. Abilities, combatants and quests have no flag in kinds
    // and are included whatever it says, while other content such as money is left out.
    if (entry->IsItem()) {
        return kinds.items;
    }
    if (entry->IsWeapon()) {
        return kinds.weapons;
    }
    if (entry->IsArmor()) {
        return kinds.armors;
    }
    if (entry->IsAIBehaviour()) {
        return kinds.aiBehaviours;
    }
    if (entry->IsAIRuleset()) {
        return kinds.aiRulesets;
    }
    if (entry->IsCraftingRecipe()) {
        return kinds.craftingRecipes;
    }
    return entry->IsAbility() || entry->IsCombatant() || entry->IsQuest();
}

bool ShopScreen::MatchesType(Ref<ShopWrapperShortcut> entry, int typeID, bool checkParent) {
    // A typeID of -1 stands for every type. Otherwise the entry's own type must match or, with
    // checkParent, descend from typeID: a sword of a subtype of weapons shows under weapons only
    // then.
    if (typeID == -1 || entry->ItemTypeID() == typeID) {
        return true;
    }
    auto type = entry->ItemType();
    return checkParent && type && type->IsSubTypeOf(typeID);
}

void ShopScreen::GetItemTypes(int parentType, List<int>& list, bool /*onlySellable*/, ContentKinds kinds) {
    for (auto entry : *itemList) {
        if (!IsIncluded(entry, kinds)) {
            continue;
        }
        if (auto type = entry->ItemType()) {
            type->AddTypeToList(parentType, list);
        }
    }
}

bool ShopScreen::HasNewItemTypes(bool checkParent, const List<int>& types, bool onlySellable, ContentKinds kinds) {
    return types.Any([&](int type) { return HasItemType(checkParent, type, onlySellable, kinds, true); });
}

bool ShopScreen::HasItemType(bool checkParent, int typeID, bool /*onlySellable*/, ContentKinds kinds,
                             bool checkNewContent) {
    return itemList->Any([&](Ref<ShopWrapperShortcut> entry) {
        return IsIncluded(entry, kinds) && (!checkNewContent || entry->IsNewContent()) &&
               MatchesType(entry, typeID, checkParent);
    });
}

void ShopScreen::GetAll(ContentKinds kinds, int typeID, bool checkParent, List<Ref<IInventoryShortcut>>& list) {
    for (auto entry : *itemList) {
        if (IsIncluded(entry, kinds) && MatchesType(entry, typeID, checkParent)) {
            list.Add(entry);
        }
    }
}

// A thing sold to the shop.
bool ShopScreen::AddAccess(Ref<IShortcut> shortcut, bool /*showNotification*/, bool /*showConsole*/,
                           bool /*markNewContent*/) {
    auto entry = As<ShopWrapperShortcut>(shortcut);
    if (!entry) {
        return false;
    }
    // Without saveSold the thing leaves the game with the sale, which still counts as a
    // transaction.
    if (setting->saveSold) {
        // The stock gets a copy, since the sold entry belongs to the user's side of the trade. If
        // the copy does not fit, the sale is refused before anything is marked as happened.
        auto copy = As<ShopWrapperShortcut>(entry->GetCopy(entry->Quantity()));
        if (!AddToList(copy)) {
            return false;
        }
        MarkNewContent(copy);
        SetTimestamp(copy);
    }
    transactionHappened = true;
    changed();
    return true;
}

// A thing bought from the shop.
void ShopScreen::RemoveAccess(Ref<IShortcut> shortcut, int quantity, bool /*showNotification*/, bool /*showConsole*/) {
    auto entry = As<ShopWrapperShortcut>(shortcut);
    if (quantity <= 0 || !entry) {
        return;
    }
    // Set before the quantity is looked at, so buying from an unlimited offer counts as a
    // transaction too. Such an offer has quantity -1 and leaves below without being changed.
    transactionHappened = true;
    if (entry->Quantity() < 1) {
        return;
    }
    // No more than the stock holds is removed: 8 asked of 5 takes 5. The negative space then gives
    // the freed room back to occupiedSpace.
    quantity = std::min(quantity, entry->Quantity());
    CheckSpace(-entry->GetOccupiedSpace(quantity), /*add=*/true);
    entry->SetQuantity(entry->Quantity() - quantity);
    if (entry->Quantity() < 1) {
        // A sold out offer lets go of this shop before it leaves the list, as CloseShop only
        // clears the entries still listed.
        entry->SetShop({});
        itemList->Remove(entry);
        changed();
    }
}

// As the starter of a menu screen

void ShopScreen::EventEnded() {
    // Closing the menu screen closes the shop, which in turn ends the event of its own starter.
    CloseShop();
    menuScreen = {};
}

void ShopScreen::DontDestroy() {
    if (starter) {
        starter->DontDestroy();
    }
}

void ShopScreen::OnSceneLoaded() {
    if (starter) {
        starter->OnSceneLoaded();
    }
}

Ref<Engine::WorldObject> ShopScreen::WorldObject() {
    return starter ? starter->WorldObject() : Ref<Engine::WorldObject>();
}

// Shop entries cannot be dropped anywhere.

void ShopScreen::Dropped(Ref<DragInfo> /*drag*/) {}

bool ShopScreen::DroppedOnCombatant(Ref<Combatant> /*combatant*/, Ref<DragInfo> /*drag*/) {
    return false;
}

bool ShopScreen::DroppedToWorld(Vector3 /*position*/, Ref<DragInfo> /*drag*/) {
    return false;
}

// Closing

void ShopScreen::CloseShop() {
    // Makes a second call harmless. The flag is cleared before anything else is told, so a call
    // that comes back through the menus or the starter returns here instead of saving and
    // unblocking twice.
    if (!open) {
        return;
    }
    open = false;
    Unregister();
    if (const auto menus = Qarn::Menu()) {
        menus->RemoveShop(this);
    }
    // Entries may live on in the saved stock, so they must not keep pointing to a closed screen.
    // AddToList sets the shop again when the stock is next opened.
    for (auto entry : *itemList) {
        entry->SetShop({});
    }
    if (setting->ownMusic && setting->playStored) {
        setting->playStored->Play();
    }
    if (setting->saveShop && !shopSceneID.empty()) {
        // Writes back the list as it stands after trading, so purchases, sales and sold out offers
        // carry over to the next visit.
        shopData->SetItems(itemList);
        Qarn::Game()->Scene()->SetShop(shopSceneID, shopData);
    }
    if (starter) {
        // A GameEvent also learns whether anything was bought or sold; any other starter is only
        // told that the shop has ended.
        if (auto event = As<GameEvent>(starter)) {
            event->CloseShop(transactionHappened);
        } else {
            starter->EventEnded();
        }
    }
    ChangeBlocks(-1);
    // Dropped only after the starter was told. From here on DontDestroy, OnSceneLoaded and
    // WorldObject find no starter and do nothing or return empty.
    starter = {};
    if (setting->pauseNotifications) {
        Qarn::GUI()->SetPauseNotifications(false);
    }
}

}  // namespace QarnFramework
