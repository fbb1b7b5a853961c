#include "framework/core/startup/numbers_out_of_range.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/price_settings.h"
#include "framework/journal/quests/quest_reward.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_task_requirements.h"

namespace QarnFramework {
namespace {

/// The widest view that a camera has, in degrees, short of which it sees as written.
constexpr float kWidestView = 180;

/// The number of a value that is written out rather than read from somewhere; none for any other.
std::optional<float> FixedNumber(const Ref<FloatValue>& value) {
    return value && value->type == NumberValueType::Value ? std::optional(value->value) : std::nullopt;
}

void Price(const PriceSettings& price, List<SilentSetting>& found) {
    const auto buy = FixedNumber(price.buyPriceValue);
    if (buy && *buy < 0) {
        found.Add({.below = {{"buyPriceValue", -1}},
                   .key = "value",
                   .says = "the buying price is " + ToString(*buy) +
                           ", and a price is never below 0, so a shop gives it for nothing"});
    }
    // A selling price past the buying price is taken as written, and may be meant: a find that sells well, or one
    // that a shop's own factor on its prices keeps from paying more than it asks.
}

/// What is given out of a list of gains, under its key: a quantity below 0 gives none of a thing, and takes money.
void GainsBelowNone(const List<Ref<ItemGain>>& gains, const std::string& key, const std::string& given,
                    List<SilentSetting>& found) {
    for (int index = 0; index < gains.Count(); ++index) {
        const auto quantity = gains[index] ? FixedNumber(gains[index]->quantityValue) : std::nullopt;
        if (quantity && *quantity < 0) {
            found.Add({.below = {{key, index}, {"quantityValue", -1}},
                       .key = "value",
                       .says = "the quantity is " + ToString(*quantity) + ", below 0, so " + given +
                               " none of it, or, of money, takes " + ToString(-*quantity) + " away"});
        }
    }
}

void StartNumbers(const CombatantSetting& combatant, List<SilentSetting>& found) {
    for (const auto& [key, level] : {std::pair<std::string, int>{"startLevel", combatant.startLevel},
                                     std::pair<std::string, int>{"startClassLevel", combatant.startClassLevel}}) {
        if (level < 1) {
            found.Add({.key = key,
                       .says = key + " is " + ToString(level) +
                               ", where levels count from 1, so the combatant starts below its first level, with "
                               "what its developments give there"});
        }
    }
    for (int currency = 0; currency < combatant.money.Count(); ++currency) {
        if (combatant.money[currency] < 0) {
            found.Add({.key = "money",
                       .says = "the money of currency " + ToString(currency) + " is " +
                               ToString(combatant.money[currency]) +
                               ", and a combatant starts with no money below 0, so it starts with none of it and "
                               "drops none"});
        }
    }
    GainsBelowNone(combatant.itemDrop, "itemDrop", "the combatant starts with", found);
}

void Reward(const QuestReward& reward, List<SilentSetting>& found) {
    GainsBelowNone(reward.item, "item", "the reward gives", found);
}

/// A count of none is met before anything is counted.
void RequiredCounts(const QuestTaskRequirements& requirements, List<SilentSetting>& found) {
    const auto tell = [&](const std::string& list, int index, int quantity, const std::string& counted) {
        if (quantity < 1) {
            found.Add({.below = {{list, index}},
                       .key = "quantity",
                       .says = "the quantity needed is " + ToString(quantity) + ", which is met before any " + counted +
                               " is counted, so the requirement holds at once"});
        }
    };
    for (int index = 0; index < requirements.item.Count(); ++index) {
        tell("item", index, requirements.item[index] ? requirements.item[index]->quantity : 1, "item");
    }
    for (int index = 0; index < requirements.enemyKill.Count(); ++index) {
        tell("enemyKill", index, requirements.enemyKill[index] ? requirements.enemyKill[index]->quantity : 1, "kill");
    }
}

/// A task's requirements count only while it is not finished, so the task's own finish is never among what they see.
void TaskAwaitingItself(QuestTaskSetting& task, List<SilentSetting>& found) {
    const int own = task.RealID();
    for (const auto& [key, requirements] :
         {std::pair<std::string, Ref<QuestTaskRequirements>>{"activateRequirements", task.activateRequirements},
          {"finishRequirements", task.finishRequirements},
          {"failRequirements", task.failRequirements}}) {
        if (!requirements || !requirements->finishedTask.Contains(own)) {
            continue;
        }
        const bool all = requirements->finishedTasksNeeded == Needed::All;
        found.Add({.below = {{key, -1}},
                   .key = "finishedTask",
                   .says = "the task waits on its own finish, task " + ToString(own) +
                           ", which its requirements never see, since they count only while it is not finished, so " +
                           (all ? "they never hold" : "that entry is never met")});
    }
}

/// An angle in degrees as small as one in radians, and not whole as a narrow view written in degrees is, most likely is
/// one in radians, as a model file writes angles.
bool LooksLikeRadians(float degrees) {
    return degrees > 0 && degrees <= Math::kPi && degrees != std::floor(degrees);
}

std::string AsIfRadians(const std::string& what, float degrees) {
    return what + " is " + ToString(degrees) + " degrees, a sliver; if that is in radians, as a model file writes " +
           "angles, it is written " + ToString(Math::Round(degrees * Math::kRadiansToDegrees)) + " here";
}

void CameraView(const Engine::Camera& camera, List<SilentSetting>& found) {
    if (camera.orthographic) {
        return;
    }
    if (camera.fieldOfView <= 0 || camera.fieldOfView >= kWidestView) {
        found.Add({.key = "fieldOfView",
                   .says = "the field of view is " + ToString(camera.fieldOfView) +
                           " degrees, and a camera sees an angle above 0 and below 180: " +
                           (camera.fieldOfView <= 0 ? "it shows nothing" : "it shows what another angle shows") +
                           "; 60 is usual"});
    } else if (LooksLikeRadians(camera.fieldOfView)) {
        found.Add({.key = "fieldOfView", .says = AsIfRadians("the field of view", camera.fieldOfView)});
    }
    if (camera.nearClip <= 0) {
        found.Add({.key = "nearClip",
                   .says = "the near clip is " + ToString(camera.nearClip) +
                           ", and a camera with perspective draws from a distance above 0: it cannot tell near from "
                           "far, and things cover one another in the order they are drawn; 0.3 is usual"});
    } else if (camera.farClip <= camera.nearClip) {
        found.Add({.key = "farClip",
                   .says = "the far clip is " + ToString(camera.farClip) + ", not past the near clip of " +
                           ToString(camera.nearClip) + ", so the camera draws nothing"});
    }
}

void LightReach(const Engine::Light& light, List<SilentSetting>& found) {
    if (light.intensity < 0) {
        found.Add({.key = "intensity",
                   .says = "the intensity is " + ToString(light.intensity) +
                           ", below 0, so the light takes light away where it reaches, darker than no light; a light "
                           "that gives none is written 0"});
    }
    if (light.kind == Engine::LightKind::Directional) {
        return;
    }
    if (light.range <= 0) {
        found.Add({.key = "range",
                   .says = "the range is " + ToString(light.range) + ", so the " +
                           (light.kind == Engine::LightKind::Spot ? "spot" : "point") + " light reaches nothing"});
    } else if (light.kind == Engine::LightKind::Spot && light.spotAngle <= 0) {
        found.Add({.key = "spotAngle",
                   .says = "the spot's opening is " + ToString(light.spotAngle) +
                           " degrees, so the spot light reaches nothing"});
    } else if (light.kind == Engine::LightKind::Spot && LooksLikeRadians(light.spotAngle)) {
        found.Add({.key = "spotAngle", .says = AsIfRadians("the spot's opening", light.spotAngle)});
    }
}

void FogRange(const Engine::Environment& environment, List<SilentSetting>& found) {
    // An end of 0 is no fog, as meant.
    if (environment.fogEnd > 0 && environment.fogEnd <= environment.fogStart) {
        found.Add({.key = "fogEnd",
                   .says = "the fog ends at " + ToString(environment.fogEnd) + ", no further than it begins, at " +
                           ToString(environment.fogStart) +
                           ", so there is no fog; fogStart is where it begins and fogEnd where it hides all"});
    }
}

void CapsuleMeasures(const Engine::CapsuleCollider& capsule, List<SilentSetting>& found) {
    // A box's size and a ball's radius below 0 are taken by their size alone, as a mirroring scale is.
    if (capsule.radius < 0) {
        found.Add({.key = "radius",
                   .says = "the radius is " + ToString(capsule.radius) +
                           ", below 0, which is taken as its size but lengthens the capsule by twice as much, past "
                           "its height"});
    }
    if (capsule.height < 0) {
        found.Add({.key = "height",
                   .says = "the height is " + ToString(capsule.height) +
                           ", below 0, so the capsule is a ball of its radius"});
    }
}

using Teller = bool (*)(Managed& record, List<SilentSetting>& found);

/// Tells what `Tell` finds in a record of its kind; whether the record is of it.
template <class Record, void (*Tell)(Record&, List<SilentSetting>&)>
bool TellOf(Managed& record, List<SilentSetting>& found) {
    auto* typed = dynamic_cast<Record*>(&record);
    if (typed) {
        Tell(*typed, found);
    }
    return typed != nullptr;
}

constexpr Teller kTellers[] = {
    &TellOf<const PriceSettings, Price>,
    &TellOf<const CombatantSetting, StartNumbers>,
    &TellOf<const QuestReward, Reward>,
    &TellOf<const QuestTaskRequirements, RequiredCounts>,
    &TellOf<QuestTaskSetting, TaskAwaitingItself>,
    &TellOf<const Engine::Camera, CameraView>,
    &TellOf<const Engine::Light, LightReach>,
    &TellOf<const Engine::Environment, FogRange>,
    &TellOf<const Engine::CapsuleCollider, CapsuleMeasures>,
};

}  // namespace

List<SilentSetting> NumbersOutOfRangeOf(Managed& record) {
    List<SilentSetting> found;
    for (const Teller tell : kTellers) {
        if (tell(record, found)) {
            break;
        }
    }
    return found;
}

}  // namespace QarnFramework
