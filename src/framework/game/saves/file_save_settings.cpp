#include "framework/game/saves/file_save_settings.h"

#include "engine/storage/files.h"
#include "foundation/byte_order_mark.h"
#include "framework/game/saves/save_store.h"

namespace QarnFramework {

QARN_CLASS(FileSaveSettings, BaseData) {
    QARN_STORED(type, saveFolder, className, saveFunctionName, loadFunctionName, existsFunctionName,
                deleteFunctionName);
    QARN_MEANS(type,
               "Where the file is kept: in the player's folder, the game's folder, the preferences, or by the methods "
               "of `className`; a web player always uses the preferences.");
    QARN_MEANS(saveFolder, "With a folder `type`, the folder below that location that holds the file.");
    QARN_MEANS(className, "With the Custom `type`, the class whose static methods write, read, find and delete it.");
    QARN_MEANS(saveFunctionName, "With the Custom `type`, the method of `className` that writes the file's text.");
    QARN_MEANS(loadFunctionName, "With the Custom `type`, the method of `className` that reads the file's text.");
    QARN_MEANS(existsFunctionName,
               "With the Custom `type`, the method of `className` that says whether the file is there.");
    QARN_MEANS(deleteFunctionName, "With the Custom `type`, the method of `className` that deletes the file.");
}

namespace {

/// A platform without files keeps these texts in the preference store too.
SaveStore StoreOf(SaveGameType type, const std::string& folder) {
    return SaveStore(SaveStore::Effective(type), folder, "fileSettings.saveFolder", "fileName");
}

}  // namespace

std::string FileSaveSettings::GetInfoText() {
    switch (type) {
        case SaveGameType::PreferenceStore:
            return "PreferenceStore";
        case SaveGameType::FilePersistentDataPath:
            return "FilePersistentDataPath";
        case SaveGameType::Custom:
            return "Custom";
        case SaveGameType::FileDataPath:
            return "FileDataPath";
    }
    return "";
}

std::string FileSaveSettings::GetSavePath() {
    return SaveStore::FolderPath(type, saveFolder, "fileSettings.saveFolder");
}

void FileSaveSettings::LoadCustomFunctions() {
    custom.Find(className, saveFunctionName, loadFunctionName, existsFunctionName, deleteFunctionName,
                Value(std::string()));
}

bool FileSaveSettings::IsCustom() const {
    return SaveStore::Effective(type) == SaveGameType::Custom;
}

bool FileSaveSettings::Save(const std::string& fileName, const std::string& data) {
    try {
        if (IsCustom()) {
            LoadCustomFunctions();
            custom.Save(Value(fileName), data);
        } else {
            StoreOf(type, saveFolder).Write(fileName, data);
        }
        return true;
    } catch (const std::exception& error) {
        LogWarning(std::string(IsCustom()
                                   ? "Error occured calling custom save function: "
                                   : "The text could not be stored as '" + Engine::Files::Shown(fileName) + "': ") +
                   error.what());
        return false;
    }
}

std::string FileSaveSettings::Load(const std::string& fileName) {
    if (!Exists(fileName)) {
        return "";
    }
    try {
        if (IsCustom()) {
            return custom.Load(Value(fileName)).value_or("");
        }
        // An editor may begin a stored text with a mark, which is no part of it.
        return std::string(WithoutByteOrderMark(StoreOf(type, saveFolder).Read(fileName)));
    } catch (const std::exception& error) {
        LogWarning(std::string(IsCustom()
                                   ? "Error occured while calling custom load function: "
                                   : "The text stored as '" + Engine::Files::Shown(fileName) + "' cannot be read: ") +
                   error.what());
        return "";
    }
}

bool FileSaveSettings::Exists(const std::string& fileName) {
    try {
        if (IsCustom()) {
            LoadCustomFunctions();
            return custom.Exists(Value(fileName));
        }
        return StoreOf(type, saveFolder).Exists(fileName);
    } catch (const std::exception& error) {
        LogWarning(std::string(IsCustom() ? "Error occured while calling custom file exists function: "
                                          : "No text can be stored as '" + Engine::Files::Shown(fileName) + "': ") +
                   error.what());
        return false;
    }
}

void FileSaveSettings::Delete(const std::string& fileName) {
    if (!Exists(fileName)) {
        return;
    }
    try {
        if (IsCustom()) {
            custom.Delete(Value(fileName));
        } else {
            StoreOf(type, saveFolder).Delete(fileName);
        }
    } catch (const std::exception& error) {
        LogWarning(std::string(IsCustom() ? "Error occured while calling custom delete function: "
                                          : "The text stored as '" + Engine::Files::Shown(fileName) +
                                                "' cannot be deleted: ") +
                   error.what());
    }
}

}  // namespace QarnFramework
