/*
 * Instantiates the sequence code for common element types, and sorts indices by a bottom-up merge
 * sort.
 */
#include "foundation/list.h"

namespace Foundation {

template class Detail::Sequence<RefBase>;
template class Detail::Sequence<bool>;
template class Detail::Sequence<int>;
template class Detail::Sequence<float>;
template class Detail::Sequence<std::string>;

List<int> SortedOrder(int count, FunctionRef<bool(int, int)> before) {
    List<int> order;
    order.Reserve(count);
    for (int i = 0; i < count; ++i) {
        order.Add(i);
    }
    List<int> merged = order;
    for (int width = 1; width < count; width *= 2) {
        for (int start = 0; start < count; start += 2 * width) {
            const int middle = std::min(start + width, count);
            // With count 5 and width 2, the second pair is index 4 and an empty right run.
            const int end = std::min(middle + width, count);
            for (int out = start, left = start, right = middle; out < end; ++out) {
                // A tie takes the left, which keeps the sort stable. Bounds come before the
                // comparison, so even an inconsistent comparer yields each index once.
                const bool takeRight = left == middle || (right < end && before(order[right], order[left]));
                merged[out] = order[takeRight ? right++ : left++];
            }
        }
        std::swap(order, merged);
    }
    return order;
}

}  // namespace Foundation
