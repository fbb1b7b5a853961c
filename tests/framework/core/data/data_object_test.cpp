#include "framework/core/data/data_object.h"

#include "engine/render/texture.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data/spare_data_blocks.h"
#include "framework/core/data/xml_parser.h"
#include "support/growth.h"

namespace QarnFramework {
namespace {

enum class Mood : int { Calm = 3, Angry = 8 };

TEST(DataObjectTest, AKeyIsStoredOnceForEachKind) {
    auto data = Make<DataObject>();
    data->Set("name", 1);
    EXPECT_THROW(data->Set("name", 2), Error);
    EXPECT_EQ(data->GetOr("name", 0), 1);

    data->Set("name", "Sword");
    data->Set("name", 1.5F);
    EXPECT_TRUE(data->Remove<int>("name"));
    EXPECT_FALSE(data->Contains<int>("name"));
    EXPECT_EQ(data->GetOr("name", ""), "Sword");
    EXPECT_EQ(data->GetOr("name", 0.0F), 1.5F);
    EXPECT_FALSE(data->Remove<int>("name"));
    data->Set("name", 4);
    EXPECT_EQ(data->GetOr("name", 0), 4);
}

TEST(DataObjectTest, AMissingKeyLeavesAValueAndEmptiesAList) {
    auto data = Make<DataObject>();
    data->Set("other", List<int>{5});
    float speed = 2.5F;
    EXPECT_FALSE(data->Get("speed", speed));
    EXPECT_EQ(speed, 2.5F);
    List<int> ids{1, 2};
    EXPECT_FALSE(data->Get("ids", ids));
    EXPECT_TRUE(ids.IsEmpty());
    Vector3 position{1, 2, 3};
    EXPECT_FALSE(data->Get("position", position));
    EXPECT_EQ(position, Vector3(1, 2, 3));
}

TEST(DataObjectTest, ListsAreCopiedAndSubObjectsShared) {
    auto data = Make<DataObject>();
    List<int> stored{1, 2, 3};
    data->Set("ids", stored);
    stored.Add(4);
    List<int> read;
    ASSERT_TRUE(data->Get("ids", read));
    read.Add(9);
    List<int> again;
    data->Get("ids", again);
    EXPECT_EQ(again, (List<int>{1, 2, 3}));

    auto stats = Make<DataObject>();
    data->Set("stats", stats);
    stats->Set("hp", 10);
    EXPECT_EQ(data->GetFile("stats")->GetOr("hp", 0), 10);

    data->Set("empty", Ref<DataObject>());
    EXPECT_TRUE(data->Contains<DataObject>("empty"));
    EXPECT_TRUE(data->GetFile("empty").IsNull());

    data->Set("slots", List<Ref<DataObject>>{stats, nullptr});
    const auto slots = data->GetFileArray("slots");
    ASSERT_EQ(slots.Count(), 2);
    EXPECT_EQ(slots[0], stats);
    EXPECT_TRUE(slots[1].IsNull());
}

TEST(DataObjectTest, EveryKindReadsBackWhatWasStored) {
    auto data = Make<DataObject>();
    data->Set("b", true);
    data->Set("s", std::string("text"));
    data->Set("f", List<float>{0.5F, -2});
    data->Set("bs", List<bool>{true, false, true});
    data->Set("ss", List<std::string>{"a", "", "b c"});
    data->Set("mood", Mood::Angry);
    data->Set("color", Color(0.25F, 0.5F, 0.75F, 1));

    EXPECT_EQ(data->GetOr("b", false), true);
    EXPECT_EQ(data->GetOr("s", ""), "text");
    EXPECT_EQ(data->GetOr("f", List<float>()), (List<float>{0.5F, -2}));
    EXPECT_EQ(data->GetOr("bs", List<bool>()), (List<bool>{true, false, true}));
    EXPECT_EQ(data->GetOr("ss", List<std::string>()), (List<std::string>{"a", "", "b c"}));
    EXPECT_EQ(data->GetOr("mood", Mood::Calm), Mood::Angry);
    EXPECT_EQ(data->GetOr("mood", 0), 8) << "an enumeration is an int";
    EXPECT_EQ(data->GetOr("color", Color()), Color(0.25F, 0.5F, 0.75F, 1));
    EXPECT_EQ(data->Keys(DataKind::FloatArray), (List<std::string>{"f", "color"}));
}

// An empty text or list may be the only value of its object, whose table then keeps no bytes at all: it is got back,
// written and read again as any other, in an object of the heap and in one of a batch.
TEST(DataObjectTest, AnEmptyValueAloneInItsObjectIsGotWrittenAndReadBack) {
    struct Kind {
        const char* what;
        std::function<void(DataObject&)> set;
        // Whether the object holds the value, empty.
        std::function<bool(const DataObject&)> holdsEmpty;
    };
    const auto holds = []<class T>(const DataObject& data, const char* key, T value) {
        return data.Get(key, value) && value == T();
    };
    const Kind kinds[] = {
        {"a text", [](DataObject& d) { d.Set("v", std::string_view()); },
         [&](const DataObject& d) { return holds(d, "v", std::string("x")); }},
        {"ints", [](DataObject& d) { d.Set("v", List<int>()); },
         [&](const DataObject& d) { return holds(d, "v", List<int>{1}); }},
        {"floats", [](DataObject& d) { d.Set("v", List<float>()); },
         [&](const DataObject& d) {
             // Also as a vector, which takes what there is of it.
             Vector3 vector(1, 2, 3);
             return holds(d, "v", List<float>{1}) && d.Get(DataKey("v"), vector);
         }},
        {"bools", [](DataObject& d) { d.Set("v", List<bool>()); },
         [&](const DataObject& d) { return holds(d, "v", List<bool>{true}); }},
        {"texts", [](DataObject& d) { d.Set("v", List<std::string>()); },
         [&](const DataObject& d) { return holds(d, "v", List<std::string>{"x"}); }},
    };
    for (const bool batched : {false, true}) {
        for (const auto& [what, set, holdsEmpty] : kinds) {
            std::optional<DataObject::Batch> batch;
            if (batched) {
                batch.emplace();
            }
            auto data = Make<DataObject>();
            set(*data);
            EXPECT_TRUE(holdsEmpty(*data)) << what << (batched ? " in a batch" : "");
            const std::string text = data->ToXML("data");
            auto read = XMLParser(text).Parse();
            EXPECT_TRUE(holdsEmpty(*read)) << what << (batched ? " in a batch" : "");
            EXPECT_EQ(read->ToXML("data"), text) << what << (batched ? " in a batch" : "");
        }
    }
}

// The guesses of which key follows which grew by one or two keys for each key never seen before.
TEST(DataObjectTest, AnObjectOfManyNewKeysIsReadInTimeInProportionToThem) {
    std::string text;
    int round = 0;
    Ref<DataObject> read;
    const double growth = Growth(
        4000, 8,
        [&](int size) {
            // Names that no earlier try pooled.
            text = "<root";
            for (int i = 0; i < size; ++i) {
                text += " n" + ToString(round) + "x" + ToString(i) + "=\"" + ToString(i) + "\"";
            }
            text += " >\n</root>\n";
            ++round;
        },
        [&] { read = XMLParser(text).Parse(); });
    EXPECT_EQ(read->GetOr("n" + ToString(round - 1) + "x31999", 0), 31999);
    EXPECT_LT(growth, 24) << "8 times the keys";
}

TEST(DataObjectTest, ManyKeysKeepTheirOrderAndAreFound) {
    auto data = Make<DataObject>();
    List<std::string> keys;
    for (int i = 0; i < 300; ++i) {
        keys.Add("key" + ToString(i * 7 % 300));
        data->Set(keys[i], i);
    }
    EXPECT_EQ(data->Keys(DataKind::Int), keys);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(data->GetOr(keys[i], -1), i) << keys[i];
    }
    EXPECT_TRUE(data->Remove<int>("key7"));
    EXPECT_FALSE(data->Contains<int>("key7"));
    EXPECT_EQ(data->GetOr("key14", -1), 2);
    EXPECT_THROW(data->Set("key14", 0), Error);
}

TEST(DataObjectTest, KeysOfEveryLengthKeepTheirTextWhileThePoolGrows) {
    // Short keys stand beside their hash and long ones apart; keys that differ in their last byte alone are distinct,
    // and the texts that an object gives back stay whole while thousands of other keys are pooled after them.
    auto data = Make<DataObject>();
    List<std::string> keys;
    for (const std::size_t length : {1, 7, 8, 9, 35, 36, 37, 64, 200}) {
        for (const char last : {'a', 'b'}) {
            keys.Add(std::string(length - 1, 'k') + last);
            data->Set(keys.Last(), keys.Count());
        }
    }
    EXPECT_EQ(data->Keys(DataKind::Int), keys);
    auto others = Make<DataObject>();
    for (int i = 0; i < 5000; ++i) {
        others->Set("other key " + ToString(i), i);
    }
    EXPECT_EQ(data->Keys(DataKind::Int), keys);
    for (int i = 0; i < keys.Count(); ++i) {
        EXPECT_EQ(data->GetOr(keys[i], -1), i + 1) << keys[i].size();
    }
    EXPECT_THROW(data->Set(keys[12], 0), Error);
    EXPECT_EQ(others->GetOr("other key 4999", -1), 4999);
}

TEST(DataObjectTest, AKeyHashedBeforehandFindsWhatItsTextFinds) {
    // Small objects are searched entry by entry, large ones through their index.
    for (const int padding : {0, 40}) {
        auto data = Make<DataObject>();
        for (int i = 0; i < padding; ++i) {
            data->Set("pad" + ToString(i), i);
        }
        data->Set("hp", 7);
        data->Set("hp", 2.5F);
        data->Set("a long key of more than eight bytes", true);
        data->Set("ids", List<int>{1, 2});
        data->Set("hp", Make<DataObject>());

        const DataKey hp("hp");
        int number = 0;
        float fraction = 0;
        bool flag = false;
        std::string text = "kept";
        List<int> ids;
        Ref<DataObject> child;
        EXPECT_TRUE(data->Get(hp, number) && number == 7) << padding;
        EXPECT_TRUE(data->Get(hp, fraction) && fraction == 2.5F) << padding;
        EXPECT_TRUE(data->Get(hp, child) && child) << padding;
        EXPECT_FALSE(data->Get(hp, text)) << "each kind has its own keys";
        EXPECT_EQ(text, "kept");
        EXPECT_TRUE(data->Get(DataKey("a long key of more than eight bytes"), flag) && flag) << padding;
        EXPECT_FALSE(data->Get(DataKey("a long key of more than eight byte"), flag)) << padding;
        EXPECT_TRUE(data->Get(DataKey("ids"), ids) && ids == (List<int>{1, 2})) << padding;
        EXPECT_FALSE(data->Get(DataKey("id"), ids));
        EXPECT_TRUE(ids.IsEmpty());
    }
}

TEST(DataObjectTest, AKeyReadFromManyObjectsFindsItWhereverItStands) {
    // Where the key stood in the object before is only a first guess: each of these puts something else there.
    const std::string name = "hitPointsMax";
    auto ahead = Make<DataObject>();
    ahead->Set("speed", 1);
    ahead->Set(name, 1);
    auto otherKind = Make<DataObject>();
    otherKind->Set("speed", 1);
    otherKind->Set(name, 2.5F);
    otherKind->Set(name, 2);
    auto alike = Make<DataObject>();
    alike->Set("speed", 1);
    alike->Set("hitPointsMin", 0);
    alike->Set(name, 3);
    auto shifted = Make<DataObject>();
    shifted->Set("speed", 1);
    shifted->Set(name, 4);
    shifted->Remove<int>("speed");
    auto without = Make<DataObject>();
    without->Set("speed", 1);
    without->Set("hitPoints", 0);

    const DataKey key(name);
    struct Case {
        Ref<DataObject> data;
        int value;
    };
    for (const int round : {0, 1}) {
        for (auto [data, value] : {Case{ahead, 1}, Case{otherKind, 2}, Case{alike, 3}, Case{shifted, 4},
                                   Case{without, -1}, Case{ahead, 1}}) {
            int read = -1;
            data->Get(key, read);
            EXPECT_EQ(read, value) << round;
        }
    }
}

TEST(DataObjectTest, LookUpsInLineFindWhatTheCallFinds) {
    // The in-line look-ups trust the key's last place and the object's filter only where they are sure, and call for
    // the rest. Each object puts something else where the key stood before, or holds it under some kinds only.
    const std::string name = "maxHitPoints";
    const auto make = [&](std::vector<std::string> before, int value, std::vector<DataKind> kinds) {
        auto data = Make<DataObject>();
        for (const std::string& key : before) {
            data->Set(key, 0);
        }
        for (const DataKind kind : kinds) {
            auto child = Make<DataObject>();
            child->Set("value", value);
            switch (kind) {
                case DataKind::Int:
                    data->Set(name, value);
                    break;
                case DataKind::Float:
                    data->Set(name, value + 0.5F);
                    break;
                case DataKind::Bool:
                    data->Set(name, value % 2 == 1);
                    break;
                case DataKind::String:
                    data->Set(name, ToString(value));
                    break;
                case DataKind::Object:
                    data->Set(name, child);
                    break;
                default:
                    data->Set(name, value > 2 ? List<Ref<DataObject>>{child} : List<Ref<DataObject>>{});
                    break;
            }
        }
        return data;
    };
    const std::vector<DataKind> all{DataKind::Int,    DataKind::Float,  DataKind::Bool,
                                    DataKind::String, DataKind::Object, DataKind::ObjectArray};
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i) {
        many.push_back("pad" + ToString(i));
    }
    const std::vector<Ref<DataObject>> objects{
        make({}, 1, all),
        make({"speed"}, 2, all),
        make({"speed", "hitPoints"}, 3, {DataKind::ObjectArray, DataKind::Object, DataKind::String, DataKind::Int}),
        make({"speed"}, 4, {DataKind::Float, DataKind::Bool}),
        make({"speed", "hitPoints"}, 5, {}),
        make(many, 6, all),
        make({}, 7, all),
    };

