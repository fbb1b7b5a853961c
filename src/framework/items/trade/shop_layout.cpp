/*
 * Tells the framework's data system which fields of a shop layout are stored and what each one
 * means to the person editing it. The four ID fields carry the data type they refer to, and the
 * others are registered by name alone. No shop is run from here: screen code reads the fields, as
 * ShopBuySellPart::GetContent does with `buyWithoutItems` and `sellWithoutItems`. Many fields work
 * in pairs, a switch and the part or value that counts only while the switch is on.
 */
#include "framework/items/trade/shop_layout.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

// Each field declared in the class appears once among the stored entries and once among the
// meanings, so a new field needs a line in both places.
QARN_CLASS(ShopLayout, BaseIndexData) {
    // In the class the IDs are bare ints, so `Id` is what says which kind of record a number
    // picks: an input key here, a GUI box for `typeBoxID`.
    QARN_STORED_WITH(closeKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(prevKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextKeyID, Id(QarnDataType::InputKey));
    // The types' box is chosen on the layout itself; the name, choice, goods and description parts
    // each register a `guiBoxID` of their own, and ShopTypePart has none.
    QARN_STORED_WITH(typeBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(name, useCloseKey, closeAudioType, display, buyWithoutItems, buyAutoClose, sellWithoutItems,
                sellAutoClose, buyQuantity, sellQuantity, allowComChange, changeOnlyBattle, changeBattleSorted, ownBG,
                background, sorting, showName, namePart, showBuySell, useSellMode, buySellPart, showType, typePart,
                listPart, showDesc, descPart, showInfo, infoPart, showComInfo, comInfoPart);
    QARN_STORED(showBuyCombatantInfo, buyCombatantInfo, showBuyQuestion, buyQuestion, showSellQuestion, sellQuestion);
    QARN_MEANS(name, "Names the layout in the project's lists; the player never sees it.");
    QARN_MEANS(useCloseKey, "Pressing `closeKeyID` closes the shop.");
    QARN_MEANS(closeKeyID, "The key that closes the shop, with `useCloseKey`.");
    QARN_MEANS(closeAudioType, "Which of the GUI's sounds plays when `closeKeyID` closes the shop.");
    QARN_MEANS(display,
               "How the item types' box and the items' box share the screen: one box for both, one at a time, both "
               "open with the items following the type cursor, or the items' box opening once a type is chosen.");
    // Off, the buy entry stays in the choice but is inactive while `HasBuyable` returns false, so
    // the positions of the other entries do not shift.
    QARN_MEANS(buyWithoutItems, "The buy choice is active even while the shop has nothing to sell.");
    QARN_MEANS(buyAutoClose, "After buying the last thing on offer, the list of goods closes.");
    QARN_MEANS(sellWithoutItems, "The sell choice is active even while the player has nothing the shop buys.");
    QARN_MEANS(sellAutoClose, "After selling the last thing the shop buys, the list of goods closes.");
    QARN_MEANS(buyQuantity, "How many are bought at a time: the default, one, all, or as a quantity selection asks.");
    QARN_MEANS(sellQuantity, "How many are sold at a time: the default, one, all, or as a quantity selection asks.");
    QARN_MEANS(allowComChange, "The player can switch the shop's user with `prevKeyID` and `nextKeyID`.");
    QARN_MEANS(changeOnlyBattle,
               "With `allowComChange`, only the battle group's members can be switched to; off, the whole group.");
    // Has no effect at the defaults, since `changeOnlyBattle` starts on.
    QARN_MEANS(changeBattleSorted,
               "Without `changeOnlyBattle`, the whole group is gone through with the battle group's members first.");
    QARN_MEANS(prevKeyID, "The key that switches to the previous user, with `allowComChange`.");
    QARN_MEANS(nextKeyID, "The key that switches to the next user, with `allowComChange`.");
    QARN_MEANS(ownBG, "The layout's own `background` shows behind the shop, unless the shop has its own.");
    QARN_MEANS(background, "The images behind the shop, with `ownBG`.");
    QARN_MEANS(sorting, "The ways the player can sort the goods, and the key that goes through them.");
    QARN_MEANS(showName, "A box shows the shop's name and message, by `namePart`.");
    QARN_MEANS(namePart, "The box of the shop's name, with `showName`.");
    QARN_MEANS(showBuySell,
               "The shop opens with a choice between buying and selling, by `buySellPart`; off, it goes straight to "
               "one of them.");
    // At the defaults both switches are off, so the shop opens straight for buying.
    QARN_MEANS(useSellMode, "Without `showBuySell`, the shop opens for selling; off, for buying.");
    QARN_MEANS(buySellPart, "The box of the buy and sell choice, with `showBuySell`.");
    QARN_MEANS(showType, "The goods are listed by item type, first in a box of types by `typePart`.");
    QARN_MEANS(typeBoxID, "The GUI box of the item types, with `showType`.");
    QARN_MEANS(typePart, "How the item types are listed, with `showType`.");
    // The one part without a switch, which is why the class creates it by default.
    QARN_MEANS(listPart, "How the goods are listed.");
    QARN_MEANS(showDesc, "A box shows the description of the selected entry, by `descPart`.");
    QARN_MEANS(descPart, "The description box, with `showDesc`.");
    QARN_MEANS(showInfo, "An information box shows beside the shop, by `infoPart`.");
    QARN_MEANS(infoPart, "The pages of the information box, with `showInfo`.");
    QARN_MEANS(showComInfo, "A box shows information on the shop's user, by `comInfoPart`.");
    QARN_MEANS(comInfoPart, "The pages on the shop's user, with `showComInfo`.");
    QARN_MEANS(showBuyCombatantInfo,
               "A combatant on offer shows its information in a box of its own, by `buyCombatantInfo`.");
    QARN_MEANS(buyCombatantInfo, "The box and pages on a combatant on offer, with `showBuyCombatantInfo`.");
    QARN_MEANS(showBuyQuestion, "Buying asks by `buyQuestion` before it is done.");
    QARN_MEANS(buyQuestion, "The question asked before buying, with `showBuyQuestion`.");
    QARN_MEANS(showSellQuestion, "Selling asks by `sellQuestion` before it is done.");
    QARN_MEANS(sellQuestion, "The question asked before selling, with `showSellQuestion`.");
}

}  // namespace QarnFramework
