/*
 * Provides the text side of battle display: command texts, flying texts for battle events, and the
 * separate BattleInfo type. Event methods take the text first, then the Combatant and the
 * WorldObject, and some also take the content involved. Apart from SetData, which delegates to
 * BaseSettings, each method returns what Unbuilt::Result gives for its declared return type and
 * label. The event methods do not route through one another or through CommandText, so a change to
 * one leaves the others as they are.
 */
#include "framework/battle/display/battle_texts_settings.h"

#include "unbuilt/unbuilt.h"

// A string literal can be passed directly: it becomes a temporary std::string that lives until the
// end of the calling full expression. A reference or pointer to that text must not be kept beyond
// then.
auto QarnFramework::BattleTextsSettings::CommandText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::BattleTextsSettings&>().CommandText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // This type argument must keep the same parameter list as the trailing return type. If the
    // argument types drift apart, the call inside decltype may fail to resolve, or pick a
    // different overload once one exists.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleTextsSettings&>().CommandText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "BattleTextsSettings.CommandText");
}

auto QarnFramework::BattleTextsSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleTextsSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Qualifying the call with BaseSettings keeps it from resolving back to this method, which
    // would recurse forever. Nothing is done before or after it, so data loading here is exactly
    // what the base does.
    BaseSettings::SetData(a0);
}

// Same parameter list as the cast-cancel and miss methods, so the three can be exchanged at a call
// site without a compile error; only the method name tells the events apart.
auto QarnFramework::BattleTextsSettings::ShowBlockFlyingText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2,
    Foundation::Ref<QarnFramework::IContentSimple> a3)
    -> decltype(std::declval<QarnFramework::BattleTextsSettings&>().ShowBlockFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    // In these std::declval calls the string stays a const lvalue, while the Ref types become
    // rvalues that initialise by-value parameters. This mirrors how each parameter is declared,
    // and so overload resolution finds the intended method.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleTextsSettings&>().ShowBlockFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("BattleTextsSettings.ShowBlockFlyingText");
}

auto QarnFramework::BattleTextsSettings::ShowCastCancelFlyingText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2,
    Foundation::Ref<QarnFramework::IContentSimple> a3)
    -> decltype(std::declval<QarnFramework::BattleTextsSettings&>().ShowCastCancelFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    // The label is the only argument passed at run time; the text, Combatant, WorldObject and
    // content do not go with it. Two calls with different texts therefore hand over the same
    // string.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleTextsSettings&>().ShowCastCancelFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>(
        "BattleTextsSettings.ShowCastCancelFlyingText");
}

// Takes three arguments, without the IContentSimple reference that the block, cast-cancel and miss
// methods have. Adding it would mean extending the parameter list and both decltype calls
// together.
auto QarnFramework::BattleTextsSettings::ShowClassLevelUpFlyingText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2)
    -> decltype(std::declval<QarnFramework::BattleTextsSettings&>().ShowClassLevelUpFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleTextsSettings&>().ShowClassLevelUpFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("BattleTextsSettings.ShowClassLevelUpFlyingText");
}

// Its signature is identical to that of the class level-up method, so the compiler cannot tell
// when a caller picks the wrong one of the two.
auto QarnFramework::BattleTextsSettings::ShowLevelUpFlyingText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2)
    -> decltype(std::declval<QarnFramework::BattleTextsSettings&>().ShowLevelUpFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleTextsSettings&>().ShowLevelUpFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("BattleTextsSettings.ShowLevelUpFlyingText");
}

// The Combatant and the WorldObject are separate parameters of different types. Neither is derived
// from the other here, so the caller has to supply a matching pair.
auto QarnFramework::BattleTextsSettings::ShowMissFlyingText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2,
    Foundation::Ref<QarnFramework::IContentSimple> a3)
    -> decltype(std::declval<QarnFramework::BattleTextsSettings&>().ShowMissFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleTextsSettings&>().ShowMissFlyingText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("BattleTextsSettings.ShowMissFlyingText");
}

// Here the Combatant comes first and the text second, the reverse of the flying text methods, and
// no WorldObject is taken. Arguments copied over from one of those calls need reordering.
auto QarnFramework::BattleInfo::Show(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1,
    Foundation::Ref<QarnFramework::IContentSimple> a2) const
    -> decltype(std::declval<const QarnFramework::BattleInfo&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    // The const in declval is required because Show is a const method being queried for its const
    // form. With a non-const object, a non-const overload of the same signature would be preferred
    // and could yield another return type.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::BattleInfo&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("BattleInfo.Show");
}
