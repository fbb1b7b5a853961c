/*
 * Marks a world object with a mounted cursor, a blink and fading HUDs, each behind its own switch,
 * and takes the marks off again. The cursor instance belongs to the caller, who passes the same
 * reference to Highlight and StopHighlight; the settings keep no record of what is highlighted, so
 * one settings object can serve several highlights. The switches should stay as they are between
 * the two calls, because StopHighlight reads them again to decide what to undo.
 */
#include "framework/battle/display/highlight_world_object_setting.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/events/movers/color_fader.h"
#include "framework/game/scenes/mount_settings.h"

namespace QarnFramework {

QARN_CLASS(HighlightWorldObjectSetting, BaseData) {
    QARN_STORED(useCursor, cursorModel, cursorMount, useBlink, blinkChildren, blink, useBlinkHUD, blinkHUD);
    QARN_MEANS(useCursor, "A highlighted object gets `cursorModel` mounted on it while the highlight lasts.");
    QARN_MEANS(cursorModel,
               "The cursor model placed on the highlighted object, with `useCursor`; made once and reused.");
    QARN_MEANS(cursorMount, "Where and how the cursor is mounted on the highlighted object.");
    QARN_MEANS(useBlink, "A highlighted object blinks by `blink` while the highlight lasts.");
    QARN_MEANS(blinkChildren, "With `useBlink`, the object's children blink too.");
    QARN_MEANS(blink, "The colours and timing of the blink, with `useBlink`.");
    QARN_MEANS(useBlinkHUD, "The HUDs of a highlighted combatant blink by `blinkHUD` while the highlight lasts.");
    QARN_MEANS(blinkHUD, "The fade of the combatant's HUDs, with `useBlinkHUD`.");
}

void HighlightWorldObjectSetting::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // `useCursor` is only meaningful here once the base class has loaded it.
    if (useCursor && data->Contains<WorldObject>("cursorModel")) {
        cursorModel = Make<AssetSource<WorldObject>>();
        cursorModel->Upgrade(data, "cursorModel");
    }
}

void HighlightWorldObjectSetting::Highlight(Ref<WorldObject> object, Ref<WorldObject>& cursorObject) const {
    if (!object) {
        return;
    }
    if (useCursor && cursorModel) {
        // The first highlight creates the cursor and later ones move that same instance to the new
        // object. If the model yields nothing, the reference stays empty and the next call tries
        // again.
        if (!cursorObject) {
            if (auto model = cursorModel->Get()) {
                cursorObject = EngineWrapper::Instantiate(model);
            }
        }
        if (cursorObject) {
            // A reused cursor was switched off by StopHighlight, so it has to be switched on
            // again.
            cursorObject->SetActive(true);
            cursorMount->MountTo(object->GetTransform(), cursorObject->GetTransform());
        }
    }
    if (useBlink && blink) {
        // The blinker stays on the object after the highlight, so a second highlight finds it
        // there.
        object->GetOrAddComponent<TargetBlinker>()->Blink(blink, blinkChildren);
    }
    if (useBlinkHUD && blinkHUD) {
        // An object without a combatant has no HUDs to fade, but keeps its cursor and blink.
        if (auto combatant = ComponentHelper::GetCombatant(object)) {
            combatant->UI()->StartFade(blinkHUD, /*blink=*/true);
        }
    }
}

void HighlightWorldObjectSetting::StopHighlight(Ref<WorldObject> object, Ref<WorldObject>& cursorObject) const {
    if (!object) {
        return;
    }
    if (useBlinkHUD && blinkHUD) {
        if (auto combatant = ComponentHelper::GetCombatant(object)) {
            combatant->UI()->StopFade();
        }
    }
    if (useBlink && blink) {
        // Looks the blinker up without adding one, so stopping an object that never blinked leaves
        // it unchanged.
        if (auto blinker = object->GetComponent<TargetBlinker>()) {
            blinker->StopBlink();
        }
    }
    if (useCursor && cursorModel && cursorObject) {
        // Switched off, not destroyed, to be reused by the next Highlight.
        cursorObject->SetActive(false);
    }
}

}  // namespace QarnFramework
