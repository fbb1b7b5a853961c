#include "framework/core/project/data_handler.h"

#include <mutex>

#include "engine/assets/assets.h"
#include "engine/runtime/application.h"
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
    const FilesReadAhead readAhead(*project);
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
    ReportUnknownKinds(project);
    if (InEditMode()) {
        for (auto object : settings) {
            if (object) {
                object->DataLoaded();
            }
        }
    }
    DataHelper::CheckReferences(settings, *project, FilesReadAhead::Threads() + 1);
}

/// A key that no kind of settings has is a misspelt kind, whose file would otherwise be left out without a word.
void DataHandler::ReportUnknownKinds(Ref<QarnProjectAsset> project) const {
    const auto isKind = [&](const std::string& key) {
        return settings.Any([&](const Ref<CoreSettings>& object) { return object && object->FILENAME() == key; });
    };
    for (int index = 0; index < project->keys.Count(); ++index) {
        if (const std::string& key = project->keys[index]; !isKind(key)) {
            const auto file = project->data.GetOr(index);
            const std::string path = Engine::Assets::PathOf(project);
            LogError((path.empty() ? "The project '" + project->Name() + "'" : path) +
                     ": no kind of settings is called '" + key + "', so " + (file ? file->Origin() : "its file") +
                     " is not read");
        }
    }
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
