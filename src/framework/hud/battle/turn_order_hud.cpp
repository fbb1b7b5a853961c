#include "framework/hud/battle/turn_order_hud.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/layouts/gui_base_layout.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/core/hud_layout_settings.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::UI {

QARN_CLASS(TurnOrderHUDSetting, BaseHUDSetting) {
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(emptyElements, hideEmptyHUD, noFlash, enableDrop, allowPreview, minUpdateTimeout, invertGroup,
                addSelectingCombatant, startOffset, limitTurnOrder, turnOrderLimit, layout, showPortrait,
                ownPortraitPosition, portraitPosition, useTitle, variableCondition, image, element);
}

void TurnOrderHUDSetting::SetData(Ref<DataObject> data) {
    BaseHUDSetting::SetData(data);
    CombatantHUDSetting::ReadOlderRowKeys(data, image, element, layout);
}

std::string TurnOrderHUDSetting::GetTitle(Ref<IContentSimple> content) {
    return CombatantHUDSetting::CombatantTitle(useTitle, title, content);
}

bool TurnOrderHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    auto battle = Qarn::Battle();
    return Qarn::Game()->Running() && battle->IsTurnBased() && battle->IsBattleRunning() &&
           variableCondition->CheckVariables();
}

Ref<GUIBaseLayout> TurnOrderHUDSetting::GetLayout() {
    return layout && layout->type == HUDLayoutType::GUILayout ? layout->GetLayout() : Ref<GUIBaseLayout>();
}

Ref<GUIBoxContent> TurnOrderHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    return Make<CombatantHUDContent>(hud, CombatantHUDContent::Options::Of(*this));
}

Ref<HUDInstance> TurnOrderHUDSetting::CreateInstance(Ref<HUDSetting> hud) {
    return Make<TurnOrderHUDInstance>(hud, Ref<TurnOrderHUDSetting>(this));
}

}  // namespace QarnFramework::UI

namespace QarnFramework {

QARN_CLASS(TurnOrderHUDInstance, HUDInstance) {
    QARN_HOLDS(hudSettings, turnBased, boxList);
}

namespace {

Ref<CombatantHUDContent> TurnOrderContentOf(Ref<GUIBox> box) {
    return box ? As<CombatantHUDContent>(box->Content()) : Ref<CombatantHUDContent>();
}

}  // namespace

TurnOrderHUDInstance::TurnOrderHUDInstance(Ref<HUDSetting> hud, Ref<UI::TurnOrderHUDSetting> hudSettings)
    : hudSettings(hudSettings), turnBased(Qarn::Battle()->SystemSettings()->turnBased) {
    settings = hud;
    layout = hudSettings->GetLayout();
    turnBased->UpdateHUD() += QARN_BIND(this, UpdateTurnOrder);
    if (hudSettings->allowPreview) {
        Qarn::GUI()->Tooltip()->PreviewChanged() += QARN_BIND(this, UpdateTurnOrder);
    }
}

void TurnOrderHUDInstance::CloseAndUnregister() {
    turnBased->UpdateHUD() -= QARN_BIND(this, UpdateTurnOrder);
    if (hudSettings->allowPreview) {
        Qarn::GUI()->Tooltip()->PreviewChanged() -= QARN_BIND(this, UpdateTurnOrder);
    }
    for (auto shown : boxList) {
        if (auto content = shown->Content()) {
            content->UnregisterChanges();
        }
    }
    HUDInstance::CloseAndUnregister();
}

void TurnOrderHUDInstance::UpdateTurnOrder() {
    const int maximum = hudSettings->limitTurnOrder ? hudSettings->startOffset + hudSettings->turnOrderLimit : -1;
    auto order = turnBased->GetTurnOrder(hudSettings->addSelectingCombatant, maximum, hudSettings->allowPreview);
    if (hudSettings->startOffset > 0) {
        order.RemoveRange(0, std::min(hudSettings->startOffset, order.Count()));
    }
    if (hudSettings->invertGroup) {
        order.Reverse();
    }
    SetCombatants(order);
}

void TurnOrderHUDInstance::SetCombatants(const List<Ref<Combatant>>& shown) {
    if (shown.IsEmpty()) {
        while (!boxList.IsEmpty()) {
            ReleaseBox(boxList.Count() - 1);
        }
        return;
    }
    // The combatant whose turn has passed leaves with its closing effect, and the others move up.
    if (!boxList.IsEmpty()) {
        auto head = TurnOrderContentOf(boxList[0]);
        if (!head || head->Combatant() != shown[0]) {
            ReleaseBox(0);
        }
    }
    for (int i = 0; i < shown.Count(); i++) {
        Ref<GUIBox> found;
        for (int j = i; j < boxList.Count(); j++) {
            auto content = TurnOrderContentOf(boxList[j]);
            if (content && content->Combatant() == shown[i]) {
                found = boxList[j];
                boxList.RemoveAt(j);
                break;
            }
        }
        if (!found) {
            found = CreateBox();
        }
        boxList.Insert(i, found);
        if (layout) {
            layout->Reorder(found, i);
        }
        auto content = TurnOrderContentOf(found);
        if (content && content->Combatant() != shown[i]) {
            content->SetCombatant(shown[i]);
            content->SetName(hudSettings->GetTitle(shown[i]));
        }
        if (!layout) {
            hudSettings->layout->SetBoxOffset(i, found, i > 0 ? boxList[i - 1] : Ref<GUIBox>());
        }
    }
    while (boxList.Count() > shown.Count()) {
        ReleaseBox(boxList.Count() - 1);
    }
    if (layout) {
        layout->ContentChanged();
    }
}

void TurnOrderHUDInstance::ReleaseBox(int index) {
    auto released = boxList[index];
    released->SetLayout(Ref<GUIBaseLayout>());
    if (displaying) {
        released->InitOut();
    }
    if (auto content = released->Content()) {
        content->UnregisterChanges();
    }
    boxList.RemoveAt(index);
}

void TurnOrderHUDInstance::OpenHUD() {
    displaying = true;
    for (auto shown : boxList) {
        OpenBox(shown);
    }
}

void TurnOrderHUDInstance::CloseHUD() {
    HUDInstance::CloseHUD();
    for (auto shown : boxList) {
        shown->InitOut();
    }
}

void TurnOrderHUDInstance::UpdateHUDObjects() {
    if (layout) {
        return;
    }
    for (auto shown : boxList) {
        if (shown->AtObject() != displayObject) {
            shown->SetBaseOffset(Vector2(displayOffset.x, displayOffset.y));
            shown->SetAtObject(displayObject);
        }
    }
}

}  // namespace QarnFramework