    const DataKey key(name);
    for (const int round : {0, 1}) {
        for (std::size_t at = 0; at < objects.size(); ++at) {
            const DataObject& data = *objects[at];
            const std::string where = ToString(round) + "/" + ToString(static_cast<int>(at));
            int number = -1;
            int expectedNumber = -1;
            EXPECT_EQ(data.GetInline(key, number), data.Get(name, expectedNumber)) << where;
            EXPECT_EQ(number, expectedNumber) << where;
            float fraction = -1;
            float expectedFraction = -1;
            EXPECT_EQ(data.GetInline(key, fraction), data.Get(name, expectedFraction)) << where;
            EXPECT_EQ(fraction, expectedFraction) << where;
            bool flag = false;
            bool expectedFlag = false;
            EXPECT_EQ(data.GetInline(key, flag), data.Get(name, expectedFlag)) << where;
            EXPECT_EQ(flag, expectedFlag) << where;
            std::string text;
            data.Get(name, text);
            EXPECT_EQ(data.GetText(key), text) << where;
            const Ref<DataObject>* peeked = data.PeekFile(key);
            const Ref<DataObject> child = data.GetFile(name);
            EXPECT_EQ(peeked ? peeked->Get() : nullptr, child.Get()) << where;
            EXPECT_EQ(static_cast<int>(data.PeekFileArray(key).size()), data.GetFileArray(name).Count()) << where;
        }
    }

