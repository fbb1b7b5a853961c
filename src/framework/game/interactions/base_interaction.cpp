/*
 * Decides when an interaction in the scene may start, and starts it. The interact key, clicks,
 * drops, key presses, the GUI, triggers and collisions ask Hindrance, which returns null or the
 * reason against a start, while autostart asks the conditions alone. An accepted request goes to
 * Begin, which calls StartEvent, or first to a walk by MoveToInteractionComponent. Refusals are
 * written to the play trace when their reason changes. StartFilter decides which objects count as
 * contacts, and InteractionForwarder hands the requests it gets to another interaction.
 */
#include "framework/game/interactions/base_interaction.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody_base.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_settings.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/interactions/interaction_handler.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/game/interactions/move_to_interaction.h"
#include "framework/game/interactions/start_filter_meanings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(BaseInteraction, BaseConditionComponent) {
    QARN_STORED(startType, inBlockedControl, customType, autoStartAfter, allowClick, overrideClickDistance,
                maxClickDistance, useMoveToInteraction, destinationObject, overrideInteractionRadius, interactionRadius,
                overrideStopDistance, stopDistance, overrideMoveToSpeed, moveToSpeed);
    // Held as the ID of an input key, which KeyPress looks up in the input key settings.
    QARN_STORED_WITH(keyToPress, Id(QarnDataType::InputKey));
    QARN_STORED(keyPressInTrigger, keyPressWhileColliding, dropType, dropItem, dropAbility, consumeDrop,
                horizontalPlane, useFront, useBack, useLeft, useRight);
    QARN_STORED(startByCollider, startByTrigger, startByRootObject, useOtherObject, startObjectCheck);
    QARN_HOLDS(droppedShortcut);
    QARN_MEANS(startType,
               "How it is set off: by the interact key or a click, at once when the scene starts, when "
               "the player enters, stays in or leaves its trigger, touches it, presses `keyToPress`, drops "
               "something on it, or from a GUI; None leaves it to events and other components.");
    QARN_MEANS(inBlockedControl,
               "Lets it start while the player's control is blocked, as during an event or a "
               "dialogue.");
    QARN_MEANS(customType,
               "A name that lets interaction checks and controls pick out this custom interaction among "
               "others.");
    QARN_MEANS(autoStartAfter, "With the Autostart `startType`, the seconds it waits after the scene has started.");
    QARN_MEANS(allowClick, "Whether a click or a touch on it starts it as the interact key does.");
    QARN_MEANS(overrideClickDistance, "Uses `maxClickDistance` in place of the game controls' distance for clicks.");
    QARN_MEANS(maxClickDistance, "How near the player must be for a click to start it; -1 for any distance.");
    QARN_MEANS(useMoveToInteraction,
               "Lets the player walk up to it before it starts, where the game controls walk "
               "to interactions at all.");
    QARN_MEANS(destinationObject, "The object the player walks to first, in place of this one.");
    QARN_MEANS(overrideInteractionRadius, "Uses `interactionRadius` in place of the game controls' radius.");
    QARN_MEANS(interactionRadius, "How far from it the walk ends, added to the stop distance.");
    QARN_MEANS(overrideStopDistance, "Uses `stopDistance` in place of the game controls' stop distance.");
    QARN_MEANS(stopDistance, "The further distance at which the walk stops short of the interaction radius.");
    QARN_MEANS(overrideMoveToSpeed, "Walks up at `moveToSpeed` in place of the game controls' speed.");
    QARN_MEANS(moveToSpeed, "The speed of the walk up to it.");
    QARN_MEANS(keyToPress, "With the KeyPress `startType`, the input key that starts it.");
    QARN_MEANS(keyPressInTrigger, "The key starts it only while the player is inside its trigger.");
    QARN_MEANS(keyPressWhileColliding, "The key starts it only while the player touches it.");
    QARN_MEANS(dropType,
               "With the Drop `startType`, what may be dropped on it: one item, any item, one ability, "
               "any ability, or anything.");
    QARN_MEANS(dropItem, "The item, and how many, that a drop must carry; also what `consumeDrop` takes.");
    QARN_MEANS(dropAbility, "The ability that a drop must carry.");
    QARN_MEANS(consumeDrop, "Takes the dropped items out of the inventory when the drop starts it.");
    QARN_MEANS(horizontalPlane,
               "The plane in which front, back and sides are told apart, for `useFront` and the "
               "others.");
    QARN_MEANS(useFront, "Whether the player may start it from in front of it.");
    QARN_MEANS(useBack, "Whether the player may start it from behind it.");
    QARN_MEANS(useLeft, "Whether the player may start it from its left.");
    QARN_MEANS(useRight, "Whether the player may start it from its right.");
    StartFilterMeaning::Keys<Self>(builder);
}

