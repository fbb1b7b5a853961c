#pragma once

#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/base_menu_part.h"

namespace QarnFramework::Menu::Parts {

/// Moves items between two inventories: a combatant's, a shop's, an item box's.
class InventoryExchangeMenuPart : public BaseMenuPart, public virtual IChoiceSimple {
    QARN_DECLARE(InventoryExchangeMenuPart);

public:
    /// The two sides of the coming exchange.
    void Init(Ref<IInventoryExchange> inventory, Ref<IInventoryExchange> inventory2);
};

}  // namespace QarnFramework::Menu::Parts
