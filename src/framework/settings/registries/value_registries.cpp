/*
 * Sets up the registries for colors, formula types, formulas and requirements, each described by
 * its file, label and default names. Only the colors make their own entries, because a color needs
 * a value as well as a name.
 */
#include "framework/settings/registries/value_registries.h"

#include "framework/values/variables/color_setting.h"

namespace QarnFramework {

QARN_CLASS(ColorsSettings, Registry<ColorSetting>) {}

// The two names match the entries that AddDefaultEntries makes, in the same order.
ColorsSettings::ColorsSettings()
    : Registry({.file = "colorSettings", .label = "ColorSetting", .defaults = {"Default Text", "Default Shadow"}}) {}

QARN_CLASS(FormulaTypesSettings, Registry<FormulaType>) {}

FormulaTypesSettings::FormulaTypesSettings()
    : Registry({.file = "formulaTypes", .label = "Formula Type", .defaults = {"Default Type"}}) {}

QARN_CLASS(FormulasSettings, Registry<Formula>) {}

FormulasSettings::FormulasSettings()
    : Registry({.file = "formulas",
                .label = "Formula",
                .defaults = {"Default Formula"},
                .typeField = "typeID",
                .typeKind = QarnDataType::FormulaType}) {}

QARN_CLASS(RequirementsSettings, Registry<Requirement>) {}

RequirementsSettings::RequirementsSettings()
    : Registry({.file = "requirements",
                .label = "Requirement",
                .defaults = {"No Requirement"},
                .added = "New Requirement"}) {}

// A new color starts as opaque white, whatever its name.
Ref<BaseData> ColorsSettings::NewEntry(const std::string& name) {
    return Make<ColorSetting>(name, Color{1, 1, 1, 1});
}

// Text is added before shadow, so in an empty registry white text is index 0 and black shadow
// index 1.
void ColorsSettings::AddDefaultEntries() {
    data.Add(Make<ColorSetting>("Default Text", Color{1, 1, 1, 1}));
    data.Add(Make<ColorSetting>("Default Shadow", Color{0, 0, 0, 1}));
}

}  // namespace QarnFramework