QARN_CLASS(InteractionForwarder, BaseInteraction) {
    QARN_STORED(baseInteraction);
    QARN_MEANS(baseInteraction,
               "The interaction to which it passes every start, so that another collider can set "
               "that one off.");
}

namespace {

Ref<WorldObject> PlayerObject() {
    return Qarn::Game()->GetPlayer();
}

Ref<InteractionSettings> Settings() {
    return Qarn::GameControls()->interaction;
}

// Callers compare the address of a reason, not its text, so this constant itself must be returned
// and not an equal literal. The sentence is left open because TraceRefusal appends the actual
// start type.
constexpr const char* kOtherStartType = "its startType is ";
// Serves as a marker: TraceRefusal puts the detail from ConditionFailure in its place, which is
// built only when the refusal is really written.
constexpr const char* kConditionsFail = "its conditions fail";

/// What holds the controls where `why` is that they are blocked, or none.
const char* HolderOf(const char* why) {
    // Any other reason gets a null holder, so a change of who holds the controls does not make an
    // unrelated refusal look new to Untold.
    const bool blocked =
        why == BaseInteraction::kControlsBlocked || why == BaseInteraction::kControlsBlockedForBlockingEvent;
    return blocked ? Qarn::Control()->Holder(/*withEvents=*/true) : nullptr;
}

}  // namespace

// HolderOf and Reason recognise these two by address as well, so they must stay single shared
// constants.
const char* const BaseInteraction::kControlsBlocked = "the controls are blocked and inBlockedControl is off";
const char* const BaseInteraction::kControlsBlockedForBlockingEvent =
    "the controls are blocked, its event is a blockingEvent and inBlockedControl is off";

// Which objects count

std::optional<std::string> StartFilter::WhyNeverReached(Ref<WorldObject> volume, const char* verb) {
    constexpr int kNamed = 3;
    // Inactive children are included, since they may be switched on later.
    const auto colliders = volume->GetComponentsInChildren<ColliderBase>(/*includeInactive=*/true);
    if (colliders.IsEmpty()) {
        return std::string("neither its object nor any of its children has a collider that anything could ") + verb;
    }
    List<std::string> names;
    int others = 0;
    for (const auto& collider : colliders) {
        const auto body = collider->AttachedBody();
        // One collider that reports to the volume is enough and ends the search. A child's
        // collider does so when the rigidbody it is attached to sits on the volume.
        if (collider->Object() == volume || (body && body->Object() == volume)) {
            return std::nullopt;
        }
        const std::string name = "\"" + collider->Object()->Name() + "\"";
        // Repeated names are listed once, and colliders beyond the third name are counted one by
        // one. Children A, A, B, C, D and D give "A", "B", "C" and 2 more colliders.
        if (names.Contains(name)) {
            continue;
        }
        if (names.Count() < kNamed) {
            names.Add(name);
        } else {
            ++others;
        }
    }
    std::string named;
    for (const auto& name : names) {
        named += (named.empty() ? "" : ", ") + name;
    }
    if (others > 0) {
        named += " and " + ToString(others) + " more colliders";
    }
    return "its colliders are only on its children (" + named +
           "), which tell their contacts to their own objects and to that of their rigidbody, and no rigidbody on its "
           "object gathers them";
}

