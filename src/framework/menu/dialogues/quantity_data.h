#pragma once

#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/menu/core/menu_enums.h"

namespace QarnFramework {

/// Takes the shortcut, then whether to notify, log and mark it as new. True when it was added.
using AddQuantity = Callback<bool(Ref<IShortcut>, bool, bool, bool)>;
/// Takes the shortcut and a quantity, then whether to notify and log.
using RemoveQuantity = Callback<void(Ref<IShortcut>, int, bool, bool)>;
/// Takes a currency and an amount, then whether to notify and log.
using MoneyQuantity = Callback<void(int, int, bool, bool)>;

/// A transfer that only waits for its quantity.
class QuantityData : public Managed {
    QARN_DECLARE(QuantityData);

public:
    Ref<Combatant> combatant;
    bool inPause;
    Ref<IShortcut> shortcut;
    int quantity;
    int maxQuantity;
    int availableQuantity;
    int currencyID;
    int availableCurrency;
    int price;  ///< Of one.
    QuantitySelectionMode mode;
    AddQuantity add;
    RemoveQuantity remove;
    MoneyQuantity addMoney;
    MoneyQuantity removeMoney;
    Ref<IQuantityCallback> callback;
    Ref<QuantityQuestionChoice> question;

    QuantityData(Ref<Combatant> combatant, bool inPause, Ref<IQuantityCallback> callback, Ref<IShortcut> shortcut,
                 int maxQuantity, int availableQuantity, int currencyID, int availableCurrency, int price,
                 QuantitySelectionMode mode, AddQuantity add, RemoveQuantity remove, MoneyQuantity addMoney = {},
                 MoneyQuantity removeMoney = {}, Ref<QuantityQuestionChoice> question = {});

    /// Carries the transfer out, after the question if there is one.
    void Execute();
    void QuestionClosed(bool accepted);
    void Cancel();

private:
    void DoExecute();
};

}  // namespace QarnFramework
