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

// A price may be drawn at random, so the first one is asked first.
int BuyPriceSorter::operator()(Ref<IShortcut> x, Ref<IShortcut> y) const {
    const int first = x->BuyPrice(user);
    const int second = y->BuyPrice(user);
    return CompareSortedPrices(first, second, invert, x, y);
}

int SellPriceSorter::operator()(Ref<IShortcut> x, Ref<IShortcut> y) const {
    const int first = x->SellPrice(user);
    const int second = y->SellPrice(user);
    return CompareSortedPrices(first, second, invert, x, y);
}

}  // namespace QarnFramework
