/*
 * Passes CraftingNotification's Show call to Unbuilt::Result under its own label, with the result
 * type taken from the declaration.
 */
#include "framework/items/inventory/inventory_notification.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CraftingNotification::Show(Foundation::Ref<QarnFramework::Combatant> a0,
                                               Foundation::Ref<QarnFramework::CraftingRecipe> a1, int a2)
    -> decltype(std::declval<QarnFramework::CraftingNotification&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::CraftingRecipe>>(), std::declval<int>())) {
    // None of a0, a1 and a2 is read, so null references and a zero or negative a2 lead to the same
    // call.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CraftingNotification&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::CraftingRecipe>>(), std::declval<int>()))>(
        "CraftingNotification.Show");
}
