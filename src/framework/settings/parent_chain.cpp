/*
 * Follows parents upward from `id` until one is negative, `id` itself or already listed; 2→5→3→5
 * gives 5, 3.
 */
#include "framework/settings/parent_chain.h"

namespace QarnFramework {

List<int> ParentChain(int id, FunctionRef<int(int)> parentOf) {
    List<int> ancestors;
    for (int parent = parentOf(id); parent >= 0 && parent != id && !ancestors.Contains(parent);
         parent = parentOf(parent)) {
        ancestors.Add(parent);
    }
    return ancestors;
}

}  // namespace QarnFramework
