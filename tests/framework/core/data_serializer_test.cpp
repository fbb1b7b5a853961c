/*
 * Checks how records write their stored fields into a data object and read them back, above all
 * what becomes of the values and objects a record already held. A test fills a DataObject by hand
 * or through GetData, passes it to SetData, then compares the fields and, through raw pointers,
 * whether nested objects were reused or replaced. Small record classes declared between the tests
 * supply the shapes needed, such as foreign classes, failing reads and nested or listed records.
 * The counter Intruder::built is shared by several tests, so each sets it to zero just before the
 * read it checks.
 */
#include "framework/core/records/data_serializer.h"

#include "engine/render/texture.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data/unread_keys.h"
#include "framework/core/records/markers.h"
#include "framework/core/records/reflection_type_handler.h"
#include "support/test_log.h"

namespace QarnFramework::Menu::Parts {

class SerializedPart : public CoreMenuPart {
    QARN_DECLARE(SerializedPart);

public:
    int depth = 1;
    std::string variable;
};

QARN_CLASS(SerializedPart, CoreMenuPart) {
    QARN_STORED(depth);
    // The Variable marker sets this string apart from plain stored ones: the last test expects
    // GetGameVariables to collect its value but not the title of the record around it.
    QARN_STORED_WITH(variable, Variable);
}

}  // namespace QarnFramework::Menu::Parts

namespace QarnFramework {
namespace {

using Menu::Parts::CoreMenuPart;
using Menu::Parts::SerializedPart;

// Holds one field for each kind of value the serializer handles. Several defaults are deliberately
// not empty, so that a field left alone can be told from one that was read as empty or null.
class SerializedRecord : public BaseData {
    QARN_DECLARE(SerializedRecord);

public:
    enum class Tone : int { Low, High };

