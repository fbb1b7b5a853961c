#include "framework/core/data/read_ahead.h"

#include <thread>

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_parser.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

constexpr int kWideKeys = 30;

/// Keys that no text has held, also when the tests run again.
std::string NewKeys(std::string_view prefix) {
    static int runs = 0;
    return std::string(prefix) + ToString(runs++) + "_";
}

/// An object large enough to be searched through an index, and a sub object, all of whose keys begin with `prefix`.
std::string WideText(std::string_view prefix) {
    std::string text = "<" + std::string(prefix) + "Root ";
    for (int i = 0; i < kWideKeys; ++i) {
        text += std::string(prefix) + ToString(i) + "=\"" + ToString(i) + "\" ";
    }
    text += ">\n\t<" + std::string(prefix) + "Child " + std::string(prefix) + "3=\"7\" " + std::string(prefix) +
            "Last=\"5\" >\n\t</" + std::string(prefix) + "Child>\n</" + std::string(prefix) + "Root>\n";
    return text;
}

std::uint32_t Pooled(const std::string& key) {
    return KeyPool::Find(key, KeyPool::Words(key));
}

/// The file's text read on another thread, of which nothing has joined the heap or the pool yet.
std::unique_ptr<ReadAhead> ReadApart(const QarnDataFile& file) {
    const std::size_t pooled = KeyPool::Count();
    const int live = Heap::LiveCount();
    auto read = std::make_unique<ReadAhead>(file);
    std::thread([&] { read->Read(); }).join();
    EXPECT_EQ(KeyPool::Count(), pooled);
    EXPECT_EQ(Heap::LiveCount(), live);
    return read;
}

TEST(ReadAheadTest, ATreeReadOnAnotherThreadJoinsWhenTakenWithItsKeysNumberedInTheOrderMet) {
    const std::string prefix = NewKeys("aheadWide");
    const std::string text = WideText(prefix);
    auto file = Make<QarnDataFile>("wide", /*encrypted=*/false);
    file->xmlData = text;
    ASSERT_TRUE(ReadAhead::Suits(*file));
    const std::size_t pooled = KeyPool::Count();
    const int live = Heap::LiveCount();
    const auto read = ReadApart(*file);

    // What has been read no longer needs the text.
    file->xmlData = "<x>\n</x>\n";
    file->ReadAheadBy(read.get());
    const auto tree = file->ToDataObject();
    EXPECT_GT(Heap::LiveCount(), live);
    // The root's name is no key, and a sub object's key is added once the object has been read.
    ASSERT_EQ(KeyPool::Count(), pooled + kWideKeys + 2);
    for (int i = 0; i < kWideKeys; ++i) {
        EXPECT_EQ(Pooled(prefix + ToString(i)), pooled + static_cast<std::size_t>(i));
        EXPECT_EQ(tree->GetOr(prefix + ToString(i), -1), i);
    }
    EXPECT_EQ(Pooled(prefix + "Last"), pooled + kWideKeys);
    EXPECT_EQ(Pooled(prefix + "Child"), pooled + kWideKeys + 1);
    EXPECT_EQ(tree->ToXML(prefix + "Root"), text);
    EXPECT_EQ(tree->ToXML(prefix + "Root"), XMLParser(text).Parse()->ToXML(prefix + "Root"));
    EXPECT_FALSE(file->IsDamaged());
}

TEST(ReadAheadTest, AReadThatHasNotBegunWhenTheFileIsAskedForIsNeverMade) {
    const std::string prefix = NewKeys("aheadLate");
    const std::string text = WideText(prefix);
    auto file = Make<QarnDataFile>("late", /*encrypted=*/false);
    file->xmlData = text;
    auto read = std::make_unique<ReadAhead>(*file);
    file->ReadAheadBy(read.get());
    EXPECT_EQ(file->ToDataObject()->ToXML(prefix + "Root"), text);
    const int live = Heap::LiveCount();
    std::thread([&] { read->Read(); }).join();
    EXPECT_EQ(Heap::LiveCount(), live);
    EXPECT_TRUE(read->Take().IsNull());
}

