/*
 * Compares three-part tuples by value and uses one as a map key: after SetItem2 makes b equal to
 * a, a count stored under a is found through b.
 */
#include "framework/core/helpers/tuple.h"

namespace QarnFramework {
namespace {

TEST(TupleTest, EqualItemsMakeEqualTuplesWithEqualHashes) {
    const Tuple<int, std::string, float> a(1, "gold", 2.5F);
    Tuple<int, std::string, float> b(1, "silver", 2.5F);
    EXPECT_NE(a, b);
    b.SetItem2("gold");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    OrderedMap<Tuple<int, std::string, float>, int> counts;
    counts.Set(a, 1);
    EXPECT_EQ(counts.GetOr(b), 1);
    EXPECT_EQ((Tripple<int, int, int>{1, 2, 3}), (Tripple<int, int, int>{1, 2, 3}));
}

}  // namespace
}  // namespace QarnFramework
