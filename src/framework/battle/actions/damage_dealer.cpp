/*
 * Turns touches of a collider into hits by a combatant's action. Callbacks for triggers,
 * collisions and particles pass through Contact, which filters by kind and owner; DoDamage then
 * finds a damage zone, checks target, costs and hit limits, and hands the action to the zone.
 * SetAction has to come before SetDamageActive(true), which keeps a dealer on only if it is always
 * on or if its action or a tag accepts it. Two maps from combatant to seconds left, run down in
 * OnFrame, hold off repeated hits. DamageDealerActivation supplies the sound and model of a hit.
 */
#include "framework/battle/actions/damage_dealer.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/damage_zone.h"
#include "framework/battle/core/battle_animation.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/play_audio_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

QARN_CLASS(DamageDealerActivation, BaseData) {
    QARN_STORED_WITH(soundTypeID, Id(QarnDataType::SoundType));
    QARN_STORED(addAudio, useSoundType, targetSound, audioClip, audio, addModel, model, mountModel, stopParticles,
                stopAfter, after, battleAnimation);
    QARN_MEANS(addAudio, "The damage dealer plays a sound when it hits.");
    QARN_MEANS(useSoundType, "The sound is the one of the sound type `soundTypeID`, from the user's sounds.");
    QARN_MEANS(soundTypeID, "The sound type, with `useSoundType`.");
    QARN_MEANS(targetSound,
               "With `useSoundType`, the sound comes from the combatant that is hit in place of the user.");
    QARN_MEANS(audioClip, "The sound played, without `useSoundType`.");
    QARN_MEANS(audio, "How the sound is played: volume and the like.");
    QARN_MEANS(addModel, "The damage dealer places `model` where it hits.");
    QARN_MEANS(model, "The model placed on a hit, with `addModel`.");
    QARN_MEANS(mountModel, "The model is fastened to the one that is hit.");
    QARN_MEANS(stopParticles, "The model's particles stop after `stopAfter` seconds.");
    QARN_MEANS(stopAfter, "The seconds of `stopParticles`.");
    // At 0 or below the model stays, since ShowHit schedules a removal only for times above 0.
    QARN_MEANS(after, "Seconds after which the placed model is removed.");
    QARN_MEANS(battleAnimation, "The battle animation a damage zone plays when it takes effect.");
}

