/*
 * Implements the single conditions at the leaves of a requirement tree: equipment, attributes,
 * class, death, level, status effects and status values. Each type reads its record, upgrading
 * older keys after the base read, then answers Check from the combatant's current state, and some
 * answer from previewed values or by what the bestiary reveals. Listen takes a flag for adding or
 * removing and subscribes to the events that belong to the tested state. The types dereference the
 * combatant directly, so it must not be null. Shared helpers hold the equipment, effect and
 * bestiary logic.
 */
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/def_attr_id.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/values/requirements/requirement_types.h"
#include "framework/values/requirements/status_changed.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Requirements {

namespace {

/// The equipment part keys that the four equipment requirements share.
template <class Self>
void DescribeEquipmentPartMeanings(Foundation::ClassBuilder& builder) {
    QARN_MEANS(checkEquipmentPart, "Only the equipment part `equipmentPartID` is searched; off, every part.");
    QARN_MEANS(equipmentPartID, "The equipment part searched, with `checkEquipmentPart` on.");
}

}  // namespace

// The armour and weapon types come in pairs that differ in the set searched and in the id field. A
// key added to one usually belongs in its counterpart too, and in its SetData if older records
// named it differently.
QARN_CLASS(ArmorItemTypeRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(useSubTypes, isEquipped, checkEquipmentPart);
    QARN_STORED_WITH(equipmentPartID, Id(QarnDataType::EquipmentPart));
    QARN_MEANS(itemTypeID, "The item type looked for among the armours the combatant has equipped.");
    QARN_MEANS(useSubTypes, "An armour of a type below `itemTypeID` counts too; off, only that type itself.");
    QARN_MEANS(isEquipped, "On, met when such an armour is equipped; off, when none is.");
    DescribeEquipmentPartMeanings<Self>(builder);
}

QARN_CLASS(ArmorRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(armorID, Id(QarnDataType::Armor));
    QARN_STORED(level, isEquipped, checkEquipmentPart);
    QARN_STORED_WITH(equipmentPartID, Id(QarnDataType::EquipmentPart));
    QARN_MEANS(armorID, "The armour looked for among what the combatant has equipped, at `level` or higher.");
    QARN_MEANS(level, "The lowest level of `armorID` that counts.");
    QARN_MEANS(isEquipped, "On, met when that armour is equipped; off, when it is not.");
    DescribeEquipmentPartMeanings<Self>(builder);
}

QARN_CLASS(WeaponItemTypeRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(useSubTypes, isEquipped, checkEquipmentPart);
    QARN_STORED_WITH(equipmentPartID, Id(QarnDataType::EquipmentPart));
    QARN_MEANS(itemTypeID, "The item type looked for among the weapons the combatant has equipped.");
    QARN_MEANS(useSubTypes, "A weapon of a type below `itemTypeID` counts too; off, only that type itself.");
    QARN_MEANS(isEquipped, "On, met when such a weapon is equipped; off, when none is.");
    DescribeEquipmentPartMeanings<Self>(builder);
}

QARN_CLASS(WeaponRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(weaponID, Id(QarnDataType::Weapon));
    QARN_STORED(level, isEquipped, checkEquipmentPart);
    QARN_STORED_WITH(equipmentPartID, Id(QarnDataType::EquipmentPart));
    QARN_MEANS(weaponID, "The weapon looked for among what the combatant has equipped, at `level` or higher.");
    QARN_MEANS(level, "The lowest level of `weaponID` that counts.");
    QARN_MEANS(isEquipped, "On, met when that weapon is equipped; off, when it is not.");
    DescribeEquipmentPartMeanings<Self>(builder);
}

QARN_CLASS(AttackAttributeRequirementType, BaseStatusRequirementType) {
    QARN_STORED(selection, getValue, check);
    QARN_MEANS(selection, "The attack attribute and which of its values is tested.");
    QARN_MEANS(getValue,
               "Which value of the attribute `check` is made on: the current, base, lowest, highest or start value.");
    QARN_MEANS(check, "The comparison the attribute's value must pass.");
}

