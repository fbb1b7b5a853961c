/*
 * Describes which battle events play for an action, at three levels. A BattleAnimation is one
 * event with its conditions, a BattleAnimationSetting is a switchable list of them, and the
 * override and default classes assign such settings to kinds of action. GetBattleAnimation is the
 * way in: it asks each entry's GetEvent, which adds to the list passed along.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/core/combatant_enums.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A battle event that may play for an action, and when it does.
class BattleAnimation : public BaseData {
    QARN_DECLARE(BattleAnimation);

public:
    Ref<AssetSource<QarnBattleEvent>> battleEvent = MakeDefault();
    // In percent, so the default lets the event play whenever the other conditions hold.
    float chance = 100.0f;
    bool field = false;
    Ref<BattleSystemCheck> battleSystemCheck = MakeDefault();
    bool player = true;
    // Also decides for combatants that aren't player-controlled while there is no active group
    // leader to compare them with.
    bool ally = true;
    bool enemy = true;
    bool setModels = false;
    List<Ref<EventModel>> model;
    bool setAudioClips = false;
    List<Ref<EventAudio>> audioClip;
    bool useRequirements = false;
    // Empty by default; GetEvent then treats it as met.
    Ref<SimpleCombatantRequirement> requirement;

    void SetData(Ref<DataObject> data) override;
    void GetEvent(Ref<Combatant> user, List<Ref<BattleEvent>>& list);
    bool CheckCombatant(Ref<Combatant> user);
};

/// The animations of one kind of action. All that apply play, in order.
class BattleAnimationSetting : public BaseData {
    QARN_DECLARE(BattleAnimationSetting);

public:
    // Off by default, so a list filled by hand stays silent until this is set.
    bool animate = false;
    List<Ref<BattleAnimation>> animation;

    void GetBattleAnimation(Ref<Combatant> combatant, List<Ref<BattleEvent>>& list);
    void UpgradeSetting(Ref<DataObject> data, const std::string& animateKey, const std::string& animationKey);
};

/// A combatant's own animations for one kind of action, one ability or one item.
class BattleAnimationOverride : public BaseData {
    QARN_DECLARE(BattleAnimationOverride);

public:
    BattleAnimationType type = BattleAnimationType::Defend;
    int abilityID = 0;
    // On by default, which leaves `abilityLevel` without effect until it is turned off.
    bool abilityAllLevels = true;
    int abilityLevel = 1;
    int itemID = 0;
    bool joinLookAt = false;
    // Must not be empty when UpgradeSetting is called, as that passes the data straight on to it.
    Ref<BattleAnimationSetting> animation = MakeDefault();

    void UpgradeSetting(Ref<DataObject> data, BattleAnimationType animationType, const std::string& animateKey,
                        const std::string& animationKey);
};

/// The animations of the combatants that have none of their own.
class DefaultBattleAnimations : public BaseData {
    QARN_DECLARE(DefaultBattleAnimations);

public:
    Ref<BattleAnimationSetting> defendAnimation = MakeDefault();
    Ref<BattleAnimationSetting> escapeAnimation = MakeDefault();
    Ref<BattleAnimationSetting> deathAnimation = MakeDefault();
    Ref<BattleAnimationSetting> noneAnimation = MakeDefault();
    Ref<BattleAnimationSetting> retreatAnimation = MakeDefault();
    Ref<BattleAnimationSetting> enterBattleAnimation = MakeDefault();
    Ref<BattleAnimationSetting> joinBattleAnimation = MakeDefault();
    bool joinLookAt = false;
    Ref<BattleAnimationSetting> abilityStartAnimation = MakeDefault();
    Ref<BattleAnimationSetting> abilityEndAnimation = MakeDefault();
    Ref<BattleAnimationSetting> itemStartAnimation = MakeDefault();
    Ref<BattleAnimationSetting> itemEndAnimation = MakeDefault();
};

}  // namespace QarnFramework