QARN_CLASS(DamageDealer, DamageBase) {
    QARN_STORED(type, changeCollider, expand, alwaysOn);
    QARN_STORED_WITH(alwaysOnAbilityID, Id(QarnDataType::Ability));
    QARN_STORED(alwaysOnConsumeCosts, setCombatant);
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(combatantSetting, destroyAfterTime, destroyTime, destroyOnDamage, destroyOnCollision, zoneFromChildren,
                zoneFromParent, autoField, autoTurnBased, autoActiveTime, autoRealTime, autoPhase, autoGridBattles,
                oneTimeDamage, oneTarget, resetTargets, targetResetTime, damageEvery, baseAttack, counterAttack);
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED(activationTag);
    QARN_HOLDS(action, blocked, damageBlocked, audioClip, audioSettings, model, colliderComponent, collider2DComponent,
               toldMisses);
    QARN_MEANS(type,
               "Which touch deals the damage: a trigger or a collision as it begins, lasts or ends, or only a "
               "custom call from an event.");
    QARN_MEANS(changeCollider,
               "While the dealer is active, its box, sphere or capsule collider grows by `expand` a "
               "second.");
    QARN_MEANS(expand,
               "With `changeCollider`, how much the collider's size or radius grows each second of battle time.");
    QARN_MEANS(alwaysOn,
               "The dealer is active from the start with the ability `alwaysOnAbilityID`, not only while an "
               "action of its combatant uses it.");
    QARN_MEANS(alwaysOnAbilityID, "With `alwaysOn`, the ability of the dealer's combatant whose action its hits use.");
    QARN_MEANS(alwaysOnConsumeCosts,
               "With `alwaysOn`, each hit pays the ability's use costs and none lands without "
               "them; off, hits are free.");
    QARN_MEANS(setCombatant,
               "With `alwaysOn`, the dealer gets a combatant of its own from `combatantSetting`, in a "
               "group of `factionID`, in place of the combatant it belongs to.");
    QARN_MEANS(factionID, "With `setCombatant`, the faction of the dealer's own combatant.");
    QARN_MEANS(combatantSetting, "With `setCombatant`, the combatant the dealer's own one is made from.");
    QARN_MEANS(destroyAfterTime, "The dealer's object is removed `destroyTime` seconds after it starts.");
    QARN_MEANS(destroyTime, "With `destroyAfterTime`, the seconds before the object is removed.");
    QARN_MEANS(destroyOnDamage, "The dealer's object is removed as soon as it damages someone.");
    QARN_MEANS(destroyOnCollision,
               "The dealer's object is removed at the first touch of its `type` while it is active, "
               "whether it damages or not.");
    QARN_MEANS(zoneFromChildren, "A touched object without a damage zone of its own may have one on a child.");
    QARN_MEANS(zoneFromParent, "A touched object without a damage zone of its own may have one on a parent.");
    QARN_MEANS(autoField, "An action of the combatant outside battle switches the dealer on for its use.");
    QARN_MEANS(autoTurnBased, "In a turn-based battle, the combatant's actions switch the dealer on for their use.");
    QARN_MEANS(autoActiveTime, "In an active-time battle, the combatant's actions switch the dealer on for their use.");
    QARN_MEANS(autoRealTime, "In a real-time battle, the combatant's actions switch the dealer on for their use.");
    QARN_MEANS(autoPhase, "In a phase battle, the combatant's actions switch the dealer on for their use.");
    QARN_MEANS(autoGridBattles,
               "Whether the battles above switch the dealer on only in grid battles, only outside "
               "them, or either way.");
    QARN_MEANS(oneTimeDamage,
               "A target is hit only once while the dealer is active (or until `targetResetTime` with "
               "`resetTargets`).");
    QARN_MEANS(oneTarget, "While active, the dealer hits only the first target it damaged.");
    QARN_MEANS(resetTargets,
               "The targets `oneTimeDamage` and `oneTarget` count are forgotten `targetResetTime` "
               "seconds after their hit.");
    QARN_MEANS(targetResetTime,
               "With `resetTargets`, the seconds of battle time before a hit target may be hit again.");
    QARN_MEANS(damageEvery,
               "The seconds of battle time before the same target can be hit again; 0 hits at every "
               "touch, below 0 once while the dealer is active.");
    QARN_MEANS(baseAttack, "The combatant's base attacks switch the dealer on.");
    QARN_MEANS(counterAttack, "The combatant's counter attacks switch the dealer on.");
    QARN_MEANS(abilityID, "The abilities whose actions switch the dealer on.");
    QARN_MEANS(itemID, "The items whose use switches the dealer on.");
    QARN_MEANS(activationTag,
               "An ability or item whose activation tags include one of these switches the dealer on "
               "too, whatever its id.");
}

// Set-up.

void DamageDealer::Init() {
    // This replaces DamageBase::Init and does not call it. Both kinds of collider are looked up
    // once here, for Expand to use each frame.
    colliderComponent = Object()->GetComponent<Collider>();
    collider2DComponent = Object()->GetComponent<Collider2D>();
    if (destroyAfterTime) {
        EngineWrapper::Destroy(Object(), destroyTime);
    }
    if (alwaysOn && setCombatant) {
        CreateOwnCombatant();
    } else {
        combatant = CombatantOn(Object());
    }
    // Without a useable ability the dealer is still switched on but has no action, and DoDamage
    // then returns at once. Without a combatant it is not switched on here at all.
    if (alwaysOn && combatant) {
        if (auto ability = combatant->Abilities()->GetUseable(alwaysOnAbilityID)) {
            auto always = Make<AbilityAction>(combatant, ability);
            SetAction(always);
            // Marking the costs as already paid makes the hits free. The mark lasts, because
            // DoDamage clears it only when `alwaysOnConsumeCosts` is set.
            if (!alwaysOnConsumeCosts) {
                always->SetConsumeDone(true);
            }
            if (auto activation = always->GetDamageDealerActivation()) {
                activation->Add(this, combatant);
            }
        }
        SetDamageActive(true, {});
    }
}

