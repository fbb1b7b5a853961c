#pragma once

#include "engine/physics/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/game/interactions/base_condition_component.h"
#include "framework/game/interactions/interactions_enums.h"
#include "framework/game/interactions/start_filter.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Starts something when it is reached in the configured way: by key, click, drop, trigger, contact or by itself.
class BaseInteraction : public BaseConditionComponent, public StartFilter {
    QARN_DECLARE(BaseInteraction);

public:
    EventStartType startType = EventStartType::None;
    bool inBlockedControl = false;
    std::string customType;
    float autoStartAfter = 0;

    bool allowClick = true;
    bool overrideClickDistance = false;
    float maxClickDistance = 3;  ///< -1 for no limit.

    // Walking there first
    bool useMoveToInteraction = true;
    Ref<WorldObject> destinationObject;
    bool overrideInteractionRadius = false;
    float interactionRadius = 1;
    bool overrideStopDistance = false;
    float stopDistance = 1;
    bool overrideMoveToSpeed = false;
    Ref<MoveSpeed> moveToSpeed;

    int keyToPress = 0;
    bool keyPressInTrigger = false;
    bool keyPressWhileColliding = false;

    EventDropType dropType = EventDropType::Item;
    Ref<ItemGainSimple> dropItem = MakeDefault();
    Ref<AbilitySelection> dropAbility = MakeDefault();
    bool consumeDrop = false;

    // The sides from which it can be started
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    bool useFront = true;
    bool useBack = true;
    bool useLeft = true;
    bool useRight = true;

    virtual InteractionType Type() = 0;
    /// Does what the interaction is for, without any further test.
    virtual void StartEvent(Ref<WorldObject> /*startingObject*/) {}
    bool EventStarted() const { return eventStarted; }

    virtual bool CanInteract(EventStartType type, Ref<WorldObject> startingObject);
    /// Why `CanInteract` fails, in the play trace's words, or null when it holds. A kind of interaction that has tests
    /// of its own adds them here, so that every way to start it meets them.
    virtual const char* Hindrance(EventStartType type, Ref<WorldObject> startingObject);
    virtual bool Interact();
    virtual bool TouchInteract();
    virtual bool DropInteract(Ref<DragInfo> drag);
    virtual void KeyPress();
    virtual void UIStart();
    virtual void UIStart(Ref<WorldObject> startingObject);
    /// Something entered, stays in or left its trigger.
    virtual void TriggerInteract(EventStartType type, Ref<WorldObject> other, bool otherIsTrigger);
    /// Something began, keeps or ended touching it.
    virtual void ContactInteract(EventStartType type, Ref<WorldObject> other);
    void AutoStart();
    void DoAutoStart();
    // What a forwarder hands on: this interaction's own starts.
    bool ForwardInteract() { return Interact(); }
    bool ForwardTouchInteract() { return TouchInteract(); }
    bool ForwardDropInteract(Ref<DragInfo> drag) { return DropInteract(drag); }
    /// How far from it a walk ends.
    float MoveDestinationOffset();

    void OnEnabled() override;
    /// An interaction starts once the framework has its project, which a starter may read over several frames.
    bool ReadyToStart() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerStay2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

    /// Why the touch or the entering that its start type waits for can never come, in the words of the play trace and
    /// the check; none for a start of another type, or where one can come.
    std::optional<std::string> WhyNeverTouched();

protected:
    /// Does nothing once registered, or before the framework exists.
    void RegisterInteraction();
    bool CheckOrientation(Ref<WorldObject> startingObject);
    /// Whether the drag carries what may be dropped here; takes the dropped shortcut.
    bool CheckDrop(Ref<DragInfo> drag);
    /// Walks the player there first when the project and this interaction want it.
    void StartMoveToInteraction(Ref<WorldObject> player);
    Routine AutoStartAfter(float seconds);
    /// Turns the starting object, or else the player, and this one toward each other.
    void TurnToEachOther(Ref<WorldObject> startingObject, bool turnToEvent, bool turnToPlayer);
    /// Tells the play trace, while it follows events, that a start by `type` was asked for and refused, and why; a
    /// cause is told once until the interaction starts or is refused for another.
    void TraceRefusal(EventStartType type, const char* why);
    /// Whether the conditions of an automatic start hold; the play trace tells which fails where they do not.
    bool AutoStartConditionsHold();
    /// The same for the player's object, or one on it, that entered or touched it and was left out by the start
    /// filter; `isTrigger` tells whether the collider that entered is a trigger, and is none for a touch. Others
    /// left out are not the player, whom an interaction waits for by default, and say nothing.
    void TracePlayerLeftOut(EventStartType type, Ref<WorldObject> other, std::optional<bool> isTrigger);
    /// Tells the play trace why `StartEvent` did nothing, once until it goes ahead, which `ForgetStartRefusal` tells:
    /// a start asked for in every frame, as by a trigger stay, asks again and again.
    void TraceStartRefusal(const char* why);
    /// Tells the play trace, while it follows events, as the interaction's first frame comes, that a start by contact
    /// can never come, since nothing of its object can be touched or entered.
    void TraceUntouchable();
    void ForgetStartRefusal() { tracedStartRefusal = {}; }
    /// Starts it, as its tests allow, and forgets the refusal the trace told last.
    void Begin(Ref<WorldObject> startingObject);

    int isInTrigger = 0;
    int isColliding = 0;
    bool eventStarted = false;
    Ref<IShortcut> droppedShortcut;  ///< Only while a drop starts it.

public:
    /// A test's answer that the controls are blocked and inBlockedControl is off; the play trace names what holds
    /// them.
    static const char* const kControlsBlocked;
    /// The same, where the event to start is a blockingEvent.
    static const char* const kControlsBlockedForBlockingEvent;

private:
    /// A refusal told by the play trace: its cause, and what held the controls where they were its cause.
    struct ToldRefusal {
        const char* why = nullptr;
        const char* holder = nullptr;
    };
    /// Whether `why` differs from the refusal told last, which it then becomes.
    static bool Untold(ToldRefusal& told, const char* why);
    /// The play trace's words for a refusal.
    static std::string Reason(const ToldRefusal& refusal);

    bool registered = false;
    ToldRefusal tracedRefusal;
    ToldRefusal tracedStartRefusal;
};

/// Passes every request on to another interaction, which can so be reached through several colliders.
class InteractionForwarder : public BaseInteraction {
    QARN_DECLARE(InteractionForwarder);

public:
    Ref<BaseInteraction> baseInteraction;

    InteractionType Type() override;
    const char* Hindrance(EventStartType type, Ref<WorldObject> startingObject) override;
    bool Interact() override;
    bool TouchInteract() override;
    bool DropInteract(Ref<DragInfo> drag) override;
    void UIStart() override;
    void UIStart(Ref<WorldObject> startingObject) override;
    void TriggerInteract(EventStartType type, Ref<WorldObject> other, bool otherIsTrigger) override;
    void ContactInteract(EventStartType type, Ref<WorldObject> other) override;
};

}  // namespace QarnFramework