TEST(ReadAheadTest, ADamagedTextIsLeftToBeReadAndToldOfWhereTheFileIsAskedFor) {
    const std::string prefix = NewKeys("aheadCut");
    const std::string text = WideText(prefix);
    auto file = Make<QarnDataFile>("cut", /*encrypted=*/false);
    file->xmlData = text.substr(0, text.size() - 12);
    const std::size_t pooled = KeyPool::Count();
    const auto read = ReadApart(*file);
    EXPECT_TRUE(TestLog::TakeErrors().IsEmpty());

    file->ReadAheadBy(read.get());
    const auto tree = file->ToDataObjectNamed("cut");
    EXPECT_TRUE(file->IsDamaged());
    EXPECT_EQ(tree->GetOr(prefix + "4", -1), 4);
    EXPECT_TRUE(TestLog::TakeError("The data file 'cut' is damaged"));
    EXPECT_EQ(KeyPool::Count(), pooled + kWideKeys + 2);
}

// A pool of more keys than is kept between loads is emptied once no table holds any; a read that nobody took goes,
// with its tables, while the heap's thread still holds tables of its own.
TEST(ReadAheadTest, AReadThatIsNotTakenGoesWithoutEmptyingThePoolThatOtherTablesUse) {
    const std::string prefix = NewKeys("aheadUntaken");
    auto held = Make<DataObject>();
    for (int i = 0; i < 5000; ++i) {
        held->Set(prefix + "held" + ToString(i), i);
    }
    auto file = Make<QarnDataFile>("untaken", /*encrypted=*/false);
    file->xmlData = WideText(prefix);
    auto read = ReadApart(*file);
    const std::size_t pooled = KeyPool::Count();
    read.reset();
    EXPECT_EQ(KeyPool::Count(), pooled);
    EXPECT_EQ(held->GetOr(prefix + "held4321", -1), 4321);
}

/// The text with every `from` in it replaced by `to`, in one pass, for texts of thousands of items.
std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
    std::string replaced;
    replaced.reserve(text.size());
    std::size_t done = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
        replaced.append(text, done, at - done).append(to);
        done = at + from.size();
    }
    return replaced.append(text, done);
}

/// A root with one long list of items, as the writer lays out a registry, all of whose keys begin with `prefix`. Some
/// items hold a text with what looks like the head of an item on a line of its own, where a part may begin; item
/// `deep`, if any, holds objects nested deeper than any item before it; item `broken`, if any, an int that does not
/// parse.
std::string ListText(const std::string& prefix, int count, int deep = -1, int broken = -1) {
    // Written with keys of their own, so that the text's keys are new to the pool.
    const std::string written = NewKeys("listWritten");
    auto root = Make<DataObject>();
    List<Ref<DataObject>> items;
    for (int i = 0; i < count; ++i) {
        auto item = Make<DataObject>();
        item->Set(written + "id", i);
        item->Set(written + "k" + ToString(i % 7), i * 3);
        if (i % 5 == 2) {
            item->Set(written + "note", "before\n\t\t\t<" + ToString(i + 1) + " " + written + "id=\"9\" >\n]]>after");
        }
        auto inner = Make<DataObject>();
        inner->Set(written + "on", i % 2 == 0);
        inner->Set(written + "n" + ToString(i % 11), 0.5F * static_cast<float>(i));
        if (i == deep) {
            auto deeper = Make<DataObject>();
            deeper->Set(written + "deepest", Make<DataObject>());
            inner->Set(written + "deeper", deeper);
        }
        item->Set(written + "inner", inner);
        items.Add(item);
    }
    root->Set(written + "data", items);
    std::string text = Replaced(root->ToXML(written + "Root"), written, prefix);
    if (broken >= 0) {
        const std::string head = "\n\t\t\t<" + ToString(broken) + " " + prefix + "id=\"";
        text.replace(text.find(head) + head.size(), 1, "x");
    }
    return text;
}

/// What is odd about a text, or how it is read.
enum class Oddity { None, SecondList, RootAttribute, CarriageReturns, PoolGrows };

/// The text of `ListText` made odd.
std::string MadeOdd(std::string text, const std::string& prefix, Oddity odd) {
    const std::string rootEnd = "\t</_subarrays>\n</" + prefix + "Root>";
    switch (odd) {
        case Oddity::SecondList:
            text.insert(text.rfind(rootEnd), "\t\t<" + prefix + "more>\n\t\t\t<0 " + prefix +
                                                 "id=\"7\" >\n\t\t\t</0>\n\t\t</" + prefix + "more>\n");
            break;
        case Oddity::RootAttribute:
            text.replace(0, prefix.size() + 6, "<" + prefix + "Root " + prefix + "at=\"3\" >");
            break;
        case Oddity::CarriageReturns:
            for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
                text.insert(at, "\r");
            }
            break;
        case Oddity::None:
        case Oddity::PoolGrows:
            break;
    }
    return text;
}

