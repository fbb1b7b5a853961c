/*
 * Shows a list of HUD texts for the leader of the active group and keeps them current. The update
 * flags choose which events RegisterChanges listens to, and a separate set of booleans records
 * what is really registered, so that UnregisterChanges can undo exactly that. Inventory, variable
 * and tooltip events ask for a recalculation directly, while a group change only sets a mark.
 * LayOutContent wraps each text once and reuses the wrappers in later layouts.
 */
#include "framework/hud/information/information_hud_content.h"

#include "engine/scene/time.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/elements/hud_text.h"
#include "framework/hud/information/information_hud_setting.h"
#include "framework/items/inventory/inventory.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(InformationHUDContent, HUDContent) {
    QARN_HOLDS(setting, element, content, registeredInventory, registeredGroup);
}

namespace {

Ref<Group> ActiveGroup() {
    return Qarn::Game()->ActiveGroup();
}

}  // namespace

// The parameter hides the member of the same name, so the body reads the argument.
// CheckTooltipUpdate goes through `element`, which the initialiser list has already filled.
InformationHUDContent::InformationHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::InformationHUDSetting> setting)
    : HUDContent(hudSetting), setting(setting), element(setting->element) {
    emptyElements = setting->emptyElements;
    hideEmptyHUD = setting->hideEmptyHUD;
    // An interval of -1 stands for no timed update.
    SetAutoUpdate(setting->autoUpdate ? setting->updateInterval : -1);
    minUpdateTimeout = setting->minUpdateTimeout;
    updateByInventory = setting->updateByInventory;
    updateByVariables = setting->updateByVariables;
    updateByGroup = setting->updateByGroup;
    CheckTooltipUpdate();
    SetNewContent(true);
}

// There is no setting on this path, so Init gives no title and Images returns null. The update
// flags can be set afterwards through SetUpdate.
InformationHUDContent::InformationHUDContent(const List<Ref<HUDText>>& element)
    : HUDContent(Ref<HUDSetting>()), element(element) {
    CheckTooltipUpdate();
}

// Listeners are removed before the flags change and added again after, so the new choice takes
// effect at once. If nothing is registered, only the flags are stored, and a later RegisterChanges
// uses them.
void InformationHUDContent::SetUpdate(float interval, bool byInventory, bool byVariables, bool byGroup) {
    const bool registered = isInventoryRegistered || isPlayerChangeRegistered || isVariableRegistered ||
                            isGroupRegistered || isTooltipRegistered;
    if (registered) {
        UnregisterChanges();
    }
    SetAutoUpdate(interval);
    updateByInventory = byInventory;
    updateByVariables = byVariables;
    updateByGroup = byGroup;
    if (registered) {
        RegisterChanges();
    }
}

void InformationHUDContent::CheckTooltipUpdate() {
    // The flag is reset first and then handed to each text in turn, so the result covers the whole
    // list and not just its last text.
    updateTooltip = false;
    for (auto text : element) {
        text->CheckTextCodeUpdates(updateTooltip);
    }
}

// Listeners.

void InformationHUDContent::RegisterChanges() {
    const Notify recalculate = QARN_BIND(this, Recalculate);
    if (updateByInventory) {
        // Registered even if there is no leader or inventory yet, because PlayerChanged can then
        // attach to the inventory of a player who comes later.
        if (!isPlayerChangeRegistered) {
            Qarn::Game()->PlayerHandler()->Changed() += QARN_BIND(this, PlayerChanged);
            isPlayerChangeRegistered = true;
        }
        auto group = ActiveGroup();
        auto leader = group ? group->Leader() : Ref<Combatant>();
        if (!isInventoryRegistered && leader && leader->Inventory()) {
            // The inventory itself is remembered, as the leader may be another one by the time the
            // listener has to be removed.
            registeredInventory = leader->Inventory();
            registeredInventory->Changed() += recalculate;
            isInventoryRegistered = true;
        }
    }
    if (updateByVariables && !isVariableRegistered) {
        Qarn::Game()->Variables()->Changed() += recalculate;
        isVariableRegistered = true;
    }
    if (updateTooltip && !isTooltipRegistered) {
        Qarn::GUI()->Tooltip()->Changed() += recalculate;
        isTooltipRegistered = true;
    }
    if (updateByGroup && !isGroupRegistered) {
        // Without an active group nothing is marked as registered, so a later call can try again.
        if (auto group = ActiveGroup()) {
            registeredGroup = group;
            group->Changed() += QARN_BIND(this, GroupChanged);
            isGroupRegistered = true;
        }
    }
}

