/*
 * Answers the reading and setting of links between formula steps with a warning and a neutral
 * value. No link is stored, so what a check step returns for a slot is not influenced by what was
 * set earlier. The check step and the plain step have separate versions of the name lookup, told
 * apart by the class in the reported name.
 */
#include "framework/values/formulas/base_formula_step.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Formulas::Steps::BaseFormulaCheckStep::GetNext(int a0)
    -> decltype(std::declval<QarnFramework::Formulas::Steps::BaseFormulaCheckStep&>().GetNext(std::declval<int>())) {
    // `R{}` makes this 0 if the return type is an integer, not -1; a caller that takes negative
    // numbers as "no next step" would read it as a valid index.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Formulas::Steps::BaseFormulaCheckStep&>().GetNext(
        std::declval<int>()))>("BaseFormulaCheckStep.GetNext");
}

auto QarnFramework::Formulas::Steps::BaseFormulaCheckStep::GetNextName(int a0)
    -> decltype(std::declval<QarnFramework::Formulas::Steps::BaseFormulaCheckStep&>().GetNextName(
        std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Formulas::Steps::BaseFormulaCheckStep&>().GetNextName(
        std::declval<int>()))>("BaseFormulaCheckStep.GetNextName");
}

// Both numbers are dropped: after SetNext(0, 5), GetNext(0) still gives the neutral value.
auto QarnFramework::Formulas::Steps::BaseFormulaCheckStep::SetNext(int a0, int a1)
    -> decltype(std::declval<QarnFramework::Formulas::Steps::BaseFormulaCheckStep&>().SetNext(std::declval<int>(),
                                                                                              std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Formulas::Steps::BaseFormulaCheckStep&>().SetNext(
        std::declval<int>(), std::declval<int>()))>("BaseFormulaCheckStep.SetNext");
}

auto QarnFramework::Formulas::Steps::BaseFormulaStep::GetNextName(int a0)
    -> decltype(std::declval<QarnFramework::Formulas::Steps::BaseFormulaStep&>().GetNextName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Formulas::Steps::BaseFormulaStep&>().GetNextName(
        std::declval<int>()))>("BaseFormulaStep.GetNextName");
}