/// The keys that `ListText` writes, less their prefix, in the order of their numbers in the pool.
List<std::string> KeysInOrder(const std::string& prefix) {
    List<std::string> keys{"data", "more", "at", "id", "note", "inner", "on", "deeper", "deepest"};
    for (int i = 0; i < 11; ++i) {
        if (i < 7) {
            keys.Add("k" + ToString(i));
        }
        keys.Add("n" + ToString(i));
    }
    List<std::pair<std::uint32_t, std::string>> pooled;
    for (const std::string& key : keys) {
        if (const std::uint32_t number = Pooled(prefix + key); number != KeyPool::kNone) {
            pooled.Add({number, key});
        }
    }
    pooled.Sort([](const auto& a, const auto& b) { return a.first < b.first; });
    List<std::string> ordered;
    for (const auto& [number, key] : pooled) {
        ordered.Add(key);
    }
    return ordered;
}

/// The text with its keys' prefix taken out.
std::string Unprefixed(const std::string& text, const std::string& prefix) {
    return Replaced(text, prefix, "");
}

struct ListRead {
    std::string written;
    List<std::string> keys;
    int made = 0;
    int runsTaken = 0;
    bool damaged = false;
    List<std::string> errors;
    List<std::string> warnings;
};

/// Reads the text in turn, or with `parts` in parts on as many threads, each begun at once or `late`, when the file
/// is asked for.
ListRead ReadList(const std::string& prefix, const std::string& text, int parts, bool late = false,
                  Oddity odd = Oddity::None) {
    auto file = Make<QarnDataFile>("list", /*encrypted=*/false);
    file->xmlData = text;
    Heap::FreeUnreferenced();
    const int live = Heap::LiveCount();
    ListRead read;
    std::unique_ptr<ReadAhead> ahead;
    std::vector<std::thread> threads;
    if (parts > 0) {
        ahead = std::make_unique<ReadAhead>(*file, parts);
        EXPECT_EQ(ahead->Parts(), parts);
        file->ReadAheadBy(ahead.get());
        for (int part = late ? 1 : 0; part < ahead->Parts(); ++part) {
            threads.emplace_back([&ahead, part] { ahead->Read(part); });
        }
    }
    // A key pooled meanwhile, as another file's that joined first.
    auto other = Make<DataObject>();
    if (odd == Oddity::PoolGrows) {
        other->Set(NewKeys("listOther") + "key", 1);
    }
    const auto tree = file->ToDataObjectNamed("list");
    for (std::thread& thread : threads) {
        thread.join();
    }
    read.made = Heap::LiveCount() - live;
    read.written = Unprefixed(tree->ToXML(prefix + "Root"), prefix);
    read.keys = KeysInOrder(prefix);
    read.runsTaken = ahead ? ahead->RunsTaken() : 0;
    read.damaged = file->IsDamaged();
    read.errors = TestLog::TakeErrors();
    for (const std::string& warning : TestLog::TakeWarnings()) {
        read.warnings.Add(Unprefixed(warning, prefix));
    }
    file->ReadAheadBy(nullptr);
    return read;
}

// The text is cut wherever an item likely begins, which can be within a text, and the parts are joined where each
// follows on exactly from the one before it; from where one does not, the text is read on in turn.
TEST(ReadAheadTest, ATextReadInPartsGivesTheTreeTheKeysAndTheObjectsOfAReadInTurn) {
    struct Case {
        const char* name;
        int count;
        int deep;
        int broken;
        int parts;
        bool late;
        bool joins;
        Oddity odd = Oddity::None;
    };
    const Case cases[] = {
        {"plain", 60, -1, -1, 4, false, true},
        {"many parts of few items", 9, -1, -1, 8, false, true},
        {"read where asked for", 60, -1, -1, 3, true, true},
        {"deeper later", 60, 45, -1, 4, false, true},
        {"deeper in the first part", 60, 3, -1, 4, false, true},
        {"damaged in a part after those taken", 60, -1, 50, 4, false, true},
        {"damaged later, first cut within a text", 60, -1, 50, 5, false, false},
        {"damaged first", 60, -1, 1, 5, false, false},
        {"a second list after the first", 60, -1, -1, 4, false, true, Oddity::SecondList},
        {"a root with an attribute", 60, -1, -1, 4, false, false, Oddity::RootAttribute},
        {"lines ended by CRLF", 60, -1, -1, 4, false, true, Oddity::CarriageReturns},
        {"keys pooled before the tree is taken", 60, -1, -1, 4, false, true, Oddity::PoolGrows},
        {"parts large enough to be renumbered on threads of their own", 9000, -1, -1, 4, false, true},
    };
    const std::size_t least = std::exchange(ReadAhead::leastPart, 1);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto read = [&](const std::string& prefix, int parts) {
            return ReadList(prefix, MadeOdd(ListText(prefix, test.count, test.deep, test.broken), prefix, test.odd),
                            parts, test.late, test.odd);
        };
        const ListRead inTurn = read(NewKeys("listInTurn"), 0);
        const std::string partsPrefix = NewKeys("listParts");
        const ListRead inParts = read(partsPrefix, test.parts);
        // The second time every key is pooled already, so no part's tables take new numbers when they join.
        const ListRead again = read(partsPrefix, test.parts);
        for (const ListRead* parted : {&inParts, &again}) {
            EXPECT_EQ(parted->written, inTurn.written);
            EXPECT_EQ(parted->keys, inTurn.keys);
            EXPECT_EQ(parted->made, inTurn.made);
            EXPECT_EQ(parted->damaged, inTurn.damaged);
            EXPECT_EQ(parted->errors.Count(), inTurn.errors.Count());
            EXPECT_EQ(parted->damaged, test.broken >= 0);
            EXPECT_EQ(parted->runsTaken > 0, test.joins);
        }
    }
    ReadAhead::leastPart = least;
}

