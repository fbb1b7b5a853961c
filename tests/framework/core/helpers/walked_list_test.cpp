#include "framework/core/helpers/walked_list.h"

#include <random>

namespace QarnFramework {
namespace {

class Member : public Managed {
    QARN_DECLARE(Member);

public:
    explicit Member(int label = 0) : label(label) {}
    int label = 0;
};

QARN_CLASS(Member, Managed) {}

/// What the visits of one walk do, drawn from one seed, so that two lists walked alike are told alike.
class Script {
public:
    Script(unsigned seed, const List<Ref<Member>>& pool) : random(seed), pool(pool) {}

    /// Runs one visit of `member` on a list that `listed`, `add` and `remove` stand for, and notes what it saw.
    template <class Listed, class Add, class Remove, class Count>
    void Visit(const Ref<Member>& member, Listed listed, Add add, Remove remove, Count count) {
        seen.Add(member->label);
        const int roll = Draw(100);
        if (roll < 25) {
            remove(member);
        } else if (roll < 40) {
            remove(Any());
        } else if (roll < 50) {
            // Several leave together, before and after the place walked, as a burst of events ending does.
            for (int left = Draw(6); left > 0; --left) {
                remove(Any());
            }
        } else if (roll < 60) {
            if (auto joining = Any(); !listed(joining)) {
                add(joining);
            }
        }
        if (Draw(4) == 0) {
            counts.Add(count());
        }
    }

    /// The members visited, and the counts taken on the way.
    List<int> seen;
    List<int> counts;

private:
    int Draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    Ref<Member> Any() { return pool[Draw(pool.Count())]; }

    std::mt19937 random;
    const List<Ref<Member>>& pool;
};

void Walked(WalkedList<Member>& walked, Script& script) {
    walked.Walk([&](const Ref<Member>& member) {
        script.Visit(
            member, [&](const Ref<Member>& other) { return walked.Contains(other); },
            [&](const Ref<Member>& other) { walked.Add(other); },
            [&](const Ref<Member>& other) { walked.Remove(other); }, [&] { return walked.Count(); });
    });
}

/// The rule that the walk keeps: a loop over the indices of a list that its members leave and join meanwhile.
void Looped(List<Ref<Member>>& looped, Script& script) {
    for (auto member : looped) {
        script.Visit(
            member, [&](const Ref<Member>& other) { return looped.Contains(other); },
            [&](const Ref<Member>& other) { looped.Add(other); },
            [&](const Ref<Member>& other) { looped.Remove(other); }, [&] { return looped.Count(); });
    }
}

List<int> Order(WalkedList<Member>& walked) {
    List<int> order;
    walked.Walk([&](const Ref<Member>& member) { order.Add(member->label); });
    return order;
}

List<int> Order(const List<Ref<Member>>& looped) {
    List<int> order;
    for (const auto& member : looped) {
        order.Add(member->label);
    }
    return order;
}

TEST(WalkedListTest, AWalkVisitsWhatALoopOverTheIndicesOfAListVisitsWhileMembersLeaveAndJoin) {
    std::mt19937 random(104);
    int passedOver = 0;
    for (int round = 0; round < 150; ++round) {
        List<Ref<Member>> pool;
        const int size = std::uniform_int_distribution<int>(1, 60)(random);
        for (int label = 0; label < size; ++label) {
            pool.Add(Make<Member>(label));
        }
        WalkedList<Member> walked;
        List<Ref<Member>> looped;
        for (const auto& member : pool) {
            if (random() % 4 != 0) {
                walked.Add(member);
                looped.Add(member);
            }
        }
        for (int walk = 0; walk < 6; ++walk) {
            const unsigned seed = random();
            Script onWalked(seed, pool);
            Script onLooped(seed, pool);
            const List<Ref<Member>> before = looped;
            Walked(walked, onWalked);
            Looped(looped, onLooped);
            ASSERT_EQ(onWalked.seen, onLooped.seen) << "round " << round << ", walk " << walk;
            ASSERT_EQ(onWalked.counts, onLooped.counts) << "round " << round << ", walk " << walk;
            for (const auto& member : before) {
                passedOver += looped.Contains(member) && !onLooped.seen.Contains(member->label) ? 1 : 0;
            }
            ASSERT_EQ(Order(walked), Order(looped)) << "round " << round << ", walk " << walk;
            ASSERT_EQ(walked.Count(), looped.Count());
            // Between walks, some leave and some come back, so that gaps close outside a walk too.
            for (int change = std::uniform_int_distribution<int>(0, size)(random); change > 0; --change) {
                const auto& member = pool[static_cast<int>(random() % pool.Count())];
                if (random() % 3 == 0) {
                    EXPECT_EQ(walked.Contains(member), looped.Contains(member));
                    if (!looped.Contains(member)) {
                        walked.Add(member);
                        looped.Add(member);
                    }
                } else {
                    EXPECT_EQ(walked.Remove(member), looped.Remove(member));
                }
            }
            ASSERT_EQ(Order(walked), Order(looped)) << "round " << round << ", after walk " << walk;
        }
    }
    EXPECT_GT(passedOver, 50) << "members that stay are passed over where one before them leaves";
}

TEST(WalkedListTest, AMemberListedAgainKeepsItsPlace) {
    WalkedList<Member> walked;
    auto first = Make<Member>(1);
    auto second = Make<Member>(2);
    walked.Add(first);
    walked.Add(second);
    walked.Add(first);
    EXPECT_EQ(walked.Count(), 2);
    EXPECT_EQ(Order(walked), (List<int>{1, 2}));
    EXPECT_TRUE(walked.Remove(first));
    EXPECT_FALSE(walked.Remove(first));
    EXPECT_EQ(Order(walked), (List<int>{2}));
}

}  // namespace
}  // namespace QarnFramework
