#include <map>
#include <random>
#include <set>
#include <thread>

namespace {

class INamed {
public:
    virtual ~INamed() = default;
    virtual std::string Name() = 0;
};

class HeapNode : public Managed, public virtual INamed {
    QARN_DECLARE(HeapNode);

public:
    struct Link {
        Ref<HeapNode> target;
        QARN_TRACED(target);
    };

    std::string Name() override { return name; }
    void Touch() {}
    std::string DropSelfThenRead() {
        next = nullptr;
        return name;
    }

    std::string name = "a name too long to be kept inside the string";
    Ref<HeapNode> next;
    Ref<HeapNode> unlisted;
    Ref<INamed> named;
    List<Ref<HeapNode>> list;
    List<Link> links;
    std::optional<List<Ref<INamed>>> maybe;
    std::unique_ptr<Link> owned;
    OrderedMap<Ref<HeapNode>, int> byKey;
    Ref<SharedList<Ref<HeapNode>>> shared;
    Callback<void()> changed;
    Value value;
};

QARN_CLASS(HeapNode, Managed) {
    QARN_STORED(next, list);
    QARN_HOLDS(named, links, maybe, owned, byKey, shared, changed, value);
}

class Doomed : public HeapNode {
public:
    explicit Doomed(Ref<HeapNode>* witness) {
        Ref<HeapNode> self = this;
        if (witness) {
            *witness = self;
        }
        throw Error("no");
    }
};

class Destroyable : public HeapNode {
public:
    using Managed::MarkDestroyed;
};

class HeapTest : public testing::Test {
protected:
    int Alive() const { return Heap::LiveCount() - before_; }

private:
    int before_ = (Heap::CollectCycles(), Heap::LiveCount());
};

TEST_F(HeapTest, CyclesAreFreedOnceNothingOutsideHoldsThem) {
    using Tie = void (*)(Ref<HeapNode>);
    const std::pair<const char*, Tie> ties[] = {
        {"field", [](Ref<HeapNode> n) { n->next = n; }},
        {"interface", [](Ref<HeapNode> n) { n->named = n; }},
        {"list",
         [](Ref<HeapNode> n) {
             n->list = {n, n};
         }},
        {"struct", [](Ref<HeapNode> n) { n->links.Add({n}); }},
        {"optional", [](Ref<HeapNode> n) { n->maybe = List<Ref<INamed>>{n}; }},
        {"owned struct", [](Ref<HeapNode> n) { n->owned = std::make_unique<HeapNode::Link>(HeapNode::Link{n}); }},
        {"map key", [](Ref<HeapNode> n) { n->byKey[n] = 1; }},
        {"shared list", [](Ref<HeapNode> n) { (n->shared = Make<SharedList<Ref<HeapNode>>>())->Add(n); }},
        {"methods", [](Ref<HeapNode> n) { (n->changed += QARN_BIND(n, Touch)) += QARN_BIND(n, Touch); }},
        {"bound value",
         [](Ref<HeapNode> n) {
             n->changed = Bind(
                 nullptr, [](Ref<HeapNode>) {}, n);
         }},
        {"value", [](Ref<HeapNode> n) { n->value = n; }},
    };
    for (auto [through, tie] : ties) {
        auto node = Make<HeapNode>();
        tie(node);
        Heap::FreeUnreferenced();
        EXPECT_EQ(Heap::CollectCycles(), 0) << through;
        node = nullptr;
        Heap::FreeUnreferenced();
        EXPECT_GT(Alive(), 0) << through;
        Heap::CollectCycles();
        EXPECT_EQ(Alive(), 0) << through;
    }
}

TEST_F(HeapTest, AnUnlistedReferenceOnlyLeaks) {
    HeapNode* node = Make<HeapNode>().Get();
    node->unlisted = node;
    node->next = Make<HeapNode>();
    Heap::CollectCycles();
    EXPECT_EQ(Alive(), 2);
    EXPECT_EQ(node->next->Name(), node->Name());
    node->unlisted = nullptr;
}

TEST_F(HeapTest, AnObjectSurvivesDroppingItsLastReferenceUntilTheFrameEnds) {
    auto held = Make<HeapNode>();
    HeapNode* node = held.Get();
    node->next = node;
    Heap::Tidy();
    // Held by itself alone from here on, as a cycle that the next collection would free.
    held = nullptr;
    EXPECT_THAT(node->DropSelfThenRead(), testing::StartsWith("a name"));
    Heap::Tidy();
    EXPECT_EQ(Alive(), 0);
}

TEST_F(HeapTest, AThrowingConstructorLeavesAHuskUntilItsReferencesAreGone) {
    Ref<HeapNode> witness;
    EXPECT_THROW(Make<Doomed>(&witness), Error);
    EXPECT_THROW(Make<Doomed>(nullptr), Error);
    Heap::CollectCycles();
    EXPECT_EQ(Alive(), 1);
    EXPECT_FALSE(witness);
    EXPECT_FALSE(Is<INamed>(witness));
    EXPECT_THROW(witness->Name(), Error);
    witness = nullptr;
    Heap::Tidy();
    EXPECT_EQ(Alive(), 0);
}

/// What another thread makes in a scope apart stays out of the heap until it joins, and then stands as if it had been
/// made at that moment: after what was there, in the order made, with what was dropped freed at the next tidy.
TEST_F(HeapTest, ObjectsMadeApartJoinTheHeapInTheirOrder) {
    auto before = Make<HeapNode>();
    Heap::Apart apart;
    Ref<HeapNode> kept;
    Ref<HeapNode> witness;
    std::thread([&] {
        const Heap::Apart::Scope scope(apart);
        kept = Make<HeapNode>();
        kept->next = Make<HeapNode>();
        auto dropped = Make<HeapNode>();
        EXPECT_THROW(Make<Doomed>(&witness), Error);
    }).join();
    EXPECT_EQ(Alive(), 1);
    EXPECT_EQ(apart.Count(), 4);
    apart.Join();
    EXPECT_EQ(apart.Count(), 0);
    // The one made first, the two kept, the dropped one and the husk of the one that threw.
    EXPECT_EQ(Alive(), 5);
    {
        const auto live = Heap::LiveObjects();
        ASSERT_GE(live.Count(), 5);
        EXPECT_EQ(live[live.Count() - 5], before);
        EXPECT_EQ(live[live.Count() - 4], kept);
        EXPECT_EQ(live[live.Count() - 3], kept->next);
        EXPECT_EQ(live[live.Count() - 1], witness);
    }
    Heap::FreeUnreferenced();
    EXPECT_EQ(Alive(), 4);
    witness = nullptr;
    kept = nullptr;
    Heap::CollectCycles();
    EXPECT_EQ(Alive(), 1);
}

TEST_F(HeapTest, ObjectsMadeApartCanBeFreedWithoutTheHeap) {
    Heap::Apart apart;
    std::thread([&] {
        const Heap::Apart::Scope scope(apart);
        auto head = Make<HeapNode>();
        for (int i = 0; i < 1000; ++i) {
            head->list.Add(Make<HeapNode>());
        }
        head->next = Make<HeapNode>();
        head->next->next = Make<HeapNode>();
        head = nullptr;
        apart.Free();
    }).join();
    EXPECT_EQ(apart.Count(), 0);
    EXPECT_EQ(Alive(), 0);
    apart.Join();
    Heap::FreeUnreferenced();
    EXPECT_EQ(Alive(), 0);
}

TEST_F(HeapTest, ALongChainOrRingIsFreedWithoutRecursion) {
    struct Link : Managed {
        void TraceReferences(Tracer& tracer) override { tracer(next); }
        Ref<Link> next;
    };
    for (bool ring : {false, true}) {
        auto head = Make<Link>();
        Link* tail = head.Get();
        for (int i = 1; i < 1'000'000; ++i) {
            tail = (tail->next = Make<Link>()).Get();
        }
        tail->next = ring ? head : nullptr;
        EXPECT_EQ(Heap::CollectCycles(), 0);
        head = nullptr;
        EXPECT_EQ(Heap::CollectCycles(), ring ? 1'000'000 : 0);
        EXPECT_EQ(Alive(), 0);
    }
}

TEST_F(HeapTest, ACollectionFreesInTheOrderItsHoldersLetGoAndSparesWhatTheyPointAt) {
    // Each object of a cycle lets go of what it holds in the order the objects were made, and what it held goes in
    // the order of its members; what is let go last is freed first.
    struct Logged : HeapNode {
        explicit Logged(std::string label, std::vector<std::string>& log) : log(log) { name = std::move(label); }
        ~Logged() override { log.push_back(name); }
        std::vector<std::string>& log;
    };
    std::vector<std::string> freed;
    auto kept = Make<HeapNode>();
    auto a = Make<Logged>("a", freed);
    auto b = Make<Logged>("b", freed);
    auto c = Make<Logged>("c", freed);
    auto d = Make<Logged>("d", freed);
    a->next = b;
    b->next = a;
    b->list = {c};
    c->next = kept;
    d->next = a;
    d->named = d;
    a = b = c = d = nullptr;
    Heap::FreeUnreferenced();
    EXPECT_EQ(Heap::CollectCycles(), 4);
    EXPECT_EQ(freed, (std::vector<std::string>{"d", "a", "c", "b"}));
    EXPECT_EQ(kept->ReferenceCount(), 1);
    EXPECT_EQ(Alive(), 1);
}

/// Random graphs, collected again and again as they change: cycles, shared children, objects held from outside the
/// listed members, and objects whose last reference went and that were taken again before the heap tidied. Each
/// collection must free exactly the objects that nothing outside reaches, in the order that letting go of their members
/// gives: each unreachable object in the table's order lets go of `next` and then of its list, each object goes once
/// its last reference has, and what goes last is freed first.
TEST_F(HeapTest, RandomGraphsLoseExactlyWhatNothingOutsideReachesInTheOrderTheirHoldersLetGo) {
    struct Numbered : HeapNode {
        Numbered(int number, std::vector<int>& log) : number(number), log(log) {}
        ~Numbered() override { log.push_back(number); }
        int number;
        std::vector<int>& log;
    };
    for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        std::mt19937 random(seed);
        const auto below = [&](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
        };
        std::vector<int> freed;
        std::vector<Ref<Numbered>> held;
        // Held for good, each holding another through a member that the collector is not shown.
        std::vector<Ref<Numbered>> anchors;
        // Each by its number, which stays readable once it has been freed.
        std::vector<std::pair<int, Numbered*>> nodes;
        const auto pick = [&] { return nodes[below(nodes.size())].second; };
        const auto forget = [&](auto&& gone) { std::erase_if(nodes, [&](const auto& node) { return gone(node); }); };
        int made = 0;
        const auto make = [&] {
            nodes.emplace_back(made, Make<Numbered>(made, freed).Get());
            held.emplace_back(nodes.back().second);
            ++made;
        };
        for (int round = 0; round < 12; ++round) {
            for (int i = 0; i < 60; ++i) {
                make();
            }
            for (int i = 0; i < 150; ++i) {
                Numbered* from = pick();
                Numbered* to = pick();
                if (below(3) == 0) {
                    from->next = to;
                } else {
                    from->list.Add(to);
                }
            }
            if (round % 3 == 0) {
                anchors.push_back(Make<Numbered>(-1, freed));
                anchors.back()->unlisted = pick();
            }
            std::shuffle(held.begin(), held.end(), random);
            held.resize(held.size() / 3);
            for (int i = 0; i < 10 && !held.empty(); ++i) {
                // Let go and taken again, perhaps from nothing but the queue of objects to free.
                Ref<Numbered>& again = held[below(held.size())];
                Numbered* node = again.Get();
                again = nullptr;
                again = node;
            }
            freed.clear();
            Heap::FreeUnreferenced();
            const std::set<int> unheld(freed.begin(), freed.end());
            forget([&](const auto& node) { return unheld.contains(node.first); });

            // What is reached from outside: what the test holds, and what an unlisted member holds.
            std::set<const Managed*> reached;
            std::vector<Numbered*> waiting;
            const auto reach = [&](Numbered* node) {
                if (node && reached.insert(node).second) {
                    waiting.push_back(node);
                }
            };
            for (const auto& node : held) {
                reach(node.Get());
            }
            for (const auto& anchor : anchors) {
                reach(static_cast<Numbered*>(anchor->unlisted.Get()));
            }
            while (!waiting.empty()) {
                Numbered* node = waiting.back();
                waiting.pop_back();
                reach(static_cast<Numbered*>(node->next.Get()));
                for (const auto& item : node->list) {
                    reach(static_cast<Numbered*>(item.Get()));
                }
            }
            // Letting go of the unreached objects' members, in the table's order, queues each object as its count
            // reaches nothing; the queue is freed from its end.
            std::map<const Managed*, int> counts;
            std::vector<int> expected;
            for (const auto& [number, node] : nodes) {
                counts[node] = node->ReferenceCount();
            }
            const auto letGo = [&](const RefBase& reference) {
                if (!reference.IsNull() && --counts[reference.Owner()] == 0) {
                    expected.push_back(static_cast<Numbered*>(reference.Owner())->number);
                }
            };
            for (const auto& live : Heap::LiveObjects()) {
                auto* node = dynamic_cast<Numbered*>(live.Get());
                if (node && node->number >= 0 && !reached.contains(node)) {
                    letGo(node->next);
                    for (const auto& item : node->list) {
                        letGo(item);
                    }
                }
            }
            std::ranges::reverse(expected);
            const std::size_t unreached = nodes.size() - reached.size();

            freed.clear();
            EXPECT_EQ(Heap::CollectCycles(), static_cast<int>(unreached)) << seed << " " << round;
            EXPECT_EQ(freed, expected) << seed << " " << round;
            forget([&](const auto& node) { return !reached.contains(node.second); });
        }
        held.clear();
        anchors.clear();
        Heap::CollectCycles();
        EXPECT_EQ(Alive(), 0) << seed;
    }
}

