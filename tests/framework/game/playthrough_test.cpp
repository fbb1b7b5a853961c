#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/groups/player_steps.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"
#include "framework/game/audio/music_clip.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/interactions/interaction_controller.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/game/interactions/move_to_interaction.h"
#include "framework/game/interactions/music_player.h"
#include "framework/game/no_blocks.h"
#include "framework/game/player/player_control_settings.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/saves/save_point.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/scenes/spawn_point.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/trade/item_collection_choice.h"
#include "framework/items/trade/item_collector.h"
#include "framework/menu/dialogues/main_menu_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/variables/language.h"

namespace QarnFramework::PlaythroughTests {

/// A game's own storage that keeps each slot in a file of the user's folder, so that it outlasts the process.
class SlotFiles : public Managed {
    QARN_DECLARE(SlotFiles);

public:
    static void Store(int index, std::string data) { Engine::Files::Write(Path(index), data); }
    static std::string Fetch(int index) { return Has(index) ? Engine::Files::Read(Path(index)) : ""; }
    static bool Has(int index) { return Engine::Files::Exists(Path(index)); }
    static void Drop(int index) { Engine::Files::Delete(Path(index)); }

private:
    static std::string Path(int index) {
        return Engine::Files::Join(Engine::Folders::PersistentData(), "slot" + std::to_string(index) + ".game");
    }
};

QARN_CLASS(SlotFiles, Managed) {
    QARN_STATICS(Store, Fetch, Has, Drop);
}

namespace {

/// Takes what the mixer renders, so that the music plays on the sample clock as it would on a sound card.
class SilentDevice : public Engine::AudioDevice {
public:
    int FramesWanted() override { return Engine::Audio::kSampleRate / 60; }
    void Play(std::span<const float> /*samples*/) override {}
};

/// Where the player, the camera and the music stood at a moment of the game.
struct Moment {
    float player[4]{};  ///< Position and y rotation.
    float camera[6]{};  ///< Position and rotation.
    float musicTime = 0;
    int musicID = -1;
    int potions = 0;

    static Moment Now() {
        Moment moment;
        const auto player = Qarn::Game()->GetPlayer()->GetTransform();
        const Vector3 position = player->Position();
        moment.player[0] = position.x;
        moment.player[1] = position.y;
        moment.player[2] = position.z;
        moment.player[3] = player->EulerAngles().y;
        const auto camera = Qarn::Game()->Camera()->Object()->GetTransform();
        const Vector3 at = camera->Position(), turn = camera->EulerAngles();
        const float values[6] = {at.x, at.y, at.z, turn.x, turn.y, turn.z};
        std::copy(std::begin(values), std::end(values), std::begin(moment.camera));
        const auto music = Qarn::Audio()->GetMusicChannel(0);
        moment.musicID = music->IsPlaying() ? music->GetCurrentID() : -1;
        moment.musicTime = music->GetCurrentTime();
        moment.potions = Qarn::Game()->ActiveGroup()->Leader()->Inventory()->Items()->GetCount(0);
        return moment;
    }
};

struct Storage {
    SaveGameType type;
    bool encrypt;
    const char* name;
};

void PrintTo(const Storage& storage, std::ostream* out) {
    *out << storage.name << (storage.encrypt ? ", enciphered" : ", plain");
}

std::string StorageName(const testing::TestParamInfo<Storage>& info) {
    return std::string(info.param.name) + (info.param.encrypt ? "Enciphered" : "Plain");
}

constexpr int kMusicLength = Engine::Audio::kSampleRate * 3;

/// A project of two scenes: in "Town" the player starts, music plays, and a potion lies ahead on the way to the door
/// to "Cave", where a save point stands ahead of the spawn point on the way back out.
class PlaythroughTest : public ItemsTest, public testing::WithParamInterface<Storage> {
protected:
    ~PlaythroughTest() override { Engine::Audio::SetDevice(nullptr); }

