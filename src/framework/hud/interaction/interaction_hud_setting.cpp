/*
 * Holds the options of an interaction HUD and answers what depends on them: the title, the
 * visibility, the layout and the current interaction. `CreateInstance` and `CreateContent` make
 * the two running halves and hand this same setting to both, so both find their interaction
 * through `CurrentInteraction`. `SetData` loads the present form first and then lets the keys of
 * older data override it.
 */
#include "framework/hud/interaction/interaction_hud_setting.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/interactions/interaction_check.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/interaction/hud_interaction.h"
#include "framework/hud/interaction/interaction_hud.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::UI {

QARN_CLASS(InteractionHUDSetting, BaseHUDSetting) {
    QARN_STORED(emptyElements, hideEmptyHUD, interactClick, placement, layout, interactionChildName,
                interactionPositionOffset, interactionSource, interaction, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(variableCondition, image, element);
    QARN_MEANS(emptyElements, "Elements that show nothing still take their place in the box.");
    QARN_MEANS(hideEmptyHUD, "The box is hidden while its elements show nothing.");
    QARN_MEANS(interactClick, "Clicking the box makes the player start the interaction it tells of.");
    QARN_MEANS(placement,
               "Where the box stands: at its own place, by the GUI layout of `layout`, at the interaction's object, or "
               "at the player.");
    QARN_MEANS(layout, "The GUI layout that places the box, when `placement` asks for one.");
    QARN_MEANS(interactionChildName,
               "The child of the interaction's object or the player that the box follows, when it follows one.");
    QARN_MEANS(interactionPositionOffset, "How far the box stands from the point it follows, on the screen.");
    QARN_MEANS(interactionSource,
               "Which interaction the box tells of: the one the player's interaction controller would start, the one "
               "under the pointer, or either, the first found first.");
    QARN_MEANS(interaction, "The kinds of interaction the box tells of, and that a click starts.");
    QARN_MEANS(useTitle, "The box shows `title` as its name.");
    QARN_MEANS(title, "The box's name in each language, with `useTitle`; codes take the interaction.");
    QARN_MEANS(
        variableCondition,
        "Conditions on game variables for the HUD to show; it never shows while the player's control is blocked.");
    QARN_MEANS(image, "Images drawn in the box, behind or before its elements.");
    QARN_MEANS(element, "The texts the box shows about the interaction.");
}

void InteractionHUDSetting::SetData(Ref<DataObject> data) {
    BaseHUDSetting::SetData(data);
    // Older projects kept the images flat, named the elements differently and placed the box by two switches.
    if (data->Contains<bool>("showBackground")) {
        // In the flat form the image's fields lie beside the HUD's own, so the image reads from
        // the whole data object and not from an entry of its own.
        image->SetData(data);
    }
    if (data->ContainsArray<DataObject>("interactionElement")) {
        List<Ref<DataObject>> entries;
        data->Get("interactionElement", entries);
        // The older entries replace the list instead of joining it, so loading over a filled
        // setting does not double the texts.
        element = List<Ref<HUDInteraction>>();
        for (auto entry : entries) {
            auto added = Make<HUDInteraction>();
            added->SetData(entry);
            element.Add(added);
        }
    }
    // Either key marks older data. `useLayout` is asked first, so with both switches true the box
    // goes by its GUI layout. With both false, `placement` keeps the value it had after the base
    // load.
    if (data->Contains<bool>("useLayout") || data->Contains<bool>("interactionAtPosition")) {
        if (data->GetOr("useLayout", false)) {
            placement = InteractionHUDPlacement::GUILayout;
        } else if (data->GetOr("interactionAtPosition", false)) {
            placement = InteractionHUDPlacement::Interaction;
        }
    }
}

// `InteractionHUDContent::Init` passes the content of the interaction's object each time it
// builds, so codes in the title follow the interaction.
std::string InteractionHUDSetting::GetTitle(Ref<IContentSimple> content) {
    return useTitle ? ReplaceContentCodes(StatusPartEntry::InLanguage(title), "", content) : std::string();
}

bool InteractionHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    // All three must hold. Whether there is an interaction to show is not asked here;
    // `InteractionHUDInstance::IsVisible` adds that demand.
    return Qarn::Game()->Running() && !Qarn::Control()->Blocked() && variableCondition->CheckVariables();
}

std::string InteractionHUDSetting::Hidden(Ref<HUDInstance> /*instance*/) {
    // Blocked controls pass as the game is played, as a game state does.
    if (Qarn::Control()->Blocked()) {
        return {};
    }
    return HiddenBy(nullptr, *variableCondition);
}

Ref<GUIBaseLayout> InteractionHUDSetting::GetLayout() {
    // Both checks matter: a layout picked earlier stays stored when `placement` is changed, for
    // example to `Player`, and must not place the box then.
    return placement == InteractionHUDPlacement::GUILayout && layout ? layout->GetScreen() : Ref<GUIBaseLayout>();
}

Ref<GUIBoxContent> InteractionHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    return Make<InteractionHUDContent>(hud, Ref<InteractionHUDSetting>(this));
}

Ref<HUDInstance> InteractionHUDSetting::CreateInstance(Ref<HUDSetting> hud) {
    // The type of the instance matters, since its `IsVisible` does the lookup that opens the HUD
    // and sets the object it follows.
    return Make<InteractionHUDInstance>(hud, Ref<InteractionHUDSetting>(this));
}

Ref<BaseInteraction> InteractionHUDSetting::CurrentInteraction() {
    // Nothing is kept between calls, so the instance and the content notice a change by comparing
    // the result with what they stored. The result may be empty, and callers have to check it.
    return interaction ? interaction->GetFirst(interactionSource) : Ref<BaseInteraction>();
}

}  // namespace QarnFramework::UI
