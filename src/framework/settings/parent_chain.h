#pragma once

namespace QarnFramework {

/// The ancestors of an entry in a tree of entries, nearest first.
///
/// `parentOf` gives an entry's parent, or a negative number for an entry at the top. Projects can store a chain of
/// parents that loops back on itself, so the walk also ends at the first entry that it reaches a second time, the
/// entry it started from included: every walk up a tree of types goes through here, and none can run forever.
List<int> ParentChain(int id, FunctionRef<int(int)> parentOf);

}  // namespace QarnFramework