QARN_CLASS(DefenceAttributeRequirementType, BaseStatusRequirementType) {
    QARN_STORED(selection, checkValue, getValue, check);
    QARN_MEANS(selection, "The defence attribute and which of its values is tested.");
    QARN_MEANS(checkValue,
               "`check` is made on the chosen value of the attribute; off, met when the attribute's current choice is "
               "the one `selection` names.");
    QARN_MEANS(getValue, "Which value of the attribute `check` is made on, with `checkValue` on.");
    QARN_MEANS(check, "The comparison the attribute's value must pass, with `checkValue` on.");
}

QARN_CLASS(ClassRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(checkClass, Id(QarnDataType::Class));
    QARN_STORED(isClass);
    QARN_MEANS(checkClass, "The class the combatant is tested for.");
    QARN_MEANS(isClass, "On, met when the combatant's class is `checkClass`; off, when it is another.");
}

QARN_CLASS(DeathRequirementType, BaseStatusRequirementType) {
    QARN_STORED(isDead, deadScope);
    QARN_MEANS(isDead, "On, met when those `deadScope` names are dead; off, when they are not.");
    QARN_MEANS(deadScope,
               "Whose death is tested: the combatant itself, or that part of its group, of which every member must be "
               "dead; the requirement is tested again only when the combatant's own death state changes.");
}

QARN_CLASS(LevelRequirementType, BaseStatusRequirementType) {
    QARN_STORED(check, classLevel, checkDefinedClassLevel);
    QARN_STORED_WITH(useClass, Id(QarnDataType::Class));
    QARN_MEANS(check, "The comparison the level must pass.");
    QARN_MEANS(classLevel, "The class level is tested; off, the combatant's own level.");
    QARN_MEANS(checkDefinedClassLevel,
               "With `classLevel`, the level the combatant reached in the class `useClass` is tested; off, the level "
               "of its current class.");
    QARN_MEANS(useClass, "The class whose level is tested, with `classLevel` and `checkDefinedClassLevel` on.");
}

QARN_CLASS(StatusEffectRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(statusEffectID, Id(QarnDataType::StatusEffect));
    QARN_STORED(applied, checkStacked, check);
    QARN_MEANS(statusEffectID, "The status effect looked for on the combatant.");
    QARN_MEANS(applied, "On, met when the effect is on the combatant; off, when it is not.");
    QARN_MEANS(checkStacked, "`check` must also pass on how often the effect is stacked.");
    QARN_MEANS(check, "The comparison the effect's stack count must pass, with `checkStacked` on.");
}

QARN_CLASS(StatusEffectTypeRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(effectTypeID, Id(QarnDataType::StatusEffectType));
    QARN_STORED(isApplied, checkCount, check);
    QARN_MEANS(effectTypeID, "The status effect type looked for among the effects on the combatant.");
    QARN_MEANS(isApplied, "On, met when an effect of that type is on the combatant; off, when none is.");
    QARN_MEANS(checkCount,
               "With `isApplied`, `check` is made on how many effects of that type are on the combatant in place of "
               "any one.");
    QARN_MEANS(check, "The comparison the number of such effects must pass, with `isApplied` and `checkCount` on.");
}