    // A key that no object held yet when it was first looked for is found once one holds it.
    const DataKey fresh("a key that no object holds before this");
    int number = -1;
    EXPECT_FALSE(objects[0]->GetInline(fresh, number));
    EXPECT_TRUE(objects[0]->GetText(fresh).empty());
    EXPECT_EQ(objects[0]->PeekFile(fresh), nullptr);
    auto later = Make<DataObject>();
    later->Set("a key that no object holds before this", 9);
    later->Set("a key that no object holds before this", "nine");
    later->Set("a key that no object holds before this", Make<DataObject>());
    EXPECT_TRUE(later->GetInline(fresh, number));
    EXPECT_EQ(number, 9);
    EXPECT_EQ(later->GetText(fresh), "nine");
    EXPECT_NE(later->PeekFile(fresh), nullptr);
}

TEST(DataObjectTest, AKeyHashedBeforeAnyObjectHeldItFindsItLater) {
    // Keys that no object has held yet are not remembered as missing, and thousands of new keys move none of the old.
    const DataKey early("a key that nothing holds yet, 1");
    auto before = Make<DataObject>();
    int read = -1;
    EXPECT_FALSE(before->Get(early, read));

    auto data = Make<DataObject>();
    const std::string prefix = "a key that nothing holds yet, ";
    for (int i = 0; i < 5000; ++i) {
        data->Set(prefix + ToString(i), i);
    }
    EXPECT_TRUE(data->Get(early, read));
    EXPECT_EQ(read, 1);
    EXPECT_FALSE(before->Get(early, read)) << "found in one object, it is still absent from another";
    for (const int i : {0, 7, 255, 4999}) {
        EXPECT_EQ(data->GetOr(prefix + ToString(i), -1), i);
    }
    EXPECT_EQ(data->GetOr(prefix + "5000", -1), -1);
    EXPECT_EQ(data->Keys(DataKind::Int)[4321], prefix + "4321");
}

TEST(DataObjectTest, KeysHeldByNoObjectAreForgottenAndAKeyFoundBeforeFindsItsOwnValue) {
    // Many keys read one text after another are not kept once no object holds them, and the numbers that they had
    // are given to other keys: a key that was found before must not find the key that now has its number.
    const DataKey early("a key of the first text");
    const auto manyKeys = [](Ref<DataObject> data, const std::string& prefix) {
        for (int i = 0; i < 6000; ++i) {
            data->Set(prefix + ToString(i), i);
        }
    };
    {
        auto first = Make<DataObject>();
        first->Set("a key of the first text", -7);
        manyKeys(first, "first ");
        int read = 0;
        EXPECT_TRUE(first->Get(early, read) && read == -7);
    }
    Heap::FreeUnreferenced();
    ASSERT_LT(KeyPool::Count(), 6000u) << "an object outlived its test";

    auto second = Make<DataObject>();
    manyKeys(second, "second ");
    second->Set("a key of the first text", 12);
    int read = 0;
    EXPECT_TRUE(second->GetInline(early, read));
    EXPECT_EQ(read, 12);
    read = 0;
    EXPECT_TRUE(second->Get(early, read));
    EXPECT_EQ(read, 12);
    EXPECT_EQ(second->GetOr("second 5999", -1), 5999);
    EXPECT_EQ(second->GetOr("first 5999", -1), -1);
}

TEST(DataObjectTest, KeysNamedInTheSameOrderAfterThePoolForgotThemGetNumbersOfTheirOwn) {
    // Keys named in the order of an earlier text are guessed from it; once the pool has forgotten that text's keys,
    // their old places must not be taken for keys it holds.
    const auto named = [](Ref<DataObject> data, int count) {
        for (int i = 0; i < count; ++i) {
            data->Set("named " + ToString(i), i);
        }
    };
    {
        auto first = Make<DataObject>();
        named(first, 6000);
    }
    Heap::FreeUnreferenced();
    ASSERT_LT(KeyPool::Count(), 6000u) << "an object outlived its test";

    auto second = Make<DataObject>();
    named(second, 2);
    second->Set("another", 7);
    second->Set("named 2", 2);
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, int>>{{"named 0", 0}, {"named 1", 1}, {"another", 7}, {"named 2", 2}}) {
        EXPECT_EQ(second->GetOr(key, -1), value) << key;
    }
    EXPECT_EQ(second->Keys(DataKind::Int), (List<std::string>{"named 0", "named 1", "another", "named 2"}));
}

