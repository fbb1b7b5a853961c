/*
 * Declares the crafting steps in three lines of descent. RecipeStep is the base of the steps that
 * change an inventory and RecipeCheckStep of the tests; both hold the combatants and the recipe
 * and take care of older data, so their subclasses add only options and an Apply or Holds.
 * UseRecipeStep stands apart because it spans several calls: Execute starts the uses and
 * RecipeUsed ends the step.
 */
#pragma once

#include "framework/events/kit/step_kinds.h"
#include "framework/items/fwd.h"

// Steps that learn, forget, test and use crafting recipes, and add or remove what a recipe needs and makes.

namespace QarnFramework::Events::Steps {

/// A step on one recipe for each selected combatant.
class RecipeStep : public InstantStep {
    QARN_DECLARE(RecipeStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int recipeID = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Crafting"); }

protected:
    /// The selected combatants that are there.
    List<Ref<Combatant>> Combatants(Ref<BaseEvent> event);
};

class LearnRecipeStep : public RecipeStep {
    QARN_DECLARE(LearnRecipeStep);

public:
    bool allType = false;
    bool useSubTypes = false;
    int typeID = 0;
    // Has no default here; the constructor sets it to 1, so a new step adds a single copy of the
    // recipe.
    Ref<EventFloat> quantityValue;
    bool showNotification = true;
    bool showConsole = true;

    LearnRecipeStep();
    EventStepInfo Info() override { return Titled(InFamily(*this, "Game/Crafting"), "Add Recipe"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ForgetRecipeStep : public RecipeStep {
    QARN_DECLARE(ForgetRecipeStep);

public:
    // The widest choice wins: all is looked at before allType, and recipeID counts only when both
    // are off.
    bool all = false;
    bool allType = false;
    bool useSubTypes = false;
    int typeID = 0;
    Ref<EventFloat> quantityValue;
    bool showNotification = true;
    bool showConsole = true;

    ForgetRecipeStep();
    EventStepInfo Info() override { return Titled(InFamily(*this, "Game/Crafting"), "Remove Recipe"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class AddNeededIngredientsStep : public RecipeStep {
    QARN_DECLARE(AddNeededIngredientsStep);

public:
    bool showNotification = true;
    bool showConsole = true;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class RemoveNeededIngredientsStep : public RecipeStep {
    QARN_DECLARE(RemoveNeededIngredientsStep);

public:
    bool showNotification = true;
    bool showConsole = true;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class AddRecipeOutcomeStep : public RecipeStep {
    QARN_DECLARE(AddRecipeOutcomeStep);

public:
    // A wish rather than a guarantee, since a recipe that doesn't use a critical chance still
    // gives its normal outcome.
    bool useCriticalOutcome = false;
    bool showNotification = true;
    bool showConsole = true;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// A test of one recipe for the selected combatants.
class RecipeCheckStep : public ConditionStep {
    QARN_DECLARE(RecipeCheckStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int recipeID = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Crafting"); }
};

class KnowsRecipeStep : public RecipeCheckStep {
    QARN_DECLARE(KnowsRecipeStep);

public:
    bool all = false;
    // Starts at 1 through the constructor, so by default holding the recipe once is enough.
    Ref<EventFloat> quantityValue;

    KnowsRecipeStep();
    EventStepInfo Info() override { return Titled(InFamily(*this, "Game/Crafting"), "Has Recipe"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class CanUseRecipeStep : public RecipeCheckStep {
    QARN_DECLARE(CanUseRecipeStep);

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Has each selected combatant use the recipe, and goes on by how the last use to end went.
class UseRecipeStep : public BaseEventCheckStep {
    QARN_DECLARE(UseRecipeStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int recipeID = 0;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Crafting"); }

private:
    // Called back once for each finished use, possibly while Execute is still in its loop.
    void RecipeUsed(bool success);

    // The event waiting for this step. Execute sets it and the last answer clears it, so both
    // fields belong to one run at a time.
    Ref<BaseEvent> usingEvent;
    // Uses started or about to start whose answer has not come yet.
    int pending = 0;
};

}  // namespace QarnFramework::Events::Steps
