#pragma once

#include "framework/journal/fwd.h"
#include "framework/settings/base_settings.h"

namespace QarnFramework {

/// How the factions feel about each other when a game starts: a symmetric matrix with a row for each faction.
class FactionSympathySettings : public BaseSettings {
    QARN_DECLARE(FactionSympathySettings);

public:
    float min = -1000;
    float max = 1000;
    List<Ref<FactionSympathy>> data;

    FactionSympathySettings();

    std::string FILENAME() override { return "factionSympathy"; }

    /// Clears the diagonal, mirrors the part above it and limits every value.
    void CheckMatrix();

    void DataAdded(QarnDataType type, int index) override;
    void DataRemoved(QarnDataType type, int index, int index2) override;
    void DataMoved(QarnDataType type, bool down, int index, int index2) override;
};

}  // namespace QarnFramework