    Tone tone = Tone::Low;
    std::string title = "default";
    Color color;
    LayerMask mask = 6;
    List<Vector2> path;
    // One entry by default, so that reading a stored empty list visibly changes the field.
    List<bool> flags{true};
    std::optional<List<int>> maybe;
    Ref<QarnGameEvent> event;
    Ref<CoreMenuPart> part = Make<SerializedPart>();
    List<Ref<CoreMenuPart>> parts{Make<SerializedPart>()};
};

QARN_CLASS(SerializedRecord, BaseData) {
    QARN_STORED(tone, title, color, mask, path, flags, maybe, event, part, parts);
}

// The "_type" key names the class to build for the object. Data without it is read as the class
// that the field declares, which gives nothing where that class is abstract.
Ref<DataObject> Typed(const std::string& name) {
    auto data = Make<DataObject>();
    data->Set("_type", name);
    return data;
}

// The type of the value decides the kind it is stored under, so a test can put the wrong kind
// under a field's key. Fields other than the one named by the key find no data at all, which shows
// what a read does with absent keys.
template <class T>
Ref<SerializedRecord> ReadWith(std::string_view key, T value) {
    auto data = Make<DataObject>();
    data->Set(key, value);
    auto record = Make<SerializedRecord>();
    record->SetData(data);
    return record;
}

TEST(DataSerializerTest, FieldsSurviveTheTextForm) {
    auto written = Make<SerializedRecord>();
    // 7 belongs to neither Low nor High, yet it must come back unchanged. The enum has int as its
    // fixed underlying type, so the cast is well defined.
    written->tone = static_cast<SerializedRecord::Tone>(7);
    written->color = Color(0.25F, 0.5F, 1, 0.75F);
    written->path = {{1, 2}, {3, 4}};
    written->flags = {};
    // An optional that holds an empty list must not come back as one that holds nothing.
    written->maybe = List<int>();
    written->event = Make<QarnGameEvent>();
    // The same part now stands in the part field and at index 1 of the list, after the default
    // part at index 0. The depth set to 5 on the next line therefore shows in both places.
    written->parts.Add(written->part);
    As<SerializedPart>(written->part)->depth = 5;

    auto read = Make<SerializedRecord>();
    // Passing through GetDataFile and ToDataObject makes the values survive being written out and
    // parsed, where handing over the result of GetData directly would skip that step.
    read->SetData(written->GetData()->GetDataFile("record")->ToDataObject());
    EXPECT_EQ(read->tone, written->tone);
    EXPECT_EQ(read->color, written->color);
    EXPECT_EQ(read->mask.value, 6);
    EXPECT_EQ(read->path, written->path);
    EXPECT_TRUE(read->flags.IsEmpty());
    EXPECT_EQ(read->maybe, List<int>());
    EXPECT_EQ(read->event, written->event);
    EXPECT_EQ(As<SerializedPart>(read->parts[1])->depth, 5);
}

TEST(DataSerializerTest, AbsentKeysLeaveFieldsAloneExceptALayerMask) {
    // The title key is present but holds a number, which a string field treats like an absent key,
    // so the default text stays.
    auto record = ReadWith("title", 3);
    EXPECT_EQ(record->title, "default");
    EXPECT_EQ(record->flags.Count(), 1);
    EXPECT_FALSE(record->maybe);
    // The mask started as 6, so 1 shows that an absent key replaces it instead of leaving it
    // alone.
    EXPECT_EQ(record->mask.value, 1);
    // An empty list of records leaves the field as it was, here with its one default part. The
    // list of flags in the test above differs: stored empty, it is read as empty.
    EXPECT_EQ(ReadWith("parts", List<Ref<DataObject>>())->parts.Count(), 1);
    // A move event does not fit a field declared for a game event, so the reference stays null.
    EXPECT_FALSE(ReadWith("event", Make<QarnMoveEvent>())->event);
}

TEST(DataSerializerTest, AClassNameThatLeadsNowhereGivesNoneAndAWarning) {
    // The record starts with a part of its own, so a null here means that the unknown class name
    // cleared the field rather than left it alone.
    EXPECT_FALSE(ReadWith("part", Typed("NoSuchPart"))->part);
    EXPECT_TRUE(TestLog::TakeWarning("NoSuchPart"));
    EXPECT_FALSE(ReadWith("part", Make<DataObject>())->part) << "the declared class is abstract";

    // Entries that give no object keep their places as null, so the list still has three entries
    // and the usable part stays at index 2.
    auto parts = ReadWith("parts", List<Ref<DataObject>>{Typed("NoSuchPart"), nullptr, Typed("SerializedPart")})->parts;
    EXPECT_EQ(parts.Map([](auto part) { return !part; }), List<bool>({true, true, false}));
}

// A record class unrelated to those that the fields below declare. The constructor counts each
// object, so a test can prove that none was built, not merely that none was kept.
class Intruder : public BaseData {
    QARN_DECLARE(Intruder);

public:
    static inline int built = 0;
    Intruder() { ++built; }
};

class Host : public BaseData {
    QARN_DECLARE(Host);

public:
    Ref<SerializedRecord> guest = MakeDefault();
};

QARN_CLASS(Intruder, BaseData) {}

QARN_CLASS(Host, BaseData) {
    QARN_STORED(guest);
}

// A known class of the wrong family is treated differently from an unknown name: the field keeps
// its object instead of becoming null. The class has to be judged before anything is constructed,
// which the counter checks.
TEST(DataSerializerTest, AClassOfAnotherFamilyIsNeverBuilt) {
    auto data = Make<DataObject>();
    data->Set("guest", Typed("Intruder"));
    auto host = Make<Host>();
    const auto guest = host->guest;
    Intruder::built = 0;
    host->SetData(data);
    EXPECT_EQ(Intruder::built, 0);
    EXPECT_EQ(host->guest, guest);
    EXPECT_TRUE(TestLog::TakeWarning("Intruder"));
}

// Its fields are declared with broad classes, so what is written depends on the object held and
// what can be read depends on the declaration.
class LooseHolder : public BaseData {
    QARN_DECLARE(LooseHolder);

public:
    Ref<Managed> anything;
    List<Ref<Managed>> others;
    Ref<EngineObject> asset;
    Ref<Texture> texture;
};

QARN_CLASS(LooseHolder, BaseData) {
    QARN_STORED(anything, others, asset, texture);
}

TEST(DataSerializerTest, AnAssetIsStoredAsTheKindOfItsOwnClass) {
    auto written = Make<LooseHolder>();
    written->asset = Make<Texture>(1, 1);
    written->texture = Make<Texture>(1, 1);
    auto data = written->GetData();
    // The field is declared as EngineObject, but the value is filed under Texture, the class of
    // the object itself. A look-up by the declared class therefore finds nothing.
    EXPECT_TRUE(data->Contains<Texture>("asset"));
    EXPECT_FALSE(data->Contains<EngineObject>("asset"));

    auto read = Make<LooseHolder>();
    read->SetData(data);
    // The general field still finds its value on reading, although that was stored under the
    // narrower kind.
    EXPECT_EQ(read->asset, written->asset);
    EXPECT_EQ(read->texture, written->texture);

    auto general = Make<DataObject>();
    // The explicit reference type files the texture under EngineObject. The object would fit the
    // texture field, but the kind it is stored under does not, so the field stays null.
    general->Set("texture", Ref<EngineObject>(Make<Texture>(1, 1)));
    auto readFromGeneral = Make<LooseHolder>();
    readFromGeneral->SetData(general);
    EXPECT_FALSE(readFromGeneral->texture) << "a texture field reads textures only";
}

TEST(DataSerializerTest, AFieldOfAClassThatIsNoRecordIsWrittenButNeverRead) {
    auto written = Make<LooseHolder>();
    written->anything = Make<SerializedPart>();
    written->others = {Make<SerializedPart>()};
    auto data = written->GetData();
    ASSERT_TRUE(data->GetFile("anything")) << "written by its value's class";
    EXPECT_EQ(data->GetFileArray("others").Count(), 1);

    auto read = Make<LooseHolder>();
    // Both fields of the reader start with an object of another class than the stored one, so any
    // replacement or clearing by the read would show.
    const Ref<Managed> held = Make<SerializedRecord>();
    read->anything = held;
    read->others = {held};
    read->SetData(data);
    EXPECT_EQ(read->anything, held);
    EXPECT_EQ(read->others, List<Ref<Managed>>{held});

    // Their keys count as read all the same, though what their objects hold does not: the file is not said to hold
    // two fields that no class reads.
    const auto parsed = data->GetDataFile("loose")->ToDataObject();
    // Looks again at the parsed data on each call, so the same lambda serves before and after the
    // read. Keys with a path lie inside nested objects and are passed over, because those remain
    // unread.
    const auto unreadFields = [&] {
        List<std::string> fields;
        for (const UnreadKey& key : UnreadKeys::In(*parsed)) {
            if (key.path.IsEmpty()) {
                fields.Add(key.key);
            }
        }
        return fields;
    };
    ASSERT_EQ(unreadFields(), (List<std::string>{"anything", "others"}));
    // The new holder is thrown away; reading the same parsed object is what takes the two keys off
    // the unread list.
    Make<LooseHolder>()->SetData(parsed);
    EXPECT_EQ(unreadFields(), List<std::string>{});
}

class Pocket : public BaseData {
    QARN_DECLARE(Pocket);

public:
    int coins = 0;
    std::string label;
    List<Ref<CoreMenuPart>> parts;
};

class Coat : public BaseData {
    QARN_DECLARE(Coat);

public:
    Ref<Pocket> pocket = MakeDefault();
};

QARN_CLASS(Pocket, BaseData) {
    QARN_STORED(coins, label, parts);
}

QARN_CLASS(Coat, BaseData) {
    QARN_STORED(pocket);
}

// The record that the owner made is read into only where that cannot show: its defaults must not survive.
TEST(DataSerializerTest, ANestedRecordReadsAsANewOneWhetherOrNotItsObjectIsKept) {
    struct Case {
        const char* name;
        bool withLabel;
        bool ownerAddsPart;
        bool heldElsewhere;
        std::string label;
        bool kept;
    };
    // A record is read in place only if the result equals that of a new one. With every field
    // stored, the pocket is reused. Without the label, reuse would leave "owner's" where a new
    // pocket has an empty text, so a new pocket takes its place.
    for (auto [name, withLabel, ownerAddsPart, heldElsewhere, label, kept] : {
             Case{"every field in the data", true, false, false, "stored", true},
             Case{"a field missing", false, false, false, "", false},
             Case{"an empty list where the owner put one", true, true, false, "stored", false},
             Case{"someone else holds it", true, false, true, "stored", false},
         }) {
        auto stored = Make<DataObject>();
        stored->Set("coins", 3);
        if (withLabel) {
            stored->Set("label", "stored");
        }
        // An empty list of records leaves the field alone. That does no harm while the owner's
        // list is empty too, but a part added by the owner would survive it, so in that case the
        // pocket must be replaced.
        stored->Set("parts", List<Ref<DataObject>>());
        auto data = Make<DataObject>();
        data->Set("pocket", stored);

        auto coat = Make<Coat>();
        Pocket* const before = coat->pocket.Get();  // Not a reference, which would hold it.
        before->coins = 9;
        before->label = "owner's";
        if (ownerAddsPart) {
            before->parts.Add(Make<SerializedPart>());
        }
        // A second reference makes reuse visible from outside: reading in place would turn the 9
        // coins seen through it into 3.
        const Ref<Pocket> other = heldElsewhere ? coat->pocket : nullptr;
        coat->SetData(data);

        EXPECT_EQ(coat->pocket->coins, 3) << name;
        EXPECT_EQ(coat->pocket->label, label) << name;
        EXPECT_TRUE(coat->pocket->parts.IsEmpty()) << name;
        EXPECT_EQ(coat->pocket.Get() == before, kept) << name;
        if (other) {
            EXPECT_EQ(other->coins, 9) << name;
        }
    }
}

/// A record that cannot be read from data that holds a crack.
class Brittle : public BaseData {
    QARN_DECLARE(Brittle);

public:
    // Throws for cracked data and otherwise reads nothing. The exception comes from the standard
    // library rather than the framework, and SetData of the record around it must contain it all
    // the same.
    void SetData(Ref<DataObject> data) override {
        if (data->Contains<int>("crack")) {
            throw std::runtime_error("unreadable");
        }
    }
};

class Shelf : public BaseData {
    QARN_DECLARE(Shelf);

public:
    int before = 0;
    Ref<Brittle> brittle = Make<Brittle>();
    int after = 0;
};

class Cupboard : public BaseData {
    QARN_DECLARE(Cupboard);

public:
    Ref<Shelf> shelf = Make<Shelf>();
};

QARN_CLASS(Brittle, BaseData) {}

QARN_CLASS(Shelf, BaseData) {
    // The field that fails stands between the two numbers, so a value of 2 in the last one shows
    // that reading went on past the failure.
    QARN_STORED(before, brittle, after);
}

QARN_CLASS(Cupboard, BaseData) {
    QARN_STORED(shelf);
}

// Gives the two numbers values other than their default of 0, so that each one read is noticed,
// with a nested object between them that makes Brittle throw.
Ref<DataObject> ShelfData() {
    auto data = Make<DataObject>();
    data->Set("before", 1);
    auto cracked = Make<DataObject>();
    cracked->Set("crack", 1);
    data->Set("brittle", cracked);
    data->Set("after", 2);
    return data;
}

// A field that cannot be read costs neither the fields after it nor, in a record read in place, the check that the
// record came out as a new one would: that field was left alone, so a new record is read instead.
TEST(DataSerializerTest, AFieldThatCannotBeReadLeavesTheRestRead) {
    auto shelf = Make<Shelf>();
    Brittle* const brittle = shelf->brittle.Get();
    shelf->SetData(ShelfData());
    EXPECT_EQ(shelf->before, 1);
    EXPECT_EQ(shelf->after, 2);
    // Read directly, the shelf keeps the Brittle it had, since a failed field is left untouched.
    EXPECT_EQ(shelf->brittle.Get(), brittle);

    auto data = Make<DataObject>();
    data->Set("shelf", ShelfData());
    auto cupboard = Make<Cupboard>();
    Shelf* const held = cupboard->shelf.Get();
    cupboard->SetData(data);
    // Read as a nested record, the same failure means the shelf cannot be shown to equal a new
    // one, so the cupboard gets another shelf, on which both numbers are read again.
    EXPECT_NE(cupboard->shelf.Get(), held);
    EXPECT_EQ(cupboard->shelf->before, 1);
    EXPECT_EQ(cupboard->shelf->after, 2);
}

class Wardrobe : public BaseData {
    QARN_DECLARE(Wardrobe);

public:
    // Three pockets to start with, fewer than the five entries the test stores, so that some
    // entries meet an existing object and others have none to reuse.
    List<Ref<Pocket>> pockets{Make<Pocket>(), Make<Pocket>(), Make<Pocket>()};
    List<Ref<SerializedRecord>> records{Make<SerializedRecord>()};
};

QARN_CLASS(Wardrobe, BaseData) {
    QARN_STORED(pockets, records);
}

// Without the label, the data lacks one field of a pocket, and a pocket that already has its own
// label cannot be reused for it. The empty list of parts matches a new pocket.
Ref<DataObject> PocketData(int coins, bool withLabel) {
    auto data = Make<DataObject>();
    data->Set("coins", coins);
    if (withLabel) {
        data->Set("label", "stored");
    }
    data->Set("parts", List<Ref<DataObject>>());
    return data;
}

// Each listed record that the owner made is read into only where that cannot show, as a nested one is.
TEST(DataSerializerTest, ListedRecordsReadAsNewOnesWhetherOrNotTheirObjectsAreKept) {
    auto wardrobe = Make<Wardrobe>();
    std::vector<Pocket*> before;  // Not references, which would hold them.
    for (auto pocket : wardrobe->pockets) {
        pocket->coins = 9;
        pocket->label = "owner's";
        before.push_back(pocket.Get());
    }
    // Gives the third pocket a second holder, so its entry must be read into a new object even
    // though the data has every field.
    const Ref<Pocket> heldElsewhere = wardrobe->pockets[2];
    auto data = Make<DataObject>();
    // The entries are matched to the owner's pockets by position: the first may be reused, the
    // second lacks a label, the third is held elsewhere, the fourth is null, and the fifth lies
    // beyond the owner's three.
    data->Set("pockets", List<Ref<DataObject>>{PocketData(1, true), PocketData(2, false), PocketData(3, true), nullptr,
                                               PocketData(5, true)});
    wardrobe->SetData(data);

    const auto& pockets = wardrobe->pockets;
    ASSERT_EQ(pockets.Count(), 5);
    EXPECT_EQ(pockets.Map([](auto pocket) { return pocket ? pocket->coins : -1; }), List<int>({1, 2, 3, -1, 5}));
    EXPECT_EQ(pockets.Map([](auto pocket) { return pocket ? pocket->label : "none"; }),
              List<std::string>({"stored", "", "stored", "none", "stored"}));
    EXPECT_EQ(pockets[0].Get(), before[0]) << "every field in the data";
    EXPECT_NE(pockets[1].Get(), before[1]) << "a field missing";
    EXPECT_NE(pockets[2].Get(), before[2]) << "someone else holds it";
    EXPECT_EQ(heldElsewhere->coins, 9);
}

class Gauge : public BaseData {
    QARN_DECLARE(Gauge);

public:
    enum class Mode : int { Off, On, Auto };

