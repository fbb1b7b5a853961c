#include "framework/menu/parts/inventory_exchange_menu_part.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Menu::Parts::InventoryExchangeMenuPart::Init(Foundation::Ref<QarnFramework::IInventoryExchange> a0,
                                                                 Foundation::Ref<QarnFramework::IInventoryExchange> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Init(
        std::declval<Foundation::Ref<QarnFramework::IInventoryExchange>>(),
        std::declval<Foundation::Ref<QarnFramework::IInventoryExchange>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::InventoryExchangeMenuPart&>().Init(
        std::declval<Foundation::Ref<QarnFramework::IInventoryExchange>>(),
        std::declval<Foundation::Ref<QarnFramework::IInventoryExchange>>()))>("InventoryExchangeMenuPart.Init");
}