// With useOtherObject the check alone decides: a missing startObjectCheck takes nothing, and the
// player gets no special treatment. Otherwise an object passes when it is the player or shares the
// player's root, so a collider on a child of the player counts as the player.
bool StartFilter::CheckStartObject(Ref<WorldObject> object) {
    if (!object) {
        return false;
    }
    if (useOtherObject) {
        return startObjectCheck && startObjectCheck->CheckObject(object);
    }
    auto player = PlayerObject();
    if (object == player) {
        return true;
    }
    return player && object->GetTransform()->Root() == player->GetTransform()->Root();
}

// With startByRootObject an object must be its own root. A player's collider on a child object is
// then refused, although CheckStartObject would take it.
bool StartFilter::AcceptsContact(Ref<WorldObject> object) {
    if (!object || (startByRootObject && object->GetTransform()->Root() != object->GetTransform())) {
        return false;
    }
    return CheckStartObject(object);
}

// The two switches are independent. With startByCollider on and startByTrigger off, a solid
// collider goes on to AcceptsContact, while a trigger is refused here.
bool StartFilter::AcceptsCollider(Ref<WorldObject> object, bool isTrigger) {
    bool kindCounts = (startByCollider && !isTrigger) || (startByTrigger && isTrigger);
    return kindCounts && AcceptsContact(object);
}

// Finds out why AcceptsCollider or AcceptsContact refused the player by repeating their tests, so
// a new test there needs its reason here. Null means that the object is not part of the player or
// that none of these reasons applies, and the caller then writes nothing.
const char* StartFilter::PlayerLeftOut(Ref<WorldObject> other, std::optional<bool> isTrigger) {
    auto player = PlayerObject();
    if (!player || !other || other->GetTransform()->Root() != player->GetTransform()->Root()) {
        return nullptr;
    }
    // An empty isTrigger equals neither true nor false, so this test and the next drop out for
    // collisions, which bring no trigger flag.
    if (isTrigger == true && !startByTrigger) {
        return "the player's collider is a trigger, and startByTrigger is off";
    }
    if (isTrigger == false && !startByCollider) {
        return "the player's collider is no trigger, and startByCollider is off";
    }
    if (startByRootObject && other->GetTransform()->Root() != other->GetTransform()) {
        return "the player's collider is on a child of its object, and startByRootObject is on";
    }
    return useOtherObject ? "useOtherObject is on, and its startObjectCheck does not take the player" : nullptr;
}

// Registration and the frame

void BaseInteraction::RegisterInteraction() {
    // Called from OnEnabled and again on each frame, because the component may be enabled before
    // the framework is initialized. The flag keeps the later calls from adding it twice.
    if (!registered && Qarn::Initialized()) {
        Qarn::Game()->Interactions()->Add(this);
        registered = true;
    }
}

void BaseInteraction::OnEnabled() {
    RegisterInteraction();
}

void BaseInteraction::OnDisabled() {
    // An object kept across scene loads outlives the framework's handlers when the game is torn down.
    if (registered && Qarn::Instantiated() && Qarn::Game()) {
        Qarn::Game()->Interactions()->Remove(this);
        registered = false;
    }
}

bool BaseInteraction::ReadyToStart() {
    return Qarn::Initialized();
}

void BaseInteraction::OnFirstFrame() {
    // Comes before CheckAutoDestroy, which may remove the object. A removed object must not
    // autostart either, hence the test below.
    TraceUntouchable();
    if (!CheckAutoDestroy()) {
        AutoStart();
    }
}

void BaseInteraction::OnFrame() {
    RegisterInteraction();
    KeyPress();
}

// The tests

bool BaseInteraction::CanInteract(EventStartType type, Ref<WorldObject> startingObject) {
    return Hindrance(type, startingObject) == nullptr;
}