TEST_F(HeapTest, EmptyReferencesAmongAClasssMembersAreSkippedAndTheRestLetGoInMemberOrder) {
    // References alone are let go before those in lists and the like; empty ones leave no mark on the order.
    struct Logged : HeapNode {
        explicit Logged(std::string label, std::vector<std::string>& log) : log(log) { name = std::move(label); }
        ~Logged() override { log.push_back(name); }
        std::vector<std::string>& log;
    };
    std::vector<std::string> freed;
    auto hub = Make<Logged>("hub", freed);
    const auto leaf = [&](const char* label) {
        Ref<HeapNode> made = Make<Logged>(label, freed);
        made->next = hub;
        return made;
    };
    hub->value = leaf("value");
    hub->maybe = List<Ref<INamed>>{nullptr, leaf("maybe")};
    hub->links = {{nullptr}, {leaf("link")}};
    hub->list = {nullptr, leaf("first in list"), nullptr, nullptr, leaf("second in list"), nullptr};
    hub->named = leaf("named");
    hub->next = leaf("next");
    hub = nullptr;
    Heap::FreeUnreferenced();
    EXPECT_EQ(Heap::CollectCycles(), 8);
    EXPECT_EQ(freed, (std::vector<std::string>{"hub", "value", "maybe", "link", "second in list", "first in list",
                                               "named", "next"}));
    EXPECT_EQ(Alive(), 0);
}

