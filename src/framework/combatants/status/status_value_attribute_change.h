#pragma once

#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Scales a change by the target's attack attribute values and the user's defence attribute values.
class StatusValueAttributeChange : public BaseData {
    QARN_DECLARE(StatusValueAttributeChange);

public:
    EffectAttributeUseType useEffectAttributes = EffectAttributeUseType::None;
    AttributeCalculationType atkCalculationType = AttributeCalculationType::Continuously;
    List<Ref<AttackAttributeSelection>> atkAttribute;
    AttributeCalculationType defCalculationType = AttributeCalculationType::Continuously;
    List<int> ignoreDefAttributeID;

    void SetData(Ref<DataObject> data) override;

    /// The sub-attribute that the change carries for each attack attribute, or -1.
    List<int> GetAttackAttributes(Ref<Combatant> user);
    void GetChange(float& change, Ref<Combatant> user, Ref<Combatant> target, Ref<StatusValueChangeSource> source,
                   bool showImmunityNotification);
    /// Setting a value is not scaled; an immunity makes it 0.
    void GetSetChange(float& change, Ref<Combatant> user, Ref<Combatant> target, Ref<StatusValueChangeSource> source,
                      bool showImmunityNotification);
    virtual bool IgnoreDefID(int index);

private:
    /// The target's values of the sub-attributes that the change carries; the strongest is noted in the source.
    List<float> AttackValues(Ref<Combatant> user, Ref<Combatant> target, Ref<StatusValueChangeSource> source,
                             bool showImmunityNotification);
    /// The user's values against what the target is.
    List<float> DefenceValues(Ref<Combatant> user, Ref<Combatant> target, Ref<StatusValueChangeSource> source,
                              bool showImmunityNotification);
};

}  // namespace QarnFramework