// Makes a combatant in a new group of its own, at the dealer's position, with the dealer's object
// as its world object. Without a setting `combatant` stays as it was; if that is null, Init goes
// no further.
void DamageDealer::CreateOwnCombatant() {
    if (!combatantSetting) {
        return;
    }
    auto group = Make<Group>(factionID);
    combatant = combatantSetting->Create(group, /*allowLevelZone=*/true, GetTransform()->Position());
    if (combatant) {
        combatant->Object()->SetWorldObjectSimple(Object());
        combatant->Battle()->StartBattle();
    }
}

// A combatant that is already known is kept, even if the action has another user; the user only
// fills an empty place. Passing null clears the action and leaves the combatant.
void DamageDealer::SetAction(Ref<BaseAction> value) {
    action = value;
    if (action && action->User() && !combatant) {
        combatant = action->User();
    }
}

// Switching on is a request: it holds for an always-on dealer, or if a tag matches or the action
// accepts the dealer. Otherwise the code falls through to the same clean-up as switching off. The
// hit lists are emptied only there, so a second SetDamageActive(true) without a switch-off between
// them does not let one-time targets be hit again.
void DamageDealer::SetDamageActive(bool active, const List<std::string>& tags) {
    damageActive = active;
    toldMisses.Clear();
    if (active) {
        doExpand = true;
        if (alwaysOn || (action && (CheckTags(tags) || action->CheckDamageDealer(this)))) {
            return;
        }
        damageActive = false;
    }
    doExpand = false;
    // Sound and model go along with the hit lists, so they have to be handed over again for the
    // next use. The action itself stays set.
    blocked = {};
    damageBlocked = {};
    model = nullptr;
    audioClip = nullptr;
    audioSettings = nullptr;
}

// One shared tag is enough. An empty list gives false, which leaves the decision to the action's
// own check.
bool DamageDealer::CheckTags(const List<std::string>& tags) {
    for (const auto& tag : tags) {
        if (activationTag.Contains(tag)) {
            return true;
        }
    }
    return false;
}

// A null clip means hits without sound; null settings make ShowHit use default ones.
void DamageDealer::SetAudioClip(Ref<AudioClip> clip, Ref<PlayAudioSettings> settings) {
    audioClip = clip;
    audioSettings = settings;
}

void DamageDealer::SetAudioType(int typeID, Ref<PlayAudioSettings> settings) {
    SetAudioClip(combatant ? combatant->Animations()->GetAudioClip(typeID) : nullptr, settings);
}

// The times carry special values that ShowHit reads: a negative `emitTime` lets the particles run
// on, while 0 stops them without delay, and a `destroyAfter` of 0 or less leaves the model in
// place.
void DamageDealer::SetModel(Ref<WorldObject> hitModel, bool mount, float destroyAfter, float emitTime) {
    model = hitModel;
    mountModel = mount;
    destroyModelAfter = destroyAfter;
    stopEmittingAfter = emitTime;
}

// Contacts.

bool DamageDealer::CheckOrigin(Ref<Transform> root) {
    if (!root || root == GetTransform()->Root()) {
        return false;
    }
    // The dealer may be outside its combatant's model, as a projectile would be, so comparing the
    // dealer's own root is not enough: the root of the combatant's object is ruled out as well.
    // Without a combatant or its object, any foreign root counts.
    auto own = combatant ? combatant->WorldObject() : nullptr;
    return !own || own->GetTransform()->Root() != root;
}

