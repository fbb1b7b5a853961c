/*
 * Passes loaded data on to the node base class, while calculation and the texts shown for the node
 * get a warning and a neutral value. Loading therefore takes effect as far as `BaseNode` handles
 * it, but no result is computed from what was loaded.
 */
#include "framework/values/formulas/formula.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Formula::GetNextName(int a0)
    -> decltype(std::declval<QarnFramework::Formula&>().GetNextName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Formula&>().GetNextName(std::declval<int>()))>(
        "Formula.GetNextName");
}

auto QarnFramework::Formula::GetNodeDetails() -> decltype(std::declval<QarnFramework::Formula&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Formula&>().GetNodeDetails())>(
        "Formula.GetNodeDetails");
}

auto QarnFramework::Formula::GetNodeName() -> decltype(std::declval<QarnFramework::Formula&>().GetNodeName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Formula&>().GetNodeName())>("Formula.GetNodeName");
}

auto QarnFramework::Formula::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Formula&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualified name selects the base version directly. A plain `SetData(a0)` would call this
    // same method again without end.
    BaseNode::SetData(a0);
}

// a0 is a non-const reference, yet nothing is written to it, so a caller finds the call data as it
// was. `declval` needs the `&` here to yield an lvalue that can bind to it.
auto QarnFramework::Formula::Calculate(QarnFramework::FormulaCall& a0)
    -> decltype(std::declval<QarnFramework::Formula&>().Calculate(std::declval<QarnFramework::FormulaCall&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Formula&>().Calculate(
        std::declval<QarnFramework::FormulaCall&>()))>("Formula.Calculate");
}

// Does not run through `Calculate`; a change there does not alter the preview.
auto QarnFramework::Formula::CalculatePreview(QarnFramework::FormulaCall& a0)
    -> decltype(std::declval<QarnFramework::Formula&>().CalculatePreview(std::declval<QarnFramework::FormulaCall&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Formula&>().CalculatePreview(
        std::declval<QarnFramework::FormulaCall&>()))>("Formula.CalculatePreview");
}
