#pragma once

#include "framework/core/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Orders entries by the space that they take, then by name.
struct InventorySpaceSorter {
    int quantity = -1;  ///< Negative for each entry's own.
    bool invert = false;

    int operator()(Ref<IInventoryShortcut> x, Ref<IInventoryShortcut> y) const;
};

/// Orders shortcuts by what the user would pay, then by name.
struct BuyPriceSorter {
    Ref<Combatant> user;
    bool invert = false;

    int operator()(Ref<IShortcut> x, Ref<IShortcut> y) const;
};

/// Orders shortcuts by what the user would get, then by name.
struct SellPriceSorter {
    Ref<Combatant> user;
    bool invert = false;

    int operator()(Ref<IShortcut> x, Ref<IShortcut> y) const;
};

/// Orders equipment by its bonus to a status value, then by name, and puts everything else after it.
struct EquipStatusValueSorter {
    Ref<Combatant> user;
    int statusValueID = 0;
    bool invert = false;

    int operator()(Ref<IShortcut> x, Ref<IShortcut> y) const;
};

}  // namespace QarnFramework
