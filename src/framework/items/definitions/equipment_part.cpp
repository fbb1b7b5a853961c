/*
 * Decides on which parts a piece can be worn, whether locks stand in the way and whether it may
 * come off again. The flag lists are indexed by part ID, and a Single set is judged by one part
 * where a Multi set is judged by all its marked parts. AllMarked and SinglePart carry that
 * difference for the lock and unequip tests. The full test for a combatant goes from the part's
 * flag to the combatant's equipment and then to the locks.
 */
#include "framework/items/definitions/equipment_part.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(EquipableOn, BaseData) {
    QARN_STORED_WITH(equipPart, Per(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockPart, Per(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockViewer, Per(QarnDataType::EquipmentPart));
    QARN_STORED(equipType);
    QARN_MEANS(equipPart,
               "The equipment parts the piece can be worn on, one flag for each part; with `equipType` Multi it "
               "takes all the marked parts at once.");
    QARN_MEANS(blockPart,
               "Parts that wearing the piece blocks, one flag for each part; a locked one among them keeps it from "
               "being put on.");
    QARN_MEANS(blockViewer, "Parts whose equipment viewers show nothing while the piece is worn.");
    QARN_MEANS(equipType,
               "Single: the piece fills one of the marked parts; Multi: it fills all the marked parts at once.");
}

QARN_CLASS(EquipmentPart, BaseLanguageData) {
    QARN_STORED(hidden, allowUnequip, contribute);
    QARN_MEANS(hidden, "Equipment menus leave the part out; what is worn there stays worn.");
    QARN_MEANS(allowUnequip,
               "What is worn on the part can be taken off; off, only a change that forces it removes it, and "
               "equipment menus offer no taking off.");
    QARN_MEANS(contribute,
               "What is worn on the part counts for the wearer: its bonuses, abilities, base attacks, animations, "
               "sounds and the parts it adds or blocks; off, it is only worn.");
}

// Part 3 gives "#equipmentpart.icon3#".
std::string EquipmentPart::GetIconTextCode() {
    return "#equipmentpart.icon" + std::to_string(ID()) + "#";
}

// A new set has one flag for each part that the project has now.
EquipableOn::EquipableOn()
    : equipPart(List<bool>::Filled(Qarn::Count(QarnDataType::EquipmentPart), false)),
      blockPart(equipPart),
      blockViewer(equipPart) {}

namespace {

/// Each part marked in the flags, in order, until `visit` answers false; false when it did.
template <class Visit>
bool AllMarked(const List<bool>& flags, Visit visit) {
    // With no flag set, `visit` is not called and the answer is true, so an empty set passes
    // whatever is asked of it.
    for (int part = 0; part < flags.Count(); ++part) {
        if (flags[part] && !visit(part)) {
            return false;
        }
    }
    return true;
}

/// The part that a single set stands for: the one asked, when the set marks it, else the set's first.
int SinglePart(const List<bool>& flags, int partID, bool& marked) {
    // Only an ID outside the list falls back to the first marked part. For {false, true, true}, -1
    // gives part 1 with `marked` true, while 0 gives part 0 with `marked` false. With nothing
    // marked the result is -1, so callers must look at `marked` before using the part.
    if (!flags.HasIndex(partID)) {
        const int first = flags.IndexOf(true);
        marked = first >= 0;
        return first;
    }
    marked = flags[partID];
    return partID;
}

}  // namespace

bool EquipableOn::IsEquipable(const List<bool>& parts) {
    // Single needs one part in common, Multi needs all of its own parts offered. With `equipPart`
    // {true, true, false} and `parts` {true, false, true}, Single succeeds at part 0 and Multi
    // fails at part 1. An empty `parts` fails Single but passes Multi.
    if (IsSingle()) {
        for (int part = 0; part < parts.Count(); ++part) {
            // The two lists may differ in length, so a part beyond the end of `equipPart` counts
            // as not marked.
            if (parts[part] && equipPart.GetOr(part, false)) {
                return true;
            }
        }
        return false;
    }
    return parts.IsEmpty() || AllMarked(equipPart, [&](int part) { return parts.GetOr(part, false); });
}

bool EquipableOn::IsEquipableOn(int partID) {
    return equipPart.GetOr(partID, false);
}

bool EquipableOn::IsEquipableOn(int partID, Ref<Combatant> combatant) {
    // The order matters: CanEquip turns a null combatant into false before CheckLockedParts would
    // dereference it.
    return IsEquipableOn(partID) && CanEquip(combatant) && CheckLockedParts(partID, combatant);
}

bool EquipableOn::CanEquip(Ref<Combatant> combatant) {
    return combatant && combatant->Equipment()->CanEquip(equipType, equipPart);
}

bool EquipableOn::IsBlocked(int partID) {
    return blockPart.GetOr(partID, false);
}

bool EquipableOn::CheckAllowUnequip(int partID) {
    auto parts = Qarn::EquipmentParts();
    auto allows = [&](int part) {
        auto setting = parts->data.GetOr(part);
        // A part without a record in the registry does not hold the piece back.
        return !setting || setting->allowUnequip;
    };
    // A single part that forbids taking off keeps the whole Multi piece on, since it leaves all
    // its parts together.
    if (IsMulti()) {
        return AllMarked(equipPart, allows);
    }
    bool marked = false;
    const int part = SinglePart(equipPart, partID, marked);
    // An unmarked part has nothing of this set to hold, so it allows taking off.
    return !marked || allows(part);
}

bool EquipableOn::CheckLockedParts(int partID, Ref<Combatant> combatant) {
    // The combatant must not be null here.
    auto equipment = combatant->Equipment();
    auto unlocked = [&](int part) { return !equipment->IsPartLocked(part); };
    if (IsMulti()) {
        if (!AllMarked(equipPart, unlocked)) {
            return false;
        }
    } else {
        bool marked = false;
        const int part = SinglePart(equipPart, partID, marked);
        if (marked && !unlocked(part)) {
            return false;
        }
    }
    // Blocked parts are tested for both types: a piece for part 0 that blocks part 2 is refused
    // while part 2 is locked, even when part 0 is free.
    return AllMarked(blockPart, unlocked);
}

// Adds to the list without clearing it and skips parts already there, so the results of several
// pieces can be gathered in one list.
void EquipableOn::GetBlockedViewers(List<int>& list) {
    for (int part = 0; part < blockViewer.Count(); ++part) {
        if (blockViewer[part] && !list.Contains(part)) {
            list.Add(part);
        }
    }
}

}  // namespace QarnFramework