QARN_CLASS(StatusValueRequirementType, BaseStatusRequirementType) {
    QARN_STORED_WITH(statusValueID, Id(QarnDataType::StatusValue));
    QARN_STORED(getValue, compareWithOther, otherCheckType);
    QARN_STORED_WITH(otherStatusValueID, Id(QarnDataType::StatusValue));
    QARN_STORED(otherGetValue);
    QARN_STORED_WITH(otherStatusValueID2, Id(QarnDataType::StatusValue));
    QARN_STORED(otherGetValue2, setter, check);
    QARN_MEANS(statusValueID, "The combatant's status value tested.");
    QARN_MEANS(getValue,
               "Which of its numbers is tested: the current, base, lowest, highest, shown or previewed value; a "
               "preview of a choice always tests the previewed value.");
    QARN_MEANS(compareWithOther,
               "The value is compared by `otherCheckType` with the combatant's own `otherStatusValueID` in place of "
               "`check`.");
    QARN_MEANS(otherCheckType,
               "With `compareWithOther`, how the value is compared with the other status value (or between it and "
               "`otherStatusValueID2` for a range).");
    QARN_MEANS(otherStatusValueID, "With `compareWithOther`, the combatant's status value compared with.");
    QARN_MEANS(otherGetValue, "Which number of `otherStatusValueID` is compared with.");
    QARN_MEANS(otherStatusValueID2,
               "With `compareWithOther` and a range `otherCheckType`, the status value that is the range's upper end.");
    QARN_MEANS(otherGetValue2, "Which number of `otherStatusValueID2` is the range's upper end.");
    QARN_MEANS(setter,
               "Value tests the number as it is; Percent tests it as a percentage of the value's highest, also when "
               "compared with another status value's plain number.");
    QARN_MEANS(check,
               "Without `compareWithOther`, the comparison the value must pass; its numbers are worked out for "
               "the combatant.");
}

namespace {

/// What the player's bestiary knows of the combatant; none without an entry.
Ref<BestiaryEntry> EntryOf(Ref<Combatant> combatant) {
    auto bestiary = Qarn::Game()->Bestiary();
    // The bestiary itself may be missing, which counts the same as a combatant without an entry:
    // nothing is revealed.
    return bestiary.IsNull() ? Ref<BestiaryEntry>() : bestiary->GetEntry(combatant);
}

/// A complete entry reveals everything; an incomplete one what `known` says.
template <class Known>
bool Revealed(Ref<Combatant> combatant, Known known) {
    auto entry = EntryOf(combatant);
    // The order matters: a missing entry is ruled out before it is dereferenced, and a complete
    // one passes without `known` being asked.
    return !entry.IsNull() && (entry->IsComplete() || known(*entry->status));
}

bool EquipmentRevealed(Ref<Combatant> combatant) {
    return Revealed(combatant, [](BestiaryStatus& status) { return status.equipment; });
}

// An index outside the lists counts as not known, so an attribute the entry holds no data for
// stays hidden.
bool AttributeKnown(const List<Ref<BestiaryAttribute>>& attributes, int index, int subIndex) {
    auto attribute = attributes.GetOr(index);
    return !attribute.IsNull() && attribute->attribute.GetOr(subIndex, false);
}

void ListenToEquipment(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    // The callback is built anew on each call, so a removal can only match on the listener and the
    // method bound. Passing a different listener than when adding would leave the old subscription
    // in place.
    const Callback<void(Ref<Combatant>)> entry = QARN_BIND(listener, EquipmentChanged);
    if (add) {
        combatant->Equipment()->Changed() += entry;
    } else {
        combatant->Equipment()->Changed() -= entry;
    }
}

bool TypeEquipped(Ref<Combatant> combatant, EquipSet set, bool useSubTypes, int itemTypeID, bool checkPart,
                  int partID) {
    // The part id -1 stands for no restriction, so `partID` has no effect while `checkPart` is
    // off.
    return combatant->Equipment()->IsTypeEquipped(set, useSubTypes, itemTypeID, checkPart ? partID : -1);
}

bool Equipped(Ref<Combatant> combatant, EquipSet set, int id, int level, bool checkPart, int partID) {
    // Uses -1 for every part, as TypeEquipped does. The level is a minimum, not an exact match.
    return combatant->Equipment()->IsEquipped(set, id, level, checkPart ? partID : -1);
}

// Both events are needed: gaining an effect can meet a requirement that asks for it and break one
// that asks for its absence, and losing it does the reverse.
void ListenToEffects(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    auto effects = combatant->Status()->Effects();
    const Callback<void(Ref<Combatant>, Ref<StatusEffect>)> entry = QARN_BIND(listener, StatusEffectChanged);
    if (add) {
        effects->Added() += entry;
        effects->Removed() += entry;
    } else {
        effects->Added() -= entry;
        effects->Removed() -= entry;
    }
}

// One living member is enough for false. Null entries are skipped, and a list without members
// counts as all dead.
bool AllDead(const List<Ref<Combatant>>& members) {
    for (auto member : members) {
        if (member && !member->Status()->IsDead()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Equipment

void ArmorItemTypeRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    // Runs after the base read, so that an id taken from an older key is not overwritten by it.
    UpgradeSelectionID(data, itemTypeID);
}

bool ArmorItemTypeRequirementType::Check(Ref<Combatant> combatant) {
    // Comparing with `isEquipped` covers both directions in one step. With a matching armour
    // equipped the left side is true, which passes with the flag on and fails with it off; with
    // none equipped it is the other way round.
    return TypeEquipped(combatant, EquipSet::Armor, useSubTypes, itemTypeID, checkEquipmentPart, equipmentPartID) ==
           isEquipped;
}

// Unrevealed equipment fails whatever `isEquipped` says. Otherwise a requirement for armour that
// is not worn would pass and give away something the player has not learned.
bool ArmorItemTypeRequirementType::CheckBestiary(Ref<Combatant> combatant) {
    return EquipmentRevealed(combatant) && Check(combatant);
}

// Subscribes to the equipment as a whole, even when a single part is searched, so the listener is
// also called for changes on other parts.
void ArmorItemTypeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToEquipment(combatant, listener, add);
}

void ArmorRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, armorID);
}