TEST(DataObjectTest, AssetsAreReadAsTheirClass) {
    auto data = Make<DataObject>();
    auto texture = Make<Texture>();
    auto event = Make<QarnGameEvent>();
    data->Set("icon", texture);
    data->Set("onUse", event);

    Ref<Texture> icon;
    EXPECT_TRUE(data->Get("icon", icon));
    EXPECT_EQ(icon, texture);
    Ref<QarnEventAsset> anyEvent;
    EXPECT_TRUE(data->Get("onUse", anyEvent));
    EXPECT_EQ(anyEvent, event);
    Ref<QarnBattleEvent> battleEvent;
    EXPECT_THROW(data->Get("onUse", battleEvent), Error);
    EXPECT_TRUE(battleEvent.IsNull());
}

// The map of a whole kind is the object's own: what either holder sets or removes the other sees, and a map handed to
// the object is kept, shared with whoever else holds it.
TEST(DataObjectTest, AWholeKindIsTheObjectsOwnMap) {
    auto data = Make<DataObject>();
    EXPECT_TRUE(data->GetData<int>().IsNull());
    data->Set("0", 100);
    data->Set("1", 20);
    data->Set("name", std::string_view("Ann"));
    auto money = data->GetData<int>();
    ASSERT_TRUE(money);
    EXPECT_EQ(money->GetOr("1"), 20);
    EXPECT_EQ(data->GetData<int>(), money) << "asked again, the same map";
    money->Set("2", 5);
    EXPECT_EQ(data->GetOr("2", 0), 5);
    int number = 0;
    EXPECT_TRUE(data->GetInline(DataKey("2"), number));
    EXPECT_EQ(number, 5);
    data->Set("3", 7);
    EXPECT_EQ(money->GetOr("3"), 7);
    EXPECT_THROW(data->Set("3", 8), Error) << "a value is never replaced in the object";
    EXPECT_EQ(money->GetOr("3"), 7);
    money->Remove("0");
    EXPECT_FALSE(data->Contains<int>("0"));
    EXPECT_TRUE(data->Remove<int>("1"));
    EXPECT_FALSE(money->Contains("1"));
    EXPECT_EQ(data->Keys(DataKind::Int), (List<std::string>{"2", "3"}));
    EXPECT_EQ(data->GetOr("name", ""), "Ann") << "the other kinds stay in the object";

    auto handed = Make<DataMap<int>>();
    handed->Set("a", 1);
    data->SetData(handed);
    EXPECT_EQ(data->Keys(DataKind::Int), List<std::string>{"a"}) << "the map takes the place of the kind's values";
    handed->Set("b", 2);
    EXPECT_EQ(data->GetOr("b", 0), 2);
    auto other = Make<DataObject>();
    other->SetData(handed);
    other->Set("c", 3);
    EXPECT_EQ(data->GetOr("c", 0), 3) << "two objects given the same map share it";
    EXPECT_EQ(money->GetOr("2"), 5) << "the map handed out before is its holder's alone now";

    auto plain = Make<DataObject>();
    plain->Set("a", 1);
    plain->Set("b", 2);
    plain->Set("c", 3);
    plain->Set("name", std::string_view("Ann"));
    EXPECT_EQ(data->ToXML("data"), plain->ToXML("data")) << "the text holds the map's values";
    auto parent = Make<DataObject>();
    parent->Set("child", data);
    auto plainParent = Make<DataObject>();
    plainParent->Set("child", plain);
    EXPECT_EQ(parent->ToXML("data"), plainParent->ToXML("data"));

    data->SetData(Ref<DataMap<int>>());
    EXPECT_TRUE(data->GetData<int>().IsNull());
    EXPECT_FALSE(data->Contains<int>("a"));
    EXPECT_EQ(handed->GetOr("a"), 1);
}

// Each kind keeps working where its map holds it: the reads that look where a key was found last, the texts and sub
// objects read where they lie, the assets and the lists.
TEST(DataObjectTest, EachKindIsReadAndStoredThroughItsMap) {
    auto data = Make<DataObject>();
    const auto stats = Make<DataObject>();
    const auto part = Make<DataObject>();
    const auto icon = Make<Texture>();
    data->Set("on", true);
    data->Set("speed", 1.5F);
    data->Set("name", std::string_view("Ann"));
    data->Set("stats", stats);
    data->Set("icon", icon);
    data->Set("ids", List<int>{1, 2});
    data->Set("parts", List<Ref<DataObject>>{part});
    const DataKey on("on");
    const DataKey name("name");
    const DataKey statsKey("stats");
    const DataKey parts("parts");
    bool flag = false;
    ASSERT_TRUE(data->GetInline(on, flag));  // Each key is found once in the table, where the next look starts.
    ASSERT_EQ(data->GetText(name), "Ann");
    ASSERT_NE(data->PeekFile(statsKey), nullptr);

    auto flags = data->GetData<bool>();
    auto texts = data->GetData<std::string>();
    auto objects = data->GetData<Ref<DataObject>>();
    auto textures = data->GetData<Ref<Texture>>();
    auto numbers = data->GetArrayData<int>();
    auto lists = data->GetArrayData<Ref<DataObject>>();
    flags->Set("on", false);
    texts->Set("name", "Bo");
    const auto other = Make<DataObject>();
    objects->Set("stats", other);
    (*numbers)["ids"].Add(3);
    EXPECT_TRUE(data->GetInline(on, flag));
    EXPECT_FALSE(flag);
    EXPECT_EQ(data->GetText(name), "Bo");
    ASSERT_NE(data->PeekFile(statsKey), nullptr);
    EXPECT_EQ(*data->PeekFile(statsKey), other);
    EXPECT_EQ(data->GetFile("stats"), other);
    EXPECT_EQ(data->GetOr("speed", 0.0F), 1.5F);
    Ref<Texture> read;
    EXPECT_TRUE(data->Get("icon", read));
    EXPECT_EQ(read, icon);
    data->Set("banner", Make<Texture>());
    EXPECT_TRUE(textures->Contains("banner"));
    EXPECT_EQ(data->GetOr("ids", List<int>()), (List<int>{1, 2, 3}));
    List<int> copy;
    data->Get("ids", copy);
    copy.Add(4);
    EXPECT_EQ(numbers->GetOr("ids").Count(), 3) << "a list read is a copy, as from the table";

    auto array = data->GetFileArray("parts");
    ASSERT_EQ(array.Count(), 1);
    array.Set(0, other);
    EXPECT_EQ(lists->GetOr("parts"), List<Ref<DataObject>>{other});
    ASSERT_EQ(data->PeekFileArray(parts).size(), 1U);
    EXPECT_EQ(data->PeekFileArray(parts)[0], other);
    lists->Remove("parts");
    EXPECT_THROW((void)array[0], Error) << "the key's list is gone";
    EXPECT_TRUE(data->GetFileArray("parts").IsEmpty());
}

