/*
 * Scales a change by percentages looked up on both combatants. The attack walk reads the target's
 * values for the sub-attributes the change carries, the defence walk reads the user's values for
 * the target's own sub-attributes, and each walk returns a list that is folded into the change,
 * attack first. Setting a value uses the same two walks but only searches their lists for a zero.
 * The walks also update the bestiary, show immunity texts and, for attack, write to the change's
 * source, so running one is never just a read.
 */
#include "framework/combatants/status/status_value_attribute_change.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/settings/registries/attribute_registries.h"

namespace QarnFramework {

QARN_CLASS(StatusValueAttributeChange, BaseData) {
    QARN_STORED_WITH(ignoreDefAttributeID, Id(QarnDataType::DefenceAttributes));
    QARN_STORED(useEffectAttributes, atkCalculationType, atkAttribute, defCalculationType);
    QARN_MEANS(ignoreDefAttributeID, "Defence attributes that play no part in the change.");
    QARN_MEANS(useEffectAttributes,
               "How the attack attributes the user's status effects carry join `atkAttribute`: not at all, only where "
               "it names none for that attribute, only in place of the ones it names, or both.");
    QARN_MEANS(atkCalculationType,
               "How the target's values (in percent) of the change's attack sub-attributes scale it: one after "
               "another, added per attribute, that sum divided by their number, or the highest or the lowest alone.");
    QARN_MEANS(atkAttribute,
               "The attack sub-attributes the change carries, one at most per attack attribute; a target value of 0 "
               "is an immunity and shows its flying text.");
    QARN_MEANS(defCalculationType,
               "How the user's values of the target's current defence sub-attributes scale the change, in the same "
               "ways as `atkCalculationType`.");
}

namespace {

// Start value for the running highest and lowest, so that the first value met replaces it.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Combines the attribute values met on one walk into the change, by one calculation type.
float Combine(AttributeCalculationType type, float change, const List<float>& values) {
    // Each value scales the result of the one before: 40 with 150 and 50 becomes 60, then 30.
    if (type == AttributeCalculationType::Continuously) {
        for (float value : values) {
            change *= value / 100.0f;
        }
        return change;
    }
    // No values means no scaling. Without this exit the sums would turn the change into 0, the
    // division would be 0 by 0, and the highest and lowest would still be infinite.
    if (values.IsEmpty()) {
        return change;
    }
    float combined = type == AttributeCalculationType::Highest  ? -kInfinity
                     : type == AttributeCalculationType::Lowest ? kInfinity
                                                                : 0.0f;
    for (float value : values) {
        if (type == AttributeCalculationType::Lowest) {
            combined = std::min(combined, value);
        } else if (type == AttributeCalculationType::Highest) {
            combined = std::max(combined, value);
        } else {
            // Each share is taken of the unscaled change: 40 with 150 and 50 gives 60 + 20 = 80,
            // which the divided type halves to 40.
            combined += value / 100.0f * change;
        }
    }
    // These two still hold a percentage here, while the sums are already amounts.
    if (type == AttributeCalculationType::Highest || type == AttributeCalculationType::Lowest) {
        return combined / 100.0f * change;
    }
    if (type == AttributeCalculationType::PerAttributeDivided) {
        return combined / static_cast<float>(values.Count());
    }
    return combined;
}

// Only an exact 0 counts, the same test that triggers the immunity texts.
bool HasImmunity(const List<float>& values) {
    for (float value : values) {
        if (value == 0.0f) {
            return true;
        }
    }
    return false;
}

Ref<WorldObject> TextTarget(Ref<StatusValueChangeSource> source) {
    return source.IsNull() ? Ref<WorldObject>() : source->flyingTextTargetObject;
}

}  // namespace

// The base class loads first, so the keys handled below have the last word on the fields they
// fill.
void StatusValueAttributeChange::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (data->Find<List<Ref<DataObject>>>("attackAttribute")) {
        atkAttribute = AttackAttributeSelection::UpgradeData(data, "attackAttribute");
    }
    // Turns flags by attribute index into a list of indices: false, true, true becomes 1, 2.
    if (auto ignored = data->Find<List<bool>>("ignoreDefenceAttribute")) {
        ignoreDefAttributeID.Clear();
        for (int index = 0; index < ignored->Count(); ++index) {
            if ((*ignored)[index]) {
                ignoreDefAttributeID.Add(index);
            }
        }
    }
    // An absent key leaves the field as it was loaded.
    if (auto replace = data->Find<bool>("useEffectAttributes")) {
        useEffectAttributes = *replace ? EffectAttributeUseType::Replace : EffectAttributeUseType::None;
    }
}