// Returns the first obstacle in a fixed order, or null when there is none. The start type comes
// first, so a caller that gets kOtherStartType knows that the interaction is meant to be set off
// in another way and can stay silent. The reasons are constants and literals, so tracedRefusal can
// keep the pointer.
const char* BaseInteraction::Hindrance(EventStartType type, Ref<WorldObject> startingObject) {
    if (type != startType) {
        return kOtherStartType;
    }
    if (!inBlockedControl && !Qarn::Control()->CanInteract()) {
        return kControlsBlocked;
    }
    if (!CheckOrientation(startingObject)) {
        return "it is reached from a side that useFront, useBack, useLeft and useRight leave out";
    }
    if (!CheckConditions()) {
        return kConditionsFail;
    }
    if (!Object()->IsActiveInHierarchy()) {
        return "its object is inactive";
    }
    return nullptr;
}

// A missing starting object passes, and so does one for which no side can be told. The four
// switches thus restrict only starts from a known side: with useBack off, a player for whom
// GetOrientation gives Back is refused.
bool BaseInteraction::CheckOrientation(Ref<WorldObject> startingObject) {
    if (!startingObject) {
        return true;
    }
    switch (VectorHelper::GetOrientation(GetTransform(), startingObject->GetTransform(), horizontalPlane->Get())) {
        case Orientation::Front:
            return useFront;
        case Orientation::Back:
            return useBack;
        case Orientation::Left:
            return useLeft;
        case Orientation::Right:
            return useRight;
        case Orientation::None:
            break;
    }
    return true;
}

void BaseInteraction::Begin(Ref<WorldObject> startingObject) {
    // Forgets the last refusal, so that the same reason is written again if it turns up after this
    // start.
    tracedRefusal = {};
    StartEvent(startingObject);
}

void BaseInteraction::TraceRefusal(EventStartType type, const char* why) {
    // The order matters: with the trace off, Untold is not asked, so the refusal is not marked as
    // told. When it is asked, it stores the reason in tracedRefusal, from which Reason reads
    // below.
    if (!PlayTrace::Events() || !Untold(tracedRefusal, why)) {
        return;
    }
    const std::string reason = why == kConditionsFail ? ConditionFailure() : Reason(tracedRefusal);
    PlayTrace::Write("interaction " + TraceName() + ": not started by " + EnumName(type) + ", since " + reason +
                     (why == kOtherStartType ? EnumName(startType) : ""));
}

void BaseInteraction::TracePlayerLeftOut(EventStartType type, Ref<WorldObject> other, std::optional<bool> isTrigger) {
    if (const char* why = PlayerLeftOut(other, isTrigger)) {
        TraceRefusal(type, why);
    }
}

// Remembers its last reason in tracedStartRefusal, apart from TraceRefusal, so that the two do not
// overwrite each other and write the same lines in turn.
void BaseInteraction::TraceStartRefusal(const char* why) {
    if (PlayTrace::Events() && Untold(tracedStartRefusal, why)) {
        PlayTrace::Write("interaction " + TraceName() + ": does not start, since " + Reason(tracedStartRefusal));
    }
}

// Some tests run on each frame or contact and would flood the trace. A refusal is therefore new
// only if its reason or the holder of the controls differs from the last one told: two refusals
// under one holder give one line, and a third under another holder gives a second.
bool BaseInteraction::Untold(ToldRefusal& told, const char* why) {
    const ToldRefusal now{why, HolderOf(why)};
    if (now.why == told.why && now.holder == told.holder) {
        return false;
    }
    told = now;
    return true;
}

std::string BaseInteraction::Reason(const ToldRefusal& refusal) {
    // For blocked controls the words are asked of the control handler at this moment, in place of
    // the fixed text of the constant.
    if (refusal.why == kControlsBlocked) {
        return Qarn::Control()->BlockedWords(/*withEvents=*/true) + " and inBlockedControl is off";
    }
    if (refusal.why == kControlsBlockedForBlockingEvent) {
        return Qarn::Control()->BlockedWords(/*withEvents=*/true) +
               ", its event is a blockingEvent and inBlockedControl is off";
    }
    return refusal.why;
}