// An entry set in the list that `GetFileArray` hands out is set in the object, read from text or made; a list read
// with `Get` is a copy. The tree read from text then goes as its destructors would free it.
TEST(DataObjectTest, AnEntrySetInAListOfSubObjectsIsSetInTheObject) {
    auto source = Make<DataObject>();
    List<Ref<DataObject>> stored;
    for (int i = 0; i < 2; ++i) {
        auto entry = Make<DataObject>();
        entry->Set("hp", i + 1);
        stored.Add(entry);
    }
    source->Set("parts", stored);
    const std::string text = source->ToXML("data");
    for (const bool read : {true, false}) {
        SCOPED_TRACE(read ? "read from text" : "made");
        Heap::FreeUnreferenced();
        const int before = Heap::LiveCount();
        {
            auto data = read ? XMLParser(text).Parse() : source;
            auto parts = data->GetFileArray("parts");
            ASSERT_EQ(parts.Count(), 2);
            const Ref<DataObject> replaced = parts[0];
            auto entry = Make<DataObject>();
            entry->Set("hp", 9);
            parts.Set(0, entry);
            EXPECT_EQ(data->GetFileArray("parts")[0], entry);
            EXPECT_EQ(data->PeekFileArray(DataKey("parts"))[0], entry);
            List<Ref<DataObject>> copy;
            ASSERT_TRUE(data->Get("parts", copy));
            EXPECT_EQ(copy[0], entry);
            copy[1] = entry;
            EXPECT_NE(data->GetFileArray("parts")[1], entry) << "a list read with Get is a copy";
            EXPECT_NE(data->ToXML("data").find("hp=\"9\""), std::string::npos) << data->ToXML("data");
            EXPECT_THROW(parts.Set(2, entry), Error);
            if (read) {
                parts = {};  // It holds its object.
                copy = {};
                data = nullptr;
                Heap::FreeUnreferenced();
                EXPECT_EQ(replaced->ReferenceCount(), 1) << "the entry replaced is let go of";
                EXPECT_EQ(replaced->GetOr("hp", 0), 1);
                EXPECT_EQ(entry->ReferenceCount(), 1);
            }
        }
        Heap::FreeUnreferenced();
        if (read) {
            EXPECT_EQ(Heap::LiveCount(), before);
        }
    }
}

// A list of sub objects handed out before its kind moves into a shared map goes on being the object's: the map's list
// and the list held before are one, both ways, and the key's removal from the map is seen through the list held.
TEST(DataObjectTest, AListOfSubObjectsHeldBeforeItsKindIsSharedStaysTheObjects) {
    for (const bool read : {true, false}) {
        SCOPED_TRACE(read ? "read from text" : "made");
        auto data = Make<DataObject>();
        data->Set("parts", List<Ref<DataObject>>{Make<DataObject>(), Make<DataObject>()});
        if (read) {
            data = XMLParser(data->ToXML("data")).Parse();
        }
        auto held = data->GetFileArray("parts");
        const auto lists = data->GetArrayData<Ref<DataObject>>();
        ASSERT_FALSE(lists.IsNull());

        const auto first = Make<DataObject>();
        held.Set(0, first);
        EXPECT_EQ(lists->GetOr("parts")[0], first);
        EXPECT_EQ(data->GetFileArray("parts")[0], first);
        const auto second = Make<DataObject>();
        (*lists)["parts"][1] = second;
        EXPECT_EQ(held[1], second);
        (*lists)["parts"].Add(Make<DataObject>());
        EXPECT_EQ(held.Count(), 3);

        lists->Remove("parts");
        EXPECT_THROW((void)held[0], Error) << "the key's list is gone";
    }
}

/// A tree of every kind, whose tables outgrow their own room and index their keys, with its keys added as text or
/// hashed beforehand. The stats are made in a batch of their own when `nested`.
Ref<DataObject> Gathered(bool hashedKeys, bool nested) {
    auto data = Make<DataObject>();
    const auto set = [&](std::string_view key, auto value) {
        if (hashedKeys) {
            data->Set(DataKey(key), value);
        } else {
            data->Set(key, value);
        }
    };
    for (int i = 0; i < 40; ++i) {
        set("key" + ToString(i), i);
    }
    set("speed", 1.5F);
    set("active", true);
    set("mood", Mood::Calm);
    set("long", std::string_view(std::string(100, 'x')));
    data->Set("ids", List<int>{1, 2, 3});
    data->Set("names", List<std::string>{"a", std::string(60, 'n')});
    Ref<DataObject> stats;
    {
        std::optional<DataObject::Batch> own;
        if (nested) {
            own.emplace();
        }
        stats = Make<DataObject>();
        stats->Set("hp", 10);
    }
    set("stats", stats);
    set("slots", List<Ref<DataObject>>{stats, nullptr, Make<DataObject>()});
    return data;
}

TEST(DataObjectTest, ObjectsMadeInABatchHoldAndWriteWhatOthersDo) {
    const auto elsewhere = Make<DataObject>();
    elsewhere->Set("gold", 5);
    Ref<DataObject> batched;
    {
        const DataObject::Batch batch;
        batched = Gathered(/*hashedKeys=*/true, /*nested=*/true);
        batched->Set("kept", elsewhere);
    }
    const auto plain = Gathered(/*hashedKeys=*/false, /*nested=*/false);
    plain->Set("kept", elsewhere);
    // The batch is gone, and what was dropped with it freed; what is held stands.
    Heap::Tidy();
    const std::string text = plain->ToXML("save");
    EXPECT_EQ(batched->ToXML("save"), text);
    EXPECT_EQ(batched->GetOr("key39", -1), 39);
    EXPECT_EQ(batched->GetOr("long", ""), std::string(100, 'x'));
    EXPECT_EQ(batched->GetFile("stats")->GetOr("hp", 0), 10);
    EXPECT_EQ(batched->GetFile("kept")->GetOr("gold", 0), 5);

    // It grows on after the batch, and text read in a batch is read as anywhere.
    batched->Set("later", std::string(200, 'y'));
    EXPECT_EQ(batched->GetOr("later", ""), std::string(200, 'y'));
    const std::string again = XMLParser(text).Parse()->ToXML("save");
    const DataObject::Batch batch;
    EXPECT_EQ(XMLParser(text).Parse()->ToXML("save"), again);
}

/// Fails as a construction does when memory runs out, after the object's own part stood.
class FailingObject : public DataObject {
public:
    FailingObject() { throw Error("no memory"); }
};