    bool lit = true;
    int level = 4;
    float ratio = 0.5F;
    Mode mode = Mode::On;
    Ref<Pocket> pocket;
    List<Ref<Pocket>> pockets;
};

QARN_CLASS(Gauge, BaseData) {
    QARN_STORED(lit, level, ratio, mode, pocket, pockets);
}

// Holds a gauge as a nested record, so that the same data can be read in place as well as into a
// gauge made by the test.
class Rack : public BaseData {
    QARN_DECLARE(Rack);

public:
    Ref<Gauge> gauge = MakeDefault();
};

QARN_CLASS(Rack, BaseData) {
    QARN_STORED(gauge);
}

/// What the general look-ups of the data object find for each field of a gauge, over a new gauge's defaults.
struct GaugeFound {
    bool lit = true;
    int level = 4;
    float ratio = 0.5F;
    int mode = static_cast<int>(Gauge::Mode::On);
    int pocketCoins = -1;
    int pocketCount = 0;
    // Counts only the four plain values. The records need no share in it, because the gauge in the
    // rack starts with a null pocket and an empty list, just as a new one does.
    bool everyNumberFound = true;

    explicit GaugeFound(const DataObject& data) {
        // The look-up result is combined with &=, which does not short-circuit, so later fields
        // are still looked up after one is missing. A failed look-up has to leave the default in
        // place for the comparison.
        everyNumberFound &= data.Get("lit", lit);
        everyNumberFound &= data.Get("level", level);
        everyNumberFound &= data.Get("ratio", ratio);
        everyNumberFound &= data.Get("mode", mode);
        // A key that holds a null record leaves the count at -1, the same number that Expect uses
        // for a gauge without a pocket.
        if (Ref<DataObject> pocket; data.Get("pocket", pocket) && pocket) {
            pocketCoins = pocket->GetOr("coins", 0);
        }
        List<Ref<DataObject>> pockets;
        // The result is ignored, since a missing list and an empty one both give a count of 0, as
        // in a new gauge.
        data.Get("pockets", pockets);
        pocketCount = pockets.Count();
    }