// The one gate for all touches. `type` must equal `kind`, so a dealer set to TriggerEnter ignores
// the stay and exit calls that the engine sends it as well.
void DamageDealer::Contact(DamageDealerType kind, Ref<WorldObject> other, const Vector3& position,
                           const Quaternion& rotation) {
    if (!damageActive || type != kind || !other || !CheckOrigin(other->GetTransform()->Root())) {
        return;
    }
    DoDamage(other, position, rotation);
    if (destroyOnCollision) {
        EngineWrapper::Destroy(Object());
    }
}

// A trigger reports no point of contact, so the hit is placed at the position of the touched
// object.
void DamageDealer::TriggerContact(DamageDealerType kind, Ref<WorldObject> other) {
    if (other) {
        Contact(kind, other, other->GetTransform()->Position(), other->GetTransform()->Rotation());
    }
}

// Only the position comes from the contact point; the rotation is that of the touched object
// either way.
void DamageDealer::CollisionContact(DamageDealerType kind, Ref<WorldObject> other, std::optional<Vector3> point) {
    if (other) {
        Contact(kind, other, point.value_or(other->GetTransform()->Position()), other->GetTransform()->Rotation());
    }
}

namespace {

// Of several contact points only the first counts. An empty list gives no value, and
// CollisionContact then falls back to the object's position.
std::optional<Vector3> DealerFirstContact(const List<ContactPoint>& points) {
    if (points.IsEmpty()) {
        return std::nullopt;
    }
    return points[0].point;
}

}  // namespace

void DamageDealer::OnTriggerEnter(Ref<Collider> other) {
    TriggerContact(DamageDealerType::TriggerEnter, other ? other->Object() : nullptr);
}

void DamageDealer::OnTriggerExit(Ref<Collider> other) {
    TriggerContact(DamageDealerType::TriggerExit, other ? other->Object() : nullptr);
}

void DamageDealer::OnTriggerStay(Ref<Collider> other) {
    TriggerContact(DamageDealerType::TriggerStay, other ? other->Object() : nullptr);
}

// The 2D callbacks report the same kinds as the 3D ones, so one `type` setting serves both kinds
// of physics.
void DamageDealer::OnTriggerEnter2D(Ref<Collider2D> other) {
    TriggerContact(DamageDealerType::TriggerEnter, other ? other->Object() : nullptr);
}

void DamageDealer::OnTriggerExit2D(Ref<Collider2D> other) {
    TriggerContact(DamageDealerType::TriggerExit, other ? other->Object() : nullptr);
}

void DamageDealer::OnTriggerStay2D(Ref<Collider2D> other) {
    TriggerContact(DamageDealerType::TriggerStay, other ? other->Object() : nullptr);
}

void DamageDealer::OnCollisionEnter(const Collision& collision) {
    CollisionContact(DamageDealerType::CollisionEnter, collision.worldObject, DealerFirstContact(collision.contacts));
}

void DamageDealer::OnCollisionExit(const Collision& collision) {
    CollisionContact(DamageDealerType::CollisionExit, collision.worldObject, DealerFirstContact(collision.contacts));
}

void DamageDealer::OnCollisionStay(const Collision& collision) {
    CollisionContact(DamageDealerType::CollisionStay, collision.worldObject, DealerFirstContact(collision.contacts));
}

void DamageDealer::OnCollisionEnter2D(const Collision2D& collision) {
    CollisionContact(DamageDealerType::CollisionEnter, collision.worldObject, DealerFirstContact(collision.contacts));
}

void DamageDealer::OnCollisionExit2D(const Collision2D& collision) {
    CollisionContact(DamageDealerType::CollisionExit, collision.worldObject, DealerFirstContact(collision.contacts));
}