TEST(DataObjectTest, AnObjectThatFailsInABatchLeavesItsStorageToTheBatch) {
    Ref<DataObject> kept;
    {
        const DataObject::Batch batch;
        const auto before = Make<DataObject>();
        EXPECT_THROW(Make<FailingObject>(), Error);
        kept = Make<DataObject>();
        kept->Set("gold", 5);
        kept->Set("before", before);
    }
    Heap::Tidy();
    EXPECT_EQ(kept->GetOr("gold", 0), 5);
    EXPECT_TRUE(kept->GetFile("before"));
}

/// A batch of `objects` objects, each with a text of `textBytes`, and its text written at once.
std::pair<Ref<DataObject>, std::string> GatheredAndWritten(int objects, std::size_t textBytes, char fill) {
    const DataObject::Batch batch;
    auto root = Make<DataObject>();
    List<Ref<DataObject>> elements;
    for (int i = 0; i < objects; ++i) {
        auto element = Make<DataObject>();
        element->Set("id", i);
        element->Set("text", std::string(textBytes, fill));
        elements.Add(element);
    }
    root->Set("elements", elements);
    std::string text = root->ToXML("batch");
    return {root, std::move(text)};
}

TEST(DataObjectTest, TreesThatFollowOthersThatWentKeepWhatTheyHold) {
    // Trees of every size, some kept while those after them take the memory of those that went: small ones, one that
    // needs several blocks, one whose text is larger than any block, and read ones among them.
    struct Case {
        int objects;
        std::size_t textBytes;
        bool kept;
    };
    List<std::pair<Ref<DataObject>, std::string>> kept;
    char fill = 'a';
    for (const auto [objects, textBytes, keep] :
         {Case{20000, 40, false}, Case{10, 8, true}, Case{30000, 100, true}, Case{1, 9 * 1024 * 1024, true},
          Case{20000, 40, false}, Case{5000, 300, true}}) {
        auto gathered = GatheredAndWritten(objects, textBytes, fill++);
        auto read = std::pair(XMLParser(gathered.second).Parse(), gathered.second);
        if (keep) {
            kept.Add(gathered);
            kept.Add(read);
        }
        gathered = {};
        read = {};
        Heap::Tidy();
    }
    for (const auto& [tree, text] : kept) {
        EXPECT_EQ(tree->ToXML("batch"), text);
    }
    FreeSpareDataBlocks();
    EXPECT_EQ(kept[0].first->ToXML("batch"), kept[0].second);
}

TEST(DataObjectTest, AKeyHashedBeforehandIsStoredAsItsText) {
    auto data = Make<DataObject>();
    const DataKey fresh("a key that no object has held before");
    data->Set(fresh, 3);
    EXPECT_EQ(data->GetOr("a key that no object has held before", 0), 3);
    EXPECT_THROW(data->Set("a key that no object has held before", 4), Error);
    data->Set("hp", 1);
    EXPECT_THROW(data->Set(DataKey("hp"), 2), Error);
    EXPECT_EQ(data->GetOr("hp", 0), 1);
    data->Set(DataKey("hp"), "full");
    EXPECT_EQ(data->Keys(DataKind::Int), (List<std::string>{"a key that no object has held before", "hp"}));
    EXPECT_EQ(data->GetOr("hp", ""), "full");
}

