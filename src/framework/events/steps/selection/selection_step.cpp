/*
 * Runs the part that selection steps share: `Execute` either clears the list itself or calls the
 * derived step's `Select`, which reports its finds through `Store`, and `Store` passes them on
 * together with `changeType`. Both ways end in the same `StepFinished(next)`, so finding nothing
 * does not branch the event. `GatheredCombatants` stands apart and supplies the combatants whose
 * content a step reads.
 */
#include "framework/events/steps/selection/selection_step.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(BaseSelectionStep, BaseEventStep) {
    QARN_STORED(selectedData, changeType);
    QARN_MEANS(selectedData, "The selected data, by whose and under which key, that the step changes.");
    QARN_MEANS(changeType,
               "Whether what the step picks is added to the selected data, replaces it, is taken out, or the list is "
               "cleared.");
}

void BaseSelectionStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    UpgradeSelectedKey(data, selectedData);
}

void BaseSelectionStep::Execute(Ref<BaseEvent> event) {
    if (changeType == ListChangeType::Clear) {
        // `Select` is not called on this path, so the derived step's own search settings have no
        // effect on a clear.
        auto list = OrDefault(selectedData);
        list->Clear(event, list->key->GetValue(event));
    } else {
        Select(event);
    }
    event->StepFinished(next);
}

void BaseSelectionStep::Store(Ref<BaseEvent> event, Ref<Managed> entry) {
    OrDefault(selectedData)->Change(event, entry, changeType);
}

void BaseSelectionStep::Store(Ref<BaseEvent> event, const List<Ref<Managed>>& entries) {
    OrDefault(selectedData)->Change(event, entries, changeType);
}

std::string BaseSelectionStep::GetNodeDetails() {
    auto text = OrDefault(selectedData)->GetInfoText() + " " + EnumName(changeType);
    return changeType == ListChangeType::Clear ? text : text + " " + SourceText();
}

List<Ref<Combatant>> GatheredCombatants(Ref<BaseEvent> event, Ref<EventObjectSetting> usedObject, bool allCombatants,
                                        MenuCombatantScope scope) {
    auto selected = SelectedCombatants(event, usedObject);
    // The scope counts only together with `allCombatants`; without that flag, or with `Current`,
    // the selection is returned as it came and no group is read.
    if (!allCombatants || scope == MenuCombatantScope::Current) {
        return selected;
    }
    List<Ref<Combatant>> members;
    for (auto combatant : selected) {
        if (combatant) {
            combatant->Group()->GetMembers(scope, members);
        }
    }
    return members;
}

}  // namespace QarnFramework::Events::Steps
