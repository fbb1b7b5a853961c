/*
 * Maps the members of several small enumerations onto data kinds, and a simple operator onto a
 * formula operator, by plain switches that keep no state. The simple drop type takes two steps: it
 * becomes a full drop type first and then goes through that type's own switch. A number that
 * matches no member still gets an answer, from the return after the switch or from a default.
 */
#include "framework/core/records/enum_converter.h"

#include "framework/gui/retained/value_display.h"

namespace QarnFramework {

QarnDataType EnumConverter::Convert(ItemDropType type) {
    switch (type) {
        case ItemDropType::Item:
            return QarnDataType::Item;
        case ItemDropType::Weapon:
            return QarnDataType::Weapon;
        case ItemDropType::Armor:
            return QarnDataType::Armor;
        case ItemDropType::Currency:
            return QarnDataType::Currency;
        case ItemDropType::AIBehaviour:
            return QarnDataType::AIBehaviour;
        case ItemDropType::AIRuleset:
            return QarnDataType::AIRuleset;
        case ItemDropType::CraftingRecipe:
            return QarnDataType::CraftingRecipe;
    }
    return QarnDataType::None;
}

QarnDataType EnumConverter::Convert(ItemDropTypeSimple type) {
    // The range is tested first because ConvertFromSimple answers Item for a number that it does
    // not know: a 7 would otherwise come out as the Item data kind, where here it gives None.
    return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 3 ? Convert(ConvertFromSimple(type))
                                                                      : QarnDataType::None;
}

QarnDataType EnumConverter::Convert(UINumberOrigin origin) {
    switch (origin) {
        case UINumberOrigin::AttackAttribute:
            return QarnDataType::AttackAttributes;
        case UINumberOrigin::DefenceAttribute:
            return QarnDataType::DefenceAttributes;
        case UINumberOrigin::StatusValue:
            return QarnDataType::None;
    }
    return QarnDataType::None;
}

QarnDataType EnumConverter::Convert(ActionType type) {
    switch (type) {
        case ActionType::Ability:
            return QarnDataType::Ability;
        case ActionType::Item:
            return QarnDataType::Item;
        // With a default here, a member added to ActionType gives None without the compiler's
        // warning about an unhandled case.
        default:
            return QarnDataType::None;
    }
}

QarnDataType EnumConverter::Convert(EquipSet type) {
    switch (type) {
        case EquipSet::Weapon:
            return QarnDataType::Weapon;
        case EquipSet::Armor:
            return QarnDataType::Armor;
        case EquipSet::None:
            break;
    }
    return QarnDataType::None;
}

ItemDropType EnumConverter::ConvertFromSimple(ItemDropTypeSimple type) {
    switch (type) {
        case ItemDropTypeSimple::Weapon:
            return ItemDropType::Weapon;
        case ItemDropTypeSimple::Armor:
            return ItemDropType::Armor;
        case ItemDropTypeSimple::Currency:
            return ItemDropType::Currency;
        // Leaves the switch to share the return below with numbers that match no member.
        case ItemDropTypeSimple::Item:
            break;
    }
    return ItemDropType::Item;
}

FormulaOperator EnumConverter::Convert(SimpleOperator type) {
    switch (type) {
        case SimpleOperator::Sub:
            return FormulaOperator::Sub;
        case SimpleOperator::Set:
            return FormulaOperator::Set;
        // Add is both a member's own result and the fallback, so an unknown operator still yields
        // a usable one.
        case SimpleOperator::Add:
            break;
    }
    return FormulaOperator::Add;
}

}  // namespace QarnFramework
