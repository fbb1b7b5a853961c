#pragma once

#include "framework/core/records/base_data.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// How a difficulty scales the combatants of one faction.
class DifficultyFaction : public BaseData {
    QARN_DECLARE(DifficultyFaction);

public:
    int factionID = 0;
    List<float> statusMultiplier;
    List<float> atkAttrMultiplier;
    List<float> defAttrMultiplier;

    DifficultyFaction();
};

/// A level of difficulty: how fast time passes, and how strong the factions are.
class Difficulty : public BaseLanguageData {
    QARN_DECLARE(Difficulty);

public:
    float timeFactor = 1;
    float movementFactor = 1;
    float battleFactor = 1;
    float animationFactor = 1;
    List<Ref<DifficultyFaction>> faction;

    using BaseLanguageData::BaseLanguageData;

    /// Empty when the faction is not scaled.
    Ref<DifficultyFaction> GetMultipliers(int factionID);
    std::string GetIconTextCode() override;
};

/// Compares the current difficulty with one or two others.
class DifficultyCheck : public BaseData {
    QARN_DECLARE(DifficultyCheck);

public:
    ValueCheckType type = ValueCheckType::IsEqual;
    int difficulty = 0;
    int difficulty2 = 0;

    void SetData(Ref<DataObject> data) override;

    bool Check();
    std::string ToString();

private:
    void UpgradeOlderCheck(Ref<DataObject> data);
};

}  // namespace QarnFramework
