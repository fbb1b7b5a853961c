/*
 * Defines a block on use whose queries and reductions each return the outcome of Unbuilt::Result,
 * called with the method's declared return type and a label. The bodies keep no state between
 * calls, so the reductions and the queries do not influence each other here.
 */
#include "framework/battle/core/use_block.h"

#include "unbuilt/unbuilt.h"

// The int and the float sit side by side and convert to each other implicitly, so swapping them in
// a parenthesised call compiles; brace initialisation would reject non-constant values as
// narrowing.
QarnFramework::UseBlock::UseBlock(QarnFramework::UseBlockType a0, QarnFramework::UseBlockScope a1, int a2, float a3,
                                  QarnFramework::EndAfter a4) {}

auto QarnFramework::UseBlock::GetReuseTimeText(int a0)
    -> decltype(std::declval<QarnFramework::UseBlock&>().GetReuseTimeText(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UseBlock&>().GetReuseTimeText(std::declval<int>()))>(
        "UseBlock.GetReuseTimeText");
}

auto QarnFramework::UseBlock::IsBlocked(QarnFramework::UseBlockType a0, int a1)
    -> decltype(std::declval<QarnFramework::UseBlock&>().IsBlocked(std::declval<QarnFramework::UseBlockType>(),
                                                                   std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UseBlock&>().IsBlocked(
        std::declval<QarnFramework::UseBlockType>(), std::declval<int>()))>("UseBlock.IsBlocked");
}

// An integer argument is accepted and converted, so 3 arrives as 3.0f. ReduceTurn has its own name
// rather than being an overload, and takes only the Combatant, so dropping the amount here does
// not silently select it.
auto QarnFramework::UseBlock::ReduceTime(float a0, Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::UseBlock&>().ReduceTime(
        std::declval<float>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UseBlock&>().ReduceTime(
        std::declval<float>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("UseBlock.ReduceTime");
}

auto QarnFramework::UseBlock::ReduceTurn(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::UseBlock&>().ReduceTurn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UseBlock&>().ReduceTurn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("UseBlock.ReduceTurn");
}
