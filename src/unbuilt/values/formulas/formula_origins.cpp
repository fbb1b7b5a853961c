/*
 * Loads the origin types of formula values through `BaseData`, and answers requests for their info
 * text with a warning and a neutral value. The loading methods add no step of their own, so what
 * is read from the data object is decided by the base class.
 */
#include "framework/values/formulas/formula_origins.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::FormulaSelectedData::GetInfoText()
    -> decltype(std::declval<QarnFramework::FormulaSelectedData&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FormulaSelectedData&>().GetInfoText())>(
        "FormulaSelectedData.GetInfoText");
}

// Does not ask `FormulaSelectedData` for its text; the two report under their own names.
auto QarnFramework::FormulaSelectedDataOrigin::GetInfoText()
    -> decltype(std::declval<QarnFramework::FormulaSelectedDataOrigin&>().GetInfoText()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FormulaSelectedDataOrigin&>().GetInfoText())>(
        "FormulaSelectedDataOrigin.GetInfoText");
}

auto QarnFramework::FormulaSelectedDataOrigin::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FormulaSelectedDataOrigin&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // An empty a0 is handed on unchecked, so handling it is left to `BaseData::SetData`. No
    // warning is given on this path.
    BaseData::SetData(a0);
}

auto QarnFramework::FormulaStatusOrigin::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FormulaStatusOrigin&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

// Anything that must happen after loading belongs below the base call, when the base part has been
// filled.
auto QarnFramework::FormulaVariableOrigin::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FormulaVariableOrigin&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
