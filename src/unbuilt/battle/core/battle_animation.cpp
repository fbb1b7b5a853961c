/*
 * Covers loading and lookup for battle animation data. BattleAnimation passes its data object
 * straight to BaseData, while the setting and override classes return Unbuilt::Result values under
 * their own labels. The two UpgradeSetting methods belong to different classes and do not call
 * each other.
 */
#include "framework/battle/core/battle_animation.h"

#include "unbuilt/unbuilt.h"

// The body has no return statement, so the declared return type must stay void; flowing off the
// end of a function that returns a value is undefined behaviour.
auto QarnFramework::BattleAnimation::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleAnimation&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier selects the base version. A plain SetData(a0) would find this
    // method again and recurse without end.
    BaseData::SetData(a0);
}

// a1 is a non-const reference, so a caller must pass a named list, not a temporary. The & inside
// declval matters for the same reason: without it the expression would be an rvalue, which cannot
// bind to List&, and the return type would not resolve.
auto QarnFramework::BattleAnimationSetting::GetBattleAnimation(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::List<Foundation::Ref<QarnFramework::BattleEvent>>& a1)
    -> decltype(std::declval<QarnFramework::BattleAnimationSetting&>().GetBattleAnimation(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleEvent>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAnimationSetting&>().GetBattleAnimation(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleEvent>>&>()))>(
        "BattleAnimationSetting.GetBattleAnimation");
}

// The long basic_string type is std::string as libstdc++ spells it under its newer ABI. a2 and a3
// share that type, so exchanging them compiles silently.
auto QarnFramework::BattleAnimationOverride::UpgradeSetting(
    Foundation::Ref<QarnFramework::DataObject> a0, QarnFramework::BattleAnimationType a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a3)
    -> decltype(std::declval<QarnFramework::BattleAnimationOverride&>().UpgradeSetting(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>(), std::declval<QarnFramework::BattleAnimationType>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAnimationOverride&>().UpgradeSetting(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>(), std::declval<QarnFramework::BattleAnimationType>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "BattleAnimationOverride.UpgradeSetting");
}

// Takes no BattleAnimationType, unlike the override class's method of the same name, so the
// strings are the second and third arguments here.
auto QarnFramework::BattleAnimationSetting::UpgradeSetting(
    Foundation::Ref<QarnFramework::DataObject> a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2)
    -> decltype(std::declval<QarnFramework::BattleAnimationSetting&>().UpgradeSetting(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAnimationSetting&>().UpgradeSetting(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "BattleAnimationSetting.UpgradeSetting");
}