    void Expect(const Gauge& gauge, const std::string& name) const {
        EXPECT_EQ(gauge.lit, lit) << name;
        EXPECT_EQ(gauge.level, level) << name;
        EXPECT_EQ(gauge.ratio, ratio) << name;
        EXPECT_EQ(static_cast<int>(gauge.mode), mode) << name;
        EXPECT_EQ(gauge.pocket ? gauge.pocket->coins : -1, pocketCoins) << name;
        EXPECT_EQ(gauge.pockets.Count(), pocketCount) << name;
    }
};

// Records of one class mostly hold their keys in the same places, and are read where the last one had them; the cases
// follow one another so that each finds the keys of the one before where it has others, other kinds or none.
TEST(DataSerializerTest, FieldsReadWhereTheLastRecordHadThemAsTheGeneralLookUpFindsThem) {
    const auto pockets = [](int count) {
        List<Ref<DataObject>> list;
        for (int index = 0; index < count; ++index) {
            list.Add(PocketData(index + 1, true));
        }
        return list;
    };
    struct Case {
        const char* name;
        std::function<void(DataObject&)> fill;
    };
    // Each number left out, or stored as text, while the others stand where they stood: only that one differs.
    const auto allBut = [](std::string_view left, bool asText) {
        // The returned function runs long after this call has ended, so it copies what it
        // captures. The inner lambdas may refer to the data, as they run before it returns.
        return [left, asText](DataObject& data) {
            // Each value differs from the gauge's default, for example 6 against a level of 4, so
            // a value that was read cannot be mistaken for one left alone.
            const std::pair<std::string_view, std::function<void()>> numbers[] = {
                {"lit", [&] { data.Set("lit", false); }},
                {"level", [&] { data.Set("level", 6); }},
                {"ratio", [&] { data.Set("ratio", 3.5F); }},
                {"mode", [&] { data.Set("mode", 0); }},
            };
            for (const auto& [key, set] : numbers) {
                if (key != left) {
                    set();
                } else if (asText) {
                    data.Set(key, "text");
                }
            }
        };
    };
    const auto everyKey = [&](bool lit, int level, float ratio, int mode, int coins, int count) {
        return [=](DataObject& data) {
            data.Set("lit", lit);
            data.Set("level", level);
            data.Set("ratio", ratio);
            data.Set("mode", mode);
            // Odd numbers of coins come with a label and even ones without, so the nested data
            // changes its shape between cases too: 3 coins have one, 8 do not.
            data.Set("pocket", PocketData(coins, coins % 2 == 1));
            data.Set("pockets", pockets(count));
        };
    };
    // The order matters, as each case is read after the one before it. No expected values stand
    // here: GaugeFound works them out from the same data, so the table does not decide which kinds
    // convert into each other.
    std::vector<Case> cases = {
        {"every key, in the order of the fields", everyKey(false, 7, 2.5F, 2, 3, 2)},
        {"the same again", everyKey(true, -1, -0.0F, 0, 8, 1)},
        {"the keys in another order, the records stored empty or null",
         [&](DataObject& data) {
             data.Set("pockets", List<Ref<DataObject>>());
             data.Set("pocket", Ref<DataObject>());
             data.Set("mode", 1);
             data.Set("ratio", 1.0F);
             data.Set("level", 12);
             data.Set("lit", false);
         }},
        {"each key stored as another kind",
         [&](DataObject& data) {
             data.Set("lit", 1);
             data.Set("level", 3.0F);
             data.Set("ratio", true);
             data.Set("mode", "Auto");
             data.Set("pocket", List<Ref<DataObject>>{PocketData(5, true)});
             data.Set("pockets", PocketData(6, true));
         }},
        {"some keys beside others of the same name and another kind",
         [&](DataObject& data) {
             // Sets one name twice with different kinds, so the reader has to pick between values
             // under the same key just as the general look-up does.
             data.Set("lit", 0);
             data.Set("lit", true);
             data.Set("level", 5.0F);
             data.Set("level", 5);
             data.Set("pocket", 1);
             data.Set("pocket", PocketData(4, true));
         }},
        {"no keys at all", [](DataObject&) {}},
        {"only other keys",
         [](DataObject& data) {
             data.Set("coins", 1);
             data.Set("label", "x");
         }},
        {"every key once more", everyKey(false, 9, 4.0F, 2, 2, 3)},
        {"the flag left out", allBut("lit", false)},
        {"the flag stored as text", allBut("lit", true)},
        {"the number left out", allBut("level", false)},
        {"the number stored as text", allBut("level", true)},
        {"the fraction left out", allBut("ratio", false)},
        {"the fraction stored as text", allBut("ratio", true)},
        {"the mode left out", allBut("mode", false)},
        {"the mode stored as text", allBut("mode", true)},
        {"every number, no records", allBut("", false)},
    };
    // In the second round the first case follows the last one, so it too is read after data with
    // another set of keys, and every case meets whatever the first round left behind.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, fill] : cases) {
            auto data = Make<DataObject>();
            fill(*data);
            const GaugeFound found(*data);

            auto gauge = Make<Gauge>();
            gauge->SetData(data);
            found.Expect(*gauge, std::string(name) + ", a new record");

            // Read into the record that its owner holds, which is kept only where every field was read from the data
            // or holds what a new one would: the owner's values differ from a new one's in every number.
            auto rack = Make<Rack>();
            Gauge* const before = rack->gauge.Get();  // Not a reference, which would hold it.
            before->lit = !found.lit;
            // With the level left out, the look-up gives the default 4 and the owner's gauge holds
            // 5. Reading in place would leave the 5, so only a new gauge passes. Where the level
            // is stored as 7, the owner's 8 is overwritten and the gauge may stay.
            before->level = found.level + 1;
            before->ratio = found.ratio + 1;
            // May give 3, which no mode is named for. It only has to differ from the value
            // expected after the read.
            before->mode = static_cast<Gauge::Mode>(found.mode + 1);
            auto outer = Make<DataObject>();
            outer->Set("gauge", data);
            rack->SetData(outer);
            found.Expect(*rack->gauge, std::string(name) + ", a record read in place");
            EXPECT_EQ(rack->gauge.Get() == before, found.everyNumberFound) << name;
        }
    }
}

