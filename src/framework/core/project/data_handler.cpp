#include "framework/core/project/data_handler.h"

#include <mutex>
#include <unordered_set>

#include "engine/assets/asset_file.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/runtime/application.h"
#include "engine/storage/json_place.h"
#include "foundation/spelling.h"
#include "framework/core/data/data_file.h"
#include "framework/core/project/core_settings.h"
#include "framework/core/project/files_read_ahead.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/reset_hook.h"
#include "framework/settings/editing/data_helper.h"

namespace QarnFramework {

QARN_CLASS(DataHandler, Managed) {
    QARN_HOLDS(projectAsset, settings);
}

namespace {

Ref<DataHandler> dataHandler;
std::mutex dataHandlerLock;
const ResetHook kResetDataHandler([] { dataHandler = {}; });

bool InEditMode() {
    return Engine::Application::IsEditor() && !Engine::Application::IsPlaying();
}

}  // namespace

Ref<DataHandler> DataHandler::Initialize(Ref<QarnProjectAsset> project) {
    if (dataHandler) {
        dataHandler->SetProjectAsset(project);
        return dataHandler;
    }
    const std::lock_guard lock(dataHandlerLock);
    if (!dataHandler) {
        Make<DataHandler>(project);
    }
    return dataHandler;
}

Ref<DataHandler> DataHandler::Instance() {
    return dataHandler;
}

DataHandler::DataHandler(Ref<QarnProjectAsset> project) {
    if (dataHandler) {
        LogError("You can't create two instances of DataHandler!");
        return;
    }
    dataHandler = this;
    projectAsset = project;
}

void DataHandler::SetProjectAsset(Ref<QarnProjectAsset> project) {
    if (project != projectAsset) {
        SetProject(project);
    }
}

void DataHandler::SetProject(Ref<QarnProjectAsset> project) {
    projectAsset = project;
    LoadProject(project);
}

void DataHandler::LoadProject(Ref<QarnProjectAsset> project) {
    changes = {};
    if (!project) {
        LogWarning(
            "No Qarn Project Asset found!\n"
            "Make sure to add a 'Game Starter' to your scene when you want to start playing in it.");
        return;
    }
    const FilesReadAhead readAhead(FilesToReadAhead(*project));
    // Each kind is complete before the next one is made, and while it loads it finds only the kinds above it.
    settings = {};
    for (int index = 0; index < kSettingsKindCount; ++index) {
        const auto kind = static_cast<SettingsKind>(index);
        auto object = As<CoreSettings>(SettingsClassOf(kind).Create());
        if (object) {
            object->LoadProject(project);
        }
        settings.Add(object);
    }
    ReportKeysAndFiles(project);
    if (InEditMode()) {
        for (auto object : settings) {
            if (object) {
                object->DataLoaded();
            }
        }
    }
    DataHelper::CheckReferences(settings, *project, FilesReadAhead::Threads() + 1);
}

namespace {

/// What the project's keys or its files are read as, where a designer would take them otherwise.
struct ProjectFinding {
    std::string location;
    std::string says;
    bool error = true;
};

/// The file at that place of the project's data, by its path where it has one.
std::string FileAt(const QarnProjectAsset& project, int index) {
    const auto& file = project.data[index];
    return file && !file->Origin().empty() ? file->Origin() : "data[" + ToString(index) + "]";
}

/// What is left unread by the key at `index`: its file; where the files end before it, none, which is said.
std::string LeftUnread(const QarnProjectAsset& project, int index) {
    return index < project.data.Count() ? ", so " + FileAt(project, index) + " is not read"
                                        : "; it has no file, since data holds " + ToString(project.data.Count()) +
                                              " and keys " + ToString(project.keys.Count());
}

/// Whether the key at `index`, given before at `first`, names the same file there: read once, as written.
bool SameFileAgain(const QarnProjectAsset& project, int first, int index) {
    const auto earlier = project.data.GetOr(first);
    const auto again = project.data.GetOr(index);
    return earlier == again || (earlier && again && !earlier->Origin().empty() && earlier->Origin() == again->Origin());
}

/// A key that no kind of settings has is a misspelt kind, an error as a file left unread by name; a kind given again
/// with another file is read from its first file alone, and a key past the files has none, so its kind keeps its
/// defaults. The game plays as the project's first files and defaults make it, so those two are warnings.
List<ProjectFinding> KeysReadOtherwise(const QarnProjectAsset& project, const List<std::string>& kinds) {
    List<ProjectFinding> found;
    std::unordered_map<std::string, int> firstOf;
    const int files = project.data.Count();
    for (int index = 0; index < project.keys.Count(); ++index) {
        const std::string& key = project.keys[index];
        const std::string at = "keys[" + ToString(index) + "]";
        const int first = firstOf.try_emplace(key, index).first->second;
        if (!kinds.Contains(key)) {
            const auto meant = NearestSpelling(key, kinds);
            found.Add({at, "no kind of settings is called '" + key + "'" + LeftUnread(project, index) +
                               (meant ? "; did you mean '" + *meant + "'?" : "")});
        } else if (first < index && !SameFileAgain(project, first, index)) {
            found.Add({at,
                       "the kind '" + key + "' is given again, first as keys[" + ToString(first) +
                           "], and is read from its first file alone" + LeftUnread(project, index),
                       false});
        } else if (first == index && index >= files) {
            found.Add({at,
                       "the kind '" + key + "' has no file, since data holds " + ToString(files) +
                           (files == 1 ? " file" : " files") + " and keys " + ToString(project.keys.Count()) +
                           ", each file in its key's place, so its settings are the defaults",
                       false});
        }
    }
    return found;
}

/// The name of the first tag of a file's text, which is its kind's as the editor writes it, after a byte-order mark
/// and spaces; none for a text that is enciphered or begins otherwise.
std::string FirstTagOf(const QarnDataFile& file) {
    if (file.encrypted) {
        return {};
    }
    std::string_view text = file.xmlData;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (!text.starts_with('<')) {
        return {};
    }
    const std::size_t end = std::min(text.find_first_of(" \t\r\n/>", 1), text.size());
    return std::string(text.substr(1, end - 1));
}

/// A file past the keys is no kind's; one read for two kinds, or one that begins as another kind's, is most likely a
/// kind's file given in another's place. Each leaves the game as its files make it, so all are warnings.
List<ProjectFinding> FilesReadOtherwise(const QarnProjectAsset& project, const List<std::string>& kinds) {
    List<ProjectFinding> found;
    std::unordered_map<std::string, int> firstKeyOf;
    std::unordered_map<std::string, int> firstFileOf;
    const int keys = project.keys.Count();
    for (int index = 0; index < std::min(keys, project.data.Count()); ++index) {
        const std::string& key = project.keys[index];
        const auto& file = project.data[index];
        const bool read = firstKeyOf.try_emplace(key, index).first->second == index && kinds.Contains(key);
        if (!read || !file || file->Origin().empty()) {
            continue;
        }
        if (const int first = firstFileOf.try_emplace(file->Origin(), index).first->second; first < index) {
            found.Add({"data[" + ToString(index) + "]",
                       file->Origin() + " is read as '" + key + "' and, as data[" + ToString(first) + "], as '" +
                           project.keys[first] + "' too: each kind of settings is written in a file of its own",
                       false});
        } else if (const std::string tag = FirstTagOf(*file); tag != key && kinds.Contains(tag)) {
            found.Add({"data[" + ToString(index) + "]",
                       file->Origin() + " is read as '" + key + "', but it begins <" + tag + ">, as a file of '" + tag +
                           "' does: a kind's file is most likely given in another's place",
                       false});
        }
    }
    for (int index = keys; index < project.data.Count(); ++index) {
        found.Add({"data[" + ToString(index) + "]",
                   FileAt(project, index) + " is of no kind, since keys holds " + ToString(keys) + " and data " +
                       ToString(project.data.Count()) + ", each file in its key's place, so it is not read",
                   false});
    }
    return found;
}

/// The project file's text, as far as the game folder holds it; none for a project of a bundle or made in memory.
std::string ProjectText(const std::string& path) {
    std::string text;
    if (!path.empty()) {
        try {
            Engine::Assets::Library()->Open(path, [&](const Engine::AssetFile& file) { text = file.Bytes(); });
        } catch (const Error&) {
            text.clear();  // Its loading has told of it already.
        }
    }
    return text;
}

/// Each finding at its line and column, found in one walk of the project's text.
void Tell(const Ref<QarnProjectAsset>& project, const List<ProjectFinding>& found) {
    if (found.IsEmpty()) {
        return;
    }
    const std::string path = Engine::Assets::PathOf(project);
    const std::string text = ProjectText(path);
    std::vector<std::string> locations;
    for (const ProjectFinding& finding : found) {
        locations.push_back(finding.location);
    }
    const auto places = text.empty() ? std::vector<std::optional<Engine::JsonPlace>>(locations.size())
                                     : Engine::JsonPlace::FindAll(text, locations);
    const std::string file = path.empty() ? "The project '" + project->Name() + "'" : path;
    for (int index = 0; index < found.Count(); ++index) {
        const auto& place = places[static_cast<std::size_t>(index)];
        const std::string at = file + (place ? ":" + ToString(place->line) + ":" + ToString(place->column) : "") + ": ";
        const std::string message = at + found[index].location + ": " + found[index].says;
        found[index].error ? LogError(message) : LogWarning(message);
    }
}

}  // namespace

/// Where the project's keys and its files are read otherwise than a designer would take them, which would leave a
/// file out, or a kind with its defaults, without a word.
void DataHandler::ReportKeysAndFiles(Ref<QarnProjectAsset> project) const {
    List<std::string> kinds;
    for (const auto& object : settings) {
        if (object) {
            kinds.Add(object->FILENAME());
        }
    }
    List<ProjectFinding> found = KeysReadOtherwise(*project, kinds);
    found.AddRange(FilesReadOtherwise(*project, kinds));
    Tell(project, found);
}

List<Ref<QarnDataFile>> DataHandler::FilesToReadAhead(const QarnProjectAsset& project) {
    std::unordered_set<std::string> keys;
    std::unordered_set<const QarnDataFile*> taken;
    std::unordered_set<std::string> origins;
    List<Ref<QarnDataFile>> files;
    const int listed = std::min(project.keys.Count(), project.data.Count());
    for (int index = 0; index < listed && files.Count() < kSettingsKindCount; ++index) {
        const bool firstUnderKey = keys.insert(project.keys[index]).second;
        const auto& file = project.data[index];
        if (firstUnderKey && file && taken.insert(file.Get()).second &&
            (file->Origin().empty() || origins.insert(file->Origin()).second)) {
            files.Add(file);
        }
    }
    return files;
}

QarnDataType DataHandler::DataTypeOf(const ClassInfo& settingsClass) {
    for (int index = 0; index < kSettingsKindCount; ++index) {
        const auto kind = static_cast<SettingsKind>(index);
        if (&SettingsClassOf(kind) == &settingsClass) {
            return QarnFramework::DataTypeOf(kind);
        }
    }
    return QarnDataType::None;
}

namespace {

constexpr int kDataTypeCount = NamedNumbers(QarnDataType{}).end;

/// The first kind of settings of each data type, or -1: a project's check asks for a registry once for each index.
int FirstKindOf(QarnDataType type) {
    static const std::array<int, kDataTypeCount> kinds = [] {
        std::array<int, kDataTypeCount> first{};
        first.fill(-1);
        for (int index = kSettingsKindCount - 1; index >= 0; --index) {
            const int number = static_cast<int>(QarnFramework::DataTypeOf(static_cast<SettingsKind>(index)));
            if (number >= 0 && number < kDataTypeCount) {
                first[static_cast<std::size_t>(number)] = index;
            }
        }
        return first;
    }();
    const int number = static_cast<int>(type);
    return number >= 0 && number < kDataTypeCount ? kinds[static_cast<std::size_t>(number)] : -1;
}

}  // namespace

Ref<CoreSettings> DataHandler::Get(QarnDataType type) const {
    if (type == QarnDataType::None || type == QarnDataType::Locked) {
        return {};
    }
    const int kind = FirstKindOf(type);
    return kind >= 0 ? settings.GetOr(kind) : Ref<CoreSettings>();
}

DataFileMap DataHandler::GetSaveData(bool encrypt) const {
    DataFileMap files;
    if (Engine::Application::IsEditor()) {
        for (auto object : settings) {
            if (object) {
                object->GetSaveData(files, encrypt);
            }
        }
    }
    return files;
}

DataFileMap DataHandler::GetLoadData() const {
    DataFileMap files;
    if (Engine::Application::IsEditor() && projectAsset) {
        for (auto object : settings) {
            if (object) {
                object->GetLoadData(files, projectAsset);
            }
        }
    }
    return files;
}

void DataHandler::GetGameVariables(List<std::string>& names) const {
    if (Engine::Application::IsEditor() && projectAsset) {
        for (auto object : settings) {
            if (object) {
                object->GetGameVariables(names);
            }
        }
    }
}

List<std::string> DataHandler::GetFileDifferences(const DataFileMap& oldFiles, const DataFileMap& newFiles) {
    List<std::string> keys;
    for (const auto& [key, file] : newFiles) {
        const Ref<QarnDataFile> old = oldFiles.GetOr(key);
        if (!old || !file->CompareTo(old)) {
            keys.Add(key);
        }
    }
    return keys;
}

}  // namespace QarnFramework
