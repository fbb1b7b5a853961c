#pragma once

#include "framework/core/project/core_settings.h"

namespace QarnFramework {

/// Settings whose references follow when the project's lists are edited. Derive from this for a single settings file,
/// which needs only its fields and `FILENAME`; a list of entries is a `Registry` or a `LanguageRegistry`.
class BaseSettings : public CoreSettings {
    QARN_DECLARE(BaseSettings);

public:
    void SetRealIDs() override {}
    int Count() override { return 0; }
    std::string GetName(int) override { return {}; }
    List<std::string> GetNames(bool) override { return {}; }
    int Add() override { return -1; }
    int Copy(int) override { return -1; }
    void Remove(int) override {}
    void Move(int, bool) override {}

    void DataLoaded() override;
    void DataAdded(QarnDataType type, int index) override;
    void DataRemoved(QarnDataType type, int index, int index2) override;
    void DataMoved(QarnDataType type, bool down, int index, int index2) override;
};

}  // namespace QarnFramework