// Only start types that need a contact depend on colliders, so the others give nullopt at once.
// The answer holds for the colliders and forwarders found during the call.
std::optional<std::string> BaseInteraction::WhyNeverTouched() {
    switch (startType) {
        case EventStartType::TriggerEnter:
        case EventStartType::TriggerExit:
        case EventStartType::TriggerStay:
        case EventStartType::CollisionEnter:
        case EventStartType::CollisionExit:
        case EventStartType::CollisionStay:
            break;
        default:
            return std::nullopt;
    }
    auto why = WhyNeverReached(Object(), "touch or enter");
    // A forwarder anywhere in the scene, as on a trigger of its own beside it, hands its contacts on to it.
    for (const auto& forwarder : Engine::Scenes::FindComponents<InteractionForwarder>()) {
        if (why && forwarder->baseInteraction == this) {
            return std::nullopt;
        }
    }
    return why;
}

void BaseInteraction::TraceUntouchable() {
    if (!PlayTrace::Events()) {
        return;
    }
    if (const auto why = WhyNeverTouched()) {
        PlayTrace::Write("interaction " + TraceName() + ": can never start by " + EnumName(startType) + ", since " +
                         *why);
    }
}

void BaseInteraction::TurnToEachOther(Ref<WorldObject> startingObject, bool turnToEvent, bool turnToPlayer) {
    // Without a starting object the player takes its place, and without a player nobody turns.
    auto turning = startingObject ? startingObject : PlayerObject();
    if (!turning) {
        return;
    }
    auto own = GetTransform();
    auto other = turning->GetTransform();
    // Both positions are read before either side turns. Each one looks at a point on its own
    // height, or at its own z in the XY plane, so that it does not tilt. With this at (0, 0, 0)
    // and the other at (3, 2, 4) outside the XY plane, the other looks at (0, 2, 0) and this one
    // at (3, 0, 4).
    Vector3 here = own->Position();
    Vector3 there = other->Position();
    bool flat = horizontalPlane->IsXY();
    if (turnToEvent) {
        other->LookAt(flat ? Vector3(here.x, here.y, there.z) : Vector3(here.x, there.y, here.z));
    }
    if (turnToPlayer) {
        own->LookAt(flat ? Vector3(there.x, there.y, here.z) : Vector3(there.x, here.y, there.z));
    }
}

float BaseInteraction::MoveDestinationOffset() {
    auto walk = Settings()->moveToInteraction;
    // Each part is overridden on its own. An interactionRadius of 1.5 in use with a default stop
    // distance of 0.5 gives an offset of 2.
    return (overrideInteractionRadius ? interactionRadius : walk->defaultInteractionRadius) +
           (overrideStopDistance ? stopDistance : walk->defaultStopDistance);
}

// The ways of starting

bool BaseInteraction::Interact() {
    // A result of true means that the request was taken, not that the event has begun, since the
    // player may have to walk up first.
    auto player = PlayerObject();
    if (const char* why = Hindrance(EventStartType::Interact, player)) {
        TraceRefusal(EventStartType::Interact, why);
        return false;
    }
    StartMoveToInteraction(player);
    return true;
}

// A click counts as the Interact start type with further tests. These run only while no reason has
// been found, so the trace names the first one.
bool BaseInteraction::TouchInteract() {
    auto player = PlayerObject();
    const char* why = Hindrance(EventStartType::Interact, player);
    if (!why && !allowClick) {
        why = "allowClick is off";
    }
    float limit = overrideClickDistance ? maxClickDistance : Settings()->maxClickDistance;
    // A limit of -1 skips this test, even without a player. Any other limit of 0 or less refuses
    // the click. The limit itself lies outside: with 3, a player at 2.9 passes and one at 3 does
    // not.
    if (!why && limit != -1) {
        if (limit <= 0 || !player ||
            Vector3::Distance(player->GetTransform()->Position(), GetTransform()->Position()) >= limit) {
            why = "the player is not nearer than maxClickDistance";
        }
    }
    if (why) {
        TraceRefusal(EventStartType::Interact, why);
        return false;
    }
    StartMoveToInteraction(player);
    return true;
}

