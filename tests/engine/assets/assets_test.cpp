#include "engine/assets/assets.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_file.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/file_source.h"
#include "engine/assets/storage_hooks.h"
#include "engine/platform/touch_controls.h"
#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"
#include "support/growth.h"

namespace AssetTests {

using namespace Engine;
using testing::HasSubstr;

class Letter : public Managed, public virtual IFileContent {
    QARN_DECLARE(Letter);

public:
    std::string text;
    int copies = 1;

    void ReadFile(const AssetFile& file) override {
        text = file.Bytes();
        file.ReadOptions(this);
    }
};

class SealedLetter : public Letter {
    QARN_DECLARE(SealedLetter);
};

class Ledger : public Asset {
    QARN_DECLARE(Ledger);

public:
    int balance = 0;
    Ref<WorldObject> model;
};

/// Keeps its gold in private, and stores it as a text.
class Coffer : public Component, public virtual IStorageHooks {
    QARN_DECLARE(Coffer);

public:
    std::string packed;
    Color color;
    Quaternion turn;
    LayerMask mask;
    AnimationCurve curve;
    List<Vector2> points;
    List<Ref<Letter>> letters;
    Ref<Ledger> ledger;
    Ref<Transform> lid;
    Ref<Coffer> twin;

    void AddGold() { gold += "$"; }
    const std::string& GoldAtWake() const { return goldAtWake; }

    void OnBeforeStore() override { packed = gold; }
    void OnLoaded() override { gold = std::exchange(packed, ""); }
    void OnWake() override { goldAtWake = gold; }

private:
    std::string gold;
    std::string goldAtWake = "asleep";
};

/// Tries a file whose load may fail, and goes on to load another once it is read.
class Cellar : public Component, public virtual IStorageHooks {
    QARN_DECLARE(Cellar);

public:
    std::string tried;
    std::string afterwards;

    void OnLoaded() override {
        try {
            Assets::Load(tried);
        } catch (const Error&) {
        }
        Assets::Load(afterwards);
    }
};

QARN_CLASS(Letter, Managed) {
    QARN_STORED(text, copies);
}
QARN_CLASS(SealedLetter, Letter) {}
QARN_CLASS(Ledger, Asset) {
    QARN_STORED(balance, model);
}
QARN_CLASS(Coffer, Component) {
    QARN_STORED(packed, color, turn, mask, curve, points, letters, ledger, lid, twin);
}
QARN_CLASS(Cellar, Component) {
    QARN_STORED(tried, afterwards);
}

namespace {

const AssetLoader kLedgerLoader = AssetLoader::ForFields<Ledger>(".ledger");

class AssetsTest : public EngineTest {
protected:
    void LoadScene(const std::string& objects) {
        WriteGameFile("s.scene", R"({"objects": [)" + objects + "]}");
        Scenes::Add("s", "s.scene");
        Scenes::LoadNow("s");
    }

    static std::string CofferWith(const std::string& fields) {
        return R"({"name": "Box", "components": [{"class": "Coffer", )" + fields + "}]}";
    }

    static std::string Fixture(const std::string& name) {
        return Files::Read(SourcePath("tests/engine/assets/" + name));
    }
};

TEST_F(AssetsTest, ASceneSetsFieldsOfEveryForm) {
    // The byte-order mark that an editor may begin a text with is no part of it.
    WriteGameFile("gold.txt", "\xEF\xBB\xBF$$");
    WriteGameFile("dear.txt", "Dear");
    WriteGameFile("dear.txt.json", R"({"copies": 4})");
    WriteGameFile("book.asset", R"({"class": "AssetTests.Ledger", "balance": 9})");
    LoadScene(CofferWith(R"("packed": {"file": "gold.txt"}, "color": "#ff0000", "turn": [0, 90, 0], "mask": [0, 3],
        "curve": [[0, 0], [2, 8]], "points": [[1, 2]], "ledger": "book.asset", "lid": "#Far/Lid", // A comment.
        "letters": [{"text": "Hi"}, null, {"class": "SealedLetter"}, "dear.txt"], "enabled": false)") +
              R"(, {"name": "Far", "position": [1, 0, 0], "tag": "Prop", "layer": 4, "active": false,
                    "children": [{"name": "Lid", "position": [0, 2, 0]}]})");

