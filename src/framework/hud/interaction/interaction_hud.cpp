/*
 * Runs an interaction HUD during play. The instance looks up the current interaction whenever its
 * visibility is asked for, and moves its target to match. The content makes the same lookup every
 * tick and marks itself as new when the answer differs from `lastInteraction`. `Init` then does
 * the building, and `LayOutContent` fills the elements from that field.
 */
#include "framework/hud/interaction/interaction_hud.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/content.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interaction_check.h"
#include "framework/game/interactions/interaction_controller.h"
#include "framework/game/state/game_handler.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/interaction/hud_interaction.h"
#include "framework/hud/interaction/interaction_hud_setting.h"

namespace QarnFramework {

QARN_CLASS(InteractionHUDInstance, HUDInstance) {
    QARN_HOLDS(hudSettings, interaction);
}

QARN_CLASS(InteractionHUDContent, HUDContent) {
    QARN_HOLDS(setting, content, lastInteraction);
}

InteractionHUDInstance::InteractionHUDInstance(Ref<HUDSetting> settings, Ref<UI::InteractionHUDSetting> hudSettings)
    : HUDInstance(settings), hudSettings(hudSettings) {}

// Asking for visibility also updates the stored interaction and the target. While the base hides
// the HUD, the stored interaction is cleared, so the same one found later counts as a change and
// sets the target again.
bool InteractionHUDInstance::IsVisible() {
    auto found = HUDInstance::IsVisible() ? hudSettings->CurrentInteraction() : Ref<BaseInteraction>();
    SetInteraction(found);
    return static_cast<bool>(found);
}

void InteractionHUDInstance::SetInteraction(Ref<BaseInteraction> shown) {
    // An unchanged interaction ends here, so the child object is searched for only on a change.
    if (shown == interaction) {
        return;
    }
    interaction = shown;
    // A box placed by a GUI layout follows no object. The interaction is stored before this point,
    // so `Interaction()` is right for such a box too.
    if (layout) {
        return;
    }
    Ref<WorldObject> at;
    if (hudSettings->placement == InteractionHUDPlacement::Interaction && interaction) {
        at = interaction->Object();
    } else if (hudSettings->placement == InteractionHUDPlacement::Player) {
        at = Qarn::Game()->GetPlayer();
    }
    if (at) {
        const Vector2 offset = hudSettings->interactionPositionOffset;
        SetTargetObject(TransformHelper::GetChildObject(hudSettings->interactionChildName, at),
                        Vector3(offset.x, offset.y, 0));
    } else {
        // Reached with placement `GUIBox`, or when the interaction has ended; it lets go of the
        // object followed before.
        SetTargetObject({}, Vector3());
    }
}

InteractionHUDContent::InteractionHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::InteractionHUDSetting> setting)
    : HUDContent(hudSetting), setting(setting) {
    emptyElements = setting->emptyElements;
    hideEmptyHUD = setting->hideEmptyHUD;
    SetNewContent(true);
}

void InteractionHUDContent::Tick() {
    GUIBoxContent::Tick();
    if (!box) {
        return;
    }
    // An update that was asked for is served without comparing interactions, and its mark is
    // cleared so that it causes one rebuild and not one per tick.
    if (markUpdate) {
        SetNewContent(true);
        markUpdate = false;
    } else if (lastInteraction != setting->CurrentInteraction()) {
        SetNewContent(true);
    }
    IsInterfaceTick();
}

void InteractionHUDContent::Closed() {
    // The next opening always builds the texts anew.
    lastInteraction = Ref<BaseInteraction>();
    GUIBoxContent::Closed();
}

void InteractionHUDContent::Init(Ref<GUIBox> owner) {
    if (!NewContent()) {
        return;
    }
    auto first = setting->CurrentInteraction();
    if (!first) {
        // The texts of the last interaction stay until the box has closed.
        SetNewContent(false);
        markUpdate = false;
        // With this emptied, `Tick` sees a difference even when the same interaction comes back,
        // and has the texts built again.
        lastInteraction = Ref<BaseInteraction>();
        return;
    }
    BeginNewContent(owner);
    // Has to be set before `CalculateContent`, because the layout hands it to each element.
    lastInteraction = first;
    SetName(setting->GetTitle(ComponentHelper::GetContent(first->Object())));
    CalculateContent();
}

float InteractionHUDContent::LayOutContent(Rect frame, bool& shown) {
    // The wrappers are kept from one layout to the next and made again only when their number no
    // longer matches the setting's elements.
    if (content.Count() != setting->element.Count()) {
        content = List<Ref<MultiHUDContent>>();
        for (auto text : setting->element) {
            content.Add(Make<MultiHUDContent>(text));
        }
    }
    const float height =
        MultiHUDContent::LayOut(content, frame, emptyElements, [&](MultiHUDContent& laid, Rect area, Rect previous) {
            laid.UpdateInteraction(box, lastInteraction, area, previous);
        });
    laidOut = content;
    shown = false;
    // One element that takes part is enough. A HUD without elements counts as not shown.
    for (auto laid : content) {
        shown = shown || TakesPart(laid);
    }
    return height;
}

Ref<HUDImageSettings> InteractionHUDContent::Images() {
    return setting->image;
}

Ref<DragInfo> InteractionHUDContent::GetDragOnPosition(Vector2 /*position*/) {
    // A press on the box makes the player interact; nothing is ever dragged from it.
    if (setting->interactClick) {
        if (auto player = Qarn::Game()->GetPlayer()) {
            // The search starts at the root, so it also finds a controller that sits beside the
            // player's object rather than below it.
            auto root = player->GetTransform()->Root()->Object();
            setting->interaction->Interact(root->GetComponentInChildren<InteractionController>());
        }
    }
    return {};
}

bool InteractionHUDContent::CheckDrop(Ref<DragInfo> /*drag*/, Vector2 /*position*/,
                                      GUIBoxAudioType& /*playDropAudio*/) {
    return false;
}

bool InteractionHUDContent::CheckClick(Vector2 /*position*/, float /*releasedAfter*/, bool& /*clickConsumed*/,
                                       bool& toForeground) {
    toForeground = hudSetting->clickToForeground;
    return true;
}

}  // namespace QarnFramework