/// The collector's record starts with room for a few references per object; one object that holds far more makes it
/// grow in the middle of the walk, and what comes before and after that point is still followed. The long list's empty
/// entries are passed over wherever they stand.
TEST_F(HeapTest, AnObjectThatHoldsMoreReferencesThanTheHeapHasObjectsIsFollowedWhole) {
    auto hub = Make<HeapNode>();
    hub->next = Make<HeapNode>();
    hub->next->next = hub;
    auto last = Make<HeapNode>();
    last->next = hub;
    const int count = 4 * Heap::LiveCount() + 100;
    for (int i = 0; i < count; ++i) {
        hub->list.Add(i % 3 == 2 ? nullptr : i % 3 == 0 ? hub->next : last);
    }
    hub->named = last;
    last = nullptr;
    Heap::FreeUnreferenced();
    EXPECT_EQ(Heap::CollectCycles(), 0);
    EXPECT_EQ(Alive(), 3);
    EXPECT_EQ(hub->list.Count(), count);
    EXPECT_EQ(hub->next->next, hub);
    hub = nullptr;
    EXPECT_EQ(Heap::CollectCycles(), 3);
    EXPECT_EQ(Alive(), 0);
}

TEST_F(HeapTest, GrowthAloneBringsACollection) {
    for (int frame = 0; frame < 50'000; ++frame) {
        auto node = Make<HeapNode>();
        node->next = node;
        node = nullptr;
        Heap::Tidy();
    }
    EXPECT_LT(Alive(), 25'000);
}

TEST_F(HeapTest, AHeapOfAnySizeCollectsOnceItHasDoubledAndNotBefore) {
    const auto dropCycles = [](int count) {
        for (int i = 0; i < count; ++i) {
            auto node = Make<HeapNode>();
            node->next = node;
        }
    };
    List<Ref<HeapNode>> kept;
    for (const int size : {1, 10, 1000}) {
        while (kept.Count() < size) {
            kept.Add(Make<HeapNode>());
        }
        Heap::CollectCycles();
        const int left = Heap::LiveCount();
        const int collections = Heap::CollectionCount();
        dropCycles(left - 1);
        Heap::Tidy();
        EXPECT_EQ(Heap::CollectionCount(), collections) << size;
        dropCycles(1);
        Heap::Tidy();
        EXPECT_EQ(Heap::CollectionCount(), collections + 1) << size;
        EXPECT_EQ(Heap::LiveCount(), left) << size;
    }
}

TEST_F(HeapTest, TakingEachOfAListTakesWhatTakingThemOneByOneTakes) {
    // The counts are looked at a run of objects at a time: an object held more than once, or one that stands outside
    // the table, is found wherever it stands, at either edge of a run as inside one, and then none is taken.
    struct Case {
        int objects;
        /// The count the first must have.
        int firstReferences;
        /// Which object is held twice, and which was made apart; -1 for none.
        int heldTwice;
        int madeApart;
    };
    const Case cases[] = {
        {1, 1, -1, -1},    {30, 1, -1, -1},  {200, 1, -1, -1}, {1, 2, -1, -1},    {200, 2, 0, -1},
        {30, 1, 0, -1},    {30, 1, 1, -1},   {30, 1, 29, -1},  {200, 1, 1, -1},   {200, 1, 63, -1},
        {200, 1, 64, -1},  {200, 1, 65, -1}, {200, 1, 66, -1}, {200, 1, 128, -1}, {200, 1, 129, -1},
        {200, 1, 199, -1}, {30, 1, -1, 0},   {200, 1, -1, 64}, {200, 1, -1, 65},  {200, 1, -1, 199},
    };
    for (const Case& each : cases) {
        const std::string name = std::to_string(each.objects) + " objects, held twice " +
                                 std::to_string(each.heldTwice) + ", apart " + std::to_string(each.madeApart);
        std::vector<Ref<HeapNode>> held;
        for (int at = 0; at < each.objects; ++at) {
            held.push_back(Make<HeapNode>());
        }
        Heap::Apart apart;
        if (each.madeApart >= 0) {
            Ref<HeapNode> made;
            std::thread([&] {
                const Heap::Apart::Scope scope(apart);
                made = Make<HeapNode>();
            }).join();
            held[each.madeApart] = made;
        }
        std::vector<Ref<HeapNode>> again;
        if (each.heldTwice >= 0) {
            again.push_back(held[each.heldTwice]);
        }
        std::vector<const Managed*> objects;
        for (const Ref<HeapNode>& object : held) {
            objects.push_back(object.Get());
        }
        Heap::Freeing oneByOne;
        bool tookAll = true;
        for (std::size_t at = 0; at < objects.size() && tookAll; ++at) {
            tookAll = oneByOne.Take(*objects[at], at == 0 ? each.firstReferences : 1);
        }
        const bool heldAsTold =
            each.heldTwice < 0 ? each.firstReferences == 1 : each.heldTwice == 0 && each.firstReferences == 2;
        EXPECT_EQ(tookAll, heldAsTold && each.madeApart < 0) << name;
        Heap::Freeing atOnce;
        EXPECT_EQ(atOnce.TakeEach(objects, each.firstReferences), tookAll) << name;
        EXPECT_EQ(atOnce.Count(), tookAll ? objects.size() : 0) << name;
        apart.Join();
    }
}

TEST(RefTest, ComparesAndCastsAcrossInterfaces) {
    auto node = Make<HeapNode>();
    Ref<INamed> named = static_cast<INamed*>(node.Get());
    Ref<Managed> any = named;
    EXPECT_EQ(named, node);
    EXPECT_EQ(As<HeapNode>(named).Get(), node.Get());
    EXPECT_EQ(As<INamed>(any)->Name(), node->name);
    EXPECT_TRUE(As<Destroyable>(named).IsNull());
    EXPECT_THROW(node->next->Name(), Error);
}

TEST(RefTest, ADestroyedObjectTestsFalseAndStaysReadable) {
    auto object = Make<Destroyable>();
    OrderedMap<Ref<HeapNode>, int> map{{object, 7}};
    object->MarkDestroyed();
    EXPECT_FALSE(object);
    EXPECT_FALSE(object.IsNull());
    EXPECT_EQ(As<INamed>(object)->Name(), object->name);
    EXPECT_EQ(map.Get(object), 7);
}

/// Storage freed goes back to the list of its size and is what the next object of that size gets, wherever the object
/// that held it was freed.
TEST_F(HeapTest, FreedStorageIsTakenByTheNextObjectOfItsSize) {
    if (!ObjectPool::kPooled) {
        GTEST_SKIP() << "objects come from the C library here";
    }
    auto first = Make<HeapNode>();
    Managed* address = first.Owner();
    first = nullptr;
    Heap::Tidy();
    auto second = Make<Destroyable>();
    EXPECT_EQ(second.Owner(), address);

    // The husk of a constructor that threw gives back the storage of the object it stood in, not that of a husk.
    Ref<HeapNode> witness;
    EXPECT_THROW(Make<Doomed>(&witness), Error);
    Managed* huskAddress = witness.Owner();
    witness = nullptr;
    Heap::Tidy();
    auto third = Make<Destroyable>();
    EXPECT_EQ(third.Owner(), huskAddress);
}

/// A thread's storage outlives the thread: what it made stays whole, is freed on another thread, and serves the next
/// thread that takes the pool over before any storage anew.
TEST(ObjectPoolTest, StorageOfAThreadThatEndedStaysSoundAndIsUsedAgain) {
    if (!ObjectPool::kPooled) {
        GTEST_SKIP() << "objects come from the C library here";
    }
    constexpr int kCount = 2000;
    constexpr std::size_t kSize = 48;
    std::vector<unsigned char*> made;
    std::thread([&] {
        for (int index = 0; index < kCount; ++index) {
            made.push_back(static_cast<unsigned char*>(ObjectPool::Allocate(kSize)));
            std::fill_n(made.back(), kSize, static_cast<unsigned char>(index));
        }
    }).join();
    std::set<void*> freed;
    for (int index = 0; index < kCount; ++index) {
        unsigned char* storage = made[static_cast<std::size_t>(index)];
        ASSERT_EQ(std::count(storage, storage + kSize, static_cast<unsigned char>(index)), static_cast<long>(kSize))
            << index;
        ObjectPool::Free(storage, kSize);
        freed.insert(storage);
    }
    std::set<void*> reused;
    std::thread([&] {
        std::vector<void*> again;
        // Less than a block of fresh storage is left in the pool, so twice as many take all that was freed.
        for (int index = 0; index < 2 * kCount; ++index) {
            again.push_back(ObjectPool::Allocate(kSize));
            if (freed.contains(again.back())) {
                reused.insert(again.back());
            }
        }
        for (void* storage : again) {
            ObjectPool::Free(storage, kSize);
        }
    }).join();
    EXPECT_EQ(reused.size(), freed.size());
}

}  // namespace
