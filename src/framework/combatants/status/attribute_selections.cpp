/*
 * Resolves stored pairs of numbers to attack and defence sub-attributes, and keeps lists of start
 * values in step with the attributes they belong to. Attack and defence are separate types with
 * the same behaviour, so the shared work sits in templates and the public methods only choose the
 * registry and the type. Selections from older data are rebuilt here as well.
 */
#include "framework/combatants/status/attribute_selections.h"

#include "framework/combatants/status/attribute_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/attribute_registries.h"

namespace QarnFramework {

QARN_CLASS(AttackAttributeSelection, BaseData) {
    QARN_STORED_WITH(index, Id(QarnDataType::AttackAttributes));
    // The field that holds the set's number is given as a string, so renaming `index` means
    // changing this text too.
    QARN_STORED_WITH(subIndex, SubId(QarnDataType::AttackAttributes, "index"));
    QARN_MEANS(index, "The attack attribute set, such as the elements.");
    QARN_MEANS(subIndex, "Which of the set's attributes, such as fire in the elements.");
}

QARN_CLASS(DefenceAttributeSelection, BaseData) {
    QARN_STORED_WITH(index, Id(QarnDataType::DefenceAttributes));
    QARN_STORED_WITH(subIndex, SubId(QarnDataType::DefenceAttributes, "index"));
    QARN_MEANS(index, "The defence attribute set, such as the elements.");
    QARN_MEANS(subIndex, "Which of the set's attributes, such as fire in the elements.");
}

namespace {

/// Older projects kept one sub object per attribute, with a flag and the chosen sub-attribute.
template <class Selection>
List<Ref<Selection>> UpgradeSelections(Ref<DataObject> data, const std::string& fieldName) {
    // Missing data or a missing field gives an empty list, which looks the same as data in which
    // no attribute was set.
    List<Ref<Selection>> selections;
    List<Ref<DataObject>> entries;
    if (data.IsNull() || !data->Get(fieldName, entries)) {
        return selections;
    }
    // The position in the old list is the attribute's number, so skipped entries still count.
    // Three entries, the first set with sub-attribute 2, the second null and the third set without
    // an `attribute`, give the pairs (0, 2) and (2, 0).
    for (int index = 0; index < entries.Count(); ++index) {
        auto entry = entries[index];
        if (!entry.IsNull() && entry->GetOr("setAttribute", false)) {
            selections.Add(Make<Selection>(index, entry->GetOr("attribute", 0)));
        }
    }
    return selections;
}

// `setting` must not be null, as it is used at once. A `subIndex` outside the list gives an empty
// reference, which callers have to test for.
template <class SubAttribute, class Setting>
Ref<SubAttribute> SubAttributeOf(Ref<Setting> setting, int subIndex) {
    return setting->attribute.GetOr(subIndex, {});
}

}  // namespace

Ref<AttackSubAttribute> AttackAttributeSelection::GetSubAttribute() {
    return SubAttributeOf<AttackSubAttribute>(Qarn::AttackAttributes()->Get(index), subIndex);
}

List<Ref<AttackAttributeSelection>> AttackAttributeSelection::UpgradeData(Ref<DataObject> data,
                                                                          const std::string& fieldName) {
    return UpgradeSelections<AttackAttributeSelection>(data, fieldName);
}

Ref<DefenceSubAttribute> DefenceAttributeSelection::GetSubAttribute() {
    return SubAttributeOf<DefenceSubAttribute>(Qarn::DefenceAttributes()->Get(index), subIndex);
}

List<Ref<DefenceAttributeSelection>> DefenceAttributeSelection::UpgradeData(Ref<DataObject> data,
                                                                            const std::string& fieldName) {
    return UpgradeSelections<DefenceAttributeSelection>(data, fieldName);
}

QARN_CLASS(AtkAttrStartValue, BaseData) {
    QARN_STORED_WITH(attributeID, Id(QarnDataType::AttackAttributes));
    QARN_STORED(startValue);
    QARN_MEANS(attributeID,
               "The attack attribute these start values are for; a combatant's own entry goes before its class's, "
               "and either before the attribute's own start values.");
    QARN_MEANS(startValue,
               "One start value for each of the attribute's values; a list of another length is replaced by the "
               "attribute's own start values.");
}

QARN_CLASS(DefAttrStartValue, BaseData) {
    QARN_STORED_WITH(attributeID, Id(QarnDataType::DefenceAttributes));
    QARN_STORED(startValue);
    QARN_MEANS(attributeID,
               "The defence attribute these start values are for; a combatant's own entry goes before its class's, "
               "and either before the attribute's own start values.");
    QARN_MEANS(startValue,
               "One start value for each of the attribute's values; a list of another length is replaced by the "
               "attribute's own start values.");
}

namespace {

/// Start values that do not fit the attribute are replaced by its members' own start values.
template <class Setting>
void FitStartValues(List<float>& startValue, Ref<Setting> attribute) {
    // Only the length is compared; a list that fits is kept whatever its values are.
    if (startValue.Count() == attribute->SubAttributeCount()) {
        return;
    }
    // The whole list is replaced, not just filled up or cut. For an attribute whose members start
    // at 100, 100 and 50, a stored list of two values becomes 100, 100, 50, and the two stored
    // values are lost.
    startValue.Clear();
    for (int index = 0; index < attribute->SubAttributeCount(); ++index) {
        startValue.Add(attribute->SubAttribute(index)->startValue);
    }
}

}  // namespace

// Changes `startValue` itself, so it should run before the values are read by position, and again
// once the attribute has gained or lost sub-attributes.
void AtkAttrStartValue::CheckLength() {
    FitStartValues(startValue, Qarn::AttackAttributes()->Get(attributeID));
}

void DefAttrStartValue::CheckLength() {
    FitStartValues(startValue, Qarn::DefenceAttributes()->Get(attributeID));
}

}  // namespace QarnFramework
