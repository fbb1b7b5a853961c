#include "framework/hud/combatant/combatant_hud_setting.h"

#include "engine/render/camera.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/combatant/combatant_hud_instances.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/core/hud_layout_settings.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::UI {

QARN_CLASS(CombatantHUDSetting, BaseHUDSetting) {
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(emptyElements, hideEmptyHUD, noFlash, enableDrop, minUpdateTimeout, comScope, invertGroup, onlyLeader,
                groupStartOffset, groupLimitDisplay, groupMaximumLength, layout, curOver, cursorOverReverse,
                cursorOverUIBlocks, cursorOverHUD, cursorOverCell, childName, comPosOff, useIndividualRangeLimit,
                invertRange, rangeToCamera, individualRangeLimit, player, playerBattleGroup, ally, enemy, showPortrait,
                ownPortraitPosition, portraitPosition);
    QARN_STORED(useTitle, gameState, isTargeted, isSelectedTarget, isGroupTarget, isIndividualTarget, needed,
                statusRequirement, variableCondition, image, element);
}

void CombatantHUDSetting::SetData(Ref<DataObject> data) {
    BaseHUDSetting::SetData(data);
    // Keys of older projects.
    if (useTitle && data->GetOr("titleName", false)) {
        title = PerLanguage("%n");
    }
    ReadOlderRowKeys(data, image, element, layout);
}

void CombatantHUDSetting::ReadOlderRowKeys(Ref<DataObject> data, Ref<HUDImageSettings> image,
                                           List<Ref<HUDStatus>>& element, Ref<HUDLayoutSettings> layout) {
    if (data->Contains<bool>("showBackground")) {
        image->SetData(data);
    }
    if (data->ContainsArray<DataObject>("combatantElement")) {
        List<Ref<DataObject>> entries;
        data->Get("combatantElement", entries);
        element = List<Ref<HUDStatus>>();
        for (auto entry : entries) {
            auto added = Make<HUDStatus>();
            added->SetData(entry);
            element.Add(added);
        }
    }
    List<float> offset;
    if (data->Get("comOff", offset) && offset.Count() >= 2) {
        layout->offset = Vector2(offset[0], offset[1]);
        if (data->GetOr("isRelativeComOff", false)) {
            layout->type = HUDLayoutType::RelativeOffset;
        }
        data->Get("comOffRelativeTo", layout->relativeTo);
    }
}

std::string CombatantHUDSetting::GetTitle(Ref<IContentSimple> content) {
    return CombatantTitle(useTitle, title, content);
}

std::string CombatantHUDSetting::CombatantTitle(bool useTitle, const List<std::string>& title,
                                                Ref<IContentSimple> content) {
    if (!useTitle) {
        return {};
    }
    std::string text = StatusPartEntry::InLanguage(title);
    StatusPartEntry::ReplaceContent(text, "", content);
    if (auto combatant = As<Combatant>(content)) {
        if (auto faction = combatant->Faction()) {
            return faction->ReplaceFactionTexts(text);
        }
    }
    return FactionSetting::ReplaceFactionTextsEmpty(text);
}

bool CombatantHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    return Qarn::Game()->Running() && gameState->Check() && variableCondition->CheckVariables();
}

Ref<GUIBaseLayout> CombatantHUDSetting::GetLayout() {
    if (comScope == CombatantScope::Group && layout && layout->type == HUDLayoutType::GUILayout) {
        return layout->GetLayout();
    }
    return {};
}

Ref<GUIBoxContent> CombatantHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    return Make<CombatantHUDContent>(hud, Ref<CombatantHUDSetting>(this));
}

Ref<HUDInstance> CombatantHUDSetting::CreateInstance(Ref<HUDSetting> hud) {
    if (comScope == CombatantScope::Individual) {
        return Make<CombatantSingleHUDInstance>(hud, Ref<CombatantHUDSetting>(this));
    }
    return Make<CombatantMultiHUDInstance>(hud, Ref<CombatantHUDSetting>(this));
}

bool CombatantHUDSetting::CheckCombatant(Ref<Combatant> combatant) const {
    if (!combatant) {
        return false;
    }
    if (isTargeted && !CheckTargetState(combatant)) {
        return false;
    }
    return StatusRequirement::Check(combatant, statusRequirement, needed);
}

bool CombatantHUDSetting::CheckTargetState(Ref<Combatant> combatant) const {
    if (isSelectedTarget && TargetHelper::IsHighlighted(combatant)) {
        return true;
    }
    auto group = Qarn::Game()->ActiveGroup();
    if (isGroupTarget && group && group->SelectedTargets()->IsTarget(combatant)) {
        return true;
    }
    auto leader = group ? group->Leader() : Ref<Combatant>();
    return isIndividualTarget && leader && leader->SelectedTargets()->IsTarget(combatant);
}

bool CombatantHUDSetting::CheckFaction(int factionID) const {
    return FactionShown(factionID, player, ally, enemy);
}

bool CombatantHUDSetting::FactionShown(int factionID, bool player, bool ally, bool enemy) {
    auto group = Qarn::Game()->ActiveGroup();
    const int playerFaction = group ? group->FactionID() : 0;
    if (factionID == playerFaction) {
        return player;
    }
    if (Qarn::Game()->Faction()->IsEnemy(playerFaction, factionID)) {
        return enemy;
    }
    return ally;
}

void CombatantHUDSetting::CheckPlayerRangeStatus(Ref<Combatant> combatant, bool& inRange) const {
    if (comScope != CombatantScope::Individual || !useIndividualRangeLimit || !individualRangeLimit) {
        return;
    }
    if (rangeToCamera) {
        auto camera = Qarn::Game()->Camera();
        if (!camera) {
            inRange = false;
            return;
        }
        individualRangeLimit->CheckInRangeStatus(camera->Object()->GetTransform()->Position(), combatant, invertRange,
                                                 inRange);
        return;
    }
    auto group = Qarn::Game()->ActiveGroup();
    auto leader = group ? group->Leader() : Ref<Combatant>();
    if (leader) {
        individualRangeLimit->CheckInRangeStatus(leader, combatant, invertRange, inRange);
    }
}

}  // namespace QarnFramework::UI