bool ArmorRequirementType::Check(Ref<Combatant> combatant) {
    // The level is part of the match, so with `isEquipped` off an armour below the level counts as
    // not equipped. With `level` 3 and that armour worn at level 2, the search finds nothing and
    // the requirement is met.
    return Equipped(combatant, EquipSet::Armor, armorID, level, checkEquipmentPart, equipmentPartID) == isEquipped;
}

// The bestiary keeps one flag for the whole equipment, so knowing the equipment reveals each part
// and the level too.
bool ArmorRequirementType::CheckBestiary(Ref<Combatant> combatant) {
    return EquipmentRevealed(combatant) && Check(combatant);
}

void ArmorRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToEquipment(combatant, listener, add);
}

void WeaponItemTypeRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, itemTypeID);
}

bool WeaponItemTypeRequirementType::Check(Ref<Combatant> combatant) {
    // Same test as for armour item types, made on the weapon set; an armour of the same item type
    // does not count here.
    return TypeEquipped(combatant, EquipSet::Weapon, useSubTypes, itemTypeID, checkEquipmentPart, equipmentPartID) ==
           isEquipped;
}

bool WeaponItemTypeRequirementType::CheckBestiary(Ref<Combatant> combatant) {
    return EquipmentRevealed(combatant) && Check(combatant);
}

void WeaponItemTypeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToEquipment(combatant, listener, add);
}

void WeaponRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, weaponID);
}

bool WeaponRequirementType::Check(Ref<Combatant> combatant) {
    // With `level` 2 and `isEquipped` on, the weapon at level 1 fails while the same weapon at
    // level 2 or 5 passes.
    return Equipped(combatant, EquipSet::Weapon, weaponID, level, checkEquipmentPart, equipmentPartID) == isEquipped;
}

bool WeaponRequirementType::CheckBestiary(Ref<Combatant> combatant) {
    return EquipmentRevealed(combatant) && Check(combatant);
}

void WeaponRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToEquipment(combatant, listener, add);
}

// Attributes

void AttackAttributeRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    // Older records kept the two indices, the kind of value and the comparison as flat keys. They
    // are copied into the nested `selection` and `check` after the base read, which would
    // otherwise have the last word.
    data->Get("selectionID", selection->index);
    data->Get("selectionID2", selection->subIndex);
    data->Get("attrGetValue", getValue);
    check->UpgradeFloat(data, "comparison", "value");
}

bool AttackAttributeRequirementType::Check(Ref<Combatant> combatant) {
    auto attribute = combatant->Status()->GetAttackAttribute(selection->index);
    // The combatant goes along to the comparison as well, because the numbers it compares with can
    // be worked out for that combatant.
    return check->Check(attribute->GetTypeValue(selection->subIndex, getValue), combatant);
}

