/*
 * Supplies the combatants that a menu's user can be switched to, and hands them to the information
 * display page by page. Both page methods build the list anew, so a refresh after a change of user
 * already has the new one at its place. The list is turned before it is cut, because cutting first
 * could drop the user.
 */
#include "framework/menu/core/menu_user_menu_part.h"

#include "framework/core/data_type.h"
#include "framework/menu/core/menu_screen.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(MenuUserMenuPart, SelectingCombatantMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(useFixedIndex, menuUserIndex, limitListLength, maximumLength, infoDisplay);
    QARN_MEANS(guiBoxID, "The GUI box of the pages.");
    QARN_MEANS(useFixedIndex, "The list of users turns so that the current user always stands at `menuUserIndex`.");
    QARN_MEANS(menuUserIndex, "Where the current user stands in the list, with `useFixedIndex`; -1 is the middle.");
    QARN_MEANS(limitListLength, "The list shows at most `maximumLength` users.");
    QARN_MEANS(maximumLength, "The most users the list shows, with `limitListLength`.");
    QARN_MEANS(infoDisplay,
               "The pages that show the users; with `allowComChange` on the screen, all users it can switch to.");
}

List<Ref<Combatant>> MenuUserMenuPart::UserList() {
    const auto user = screen ? screen->Combatant() : Ref<Combatant>();
    // Without `allowComChange` the user stands alone; with no screen or no user the list is empty.
    if (!screen || !screen->allowComChange) {
        return user ? List<Ref<Combatant>>{user} : List<Ref<Combatant>>();
    }
    return ArrangeAroundUser(screen->GetChangeUsers(), user);
}

List<Ref<Combatant>> MenuUserMenuPart::ArrangeAroundUser(List<Ref<Combatant>> list, Ref<Combatant> user) const {
    const int count = list.Count();
    // A lone entry returns before the cut, so it stays even with a `maximumLength` of 0.
    if (count <= 1) {
        return list;
    }
    const int cut = limitListLength && count > maximumLength ? count - std::max(maximumLength, 0) : 0;
    const int visible = count - cut;
    // When the user is not in the list, the order stays and the cut just takes the end.
    if (const int found = user ? list.IndexOf(user) : -1; found >= 0 && visible > 0) {
        int target = found;
        if (useFixedIndex) {
            // The middle, or the left one of two middles.
            target = menuUserIndex == -1 ? (visible + 1) / 2 - 1 : std::max(menuUserIndex, 0);
        }
        // Without a fixed index the user moves only if the cut would drop it. Of 7 users with 5
        // visible, one at index 6 gets target 4; two turns bring users 2 to 6 to the front, and 0
        // and 1 are cut.
        target = std::min(target, visible - 1);
        for (int step = found; step < target; ++step) {
            list.Insert(0, list.TakeLast());
        }
        for (int step = found; step > target; --step) {
            list.Add(list.TakeAt(0));
        }
    }
    if (cut > 0) {
        list.RemoveRange(visible, cut);
    }
    return list;
}

Ref<DialogueContent> MenuUserMenuPart::NewPage() {
    return infoDisplay->GetPage(this, UserList(), page);
}

void MenuUserMenuPart::UpdatePage(Ref<DialogueContent> content) {
    infoDisplay->UpdatePage(content, UserList(), page);
}

}  // namespace QarnFramework::Menu::Parts
