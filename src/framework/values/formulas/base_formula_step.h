#pragma once

#include "framework/core/records/markers.h"
#include "framework/values/fwd.h"

namespace QarnFramework::Formulas::Steps {

class LoopForms;

/// The kinds of step that a formula runs in its own loop; every other kind runs through its virtual functions.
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
    int next = -1;

    /// Finds the step's loop kind, once its class is known.
    void OnConstructed() override;
    /// A step's class never changes, and the loop reads its fields where they stand.
    FormulaLoopKind LoopKind() const { return loopKind; }
    /// The form of its kind's work that the loop ran it in last: the kind's own, or one that holds only while some
    /// fields have particular values. The loop checks those values each time it runs the form, and finds the form
    /// anew where they no longer hold.
    std::uint8_t LoopForm() const { return loopForm; }

    /// Returns the index of the step to go on with.
    virtual int Calculate(FormulaCall& call) = 0;
    virtual int CalculatePreview(FormulaCall& call) { return Calculate(call); }

    std::string GetNodeName() override { return {}; }
    std::string GetNodeDetails() override { return {}; }
    std::string GetNextName(int index) override;
    int GetNextCount() override { return 1; }
    int GetNext(int) override { return next; }
    void SetNext(int, int target) override { next = target; }
    bool IsEnabled() override { return active; }

private:
    friend class LoopForms;

    FormulaLoopKind loopKind = FormulaLoopKind::Other;
    std::uint8_t loopForm = 0;

public:
    // Right after the loop's form, so that the loop reads both in one.
    bool active = true;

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