    const auto coffer = Scenes::FindComponent<Coffer>();
    EXPECT_EQ(coffer->GoldAtWake(), "$$");
    EXPECT_FALSE(coffer->IsEnabled());
    EXPECT_EQ(coffer->color, Color::Red());
    EXPECT_EQ(coffer->turn, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(coffer->mask.value, 9);
    EXPECT_EQ(coffer->curve.Evaluate(2), 8);
    EXPECT_EQ(coffer->points, List{Vector2(1, 2)});
    EXPECT_EQ(coffer->ledger, Assets::Load("./x/../book.asset"));
    EXPECT_EQ(coffer->ledger->balance, 9);
    EXPECT_EQ(coffer->ledger->Name(), "book");
    EXPECT_EQ(coffer->lid->Position(), Vector3(1, 2, 0));
    const auto far = coffer->lid->Root()->Object();
    EXPECT_TRUE(far->HasTag("Prop") && far->Layer() == 4 && !far->IsActiveSelf());

    const auto& letters = coffer->letters;
    EXPECT_TRUE(letters[0]->text == "Hi" && letters[1].IsNull() && Is<SealedLetter>(letters[2]));
    EXPECT_TRUE(letters[3]->text == "Dear" && letters[3]->copies == 4);
}

TEST_F(AssetsTest, ATextFileReadsAsItsEditorShowsIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"$$\n", "$$"},   {"$\r\n$\r\n", "$\n$"}, {"\xEF\xBB\xBF$\r\n\r\n$", "$\n\n$"},
        {"$\n\n", "$\n"}, {"$ \n$\r\n", "$ \n$"}, {"$\n$\r\n$", "$\n$\r\n$"},
        {"", ""},
    };
    List<std::string> objects, written, read;
    for (const auto& [bytes, text] : cases) {
        const std::string file = "gold" + ToString(objects.Count()) + ".txt";
        WriteGameFile(file, bytes);
        objects.Add(CofferWith(R"("packed": {"file": ")" + file + R"("})"));
        written.Add(text);
    }
    LoadScene(Text::Join(objects, ", "));
    for (const auto& coffer : Scenes::FindComponents<Coffer>()) {
        read.Add(coffer->GoldAtWake());
    }
    EXPECT_EQ(read, written);
}

// One saved in Latin-1 reads, with U+FFFD for each character that is not ASCII, and the first is told at its place.
TEST_F(AssetsTest, ATextFileSavedInAnotherEncodingThanUtf8IsToldAtItsFirstByteOfIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"Gold\nf\xFCr dich",
         "latin.txt:2:2: the byte FC is no UTF-8, as which texts are read; the file was most "
         "likely saved in Latin-1 or Windows-1252, where FC is \"ü\": save it as UTF-8"},
        {"\xEF\xBB\xBFGold\r\n\xE4", "latin.txt:2:1: the byte E4 is no UTF-8"},
        {std::string("\xFF\xFEG\0o\0", 6),
         "latin.txt:1:1: the byte FF is no UTF-8, as which texts are read; the file is in UTF-16 (it begins with the "
         "bytes FF FE"},
        {"Gold für dich", ""},
    };
    for (const auto& [bytes, told] : cases) {
        WriteGameFile("latin.txt", bytes);
        LoadScene(CofferWith(R"("packed": {"file": "latin.txt"})"));
        const List<std::string> warnings = TestLog::TakeWarnings();
        if (told.empty()) {
            EXPECT_EQ(warnings, List<std::string>{}) << bytes;
        } else {
            ASSERT_EQ(warnings.Count(), 1) << bytes;
            EXPECT_THAT(warnings[0], testing::StartsWith(told)) << bytes;
        }
    }
}

TEST_F(AssetsTest, AnInstanceHasItsOwnRecordsAndPartsButSharesAssets) {
    WriteGameFile("book.ledger", R"({"model": "chest.model"})");
    WriteGameFile("chest.model", R"({"children": [{"name": "Lid"}], "components": [
        {"class": "Coffer", "packed": "$", "lid": "#Lid", "ledger": "book.ledger", "letters": [{"text": "Hi"}]}]})");
    const auto model = As<WorldObject>(Assets::Load("chest.model"));
    const auto original = model->GetComponentInChildren<Coffer>();
    EXPECT_EQ(original->ledger->model, model);

    const auto first = Instantiate(model, {1, 2, 3}, {})->GetComponent<Coffer>();
    EXPECT_EQ(original->GoldAtWake(), "asleep");
    EXPECT_EQ(first->GoldAtWake(), "$");
    EXPECT_EQ(first->lid->Parent(), first->GetTransform());
    EXPECT_EQ(first->lid->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(first->ledger, original->ledger);
    EXPECT_TRUE(first->letters[0] != original->letters[0] && first->letters[0]->text == "Hi");

    first->AddGold();
    first->twin = Spawn<Coffer>();
    const auto shelf = NewObject("Shelf", {10, 0, 0});
    const auto second = Instantiate(first->Object(), shelf->GetTransform())->GetComponent<Coffer>();
    EXPECT_EQ(second->GoldAtWake(), "$$");
    EXPECT_EQ(second->twin, first->twin);
    EXPECT_EQ(second->GetTransform()->Position(), Vector3(11, 2, 3));
}

