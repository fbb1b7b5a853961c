#pragma once

#include "framework/core/enums.h"
#include "framework/events/core/event_step.h"
#include "framework/events/fwd.h"
#include "framework/menu/core/menu_enums.h"

namespace QarnFramework::Events::Steps {

/// A step that writes what it finds into a selected-data list: `Clear` drops the list, every other change type
/// changes it with the found entries, and the step goes on at `next`.
class BaseSelectionStep : public BaseEventStep {
    QARN_DECLARE(BaseSelectionStep);

public:
    bool LeavesSelectionUnused(std::string_view /*selection*/) const override {
        return changeType == ListChangeType::Clear;
    }
    Ref<EventSelectedData> selectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) final;
    std::string GetNodeDetails() override;

protected:
    /// Finds the entries and hands them to `Store`, or leaves the list as it is.
    virtual void Select(Ref<BaseEvent> event) = 0;
    /// The editor's words for where the entries come from.
    virtual std::string SourceText() = 0;

    void Store(Ref<BaseEvent> event, Ref<Managed> entry);
    void Store(Ref<BaseEvent> event, const List<Ref<Managed>>& entries);
};

/// The combatants whose content a selection step reads: the first ones of the selection, all of them, or, with a
/// scope, the members of their groups.
List<Ref<Combatant>> GatheredCombatants(Ref<BaseEvent> event, Ref<EventObjectSetting> usedObject, bool allCombatants,
                                        MenuCombatantScope scope);

/// Appends the entries that `entries` does not hold yet, in order.
template <class T>
void AddMissing(List<Ref<Managed>>& entries, const List<T>& found) {
    for (const auto& entry : found) {
        if (!entries.Contains(Ref<Managed>(entry))) {
            entries.Add(Ref<Managed>(entry));
        }
    }
}

}  // namespace QarnFramework::Events::Steps
