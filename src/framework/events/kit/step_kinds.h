#pragma once

#include "framework/events/core/event_step.h"

namespace QarnFramework::Events::Steps {

/// The step's name in words, offered under `family` in the kinds of event given, or in all of them.
EventStepInfo InFamily(BaseEventStep& step, std::string family, List<const ClassInfo*> kinds = {});

/// A step's editor entry under a title that its class name does not spell.
EventStepInfo Titled(EventStepInfo info, std::string title);

/// A step that does its work at once and goes on at `next`.
class InstantStep : public BaseEventStep {
    QARN_DECLARE(InstantStep);

public:
    void Execute(Ref<BaseEvent> event) final;

protected:
    virtual void Apply(Ref<BaseEvent> event) = 0;
};

/// A step that answers a question at once.
class ConditionStep : public BaseEventCheckStep {
    QARN_DECLARE(ConditionStep);

public:
    void Execute(Ref<BaseEvent> event) final;

protected:
    virtual bool Holds(Ref<BaseEvent> event) = 0;
};

/// A step that ends its event, which then does what the step marked. It has no exits.
class EventEndingStep : public BaseEventStep {
    QARN_DECLARE(EventEndingStep);

public:
    void Execute(Ref<BaseEvent> event) final;
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;

protected:
    virtual void Apply(Ref<BaseEvent> event) = 0;
};

/// A step whose exit 0 is `next`, named "Failed", and whose further exits are its branches.
class ForkStep : public BaseEventStep {
    QARN_DECLARE(ForkStep);

public:
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;

protected:
    virtual int BranchCount() = 0;
    virtual int& BranchExit(int branch) = 0;
    /// The exit's name is the branch's number, ": " and this.
    virtual std::string BranchText(int branch) = 0;

    /// The exit of the first branch that `matches`, else `next`.
    int FirstExit(FunctionRef<bool(int branch)> matches);
};

/// A step that handles a list of entries one after the other, `timeBetween` seconds apart. Without `waitBetween` the
/// event goes on after the first entry, and the others are handled in its background.
class WalkStep : public BaseEventStep {
    QARN_DECLARE(WalkStep);

public:
    float timeBetween = 0;
    /// Whether the event waits for the last entry, or goes on after the first.
    bool waitBetween = true;

    void Execute(Ref<BaseEvent> event) override;
    void Continue(Ref<BaseEvent> event) override;

protected:
    virtual List<Ref<Managed>> EntriesToWalk(Ref<BaseEvent> event) = 0;
    /// Called once the entries are known and before the first is handled, when there are any.
    virtual void PrepareWalk(Ref<BaseEvent> event);
    /// Called for each entry that still exists when its turn comes.
    virtual void HandleEntry(Ref<BaseEvent> event, Ref<Managed> entry) = 0;
    /// Ends the step after the last entry, when the event has waited for it: by default at `next`, at once. The
    /// walk has forgotten its entries by then, and a member forgets what it prepared before it goes on, since the
    /// following steps run inside that call.
    virtual void FinishWalk(Ref<BaseEvent> event);
    /// Called after the last entry, whether the event waited for it or went on long before, and ahead of
    /// `FinishWalk`: a member lets go of what it prepared for the walk. By default nothing.
    virtual void EndWalk(Ref<BaseEvent> event);

    bool IsLastObject() const { return position == entries.Count() - 1; }
    int Position() const { return position; }

private:
    List<Ref<Managed>> entries;
    int position = 0;
};

/// A walk over scene objects.
class ObjectWalkStep : public WalkStep {
    QARN_DECLARE(ObjectWalkStep);

protected:
    virtual List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) = 0;
    virtual void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) = 0;

private:
    List<Ref<Managed>> EntriesToWalk(Ref<BaseEvent> event) final;
    void HandleEntry(Ref<BaseEvent> event, Ref<Managed> entry) final;
};

}  // namespace QarnFramework::Events::Steps
