/*
 * Sends closing and both forms of showing a bestiary choice to Unbuilt::Result, with each return
 * type taken from the class declaration.
 */
#include "framework/journal/bestiary/bestiary_choice.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BestiaryChoice::Close() -> decltype(std::declval<QarnFramework::BestiaryChoice&>().Close()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryChoice&>().Close())>("BestiaryChoice.Close");
}

// The empty argument list inside the decltype selects this overload and not the one with five
// parameters.
auto QarnFramework::BestiaryChoice::Show() -> decltype(std::declval<QarnFramework::BestiaryChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryChoice&>().Show())>("BestiaryChoice.Show");
}

// Both Show overloads pass the string BestiaryChoice.Show, so the string alone does not tell which
// was called. The declval types follow the parameter order, because the overload is matched by
// position.
auto QarnFramework::BestiaryChoice::Show(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2,
                                         Foundation::Callback<void(bool)> a3, Foundation::Callback<bool()> a4)
    -> decltype(std::declval<QarnFramework::BestiaryChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void(bool)>>(), std::declval<Foundation::Callback<bool()>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void(bool)>>(), std::declval<Foundation::Callback<bool()>>()))>(
        "BestiaryChoice.Show");
}
