#include "framework/menu/parts/inventory_exchange_menu_part.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(InventoryExchangeMenuPart, BaseMenuPart) {}

}  // namespace QarnFramework::Menu::Parts
