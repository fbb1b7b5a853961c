#pragma once

#include "engine/scene/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Marks what can cause a status value to change: an ability, an item, a status effect or an event.
class IStatusValueChangeSource {
public:
    virtual ~IStatusValueChangeSource() = default;
};

/// Travels with one change, to its flying text and its change events.
class StatusValueChangeSource : public Managed {
    QARN_DECLARE(StatusValueChangeSource);

public:
    Ref<IStatusValueChangeSource> source;
    Ref<Combatant> combatant;
    Ref<WorldObject> flyingTextTargetObject;
    Ref<VariableHandler> localVariables;
    Ref<SelectedDataHandler> selectedData;
    Ref<AttackSubAttribute> attackAttribute;  ///< The one that weighed most in the calculation.

    StatusValueChangeSource(Ref<IStatusValueChangeSource> source, Ref<Combatant> combatant)
        : source(source), combatant(combatant) {}
    StatusValueChangeSource(Ref<IStatusValueChangeSource> source, Ref<Combatant> combatant,
                            Ref<WorldObject> flyingTextTargetObject, Ref<VariableHandler> localVariables,
                            Ref<SelectedDataHandler> selectedData)
        : source(source),
          combatant(combatant),
          flyingTextTargetObject(flyingTextTargetObject),
          localVariables(localVariables),
          selectedData(selectedData) {}

    /// As if made anew with the first constructor, for a holder that uses one object for change after change.
    void Renew(Ref<IStatusValueChangeSource> newSource, Ref<Combatant> newCombatant) {
        source = newSource;
        combatant = newCombatant;
        flyingTextTargetObject = {};
        localVariables = {};
        selectedData = {};
        attackAttribute = {};
    }
};

}  // namespace QarnFramework
