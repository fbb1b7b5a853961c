/*
 * Offers number and text output for flying texts, with an optional explicit TextFormat for text.
 * Loading goes through SetData to BaseData, while the show methods return what Unbuilt::Result
 * gives for their declared return type and label. The two ShowText overloads are independent: the
 * shorter one does not fill in a format and call the longer one, so a change meant for both has to
 * be made in each.
 */
#include "framework/battle/display/flying_text_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::FlyingTextSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FlyingTextSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The base named here is BaseData. The qualifier makes this a direct, non-virtual call to its
    // SetData; an unqualified call would come straight back to this method.
    BaseData::SetData(a0);
}

// The number is an int, so a fractional argument loses its fraction on the way in: 12.9 arrives as
// 12 and -3.7 as -3. Round beforehand if that matters. Unlike in ShowText, the string comes last,
// after the format.
auto QarnFramework::FlyingTextSettings::ShowNumber(
    int a0, Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2,
    Foundation::Ref<QarnFramework::IContentSimple> a3, QarnFramework::TextFormat const& a4,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a5)
    -> decltype(std::declval<QarnFramework::FlyingTextSettings&>().ShowNumber(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>(),
        std::declval<QarnFramework::TextFormat const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FlyingTextSettings&>().ShowNumber(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>(),
        std::declval<QarnFramework::TextFormat const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "FlyingTextSettings.ShowNumber");
}

// This overload is chosen when no format is given. The last parameter of the longer overload must
// not get a default value, because a four-argument call, including the ones inside these
// decltypes, would then be ambiguous.
auto QarnFramework::FlyingTextSettings::ShowText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2,
    Foundation::Ref<QarnFramework::IContentSimple> a3)
    -> decltype(std::declval<QarnFramework::FlyingTextSettings&>().ShowText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FlyingTextSettings&>().ShowText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("FlyingTextSettings.ShowText");
}

auto QarnFramework::FlyingTextSettings::ShowText(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::Combatant> a1, Foundation::Ref<Engine::WorldObject> a2,
    Foundation::Ref<QarnFramework::IContentSimple> a3, QarnFramework::TextFormat const& a4)
    -> decltype(std::declval<QarnFramework::FlyingTextSettings&>().ShowText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>(),
        std::declval<QarnFramework::TextFormat const&>())) {
    // Both overloads pass the label "FlyingTextSettings.ShowText", so the label alone does not
    // reveal which one ran. The extra TextFormat in this decltype is what selects the
    // five-argument declaration and its return type.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FlyingTextSettings&>().ShowText(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>(),
        std::declval<QarnFramework::TextFormat const&>()))>("FlyingTextSettings.ShowText");
}
