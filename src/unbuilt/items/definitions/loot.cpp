/*
 * Gives CustomLootSettings and LootTable empty constructors and has Loot::Get take its result from
 * Unbuilt::Result.
 */
#include "framework/items/definitions/loot.h"

#include "unbuilt/unbuilt.h"

QarnFramework::CustomLootSettings::CustomLootSettings() {}

// When adding a member of built-in type, give it an initializer in the class, since this body sets
// none.
QarnFramework::LootTable::LootTable() {}

// The list comes first, by non-const reference; the body leaves whatever it already holds in
// place.
auto QarnFramework::Loot::Get(Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>& a0,
                              Foundation::Ref<QarnFramework::Combatant> a1,
                              Foundation::Ref<QarnFramework::Combatant> a2, bool a3)
    -> decltype(std::declval<QarnFramework::Loot&>().Get(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Loot&>().Get(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>("Loot.Get");
}