void BaseInteraction::StartMoveToInteraction(Ref<WorldObject> player) {
    // Begin clears this too, but a walk leaves this method without calling Begin.
    tracedRefusal = {};
    // A walk needs a player, the switch of the game controls and the switch of this interaction.
    // If one is missing, the start happens within this call.
    if (!player || !Settings()->moveToInteraction->useMoveToInteraction || !useMoveToInteraction) {
        Begin(player);
        return;
    }
    // The component is added to the player on first need and found again later, so Init runs only
    // for a new one.
    auto walk = player->GetComponent<MoveToInteractionComponent>();
    if (!walk) {
        walk = player->AddComponent<MoveToInteractionComponent>();
        walk->Init(Qarn::Game()->ActiveGroup()->Leader());
    }
    walk->MoveToInteraction(this);
}

bool BaseInteraction::DropInteract(Ref<DragInfo> drag) {
    auto player = PlayerObject();
    const char* why = Hindrance(EventStartType::Drop, player);
    // CheckDrop must come after Hindrance, because accepting a drop can take items from the
    // inventory. Asked first, it could use them up for an interaction that then does not start.
    if (!why && !CheckDrop(drag)) {
        why = "what was dropped is not what its dropType takes";
    }
    if (why) {
        TraceRefusal(EventStartType::Drop, why);
        return false;
    }
    Begin(player);
    // The shortcut is held only while Begin runs, so code under StartEvent has to read it before
    // returning.
    droppedShortcut = {};
    return true;
}

// Does more than test: on success it may remove items, tells the origin of the drag and fills
// droppedShortcut. Each refusal returns before these steps, so a refused drop leaves all three as
// they were.
bool BaseInteraction::CheckDrop(Ref<DragInfo> drag) {
    Ref<ShortcutHUDWrapper> wrapper;
    if (!drag || !drag->IsShortcut(wrapper)) {
        return false;
    }
    auto shortcut = wrapper->Shortcut();
    bool asAbility = false;
    switch (dropType) {
        case EventDropType::Item:
            if (!dropItem->CheckDropInteract(shortcut)) {
                return false;
            }
            // The chance decides about the removal alone. If CheckChance fails, the items stay and
            // the drop is still accepted. Other drop types remove nothing, whatever consumeDrop
            // says.
            if (consumeDrop && dropItem->CheckChance()) {
                Qarn::Game()->ActiveGroup()->Inventory()->RemoveAccess(shortcut, dropItem->quantity,
                                                                       /*showNotification=*/true,
                                                                       /*showConsole=*/true);
            }
            break;
        case EventDropType::Any:
            break;
        case EventDropType::AnyItem:
            if (!Is<IInventoryShortcut>(shortcut)) {
                return false;
            }
            break;
        case EventDropType::Ability:
            if (!dropAbility->CheckDropInteract(shortcut)) {
                return false;
            }
            asAbility = true;
            break;
        case EventDropType::AnyAbility:
            if (!Is<AbilityShortcut>(shortcut) && !Is<AbilityLinkShortcut>(shortcut)) {
                return false;
            }
            asAbility = true;
            break;
    }
    if (auto origin = drag->Origin()) {
        origin->Dropped(drag);
    }
    auto link = As<AbilityLinkShortcut>(shortcut);
    // For the two ability drop types a link gives way to the shortcut it holds. With the Any type
    // the same link is kept as it was dropped.
    droppedShortcut = asAbility && link ? Ref<IShortcut>(link->Shortcut()) : shortcut;
    return true;
}

void BaseInteraction::KeyPress() {
    auto player = PlayerObject();
    if (!IsActiveAndEnabled() || Qarn::Game()->Paused()) {
        return;
    }
    const char* why = Hindrance(EventStartType::KeyPress, player);
    // The key is read last, and not at all when another start type applies or when a hindrance
    // could not be traced anyway. With the trace on it is read in spite of a hindrance, so that a
    // refusal is written only when the key is really pressed.
    if (why == kOtherStartType || (why && !PlayTrace::Events()) || !Qarn::InputKeys()->Get(keyToPress)->GetButton()) {
        return;
    }
    // TriggerInteract and ContactInteract keep these two counts. Both options may be on, and then
    // the player must be inside the trigger and touching it.
    if (!why && keyPressInTrigger && isInTrigger <= 0) {
        why = "the player is not in its trigger, as keyPressInTrigger asks";
    }
    if (!why && keyPressWhileColliding && isColliding <= 0) {
        why = "the player does not touch it, as keyPressWhileColliding asks";
    }
    if (why) {
        TraceRefusal(EventStartType::KeyPress, why);
        return;
    }
    Begin(player);
}

