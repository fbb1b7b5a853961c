#include "framework/core/data/unread_keys.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_parser.h"

namespace QarnFramework {
namespace {

constexpr std::string_view kText =
    "<root level=\"3\" >\n"
    "\t<stats hp=\"10\" >\n"
    "\t\t<_float regen=\"0.25\" />\n"
    "\t</stats>\n"
    "\t<_subarrays>\n"
    "\t\t<parts>\n"
    "\t\t\t<0 id=\"1\" >\n\t\t\t</0>\n"
    "\t\t\t<1 id=\"2\" >\n\t\t\t</1>\n"
    "\t\t</parts>\n"
    "\t</_subarrays>\n"
    "</root>\n";

/// Each key as "parts[1].id".
List<std::string> Named(const List<UnreadKey>& keys) {
    List<std::string> names;
    for (const UnreadKey& unread : keys) {
        std::string name;
        for (const DataPathStep& step : unread.path) {
            name += step.key + (step.index >= 0 ? "[" + ToString(step.index) + "]" : "") + ".";
        }
        names.Add(name + unread.key);
    }
    return names;
}

/// Reads every key of the text, as records would.
void ReadAll(const DataObject& root) {
    root.GetOr("level", 0);
    const auto stats = root.GetFile("stats");
    stats->GetOr("hp", 0);
    stats->GetOr("regen", 0.0F);
    for (const auto& part : root.GetFileArray("parts")) {
        part->GetOr("id", 0);
    }
}

Ref<DataObject> Holding(std::string_view key) {
    auto other = Make<DataObject>();
    other->Set(key, 1);
    return other;
}

TEST(UnreadKeysTest, ObjectsLentWhereTheyLieAreTheStoredOnesAndCountAsRead) {
    auto root = XMLParser(kText).Parse();
    EXPECT_EQ(Named(UnreadKeys::In(*root)), (List<std::string>{"level", "stats", "parts"}));
    const DataKey stats("stats");
    const DataKey parts("parts");
    const Ref<DataObject>* lent = root->PeekFile(stats);
    ASSERT_NE(lent, nullptr);
    EXPECT_EQ(*lent, root->GetFile("stats"));
    const auto items = root->PeekFileArray(parts);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1], root->GetFileArray("parts")[1]);
    EXPECT_EQ(items[1]->GetOr("id", 0), 2);

    // Absent, of another kind, or a list stored empty.
    EXPECT_EQ(root->PeekFile(DataKey("level")), nullptr);
    EXPECT_EQ(root->PeekFile(parts), nullptr);
    EXPECT_TRUE(root->PeekFileArray(stats).empty());
    EXPECT_TRUE(root->PeekFileArray(DataKey("missing")).empty());
    root->Set("none", List<Ref<DataObject>>());
    root->Set("gap", Ref<DataObject>());
    EXPECT_TRUE(root->PeekFileArray(DataKey("none")).empty());
    const Ref<DataObject>* gap = root->PeekFile(DataKey("gap"));
    ASSERT_NE(gap, nullptr);
    EXPECT_TRUE(gap->IsNull());

    auto fresh = XMLParser(kText).Parse();
    fresh->PeekFile(stats);
    fresh->PeekFileArray(parts);
    EXPECT_EQ(Named(UnreadKeys::In(*fresh)),
              (List<std::string>{"level", "stats.hp", "stats.regen", "parts[0].id", "parts[1].id"}));
}

TEST(UnreadKeysTest, KeysFoundInLineWhereTheLastObjectHadThemCountAsRead) {
    // The second tree is read with keys that know where the first held them, which the in-line look-ups take.
    auto written = Make<DataObject>();
    written->Set("level", 3);
    written->Set("rate", 0.5F);
    written->Set("open", true);
    written->Set("name", "north");
    auto stats = Make<DataObject>();
    stats->Set("hp", 10);
    written->Set("stats", stats);
    written->Set("parts", List<Ref<DataObject>>{stats});
    written->Set("none", List<Ref<DataObject>>());
    const std::string text = written->ToXML("root");

    const DataKey level("level");
    const DataKey rate("rate");
    const DataKey open("open");
    const DataKey name("name");
    const DataKey statsKey("stats");
    const DataKey hp("hp");
    const DataKey parts("parts");
    const DataKey none("none");
    for (const int round : {0, 1, 2}) {
        const auto root = XMLParser(text).Parse();
        int number = 0;
        float fraction = 0;
        bool flag = false;
        EXPECT_TRUE(root->GetInline(level, number));
        EXPECT_TRUE(root->GetInline(rate, fraction));
        EXPECT_TRUE(root->GetInline(open, flag));
        EXPECT_EQ(root->GetText(name), "north");
        const Ref<DataObject>* held = root->PeekFile(statsKey);
        ASSERT_NE(held, nullptr);
        EXPECT_TRUE((*held)->GetInline(hp, number));
        const auto items = root->PeekFileArray(parts);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_TRUE(items[0]->GetInline(hp, number));
        EXPECT_TRUE(root->PeekFileArray(none).empty());
        EXPECT_EQ(number, 10);
        EXPECT_EQ(fraction, 0.5F);
        EXPECT_TRUE(flag);
        EXPECT_TRUE(UnreadKeys::In(*root).IsEmpty()) << round << ": " << Named(UnreadKeys::In(*root)).Count();
    }
}

TEST(UnreadKeysTest, WhatNoLookUpFoundIsNamedWithItsPathAlsoWhenItCameAfterTheText) {
    struct Case {
        std::string_view what;
        void (*change)(DataObject& root);
        List<std::string> unread;
    };
    const Case cases[] = {
        {"all read", [](DataObject&) {}, {}},
        {"a key added to a read object", [](DataObject& root) { root.GetFile("stats")->Set("mp", 5); }, {"stats.mp"}},
        {"an object from elsewhere, looked at but not into",
         [](DataObject& root) {
             root.Set("extra", Holding("x"));
             root.GetFile("extra");
         },
         {"extra.x"}},
        {"objects from elsewhere in a list",
         [](DataObject& root) {
             root.GetFileArray("parts")[0]->Set("more", List<Ref<DataObject>>{Holding("y"), Holding("z")});
             root.GetFileArray("parts")[0]->GetFileArray("more");
         },
         {"parts[0].more[0].y", "parts[0].more[1].z"}},
        {"an object of another text",
         [](DataObject& root) {
             root.Set("copy", XMLParser("<copy late=\"1\" />").Parse());
             root.GetFile("copy");
         },
         {"copy.late"}},
    };
    for (const Case& c : cases) {
        const auto root = XMLParser(kText).Parse();
        ReadAll(*root);
        c.change(*root);
        EXPECT_EQ(Named(UnreadKeys::In(*root)), c.unread) << c.what;
    }
}

TEST(UnreadKeysTest, AKeyLeftUnreadIsFoundWhereverItStands) {
    const auto root = XMLParser(kText).Parse();
    EXPECT_EQ(Named(UnreadKeys::In(*root)), (List<std::string>{"level", "stats", "parts"}));

    root->GetOr("level", 0);
    root->GetFile("stats");
    const auto parts = root->GetFileArray("parts");
    parts[0]->GetOr("id", 0);
    EXPECT_EQ(Named(UnreadKeys::In(*root)), (List<std::string>{"stats.hp", "stats.regen", "parts[1].id"}));

    ReadAll(*root);
    EXPECT_TRUE(UnreadKeys::In(*root).IsEmpty());
}

}  // namespace
}  // namespace QarnFramework