TEST(DataSerializerTest, AListWithAClassOfAnotherFamilyIsLeftAsItWas) {
    auto wardrobe = Make<Wardrobe>();
    SerializedRecord* const before = wardrobe->records[0].Get();
    auto stored = Make<DataObject>();
    stored->Set("title", "stored");
    auto data = Make<DataObject>();
    // The acceptable entry comes first, so a reader that handled entries one at a time would have
    // changed the record's title before it met the foreign class.
    data->Set("records", List<Ref<DataObject>>{stored, Typed("Intruder")});
    Intruder::built = 0;
    wardrobe->SetData(data);

    ASSERT_EQ(wardrobe->records.Count(), 1);
    EXPECT_EQ(wardrobe->records[0].Get(), before);
    EXPECT_EQ(before->title, "default") << "nothing is read before every class is known";
    EXPECT_EQ(Intruder::built, 0);
    EXPECT_TRUE(TestLog::TakeWarning("Intruder"));
}

// A list's classes are chosen for all its entries before any is read, the first 32 of them kept apart from the rest.
TEST(DataSerializerTest, EveryEntryOfAListOnEitherSideOfThirtyTwoReadsWithTheClassChosenForIt) {
    // 32 fills the first group exactly, 33 puts a single entry beyond it, and 64 puts as many
    // beyond it as within.
    for (const int count : {32, 33, 64}) {
        SCOPED_TRACE(count);
        // A part of its class, one that names none of the abstract declared class, and none at all, in turn.
        List<Ref<DataObject>> entries;
        List<int> expected;
        for (int index = 0; index < count; ++index) {
            // Each usable part stores its own index as depth, so a class or entry matched to the
            // wrong place would show. With 64 entries, indexes 33 and 63 check this beyond the
            // first 32.
            if (index % 3 == 0) {
                auto part = Typed("SerializedPart");
                part->Set("depth", index);
                entries.Add(part);
                expected.Add(index);
            } else {
                entries.Add(index % 3 == 1 ? Make<DataObject>() : Ref<DataObject>());
                expected.Add(-1);
            }
        }
        const auto parts = ReadWith("parts", entries)->parts;
        EXPECT_EQ(parts.Map([](const Ref<CoreMenuPart>& part) {
            const auto read = As<SerializedPart>(part);
            return read ? read->depth : -1;
        }),
                  expected);

        // The last entry alone is of another family, and the whole list is left as it was.
        auto wardrobe = Make<Wardrobe>();
        // Copies the references, not the pockets, so the comparison after the read is with the
        // very objects the wardrobe started with.
        const List<Ref<Pocket>> before = wardrobe->pockets;
        List<Ref<DataObject>> pockets;
        // Stops one short to leave room for the foreign entry. With a count of 33 that entry has
        // index 32, the first one outside the group of 32.
        for (int index = 0; index + 1 < count; ++index) {
            pockets.Add(PocketData(index, true));
        }
        pockets.Add(Typed("Intruder"));
        auto data = Make<DataObject>();
        data->Set("pockets", pockets);
        Intruder::built = 0;
        wardrobe->SetData(data);
        EXPECT_EQ(wardrobe->pockets, before);
        EXPECT_EQ(before[0]->coins, 0) << "nothing is read before every class is known";
        EXPECT_EQ(Intruder::built, 0);
        EXPECT_TRUE(TestLog::TakeWarning("Intruder"));
    }
}

