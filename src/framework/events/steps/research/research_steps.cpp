#include "framework/events/steps/research/research_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_values.h"
#include "framework/journal/research/research_handler.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_tree.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ResearchTreesStep, InstantStep) {
    QARN_STORED(useType, useSubTypes, researchTypeID, researchTreeID);
}

QARN_CLASS(AddResearchTreeStep, ResearchTreesStep) {
    QARN_STORED(multiAdd, showNotification, showConsole, usedObject);
}

QARN_CLASS(RemoveResearchTreeStep, ResearchTreesStep) {
    QARN_STORED(removeAll, showNotification, showConsole, usedObject);
}

QARN_CLASS(HasResearchStep, ConditionStep) {
    QARN_STORED(addResearchable, addNotResearchableLimit, addNotResearchableCosts, addNotResearchableRequirements,
                addInResearch, addComplete, checkResearchType, researchTypeID, usedObject);
}

QARN_CLASS(ProgressResearchStep, InstantStep) {
    QARN_STORED(scope, useSubTypes, researchTypeID, researchTreeID, researchItem, duration, resetProgress, progress,
                usedObject);
}

void AddResearchTreeStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        auto research = combatant->Research();
        if (useType) {
            research->AddType(researchTypeID, useSubTypes, multiAdd, showNotification, showConsole);
        } else {
            research->AddTree(researchTreeID, multiAdd, showNotification, showConsole);
        }
    }
}

void RemoveResearchTreeStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        auto research = combatant->Research();
        if (useType) {
            research->RemoveType(researchTypeID, useSubTypes, removeAll, showNotification, showConsole);
        } else {
            research->RemoveTree(researchTreeID, removeAll, showNotification, showConsole);
        }
    }
}

bool HasResearchStep::Holds(Ref<BaseEvent> event) {
    const ResearchStateFilter filter{addResearchable,         addNotResearchableLimit,
                                     addNotResearchableCosts, addNotResearchableRequirements,
                                     addInResearch,           addComplete};
    const List<int> types = checkResearchType ? researchTypeID : List<int>{-1};
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        auto research = combatant->Research();
        if (types.Any([&](int type) { return research->HasType(/*checkParent=*/false, type, filter); })) {
            return true;
        }
    }
    return false;
}

void ProgressResearchStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        const float add = progress->GetValue(event);
        auto research = combatant->Research();
        switch (scope) {
            case ResearchSelection::All:
                for (auto tree : research->GetAllTrees()) {
                    Change(tree, add);
                }
                break;
            case ResearchSelection::ResearchType:
                for (auto tree : research->GetTreesByType(researchTypeID, useSubTypes)) {
                    Change(tree, add);
                }
                break;
            case ResearchSelection::ResearchTree:
                for (auto tree : research->GetTree(researchTreeID)) {
                    Change(tree, add);
                }
                break;
            case ResearchSelection::ResearchItem:
                for (auto item : research->GetItem(researchTreeID, researchItem)) {
                    Change(item, add);
                }
                break;
        }
    }
}

template <class Researched>
void ProgressResearchStep::Change(Ref<Researched> researched, float add) {
    switch (duration) {
        case ResearchItemDuration::None:
            resetProgress ? researched->ResetProgress() : researched->Progress(add);
            break;
        case ResearchItemDuration::Manual:
            resetProgress ? researched->ResetManualProgress() : researched->ManualProgress(add);
            break;
        case ResearchItemDuration::Time:
            resetProgress ? researched->ResetTimeProgress() : researched->TimeProgress(add);
            break;
    }
}

}  // namespace QarnFramework::Events::Steps
