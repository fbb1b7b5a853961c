/*
 * Defines the members of DevelopmentLeaf, its AbilityLeaf and StatusValueLeaf variants, and
 * LearnCost. Data loading is the part with real control flow: both variants pass their data object
 * to DevelopmentLeaf, which passes it to BaseData, while LearnCost goes to BaseData directly. The
 * remaining members return what Unbuilt::Result yields for their declared type and label.
 * Checking, consuming and learning are not linked by calls here, so none of them triggers another.
 */
#include "framework/combatants/abilities/development_leaf.h"

#include "unbuilt/unbuilt.h"

// Has the same parameters as StatusValueLeaf::GetShortcut, but each class reads its own
// declaration, so the two return types are free to differ.
auto QarnFramework::AbilityLeaf::GetShortcut(Foundation::Ref<QarnFramework::Combatant> a0,
                                             QarnFramework::UpgradeDisplayType a1)
    -> decltype(std::declval<QarnFramework::AbilityLeaf&>().GetShortcut(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::UpgradeDisplayType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLeaf&>().GetShortcut(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::UpgradeDisplayType>()))>(
        "AbilityLeaf.GetShortcut");
}

// Calls neither CanLearn nor ConsumeCosts, so this body checks no condition and takes no cost from
// the combatant.
auto QarnFramework::AbilityLeaf::Learn(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::AbilityLeaf&>().Learn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AbilityLeaf&>().Learn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AbilityLeaf.Learn");
}

auto QarnFramework::AbilityLeaf::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AbilityLeaf&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // First step of a two-step chain: this calls DevelopmentLeaf::SetData, which calls
    // BaseData::SetData. Naming BaseData here would skip the middle step and whatever is added to
    // it.
    DevelopmentLeaf::SetData(a0);
}

// The answer is not built from CheckRequirements and CheckCosts, so changing either of those does
// not change what this returns.
auto QarnFramework::DevelopmentLeaf::CanLearn(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::DevelopmentLeaf&>().CanLearn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DevelopmentLeaf&>().CanLearn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("DevelopmentLeaf.CanLearn");
}

// Does not delegate to LearnCost::CheckCosts, although the names match; the leaf and the cost
// object answer separately under their own labels.
auto QarnFramework::DevelopmentLeaf::CheckCosts(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::DevelopmentLeaf&>().CheckCosts(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DevelopmentLeaf&>().CheckCosts(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("DevelopmentLeaf.CheckCosts");
}

// The combatant is not inspected, so an empty handle is not dereferenced here and takes the same
// path as a filled one.
auto QarnFramework::DevelopmentLeaf::CheckRequirements(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::DevelopmentLeaf&>().CheckRequirements(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DevelopmentLeaf&>().CheckRequirements(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("DevelopmentLeaf.CheckRequirements");
}

// Makes no call to CheckCosts first, so a caller that wants the costs checked before they are
// consumed has to do that itself.
auto QarnFramework::DevelopmentLeaf::ConsumeCosts(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::DevelopmentLeaf&>().ConsumeCosts(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DevelopmentLeaf&>().ConsumeCosts(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("DevelopmentLeaf.ConsumeCosts");
}

// Nothing is written through the StatusPreview handle in a1; the outcome is only what is returned.
auto QarnFramework::DevelopmentLeaf::GetCostPreview(Foundation::Ref<QarnFramework::Combatant> a0,
                                                    Foundation::Ref<QarnFramework::StatusPreview> a1)
    -> decltype(std::declval<QarnFramework::DevelopmentLeaf&>().GetCostPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::StatusPreview>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DevelopmentLeaf&>().GetCostPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::StatusPreview>>()))>("DevelopmentLeaf.GetCostPreview");
}

// Takes just the combatant, whereas LearnCost::GetCostString also takes a string by reference. The
// two signatures are not interchangeable.
auto QarnFramework::DevelopmentLeaf::GetCostString(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::DevelopmentLeaf&>().GetCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DevelopmentLeaf&>().GetCostString(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("DevelopmentLeaf.GetCostString");
}

auto QarnFramework::DevelopmentLeaf::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::DevelopmentLeaf&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Shared by AbilityLeaf and StatusValueLeaf, whose SetData methods both come through here. A
    // step added at this point runs for both of them, but not for LearnCost.
    BaseData::SetData(a0);
}

auto QarnFramework::LearnCost::CheckCosts(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::LearnCost&>().CheckCosts(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LearnCost&>().CheckCosts(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("LearnCost.CheckCosts");
}

// Does not record what was consumed, so Refund has nothing from this body to work from.
auto QarnFramework::LearnCost::Consume(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::LearnCost&>().Consume(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LearnCost&>().Consume(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("LearnCost.Consume");
}

// Matches the parameters of DevelopmentLeaf::GetCostPreview, but neither calls the other; a change
// of signature has to be made in each.
auto QarnFramework::LearnCost::GetCostPreview(Foundation::Ref<QarnFramework::Combatant> a0,
                                              Foundation::Ref<QarnFramework::StatusPreview> a1)
    -> decltype(std::declval<QarnFramework::LearnCost&>().GetCostPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::StatusPreview>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LearnCost&>().GetCostPreview(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::StatusPreview>>()))>("LearnCost.GetCostPreview");
}

// a0 is a non-const reference, so callers must pass a string variable; a literal or a temporary
// does not bind. The text is not altered in this body, so one that comes in as "abc" is still
// "abc" here.
auto QarnFramework::LearnCost::GetCostString(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a0,
    Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::LearnCost&>().GetCostString(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LearnCost&>().GetCostString(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("LearnCost.GetCostString");
}

// Does not check that Consume ran before it, and calling it twice is not treated differently from
// calling it once.
auto QarnFramework::LearnCost::Refund(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::LearnCost&>().Refund(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LearnCost&>().Refund(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("LearnCost.Refund");
}

auto QarnFramework::LearnCost::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LearnCost&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Goes straight to BaseData, with no DevelopmentLeaf step in between as the leaf variants
    // have.
    BaseData::SetData(a0);
}

auto QarnFramework::StatusValueLeaf::GetShortcut(Foundation::Ref<QarnFramework::Combatant> a0,
                                                 QarnFramework::UpgradeDisplayType a1)
    -> decltype(std::declval<QarnFramework::StatusValueLeaf&>().GetShortcut(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::UpgradeDisplayType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeaf&>().GetShortcut(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::UpgradeDisplayType>()))>(
        "StatusValueLeaf.GetShortcut");
}

// Like AbilityLeaf::Learn, it is told apart by its class name in the label, and it runs no shared
// DevelopmentLeaf code.
auto QarnFramework::StatusValueLeaf::Learn(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StatusValueLeaf&>().Learn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueLeaf&>().Learn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StatusValueLeaf.Learn");
}

auto QarnFramework::StatusValueLeaf::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusValueLeaf&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Forwards one level up, not to BaseData, so that this variant and AbilityLeaf get the same
    // DevelopmentLeaf handling. Control falls off the end without a return, which relies on the
    // header declaring SetData as void.
    DevelopmentLeaf::SetData(a0);
}
