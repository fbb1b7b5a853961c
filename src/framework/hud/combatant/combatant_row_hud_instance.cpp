/*
 * Keeps a row of boxes in step with a list of combatants, reusing the box of a combatant that
 * stays and making or releasing boxes for the rest. `boxList` holds the row in display order and
 * is what opening, closing and moving the HUD run over. Boxes are placed either by the HUD's own
 * layout or, without one, by an offset from the box before.
 */
#include "framework/hud/combatant/combatant_row_hud_instance.h"

#include "framework/combatants/core/combatant.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/layouts/gui_base_layout.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/core/hud_layout_settings.h"
#include "framework/hud/core/hud_setting.h"

namespace QarnFramework {

QARN_CLASS(CombatantRowHUDInstance, HUDInstance) {
    QARN_HOLDS(boxList);
}

Ref<CombatantHUDContent> CombatantRowHUDInstance::ContentOf(Ref<GUIBox> box) {
    return box ? As<CombatantHUDContent>(box->Content()) : Ref<CombatantHUDContent>();
}

void CombatantRowHUDInstance::ArrangeRow(const List<Ref<Combatant>>& shown, Ref<BaseHUDSetting> hudSettings,
                                         Ref<HUDLayoutSettings> rowLayout) {
    for (int i = 0; i < shown.Count(); i++) {
        // After this step the boxes up to `i` belong to the first `i + 1` combatants, so leftovers
        // gather at the end. With boxes A, B, C and the list C, A, the row becomes C, A, B, and B
        // is released below.
        auto found = PlaceBoxOf(shown[i], i);
        if (layout) {
            layout->Reorder(found, i);
        }
        auto content = ContentOf(found);
        // Skips a reused box, which already has its combatant and title. A new one is given both
        // here.
        if (content && content->Combatant() != shown[i]) {
            content->SetCombatant(shown[i]);
            content->SetName(hudSettings->GetTitle(shown[i]));
        }
        // The box before already has its final place, which is why the row is walked from the
        // front. The first box has none before it.
        if (!layout) {
            rowLayout->SetBoxOffset(i, found, i > 0 ? boxList[i - 1] : Ref<GUIBox>());
        }
    }
    while (boxList.Count() > shown.Count()) {
        ReleaseBox(boxList.Count() - 1);
    }
    if (layout) {
        layout->ContentChanged();
    }
}

Ref<GUIBox> CombatantRowHUDInstance::PlaceBoxOf(Ref<Combatant> combatant, int at) {
    // Starts at `at` so that boxes already placed are not taken again. A combatant listed twice
    // therefore gets two boxes.
    for (int j = at; j < boxList.Count(); j++) {
        auto content = ContentOf(boxList[j]);
        if (content && content->Combatant() == combatant) {
            // A box already at its place stays there, so that a row that has not changed moves no box at all.
            if (j != at) {
                auto found = boxList[j];
                boxList.RemoveAt(j);
                boxList.Insert(at, found);
            }
            return boxList[at];
        }
    }
    boxList.Insert(at, CreateBox());
    return boxList[at];
}

void CombatantRowHUDInstance::ReleaseBox(int index) {
    auto released = boxList[index];
    released->SetLayout(Ref<GUIBaseLayout>());
    if (displaying) {
        released->InitOut();
    }
    // Without this the content would go on listening to its combatant after its box has left the
    // row.
    if (auto content = released->Content()) {
        content->UnregisterChanges();
    }
    boxList.RemoveAt(index);
}

void CombatantRowHUDInstance::OpenHUD() {
    displaying = true;
    for (auto shown : boxList) {
        OpenBox(shown);
    }
}

void CombatantRowHUDInstance::CloseHUD() {
    HUDInstance::CloseHUD();
    for (auto shown : boxList) {
        shown->InitOut();
    }
}

void CombatantRowHUDInstance::CloseAndUnregister() {
    for (auto shown : boxList) {
        if (auto content = shown->Content()) {
            content->UnregisterChanges();
        }
    }
    HUDInstance::CloseAndUnregister();
}

void CombatantRowHUDInstance::UpdateHUDObjects() {
    // With a layout the boxes take their place from it, so only boxes without one are tied to the
    // display object.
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
