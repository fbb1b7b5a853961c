// Reads any set of files as a game folder and loads the first: a scene is read into its objects, an event asset is
// built into its event, anything else is loaded as the asset that its name says. Nothing may crash or hang, and an
// event rebuilt from what it wrote writes that again. A scene that is read holds no more objects and components than
// `sceneObjects`, which is lowered so that models that copy one another many times are quick to refuse.
//
// The input holds the files one after another, each as its path, a line break and its bytes, and ends each but the
// last with a NUL byte.

#include "engine/assets/asset_library.h"
#include "engine/assets/file_source.h"
#include "engine/assets/scene_reader.h"
#include "engine/scene/world_object.h"
#include "engine/storage/input_limits.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/startup/project_check.h"
#include "framework/events/core/base_event.h"
#include "framework_start.h"
#include "refusal.h"

namespace {

using namespace QarnFramework;

/// The files of the input, by their tidy paths; a path that is no tidy path is left out.
class InputFiles : public Engine::FileSource {
public:
    explicit InputFiles(std::string_view input) {
        while (!input.empty()) {
            const std::size_t end = std::min(input.find('\0'), input.size());
            const std::string_view file = input.substr(0, end);
            input.remove_prefix(std::min(end + 1, input.size()));
            const std::size_t line = file.find('\n');
            if (line == std::string_view::npos) {
                continue;
            }
            try {
                const std::string path = Engine::TidyPath(std::string(file.substr(0, line)));
                if (first.empty()) {
                    first = path;
                }
                files.TryAdd(path, std::string(file.substr(line + 1)));
            } catch (const Error&) {
            }
        }
    }

    const std::string& First() const { return first; }

    bool Contains(const std::string& path) const override { return files.Contains(path); }

    std::string Missing(const std::string& /*path*/) const override { return "there is no such file"; }

    std::string Read(const std::string& path, std::size_t limit) const override {
        const std::string* found = files.Find(path);
        if (found && found->size() > limit) {
            throw Error(path + ": too large");
        }
        return found ? *found : throw Error(path + ": no such file");
    }

    List<std::string> FilesBelow(const std::string& folder) const override {
        List<std::string> below;
        for (const auto& [path, bytes] : files) {
            if (folder.empty() || path.starts_with(folder + "/")) {
                below.Add(path);
            }
        }
        below.Sort();
        return below;
    }

private:
    OrderedMap<std::string, std::string> files;
    std::string first;
};

/// Builds the event, and then twice more from what the one before wrote. A nested record that is none is written as
/// absent and read back as its class's default, so the first rebuild may add such records; after that, what an event
/// writes must stay the same.
void BuildEvent(Ref<QarnEventAsset> asset) {
    const auto rebuilt = [&](Ref<DataObject> data) {
        auto event = ProjectCheck::EventFor(asset);
        event->SetData(data);
        return event->GetData();
    };
    auto event = ProjectCheck::EventFor(asset);
    event->Load(asset);
    const auto once = rebuilt(event->GetData());
    if (rebuilt(once)->ToXML("event") != once->ToXML("event")) {
        __builtin_trap();
    }
}

void Load(Engine::AssetLibrary& library, const std::string& path) {
    if (path.ends_with(".scene")) {
        library.Open(path, [](const Engine::AssetFile& file) {
            std::int64_t parts = 0;
            for (auto root : Engine::ReadScene(file)) {
                for (auto object : root->Subtree()) {
                    parts += 1 + object->Components().Count();
                }
                Engine::DestroyNow(root);
            }
            if (parts > Engine::Limits().sceneObjects) {
                __builtin_trap();
            }
        });
    } else if (auto asset = As<QarnEventAsset>(library.Load(path))) {
        BuildEvent(asset);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started =
        (StartFuzzedFramework(Make<QarnProjectAsset>()), Engine::Limits().sceneObjects = 20'000, true);
    (void)started;
    auto files = std::make_unique<InputFiles>(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string first = files->First();
    if (!first.empty()) {
        auto library = Make<Engine::AssetLibrary>(std::move(files));
        try {
            Load(*library, first);
        } catch (const Error& error) {
            // A file that is malformed or names what is missing is refused with an error, as the game logs it.
            FuzzRefusal::ExpectTold(error);
        }
        library->UnloadUnused();
    }
    Heap::Tidy();
    return 0;
}