// The error for a key added twice names the key, whichever way it was added the second time: by its text, guessed after
// the key before it or not, or hashed beforehand, pooled or not yet, in a small object and in one with an index.
TEST(DataObjectTest, AKeyAddedTwiceIsNamedInTheError) {
    const auto thrown = [](const auto& add) {
        try {
            add();
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    for (const int others : {0, 2, 40}) {
        const std::string fresh = "twice added " + ToString(others);
        const auto filled = [&] {
            auto data = Make<DataObject>();
            for (int i = 0; i < others; ++i) {
                data->Set("other " + ToString(i), i);
            }
            data->Set("before twice", 0);
            return data;
        };
        const std::string expected = "An item with the same key has already been added. Key: ";
        // The first object names the key after "before twice" for the first time; the next ones guess it there.
        for (int round = 0; round < 2; ++round) {
            auto byText = filled();
            byText->Set(fresh, 1);
            byText->Set("before twice", 2.0F);
            EXPECT_EQ(thrown([&] { byText->Set(fresh, 3); }), expected + fresh) << others << ", round " << round;
            // Hashed before any object held it the first time round, pooled the second.
            auto byHash = filled();
            const std::string hashed = fresh + " hashed";
            const DataKey key(hashed);
            byHash->Set(key, 1);
            EXPECT_EQ(thrown([&] { byHash->Set(key, 2); }), expected + hashed) << others << ", round " << round;
            EXPECT_EQ(thrown([&] { byHash->Set(DataKey("before twice"), 2); }), expected + "before twice") << others;
        }
    }
}

// An object read from text holds its entries and texts in just the room they take, between those of the objects read
// before and after it: values added to it afterwards move it elsewhere, and leave its neighbours as they were.
TEST(DataObjectTest, AnObjectReadFromTextTakesMoreValuesAndLeavesItsNeighboursAsTheyWere) {
    auto made = Make<DataObject>();
    List<Ref<DataObject>> items;
    for (int i = 0; i < 3; ++i) {
        auto item = Make<DataObject>();
        item->Set("id", i);
        item->Set("name", "item " + ToString(i));
        items.Add(item);
    }
    made->Set("items", items);
    const std::string text = made->ToXML("items");
    // None, a few and enough values to need an index, each with a text.
    for (const int added : {0, 3, 40}) {
        auto read = XMLParser(text).Parse();
        List<Ref<DataObject>> readItems;
        ASSERT_TRUE(read->Get("items", readItems));
        ASSERT_EQ(readItems.Count(), 3);
        DataObject& middle = *readItems[1];
        for (int i = 0; i < added; ++i) {
            middle.Set("added " + ToString(i), 100 + i);
            middle.Set("text " + ToString(i), "a longer text than the one read, number " + ToString(i));
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(readItems[i]->GetOr("id", -1), i) << added;
            EXPECT_EQ(readItems[i]->GetOr("name", ""), "item " + ToString(i)) << added;
        }
        for (int i = 0; i < added; ++i) {
            EXPECT_EQ(middle.GetOr("added " + ToString(i), -1), 100 + i) << added;
            EXPECT_EQ(middle.GetOr("text " + ToString(i), ""), "a longer text than the one read, number " + ToString(i))
                << added;
        }
        EXPECT_EQ(readItems[0]->ToXML("item"), items[0]->ToXML("item")) << added;
        EXPECT_EQ(readItems[2]->ToXML("item"), items[2]->ToXML("item")) << added;
    }
}

/// A text whose tree is nine objects, two deep, with a list among them.
std::string SmallTreeText() {
    auto root = Make<DataObject>();
    root->Set("version", 3);
    List<Ref<DataObject>> items;
    for (int i = 0; i < 3; ++i) {
        auto item = Make<DataObject>();
        item->Set("id", i);
        auto cost = Make<DataObject>();
        cost->Set("gold", 10 * i);
        item->Set("cost", cost);
        items.Add(item);
    }
    root->Set("items", items);
    auto stats = Make<DataObject>();
    stats->Set("hp", 40);
    auto resist = Make<DataObject>();
    resist->Set("fire", 0.5F);
    stats->Set("resist", resist);
    root->Set("stats", stats);
    return root->ToXML("data");
}

/// Where the objects stand in the heap's table of live objects, or -1.
std::vector<int> PlacesInHeap(const std::vector<Ref<Managed>>& objects) {
    const List<Ref<Managed>> live = Heap::LiveObjects();
    std::vector<int> places;
    for (const Ref<Managed>& object : objects) {
        int place = -1;
        for (int at = 0; at < live.Count() && place < 0; ++at) {
            place = live[at] == object ? at : -1;
        }
        places.push_back(place);
    }
    return places;
}

TEST(DataObjectTest, ATreeFreedAtOnceLeavesTheHeapAsItsDestructorsWould) {
    // The tree stands among objects made before and after it, and its drafts went before it, so that its objects are
    // spread over the heap's table: those that stay must be left where the destructors would have left them, which
    // they run when an object of the tree holds an asset.
    // Without objects made after it, the tree's objects are the last in the table.
    const std::string text = SmallTreeText();
    const auto freed = [&](bool withAsset, int madeAfter) {
        Heap::FreeUnreferenced();
        std::vector<Ref<Managed>> kept{Make<DataObject>()};
        const auto asset = Make<DataObject>();
        auto tree = XMLParser(text).Parse();
        Heap::FreeUnreferenced();
        for (int i = 0; i < madeAfter; ++i) {
            kept.push_back(Make<DataObject>());
        }
        if (withAsset) {
            tree->GetFile("stats")->GetFile("resist")->SetAsset(DataKind::GeneralAsset, "icon", asset);
        }
        const int before = Heap::LiveCount();
        tree = nullptr;
        Heap::FreeUnreferenced();
        EXPECT_EQ(Heap::LiveCount(), before - 9);
        EXPECT_EQ(asset->ReferenceCount(), 1) << "the tree's object let go of the asset";
        return PlacesInHeap(kept);
    };
    for (const int madeAfter : {6, 0}) {
        const std::vector<int> byDestructors = freed(/*withAsset=*/true, madeAfter);
        EXPECT_EQ(freed(/*withAsset=*/false, madeAfter), byDestructors) << madeAfter;
        EXPECT_EQ(std::ranges::count(byDestructors, -1), 0);
    }
}

TEST(DataObjectTest, ATreeFreedAtOnceCountsItsTablesOutOfTheKeyPool) {
    // Each time, the pool forgets the keys once the last table goes: a table counted wrong, one way or the other,
    // keeps them for ever after.
    for (const std::string prefix : {"first_", "second_"}) {
        std::string text;
        {
            auto root = Make<DataObject>();
            for (int part = 0; part < 3; ++part) {
                auto child = Make<DataObject>();
                for (int i = 0; i < 2000; ++i) {
                    child->Set(prefix + ToString(part * 2000 + i), i);
                }
                root->Set("part" + ToString(part), child);
            }
            text = root->ToXML("keys");
        }
        Heap::FreeUnreferenced();
        auto tree = XMLParser(text).Parse();
        EXPECT_EQ(tree->GetFile("part2")->GetOr(prefix + "5999", -1), 1999);
        ASSERT_GE(KeyPool::Count(), 6000u);
        tree = nullptr;
        Heap::FreeUnreferenced();
        EXPECT_LT(KeyPool::Count(), 6000u) << prefix;
    }
}

TEST(DataObjectTest, AnObjectOfATreeThatIsHeldElsewhereOutlivesTheTree) {
    // Held from outside, or given to another tree: the rest goes, and it keeps what it holds.
    for (const bool inOtherTree : {false, true}) {
        Heap::FreeUnreferenced();
        const int before = Heap::LiveCount();
        auto tree = XMLParser(SmallTreeText()).Parse();
        Ref<DataObject> holder;
        Ref<DataObject> stats = tree->GetFile("stats");
        if (inOtherTree) {
            holder = XMLParser(SmallTreeText()).Parse();
            holder->Set("borrowed", stats);
            stats = nullptr;
        }
        tree = nullptr;
        Heap::FreeUnreferenced();
        const Ref<DataObject> kept = inOtherTree ? holder->GetFile("borrowed") : stats;
        EXPECT_EQ(kept->GetOr("hp", 0), 40);
        EXPECT_EQ(kept->GetFile("resist")->GetOr("fire", 0.0F), 0.5F);
        EXPECT_EQ(Heap::LiveCount(), before + (inOtherTree ? 11 : 2));
    }
    Heap::FreeUnreferenced();
}

TEST(DataObjectTest, AnObjectHeldElsewhereAnywhereInALargeTreeOutlivesItAndTheRestGoesAsItsDestructorsWouldFreeIt) {
    // The free looks at the counts of a run of objects at a time, in the order read: the root, then its children. An
    // object held elsewhere at either edge of a run, or inside one, keeps the whole tree from going at once, and the
    // heap ends as when the tree's destructors free it (as they do for a tree that holds an asset).
    const auto textOf = [](int children) {
        auto root = Make<DataObject>();
        for (int at = 0; at < children; ++at) {
            auto child = Make<DataObject>();
            child->Set("hp", at);
            root->Set("c" + ToString(at), child);
        }
        return root->ToXML("data");
    };
    /// The places of objects made around the tree once it went, or {-1} where the tree's free went wrong.
    const auto freed = [](const std::string& text, int heldAt, bool withAsset) {
        Heap::FreeUnreferenced();
        std::vector<Ref<Managed>> kept{Make<DataObject>()};
        const auto asset = Make<DataObject>();
        const int before = Heap::LiveCount();
        auto tree = XMLParser(text).Parse();
        Heap::FreeUnreferenced();
        kept.push_back(Make<DataObject>());
        // The object that the reader made `heldAt`-th, after the root.
        Ref<DataObject> held = heldAt > 0 ? tree->GetFile("c" + ToString(heldAt - 1)) : Ref<DataObject>();
        if (withAsset) {
            tree->SetAsset(DataKind::GeneralAsset, "icon", asset);
        }
        tree = nullptr;
        Heap::FreeUnreferenced();
        EXPECT_EQ(Heap::LiveCount(), before + 1 + (held ? 1 : 0)) << heldAt;
        if (held) {
            EXPECT_EQ(held->ReferenceCount(), 1) << heldAt;
            EXPECT_EQ(held->GetOr("hp", -1), heldAt - 1) << heldAt;
            kept.push_back(held);
        }
        return PlacesInHeap(kept);
    };
    struct Case {
        int children;
        std::vector<int> heldAt;
    };
    const Case cases[] = {{20, {0, 1, 10, 20}}, {200, {0, 1, 63, 64, 65, 66, 128, 129, 200}}};
    for (const Case& each : cases) {
        const std::string text = textOf(each.children);
        for (const int heldAt : each.heldAt) {
            EXPECT_EQ(freed(text, heldAt, /*withAsset=*/false), freed(text, heldAt, /*withAsset=*/true))
                << each.children << " children, held " << heldAt;
        }
    }
}

TEST(DataObjectTest, ATreeThatHoldsOrMayHaveLostAnythingElseGoesAsItsDestructorsWouldFreeIt) {
    // Each case gives the tree or one of its objects what the tree's free must not take for its own: it is freed as
    // its destructors would free it, what it held is let go of and what else holds one of its objects keeps that.
    struct Case {
        const char* name;
        /// Given the tree, whose reference it may clear; sets what must outlive the tree.
        std::function<void(Ref<DataObject>& tree, Ref<DataObject>& kept)> change;
        /// The objects standing after the tree goes, besides those before it.
        int left;
    };
    const std::string oneChild = [] {
        auto root = Make<DataObject>();
        auto stats = Make<DataObject>();
        stats->Set("hp", 40);
        root->Set("stats", stats);
        return root->ToXML("data");
    }();
    const Case cases[] = {
        {"an object from elsewhere in one of its lists",
         [](Ref<DataObject>& tree, Ref<DataObject>&) {
             auto plain = Make<DataObject>();
             plain->Set("hp", 1);
             tree->GetFile("stats")->Set("plain", plain);
         },
         0},
        {"a kind shared with a map held elsewhere",
         [](Ref<DataObject>& tree, Ref<DataObject>& kept) {
             auto objects = tree->GetData<Ref<DataObject>>();
             kept = objects->GetOr("stats");
         },
         1},
        {"its lists cleared by the collector, while a child is held elsewhere",
         [](Ref<DataObject>& tree, Ref<DataObject>& kept) {
             // The tree's root is held only by a cycle that the collector breaks, and so are its objects but one.
             kept = tree->GetFile("stats");
             {
                 auto first = Make<DataObject>();
                 auto second = Make<DataObject>();
                 first->Set("tree", tree);
                 first->Set("second", second);
                 second->Set("first", first);
             }
             tree = nullptr;
             Heap::CollectCycles();
         },
         1},
    };
    for (const Case& each : cases) {
        Heap::FreeUnreferenced();
        const int before = Heap::LiveCount();
        {
            auto tree = XMLParser(oneChild).Parse();
            Ref<DataObject> kept;
            each.change(tree, kept);
            tree = nullptr;
            Heap::FreeUnreferenced();
            EXPECT_EQ(Heap::LiveCount(), before + each.left) << each.name;
            if (kept) {
                EXPECT_EQ(kept->ReferenceCount(), 1) << each.name;
                EXPECT_EQ(kept->GetOr("hp", 0), 40) << each.name;
            }
        }
        Heap::FreeUnreferenced();
        EXPECT_EQ(Heap::LiveCount(), before) << each.name;
    }
    // An asset read with the tree is held by one of its objects, which lets go of it.
    const auto icon = Make<Texture>();
    auto source = Make<DataObject>();
    auto stats = Make<DataObject>();
    stats->Set("icon", icon);
    source->Set("stats", stats);
    const Ref<QarnDataFile> file = source->GetDataFile("data");
    source = nullptr;
    stats = nullptr;
    Heap::FreeUnreferenced();
    const int held = icon->ReferenceCount();
    auto tree = XMLParser(file->xmlData, file->lookUp).Parse();
    Ref<Texture> read;
    EXPECT_TRUE(tree->GetFile("stats")->Get("icon", read));
    EXPECT_EQ(read, icon);
    read = nullptr;
    EXPECT_EQ(icon->ReferenceCount(), held + 1);
    tree = nullptr;
    Heap::FreeUnreferenced();
    EXPECT_EQ(icon->ReferenceCount(), held);
}

TEST(DataObjectTest, AnObjectThatTheReaderLeftOutOfItsTreeGoesByItselfAndLeavesTheTree) {
    // A second object under a key that the object holds already is read with its own child and then refused: it stands
    // in the tree's arena, held by nothing. It goes before the tree, which stays whole, or after it.
    const std::string text = [] {
        auto root = Make<DataObject>();
        auto stats = Make<DataObject>();
        auto resist = Make<DataObject>();
        resist->Set("fire", 0.5F);
        stats->Set("hp", 40);
        stats->Set("resist", resist);
        root->Set("stats", stats);
        std::string written = root->ToXML("data");
        const std::size_t from = written.find("\t<stats");
        const std::size_t to = written.find("\t</stats>\n") + 10;
        written.insert(to, written.substr(from, to - from));
        return written;
    }();
    for (const bool leftOutFirst : {true, false}) {
        Heap::FreeUnreferenced();
        const int before = Heap::LiveCount();
        XMLParser parser(text);
        parser.Quiet();
        auto tree = parser.Parse();
        ASSERT_TRUE(parser.Damage().has_value()) << text;
        if (leftOutFirst) {
            Heap::FreeUnreferenced();
            EXPECT_EQ(Heap::LiveCount(), before + 3);
        }
        EXPECT_EQ(tree->GetFile("stats")->GetOr("hp", 0), 40);
        EXPECT_EQ(tree->GetFile("stats")->GetFile("resist")->GetOr("fire", 0.0F), 0.5F);
        tree = nullptr;
        Heap::FreeUnreferenced();
        EXPECT_EQ(Heap::LiveCount(), before) << leftOutFirst;
    }
}

/// Counts its destructors, as a class made from a data object may do more in its own.
class CountedObject : public DataObject {
public:
    ~CountedObject() override { ++gone; }
    static inline int gone = 0;
};

TEST(DataObjectTest, ObjectsOfClassesMadeFromADataObjectGoByTheirDestructors) {
    CountedObject::gone = 0;
    {
        Ref<DataObject> root;
        {
            const DataObject::Batch batch;
            root = Make<CountedObject>();
            const Ref<DataObject> child = Make<CountedObject>();
            child->Set("leaf", Ref<DataObject>(Make<CountedObject>()));
            root->Set("child", child);
        }
        Heap::FreeUnreferenced();
        EXPECT_EQ(CountedObject::gone, 0);
    }
    Heap::FreeUnreferenced();
    EXPECT_EQ(CountedObject::gone, 3);
}

}  // namespace
}  // namespace QarnFramework
