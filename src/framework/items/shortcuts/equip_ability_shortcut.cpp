/*
 * Tracks how far a wearer has come in learning an ability that a piece of equipment lends. The
 * points lie in the piece's list at this entry's index, so the entry holds no progress itself.
 * Points from use, from changes of the experience value and from direct payment all meet in
 * CheckLevelUp, which adds them and, once the goal is reached, teaches the ability and lets the
 * piece recheck what it lends. Automatic learning needs RegisterStatusChanges first, since its
 * points arrive through that subscription.
 */
#include "framework/items/shortcuts/equip_ability_shortcut.h"

#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/use_cost_display.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(EquipAbilityShortcut, AbilityShortcut) {
    QARN_HOLDS(equipment, equipAbility);
}

// The base is built from the ability's ID and level, so equipAbility and its ability must not be
// null. The equipment may be null, and then LevelPoints() is 0.
EquipAbilityShortcut::EquipAbilityShortcut(Ref<EquipShortcut> equipment,
                                           Ref<QarnFramework::EquipmentAbility> equipAbility, int index)
    : AbilityShortcut(equipAbility->ability->abilityID, equipAbility->ability->level, AbilityState::Equipment),
      equipment(equipment),
      equipAbility(equipAbility),
      index(index) {}

// The progress of learning the ability for good lies in the piece, for as long as it stays at its level.
int EquipAbilityShortcut::LevelPoints() {
    return equipment ? equipment->AbilityLearnPoints().GetOr(index, 0) : 0;
}

int EquipAbilityShortcut::MaxLevelPoints() {
    return equipAbility->learnPoints;
}

Ref<SelectedDataHandler> EquipAbilityShortcut::GetSelectedData() {
    auto data = AbilityShortcut::GetSelectedData();
    data->Change("equipment", Ref<Managed>(equipment), ListChangeType::Set);
    return data;
}

bool EquipAbilityShortcut::CanLevelUp() {
    return equipAbility->learnType != LevelUpType::None && LevelPoints() < equipAbility->learnPoints;
}

Ref<StatusValue> EquipAbilityShortcut::Experience(Ref<Combatant> combatant) {
    return combatant ? combatant->Status()->Get(equipAbility->expID) : Ref<StatusValue>();
}

// The whole remainder must be payable at once: with learnPoints 50 and 20 already collected, the
// experience value has to be at least 30.
bool EquipAbilityShortcut::CanLevelUpSpend(Ref<Combatant> combatant) {
    auto experience = Experience(combatant);
    return equipAbility->learnType == LevelUpType::Spend && LevelPoints() < equipAbility->learnPoints && experience &&
           experience->GetValue() >= equipAbility->learnPoints - LevelPoints();
}

void EquipAbilityShortcut::SpendExperience(Ref<Combatant> combatant) {
    if (!CanLevelUpSpend(combatant)) {
        return;
    }
    // Read before CheckLevelUp, which raises LevelPoints(). With 20 of 50 points, 30 are credited
    // to the piece and 20 - 50 = -30 is added to the experience value; read afterwards, the points
    // would give a cost of 0.
    const int points = LevelPoints();
    auto experience = Experience(combatant);
    CheckLevelUp(combatant, equipAbility->learnPoints - points);
    experience->AddValueAccess(points - equipAbility->learnPoints, /*isCritical=*/false, /*checkDeath=*/false,
                               /*checkLevelUp=*/false, /*ignoreBarrier=*/false, /*showFlyingText=*/false,
                               /*showConsole=*/false, {});
}

void EquipAbilityShortcut::UsesExperience(Ref<Combatant> combatant, int points) {
    if (equipAbility->learnType == LevelUpType::Uses) {
        CheckLevelUp(combatant, points);
    }
}

// When the progress is complete the wearer learns the ability, and the piece stops lending it.
void EquipAbilityShortcut::CheckLevelUp(Ref<Combatant> combatant, int points) {
    // Points stop counting once the goal is reached, so further ones do not teach the ability a
    // second time.
    if (!equipment || LevelPoints() >= equipAbility->learnPoints) {
        return;
    }
    auto& progress = equipment->AbilityLearnPoints();
    if (progress.HasIndex(index)) {
        progress[index] += points;
    }
    if (LevelPoints() >= equipAbility->learnPoints && combatant) {
        equipAbility->Learn(combatant);
        equipment->CheckAbilities(combatant);
    }
}

std::string EquipAbilityShortcut::GetLevelUpCostString(Ref<Combatant> /*combatant*/) {
    if (!CanLevelUp()) {
        return {};
    }
    std::string text;
    // Learning by use is not paid from a status value, so -1 is passed in place of the experience
    // ID.
    const int statusID = equipAbility->learnType == LevelUpType::Uses ? -1 : equipAbility->expID;
    Qarn::TextDisplaySettings()->useCostDisplay->AddStatusValue(text, statusID,
                                                                equipAbility->learnPoints - LevelPoints(),
                                                                /*isAdd=*/false);
    return text;
}

void EquipAbilityShortcut::RegisterStatusChanges(Ref<Combatant> combatant) {
    auto experience = equipAbility->learnType == LevelUpType::Auto ? Experience(combatant) : Ref<StatusValue>();
    if (experience) {
        // Removing first keeps a repeated call from subscribing twice, which would credit each
        // change of experience twice.
        experience->ValueChanged() -= QARN_BIND(this, StatusValueChanged);
        experience->ValueChanged() += QARN_BIND(this, StatusValueChanged);
    }
}

void EquipAbilityShortcut::UnregisterStatusChanges(Ref<Combatant> combatant) {
    auto experience = equipAbility->learnType == LevelUpType::Auto ? Experience(combatant) : Ref<StatusValue>();
    if (experience) {
        experience->ValueChanged() -= QARN_BIND(this, StatusValueChanged);
    }
}

void EquipAbilityShortcut::StatusValueChanged(Ref<Combatant> combatant, int statusValueID, int change) {
    if (equipAbility->learnType == LevelUpType::Auto && statusValueID == equipAbility->expID) {
        CheckLevelUp(combatant, change);
    }
}

}  // namespace QarnFramework