    void StartGame() {
        Scenes::Define("Menu");
        Scenes::Define("Town", [] { BuildTown(); });
        Scenes::Define("Cave", [] { BuildCave(); });
        AddItem(InventoryAddType::AutoStack)->languageInfo[0]->name = "Potion";
        inventorySettings->itemCollection->show = false;

        auto menu = Make<MainMenuSettings>();
        menu->newGameScene = "Town";
        menu->setStartGroup = true;
        menu->useFadeOut = menu->useFadeIn = false;
        SetData(SettingsKind::MainMenuSettings, menu);

        auto controls = Make<GameControlsSettings>();
        controls->playerControl->useSpeed = false;
        controls->interaction->moveToInteraction->useMoveToInteraction = false;
        SetData(SettingsKind::GameControlsSettings, controls);

        auto saves = Make<SaveGameMenuSettings>();
        saves->saveGameType = GetParam().type;
        saves->encryptData = GetParam().encrypt;
        saves->useFadeOut = saves->useFadeIn = false;
        saves->className = "QarnFramework.PlaythroughTests.SlotFiles";
        saves->saveFunctionName = "Store";
        saves->loadFunctionName = "Fetch";
        saves->existsFunctionName = "Has";
        saves->deleteFunctionName = "Drop";
        SetData(SettingsKind::SaveGameMenuSettings, saves);
        Engine::Application::SetSetting("cipher.saveKey", std::string(64, 'a'));
        Engine::Application::SetSetting("cipher.saveIV", std::string(64, 'b'));

        StartItems();
        Engine::Audio::SetDevice(&device);
        Scenes::LoadNow("Menu");
        Qarn::Combatants()->Get(0)->model->model->Set(HeroModel());
        Qarn::MainMenu()->startEvent->Set(SpawnAtTheStart());
        musicID = AddMusic();
    }

    /// A body that walks, with a reach that notices what it can interact with.
    static Ref<WorldObject> HeroModel() {
        auto hero = WorldObject::CreateModel("Hero");
        hero->AddComponent<CharacterController>();
        auto reach = Make<WorldObject>("Reach", WorldObject::Placement::Model);
        reach->GetTransform()->SetParent(hero->GetTransform(), /*keepWorldPose=*/false);
        auto sphere = reach->AddComponent<SphereCollider>();
        sphere->radius = 2;
        sphere->isTrigger = true;
        reach->AddComponent<InteractionController>();
        return hero;
    }

    /// The new game's start event, which puts the player on the first spawn point.
    static Ref<QarnGameEvent> SpawnAtTheStart() {
        auto event = Make<GameEvent>();
        auto spawn = Make<Events::Steps::SpawnPlayerStep>();
        spawn->id = 0;
        event->step = {spawn};
        event->startIndex = 0;
        auto asset = Make<QarnGameEvent>();
        asset->SetData(event->GetData()->GetDataFile("event"));
        return asset;
    }

    /// Three seconds that loop from their end to their start.
    static int AddMusic() {
        auto setting = Make<MusicClipSetting>("Theme");
        setting->clip = Make<AssetSource<AudioClip>>(
            Make<AudioClip>(std::vector<std::int16_t>(kMusicLength, 1000), 1, Engine::Audio::kSampleRate));
        auto loop = Make<MusicClipLoop>();
        loop->endLoop = true;
        loop->keepLooping = true;
        setting->clipLoop = {loop};
        auto registry = Qarn::MusicClips();
        setting->SetRealID(registry->Count());
        registry->data.Add(setting);
        return setting->RealID();
    }

    static void BuildGround(Vector3 cameraAt) {
        NewObject("Floor", {0, -0.5f, 0})->AddComponent<BoxCollider>()->size = {60, 1, 60};
        auto camera = NewObject("Main Camera", cameraAt);
        camera->SetTag("MainCamera");
        camera->GetTransform()->SetEulerAngles({30, 0, 0});
        camera->AddComponent<Camera>();
    }

    static Ref<WorldObject> Trigger(const std::string& name, Vector3 position, Vector3 size) {
        auto object = NewObject(name, position);
        auto box = object->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        return object;
    }

    static void BuildTown() {
        BuildGround({0, 6, -8});
        NewObject("Start")->AddComponent<SpawnPoint>()->sceneID = 0;

        auto music = NewObject("Music")->AddComponent<MusicPlayer>();
        music->startType = EventStartType::Autostart;
        music->musicID = musicID;

        auto potion = Trigger("Potion", {0, 0.5f, 3}, {1, 1, 1})->AddComponent<ItemCollector>();
        potion->startType = EventStartType::Interact;
        potion->useMoveToInteraction = false;
        potion->showDialogue = false;
        potion->sceneID = 3;
        auto gain = Make<ItemGainSimple>();
        gain->id = 0;
        gain->quantity = 1;
        potion->item = {gain};

        Door({0, 1, 9}, "Cave", 1);
        NewObject("From the Cave", {0, 0, -6})->AddComponent<SpawnPoint>()->sceneID = 2;
    }

    /// A wall across the way that the player walks through to another scene.
    static void Door(Vector3 position, const std::string& sceneName, int spawnID) {
        auto door = Trigger("Door", position, {8, 3, 1})->AddComponent<SceneChanger>();
        door->startType = EventStartType::TriggerEnter;
        door->useFadeOut = door->useFadeIn = false;
        door->target[0]->sceneName = sceneName;
        door->target[0]->spawnID = spawnID;
    }