void DamageDealer::OnCollisionStay2D(const Collision2D& collision) {
    CollisionContact(DamageDealerType::CollisionStay, collision.worldObject, DealerFirstContact(collision.contacts));
}

// Particles count as CollisionEnter, so the dealer needs that `type`. They take the trigger path
// because no contact point is passed in.
void DamageDealer::OnParticleCollision(Ref<WorldObject> other) {
    TriggerContact(DamageDealerType::CollisionEnter, other);
}

// This goes through the same gate, so it has an effect only on an active dealer whose `type` is
// Custom.
void DamageDealer::CustomDamage(Ref<WorldObject> object, const Vector3& position, const Quaternion& rotation) {
    Contact(DamageDealerType::Custom, object, position, rotation);
}

// A hit.

Ref<DamageZone> DamageDealer::FindZone(Ref<WorldObject> object) {
    // The object's own zone wins, then one on a child, then one on a parent. With both flags on, a
    // parent's zone is used only if no child has one.
    auto zone = object->GetComponent<DamageZone>();
    if (!zone && zoneFromChildren) {
        zone = object->GetComponentInChildren<DamageZone>();
    }
    if (!zone && zoneFromParent) {
        zone = object->GetComponentInParent<DamageZone>();
    }
    return zone;
}

void DamageDealer::TraceMiss(Ref<WorldObject> object, Ref<DamageZone> zone) {
    // Touching the ground, a wall or an ally in passing is no miss worth telling of.
    const auto touched = zone ? zone->Combatant() : ComponentHelper::GetCombatant(object);
    // Reads the action's user without a check, so `action` must be set; DoDamage makes sure of
    // that before it calls here.
    if (touched && !touched->IsEnemy(action->User())) {
        return;
    }
    if ((!zone && !touched) || toldMisses.Contains(object)) {
        return;
    }
    // An object is told of once until the next SetDamageActive, which clears the list; otherwise a
    // stay contact would repeat the message.
    toldMisses.Add(object);
    // The searches below disregard the flags that FindZone obeys, so that the message can name the
    // flag that kept a zone from being found. A child is reported before a parent.
    std::string reason;
    if (zone) {
        reason = touched ? "the action may not target \"" + touched->GetName() + "\""
                         : "its damage zone belongs to no combatant";
    } else if (auto below = object->GetComponentInChildren<DamageZone>(); below && !zoneFromChildren) {
        reason =
            "it has no damage zone; its child \"" + below->Object()->Name() + "\" has one, and zoneFromChildren is off";
    } else if (auto above = object->GetComponentInParent<DamageZone>(); above && !zoneFromParent) {
        reason =
            "it has no damage zone; its parent \"" + above->Object()->Name() + "\" has one, and zoneFromParent is off";
    } else {
        // Neither below nor above has one, whatever the dealer looks in; one on another part of the model, as on a
        // sibling, is never looked for.
        reason = "no damage zone is on it, its children or its parents";
    }
    PlayTrace::Write("damage dealer \"" + Object()->Name() + "\" of \"" +
                     (combatant ? combatant->GetName() : std::string()) + "\": touches \"" + object->Name() +
                     "\" and hits nothing, since " + reason);
}

// Tells whether the hit limits forbid a hit; it changes nothing. With `oneTarget`, an empty list
// lets anyone through; once A is listed, A passes this test and B is refused. A may still be
// refused by `oneTimeDamage` or by its wait in `damageBlocked`.
bool DamageDealer::RefusesHit(Ref<QarnFramework::Combatant> target) {
    if (oneTimeDamage && blocked.Contains(target)) {
        return true;
    }
    if (oneTarget && (blocked.Count() > 1 || (blocked.Count() == 1 && !blocked.Contains(target)))) {
        return true;
    }
    // DoDamage lists a target even when `damageEvery` is 0, so the test for 0 is what allows a hit
    // at each touch.
    return damageEvery != 0 && damageBlocked.Contains(target);
}

