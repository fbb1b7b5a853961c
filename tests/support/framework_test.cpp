/*
 * Gathers data files by key in memory, then packs them into a project and initializes the
 * framework over it. Start hands the files over once, so SetData and SetFile belong before it. The
 * framework's static state is reset on both sides of a test.
 */
#include "support/framework_test.h"

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/runtime/application.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/project/core_settings.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/settings/registries/interface_registries.h"

using namespace QarnFramework;

FrameworkTest::FrameworkTest() {
    Qarn::Reset();
}

FrameworkTest::~FrameworkTest() {
    // This runs before the members of the base are destroyed, so the framework lets go while the
    // engine still exists.
    Qarn::Reset();
}

void FrameworkTest::OpenGameAnew() {
    // The framework is forgotten before the engine under it. OpenGame then opens the folders
    // itself, so RestartEngine is not needed here.
    Qarn::Reset();
    runtime.Reset();
    runtime.OpenGame(GameFolder(), UserFolder());
}

void FrameworkTest::SetData(SettingsKind kind, const std::string& xml) {
    const std::string key = FileKey(kind);
    auto file = Make<QarnDataFile>(key, /*encrypted=*/false);
    file->xmlData = xml;
    SetFile(key, file);
}

void FrameworkTest::SetData(SettingsKind kind, Ref<BaseData> record) {
    const std::string key = FileKey(kind);
    SetFile(key, record->GetData()->GetDataFile(key));
}

void FrameworkTest::SetFile(const std::string& key, Ref<QarnDataFile> file) {
    files.Set(key, file);
}

std::string FrameworkTest::FileKey(SettingsKind kind) {
    // A settings object is created just to ask for its file name, so the key follows the class and
    // is not repeated here.
    return As<CoreSettings>(SettingsClassOf(kind).Create())->FILENAME();
}

void FrameworkTest::Edit() {
    Engine::Application::SetPlaying(false);
    Engine::Application::SetEditor(true);
}

void FrameworkTest::Start() {
    // A project of a test shows no HUD unless the test gives it one, so that boxes and objects are the test's own.
    if (!files.Contains(FileKey(SettingsKind::HUDsSettings))) {
        auto hud = Make<HUDSetting>("Default HUD");
        hud->noDisplay = true;
        auto huds = Make<HUDsSettings>();
        huds->data = {hud};
        // Stored like a file of the test's own, so the loop below hands it over with the rest.
        // Only the key is looked for above: a test that sets a damaged or empty HUD file keeps it.
        SetData(SettingsKind::HUDsSettings, huds);
    }
    project = Make<QarnProjectAsset>();
    for (const auto& [key, file] : files) {
        project->AddData(key, file);
    }
    Qarn::Initialize(project);
}

void FrameworkTest::Draws(std::initializer_list<float> fractions) {
    Engine::Random::Inject(fractions);
}

void FrameworkTest::PlayInput(const std::string& script) {
    Engine::InputScript input(script, "test input", kFrameTime);
    // Frames count from 0 at this call, not from the start of the engine. Each is fed before its
    // step, so a script whose last command is at frame 3 steps four frames.
    for (int frame = 0; !input.IsFinished(); ++frame) {
        input.Feed(frame);
        Step();
    }
}

int FrameworkTest::LiveCount(FunctionRef<bool(Managed*)> matches) {
    // Objects that refer only to each other would still count as live without this collection.
    Heap::CollectCycles();
    int count = 0;
    for (const auto& object : Heap::LiveObjects()) {
        count += matches(object.Get()) ? 1 : 0;
    }
    return count;
}
