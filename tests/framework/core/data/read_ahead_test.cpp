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

}  // namespace
}  // namespace QarnFramework