// A text between two items is refused where it stands in a read in turn; a read in parts that joined the parts around
// it would pass over it and read the file as whole.
TEST(ReadAheadTest, ATextBetweenTwoItemsIsRefusedWhereverThePartsAreCut) {
    const std::size_t least = std::exchange(ReadAhead::leastPart, 1);
    for (const auto& [count, parts] : {std::pair{9, 8}, std::pair{60, 4}}) {
        for (int item = 0; item + 1 < count; ++item) {
            SCOPED_TRACE(ToString(count) + " items, a text after item " + ToString(item));
            const auto read = [&](const std::string& prefix, int inParts) {
                std::string text = ListText(prefix, count);
                const std::string itemEnd = "\t\t\t</" + ToString(item) + ">\n";
                text.insert(text.find(itemEnd) + itemEnd.size(), "\t\t\tstray\n");
                return ReadList(prefix, text, inParts);
            };
            const ListRead inTurn = read(NewKeys("strayInTurn"), 0);
            const ListRead inParts = read(NewKeys("strayInParts"), parts);
            EXPECT_TRUE(inTurn.damaged);
            EXPECT_EQ(inParts.damaged, inTurn.damaged);
            EXPECT_EQ(inParts.written, inTurn.written);
            EXPECT_EQ(inParts.errors.Count(), inTurn.errors.Count());
        }
    }
    ReadAhead::leastPart = least;
}

// An item whose tag is not its index is warned of in a read in turn; a read in parts that joined the part that holds
// it would pass over it, and one that joined a part after it would tell of it at another item.
TEST(ReadAheadTest, AnItemWhoseTagIsNotItsIndexIsToldWhereverThePartsAreCut) {
    const std::size_t least = std::exchange(ReadAhead::leastPart, 1);
    for (const auto& [count, parts] : {std::pair{9, 8}, std::pair{60, 4}}) {
        for (int item = 0; item < count; ++item) {
            SCOPED_TRACE(ToString(count) + " items, item " + ToString(item) + " numbered otherwise");
            const auto read = [&](const std::string& prefix, int inParts) {
                std::string text = ListText(prefix, count);
                // A text of the item before may hold the same head, so the item's own is the last.
                const std::string head = "\n\t\t\t<" + ToString(item) + " ";
                const std::string close = "\t\t\t</" + ToString(item) + ">\n";
                text.replace(text.rfind(head), head.size(), "\n\t\t\t<" + ToString(item + 100) + " ");
                text.replace(text.find(close), close.size(), "\t\t\t</" + ToString(item + 100) + ">\n");
                return ReadList(prefix, text, inParts);
            };
            const ListRead inTurn = read(NewKeys("numberedInTurn"), 0);
            const ListRead inParts = read(NewKeys("numberedInParts"), parts);
            ASSERT_EQ(inTurn.warnings.Count(), 1);
            EXPECT_THAT(inTurn.warnings.First(),
                        testing::HasSubstr("the entry <" + ToString(item + 100) + "> of data is read as its entry " +
                                           ToString(item)));
            EXPECT_EQ(inParts.warnings, inTurn.warnings);
            EXPECT_EQ(inParts.written, inTurn.written);
            EXPECT_FALSE(inParts.damaged);
        }
    }
    ReadAhead::leastPart = least;
}

}  // namespace
}  // namespace QarnFramework
