/*
 * Exercises List, OrderedMap and Callback with small hand-traced cases and with long random runs.
 * The random runs apply the same step to the container and to a plain model, such as a std::map
 * with a list of keys or a vector of entries, and compare the two as they go. Many cases change a
 * container while it is being walked, called or sorted, and check what that walk or call still
 * sees. The callback tests share a fixture whose listeners append their letter to one string, so
 * the order and number of calls can be read from it. The last test measures how the time of
 * removals grows with their number.
 */
#include <map>
#include <random>
#include <thread>

#include "support/growth.h"

namespace {

using testing::ElementsAre;

TEST(ListTest, IndicesAreChecked) {
    List<int> list{1, 2};
    EXPECT_THROW(list[-1], Error);
    EXPECT_THROW(list[2], Error);
    // The list has two elements, so index 2 would still be accepted here as an append; 3 is the
    // first index past that.
    EXPECT_THROW(list.Insert(3, 0), Error);
    // The start is valid but 1 + kMaxInt does not fit in an int, so a bounds check that adds the
    // two would wrap round and let the call through.
    EXPECT_THROW(list.RemoveRange(1, kMaxInt), Error);
    EXPECT_THROW(List<int>().Last(), Error);
    EXPECT_THAT(list, ElementsAre(1, 2));
}

// The walk has to follow the live list rather than a stored end or a pointer to its elements,
// because the body makes the list grow, possibly into new storage, and then empties it.
TEST(ListTest, MayChangeWhileItIsWalkedAndTakeItsOwnElements) {
    List<std::string> list{"a", "b"};
    std::string seen;
    for (const auto& item : list) {
        seen += item;
        if (item == "a" && list.Count() == 2) {
            // The source and the target are the same list, giving a b a b. The count test in the
            // condition makes this happen once; otherwise every "a" that is reached would add
            // more.
            list.AddRange(list);
            // Index 4 is the count at this moment, so this appends. The argument refers to an
            // element of the list itself and must survive the storage being moved to make room.
            // The list is now a b a b b.
            list.Insert(4, list[1]);
        } else if (seen.size() == 4) {
            // Four letters have been seen and a fifth element is still ahead. Clearing must end
            // the walk, so the last "b" is not heard.
            list.Clear();
        }
    }
    EXPECT_EQ(seen, "abab");
}

// The standard algorithms compare with the end either way round.
TEST(ListTest, TheStandardAlgorithmsFindWhatAWalkFinds) {
    const List<int> list{3, 1, 4, 1, 5};
    const auto is = [](int wanted) { return [wanted](int n) { return n == wanted; }; };
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), is(4)));
    EXPECT_FALSE(std::any_of(list.begin(), list.end(), is(9)));
    EXPECT_FALSE(std::none_of(list.begin(), list.end(), is(5)));
    EXPECT_FALSE(std::all_of(list.begin(), list.end(), [](int n) { return n > 1; }));
    EXPECT_TRUE(std::all_of(list.begin(), list.end(), [](int n) { return n > 0; }));
    const auto found = std::find(list.begin(), list.end(), 4);
    EXPECT_FALSE(list.end() == found);
    EXPECT_FALSE(found == list.end());
    EXPECT_EQ(*found, 4);
    EXPECT_TRUE(found == std::find(list.begin(), list.end(), 4));
    // The first 1 is at index 1 and the 4 at index 2, so two iterators that both still have
    // elements ahead must compare by position.
    EXPECT_FALSE(found == std::find(list.begin(), list.end(), 1));
    // The begin of an empty list has nothing left to visit, and that equals the end even of
    // another list.
    EXPECT_TRUE(List<int>().begin() == list.end());
    EXPECT_TRUE(list.end() == List<int>().begin());
}