// Goes by what was registered and not by the update flags, which may have changed since. The
// remembered inventory and group are let go once their listeners are removed.
void InformationHUDContent::UnregisterChanges() {
    const Notify recalculate = QARN_BIND(this, Recalculate);
    if (isPlayerChangeRegistered) {
        Qarn::Game()->PlayerHandler()->Changed() -= QARN_BIND(this, PlayerChanged);
        isPlayerChangeRegistered = false;
    }
    if (isInventoryRegistered) {
        registeredInventory->Changed() -= recalculate;
        registeredInventory = Ref<Inventory>();
        isInventoryRegistered = false;
    }
    if (isVariableRegistered) {
        Qarn::Game()->Variables()->Changed() -= recalculate;
        isVariableRegistered = false;
    }
    if (isTooltipRegistered) {
        Qarn::GUI()->Tooltip()->Changed() -= recalculate;
        isTooltipRegistered = false;
    }
    if (isGroupRegistered) {
        registeredGroup->Changed() -= QARN_BIND(this, GroupChanged);
        registeredGroup = Ref<Group>();
        isGroupRegistered = false;
    }
}

// Moves the inventory listener from the old player to the new one. The old inventory is found
// through registeredInventory, so the second argument isn't needed. A new player without an
// inventory leaves none registered.
void InformationHUDContent::PlayerChanged(Ref<Combatant> newPlayer, Ref<Combatant> /*oldPlayer*/) {
    if (!updateByInventory) {
        return;
    }
    const Notify recalculate = QARN_BIND(this, Recalculate);
    if (isInventoryRegistered) {
        registeredInventory->Changed() -= recalculate;
        registeredInventory = Ref<Inventory>();
        isInventoryRegistered = false;
    }
    if (newPlayer && newPlayer->Inventory()) {
        registeredInventory = newPlayer->Inventory();
        registeredInventory->Changed() += recalculate;
        isInventoryRegistered = true;
    }
}

void InformationHUDContent::GroupChanged(Ref<Group> /*group*/) {
    if (updateByGroup) {
        // Setting a mark instead of recalculating lets several group changes in a row count as
        // one.
        markUpdate = true;
    }
}

// The life cycle.

void InformationHUDContent::Init(Ref<GUIBox> owner) {
    // A repeated call does nothing unless the content has been marked as new.
    if (!NewContent()) {
        return;
    }
    BeginNewContent(owner);
    if (setting) {
        SetName(setting->GetTitle(Ref<IContentSimple>()));
    }
    CalculateContent();
}

void InformationHUDContent::Closed() {
    GUIBoxContent::Closed();
    // Without this the game's events would go on calling content that is closed.
    UnregisterChanges();
}

float InformationHUDContent::LayOutContent(Rect frame, bool& shown) {
    // The first layout finds no wrappers and builds them all. After that they are replaced only if
    // the number of texts differs.
    if (content.Count() != element.Count()) {
        content = List<Ref<MultiHUDContent>>();
        for (auto text : element) {
            content.Add(Make<MultiHUDContent>(text));
        }
    }
    const float height = MultiHUDContent::LayOut(
        content, frame, emptyElements,
        [&](MultiHUDContent& laid, Rect area, Rect previous) { laid.Update(box, area, previous); });
    laidOut = content;
    // One wrapper that takes part is enough to show the content; an empty list leaves it not
    // shown.
    shown = false;
    for (auto laid : content) {
        shown = shown || TakesPart(laid);
    }
    return height;
}

// Looked up on each call, so a change of leader is picked up without any listener. The result is
// null without an active group.
Ref<Combatant> InformationHUDContent::ElementUser() {
    auto group = ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

Ref<HUDImageSettings> InformationHUDContent::Images() {
    return setting ? setting->image : Ref<HUDImageSettings>();
}

bool InformationHUDContent::CheckDrop(Ref<DragInfo> /*drag*/, Vector2 /*position*/,
                                      GUIBoxAudioType& /*playDropAudio*/) {
    // Every drop is refused, and the audio argument is left as the caller set it.
    return false;
}

}  // namespace QarnFramework
