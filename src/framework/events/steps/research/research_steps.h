#pragma once

#include "framework/events/kit/step_kinds.h"
#include "framework/journal/research/research_enums.h"

// Steps that add and remove the research trees of combatants, test their research and move it on or reset it.

namespace QarnFramework::Events::Steps {

/// A step on trees of a type, or on one tree, of each selected combatant's research.
class ResearchTreesStep : public InstantStep {
    QARN_DECLARE(ResearchTreesStep);

public:
    bool useType = false;
    bool useSubTypes = false;
    int researchTypeID = 0;
    int researchTreeID = 0;

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Research"); }
};

class AddResearchTreeStep : public ResearchTreesStep {
    QARN_DECLARE(AddResearchTreeStep);

public:
    bool multiAdd = true;
    bool showNotification = true;
    bool showConsole = true;
    Ref<EventObjectSetting> usedObject = MakeDefault();

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class RemoveResearchTreeStep : public ResearchTreesStep {
    QARN_DECLARE(RemoveResearchTreeStep);

public:
    bool removeAll = true;
    bool showNotification = true;
    bool showConsole = true;
    Ref<EventObjectSetting> usedObject = MakeDefault();

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class HasResearchStep : public ConditionStep {
    QARN_DECLARE(HasResearchStep);

public:
    bool addResearchable = true;
    bool addNotResearchableLimit = false;
    bool addNotResearchableCosts = false;
    bool addNotResearchableRequirements = false;
    bool addInResearch = true;
    bool addComplete = false;
    bool checkResearchType = false;
    List<int> researchTypeID;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Research"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class ProgressResearchStep : public InstantStep {
    QARN_DECLARE(ProgressResearchStep);

public:
    ResearchSelection scope = ResearchSelection::All;
    bool useSubTypes = false;
    int researchTypeID = 0;
    int researchTreeID = 0;
    int researchItem = 0;
    ResearchItemDuration duration = ResearchItemDuration::None;
    bool resetProgress = false;
    Ref<EventFloat> progress = MakeDefault();
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Research"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    /// Moves a tree or an item on, or resets it, as the duration kind says.
    template <class Researched>
    void Change(Ref<Researched> researched, float add);
};

}  // namespace QarnFramework::Events::Steps
