#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/saves/custom_storage.h"
#include "framework/game/saves/saves_enums.h"

namespace QarnFramework {

/// Stores plain texts under names that the caller chooses. A name that would leave the folder is refused.
class FileSaveSettings : public BaseData {
    QARN_DECLARE(FileSaveSettings);

public:
    SaveGameType type = SaveGameType::FilePersistentDataPath;
    std::string saveFolder;
    std::string className;
    std::string saveFunctionName;
    std::string loadFunctionName;
    std::string existsFunctionName;
    std::string deleteFunctionName;

    std::string GetInfoText();
    std::string GetSavePath();
    /// False, with a warning, when the text could not be stored; what was stored under the name stays then.
    bool Save(const std::string& fileName, const std::string& data);
    /// Empty when there is no such file.
    std::string Load(const std::string& fileName);
    bool Exists(const std::string& fileName);
    void Delete(const std::string& fileName);
    void LoadCustomFunctions();

private:
    bool IsCustom() const;

    CustomStorage custom;
};

}  // namespace QarnFramework
