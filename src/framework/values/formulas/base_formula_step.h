#pragma once

#include "framework/core/records/markers.h"
#include "framework/values/fwd.h"

namespace QarnFramework::Formulas::Steps {

/// The kinds of step that a formula's loop works in line, each through its `Work` (`step_work.h`), so that the running
/// result stays at hand from step to step; a step of any other class, or of a class derived from one of these, runs
/// through its virtual `Calculate`. A kind joins the loop with an enumerator here, its class in the table of
/// `LoopKindOf` and its case in `Formula::RunSteps`, whose switch the build refuses without it.
enum class FormulaLoopKind : std::uint8_t {
    Other,
    Value,
    RandomValue,
    Minimum,
    Maximum,
    CheckValue,
    StatusValue,
    Rounding,
    Limit,
    Absolute,
    Comment,
};

/// A step of a formula with one exit.
class BaseFormulaStep : public CoreFormulaStep {
    QARN_DECLARE(BaseFormulaStep);

public:
    bool active = true;
    int next = -1;

    /// Finds the step's loop kind, once its class is known.
    void OnConstructed() override;
    /// A step's class never changes.
    FormulaLoopKind LoopKind() const { return loopKind; }

    /// Returns the index of the step to go on with.
    virtual int Calculate(FormulaCall& call) = 0;
    virtual int CalculatePreview(FormulaCall& call) { return Calculate(call); }

    std::string GetNodeName() override { return {}; }
    std::string GetNodeDetails() override { return {}; }
    std::string GetNextName(int index) override;
    int GetNextCount() override { return 1; }
    int GetNext(int) override { return next; }
    void SetNext(int, int target) override { next = target; }
    bool IsEnabled() final { return active; }

protected:
    // Fork steps: exit 0 is `next`, named "Failed"; exit i is the `next` of entry i - 1.
    template <class Entry>
    static std::string ForkNextName(const List<Ref<Entry>>& entries, int index) {
        if (index == 0) {
            return "Failed";
        }
        return entries.HasIndex(index - 1) ? ToString(index - 1) + ": " + entries[index - 1]->GetInfoText()
                                           : std::string();
    }
    template <class Entry>
    int ForkGetNext(const List<Ref<Entry>>& entries, int index) {
        if (index == 0) {
            return next;
        }
        return entries.HasIndex(index - 1) ? entries[index - 1]->next : -1;
    }
    template <class Entry>
    void ForkSetNext(const List<Ref<Entry>>& entries, int index, int target) {
        if (index == 0) {
            next = target;
        } else if (entries.HasIndex(index - 1)) {
            entries[index - 1]->next = target;
        }
    }

private:
    FormulaLoopKind loopKind = FormulaLoopKind::Other;
};

/// A step that goes on at `next` when its check holds and at `nextFail` when it does not.
class BaseFormulaCheckStep : public BaseFormulaStep {
    QARN_DECLARE(BaseFormulaCheckStep);

public:
    int nextFail = -1;

    std::string GetNextName(int index) override;
    int GetNextCount() override { return 2; }
    int GetNext(int index) override;
    void SetNext(int index, int target) override;

protected:
    int Branch(bool holds) const { return holds ? next : nextFail; }
};

}  // namespace QarnFramework::Formulas::Steps
