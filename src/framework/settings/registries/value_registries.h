/*
 * Declares the registries for colors, formulas with their types, and requirements, all on the
 * plain Registry, so their entries are not named in each language. The colors alone replace how
 * entries are made.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/fwd.h"
#include "framework/settings/registry.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

class ColorsSettings : public Registry<ColorSetting> {
    QARN_DECLARE(ColorsSettings);

public:
    ColorsSettings();

protected:
    // Both overrides supply an actual color: this one for an entry added by name, the next for the
    // starting entries.
    Ref<BaseData> NewEntry(const std::string& name) override;
    void AddDefaultEntries() override;
};

class FormulaTypesSettings : public Registry<FormulaType> {
    QARN_DECLARE(FormulaTypesSettings);

public:
    FormulaTypesSettings();
};

// Formulas are grouped by the formula types above, through their typeID.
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