TEST_F(AssetsTest, AnObjectChangesTheModelThatItIsBasedOnForItselfAlone) {
    WriteGameFile("chest.model", CofferWith(R"("packed": "$", "mask": 1)"));
    LoadScene(R"({"model": "chest.model", "components": [{"class": "Coffer", "mask": 2}]}, {"model": "chest.model"})");
    const auto coffers = Scenes::FindComponents<Coffer>();
    ASSERT_EQ(coffers.Count(), 2);
    EXPECT_EQ(coffers[0]->mask.value, 2);
    EXPECT_EQ(coffers[1]->mask.value, 1);
    EXPECT_EQ(coffers[1]->GoldAtWake(), "$");
}

TEST_F(AssetsTest, AMistakeIsReportedWithItsFileAndPlace) {
    WriteGameFile("loop.model", R"({"children": [{"model": "loop.model"}]})");
    WriteGameFile("bad.ledger", R"({"balance": 1e99})");
    WriteGameFile("good.ledger", "{}");
    WriteGameFile("vault/gold.ledger", "{}");
    Files::Write(UserFolder() + "/secret.ledger", "{}");
    std::filesystem::create_directory_symlink(UserFolder(), GameFolder() + "/link");
    std::filesystem::create_directory(GameFolder() + "/folder.ledger");
    ASSERT_EQ(mkfifo((GameFolder() + "/pipe.ledger").c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {"{", "s.scene: parse error at line 1"},
        {std::string(5000, '['), "nested too deeply"},
        {R"({"postion": 1})", "s.scene:1:26: objects[0].postion: unknown key; did you mean \"position\"?"},
        {R"({"scale": [1, 2]})", "objects[0].scale: expected a list of 3 numbers"},
        {R"({"layer": 32})", "expected a layer from 0 to 31"},
        {R"({"layer": -3000000000})", "layer: expected a whole number from -2147483648 to 2147483647"},
        {R"({"components": [{"class": "Camera", "fieldOfView": 1e40}]})",
         "Camera.fieldOfView: expected a number from -3.4e38 to 3.4e38"},
        {R"({"components": [{"class": "Ledger"}]})", "\"Ledger\" is no known kind of Component"},
        {R"({"components": [{"class": "Audiolistener"}]})",
         "\"Audiolistener\" is no known kind of Component; did you mean \"AudioListener\"?"},
        // A name without the part that begins it, which one kind alone ends in.
        {R"({"components": [{"class": "Listener"}]})",
         "\"Listener\" is no known kind of Component; did you mean \"AudioListener\"?"},
        // A number in quotes, with its unit or a percent, is a text.
        {R"({"components": [{"class": "Light", "range": "12m"}]})",
         "Light.range: expected a number, where \"12m\" is a text: write 12 without quotes or what follows it"},
        {R"({"components": [{"class": "Light", "range": "12.5"}]})",
         "Light.range: expected a number, where \"12.5\" is a text: write 12.5 without quotes"},
        {R"({"layer": "3"})", "layer: expected a whole number, where \"3\" is a text: write 3 without quotes"},
        // A flag in quotes, in other letters, or as a number.
        {R"({"active": "False"})",
         "active: expected true or false, where \"False\" is a text: write false without quotes"},
        {R"({"active": 1})", "active: expected true or false, where 1 is a number: write true"},
        {R"({"active": "no"})", "active: expected true or false"},
        {R"({"components": [{"class": "Light", "range": "far"}]})", "Light.range: expected a number"},
        {R"({"components": [{"class": "Light", "kind": 3}]})",
         "Light.kind: \"3\" is no LightKind; write one of its numbers (0 Directional, 1 Point, 2 Spot)"},
        {R"({"components": [{"class": "Light", "kind": 63}]})", "\"63\" is no LightKind"},
        {R"({"model": "loop.model"})", "loop.model: the model includes itself"},
        {R"({"model": "good.ledger"})", "good.ledger: not a model"},
        {CofferWith(R"("colour": 1)"),
         "s.scene:1:75: \"Box\", Coffer.colour: Coffer has no such field; did you mean \"color\"?"},
        {CofferWith(R"("color": "#12345g")"), "expected a colour"},
        {CofferWith(R"("lid": "#Nobody")"), "no object here is called \"Nobody\""},
        {CofferWith(R"("lid": "#Box")") + R"(, {"name": "Box"})", "more than one object"},
        {CofferWith(R"("lid": {})"), "expected \"#Name\""},
        {CofferWith(R"("ledger": "#Box")"), "neither is nor has"},
        {CofferWith(R"("ledger": "bad.ledger")"),
         "bad.ledger:1:13: balance: expected a whole number (by way of s.scene)"},
        {CofferWith(R"("ledger": "bad.ledger")"), "bad.ledger:1:13: balance"},  // No half-read asset was kept.
        {CofferWith(R"("ledger": "none.ledger")"), "none.ledger: there is no such file"},
        // The same name with its extension left out, or with another.
        {CofferWith(R"("ledger": "good")"),
         "good: there is no such file, but there is good.ledger: a path is written whole, with its file's extension"},
        {CofferWith(R"("ledger": "good.json")"), "good.json: there is no such file, but there is good.ledger: a path"},
        {CofferWith(R"("ledger": "Good.Ledger")"),
         "Good.Ledger: there is no such file, but there is good.ledger: a path is read as written, each letter in its "
         "case and its folders parted by /"},
        {CofferWith(R"("ledger": "vault\\ Gold.ledger")"), "there is no such file, but there is vault/gold.ledger:"},
        // Misspelt: each part that names nothing is taken as the nearest name in its folder.
        {CofferWith(R"("ledger": "vault/gild.ledger")"), "there is no such file; did you mean vault/gold.ledger?"},
        {CofferWith(R"("ledger": "valut/gold.ledger")"), "there is no such file; did you mean vault/gold.ledger?"},
        {CofferWith(R"("ledger": "folder.ledger")"), "folder.ledger: a folder stands in the place of the file"},
        {CofferWith(R"("ledger": "pipe.ledger")"), "pipe.ledger: a pipe stands in the place of the file"},
        {CofferWith(R"("ledger": "../user/secret.ledger")"), "leads out"},
        {CofferWith(R"("ledger": "link/secret.ledger")"), "leads out"},
        {CofferWith(R"("packed": {"file": ")" + UserFolder() + R"(/secret.ledger"})"), "leads out"},
    };
    for (const auto& [objects, message] : cases) {
        EXPECT_THAT(ErrorOf([&] { LoadScene(objects); }), HasSubstr(message));
    }
    EXPECT_TRUE(Scenes::Roots().IsEmpty());
    // A folder that a link leads out to holds no file that a message may name, as game.json's scenes are looked for.
    EXPECT_EQ(FileSource::OfFolder(GameFolder())->Missing("link/secret"), "there is no such file");
    EXPECT_EQ(FileSource::OfFolder(GameFolder())->Missing("link/secrt.ledger"), "there is no such file");
    EXPECT_EQ(FileSource::OfFolder(GameFolder())->Missing("vault/treasure.ledger"), "there is no such file")
        << "a name near none in its folder";
}

// A key is written as its number. Numbers from 64 on that name no key were read before the keys past 63 had names, and
// still are, as a key that nothing presses; below 64 such a number is refused, as it was.
TEST_F(AssetsTest, AKeyIsReadByItsNumberAndANameOrANumberOfNoKeyIsToldAtItsPlace) {
    const auto widget = [](const std::string& key) {
        return R"({"components": [{"class": "TouchWidget", "key": )" + key + "}]}";
    };
    const std::pair<std::string, int> read[] = {{"109", 109}, {"343", 343}, {"65", 65}, {"1099", 1099}};
    for (const auto& [written, number] : read) {
        LoadScene(widget(written));
        const auto widgets = Scenes::FindComponents<TouchWidget>();
        ASSERT_EQ(widgets.Count(), 1) << written;
        EXPECT_EQ(static_cast<int>(widgets[0]->key), number) << written;
    }
    const std::pair<std::string, std::string> refused[] = {
        {R"("M")",
         "TouchWidget.key: \"M\" is written as its number, 109 (KeyCode: 0 None, 8 Backspace and 150 more up to "
         "343 PadRight, as the data reference lists them)"},
        {R"("Retrun")", "\"Retrun\" is no KeyCode; did you mean Return, written as its number, 13?"},
        {"5", "TouchWidget.key: \"5\" is no KeyCode; write one of its numbers (0 None, 8 Backspace"},
    };
    for (const auto& [written, message] : refused) {
        EXPECT_THAT(ErrorOf([&] { LoadScene(widget(written)); }), HasSubstr(message)) << written;
    }
}

TEST_F(AssetsTest, ResourcesAreFoundByPathAndKindAndUnloadedWhenUnused) {
    WriteGameFile("resources/bank/gold.ledger", R"({"balance": 5})");
    WriteGameFile("resources/bank/gold.model", "{}");
    WriteGameFile("outside.ledger", "{}");
    EXPECT_FALSE(Assets::LoadResource<Ledger>("gold") || Assets::LoadResource<Ledger>("../outside"));

    const auto held = Assets::LoadResource<Ledger>("bank/gold");
    EXPECT_EQ(held->balance, 5);
    Assets::LoadResource<WorldObject>("bank/gold")->SetTag("Changed");
    Assets::UnloadUnused();
    EXPECT_EQ(Assets::LoadResource<Ledger>("bank/gold"), held);
    EXPECT_FALSE(Assets::LoadResource<WorldObject>("bank/gold")->HasTag("Changed"));
}

// What a failing load loaded on the way may hold the half-read asset, so it goes too; what was loaded before stays.
TEST_F(AssetsTest, ALoadThatFailsForgetsWhatItLoadedOnTheWayAndNothingElse) {
    WriteGameFile("kept.ledger", R"({"balance": 1})");
    WriteGameFile("back.ledger", R"({"model": "broken.model"})");
    WriteGameFile("broken.model",
                  R"({"components": [{"class": "Coffer", "ledger": "back.ledger", "lid": "#Nobody"}]})");
    const auto kept = Assets::Load("kept.ledger");
    const auto library = Assets::Library();
    EXPECT_THAT(ErrorOf([] { Assets::Load("broken.model"); }), HasSubstr("no object here is called \"Nobody\""));
    EXPECT_TRUE(library->Failed("broken.model") && !library->Failed("back.ledger"));
    EXPECT_THAT(ErrorOf([] { Assets::Load("back.ledger"); }), HasSubstr("no object here is called \"Nobody\""))
        << "the ledger that held the half-read model was forgotten, so it is read again";
    EXPECT_EQ(Assets::Load("kept.ledger"), kept);
    EXPECT_EQ(Assets::PathOf(kept), "kept.ledger");

    WriteGameFile("broken.model", R"({"components": [{"class": "Coffer", "ledger": "back.ledger"}]})");
    const auto model = Assets::Load("broken.model");
    EXPECT_FALSE(library->Failed("broken.model"));
    EXPECT_EQ(As<Ledger>(Assets::Load("back.ledger"))->model, model);
    EXPECT_EQ(Assets::PathOf(model), "broken.model");
}

// A failed load that its caller caught forgets what it loaded itself, and neither what the caller loaded before it nor
// after it; if the caller fails afterwards, what it loaded goes as well.
TEST_F(AssetsTest, ALoadThatFailedAndWasCaughtInsideAnotherForgetsWhatItLoadedAlone) {
    const struct {
        std::string folder;
        std::string lastComponent;
        bool outerFails;
    } cases[] = {
        {"goes_on", "", false},
        {"fails_later", R"(, {"class": "Coffer", "lid": "#Nobody"})", true},
    };
    for (const auto& [folder, lastComponent, outerFails] : cases) {
        const std::string at = folder + "/";
        for (const char* ledger : {"kept", "side", "early", "late"}) {
            WriteGameFile(at + ledger + ".ledger", R"({"balance": 1})");
        }
        WriteGameFile(at + "inner.model", R"({"components": [{"class": "Coffer", "ledger": ")" + at +
                                              R"(side.ledger", "lid": "#Nobody"}]})");
        WriteGameFile(at + "outer.model", R"({"components": [{"class": "Coffer", "ledger": ")" + at +
                                              R"(early.ledger"}, {"class": "Cellar", "tried": ")" + at +
                                              R"(inner.model", "afterwards": ")" + at + R"(late.ledger"})" +
                                              lastComponent + "]}");
        Assets::Load(at + "kept.ledger");
        EXPECT_EQ(ErrorOf([&] { Assets::Load(at + "outer.model"); }).empty(), !outerFails) << folder;
        EXPECT_TRUE(Assets::Library()->Failed(at + "inner.model")) << folder;

        // A ledger that is read again shows the balance written since.
        const auto balance = [&](const std::string& ledger) {
            WriteGameFile(at + ledger + ".ledger", R"({"balance": 2})");
            return As<Ledger>(Assets::Load(at + ledger + ".ledger"))->balance;
        };
        EXPECT_EQ(balance("kept"), 1) << folder;
        EXPECT_EQ(balance("side"), 2) << folder << ": it held the half-read inner model";
        EXPECT_EQ(balance("early"), outerFails ? 2 : 1) << folder;
        EXPECT_EQ(balance("late"), outerFails ? 2 : 1) << folder;
    }
}

// A destroyed asset tests false; once the library lets it go, neither it nor an object made later in its storage has
// its path.
TEST_F(AssetsTest, ADestroyedAssetHasNoPathOnceTheLibraryLetsItGo) {
    WriteGameFile("gold.ledger", R"({"balance": 5})");
    const auto library = Assets::Library();
    const struct {
        const char* way;
        std::function<void(Ref<EngineObject>& held)> letGo;
    } ways[] = {
        {"loaded again", [](Ref<EngineObject>&) { Assets::Load("gold.ledger"); }},
        {"another announced under its path",
         [&](Ref<EngineObject>&) { library->Announce(AssetFile(*library, "gold.ledger", "{}"), Make<Ledger>()); }},
        {"unloaded unused",
         [](Ref<EngineObject>& held) {
             held = nullptr;
             Assets::UnloadUnused();
         }},
    };
    // Held to the end, so that no case's storage goes back to the pool before the next case's.
    List<Ref<Ledger>> made;
    for (const auto& [way, letGo] : ways) {
        Ref<EngineObject> old = Assets::Load("gold.ledger");
        EXPECT_EQ(Assets::PathOf(old), "gold.ledger") << way;
        DestroyNow(old);
        const Managed* place = old.Owner();
        letGo(old);
        if (!old.IsNull()) {
            EXPECT_EQ(Assets::PathOf(old), "") << way;
        }
        old = nullptr;
        Step();
        // Storage of its size is given out again from the last freed, save under the address sanitizer.
        for (int i = 0; i < 8; ++i) {
            made.Add(Make<Ledger>());
            if (made.Last().Owner() == place) {
                EXPECT_EQ(Assets::PathOf(made.Last()), "") << way << ", made where it was";
            }
        }
        EXPECT_FALSE(Assets::Library()->Failed("gold.ledger"));
    }
    EXPECT_EQ(Assets::PathOf(Assets::Load("gold.ledger")), "gold.ledger");
}

// A check of a game asks for the path of each model that it reads, which used to walk every asset loaded.
TEST_F(AssetsTest, FindingThePathsOfManyAssetsTakesTimeInProportionToThem) {
    List<Ref<EngineObject>> held;
    const double growth = Growth(
        300, 8,
        [&](int size) {
            held.Clear();
            for (int i = 0; i < size; ++i) {
                const std::string path = "ledgers/" + ToString(i) + ".ledger";
                if (!Assets::Library()->Contains(path)) {
                    WriteGameFile(path, "{}");
                }
                held.Add(Assets::Load(path));
            }
        },
        [&] {
            // Ten rounds make each try long enough that a busy machine disturbs it little; with one round, the growth
            // ranged from 4 to 15 in thirty runs under the sanitizers.
            for (int round = 0; round < 10; ++round) {
                for (int i = 0; i < held.Count(); ++i) {
                    ASSERT_EQ(Assets::PathOf(held[i]), "ledgers/" + ToString(i) + ".ledger");
                }
            }
        });
    EXPECT_LT(growth, 24) << "8 times the assets";

    const auto library = Assets::Library();
    library->Announce(AssetFile(*library, "copies/0.ledger", "{}"), held[0]);
    EXPECT_EQ(Assets::PathOf(held[0]), "ledgers/0.ledger") << "an asset kept under two paths has the first";
    library->Announce(AssetFile(*library, "ledgers/0.ledger", "{}"), Make<Ledger>());
    EXPECT_EQ(Assets::PathOf(held[0]), "copies/0.ledger") << "another took its first path";
}

TEST_F(AssetsTest, ABundleServesItsOwnFiles) {
    WriteGameFile("streaming/bank.zip", Fixture("bank.zip"));
    const auto loading = AssetBundle::LoadFromFileAsync("streaming/bank.zip");
    Step();
    EXPECT_TRUE(!loading->IsDone() && loading->Progress() > 0);
    ASSERT_TRUE(StepUntil([&] { return loading->IsDone(); }));
    const auto bundle = loading->Bundle();
    const auto request = bundle->LoadAssetAsync("GOLD");
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    const auto ledger = request->Result<Ledger>();
    EXPECT_EQ(ledger, bundle->LoadAsset<Ledger>("books/gold.ledger"));
    EXPECT_EQ(ledger->model, bundle->LoadAsset<WorldObject>("chest"));
    EXPECT_FALSE(bundle->LoadAsset<Ledger>("chest"));

    bundle->Unload();
    EXPECT_TRUE(!bundle && Instantiate(ledger->model));
}

TEST_F(AssetsTest, ABundleFindsEveryAssetUnderEachOfItsNamesInTheOrderOfTheirPaths) {
    const auto bundle = AssetBundle::LoadFromMemory(Fixture("shelves.zip"));
    const auto balances = [&](const std::string& name) {
        List<int> found;
        for (const auto& asset : bundle->LoadAssets(name)) {
            const auto ledger = As<Ledger>(asset);
            found.Add(ledger ? ledger->balance : As<WorldObject>(asset) ? 0 : -1);
        }
        return found;
    };
    // Asked for twice, each name finds the same: its file name or path, with or without extension, in any case, and
    // never a file that is no asset (gold.txt).
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(balances("gold"), (List<int>{1, 2, 0}));
        EXPECT_EQ(balances("GOLD.LEDGER"), (List<int>{1, 2}));
        EXPECT_EQ(balances("b/gold"), (List<int>{2}));
        EXPECT_EQ(balances("b/silver.ledger"), (List<int>{3}));
        EXPECT_EQ(balances("silver"), (List<int>{3}));
        EXPECT_TRUE(balances("gold.txt").IsEmpty() && balances("b").IsEmpty() && balances("ledger").IsEmpty());
    }
    EXPECT_EQ(bundle->LoadAsset<Ledger>("a/gold"), bundle->LoadAsset<Ledger>("gold"));
}

TEST_F(AssetsTest, ABadBundleIsRefused) {
    for (const std::string& bytes : {std::string(), std::string("no zip"), Fixture("bank.zip").substr(0, 100)}) {
        EXPECT_NE(ErrorOf([&] { AssetBundle::LoadFromMemory(bytes); }), "");
    }
    EXPECT_THAT(ErrorOf([] { AssetBundle::LoadFromMemory(Fixture("escaping.zip")); }), HasSubstr("leads out"));
    // An entry of the directory whose sizes are marked as too large for their fields, without the field that gives
    // them then: the archive is damaged, not missing a file.
    std::string marked = Fixture("bank.zip");
    const std::size_t entry = marked.find("PK\1\2");
    ASSERT_NE(entry, std::string::npos);
    marked.replace(entry + 20, 8, 8, '\xFF');
    EXPECT_THAT(ErrorOf([&] { AssetBundle::LoadFromMemory(marked); }),
                HasSubstr("the archive's directory is damaged: an entry says that it holds 4 GB or more"));
    EXPECT_THAT(ErrorOf([] { AssetBundle::LoadFromFile(SourcePath("tests/engine/assets/bank.zip")); }),
                HasSubstr("leads out"));

    const auto request = AssetBundle::LoadFromFileAsync("none.zip");
    EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }) && !request->Bundle());
    // The request's owner says what failed, once.
    EXPECT_THAT(request->Failure(), HasSubstr("none.zip: No such file"));
}

