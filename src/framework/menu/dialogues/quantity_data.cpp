/*
 * Carries out a transfer whose quantity has been settled, or reports that it was cancelled.
 * `Execute` puts the optional question first and goes on when the answer arrives; the callback
 * then learns the quantity that moved. Adding comes before removing, and money moves last.
 */
#include "framework/menu/dialogues/quantity_data.h"

#include "framework/gui/contents/quantity_callback.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

QARN_CLASS(QuantityData, Managed) {
    QARN_HOLDS(combatant, shortcut, add, remove, addMoney, removeMoney, callback, question);
}

// The quantity starts at 1, or at 0 when there is nothing to move: a maximum of 5 gives 1, a
// maximum of 0 gives 0. The money callbacks and the question may be left empty.
QuantityData::QuantityData(Ref<Combatant> combatant, bool inPause, Ref<IQuantityCallback> callback,
                           Ref<IShortcut> shortcut, int maxQuantity, int availableQuantity, int currencyID,
                           int availableCurrency, int price, QuantitySelectionMode mode, AddQuantity add,
                           RemoveQuantity remove, MoneyQuantity addMoney, MoneyQuantity removeMoney,
                           Ref<QuantityQuestionChoice> question)
    : combatant(combatant),
      inPause(inPause),
      shortcut(shortcut),
      quantity(maxQuantity > 0 ? 1 : 0),
      maxQuantity(maxQuantity),
      availableQuantity(availableQuantity),
      currencyID(currencyID),
      availableCurrency(availableCurrency),
      price(price),
      mode(mode),
      add(add),
      remove(remove),
      addMoney(addMoney),
      removeMoney(removeMoney),
      callback(callback),
      question(question) {}

void QuantityData::Execute() {
    if (question) {
        // Returns before the answer is known; `QuestionClosed` continues from there.
        question->Show(this, QARN_BIND(this, QuestionClosed));
    } else {
        DoExecute();
    }
}

void QuantityData::QuestionClosed(bool accepted) {
    if (accepted) {
        DoExecute();
    } else {
        Cancel();
    }
}

// Nothing leaves the source unless the target took the copy.
void QuantityData::DoExecute() {
    if (quantity > 0) {
        // The target gets a copy of the chosen size, while `remove` works on the original
        // shortcut. A transfer without `add` has no target that could refuse.
        if (add.IsEmpty() || add(shortcut->GetCopy(quantity), true, true, true)) {
            if (!remove.IsEmpty()) {
                remove(shortcut, quantity, true, true);
            }
            if (mode == QuantitySelectionMode::Buy || mode == QuantitySelectionMode::Sell) {
                // Three pieces at 50 make 150. A product too large for an int stays at the limit
                // instead of wrapping into a negative amount.
                const int total = SaturatingMultiply(quantity, price);
                if (!addMoney.IsEmpty()) {
                    addMoney(currencyID, total, true, true);
                }
                if (!removeMoney.IsEmpty()) {
                    removeMoney(currencyID, total, true, true);
                }
            }
        } else {
            // The target refused, so the callback must hear that nothing moved.
            quantity = 0;
        }
    }
    if (callback) {
        // Also called with 0, when there was nothing to move or the target refused it.
        callback->QuantityCallback(shortcut, quantity, mode);
    }
}

void QuantityData::Cancel() {
    if (callback) {
        // -1 sets a cancelled transfer apart from one that ran and moved 0.
        callback->QuantityCallback(shortcut, -1, mode);
    }
}

}  // namespace QarnFramework
