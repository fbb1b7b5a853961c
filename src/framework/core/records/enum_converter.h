#pragma once

#include "framework/battle/actions/actions_enums.h"
#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/core/data_type.h"
#include "framework/core/enums.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

enum class UINumberOrigin : int;

/// Turns the kinds that other enumerations name into data kinds, by meaning: the numbers differ.
class EnumConverter {
public:
    EnumConverter() = delete;

    /// `None` for what names no registry.
    static QarnDataType Convert(ItemDropType type);
    static QarnDataType Convert(ItemDropTypeSimple type);
    static QarnDataType Convert(ActionType type);
    static QarnDataType Convert(EquipSet type);
    /// The attributes that a slider shows; `None` for a status value, which is no attribute.
    static QarnDataType Convert(UINumberOrigin origin);
    /// `Item` for a value that names no member.
    static ItemDropType ConvertFromSimple(ItemDropTypeSimple type);
    /// `Add` for a value that names no member.
    static FormulaOperator Convert(SimpleOperator type);
};

}  // namespace QarnFramework
