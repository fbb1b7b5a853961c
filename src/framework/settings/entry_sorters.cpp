/*
 * Compares entries by their names, which are looked up from the indices.
 */
#include "framework/settings/entry_sorters.h"

#include "framework/core/qarn.h"

namespace QarnFramework {

namespace {

// Inverts by swapping the operands and not by negating, so it needs no assumption about how large
// a result CompareNames returns.
int CompareEntryNames(const std::string& x, const std::string& y, bool invert) {
    return invert ? CompareNames(y, x) : CompareNames(x, y);
}

}  // namespace

int NameSorter::Compare(int x, int y) const {
    return CompareEntryNames(getName(x), getName(y), invert);
}

int NameDataTypeSorter::Compare(QarnDataType xType, int x, QarnDataType yType, int y) const {
    return CompareEntryNames(Qarn::GetNameFunction(xType)(x), Qarn::GetNameFunction(yType)(y), invert);
}

}  // namespace QarnFramework