    static void BuildCave() {
        BuildGround({-3, 5, -7});
        auto start = NewObject("Entrance", {2, 0, 0})->AddComponent<SpawnPoint>();
        start->sceneID = 1;
        auto point = Trigger("Save Crystal", {2, 0.5f, 3}, {1, 1, 1})->AddComponent<SavePoint>();
        point->startType = EventStartType::Interact;
        point->useMoveToInteraction = false;
        Door({2, 1, 7}, "Town", 2);
    }

    /// Presses a key and lets the game take it in.
    void Press(const std::string& key) { PlayInput("0 press " + key + "\n10 move 0 0"); }
    /// Holds a key down for so many frames, and lets the player come to a halt.
    void Hold(const std::string& key, int frames) {
        PlayInput("0 down " + key + "\n" + std::to_string(frames) + " up " + key);
        StepSeconds(1);
    }

    static Ref<SaveGameHandler> Saves() { return Qarn::SaveGame(); }
    static Vector3 PlayerPosition() { return Qarn::Game()->GetPlayer()->GetTransform()->Position(); }

    /// New game, a potion picked up, the door to the cave and a save at its crystal; what stood at the save.
    Moment PlayAndSave();
    /// A process that starts afresh and continues from the last save; what stood once it had loaded.
    Moment Continue();

    /// The first slot's text as the storage kind keeps it on disk.
    std::string StoredSave() const {
        const auto file = [](const std::string& path) {
            return Engine::Files::Exists(path) ? Engine::Files::Read(path) : std::string();
        };
        switch (GetParam().type) {
            case SaveGameType::FilePersistentDataPath:
                return file(UserFolder() + "/savegame0.save");
            case SaveGameType::FileDataPath:
                return file(GameFolder() + "/savegame0.save");
            case SaveGameType::PreferenceStore:
                Engine::Preferences::Open(UserFolder() + "/preferences.txt");
                return Engine::Preferences::GetString("savegame0");
            case SaveGameType::Custom:
                return file(UserFolder() + "/slot0.game");
        }
        return {};
    }

    /// Runs `half` in a process of its own, which hands back what it returns, and tells whether it passed.
    static bool InChild(std::function<Moment()> half, Moment& result);

