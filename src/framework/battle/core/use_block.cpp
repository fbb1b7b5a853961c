/*
 * Decides whether an ability or item may not be used for now, and counts down how long that lasts.
 * A block works out its type or root type once, when it is made; IsBlocked then compares what is
 * asked for with that stored value. ReduceTurn and ReduceTime share one remaining time, and the
 * end type decides which of them lowers it.
 */
#include "framework/battle/core/use_block.h"

#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_type.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(UseBlock, Managed) {}

namespace {

int EntryTypeOf(UseBlockType type, int id) {
    return type == UseBlockType::Ability ? Qarn::Abilities()->Get(id)->abilityType : Qarn::Items()->Get(id)->itemType;
}

int RootTypeOf(UseBlockType type, int typeID) {
    return type == UseBlockType::Ability ? Qarn::AbilityTypes()->Get(typeID)->RootType()
                                         : Qarn::ItemTypes()->Get(typeID)->RootType();
}

}  // namespace

// With RootType, `typeID` has to be a root type already, since only the entry's side is walked up
// to its root.
bool IsInScope(UseBlockType type, UseBlockScope scope, int entryID, int entryTypeID, int id, int typeID) {
    switch (scope) {
        case UseBlockScope::Single:
            return entryID == id;
        case UseBlockScope::Type:
            return entryTypeID == typeID;
        case UseBlockScope::RootType:
            return RootTypeOf(type, entryTypeID) == typeID;
        case UseBlockScope::All:
            break;
    }
    return true;
}

UseBlock::UseBlock(UseBlockType type, UseBlockScope scope, int id, float time, EndAfter endType)
    : scope(scope), endType(endType), type(type), id(id), time(time) {
    // Single and All need no type, so `typeID` stays -1 for them and the registries are not asked.
    if (scope == UseBlockScope::Type) {
        typeID = EntryTypeOf(type, id);
    } else if (scope == UseBlockScope::RootType) {
        typeID = RootTypeOf(type, EntryTypeOf(type, id));
    }
}

bool UseBlock::IsBlocked(UseBlockType checkType, int checkID) {
    // Abilities and items have separate registries, so an ID of the other kind must not reach the
    // lookups below.
    if (checkType != type) {
        return false;
    }
    switch (scope) {
        case UseBlockScope::Single:
            return checkID == id;
        case UseBlockScope::Type:
            return EntryTypeOf(type, checkID) == typeID;
        case UseBlockScope::RootType:
            return RootTypeOf(type, EntryTypeOf(type, checkID)) == typeID;
        case UseBlockScope::All:
            return true;
    }
    return false;
}

bool UseBlock::ReduceTurn(Ref<Combatant> combatant) {
    // A block that does not count turns keeps its time here and only reports on it.
    if (endType == EndAfter::Turn) {
        time -= 1.0f;
        combatant->UI()->MarkChangeReuseTime();
    }
    return time <= 0.0f;
}

bool UseBlock::ReduceTime(float deltaTime, Ref<Combatant> combatant) {
    if (endType == EndAfter::Time) {
        time -= deltaTime;
        combatant->UI()->MarkChangeReuseTime();
    }
    return time <= 0.0f;
}

std::string UseBlock::GetReuseTimeText(int decimals) {
    if (endType == EndAfter::None) {
        return {};
    }
    // The last step can take the time below zero: 0.1 less a frame of 0.25 leaves -0.15, which is
    // shown as 0.
    const float left = std::max(time, 0.0f);
    // Only seconds can show decimals; turns, and any other number of decimals, take the project's
    // whole number format.
    if (endType == EndAfter::Time && (decimals == 1 || decimals == 2)) {
        return FormatNumber(left, decimals == 1 ? "0.0" : "0.00");
    }
    return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(ToInt(left));
}

}  // namespace QarnFramework
