#include "framework/settings/registries/value_registries.h"

namespace QarnFramework {

ColorsSettings::ColorsSettings()
    : Registry({.file = "colorSettings", .label = "ColorSetting", .defaults = {"Default Text", "Default Shadow"}}) {}

FormulaTypesSettings::FormulaTypesSettings()
    : Registry({.file = "formulaTypes", .label = "Formula Type", .defaults = {"Default Type"}}) {}

FormulasSettings::FormulasSettings()
    : Registry({.file = "formulas",
                .label = "Formula",
                .defaults = {"Default Formula"},
                .typeField = "typeID",
                .typeKind = QarnDataType::FormulaType}) {}

RequirementsSettings::RequirementsSettings()
    : Registry({.file = "requirements",
                .label = "Requirement",
                .defaults = {"No Requirement"},
                .added = "New Requirement"}) {}

}  // namespace QarnFramework
