/*
 * Carries a shortcut and its user through the interface, and turns clicks and drops into uses,
 * target selections or battle actions. A wrapper also remembers the list and slot it came from, so
 * that another shortcut can be put there in a combatant's or a group's lists. ClickUse either goes
 * straight to UseOn with the user as target or hands the shortcut to the battle menu to choose
 * one. The availability flag blocks using it and building an action from it, but not drawing it or
 * changing its slot.
 */
#include "framework/items/slots/shortcut_hud_wrapper.h"

#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/hud/core/hud_element.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/group_shortcuts.h"
#include "framework/items/slots/shortcut_settings.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework {

QARN_CLASS(ShortcutHUDWrapper, HUDWrapper) {
    QARN_HOLDS(shortcut, user, clickCheck);
}

// The origin slot, placement and elements are carried over. The click callback, the auto-target
// flag and the availability start at their defaults, so a copy is available even if this wrapper
// is not.
Ref<HUDWrapper> ShortcutHUDWrapper::GetCopy() {
    auto copy = Make<ShortcutHUDWrapper>(shortcut, user);
    copy->isGroupShortcut = isGroupShortcut;
    copy->shortcutListIndex = shortcutListIndex;
    copy->shortcutSlot = shortcutSlot;
    copy->placement = placement;
    copy->SetElements(Elements());
    return copy;
}

void ShortcutHUDWrapper::SetShortcutSlot(Ref<Combatant> combatant, Ref<IShortcut> newShortcut) {
    if (!combatant) {
        return;
    }
    if (isGroupShortcut) {
        // A list index left at its default of -1 is out of range, so GetList answers with the
        // current list. A combatant without a group changes nothing.
        auto list = combatant->HasGroup() ? combatant->Group()->Shortcuts()->GetList(shortcutListIndex)
                                          : Ref<GroupShortcutList>();
        if (list) {
            // An empty entry clears the group's slot. A filled one names `combatant` as its owner,
            // and the list stores it only for a battle member.
            list->Set(shortcutSlot, newShortcut.IsNull() ? Ref<GroupShortcutSlot>()
                                                         : Make<GroupShortcutSlot>(combatant, newShortcut));
        }
    } else if (auto list = combatant->Shortcuts()->GetList(shortcutListIndex)) {
        list->Set(shortcutSlot, newShortcut);
    }
}

bool ShortcutHUDWrapper::UseOn(Ref<Combatant> target, bool animate) {
    if (shortcut.IsNull() || !isAvailable) {
        return false;
    }
    List<Ref<Combatant>> targets = {target};
    auto settings = TargetSettings::Get(shortcut);
    if (settings && settings->IsGroupTarget()) {
        // A group target is reached through any one of its members.
        targets = settings->GetPossibleTargets(user, std::nullopt, As<IVariableSource>(shortcut));
        // The clicked combatant has to be among the possible targets, although the use then goes
        // to all of them. With possible targets A, B and C, using it on B affects all three, while
        // using it on D fails.
        if (!targets.Contains(target)) {
            return false;
        }
    }
    return Qarn::Access()->Action()->UseShortcut(shortcut, user, targets, /*useAction=*/animate);
}

bool ShortcutHUDWrapper::AutoUse() {
    if (!isAvailable) {
        return false;
    }
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return ability->AutoUse(user);
    }
    if (auto item = As<ItemShortcut>(shortcut)) {
        return item->AutoUse(user);
    }
    return false;
}

namespace {

bool HUDWrapperHasPossibleTargets(Ref<IShortcut> shortcut, Ref<Combatant> user) {
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return ability->HasPossibleTargets(user, std::nullopt);
    }
    auto item = As<ItemShortcut>(shortcut);
    return item && item->HasPossibleTargets(user, std::nullopt);
}

}  // namespace

// Needs a user. True means that the click was handled, which may be a cancelled or a newly started
// target selection and not a use.
bool ShortcutHUDWrapper::ClickUse(Ref<GUIBox> boxOrigin) {
    if (shortcut.IsNull() || !isAvailable) {
        return false;
    }
    auto slots = user->Shortcuts();
    // This comes before CanUse, so a second click can cancel the selection even if the shortcut
    // has become unusable since the first.
    if (Qarn::ShortcutSettings()->deactivateOn2ndCall && !slots->Active().IsNull() && slots->Active() == shortcut) {
        slots->DisableActive();
        return true;
    }
    if (!shortcut->CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true)) {
        return false;
    }
    // Shortcuts other than abilities and items have no target to choose here and are used on the
    // user at once.
    if (!Is<AbilityShortcut>(shortcut) && !Is<ItemShortcut>(shortcut)) {
        return UseOn(user, /*animate=*/true);
    }
    auto settings = TargetSettings::Get(shortcut);
    if (settings && settings->TargetSelf()) {
        return UseOn(user, /*animate=*/true);
    }
    // Checked before the menu is asked, so that no selection opens with nobody to pick.
    if (!HUDWrapperHasPossibleTargets(shortcut, user)) {
        return false;
    }
    auto menu = user->Battle()->BattleMenu();
    if (!menu || !menu->StartTargetSelection(shortcut, /*blockBattleCamera=*/false)) {
        return false;
    }
    // Set only after the selection has started, so a refused start leaves the menu's origin box as
    // it was.
    menu->targetOriginBox = boxOrigin;
    return true;
}

Ref<BaseAction> ShortcutHUDWrapper::GetAction() {
    if (!isAvailable) {
        return {};
    }
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return Make<AbilityAction>(user, ability);
    }
    if (auto item = As<ItemShortcut>(shortcut)) {
        return Make<ItemAction>(user, item);
    }
    return {};
}

void ShortcutHUDWrapper::CreateHUDContent(Ref<GUIBox> box, bool adjustWidth, bool adjustHeight, Rect& bounds) {
    // Returning here leaves the earlier `hudContent` untouched.
    if (shortcut.IsNull() || !user || Elements().IsEmpty()) {
        return;
    }
    hudContent =
        MultiHUDContent::LayOut(box, Elements(), HUDSubject::Of(shortcut, user), bounds, adjustWidth, adjustHeight);
}

bool ShortcutHUDWrapper::CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed) {
    if (hudContent.IsEmpty()) {
        return false;
    }
    // Going from last to first lets later content take the click where bounds overlap, and the
    // first content that accepts it ends the search.
    for (int i = hudContent.Count() - 1; i >= 0; i--) {
        auto content = hudContent[i];
        if (!content->label.IsEmpty() && content->bounds.Contains(position) &&
            content->setting->CheckClick(user, position, releasedAfter, clickConsumed)) {
            break;
        }
    }
    // Tells that there was content to test, not that any of it was hit.
    return true;
}

}  // namespace QarnFramework
