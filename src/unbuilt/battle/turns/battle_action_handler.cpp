/*
 * Gives each BattleActionHandler method here a body with one step: it calls Unbuilt::Result with
 * the method's own declared return type and a "Class.Method" label, then returns what comes back.
 * The methods don't call one another and share no state through these bodies, so no call order
 * arises from this code. The action passed in is not read, so a null or repeated action takes the
 * same path as any other.
 */
#include "framework/battle/turns/battle_action_handler.h"

#include "unbuilt/unbuilt.h"

// The trailing decltype asks the compiler what type the header's Add returns for one BaseAction
// reference. The call inside it is never run, since decltype operands are unevaluated; that is
// also the one context where std::declval may be used. A changed return type in the header is
// therefore picked up here by itself, while a changed parameter type must be edited in the
// parameter list and in both declval lists.
auto QarnFramework::BattleActionHandler::Add(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::BattleActionHandler&>().Add(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    // The template argument repeats the trailing return type, so the value handed back has exactly
    // the type the method promises and needs no conversion.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleActionHandler&>().Add(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("BattleActionHandler.Add");
}

auto QarnFramework::BattleActionHandler::Unshift(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::BattleActionHandler&>().Unshift(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    // The label is a plain string that the compiler doesn't check against the method name. If
    // Unshift is renamed, this text has to be changed by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleActionHandler&>().Unshift(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("BattleActionHandler.Unshift");
}

// Neither RemoveCasting nor AddActive is called from here, so reporting a cast does not by itself
// run those two methods.
auto QarnFramework::BattleActionHandler::ActionCasted(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::BattleActionHandler&>().ActionCasted(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleActionHandler&>().ActionCasted(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("BattleActionHandler.ActionCasted");
}

// Independent of ActionCasted: both take the same kind of action, and the label is what tells the
// two calls apart inside Unbuilt::Result.
auto QarnFramework::BattleActionHandler::CastCanceled(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::BattleActionHandler&>().CastCanceled(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleActionHandler&>().CastCanceled(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("BattleActionHandler.CastCanceled");
}

// Takes the same argument type as AddCasting, so swapping the two by mistake would still compile.
auto QarnFramework::BattleActionHandler::RemoveCasting(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::BattleActionHandler&>().RemoveCasting(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleActionHandler&>().RemoveCasting(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("BattleActionHandler.RemoveCasting");
}

auto QarnFramework::BattleActionHandler::AddActive(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::BattleActionHandler&>().AddActive(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleActionHandler&>().AddActive(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("BattleActionHandler.AddActive");
}

auto QarnFramework::BattleActionHandler::AddCasting(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::BattleActionHandler&>().AddCasting(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleActionHandler&>().AddCasting(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("BattleActionHandler.AddCasting");
}

// Does not go through RemoveActive; a caller that needs both has to make both calls.
auto QarnFramework::BattleActionHandler::Finished(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::BattleActionHandler&>().Finished(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleActionHandler&>().Finished(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("BattleActionHandler.Finished");
}

auto QarnFramework::BattleActionHandler::RemoveActive(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::BattleActionHandler&>().RemoveActive(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleActionHandler&>().RemoveActive(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("BattleActionHandler.RemoveActive");
}
