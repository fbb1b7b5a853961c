#pragma once

#include "framework/core/records/markers.h"
#include "framework/values/fwd.h"

namespace QarnFramework::Formulas::Steps {

/// A step of a formula with one exit.
class BaseFormulaStep : public CoreFormulaStep {
    QARN_DECLARE(BaseFormulaStep);

public:
    bool active = true;
    int next = -1;

    /// Finds the step's loop kind, once its class is known.
    void OnConstructed() override;
    /// The place of the step's class in the formula loop's `LoopSteps` (`step_work.h`), counted from 1; 0 when the
    /// loop runs the step through `Calculate`. A step's class never changes.
    std::uint8_t LoopKind() const { return loopKind; }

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
    std::uint8_t loopKind = 0;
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
