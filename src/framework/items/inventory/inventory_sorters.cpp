#include "framework/items/inventory/inventory_sorters.h"

#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {
namespace {

/// Prices rise unless inverted; equal prices go by name, rising either way.
int CompareSortedPrices(int first, int second, bool invert, Ref<IShortcut> x, Ref<IShortcut> y) {
    if (first != second) {
        return (first < second) != invert ? -1 : 1;
    }
    return CompareNames(x->GetName(), y->GetName());
}

}  // namespace

int BuyPriceSorter::operator()(Ref<IShortcut> x, Ref<IShortcut> y) const {
    return CompareSortedPrices(x->BuyPrice(user), y->BuyPrice(user), invert, x, y);
}

int SellPriceSorter::operator()(Ref<IShortcut> x, Ref<IShortcut> y) const {
    return CompareSortedPrices(x->SellPrice(user), y->SellPrice(user), invert, x, y);
}

}  // namespace QarnFramework