TEST_F(AssetsTest, ABundleWhoseEntriesShareTheirDataOrUnpackToMoreThanItSaysIsRefused) {
    EXPECT_EQ(ErrorOf([] { AssetBundle::LoadFromMemory(Fixture("overlapping.zip")); }),
              "the entries \"d0000/project.asset\" and \"d0001/project.asset\" overlap in the archive");
    const auto understated = FileSource::OfArchive(Fixture("understated.zip"));
    EXPECT_EQ(ErrorOf([&] { understated->Read("big.txt", Limits().gameFileBytes); }),
              "the file unpacks to more than the 10 bytes that the archive says");

    // The bank's two entries unpack to 40 bytes together; its file is longer.
    const InputLimits before = Limits();
    const std::string bank = Fixture("bank.zip");
    WriteGameFile("streaming/bank.zip", bank);
    Limits().bundleBytes = 39;
    EXPECT_EQ(ErrorOf([&] { AssetBundle::LoadFromMemory(bank); }),
              "the archive would unpack to 40 bytes, more than the limit of 39");
    Limits().bundleBytes = 40;
    EXPECT_TRUE(AssetBundle::LoadFromMemory(bank)->LoadAsset<Ledger>("books/gold.ledger"));
    // An entry that says it unpacks to more than its own limit, or than that of every entry, is not unpacked.
    const auto archive = FileSource::OfArchive(bank);
    const std::size_t entry = archive->Read("books/Gold.ledger", Limits().gameFileBytes).size();
    const std::string tooLarge =
        "the file is too large: it says it unpacks to " + std::to_string(entry) + " bytes, more than the limit of ";
    EXPECT_EQ(ErrorOf([&] { archive->Read("books/Gold.ledger", entry - 1); }), tooLarge + std::to_string(entry - 1));
    Limits().bundleEntryBytes = entry - 1;
    EXPECT_EQ(ErrorOf([&] { archive->Read("books/Gold.ledger", entry); }), tooLarge + std::to_string(entry - 1));
    Limits().bundleEntryBytes = entry;
    EXPECT_EQ(archive->Read("books/Gold.ledger", entry).size(), entry);
    // A file longer than the limit, sparse or not, is not read.
    Limits().bundleBytes = bank.size() - 1;
    EXPECT_THAT(ErrorOf([] { AssetBundle::LoadFromFile("streaming/bank.zip"); }),
                HasSubstr("bank.zip: the file is too large: it is longer than " + std::to_string(bank.size() - 1)));
    Limits().bundleBytes = bank.size();
    EXPECT_TRUE(AssetBundle::LoadFromFile("streaming/bank.zip")->LoadAsset<Ledger>("books/gold.ledger"));
    Limits() = before;
}