bool AttackAttributeRequirementType::CheckPreview(Ref<Combatant> combatant) {
    auto attribute = combatant->Status()->GetAttackAttribute(selection->index);
    // The previewed value takes the place of whichever number `getValue` names, so that setting
    // has no effect in a preview.
    return check->Check(attribute->GetPreviewValue(selection->subIndex), combatant);
}

// The bestiary decides only whether the answer may be given. Once the attribute is known, the
// ordinary Check runs on the combatant's current values.
bool AttackAttributeRequirementType::CheckBestiary(Ref<Combatant> combatant) {
    return Revealed(combatant,
                    [&](BestiaryStatus& status) {
                        return AttributeKnown(status.attackAttribute, selection->index, selection->subIndex);
                    }) &&
           Check(combatant);
}

void AttackAttributeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    // The event belongs to the attribute, which holds several values, so the listener can also be
    // called when a value other than the one at `subIndex` changes.
    Toggle(combatant->Status()->GetAttackAttribute(selection->index)->Changed(),
           QARN_BIND(listener, AttackAttributeChanged), add);
}

void DefenceAttributeRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    data->Get("selectionID", selection->index);
    data->Get("selectionID2", selection->subIndex);
    data->Get("checkDefAttrVal", checkValue);
    data->Get("attrGetValue", getValue);
    check->UpgradeFloat(data, "comparison", "value");
}

// Shared by Check and CheckPreview, so that the choice between the two modes is made in one place.
// `subIndex` has two uses: with `checkValue` on it picks the number to compare, and with it off it
// is the choice the attribute must currently have. A `subIndex` of 2 thus reads the value at 2 in
// the first mode and passes only for a current id of 2 in the second.
bool DefenceAttributeRequirementType::Test(Ref<Combatant> combatant, bool preview) {
    auto status = combatant->Status();
    if (checkValue) {
        auto attribute = status->GetDefenceAttribute(selection->index);
        const float value = preview ? attribute->GetPreviewValue(selection->subIndex)
                                    : attribute->GetTypeValue(selection->subIndex, getValue);
        return check->Check(value, combatant);
    }
    auto id = status->GetDefenceAttributeID(selection->index);
    return (preview ? id->GetPreviewID() : id->GetID()) == selection->subIndex;
}

bool DefenceAttributeRequirementType::Check(Ref<Combatant> combatant) {
    return Test(combatant, /*preview=*/false);
}

bool DefenceAttributeRequirementType::CheckPreview(Ref<Combatant> combatant) {
    return Test(combatant, /*preview=*/true);
}

bool DefenceAttributeRequirementType::CheckBestiary(Ref<Combatant> combatant) {
    return Revealed(combatant,
                    [&](BestiaryStatus& status) {
                        // What must be known depends on what Check will look at: the single value,
                        // or the attribute's current choice. Knowing one does not reveal the
                        // other.
                        return checkValue
                                   ? AttributeKnown(status.defenceAttribute, selection->index, selection->subIndex)
                                   : status.defAttrID.GetOr(selection->index, false);
                    }) &&
           Check(combatant);
}

void DefenceAttributeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    auto status = combatant->Status();
    // The branch has to match the one in Test, since a changed value and a changed choice are
    // separate events. `checkValue` must also stay the same between adding and removing, or the
    // removal goes to the other event.
    if (checkValue) {
        Toggle(status->GetDefenceAttribute(selection->index)->Changed(), QARN_BIND(listener, DefenceAttributeChanged),
               add);
    } else {
        Toggle(status->GetDefenceAttributeID(selection->index)->Changed(),
               QARN_BIND(listener, DefenceAttributeIDChanged), add);
    }
}

// Class, death and level

void ClassRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    // Older records used either of two keys. The second is tried only when the first is absent, so
    // "selectionID" wins where both are present.
    if (!data->Get("selectionID", checkClass)) {
        data->Get("classID", checkClass);
    }
}

bool ClassRequirementType::Check(Ref<Combatant> combatant) {
    // With `isClass` off any other class passes: for a `checkClass` of 4, a combatant of class 7
    // gives false == false, which is met.
    return (combatant->Class()->ID() == checkClass) == isClass;
}

void ClassRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Class()->Changed(), QARN_BIND(listener, ClassChanged), add);
}

bool DeathRequirementType::Check(Ref<Combatant> combatant) {
    // Stays empty for a scope the switch does not handle. The requirement then fails with `isDead`
    // on as well as off, instead of taking an unanswered question for "not dead".
    std::optional<bool> dead;
    switch (deadScope) {
        case MenuCombatantScope::Current:
            dead = combatant->Status()->IsDead();
            break;
        case MenuCombatantScope::Battle:
        case MenuCombatantScope::Group:
        case MenuCombatantScope::GroupBattleSorted:
        case MenuCombatantScope::NonBattle:
        case MenuCombatantScope::BattleReserve: {
            List<Ref<Combatant>> members;
            // A combatant without a group leaves the list empty, which AllDead reports as dead.
            if (combatant->HasGroup()) {
                combatant->Group()->GetMembers(deadScope, members);
            }
            dead = AllDead(members);
            break;
        }
    }
    // With `isDead` off, the group scopes ask that not every member is dead, rather than that all
    // are alive. Of three members with two dead, `dead` is false, so the requirement is met with
    // the flag off and fails with it on.
    return dead && *dead == isDead;
}

void DeathRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    Toggle(combatant->Status()->DeathStateChanged(), QARN_BIND(listener, CombatantDeathStateChanged), add);
}

void LevelRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    check->UpgradeFloat(data, "comparison", "value");
    // The older key for the class differs from the current field name, so it is read separately
    // after the base read.
    data->Get("classLevelID", useClass);
}

bool LevelRequirementType::Check(Ref<Combatant> combatant) {
    // The combatant's own level is settled first, so `checkDefinedClassLevel` and `useClass` have
    // no effect unless `classLevel` is on.
    if (!classLevel) {
        return check->Check(combatant->Status()->Level(), combatant);
    }
    auto classPart = combatant->Class();
    // The class part answers for both cases: GetLevel looks up the named class, which need not be
    // the current one, while Level belongs to the current class.
    return check->Check(checkDefinedClassLevel ? classPart->GetLevel(useClass) : classPart->Level(), combatant);
}

void LevelRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    // Follows the same flag as Check, because the two levels raise separate events. The flag must
    // not change while a listener is registered, or removing it would go to the wrong event.
    if (classLevel) {
        Toggle(combatant->Class()->LevelChanged(), QARN_BIND(listener, ClassLevelChanged), add);
    } else {
        Toggle(combatant->Status()->LevelChanged(), QARN_BIND(listener, LevelChanged), add);
    }
}

// Status effects

void StatusEffectRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, statusEffectID);
    // Stack counts are whole numbers, so the older comparison is upgraded as an integer one,
    // unlike those for levels and attributes.
    check->UpgradeInt(data, "stackComparison", "stackedQuantity");
}

bool StatusEffectRequirementType::Check(Ref<Combatant> combatant) {
    auto effects = combatant->Status()->Effects();
    // Presence is decided first, and a mismatch ends the test without looking at the stacks. An
    // effect that is wanted and present three times reaches the line below with a count of 3,
    // where `checkStacked` decides whether that number matters.
    if (effects->IsApplied(statusEffectID) != applied) {
        return false;
    }
    return !checkStacked || check->Check(effects->GetStackedCount(statusEffectID), combatant);
}

void StatusEffectRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToEffects(combatant, listener, add);
}

void StatusEffectTypeRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    UpgradeSelectionID(data, effectTypeID);
    // The older name of the flag is read into `isApplied`, after the base read.
    data->Get("appliedEffectType", isApplied);
}

bool StatusEffectTypeRequirementType::Check(Ref<Combatant> combatant) {
    const int count = combatant->Status()->Effects()->GetTypeAppliedCount(effectTypeID);
    // The count replaces the plain question of presence, so a comparison that accepts 0 passes
    // with no such effect on the combatant.
    if (isApplied && checkCount) {
        return check->Check(count, combatant);
    }
    // Two effects of the type give true, which passes with `isApplied` on and fails with it off.
    // With the flag off, `checkCount` has no influence.
    return (count > 0) == isApplied;
}

void StatusEffectTypeRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    ListenToEffects(combatant, listener, add);
}

// Status values

void StatusValueRequirementType::SetData(Ref<DataObject> data) {
    BaseStatusRequirementType::SetData(data);
    // Whether the older id key was there is remembered, since it also tells how the older
    // comparison further down has to be read.
    const bool hadSelection = data->Get("selectionID", statusValueID);
    data->Get("svGetValue", getValue);
    data->Get("svOtherGetValue", otherGetValue);
    // Without an older comparison there is nothing left to upgrade, and the comparison read by the
    // base stays as it is.
    if (!data->Contains<int>("comparison")) {
        return;
    }
    // The older comparison key served both modes. `compareWithOther` is known from the base read
    // by now and tells whether the key belongs to `otherCheckType` or to `check`.
    if (compareWithOther) {
        ValueCheck::UpgradeOldType(data, "comparison", otherCheckType);
    } else if (hadSelection) {
        // Records that had the older id key are upgraded with a decimal number to compare with,
        // the others with a whole one.
        check->UpgradeFloat(data, "comparison", "value");
    } else {
        check->UpgradeInt(data, "comparison", "value");
    }
}

bool StatusValueRequirementType::Test(Ref<Combatant> combatant, bool preview) {
    auto status = combatant->Status();
    auto value = status->Get(statusValueID);
    // `setter` applies in both modes, but `getValue` only outside a preview. With Percent, a value
    // of 50 whose highest is 200 is compared as 25.
    const float compared = preview ? value->GetCompareValuePreview(setter) : value->GetCompareValue(getValue, setter);
    if (!compareWithOther) {
        return check->Check(compared, combatant);
    }
    // Reads the other side as a plain number, without `setter`: a tested value at 25 percent is
    // compared with another value's 30 as 25 against 30. As above, a preview ignores which kind of
    // number was asked for.
    auto read = [&](int id, StatusValueGetValue kind) {
        auto other = status->Get(id);
        return static_cast<float>(preview ? other->GetPreviewValue(/*display=*/false) : other->GetTypeValue(kind));
    };
    const float first = read(otherStatusValueID, otherGetValue);
    const bool range =
        otherCheckType == ValueCheckType::RangeInclusive || otherCheckType == ValueCheckType::RangeExclusive;
    // The upper end is read only for a range, so `otherStatusValueID2` need not name a status
    // value for the other comparisons, which are given 0 in its place.
    const float second = range ? read(otherStatusValueID2, otherGetValue2) : 0.0f;
    return ValueHelper::CheckValue(compared, first, second, otherCheckType);
}

bool StatusValueRequirementType::Check(Ref<Combatant> combatant) {
    return Test(combatant, /*preview=*/false);
}

bool StatusValueRequirementType::CheckPreview(Ref<Combatant> combatant) {
    return Test(combatant, /*preview=*/true);
}

bool StatusValueRequirementType::CheckBestiary(Ref<Combatant> combatant) {
    // One flag in the bestiary covers all status values, so they are revealed together and not one
    // by one.
    return Revealed(combatant, [](BestiaryStatus& status) { return status.statusValues; }) && Check(combatant);
}

// Only the tested value is listened to, and for a consumable value its maximum too.
void StatusValueRequirementType::Listen(Ref<Combatant> combatant, Ref<IStatusChanged> listener, bool add) {
    auto status = combatant->Status();
    auto value = status->Get(statusValueID);
    Toggle(value->ValueChanged(), QARN_BIND(listener, StatusValueChanged), add);
    // The maximum can change the result while the value itself stays put: 50 of 200 is 25 percent,
    // but 50 percent once the maximum drops to 100. Without this second subscription a Percent
    // requirement would miss that change.
    if (value->IsConsumable()) {
        Toggle(status->Get(value->Setting()->maxStatusID)->ValueChanged(), QARN_BIND(listener, StatusValueChanged),
               add);
    }
}

}  // namespace QarnFramework::Requirements
