/*
 * Three const members of HeightDifferenceCheck return what Unbuilt::Result yields for a fixed
 * label, typed from the class declaration. The check has one form for two combatants and one for
 * two points; neither calls the other, and no field of the object is read.
 */
#include "framework/battle/targeting/range_checks.h"

#include "unbuilt/unbuilt.h"

// The method is const, so the lookup uses a const object. On a non-const one, a non-const
// overload, if declared, could win and give a different return type.
auto QarnFramework::HeightDifferenceCheck::Check(Foundation::Ref<QarnFramework::Combatant> a0,
                                                 Foundation::Ref<QarnFramework::Combatant> a1) const
    -> decltype(std::declval<const QarnFramework::HeightDifferenceCheck&>().Check(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::HeightDifferenceCheck&>().Check(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("HeightDifferenceCheck.Check");
}

auto QarnFramework::HeightDifferenceCheck::GetInfoText() const
    -> decltype(std::declval<const QarnFramework::HeightDifferenceCheck&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::HeightDifferenceCheck&>().GetInfoText())>(
        "HeightDifferenceCheck.GetInfoText");
}

// The two Vector3 declvals steer overload resolution to this form, so its return type is found
// separately from that of the combatant form and the two need not agree.
auto QarnFramework::HeightDifferenceCheck::Check(Engine::Vector3 a0, Engine::Vector3 a1) const
    -> decltype(std::declval<const QarnFramework::HeightDifferenceCheck&>().Check(std::declval<Engine::Vector3>(),
                                                                                  std::declval<Engine::Vector3>())) {
    // The label is the same as in the combatant overload, so the text alone does not tell which of
    // the two was called.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::HeightDifferenceCheck&>().Check(
        std::declval<Engine::Vector3>(), std::declval<Engine::Vector3>()))>("HeightDifferenceCheck.Check");
}