void BaseInteraction::UIStart() {
    // The player becomes the starting object, so the side it stands on is tested as well.
    UIStart(PlayerObject());
}

void BaseInteraction::UIStart(Ref<WorldObject> startingObject) {
    if (const char* why = Hindrance(EventStartType::UI, startingObject)) {
        TraceRefusal(EventStartType::UI, why);
        return;
    }
    Begin(startingObject);
}

void BaseInteraction::AutoStart() {
    if (startType != EventStartType::Autostart) {
        return;
    }
    // Hindrance is not asked here, so blocked controls and the four side switches do not hold back
    // an autostart at this point.
    if (AutoStartConditionsHold()) {
        DoAutoStart();
    }
}

bool BaseInteraction::AutoStartConditionsHold() {
    if (CheckConditions()) {
        return true;
    }
    TraceRefusal(EventStartType::Autostart, kConditionsFail);
    return false;
}

void BaseInteraction::DoAutoStart() {
    // A delay of 0 or less starts within this call. In both cases the starting object is the
    // interaction's own object, not the player.
    if (autoStartAfter > 0) {
        StartRoutine(AutoStartAfter(autoStartAfter));
    } else {
        Begin(Object());
    }
}

Routine BaseInteraction::AutoStartAfter(float seconds) {
    co_await Seconds(seconds);
    // The conditions were tested before the wait and are not asked again here.
    Begin(Object());
}

// Volumes and contacts

void BaseInteraction::TriggerInteract(EventStartType type, Ref<WorldObject> other, bool otherIsTrigger) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (!AcceptsCollider(other, otherIsTrigger)) {
        // Only the event that could have started it is worth a line, so a player left out of the
        // other trigger events goes unmentioned.
        if (PlayTrace::Events() && type == startType) {
            TracePlayerLeftOut(type, other, otherIsTrigger);
        }
        return;
    }
    // The count must come before Hindrance: an interaction with the KeyPress type gets
    // kOtherStartType for each trigger event, yet KeyPress needs the count. A player with two
    // accepted colliders brings it to 2, and when one leaves it is 1, so keyPressInTrigger still
    // holds. Stay events do not change it.
    if (type == EventStartType::TriggerEnter) {
        isInTrigger++;
    } else if (type == EventStartType::TriggerExit) {
        isInTrigger--;
    }
    const char* why = Hindrance(type, other);
    if (!why) {
        Begin(other);
    } else if (why != kOtherStartType) {
        TraceRefusal(type, why);
    }
}

// Follows the steps of TriggerInteract, with isColliding as its count. It asks AcceptsContact
// directly, so startByCollider and startByTrigger have no say in collisions.
void BaseInteraction::ContactInteract(EventStartType type, Ref<WorldObject> other) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (!AcceptsContact(other)) {
        if (PlayTrace::Events() && type == startType) {
            TracePlayerLeftOut(type, other, std::nullopt);
        }
        return;
    }
    if (type == EventStartType::CollisionEnter) {
        isColliding++;
    } else if (type == EventStartType::CollisionExit) {
        isColliding--;
    }
    const char* why = Hindrance(type, other);
    if (!why) {
        Begin(other);
    } else if (why != kOtherStartType) {
        TraceRefusal(type, why);
    }
}

// Passes the object on which the collider sits, which may be a child of the player. This is why
// the filter compares roots.
void BaseInteraction::OnTriggerEnter(Ref<Collider> other) {
    TriggerInteract(EventStartType::TriggerEnter, other->Object(), other->isTrigger);
}