    SilentDevice device;
    static inline Moment atSave, atLoad;
    static inline int musicID = 0;
};

Moment PlaythroughTest::PlayAndSave() {
    StartGame();
    Saves()->GameSaved() += [] { atSave = Moment::Now(); };
    Qarn::Game()->NewGame(/*loadScene=*/true);
    EXPECT_TRUE(StepUntil([] { return Scenes::Active().name == "Town" && Qarn::Game()->GetPlayer(); }, 5));
    Step(10);
    EXPECT_TRUE(Qarn::Audio()->GetMusicChannel(0)->IsPlaying(musicID)) << "the town's music plays";

    // Up to the potion, which the interaction key picks up.
    Hold("Up", 10);
    EXPECT_GT(PlayerPosition().z, 0.5f);
    Press("Return");
    Step(5);
    EXPECT_EQ(Moment::Now().potions, 1) << "the potion was picked up";
    EXPECT_TRUE(Qarn::Game()->Scene()->IsItemCollected("Town", 3));

    // On ahead, through the door.
    PlayInput("0 down Up\n60 up Up");
    EXPECT_TRUE(StepUntil([] { return Scenes::Active().name == "Cave" && Qarn::Game()->GetPlayer(); }, 5));
    StepSeconds(1);
    EXPECT_NEAR(PlayerPosition().x, 2, 0.5f) << "the player stands at the cave's entrance";

    // Up to the save crystal. Its choice offers to save, the list's first slot is taken, the question is answered
    // and the saved box is closed: the crystal's choice is back, and the cancel key leaves it.
    Hold("Up", 8);
    for (int press = 0; press < 4; ++press) {
        EXPECT_FALSE(Saves()->FileExists(0)) << press;
        Press("Return");
    }
    EXPECT_TRUE(Saves()->FileExists(0)) << "the save dialogue saved to the first slot";
    EXPECT_TRUE(Qarn::Control()->InMenu());
    Press("Return");
    EXPECT_TRUE(Qarn::Control()->InMenu()) << "the crystal's choice is back";
    Press("RightControl");
    EXPECT_FALSE(Qarn::Control()->InMenu()) << "the save dialogue closed";
    ExpectNoControlBlocks();
    // The game goes on after the save, so that a load has to go back.
    StepSeconds(0.5f);
    Hold("Left", 10);
    return atSave;
}

Moment PlaythroughTest::Continue() {
    StartGame();
    Saves()->GameLoaded() += [] { atLoad = Moment::Now(); };
    EXPECT_TRUE(Saves()->HasContinue());
    Saves()->Continue();
    // The load dialogue tells that the game loads, until the player goes on.
    Step(5);
    for (int press = 0; press < 3 && Scenes::Active().name != "Cave"; ++press) {
        EXPECT_TRUE(Qarn::GUI()->Focus()) << press;
        Press("Return");
    }
    EXPECT_TRUE(StepUntil([] { return !Saves()->IsLoading() && Scenes::Active().name == "Cave"; }, 5));
    Step(5);
    EXPECT_TRUE(Qarn::Game()->Running());
    EXPECT_TRUE(Qarn::Game()->Scene()->IsItemCollected("Town", 3)) << "the town remembers the potion";
    EXPECT_TRUE(Qarn::Audio()->GetMusicChannel(0)->IsPlaying(musicID)) << "the music plays on";
    EXPECT_FALSE(Qarn::Game()->Paused());
    ExpectNoControlBlocks();
    // The player walks on from where the game was saved, past the crystal and out to the town, where the potion is
    // gone.
    PlayInput("0 down Up");
    EXPECT_TRUE(StepUntil([] { return Scenes::Active().name == "Town" && Qarn::Game()->GetPlayer(); }, 5));
    PlayInput("0 up Up");
    EXPECT_NEAR(PlayerPosition().z, -6, 0.5f) << "the player comes out of the cave at the near end of the town";
    EXPECT_FALSE(Scenes::Find("Potion")) << "the potion stays picked up";
    EXPECT_EQ(Moment::Now().potions, 1);
    return atLoad;
}

bool PlaythroughTest::InChild(std::function<Moment()> half, Moment& result) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Moment moment;
        try {
            moment = half();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "thrown: " << error.what();
        }
        TestLog::TakeWarnings();
        for (const auto& error : TestLog::TakeErrors()) {
            ADD_FAILURE() << "logged: " << error;
        }
        const bool written = write(pipeEnds[1], &moment, sizeof moment) == sizeof moment;
        std::fflush(nullptr);
        _exit(written && !testing::Test::HasFailure() ? 0 : 1);
    }
    close(pipeEnds[1]);
    const bool read = ::read(pipeEnds[0], &result, sizeof result) == sizeof result;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The game is played in one process and continued in another, which shares nothing with it but the user's folder
/// and the preferences on disk.
TEST_P(PlaythroughTest, AGameSavedAtASavePointContinuesInANewProcessWhereItWasSaved) {
    Moment saved, loaded;
    ASSERT_TRUE(InChild([this] { return PlayAndSave(); }, saved)) << "the first run";
    const std::string stored = StoredSave();
    ASSERT_FALSE(stored.empty()) << "the save is on disk";
    EXPECT_EQ(stored.starts_with("<savegame0"), !GetParam().encrypt);
    ASSERT_TRUE(InChild(
        [this] {
            // As a new run starts: the engine first, then the framework over it.
            RestartEngine();
            Qarn::Reset();
            return Continue();
        },
        loaded))
        << "the second run";

    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(loaded.player[i], saved.player[i], 1e-3f) << "player " << i;
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(loaded.camera[i], saved.camera[i], 1e-3f) << "camera " << i;
    }
    EXPECT_NE(saved.musicID, -1) << "the town's music played on in the cave";
    EXPECT_EQ(loaded.musicID, saved.musicID);
    EXPECT_NEAR(loaded.musicTime, saved.musicTime, 0.02f);
    EXPECT_GT(saved.musicTime, 0.1f) << "the music had played a while";
    EXPECT_EQ(saved.potions, 1);
    EXPECT_EQ(loaded.potions, 1);
    EXPECT_GT(saved.player[2], 1) << "saved in the cave, in front of the crystal";
}

INSTANTIATE_TEST_SUITE_P(EveryStorage, PlaythroughTest,
                         testing::Values(Storage{SaveGameType::FilePersistentDataPath, false, "UserFile"},
                                         Storage{SaveGameType::FilePersistentDataPath, true, "UserFile"},
                                         Storage{SaveGameType::FileDataPath, false, "GameFile"},
                                         Storage{SaveGameType::FileDataPath, true, "GameFile"},
                                         Storage{SaveGameType::PreferenceStore, false, "Preferences"},
                                         Storage{SaveGameType::PreferenceStore, true, "Preferences"},
                                         Storage{SaveGameType::Custom, false, "GamesOwn"},
                                         Storage{SaveGameType::Custom, true, "GamesOwn"}),
                         StorageName);

}  // namespace
}  // namespace QarnFramework::PlaythroughTests