List<int> StatusValueAttributeChange::GetAttackAttributes(Ref<Combatant> user) {
    auto selected = List<int>::Filled(Qarn::AttackAttributes()->Count(), -1);
    for (auto selection : atkAttribute) {
        // A selection outside the registered attributes is dropped; of two for one attribute, the
        // later wins.
        if (selected.HasIndex(selection->index)) {
            selected[selection->index] = selection->subIndex;
        }
    }
    if (useEffectAttributes == EffectAttributeUseType::None) {
        return selected;
    }
    const List<int> carried = user->Status()->GetAttackAttributes();
    for (int index = 0; index < selected.Count() && index < carried.Count(); ++index) {
        // Where the effects carry nothing, the change keeps its own choice, even when replacing.
        if (carried[index] < 0) {
            continue;
        }
        // With own 2, -1 and carried 0, 1, `Add` gives 2, 1, `Replace` gives 0, -1 and
        // `AddReplace` gives 0, 1.
        const bool own = selected[index] != -1;
        if (useEffectAttributes == EffectAttributeUseType::AddReplace ||
            (useEffectAttributes == EffectAttributeUseType::Add && !own) ||
            (useEffectAttributes == EffectAttributeUseType::Replace && own)) {
            selected[index] = carried[index];
        }
    }
    return selected;
}

// Takes the index of the defence attribute, not of its sub-attribute.
bool StatusValueAttributeChange::IgnoreDefID(int index) {
    return ignoreDefAttributeID.Contains(index);
}

void StatusValueAttributeChange::GetChange(float& change, Ref<Combatant> user, Ref<Combatant> target,
                                           Ref<StatusValueChangeSource> source, bool showImmunityNotification) {
    // The defence step scales what the attack step left: 100 against 150 and then 50 ends at 75.
    change = Combine(atkCalculationType, change, AttackValues(user, target, source, showImmunityNotification));
    change = Combine(defCalculationType, change, DefenceValues(user, target, source, showImmunityNotification));
}

void StatusValueAttributeChange::GetSetChange(float& change, Ref<Combatant> user, Ref<Combatant> target,
                                              Ref<StatusValueChangeSource> source, bool showImmunityNotification) {
    // Both walks run before the test, because joining the calls with `||` would skip the defence
    // walk's texts and bestiary entries after an attack immunity. One zero is enough here, whereas
    // `GetChange` with `Highest` would let 0 and 150 scale by 150.
    const bool attackImmune = HasImmunity(AttackValues(user, target, source, showImmunityNotification));
    const bool defenceImmune = HasImmunity(DefenceValues(user, target, source, showImmunityNotification));
    if (attackImmune || defenceImmune) {
        change = 0.0f;
    }
}

List<float> StatusValueAttributeChange::AttackValues(Ref<Combatant> user, Ref<Combatant> target,
                                                     Ref<StatusValueChangeSource> source,
                                                     bool showImmunityNotification) {
    List<float> values;
    float best = -kInfinity;
    const List<int> selected = GetAttackAttributes(user);
    for (int index = 0; index < selected.Count(); ++index) {
        const int sub = selected[index];
        // Attributes not carried add no value, so they don't count in the divided type's divisor
        // either.
        if (sub < 0) {
            continue;
        }
        if (user->IsPlayerControlled()) {
            Qarn::Game()->Bestiary()->SetAttackAttribute(target, index, sub);
        }
        const float value = target->Status()->GetAttackAttribute(index)->GetValue(sub);
        auto setting = Qarn::AttackAttributes()->Get(index);
        // On a tie the earlier attribute stays noted, and with nothing carried the source keeps
        // what it had.
        if (!source.IsNull() && value > best) {
            source->attackAttribute = setting->attribute[sub];
            best = value;
        }
        if (value == 0.0f && showImmunityNotification) {
            setting->ShowImmunityFlyingText(target, TextTarget(source), sub);
        }
        values.Add(value);
    }
    return values;
}

List<float> StatusValueAttributeChange::DefenceValues(Ref<Combatant> user, Ref<Combatant> target,
                                                      Ref<StatusValueChangeSource> source,
                                                      bool showImmunityNotification) {
    List<float> values;
    const List<int> ids = target->Status()->GetDefenceAttributeIDs();
    for (int index = 0; index < ids.Count(); ++index) {
        // An ignored attribute gets no bestiary entry, text or value.
        if (IgnoreDefID(index)) {
            continue;
        }
        const int sub = ids[index];
        // The roles are swapped against the attack walk: a player's target records the user's
        // attribute.
        if (target->IsPlayerControlled()) {
            Qarn::Game()->Bestiary()->SetDefenceAttribute(user, index, sub);
        }
        const float value = user->Status()->GetDefenceAttribute(index)->GetValue(sub);
        // The value is the user's, but the text is shown for the target, whose change it cancels
        // or scales.
        if (value == 0.0f && showImmunityNotification) {
            Qarn::DefenceAttributes()->Get(index)->ShowImmunityFlyingText(target, TextTarget(source), sub);
        }
        values.Add(value);
    }
    return values;
}

}  // namespace QarnFramework