TEST_F(AssetsTest, ABundleOfMoreEntriesThanTheLimitIsRefusedFromItsDirectoryBeforeAnyIsRead) {
    const std::string bank = Fixture("bank.zip");
    const InputLimits before = Limits();
    Limits().bundleEntries = 1;
    EXPECT_EQ(ErrorOf([&] { AssetBundle::LoadFromMemory(bank); }),
              "the archive has 2 entries, more than the limit of 1");
    Limits().bundleEntries = 2;
    EXPECT_TRUE(AssetBundle::LoadFromMemory(bank)->LoadAsset<Ledger>("books/gold.ledger"));
    // The count is the one that the end of the directory gives: this one says 50,000, which the library would look
    // for and not find.
    std::string crowded = bank;
    const std::size_t end = crowded.rfind("PK\5\6");
    ASSERT_NE(end, std::string::npos);
    crowded.replace(end + 8, 4, "\x50\xC3\x50\xC3");
    Limits().bundleEntries = 49'999;
    EXPECT_EQ(ErrorOf([&] { AssetBundle::LoadFromMemory(crowded); }),
              "the archive has 50000 entries, more than the limit of 49999");
    Limits() = before;
}

TEST_F(AssetsTest, AFileOfTheGameFolderPastItsLimitIsRefusedUnreadWithItsName) {
    // Were it read, a sparse file of 4 GB would take as much memory.
    WriteGameFile("books/vast.ledger", R"({"balance": 1})");
    std::filesystem::resize_file(GameFolder() + "/books/vast.ledger", std::uintmax_t{4} << 30);
    EXPECT_EQ(ErrorOf([] { Assets::Load("books/vast.ledger"); }),
              "books/vast.ledger: the file is too large: it is longer than 268435456 bytes");

    WriteGameFile("books/gold.ledger", R"({"balance": 5})");
    WriteGameFile("s.scene", R"({"objects": []})");
    const InputLimits before = Limits();
    for (const std::string path : {"books/gold.ledger", "s.scene"}) {
        SCOPED_TRACE(path);
        const std::size_t size = std::filesystem::file_size(GameFolder() + "/" + path);
        Limits().gameFileBytes = size - 1;
        EXPECT_EQ(ErrorOf([&] { Assets::Library()->Open(path, [](const AssetFile&) {}); }),
                  path + ": the file is too large: it is longer than " + std::to_string(size - 1) + " bytes");
        Limits().gameFileBytes = size;
        EXPECT_EQ(ErrorOf([&] { Assets::Library()->Open(path, [](const AssetFile&) {}); }), "");
    }
    Limits() = before;
}