TEST(ListTest, RemovingKeepsTheOrderOfTheRest) {
    List<int> list{1, 2, 3, 4, 2, 5, 6};
    // Removes the first 2, leaving 1 3 4 2 5 6. Had the later one gone, the final order would be 2
    // 4 5.
    EXPECT_TRUE(list.Remove(2));
    EXPECT_EQ(list.RemoveIf([](int n) { return n % 3 == 0; }), 2);
    EXPECT_EQ(list.TakeFirst(), 1);
    EXPECT_THAT(list, ElementsAre(4, 2, 5));
}

TEST(ListTest, SortIsStableAndSurvivesAnyComparer) {
    List<int> list{31, 10, 32, 21, 11, 30, 22};
    // Compares the tens alone, so 31, 32 and 30 count as equal and must stay in the order in which
    // they were given.
    list.Sort([](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(list, ElementsAre(10, 11, 21, 22, 31, 32, 30));

    std::minstd_rand random;
    // This comparer empties the list in the middle of the sort and answers 0 or 1 at random, which
    // is no consistent order. The sort must still finish with all seven elements in the list,
    // which the plain sort after it makes visible.
    list.Sort([&](int, int) { return list.Clear(), random() % 2 == 0; });
    list.Sort();
    EXPECT_THAT(list, ElementsAre(10, 11, 21, 22, 30, 31, 32));
}

/// A list's storage is taken from the objects' pools by its size and given back by the size it was taken with, across
/// the largest size the pools keep and whichever thread lets the list go.
TEST(ListTest, StorageGoesBackByTheSizeItWasTakenWith) {
    std::vector<List<std::string>> lists;
    for (int count : {1, 3, 31, 32, 33, 64, 200}) {
        List<std::string> list;
        for (int index = 0; index < count; ++index) {
            list.Add(std::to_string(index));
        }
        List<std::string> copy = list;
        // The copy goes through three sizes: its first count, then 31 more, then a reserve that is
        // larger still. For a count of 1 these are 1, 32 and 42.
        copy.Resize(count + 31);
        copy.Reserve(2 * count + 40);
        // Puts "0" last in the original after the copy was taken, so the two can be told apart
        // later: the original ends in "0" while the copy of 200 still has "199" at index 199.
        list.Swap(0, count - 1);
        // Three lists are stored for each of the seven counts, 21 in all, so those for the count
        // of 200 start at index 6 * 3. The copy is moved last because the line before it still
        // reads it.
        lists.push_back(std::move(list));
        lists.push_back(copy);
        lists.push_back(std::move(copy));
    }
    List<int> numbers;
    numbers.Resize(300);
    // The count falls to 2 after room for 300 was taken, so the count alone does not tell what
    // size has to be given back.
    numbers.Resize(2);
    std::thread([lists = std::move(lists), numbers = std::move(numbers)]() mutable {
        EXPECT_EQ(lists.size(), 21U);
        EXPECT_EQ(lists[6 * 3].Last(), "0");
        EXPECT_EQ(lists[6 * 3 + 1].Count(), 231);
        EXPECT_EQ(lists[6 * 3 + 1][199], "199");
        EXPECT_EQ(numbers.Count(), 2);
        // Frees the storage on this thread although it was taken on the one that started it.
        lists.clear();
    }).join();

    // Without pools nothing promises that a freed address comes back, so the address checks below
    // are skipped. The checks above have run by then.
    if (!ObjectPool::kPooled) {
        GTEST_SKIP() << "lists take their storage from the C library here";
    }
    // Eight numbers are a size that the pools keep: what a list gives back is what the pool hands out next, and
    // the other way round.
    constexpr std::size_t kBytes = 8 * sizeof(int);
    void* given = nullptr;
    {
        List<int> list;
        list.Reserve(8);
        // Kept merely to be compared as an address: the list ends with this block, and its storage
        // has gone back before the pool is asked for the same size.
        given = list.Span().data();
    }
    void* taken = ObjectPool::Allocate(kBytes);
    EXPECT_EQ(taken, given);
    ObjectPool::Free(taken, kBytes);
    List<int> list;
    list.Reserve(8);
    EXPECT_EQ(list.Span().data(), taken);
}

// The order list holds the keys that the map should have, oldest first. The std::map holds their
// values and is not cleaned on removal, so what it says about a key counts only while the key is
// in the order list.
TEST(OrderedMapTest, KeepsInsertionOrderThroughRandomChanges) {
    OrderedMap<std::string, int> map;
    std::map<std::string, int> values;
    List<std::string> order;
    std::minstd_rand random;
    for (int step = 0; step < 5000; ++step) {
        const std::string key = std::to_string(random() % 60);
        const auto change = random() % 4;
        if (change == 0) {
            // Setting a key that is already there changes its value but not its place, which is
            // why the model adds the key only when it is missing.
            map.Set(key, values[key] = step);
            order.AddUnique(key);
        } else if (change == 1) {
            // A key that is already there is neither replaced nor taken from the caller.
            std::string given = key;
            const bool absent = !order.Contains(key);
            ASSERT_EQ(map.TryAdd(std::move(given), step), absent) << key;
            if (absent) {
                values[key] = step;
                order.Add(key);
            } else {
                ASSERT_EQ(given, key);
            }
        } else if (change == 2) {
            if (!order.Contains(key)) {
                // Reading a missing key through the brackets adds it with the value 0. The model
                // must be reset by hand, since it may still hold the number of an earlier entry
                // that was removed.
                values[key] = 0;
                order.Add(key);
            }
            ASSERT_EQ(map[key], values[key]) << key;
        } else {
            // Both sides return whether the key was there. A key that is added again later goes to
            // the end in both.
            ASSERT_EQ(map.Remove(key), order.Remove(key));
        }
        ASSERT_EQ(map.Keys(), order);
    }
    for (auto [key, value] : map) {
        EXPECT_EQ(value, values[key]);
    }
    EXPECT_THROW(map.Add(order[0], 1), Error);
    EXPECT_THROW(map.Get("absent"), Error);
}

TEST(OrderedMapTest, MakingRoomChangesNothingThatCanBeSeen) {
    // The same changes on two maps, one of which makes room at random times, for more or fewer entries than it has,
    // between removals that leave gaps to be closed.
    OrderedMap<int, int> reserved;
    OrderedMap<int, int> plain;
    std::minstd_rand random;
    for (int step = 0; step < 4000; ++step) {
        const int key = static_cast<int>(random() % 300);
        switch (random() % 5) {
            case 0:
                reserved.Reserve(static_cast<int>(random() % 600));
                break;
            case 1:
                ASSERT_EQ(reserved.Remove(key), plain.Remove(key)) << key;
                break;
            default:
                reserved.Set(key, step);
                plain.Set(key, step);
        }
        ASSERT_EQ(reserved.Keys(), plain.Keys()) << step;
    }
    for (int key = 0; key < 300; ++key) {
        // Steps start at 0, so -1 can only mean that the key is missing.
        EXPECT_EQ(reserved.GetOr(key, -1), plain.GetOr(key, -1)) << key;
    }
    // Room made in an empty map, filled past it.
    OrderedMap<std::string, int> filled;
    filled.Reserve(100);
    for (int i = 0; i < 150; ++i) {
        filled.Set(std::to_string(i), i);
    }
    for (int i = 0; i < 150; ++i) {
        ASSERT_EQ(filled.Get(std::to_string(i)), i);
    }
    // A refused reserve must leave the map as it was, which the count of 150 confirms.
    EXPECT_THROW(filled.Reserve(kMaxInt), Error);
    EXPECT_THROW(filled.Reserve(1 << 29), Error) << "the first count whose buckets an int cannot count";
    EXPECT_EQ(filled.Count(), 150);
}

TEST(OrderedMapTest, AWalkInPlaceSeesWhatTheCopyingWalkSeesWhateverChangesOnTheWay) {
    using Map = OrderedMap<std::string, int>;
    // Each case changes the map once, on reaching one key; both walks note each entry as they reach it.
    struct Case {
        const char* name;
        std::string at;
        std::function<void(Map&)> change;
        std::string seen;
    };
    const std::vector<Case> cases = {
        {"an entry added", "b", [](Map& map) { map.Set("e", 5); }, "a1 b2 c3 d4 e5"},
        {"an entry ahead removed", "b", [](Map& map) { map.Remove("c"); }, "a1 b2 d4"},
        {"the entry itself removed", "b", [](Map& map) { map.Remove("b"); }, "a1 b2 c3 d4"},
        {"a value ahead changed", "a", [](Map& map) { map["d"] = 40; }, "a1 b2 c3 d40"},
        {"an entry behind taken out and put back", "b",
         [](Map& map) {
             // Being put back places the key at the end, so a walk that has already passed it
             // meets it a second time with its new value.
             map.Remove("a");
             map.Set("a", 10);
         },
         "a1 b2 c3 d4 a10"},
        {"everything cleared", "b", [](Map& map) { map.Clear(); }, "a1 b2"},
        // Removed slots are many; the next addition closes the gaps and moves the entries down under the walk.
        {"gaps closed", "c", [](Map& map) { map.Set("e", 5); }, "a1 b2 c3"},
    };
    for (const auto& test : cases) {
        // Builds the same starting map for both walks. For the case with gaps, 20 more keys are
        // put between "b" and "c" and then removed, so "c" sits behind 20 removed slots. When the
        // addition closes them, five entries remain at the front, and a walk that goes on from its
        // old place finds nothing more: "d" and "e" are not seen.
        const auto fill = [&] {
            Map map;
            map.Set("a", 1);
            map.Set("b", 2);
            const bool gaps = test.name == std::string("gaps closed");
            for (int i = 0; gaps && i < 20; ++i) {
                map.Set(std::to_string(i), i);
            }
            map.Set("c", 3);
            map.Set("d", 4);
            for (int i = 0; gaps && i < 20; ++i) {
                map.Remove(std::to_string(i));
            }
            return map;
        };
        const auto note = [](std::string& seen, const std::string& key, int value) {
            seen += (seen.empty() ? "" : " ") + key + std::to_string(value);
        };
        Map copied = fill();
        std::string seenByCopies;
        bool changed = false;
        for (auto [key, value] : copied) {
            note(seenByCopies, key, value);
            // The key is compared before the map is changed, as the change may remove the very
            // entry that the loop stands on.
            if (key == test.at && !std::exchange(changed, true)) {
                test.change(copied);
            }
        }
        Map placed = fill();
        std::string seenInPlace;
        changed = false;
        for (auto [key, value] : placed.Entries()) {
            note(seenInPlace, key, value);
            if (key == test.at && !std::exchange(changed, true)) {
                test.change(placed);
            }
        }
        EXPECT_EQ(seenByCopies, test.seen) << test.name;
        EXPECT_EQ(seenInPlace, test.seen) << test.name;
        EXPECT_EQ(placed.Keys(), copied.Keys()) << test.name;
    }

    // The values are the map's own: a change through them stays, and a constant map lends them only to be read.
    Map map{{"x", 1}, {"y", 2}};
    for (auto [key, value] : map.Entries()) {
        // The binding is declared by value, yet the addition reaches the map because what it
        // unpacks refers to the stored value. Keys of one letter add 10 each, so 1 and 2 become 11
        // and 12.
        value += static_cast<int>(key.size()) * 10;
    }
    EXPECT_THAT(map.Values(), ElementsAre(11, 12));
    const Map& constant = map;
    static_assert(std::is_same_v<decltype((*constant.Entries().begin()).second), const int&>);
    int sum = 0;
    for (auto [key, value] : constant.Entries()) {
        sum += value;
    }
    EXPECT_EQ(sum, 23);
}

TEST(OrderedMapTest, FindsTextKeysOfEveryLengthThatDifferInOneByte) {
    OrderedMap<std::string, int> map;
    List<std::string> keys;
    for (int length = 0; length <= 40; ++length) {
        const std::string base(static_cast<std::size_t>(length), 'k');
        // Each length gives the plain text and one variant per position, so length 3 gives four
        // keys. Over the lengths 0 to 40 that makes 861 keys, and none of them repeats.
        keys.AddUnique(base);
        for (int at = 0; at < length; ++at) {
            std::string changed = base;
            changed[static_cast<std::size_t>(at)] = '\xE9';
            keys.AddUnique(changed);
        }
    }
    for (int i = 0; i < keys.Count(); ++i) {
        map.Set(keys[i], i);
    }
    ASSERT_EQ(map.Count(), keys.Count());
    for (int i = 0; i < keys.Count(); ++i) {
        const std::string copy = keys[i];
        // Looks up through a view of a separate copy, so a match must come from the bytes and not
        // from the address of the stored key.
        EXPECT_EQ(map.GetOr(std::string_view(copy), -1), i) << copy;
    }
    EXPECT_FALSE(map.Contains(std::string(41, 'k')));
}

TEST(OrderedMapTest, TextKeysAreTheSameOnlyWhenEveryByteIs) {
    // Each text has a block of its own size, so that a sanitizer sees a read past its end.
    const auto text = [](const std::vector<char>& bytes) { return std::string_view(bytes.data(), bytes.size()); };
    for (std::size_t length = 0; length <= 40; ++length) {
        std::vector<char> base(length);
        for (std::size_t i = 0; i < length; ++i) {
            // Lower-case letters differ from all three replacement bytes used below, so a changed
            // text is sure to differ from its base.
            base[i] = static_cast<char>('a' + i % 26);
        }
        const std::vector<char> copy = base;
        EXPECT_TRUE(Detail::SameText(text(base), text(copy))) << length;
        for (std::size_t at = 0; at < length; ++at) {
            for (const char other : {'\0', 'Z', '\xE9'}) {
                std::vector<char> changed = base;
                changed[at] = other;
                EXPECT_FALSE(Detail::SameText(text(base), text(changed))) << length << " at " << at;
                EXPECT_FALSE(Detail::SameText(text(changed), text(base))) << length << " at " << at;
            }
        }
        std::vector<char> longer = base;
        // The extra byte repeats the one before it, so the length is what has to tell the two
        // texts apart.
        longer.push_back(base.empty() ? 'a' : base.back());
        EXPECT_FALSE(Detail::SameText(text(base), text(longer))) << length;
        // Only the given length counts, whatever follows it.
        longer.back() = 'Y';
        std::vector<char> longer2 = base;
        longer2.push_back('Z');
        EXPECT_TRUE(
            Detail::SameText(std::string_view(longer.data(), length), std::string_view(longer2.data(), length)));
    }
}

class IListener {
public:
    virtual ~IListener() = default;
    virtual void OnChanged(int amount) = 0;
};

// The interface is a virtual base, so a reference to it may hold another address than one to the
// listener itself. Callbacks bound through either must still count as the same receiver.
class Listener : public Managed, public virtual IListener {
public:
    Listener(std::string* heard, char name) : heard_(heard), name_(name) {}

    void OnChanged(int) override { *heard_ += name_; }
    Callback<char()> Asker() { return QARN_BIND(this, Name); }

private:
    // The parameter has a default while the callback that Asker returns takes no argument, so a
    // call through it relies on the default and gives the plain name.
    char Name(bool upper = false) const { return upper ? '?' : name_; }

    std::string* heard_;
    char name_;
};

struct CallbackTest : testing::Test {
    // Declared before the listeners, which hold a pointer to it: members are destroyed in reverse,
    // so the string outlives the fixture's own references to them.
    std::string heard;
    Ref<Listener> a = Make<Listener>(&heard, 'a');
    Ref<Listener> b = Make<Listener>(&heard, 'b');
    Callback<void(int)> changed;
    Callback<void(int)> changing;
};

TEST_F(CallbackTest, RemovesTheLastEqualEntryWhicheverTypeItWasBoundThrough) {
    // Taking an entry out of an empty callback has no effect.
    changed -= QARN_BIND(a, OnChanged);
    for (const auto& listener : {a, b, a}) {
        changed += QARN_BIND(listener, OnChanged);
    }
    // The entries are a b a, and the last one goes although it was bound through the other type.
    // Taking the first would leave "ba".
    changed -= QARN_BIND(Ref<IListener>(a), OnChanged);
    changed(0);
    EXPECT_EQ(heard, "ab");
}

TEST_F(CallbackTest, ACallAndACopyKeepTheEntriesThatTheyBeganWith) {
    // The first call still runs the removed a and not the new b, so "a" is heard. The second call
    // runs the b that joined during the first and adds one more for later, giving "ab". The copy
    // still holds the old a, which makes "aba".
    changed += Bind(nullptr, [this](int) {
        changed -= QARN_BIND(a, OnChanged);
        changed += QARN_BIND(b, OnChanged);
    });
    changed += QARN_BIND(a, OnChanged);
    const auto copy = changed;
    changed(0);
    EXPECT_EQ(heard, "a");
    changed(0);
    copy(0);
    EXPECT_EQ(heard, "aba");
}

TEST_F(CallbackTest, AReceiverThatChangesTheListDuringACallChangesOnlyLaterCalls) {
    struct Case {
        char change;
        const char* first;
        const char* second;
    };
    // 's' takes the changing entry itself out, 'o' another, and 'j' lets one more join.
    for (auto [change, first, second] : {Case{'s', "xab", "ab"}, Case{'o', "xab", "xb"}, Case{'j', "xab", "xabb"}}) {
        changed.Clear();
        heard.clear();
        changing = Bind(nullptr, [this, change](int) {
            heard += 'x';
            if (change == 's') {
                // Works because the entry was added from this same member; a lambda bound afresh
                // here would not be a copy of that entry.
                changed -= changing;
            } else if (change == 'o') {
                changed -= QARN_BIND(a, OnChanged);
            } else {
                // Every call adds another b. The second call hears the one from the first call,
                // hence "xabb", and not the one that it adds itself.
                changed += QARN_BIND(b, OnChanged);
            }
        });
        ((changed += changing) += QARN_BIND(a, OnChanged)) += QARN_BIND(b, OnChanged);
        changed(0);
        EXPECT_EQ(heard, first) << change;
        heard.clear();
        changed(0);
        EXPECT_EQ(heard, second) << change;
    }
}

TEST_F(CallbackTest, GivesTheLastResultOrAnEmptyOne) {
    Callback<char()> ask;
    EXPECT_EQ(ask(), '\0');
    // Kept in a variable so that the same callback can be named again when it is taken out.
    const Callback<char()> lambda = [] { return 'z'; };
    ((ask += a->Asker()) += b->Asker()) += lambda;
    EXPECT_EQ(ask(), 'z');
    ask -= lambda;
    EXPECT_EQ(ask(), 'b');
}

// The entries that a long callback holds, as a plain list that is searched from its end to take one out.
struct CallbackModelTest : CallbackTest {
    // Two entries are equal when kind and number agree. The type through which a listener was
    // bound is left out on purpose, since it must make no difference to a removal.
    struct Entry {
        int kind;  // A method, a free function or a lambda.
        int who;
        bool operator==(const Entry&) const = default;
    };

    // F and G are plain functions without a fixture to write to, so the constructor points this at
    // the string of the running test.
    static std::string* functionsHeard;
    static void F(int) { *functionsHeard += 'F'; }
    static void G(int) { *functionsHeard += 'G'; }

    // Both the number of harmless lambdas and the index of the one added after them, so the
    // remover has to be added last.
    static constexpr int kRemover = 3;
    List<Ref<Listener>> listeners;
    List<Callback<void(int)>> lambdas;
    std::mt19937 random{7};
    // A negative kind means that the remover takes out nothing.
    Entry removedDuringACall{-1, 0};

    CallbackModelTest() {
        functionsHeard = &heard;
        for (char name = 'a'; name <= 'l'; ++name) {
            listeners.Add(Make<Listener>(&heard, name));
        }
        for (int i = 0; i < kRemover; ++i) {
            lambdas.Add(Bind(nullptr, [this, i](int) { heard += static_cast<char>('0' + i); }));
        }
        // It takes out, while the callback runs, the entry that the step chose.
        lambdas.Add(Bind(nullptr, [this](int) {
            heard += 'R';
            if (removedDuringACall.kind >= 0) {
                changed -= ToCallback(removedDuringACall);
            }
        }));
    }

    // The distribution includes both bounds, so Draw(10) gives 0 to 9.
    int Draw(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // Seven draws in ten give a listener, one a free function and two a lambda, which may be the
    // remover. There are just 18 different entries, so a long callback holds many duplicates and
    // it matters which of them is taken out.
    Entry DrawEntry() {
        const int kind = Draw(10);
        if (kind < 7) {
            return {0, Draw(listeners.Count())};
        }
        return kind < 8 ? Entry{1, Draw(2)} : Entry{2, Draw(lambdas.Count())};
    }

    Callback<void(int)> ToCallback(Entry entry) {
        if (entry.kind == 0) {
            const Ref<Listener> listener = listeners[entry.who];
            // Picks either type at random. This consumes a draw even when the remover calls it in
            // the middle of a callback.
            return Draw(2) ? Callback<void(int)>(QARN_BIND(listener, OnChanged))
                           : Callback<void(int)>(QARN_BIND(Ref<IListener>(listener), OnChanged));
        }
        if (entry.kind == 1) {
            return entry.who ? &G : &F;
        }
        return lambdas[entry.who];
    }

    static void RemoveLastEqual(std::vector<Entry>& model, Entry removed) {
        for (auto place = model.rbegin(); place != model.rend(); ++place) {
            if (*place == removed) {
                // A reverse iterator's base is the element after the one it denotes, so it is
                // moved on by one first. For the last of three elements the base is the end, and
                // after the step it is index 2. An entry that is not found leaves the model alone.
                model.erase(std::next(place).base());
                return;
            }
        }
    }

    // Spells out what a call should give if every entry runs once in order, with one dash at the
    // end for each remover. A listener a, the remover and F give "aRF-".
    std::string Heard(const std::vector<Entry>& model) {
        std::string expected;
        int removals = 0;
        for (const Entry entry : model) {
            if (entry.kind == 0) {
                expected += static_cast<char>('a' + entry.who);
            } else if (entry.kind == 1) {
                expected += entry.who ? 'G' : 'F';
            } else {
                expected += entry.who == kRemover ? 'R' : static_cast<char>('0' + entry.who);
                removals += entry.who == kRemover;
            }
        }
        return expected + std::string(removals, '-');
    }

    // Calls `callback` and says what was heard; the model of `changed` loses what the remover took out.
    std::string Call(const Callback<void(int)>& callback, std::vector<Entry>& model) {
        heard.clear();
        callback(0);
        // Listeners write a to l, lambdas 0 to 2 and functions F or G, so an R can come only from
        // the remover. Each one heard took out one entry, and the model repeats that after the
        // call, since the call itself must not be affected.
        const int removals = static_cast<int>(std::count(heard.begin(), heard.end(), 'R'));
        for (int i = 0; i < removals; ++i) {
            if (removedDuringACall.kind >= 0) {
                RemoveLastEqual(model, removedDuringACall);
            }
        }
        return heard + std::string(removals, '-');
    }
};

std::string* CallbackModelTest::functionsHeard = nullptr;

TEST_F(CallbackModelTest, ALongCallbackCallsAndTakesOutWhatASearchFromItsEndWould) {
    for (int round = 0; round < 80; ++round) {
        changed.Clear();
        std::vector<Entry> model;
        Callback<void(int)> copy;
        std::vector<Entry> copied;
        const int adding = 3 + Draw(5);  // Of ten steps, so that some rounds grow long and others stay short.
        for (int step = 0; step < 300; ++step) {
            const int choice = Draw(10);
            // Cleared at every step, so that a remover run through the copy changes nothing. Only
            // the step that calls the changing callback sets it.
            removedDuringACall = {-1, 0};
            if (choice < adding) {
                // One addition in twenty is the remover for certain, besides those that DrawEntry
                // happens to give.
                const Entry entry = Draw(20) ? DrawEntry() : Entry{2, kRemover};
                changed += ToCallback(entry);
                model.push_back(entry);
            } else if (choice == 9 && Draw(2)) {
                // Two or three entries at once: they join in order and are taken out from the last.
                Callback<void(int)> several;
                std::vector<Entry> entries;
                for (int i = 2 + Draw(2); i > 0; --i) {
                    entries.push_back(DrawEntry());
                    several += ToCallback(entries.back());
                }
                if (Draw(2)) {
                    changed += several;
                    model.insert(model.end(), entries.begin(), entries.end());
                } else {
                    changed -= several;
                    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
                        RemoveLastEqual(model, *entry);
                    }
                }
            } else if (choice == 9) {
                if (Draw(2)) {
                    copy = changed;
                    copied = model;
                } else {
                    std::vector<Entry> untouched = copied;
                    const std::string expected = Heard(copied);
                    ASSERT_EQ(Call(copy, model), expected) << round << ' ' << step;
                    copied = untouched;
                }
            } else if (choice == 8) {
                removedDuringACall = DrawEntry();
                // Worked out before the call, because Call changes the model.
                const std::string expected = Heard(model);
                ASSERT_EQ(Call(changed, model), expected) << round << ' ' << step;
            } else {
                // The entry may well be absent, in which case both sides must stay as they are.
                const Entry entry = DrawEntry();
                changed -= ToCallback(entry);
                RemoveLastEqual(model, entry);
            }
            ASSERT_EQ(changed.Count(), static_cast<int>(model.size())) << round << ' ' << step;
            // Two callbacks are equal exactly when they hold equal entries in the same order,
            // including when both are empty.
            ASSERT_EQ(changed == copy, model == copied) << round << ' ' << step;
        }
        removedDuringACall = {-1, 0};
        // The remover is switched off first, so the model does not change and the order in which
        // the two arguments are evaluated does not matter.
        ASSERT_EQ(Call(changed, model), Heard(model)) << round;
    }
}

TEST_F(CallbackTest, TakingOutTheListenersOfALongCallbackOneByOneTakesTimeInProportionToThem) {
    List<Ref<Listener>> listeners;
    const double growth = Growth(
        4000, 8,
        [&](int size) {
            changed.Clear();
            listeners.Clear();
            for (int i = 0; i < size; ++i) {
                listeners.Add(Make<Listener>(&heard, static_cast<char>('a' + i % 26)));
                changed += QARN_BIND(listeners.Last(), OnChanged);
            }
        },
        [&] {
            // From the first, as a scene's objects go when it closes: each is the farthest from the end.
            for (const Ref<Listener>& listener : listeners) {
                changed -= QARN_BIND(listener, OnChanged);
            }
        });
    // Work in proportion to the listeners grows about 8 times and a full search for each removal
    // about 64 times. The limit lies between them and leaves room for uneven timing.
    EXPECT_LT(growth, 24) << "8 times the listeners";
    // Shows that the timed removals did find their entries, since removals that miss would leave
    // them here.
    EXPECT_TRUE(changed.IsEmpty());
}

}  // namespace