TEST(DataSerializerTest, FindsVariableNamesAndMembersThroughNestedRecords) {
    auto host = Make<Host>();
    As<SerializedPart>(host->guest->part)->variable = "gold";
    As<SerializedPart>(host->guest->parts[0])->variable = "gold";
    List<std::string> names{"known"};
    DataSerializer::GetGameVariables(host, names);
    // Both parts name "gold", yet it is added once, after the name that the list already held. The
    // search has to pass through the guest, its single part and its list of parts.
    EXPECT_THAT(names, testing::ElementsAre("known", "gold"));

    Value value;
    // The path is followed one member at a time by the class of the object found: the part is
    // declared as CoreMenuPart, but depth belongs to SerializedPart. The value is its default of
    // 1.
    EXPECT_TRUE(ReflectionTypeHandler::GetFieldValue(value, host, "guest.part.depth"));
    EXPECT_EQ(value, Value(1));
    // The event is null here. A path that ends at it still succeeds, while one that goes on
    // through it fails.
    EXPECT_TRUE(ReflectionTypeHandler::GetFieldValue(value, host, "guest.event"));
    EXPECT_FALSE(ReflectionTypeHandler::GetFieldValue(value, host, "guest.event.time"));
}

}  // namespace
}  // namespace QarnFramework