// The checks run from zone to target to costs to hit limits, and each failure returns before
// anything is recorded. A refused touch therefore uses up no one-time hit and starts no wait.
void DamageDealer::DoDamage(Ref<WorldObject> object, const Vector3& position, const Quaternion& rotation) {
    if (!action || !object) {
        return;
    }
    auto zone = FindZone(object);
    if (!zone) {
        if (PlayTrace::Events()) {
            TraceMiss(object, nullptr);
        }
        return;
    }
    auto target = zone->Combatant();
    if (!action->CanTarget(target)) {
        if (PlayTrace::Events()) {
            TraceMiss(object, zone);
        }
        return;
    }
    const bool payEachHit = alwaysOn && alwaysOnConsumeCosts;
    if (payEachHit) {
        auto shortcut = action->Shortcut();
        // The costs are checked before each hit, since an earlier one may have used up what the
        // user had. The time check is left out.
        if (!shortcut || !shortcut->CanUse(action->User(), /*checkTime=*/false, /*checkUseCosts=*/true)) {
            return;
        }
    }
    if (RefusesHit(target)) {
        return;
    }
    zone->Damage(action);
    // Clears the paid mark after the hit, so that the next one is charged again.
    if (payEachHit) {
        action->SetConsumeDone(false);
    }
    ShowHit(object, position, rotation);
    // An entry that exists is not renewed, so the time runs from the first hit. With `oneTarget`,
    // `resetTargets`, a `targetResetTime` of 2 and `damageEvery` 0, hits on A at 0 and 1 seconds
    // still free the dealer for others at about 2 seconds, not 3. Without `resetTargets` the entry
    // is infinite and lasts until the dealer is switched off.
    if (!blocked.Contains(target)) {
        blocked.Set(target, resetTargets ? targetResetTime : Math::kInfinity);
    }
    if (!damageBlocked.Contains(target)) {
        damageBlocked.Set(target, damageEvery);
    }
    if (destroyOnDamage) {
        EngineWrapper::Destroy(Object());
    }
}

// Model and sound are independent, and either may be null. The model is placed at the contact
// position, while the sound is played on the touched object.
void DamageDealer::ShowHit(Ref<WorldObject> object, const Vector3& position, const Quaternion& rotation) {
    if (model) {
        auto instance = EngineWrapper::Instantiate(model, position, rotation);
        if (instance) {
            if (stopEmittingAfter >= 0) {
                ComponentHelper::EmitParticlesAfter(instance, /*emit=*/false, stopEmittingAfter);
            }
            if (destroyModelAfter > 0) {
                EngineWrapper::Destroy(instance, destroyModelAfter);
            }
            if (mountModel) {
                instance->GetTransform()->SetParent(object->GetTransform());
            }
        }
    }
    if (audioClip) {
        auto settings = audioSettings ? audioSettings : Make<PlayAudioSettings>();
        settings->PlayAudio(object, audioClip);
    }
}

// Each frame: the hit lists run out in battle time, and the collider grows.

void DamageDealer::OnFrame() {
    const float delta = Qarn::Game()->DeltaBattleTime();
    // A negative `damageEvery` has to be kept out of the countdown: its entries start below 0 and
    // would be removed on the first frame, although they are meant to last while the dealer is
    // active.
    if (damageEvery > 0) {
        CountDown(damageBlocked, delta);
    }
    if (resetTargets) {
        CountDown(blocked, delta);
    }
    if (changeCollider && doExpand) {
        Expand(expand * delta);
    }
}

// Takes `delta` off each wait and drops those that reach 0, so a wait ends on a frame and can last
// slightly longer than set. With 0.5 seconds and frames of 0.2, it goes to 0.3, then 0.1, and is
// removed on the third frame, after 0.6.
void DamageDealer::CountDown(OrderedMap<Ref<QarnFramework::Combatant>, float>& waits, float delta) {
    for (auto target : waits.Keys()) {
        const float left = waits.Get(target) - delta;
        if (left <= 0) {
            waits.Remove(target);
        } else {
            waits.Set(target, left);
        }
    }
}

