#pragma once

#include "framework/battle/actions/actions_enums.h"
#include "framework/battle/actions/damage_base.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// A blade, a missile or a blast. While an action has activated it, each damage zone it touches receives that action.
class DamageDealer : public DamageBase {
    QARN_DECLARE(DamageDealer);

public:
    DamageDealerType type = DamageDealerType::TriggerEnter;
    bool changeCollider = false;
    float expand = 0.0f;

    bool alwaysOn = false;
    int alwaysOnAbilityID = 0;
    bool alwaysOnConsumeCosts = false;
    bool setCombatant = false;
    int factionID = 0;
    Ref<CombatantInit> combatantSetting;

    bool destroyAfterTime = false;
    float destroyTime = 0.0f;
    bool destroyOnDamage = false;
    bool destroyOnCollision = false;
    bool zoneFromChildren = false;
    bool zoneFromParent = false;

    // Where the user's actions activate it by themselves
    bool autoField = false;
    bool autoTurnBased = false;
    bool autoActiveTime = false;
    bool autoRealTime = false;
    bool autoPhase = false;
    Consider autoGridBattles = Consider::Ignore;

    bool oneTimeDamage = false;
    bool oneTarget = false;
    bool resetTargets = false;
    float targetResetTime = 1.0f;
    float damageEvery = 0.0f;

    // Which actions activate it
    bool baseAttack = false;
    bool counterAttack = false;
    List<int> abilityID;
    List<int> itemID;
    List<std::string> activationTag;

    void Init() override;
    void OnFrame() override;

    virtual void SetAction(Ref<BaseAction> value);
    virtual void SetDamageActive(bool active, const List<std::string>& tags);
    virtual bool CheckTags(const List<std::string>& tags);
    virtual void SetAudioClip(Ref<AudioClip> clip, Ref<PlayAudioSettings> settings);
    virtual void SetAudioType(int typeID, Ref<PlayAudioSettings> settings);
    virtual void SetModel(Ref<WorldObject> hitModel, bool mount, float destroyAfter, float emitTime);

    /// A hit that the game's own code reports.
    virtual void CustomDamage(Ref<WorldObject> object, const Vector3& position, const Quaternion& rotation);
    virtual void DoDamage(Ref<WorldObject> object, const Vector3& position, const Quaternion& rotation);
    /// False for the dealer's own object and its combatant's.
    virtual bool CheckOrigin(Ref<Transform> root);

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerStay2D(Ref<Collider2D> other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
    void OnParticleCollision(Ref<WorldObject> other) override;

private:
    void CreateOwnCombatant();
    void Contact(DamageDealerType kind, Ref<WorldObject> other, const Vector3& position, const Quaternion& rotation);
    void TriggerContact(DamageDealerType kind, Ref<WorldObject> other);
    /// At the first contact point, or at the other object without one.
    void CollisionContact(DamageDealerType kind, Ref<WorldObject> other, std::optional<Vector3> point);
    Ref<DamageZone> FindZone(Ref<WorldObject> object);
    bool RefusesHit(Ref<QarnFramework::Combatant> target);
    /// Tells the play trace why touching a combatant's object, or a zone, hit nothing: once for each object touched,
    /// until the dealer is activated again.
    void TraceMiss(Ref<WorldObject> object, Ref<DamageZone> zone);
    /// The hit's model and sound.
    void ShowHit(Ref<WorldObject> object, const Vector3& position, const Quaternion& rotation);
    static void CountDown(OrderedMap<Ref<QarnFramework::Combatant>, float>& waits, float delta);
    void Expand(float growth);

    Ref<BaseAction> action;
    bool damageActive = false;
    bool doExpand = false;
    OrderedMap<Ref<QarnFramework::Combatant>, float> blocked;  ///< Who was hit, and how long until that is forgotten.
    OrderedMap<Ref<QarnFramework::Combatant>, float> damageBlocked;  ///< The `damageEvery` wait of each.
    Ref<AudioClip> audioClip;
    Ref<PlayAudioSettings> audioSettings;
    Ref<WorldObject> model;
    bool mountModel = false;
    float destroyModelAfter = 0.0f;
    float stopEmittingAfter = -1.0f;
    Ref<Collider> colliderComponent;
    Ref<Collider2D> collider2DComponent;
    List<Ref<WorldObject>> toldMisses;
};

/// The sound, model and animation that an ability or an item adds to the hits of a dealer.
class DamageDealerActivation : public BaseData {
    QARN_DECLARE(DamageDealerActivation);

public:
    bool addAudio = false;
    bool useSoundType = false;
    int soundTypeID = 0;
    bool targetSound = false;
    Ref<AssetSource<AudioClip>> audioClip;
    Ref<PlayAudioSettings> audio;
    bool addModel = false;
    Ref<AssetSource<WorldObject>> model;
    bool mountModel = false;
    bool stopParticles = false;
    float stopAfter = 1.0f;
    float after = 0.0f;
    Ref<BattleAnimationSetting> battleAnimation = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Add(Ref<DamageDealer> dealer, Ref<Combatant> user);
    void AddAudio(Ref<DamageDealer> dealer, Ref<Combatant> user);
    void AddModel(Ref<DamageDealer> dealer);

private:
    void UpgradeOlderKeys(Ref<DataObject> data);
};

}  // namespace QarnFramework
