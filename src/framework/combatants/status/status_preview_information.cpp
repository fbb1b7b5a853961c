/*
 * Builds, clears and reads the sheet on which bonuses are added up. The constructor sizes the
 * lists from the project's status values and attributes and fills them with numbers that change
 * nothing: 0 for sums, 1 for the multiplier, 100 for the change modifiers. `Clear` writes those
 * same numbers back into the lists. The attribute entries on the sheet can also save their numbers
 * and load them again.
 */
#include "framework/combatants/status/status_preview_information.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/bonus_display.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/def_attr_id.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/text/text_settings.h"

namespace QarnFramework {

QARN_CLASS(AttributeChange, Managed) {}

QARN_CLASS(StatusPreviewInformation, Managed) {
    QARN_HOLDS(combatant, equipment, chanceBonus, atkAttr, defAttr, defIDs, positiveChange, negativeChange);
}

// One attribute's numbers

AttributeChange::AttributeChange(int size) : bonus(List<float>::Filled(size, 0.0f)) {}

// The place in the list is the attribute's id, and the entry there has one number for each of its
// sub-attributes. The order of the registry must therefore be kept.
List<Ref<AttributeChange>> AttributeChange::CreateAttackAttribute() {
    List<Ref<AttributeChange>> list;
    auto attributes = Qarn::AttackAttributes();
    for (int id = 0; id < attributes->Count(); ++id) {
        list.Add(Make<AttributeChange>(attributes->Get(id)->SubAttributeCount()));
    }
    return list;
}

List<Ref<AttributeChange>> AttributeChange::CreateDefenceAttribute() {
    List<Ref<AttributeChange>> list;
    auto attributes = Qarn::DefenceAttributes();
    for (int id = 0; id < attributes->Count(); ++id) {
        list.Add(Make<AttributeChange>(attributes->Get(id)->SubAttributeCount()));
    }
    return list;
}

bool AttributeChange::HasBonus() {
    // Compared exactly with zero, so +5 and -5 added to the same number count as no bonus. An
    // attribute without sub-attributes has none either.
    for (float value : bonus) {
        if (value != 0.0f) {
            return true;
        }
    }
    return false;
}

Ref<DataObject> AttributeChange::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("bonus", bonus);
    return data;
}

void AttributeChange::LoadGame(Ref<DataObject> data) {
    List<float> stored;
    if (data.IsNull() || !data->Get("bonus", stored)) {
        return;
    }
    // Copies only as far as both lists reach: with three stored numbers and five sub-attributes,
    // the last two keep what they had. The size stays the one that the attribute asked for.
    for (int index = 0; index < stored.Count() && index < bonus.Count(); ++index) {
        bonus[index] = stored[index];
    }
}

// The bonus sheet

StatusPreviewInformation::StatusPreviewInformation(Ref<Combatant> combatant) : combatant(combatant) {
    const int count = Qarn::StatusValues()->Count();
    statusValue = List<int>::Filled(count, 0);
    statusValuePercentAdd = List<float>::Filled(count, 0.0f);
    statusValuePercentMultiply = List<float>::Filled(count, 1.0f);
    chanceBonus = Make<SharedList<float>>(List<float>::Filled(kChanceBonusCount, 0.0f));
    atkAttr = Make<SharedList<Ref<AttributeChange>>>(AttributeChange::CreateAttackAttribute());
    defAttr = Make<SharedList<Ref<AttributeChange>>>(AttributeChange::CreateDefenceAttribute());
    defIDs = Make<SharedList<int>>(List<int>::Filled(Qarn::DefenceAttributes()->Count(), -1));
    positiveChange = Make<SharedList<float>>(List<float>::Filled(count, 100.0f));
    negativeChange = Make<SharedList<float>>(List<float>::Filled(count, 100.0f));
    // Comes after `defIDs` is made, since it overwrites the elements of that list and does not add
    // any.
    ResetDefenceIDs();
}

void StatusPreviewInformation::ResetDefenceIDs() {
    for (int index = 0; index < defIDs->Count(); ++index) {
        (*defIDs)[index] = combatant.IsNull() ? -1 : combatant->Status()->GetDefenceAttributeID(index)->GetBaseID();
    }
}

namespace {

/// Every value set back in place: a sheet is cleared each time its combatant's status is worked out anew.
template <class T>
void Refill(List<T>& values, T value) {
    // Replacing the list would cut off those who share it, so its elements are overwritten.
    for (int index = 0; index < values.Count(); ++index) {
        values[index] = value;
    }
}

}  // namespace

void StatusPreviewInformation::Clear() {
    for (auto attribute : *atkAttr) {
        Refill(attribute->bonus, 0.0f);
    }
    for (auto attribute : *defAttr) {
        Refill(attribute->bonus, 0.0f);
    }
    ResetDefenceIDs();
    Refill(chanceBonus->Items(), 0.0f);
    Refill(statusValue, 0);
    Refill(statusValuePercentAdd, 0.0f);
    Refill(statusValuePercentMultiply, 1.0f);
    Refill(positiveChange->Items(), 100.0f);
    Refill(negativeChange->Items(), 100.0f);
}

float StatusPreviewInformation::GetTotalStatusValueModifier(int index) {
    // The percentages are summed first and the multiplier comes on top: 50 added and a multiplier
    // of 2 give (1 + 0.5) * 2 = 3. A sum of -100 gives 0 whatever the multiplier is.
    return (1.0f + statusValuePercentAdd[index] / 100.0f) * statusValuePercentMultiply[index];
}

void StatusPreviewInformation::AddAutoEffect(int id) {
    // Two sources that bring the same effect leave one entry.
    effectAuto.AddUnique(id);
}

void StatusPreviewInformation::AddImmunityEffect(int id) {
    effectImmunity.AddUnique(id);
}

std::string StatusPreviewInformation::GetBonusTexts(const std::string& text) {
    // The bonus text is worked out even when `text` has no "%bonus" in it.
    return Text::Replace(text, "%bonus", Qarn::TextDisplaySettings()->bonusDisplay->GetText(this));
}

}  // namespace QarnFramework