void BaseInteraction::OnTriggerStay(Ref<Collider> other) {
    TriggerInteract(EventStartType::TriggerStay, other->Object(), other->isTrigger);
}

void BaseInteraction::OnTriggerExit(Ref<Collider> other) {
    TriggerInteract(EventStartType::TriggerExit, other->Object(), other->isTrigger);
}

// The 2D events use the same method and the same count as the 3D ones, so a change to the rules
// reaches both.
void BaseInteraction::OnTriggerEnter2D(Ref<Collider2D> other) {
    TriggerInteract(EventStartType::TriggerEnter, other->Object(), other->isTrigger);
}

void BaseInteraction::OnTriggerStay2D(Ref<Collider2D> other) {
    TriggerInteract(EventStartType::TriggerStay, other->Object(), other->isTrigger);
}

void BaseInteraction::OnTriggerExit2D(Ref<Collider2D> other) {
    TriggerInteract(EventStartType::TriggerExit, other->Object(), other->isTrigger);
}

void BaseInteraction::OnCollisionEnter(const Collision& collision) {
    ContactInteract(EventStartType::CollisionEnter, collision.worldObject);
}

void BaseInteraction::OnCollisionStay(const Collision& collision) {
    ContactInteract(EventStartType::CollisionStay, collision.worldObject);
}

void BaseInteraction::OnCollisionExit(const Collision& collision) {
    ContactInteract(EventStartType::CollisionExit, collision.worldObject);
}

void BaseInteraction::OnCollisionEnter2D(const Collision2D& collision) {
    ContactInteract(EventStartType::CollisionEnter, collision.worldObject);
}

void BaseInteraction::OnCollisionStay2D(const Collision2D& collision) {
    ContactInteract(EventStartType::CollisionStay, collision.worldObject);
}

void BaseInteraction::OnCollisionExit2D(const Collision2D& collision) {
    ContactInteract(EventStartType::CollisionExit, collision.worldObject);
}

// Passing requests on

InteractionType InteractionForwarder::Type() {
    return baseInteraction ? baseInteraction->Type() : InteractionType::Any;
}

// Answers for its target, so the target's start type, sides and conditions decide, not the
// forwarder's own.
const char* InteractionForwarder::Hindrance(EventStartType type, Ref<WorldObject> startingObject) {
    return baseInteraction ? baseInteraction->Hindrance(type, startingObject)
                           : "it passes its requests on to no interaction";
}

bool InteractionForwarder::Interact() {
    // Without a target the request counts as refused, as it does for clicks and drops below.
    return baseInteraction && baseInteraction->ForwardInteract();
}

bool InteractionForwarder::TouchInteract() {
    return baseInteraction && baseInteraction->ForwardTouchInteract();
}

bool InteractionForwarder::DropInteract(Ref<DragInfo> drag) {
    return baseInteraction && baseInteraction->ForwardDropInteract(drag);
}

void InteractionForwarder::UIStart() {
    if (baseInteraction) {
        // Passed on without a starting object, so that the target chooses it.
        baseInteraction->UIStart();
    }
}

void InteractionForwarder::UIStart(Ref<WorldObject> startingObject) {
    if (baseInteraction) {
        baseInteraction->UIStart(startingObject);
    }
}

// The inherited OnTrigger methods call this override, so contacts with the forwarder's colliders
// go to the target. The target filters and counts them itself: a player who enters here raises the
// target's isInTrigger and can meet its keyPressInTrigger.
void InteractionForwarder::TriggerInteract(EventStartType type, Ref<WorldObject> other, bool otherIsTrigger) {
    if (baseInteraction) {
        baseInteraction->TriggerInteract(type, other, otherIsTrigger);
    }
}

// Here too the count is the target's, so touching the forwarder can satisfy the target's
// keyPressWhileColliding.
void InteractionForwarder::ContactInteract(EventStartType type, Ref<WorldObject> other) {
    if (baseInteraction) {
        baseInteraction->ContactInteract(type, other);
    }
}

}  // namespace QarnFramework
