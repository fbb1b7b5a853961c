/*
 * Loads a formula's float value by handing the data object unchanged to `BaseData`, with no
 * warning and no step of its own.
 */
#include "framework/values/formulas/formula_values.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::FormulaFloat::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::FormulaFloat&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
