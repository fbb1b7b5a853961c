#include "engine/scene/leaving_list.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

/// A member that counts how often a list reads or sets its place, which is all that the list does for it.
class Member : public Managed {
    QARN_DECLARE(Member);

public:
    static inline std::int64_t placeUses = 0;
    int number = 0;

    LeavingPlace& ListPlace() {
        ++placeUses;
        return place;
    }

private:
    LeavingPlace place;
};

QARN_CLASS(Member, Managed) {}

enum class Order { Listed, Reversed, Shuffled, EveryOther };

const char* NameOf(Order order) {
    switch (order) {
        case Order::Listed:
            return "in the list's order";
        case Order::Reversed:
            return "in reverse";
        case Order::Shuffled:
            return "shuffled";
        case Order::EveryOther:
            return "every other one, then the rest";
    }
    return "";
}

List<Ref<Member>> Members(int count) {
    List<Ref<Member>> members;
    for (int i = 0; i < count; ++i) {
        members.Add(Make<Member>());
        members.Last()->number = i;
    }
    return members;
}

/// The order in which the members leave; a fixed permutation, so the test is the same each run.
List<Ref<Member>> Leaving(List<Ref<Member>> members, Order order) {
    const int count = members.Count();
    switch (order) {
        case Order::Listed:
            return members;
        case Order::Reversed:
            members.Reverse();
            return members;
        case Order::Shuffled: {
            std::uint32_t state = 12345;
            for (int i = count - 1; i > 0; --i) {
                state = state * 1664525u + 1013904223u;
                members.Swap(i, static_cast<int>(state % static_cast<std::uint32_t>(i + 1)));
            }
            return members;
        }
        case Order::EveryOther: {
            List<Ref<Member>> leaving;
            for (int start : {1, 0}) {
                for (int i = start; i < count; i += 2) {
                    leaving.Add(members[i]);
                }
            }
            return leaving;
        }
    }
    return members;
}

std::string Numbers(const List<Ref<Member>>& members) {
    return Text::Join(members.Map([](const Ref<Member>& member) { return ToString(member->number); }), " ");
}

TEST(LeavingListTest, WhatStaysKeepsItsOrderWhateverTheOrderOfLeaving) {
    struct Case {
        Order order;
        int leaving;
        std::string left;
    };
    for (const auto& [order, leaving, left] :
         {Case{Order::Listed, 4, "4 5 6 7 8 9"}, Case{Order::Reversed, 3, "0 1 2 3 4 5 6"},
          Case{Order::Shuffled, 5, "0 3 6 7 8"}, Case{Order::EveryOther, 6, "2 4 6 8"}}) {
        const auto members = Members(10);
        LeavingList<Member> list;
        for (auto member : members) {
            list.Add(member);
        }
        const auto goers = Leaving(members, order);
        for (int i = 0; i < leaving; ++i) {
            EXPECT_TRUE(list.Remove(goers[i]));
            EXPECT_FALSE(list.Remove(goers[i])) << "a second time";
            if (i == 1) {
                EXPECT_EQ(list.Count(), 8);
                ASSERT_EQ(list.Items().Count(), 8) << "read between leavings";
            }
        }
        EXPECT_EQ(Numbers(list.Items()), left) << NameOf(order);
        EXPECT_EQ(list.IndexOf(members[9]), left.ends_with(" 9") ? list.Count() - 1 : -1) << NameOf(order);
    }
}

TEST(LeavingListTest, MembersMovedInKeepTheirPlaces) {
    const auto members = Members(6);
    LeavingList<Member> list;
    for (int i = 0; i < 4; ++i) {
        list.Add(members[i]);
    }
    list.Remove(members[1]);
    // Room made with a gap in the list, as for a node's children while one has just left, adds no member.
    list.Reserve(2);
    list.Insert(0, members[4]);
    list.Insert(99, members[5]);
    ASSERT_EQ(Numbers(list.Items()), "4 0 2 3 5");
    EXPECT_EQ(list.IndexOf(members[3]), 3);
    EXPECT_EQ(list.IndexOf(members[1]), -1);

    for (int gone : {5, 4, 2}) {
        EXPECT_TRUE(list.Remove(members[gone]));
    }
    EXPECT_EQ(Numbers(list.Items()), "0 3");
    list.Clear();
    EXPECT_FALSE(list.Remove(members[0]));
    list.Add(members[3]);
    EXPECT_EQ(list.IndexOf(members[3]), 0);
}

// The list's work on a member is reading or setting its place, so the count of those is the list's cost: a removal
// that searched for its member, or moved those after it, would do more for a longer list.
TEST(LeavingListTest, LeavingInAnyOrderCostsEachMemberAFewSteps) {
    for (Order order : {Order::Listed, Order::Reversed, Order::Shuffled, Order::EveryOther}) {
        std::array<double, 2> steps{};
        for (int size : {1000, 10000}) {
            const auto members = Members(size);
            LeavingList<Member> list;
            Member::placeUses = 0;
            for (auto member : members) {
                list.Add(member);
            }
            for (auto member : Leaving(members, order)) {
                list.Remove(member);
            }
            EXPECT_EQ(list.Count(), 0);
            steps[size == 1000 ? 0 : 1] = static_cast<double>(Member::placeUses);
            EXPECT_LE(Member::placeUses, 5 * size) << NameOf(order) << ", " << size << " members";
        }
        EXPECT_LT(steps[1] / steps[0], 10.5) << NameOf(order) << ": 10 times the members";
    }
}

}  // namespace
}  // namespace Engine
