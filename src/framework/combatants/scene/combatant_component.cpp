#include "framework/combatants/scene/combatant_component.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/damage_base.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_start_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/add_combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/scene/movement_settings.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/find_ground_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(CombatantComponent, Component) {
    QARN_HOLDS(controllerComp, rigidbodyComp, rigidbody2DComp, navMeshAgent, combatant, modelTransform,
               addCombatantComponent);
}

namespace {

/// On the object itself, else anywhere in its hierarchy.
template <class T>
Ref<T> CombatantMovementSource(Ref<WorldObject> object) {
    if (const auto own = object->GetComponent<T>()) {
        return own;
    }
    return object->GetTransform()->Root()->Object()->GetComponentInChildren<T>();
}

Vector3 CombatantObjectPosition(Ref<WorldObject> object) {
    return object->GetTransform()->Position();
}

/// The player's leader in the scene while a battle may start by meeting it.
Ref<Combatant> LeaderToMeet() {
    const auto activeGroup = Qarn::Game()->ActiveGroup();
    if (!Qarn::Control()->CanInteract() || !activeGroup || activeGroup->AllDeadBattle()) {
        return {};
    }
    const auto leader = activeGroup->Leader();
    return leader && leader->WorldObject() ? leader : Ref<Combatant>();
}

/// Whether the frame of every registered combatant does nothing now. Where that cannot be told, it may not.
bool FramesHaveNothingToDo() {
    try {
        const auto game = Qarn::Game();
        return game && (game->Paused() || (!Qarn::Control()->InBattle() && !LeaderToMeet()));
    } catch (...) {
        return false;
    }
}

/// The leader that a combatant's frame met, by the number of that frame's call, kept while the frame changed nothing
/// after finding it. The stage frees nothing while a walk is under way, so the leader is alive while it is good.
struct LeaderMet {
    std::uint64_t call = 0;
    Combatant* leader = nullptr;
};

LeaderMet leaderMet;

/// The components resting out of the frame, in the order in which they began to rest, with a gap for each that has
/// stopped since; the stage keeps them alive while they are enabled, and they leave this list when disabled.
List<CombatantComponent*> restingInFrame;
int restingCount = 0;

template <class T>
bool SameBits(T a, T b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void CombatantComponent::SetCombatant(Ref<QarnFramework::Combatant> value) {
    combatant = value;
    StopRestingInFrame();
    RejoinCall(FrameCall::Frame);
    RejoinCall(FrameCall::FrameEnd);
}

// Registration

void CombatantComponent::OnFirstFrame() {
    const auto object = Object();
    navMeshAgent = CombatantMovementSource<NavMeshAgent>(object);
    controllerComp = CombatantMovementSource<CharacterController>(object);
    rigidbodyComp = CombatantMovementSource<Rigidbody>(object);
    rigidbody2DComp = CombatantMovementSource<Rigidbody2D>(object);
    modelTransform = object->GetTransform();
    lastPosition = ModelPosition();
    if (combatant) {
        for (auto dealer : object->GetComponentsInChildren<DamageBase>()) {
            dealer->SetCombatant(combatant);
        }
    }
}

void CombatantComponent::OnEnabled() {
    Register();
}

void CombatantComponent::Register() {
    if (!combatant.IsNull() && !registered) {
        registered = true;
        Qarn::Game()->Combatants()->Add(combatant, /*isJoiningBattle=*/false);
    }
}

void CombatantComponent::OnDisabled() {
    StopRestingInFrame();
    if (preventDestroyReset || !combatant || !registered) {
        return;
    }
    registered = false;
    // The framework is gone when the models go with the end of the program.
    if (const auto game = Qarn::Game()) {
        game->Combatants()->Remove(combatant);
    }
}

void CombatantComponent::OnDestroyed() {
    if (preventDestroyReset || !combatant) {
        return;
    }
    combatant->Grid()->SetCell({});
    if (combatant->WorldObject() == Object()) {
        combatant->Object()->StorePosition();
        combatant->Object()->StoreComponentData();
        combatant->UI()->Clear();
    }
}

// Every frame

void CombatantComponent::OnFrame() {
    // A combatant is no engine object and is never destroyed, so testing for none is enough, and the frame stays off
    // the combatant's own memory until it needs it.
    if (combatant.IsNull()) {
        if (MayRest()) {
            LeaveCall(FrameCall::Frame);
        }
        return;
    }
    if (Qarn::Game()->Paused()) {
        RestInFrame();
        return;
    }
    const bool wasRegistered = registered;
    Register();
    // The game-wide conditions come before the combatant's own, so that a frame without a battle or a leader to meet
    // does not look at the combatant at all.
    if (Qarn::Control()->InBattle()) {
        if (CanAct()) {
            RemoveIfLeftArena();
        }
    } else if (const auto leader = LeaderToMeetNow(/*mayReuse=*/registered == wasRegistered)) {
        if (!CanAct() || !CheckAutoStartBattle(leader)) {
            KeepLeaderMet(leader);
        }
    } else {
        RestInFrame();
    }
}

Ref<QarnFramework::Combatant> CombatantComponent::LeaderToMeetNow(bool mayReuse) {
    // Nothing can have changed the leader since the frame called right before found it, when that frame changed
    // nothing after it and nothing but the stage ran in between. A class made from this one may change anything
    // around this frame, so its frames neither take nor give the leader.
    if (mayReuse && MayRest() && Engine::Stage::FollowsDirectly(leaderMet.call)) {
        return Ref<QarnFramework::Combatant>(leaderMet.leader);
    }
    return LeaderToMeet();
}

void CombatantComponent::KeepLeaderMet(Ref<QarnFramework::Combatant> leader) {
    leaderMet = MayRest() ? LeaderMet{Engine::Stage::CallUnderWay(), leader.Get()} : LeaderMet{};
}

void CombatantComponent::RestInFrame() {
    if (restingIndex >= 0 || !MayRest() || !registered || !IsActiveAndEnabled()) {
        return;
    }
    if (restingCount == 0) {
        restingInFrame.Clear();
        WatchCall(FrameCall::Frame, &CombatantComponent::WakeRestingOnceTheyMayMeet);
    } else if (restingInFrame.Count() > 2 * restingCount + 64) {
        restingInFrame.RemoveIf([](CombatantComponent* component) { return component == nullptr; });
        for (int i = 0; i < restingInFrame.Count(); ++i) {
            restingInFrame[i]->restingIndex = i;
        }
    }
    restingIndex = restingInFrame.Count();
    restingInFrame.Add(this);
    ++restingCount;
    LeaveCall(FrameCall::Frame);
}

void CombatantComponent::StopRestingInFrame() {
    if (restingIndex < 0) {
        return;
    }
    restingInFrame[std::exchange(restingIndex, -1)] = nullptr;
    if (--restingCount == 0) {
        restingInFrame.Clear();
        WatchCall(FrameCall::Frame, nullptr);
    }
}

void CombatantComponent::WakeRestingOnceTheyMayMeet() {
    if (FramesHaveNothingToDo()) {
        return;
    }
    WatchCall(FrameCall::Frame, nullptr);
    restingCount = 0;
    for (CombatantComponent* component : std::exchange(restingInFrame, {})) {
        if (component != nullptr) {
            component->restingIndex = -1;
            component->RejoinCall(FrameCall::Frame);
        }
    }
}

bool CombatantComponent::CanAct() {
    return !combatant->Status()->IsDead() && combatant->WorldObject();
}

void CombatantComponent::RemoveIfLeftArena() {
    const auto battle = Qarn::Battle();
    if (battle->LeftBattleArena(combatant)) {
        battle->RemoveCombatant(combatant, /*died=*/false, battle->System()->leaveArenaDestroyNonPlayer);
    }
}

bool CombatantComponent::CheckAutoStartBattle(Ref<QarnFramework::Combatant> leader) {
    // The same tests as asking the combatant whether the leader is an enemy, with both groups found once: a group
    // shares its faction with itself, and a faction is never its own enemy.
    const auto group = combatant->Group();
    const auto leaderGroup = leader->Group();
    if (group == leaderGroup || !group->IsEnemy(leaderGroup->FactionID())) {
        return false;
    }
    // Settings that notice neither by range nor by movement never start a battle.
    const auto autoStart = combatant->Setting()->AutoStartBattles();
    if (!autoStart ||
        !((autoStart->useRange && autoStart->range) || (autoStart->useMoveDetection && autoStart->moveDetection)) ||
        !autoStart->Check(combatant, leader)) {
        return false;
    }
    const auto leaderObject = leader->WorldObject();
    const Vector3 position =
        (CombatantObjectPosition(combatant->WorldObject()) + CombatantObjectPosition(leaderObject)) * 0.5f;
    const Vector3 rotation = leaderObject->GetTransform()->EulerAngles();
    if (const auto arena = BattleArena(position, rotation, autoStart)) {
        arena->StartGroup(combatant->Group(), {});
    }
    return true;
}

Ref<BattleComponent> CombatantComponent::BattleArena(const Vector3& position, const Vector3& rotation,
                                                     Ref<AutoStartBattleSettings> autoStart) {
    const auto origin = combatant->Group()->SpawnOrigin();
    if (const auto spawner = origin ? origin->Spawner() : Ref<CombatantSpawner>()) {
        return spawner->GetBattleComponent(position, rotation, autoStart);
    }
    if (addCombatantComponent) {
        return addCombatantComponent->GetBattleComponent(position, rotation, autoStart);
    }
    const auto object = Make<WorldObject>("_Battle");
    object->GetTransform()->SetPositionAndRotation(position, Quaternion::Euler(rotation));
    const auto arena = object->AddComponent<BattleComponent>();
    arena->battleType = combatant->Group()->BattleType();
    arena->useSceneID = false;
    arena->DontDestroy();
    return arena;
}

// Movement

void CombatantComponent::OnFrameEnd() {
    if (combatant.IsNull()) {
        if (MayRest()) {
            LeaveCall(FrameCall::FrameEnd);
        }
    } else if (!Qarn::Game()->Paused()) {
        UpdateMovementDelta();
        RestInFrameEndIfStill();
    }
}

void CombatantComponent::RestInFrameEndIfStill() {
    // A model that stands where the last frame end measured it, with no speed, measures the same until it moves;
    // bit for bit, since a zero's sign would show in a speed measured again.
    const Vector3 position = ModelPosition();
    if (MayRest() && SameBits(horizontalSpeed, 0.0f) && SameBits(verticalSpeed, 0.0f) &&
        SameBits(position, lastPosition) && OnlyPositionMeasured(combatant->Setting()->moveSettings)) {
        LeaveCall(FrameCall::FrameEnd);
        ModelTransform()->RejoinOnMove(this, FrameCall::FrameEnd);
    }
}

bool CombatantComponent::OnlyPositionMeasured(Ref<MovementSettings> settings) {
    // The movement sources are found once, at the first frame, and one that is destroyed stays so.
    if (!settings->usePositionChange && (navMeshAgent || controllerComp || rigidbodyComp || rigidbody2DComp)) {
        return false;
    }
    const auto ground = settings->FindGround();
    return !ground || ground->type == FindGroundType::None ||
           (ground->type == FindGroundType::CharacterController && !controllerComp);
}

void CombatantComponent::UpdateMovementDelta() {
    const auto settings = combatant->Setting()->moveSettings;
    const Vector3 position = ModelPosition();
    SetVelocity(MeasuredVelocity(settings->usePositionChange, position));
    FindGround(settings->FindGround());
    if (position != lastPosition) {
        lastPosition = position;
        lastMoveTime = Engine::Time::Now();
    }
}

Vector3 CombatantComponent::ModelPosition() {
    return modelTransform.IsNull() ? CombatantObjectPosition(Object()) : modelTransform->Position();
}

bool CombatantComponent::MayRest() const {
    return &GetClassInfo() == &classInfo;
}

Ref<Transform> CombatantComponent::ModelTransform() {
    return modelTransform.IsNull() ? Object()->GetTransform() : modelTransform;
}

Vector3 CombatantComponent::MeasuredVelocity(bool usePositionChange, const Vector3& position) {
    if (usePositionChange || (!navMeshAgent && !controllerComp && !rigidbodyComp && !rigidbody2DComp)) {
        // A frame that took no time, as while the engine is frozen, has moved nothing.
        const float frameTime = Engine::Time::Delta();
        return frameTime > 0 ? (position - lastPosition) / frameTime : Vector3();
    }
    if (navMeshAgent) {
        return navMeshAgent->Velocity();
    }
    if (controllerComp) {
        return controllerComp->Velocity();
    }
    if (rigidbodyComp) {
        return rigidbodyComp->Velocity();
    }
    const Vector2 flat = rigidbody2DComp->Velocity();
    return Vector3(flat.x, flat.y, 0);
}

void CombatantComponent::SetVelocity(const Vector3& velocity) {
    // The next frame end measures it anew.
    RejoinCall(FrameCall::FrameEnd);
    Vector3 horizontal = velocity;
    if (Qarn::GameSettings()->horizontalPlane == HorizontalPlaneType::XY) {
        verticalSpeed = horizontal.z;
        horizontal.z = 0;
    } else {
        verticalSpeed = horizontal.y;
        horizontal.y = 0;
    }
    horizontalSpeed = horizontal.Length();
    lastDirectionLocal = horizontalSpeed > 0
                             ? Object()->GetTransform()->InverseTransformDirection(horizontal / horizontalSpeed)
                             : Vector3();
}

void CombatantComponent::FindGround(Ref<FindGroundSettings> settings) {
    if (!settings) {
        return;
    }
    if (settings->type == FindGroundType::Raycast) {
        RaycastOutput hit;
        inAir = !settings->Raycast(Object()->GetTransform(), hit);
    } else if (settings->type == FindGroundType::CharacterController && controllerComp && !navMeshAgent) {
        inAir = !controllerComp->IsGrounded();
    }
}

// Clicks and drops

bool CombatantComponent::DropInteract(Ref<DragInfo> drag) {
    if (!drag) {
        return Qarn::Battle()->CombatantClicked(combatant);
    }
    return drag->Origin() ? drag->Origin()->DroppedOnCombatant(combatant, drag) : false;
}

}  // namespace QarnFramework
