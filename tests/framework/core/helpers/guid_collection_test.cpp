/*
 * Checks a collection that keeps members in the order added and also files them under their GUID.
 * The two views can drift apart when a member's GUID is changed directly, so the tests cover
 * renaming with and without notice as well as clashes. Removals can be done at once or noted
 * between BeginRemovals and EndRemovals; a random comparison shows that both leave the same
 * members, and a timing test shows that noted ones stay cheap.
 */
#include "framework/core/helpers/guid_collection.h"

#include <random>

#include "support/growth.h"

namespace QarnFramework {
namespace {

// A member whose GUID can be set freely. `label` plays no part in the filing, so it still tells
// members apart after their GUIDs have been changed or replaced.
class Tagged : public Managed, public virtual IGUID {
    QARN_DECLARE(Tagged);

public:
    explicit Tagged(std::string guid = "") : guid(std::move(guid)) {}
    const std::string& GUID() override { return guid; }
    void SetGUID(const std::string& value) override { guid = value; }

    int label = 0;

private:
    std::string guid;
};

QARN_CLASS(Tagged, Managed) {}

// Accepts 32 lowercase hex digits without dashes.
bool IsGuid(const std::string& guid) {
    return guid.size() == 32 && guid.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(GUIDCollectionTest, ContentsAreFoundByGuidInTheOrderAdded) {
    GUIDCollection<Tagged> collection;
    auto first = Make<Tagged>("a");
    auto unnamed = Make<Tagged>();
    auto clash = Make<Tagged>("a");
    collection.Add(first);
    collection.Add(unnamed);
    EXPECT_TRUE(IsGuid(unnamed->GUID())) << unnamed->GUID();
    // `clash` shares "a" with `first`, so this call leaves it out, whereas the plain Add below
    // takes it in and gives it a fresh GUID.
    collection.AddIfNotYetAdded(clash);
    EXPECT_EQ(collection.Count(), 2) << "a taken GUID is not added twice";
    collection.Add(clash);
    EXPECT_NE(clash->GUID(), "a") << "a newcomer with a taken GUID gets its own";
    EXPECT_EQ(collection.Values(), (List<Ref<Tagged>>{first, unnamed, clash}));
    EXPECT_EQ(collection.Get("a"), first);
    EXPECT_EQ(collection.Get(unnamed->GUID()), unnamed) << "a new GUID is filed too";
    EXPECT_EQ(collection.Get(clash->GUID()), clash);
    EXPECT_EQ(collection.IndexOf(clash), 2);

    const std::string old = first->GUID();
    first->SetGUID("b");
    // The member carries its new GUID already, so the old one has to be passed along to find the
    // entry to move.
    collection.GUIDChanged(first, old);
    EXPECT_EQ(collection.Get("b"), first);
    EXPECT_TRUE(collection.Get("a").IsNull());
    EXPECT_EQ(collection.Count(), 3);
    // An old GUID that is not filed must do no harm; the member stays under "b".
    collection.GUIDChanged(first, "not a key");
    EXPECT_EQ(collection.Get("b"), first);

    // Three members have the places 0 to 2, so both calls are out of range and are ignored.
    collection.RemoveAt(-1);
    collection.RemoveAt(3);
    EXPECT_EQ(collection.Count(), 3);
    EXPECT_FALSE(collection.Remove(Make<Tagged>("z")));
    EXPECT_TRUE(collection.Remove(unnamed));
    EXPECT_EQ(collection.Values(), (List<Ref<Tagged>>{first, clash}));
}

TEST(GUIDCollectionTest, RemovingWhatSharesAMembersGuidLeavesThatMember) {
    GUIDCollection<Tagged> collection;
    auto kept = Make<Tagged>("a");
    auto renamed = Make<Tagged>("b");
    collection.AddRange({kept, renamed});

    // Membership goes by the object itself and not by an equal GUID.
    EXPECT_FALSE(collection.Remove(Make<Tagged>("a"))) << "an outsider with a member's GUID is no member";
    // A GUID set without telling the collection, as a loaded save does.
    renamed->SetGUID("a");
    // `renamed` now says "a" but is still filed under "b". Going by its present GUID alone would
    // take out `kept` instead, and the old entry "b" must vanish too.
    EXPECT_TRUE(collection.Remove(renamed));
    EXPECT_EQ(collection.Values(), (List<Ref<Tagged>>{kept}));
    EXPECT_EQ(collection.Get("a"), kept);
    EXPECT_FALSE(collection.Contains("b"));
}

List<int> Labels(const List<Ref<Tagged>>& members) {
    return members.Map([](Ref<Tagged> member) { return member->label; });
}

// Two worlds of twin members go through the same random steps: one collection takes each removal out at once, the
// other notes them while it leaves gaps. Members are added twice, renamed behind the collection's back, inserted and
// taken out by their place.
TEST(GUIDCollectionTest, RemovalsNotedWhileGapsAreLeftLeaveWhatRemovingEachAtOnceLeaves) {
    // A fixed seed makes the steps repeatable, so the round and step in a failure message lead
    // back to the same state.
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        GUIDCollection<Tagged> atOnce;
        GUIDCollection<Tagged> noted;
        List<Ref<Tagged>> own;
        List<Ref<Tagged>> twins;
        for (int i = 0; i < 10; ++i) {
            // Both worlds need members of their own, because adding one to a collection may change
            // its GUID.
            own.Add(Make<Tagged>("g" + std::to_string(i)));
            twins.Add(Make<Tagged>("g" + std::to_string(i)));
            own.Last()->label = twins.Last()->label = i;
        }
        auto pick = [&] { return static_cast<int>(random() % 10); };
        for (int step = 0; step < 60; ++step) {
            const int i = pick();
            const std::string where = "round " + std::to_string(round) + " step " + std::to_string(step);
            switch (random() % 10) {
                case 0:
                case 1:
                    atOnce.Add(own[i]);
                    noted.Add(twins[i]);
                    break;
                case 2:
                case 3:
                    ASSERT_EQ(atOnce.Remove(own[i]), noted.Remove(twins[i])) << where;
                    break;
                case 4:
                    // Only `noted` goes into this mode, and it may be told so again before the
                    // removals are ended. Everything read from it meanwhile must look as if no
                    // gaps were there.
                    noted.BeginRemovals();
                    break;
                case 5:
                    // Labels are compared and not GUIDs, as a clash gives newcomers generated
                    // GUIDs that differ between the two worlds.
                    ASSERT_EQ(Labels(atOnce.Values()), Labels(noted.Values())) << where;
                    break;
                case 6:
                    ASSERT_EQ(atOnce.Count(), noted.Count()) << where;
                    // An empty collection has no place to pick, and the modulo below would divide
                    // by zero.
                    if (atOnce.Count() > 0) {
                        const int at = static_cast<int>(random() % atOnce.Count());
                        ASSERT_EQ(atOnce[at]->label, noted[at]->label) << where;
                        ASSERT_EQ(atOnce.IndexOf(own[i]), noted.IndexOf(twins[i])) << where;
                    }
                    break;
                case 7: {
                    // A GUID set without telling the collection, as a loaded save does.
                    const int j = pick();
                    // Two members may now share a GUID while being filed under different ones, the
                    // state in which a removal could hit the wrong member.
                    own[i]->SetGUID(own[j]->GUID());
                    twins[i]->SetGUID(twins[j]->GUID());
                    break;
                }
                case 8: {
                    // The place may equal the count, which is one past the last member; both
                    // collections must treat that alike.
                    const int at = static_cast<int>(random() % (atOnce.Count() + 1));
                    atOnce.RemoveAt(at);
                    noted.RemoveAt(at);
                    break;
                }
                default: {
                    const int at = static_cast<int>(random() % (atOnce.Count() + 1));
                    atOnce.Insert(at, own[i]);
                    noted.Insert(at, twins[i]);
                    break;
                }
            }
        }
        // Closes the gaps that are left, after which the final order has to match as well.
        noted.EndRemovals();
        ASSERT_EQ(Labels(atOnce.Values()), Labels(noted.Values())) << "round " << round;
    }
}

// A removal while gaps were left used to search the list from the first member still there, so taking out every
// other member searched past half of those before it.
TEST(GUIDCollectionTest, TakingOutEveryOtherMemberWhileGapsAreLeftCostsInProportionToThem) {
    GUIDCollection<Tagged> collection;
    List<Ref<Tagged>> members;
    // The work is timed for 4000 members and for 8 times as many, with the filling kept in a
    // separate step. Cost in proportion to the members would grow about 8 times and quadratic cost
    // about 64 times, so a limit of 24 tells them apart with room for noise.
    const double growth = Growth(
        4000, 8,
        [&](int size) {
            collection.Clear();
            members.Clear();
            for (int i = 0; i < size; ++i) {
                members.Add(Make<Tagged>());
                members.Last()->label = i;
                collection.Add(members.Last());
            }
        },
        [&] {
            collection.BeginRemovals();
            // Takes out the odd labels, so of 32000 members the 16000 even ones remain: place 1
            // holds label 2 and the last is 31998.
            for (int i = 1; i < members.Count(); i += 2) {
                collection.Remove(members[i]);
            }
            collection.EndRemovals();
        });
    EXPECT_LT(growth, 24) << "8 times the members";
    ASSERT_EQ(collection.Count(), 16000);
    EXPECT_EQ(collection[1]->label, 2);
    EXPECT_EQ(collection.Values().Last()->label, 31998);
}

}  // namespace
}  // namespace QarnFramework
