/*
 * Turns experience, loot, status value, gain and flying-text requests on BattleAccessHandler into
 * labelled calls to Unbuilt::Result. The Show methods share a common start, a string by const
 * reference followed by a Combatant and a WorldObject, while the experience and status value
 * methods are built around plain numbers. In both groups control goes straight from the signature
 * to the helper, and its result is returned unchanged. Nothing is accumulated between calls:
 * AddLoot leaves no record here that CollectGains or GetGainsFrom would read.
 */
#include "framework/core/access/battle_access_handler.h"

#include "unbuilt/unbuilt.h"

// No statement stands in the braces, so this code gives a new handler no starting gains or
// counters.
QARN_CLASS(QarnFramework::BattleAccessHandler, Managed) {}

// Four ints in a row have no distinction by type: AddExperience(1, 50, 0, 0, c) and
// AddExperience(50, 1, 0, 0, c) both fit. A float argument loses its fraction on the way in, so
// 2.75f arrives as 2.
auto QarnFramework::BattleAccessHandler::AddExperience(int a0, int a1, int a2, int a3,
                                                       Foundation::Ref<QarnFramework::Combatant> a4)
    -> decltype(std::declval<QarnFramework::BattleAccessHandler&>().AddExperience(
        std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAccessHandler&>().AddExperience(
        std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BattleAccessHandler.AddExperience");
}

// No branch looks at the concrete kind of shortcut; whatever a0 refers to takes the same route.
auto QarnFramework::BattleAccessHandler::AddLoot(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::BattleAccessHandler&>().AddLoot(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAccessHandler&>().AddLoot(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("BattleAccessHandler.AddLoot");
}

// Has no Combatant parameter, unlike AddBaseStatusValue and AddStatusValue on
// CombatantAccessHandler, so a caller cannot name a target in this call.
auto QarnFramework::BattleAccessHandler::AddNormalStatusValue(int a0, int a1)
    -> decltype(std::declval<QarnFramework::BattleAccessHandler&>().AddNormalStatusValue(std::declval<int>(),
                                                                                         std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAccessHandler&>().AddNormalStatusValue(
        std::declval<int>(), std::declval<int>()))>("BattleAccessHandler.AddNormalStatusValue");
}

// a1 is a float, so an int argument is converted first. With the usual 32-bit float, whole numbers
// are exact only up to 16777216, and 16777217 arrives as 16777216. The FormulaOperator a2 is not
// switched on in this body, so no operator value gets separate treatment.
auto QarnFramework::BattleAccessHandler::ChangeExperience(int a0, float a1, QarnFramework::FormulaOperator a2,
                                                          Foundation::Ref<QarnFramework::Combatant> a3)
    -> decltype(std::declval<QarnFramework::BattleAccessHandler&>().ChangeExperience(
        std::declval<int>(), std::declval<float>(), std::declval<QarnFramework::FormulaOperator>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAccessHandler&>().ChangeExperience(
        std::declval<int>(), std::declval<float>(), std::declval<QarnFramework::FormulaOperator>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BattleAccessHandler.ChangeExperience");
}

// Takes the same first three types as ChangeExperience, without the Combatant. It does not route
// through AddNormalStatusValue, so a rule added to one is not applied by the other.
auto QarnFramework::BattleAccessHandler::ChangeNormalStatusValue(int a0, float a1, QarnFramework::FormulaOperator a2)
    -> decltype(std::declval<QarnFramework::BattleAccessHandler&>().ChangeNormalStatusValue(
        std::declval<int>(), std::declval<float>(), std::declval<QarnFramework::FormulaOperator>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAccessHandler&>().ChangeNormalStatusValue(
        std::declval<int>(), std::declval<float>(), std::declval<QarnFramework::FormulaOperator>()))>(
        "BattleAccessHandler.ChangeNormalStatusValue");
}

// The bools among these eleven parameters are split up: a0 to a2, then the float a3, then a4 to
// a6, and a last one at a10 after the int a9. Implicit conversion hides a mix-up of the final
// pair: true given for a9 becomes 1, and 5 given for a10 becomes true.
auto QarnFramework::BattleAccessHandler::CollectGains(
    bool a0, bool a1, bool a2, float a3, bool a4, bool a5, bool a6,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a7,
    Foundation::Ref<QarnFramework::BaseEvent> a8, int a9, bool a10)
    -> decltype(std::declval<QarnFramework::BattleAccessHandler&>().CollectGains(
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<float>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(), std::declval<int>(), std::declval<bool>())) {
    // The string type is spelled std::__cxx11::basic_string, the libstdc++ name behind std::string
    // under its newer ABI. That ties this source to libstdc++, because the namespace belongs to
    // that library and not to the C++ standard.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAccessHandler&>().CollectGains(
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<float>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(), std::declval<int>(), std::declval<bool>()))>(
        "BattleAccessHandler.CollectGains");
}

// Neither calls CollectGains nor leaves anything for it, so the order of the two changes nothing
// held by this code.
auto QarnFramework::BattleAccessHandler::GetGainsFrom(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BattleAccessHandler&>().GetGainsFrom(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAccessHandler&>().GetGainsFrom(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BattleAccessHandler.GetGainsFrom");
}

// a0 is bound by const reference, so a string literal at the call creates a temporary string that
// lives until the full call expression ends. A reference to a0 kept beyond that would dangle; this
// body keeps none.
auto QarnFramework::BattleAccessHandler::ShowBlockFlyingText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2,
    Foundation::Ref<QarnFramework::IContentSimple> a3)
    -> decltype(std::declval<QarnFramework::BattleAccessHandler&>().ShowBlockFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAccessHandler&>().ShowBlockFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("BattleAccessHandler.ShowBlockFlyingText");
}

// Has the same four parameter types as ShowBlockFlyingText and ShowMissFlyingText. A call switched
// between the three still compiles, so the method name alone carries which text is meant.
auto QarnFramework::BattleAccessHandler::ShowCastCancelFlyingText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2,
    Foundation::Ref<QarnFramework::IContentSimple> a3)
    -> decltype(std::declval<QarnFramework::BattleAccessHandler&>().ShowCastCancelFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAccessHandler&>().ShowCastCancelFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>(
        "BattleAccessHandler.ShowCastCancelFlyingText");
}

// Leaves out the IContentSimple that the block, cast-cancel and miss variants take, so a
// four-argument call copied from one of those does not fit.
auto QarnFramework::BattleAccessHandler::ShowClassLevelUpFlyingText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2)
    -> decltype(std::declval<QarnFramework::BattleAccessHandler&>().ShowClassLevelUpFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAccessHandler&>().ShowClassLevelUpFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("BattleAccessHandler.ShowClassLevelUpFlyingText");
}

// ShowClassLevelUpFlyingText has the same parameter types but does not lead here, so a caller that
// wants both has to make two calls.
auto QarnFramework::BattleAccessHandler::ShowLevelUpFlyingText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2)
    -> decltype(std::declval<QarnFramework::BattleAccessHandler&>().ShowLevelUpFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAccessHandler&>().ShowLevelUpFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("BattleAccessHandler.ShowLevelUpFlyingText");
}

// a1, a2 and a3 are not tested for null; a null Ref takes the same path as a set one, because this
// body dereferences none of them.
auto QarnFramework::BattleAccessHandler::ShowMissFlyingText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2,
    Foundation::Ref<QarnFramework::IContentSimple> a3)
    -> decltype(std::declval<QarnFramework::BattleAccessHandler&>().ShowMissFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    // Result is instantiated per return type, so Show methods that declare the same type share one
    // instantiation and differ by the label passed to it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAccessHandler&>().ShowMissFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("BattleAccessHandler.ShowMissFlyingText");
}
