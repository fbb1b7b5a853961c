#pragma once

#include "framework/settings/registry.h"

namespace QarnFramework {

class ColorsSettings : public Registry<ColorSetting> {
    QARN_DECLARE(ColorsSettings);

public:
    ColorsSettings();

protected:
    Ref<BaseData> NewEntry(const std::string& name) override;
    void AddDefaultEntries() override;
};

class FormulaTypesSettings : public Registry<FormulaType> {
    QARN_DECLARE(FormulaTypesSettings);

public:
    FormulaTypesSettings();
};

class FormulasSettings : public Registry<Formula> {
    QARN_DECLARE(FormulasSettings);

public:
    FormulasSettings();
};

class RequirementsSettings : public Registry<Requirement> {
    QARN_DECLARE(RequirementsSettings);

public:
    RequirementsSettings();
};

}  // namespace QarnFramework
