#include "framework/core/project/core_settings.h"

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_file_reading.h"
#include "framework/core/data/data_object.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/records/data_serializer.h"

namespace QarnFramework {

QARN_CLASS(CoreSettings, BaseData) {}

namespace {

/// What a data file holds. Whatever came before damage is kept, so that the rest of the project still starts.
Ref<DataObject> ReadSettingsFile(Ref<QarnDataFile> file, const std::string& key) {
    try {
        return file->ToDataObjectNamed(key);
    } catch (const std::exception& error) {
        LogError("The data file '" + key + "' can't be read and is left out: " + error.what());
        return Make<DataObject>();
    }
}

/// A file that the project lists and that holds no data at all, as one cut to nothing: its settings are the defaults.
void WarnIfBlank(Ref<QarnProjectAsset> project, Ref<QarnDataFile> file, const std::string& key) {
    // A key without a file of its own is told of with the project's keys.
    if (!project->data.GetOr(project->keys.IndexOf(key))) {
        return;
    }
    // Enciphered text is Base64, which has no tags to look for.
    if (file->encrypted ? file->xmlData.empty() : file->xmlData.find('<') == std::string::npos) {
        LogWarning(file->Origin() + ": the file is empty, so the " + key + " settings are the defaults");
    }
}

}  // namespace

void CoreSettings::LoadProject(Ref<QarnProjectAsset> project) {
    const std::string key = FILENAME();
    const auto file = project->GetData(key);
    origin = file->Origin();
    WarnIfBlank(project, file, key);
    const DataFileReading reading(file);
    SetData(ReadSettingsFile(file, key));
}

void CoreSettings::GetSaveData(OrderedMap<std::string, Ref<QarnDataFile>>& files, bool encrypt) {
    const std::string key = FILENAME();
    auto file = GetData()->GetDataFile(key, encrypt);
    if (!file->IsEmpty()) {
        files.TryAdd(key, file);
    }
}

void CoreSettings::GetLoadData(OrderedMap<std::string, Ref<QarnDataFile>>& files, Ref<QarnProjectAsset> project) {
    if (!project) {
        return;
    }
    const std::string key = FILENAME();
    auto file = project->GetData(key);
    if (!file->IsEmpty()) {
        files.TryAdd(key, file);
    }
}

void CoreSettings::SetRealIDs(const List<Ref<BaseIndexData>>& entries) {
    for (int index = 0; index < entries.Count(); ++index) {
        if (entries[index]) {
            entries[index]->SetRealID(index);
        }
    }
}

void CoreSettings::GetGameVariables(List<std::string>& names) {
    DataSerializer::GetGameVariables(this, names);
}

}  // namespace QarnFramework