// `growth` is the share of one frame: an `expand` of 2 over 0.5 seconds gives 1. A box then gains
// 1 on each axis, while a sphere gains 1 in radius and so becomes 2 wider.
void DamageDealer::Expand(float growth) {
    if (colliderComponent) {
        if (auto box = As<BoxCollider>(colliderComponent)) {
            box->size = box->size + Vector3(growth, growth, growth);
        } else if (auto sphere = As<SphereCollider>(colliderComponent)) {
            sphere->radius += growth;
        } else if (auto capsule = As<CapsuleCollider>(colliderComponent)) {
            capsule->radius += growth;
            capsule->height += growth;
        }
        // A 3D collider takes precedence: even one of another shape, which is left as it is, keeps
        // the 2D collider from growing.
        return;
    }
    if (auto box = As<BoxCollider2D>(collider2DComponent)) {
        box->size = box->size + Vector2(growth, growth);
    } else if (auto circle = As<CircleCollider2D>(collider2DComponent)) {
        circle->radius += growth;
    }
}

// What an ability or an item adds to the hits of the dealers that it activates.

void DamageDealerActivation::SetData(Ref<DataObject> data) {
    // The base has to load first, because the upgrade reads `addModel` and `useSoundType` as
    // loaded and writes over fields that were just filled.
    BaseData::SetData(data);
    UpgradeOlderKeys(data);
}

/// Older projects kept the animation as two plain keys, and the model and the clip as the assets themselves.
void DamageDealerActivation::UpgradeOlderKeys(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    static const DataKey kAnimate("animate");
    if (data->Contains<bool>(kAnimate)) {
        battleAnimation->UpgradeSetting(data, "animate", "animation");
    }
    if (addModel) {
        auto upgraded = Make<AssetSource<WorldObject>>();
        upgraded->Upgrade(data, "model");
        // Replaces the loaded source only if the older key yields an asset, so data in the newer
        // form is kept. The clip below is treated in the same way.
        if (upgraded->Get()) {
            model = upgraded;
        }
    }
    if (!useSoundType) {
        auto upgraded = Make<AssetSource<AudioClip>>();
        upgraded->Upgrade(data, "audioClip");
        if (upgraded->Get()) {
            audioClip = upgraded;
        }
    }
}

// Switching a dealer off drops what is set here, so this is needed anew for each use. A null
// dealer is passed over by both steps.
void DamageDealerActivation::Add(Ref<DamageDealer> dealer, Ref<Combatant> user) {
    AddAudio(dealer, user);
    AddModel(dealer);
}

void DamageDealerActivation::AddAudio(Ref<DamageDealer> dealer, Ref<Combatant> user) {
    if (!addAudio || !dealer) {
        return;
    }
    if (useSoundType && targetSound) {
        dealer->SetAudioType(soundTypeID, audio);
        return;
    }
    Ref<AudioClip> clip;
    if (useSoundType) {
        clip = user ? user->Animations()->GetAudioClip(soundTypeID) : nullptr;
    } else if (audioClip) {
        clip = audioClip->Get();
    }
    // The clip is handed over even if it is null, and then replaces one set earlier.
    dealer->SetAudioClip(clip, audio);
}

void DamageDealerActivation::AddModel(Ref<DamageDealer> dealer) {
    if (!addModel || !dealer) {
        return;
    }
    // The -1 tells ShowHit not to stop the particles; 0 would not do, since it stops them without
    // delay. A missing model source gives null, and hits then place no model.
    dealer->SetModel(model ? model->Get() : nullptr, mountModel, after, stopParticles ? stopAfter : -1.0f);
}

}  // namespace QarnFramework