// A model of ten copies of the next takes some 30 bytes a copy and makes ten times the objects of the one it copies:
// seven such files of 300 bytes each made ten million objects, in 45 s and 11 GB, before they were counted.
TEST_F(AssetsTest, ModelsThatCopyOneAnotherManyTimesAreRefusedAtTheCopyThatWouldBuildPastTheLimit) {
    for (int level = 0; level < 7; ++level) {
        std::string copies = R"({"model": "b)" + ToString(level + 1) + R"(.model"})";
        for (int copy = 1; copy < 10; ++copy) {
            copies += R"(, {"model": "b)" + ToString(level + 1) + R"(.model"})";
        }
        WriteGameFile("b" + ToString(level) + ".model", R"({"children": [)" + copies + "]}");
    }
    // An object, its transform and two lights; each level above adds itself and its transform to ten of the next.
    WriteGameFile("b7.model", R"({"components": [{"class": "Light"}, {"class": "Light"}]})");
    const InputLimits before = Limits();
    Limits().sceneObjects = 422;
    LoadScene(R"({"model": "b5.model"})");
    ASSERT_EQ(Scenes::Roots().Count(), 1);
    EXPECT_EQ(Scenes::Roots()[0]->Subtree().Count(), 111);

    Limits().sceneObjects = 421;
    EXPECT_EQ(ErrorOf([&] { LoadScene(R"({"model": "b5.model"})"); }),
              "s.scene:1:24: objects[0].model: the file would build more than 421 objects and components, with those "
              "of the models that it copies (sceneObjects)");
    // A file's own objects and components count as its copies do.
    EXPECT_THAT(ErrorOf([&] { LoadScene(std::string(R"({"name": "a"}, )") + R"({"model": "b5.model"})"); }),
                HasSubstr("more than 421 objects"));
    Limits().sceneObjects = 100'000;
    EXPECT_THAT(ErrorOf([&] { LoadScene(R"({"model": "b0.model"})"); }),
                HasSubstr("b2.model:1:71: children[2].model: the file would build more than 100000 objects and "
                          "components, with those of the models that it copies (sceneObjects) (by way of b1.model, "
                          "b0.model, s.scene)"));
    Limits() = before;
}

// Each object of a scene opens two levels of its text, itself and the list of its children, and reading, building and
// tearing it down go down the stack for each: a scene may nest them as deep as the JSON reader takes a text.
TEST_F(AssetsTest, ASceneWhoseObjectsAreNestedAsDeepAsItsTextMayBeLoadsWhole) {
    const auto nested = [](int objects) {
        std::string text;
        for (int i = 1; i < objects; ++i) {
            text += R"({"name": "o", "children": [)";
        }
        text += R"({"name": "o"})";
        for (int i = 1; i < objects; ++i) {
            text += "]}";
        }
        return text;
    };
    const InputLimits before = Limits();
    Limits().jsonDepth = kMostJsonDepth;
    // The document and its list of objects open two levels before the first object.
    const int most = (kMostJsonDepth - 1) / 2;
    LoadScene(nested(most));
    ASSERT_EQ(Scenes::Roots().Count(), 1);
    int levels = 1;
    for (auto at = Scenes::Roots()[0]->GetTransform(); at->ChildCount() > 0; at = at->Child(0)) {
        ++levels;
    }
    EXPECT_EQ(levels, most);
    EXPECT_THAT(ErrorOf([&] { LoadScene(nested(most + 1)); }), HasSubstr("nested too deeply"));
    Limits() = before;
}

}  // namespace
}  // namespace AssetTests
