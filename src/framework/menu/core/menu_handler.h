#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// Keeps track of the open menu screens and shops and of the backgrounds they share, and ticks the screens.
class MenuHandler : public Managed {
    QARN_DECLARE(MenuHandler);

public:
    MenuHandler();
    static Ref<MenuHandler> Instance();
    /// Forgets the instance, so that a test starts afresh.
    static void Reset();
    void Tick();
    void Clear();

    // Screens.
    void AddScreen(Ref<MenuScreen> screen);
    void RemoveScreen(Ref<MenuScreen> screen);
    /// Whether the screen may open now. If others must close first, it is opened when they have.
    bool CheckSingleScreen(Ref<MenuScreen> screen);
    void CloseAllMenus(bool clear);
    bool AnyMenu() const { return !calledScreens.IsEmpty(); }
    bool IsMenuOpen(int screenID) const;
    bool CallMenuAfterClose() const { return !callAfterClose.IsNull(); }
    /// The screen that opens once all others have closed, or none.
    Ref<MenuScreen> WaitingScreen() const { return callAfterClose; }
    void AllClosedSelectionReset();
    Ref<SortOption> GetCurrentSortOption() const;

    // Users.
    Ref<Combatant> GetMenuUser() const;
    void ChangeUser(Ref<Combatant> user, bool menus, bool shops);
    bool IsMenuUser(Ref<Combatant> user) const;
    bool IsShopUser(Ref<Combatant> user) const;
    bool IsUser(Ref<Combatant> user, Consider menus, Consider shops) const;

    // Shops.
    void AddShop(Ref<ShopScreen> shop);
    void RemoveShop(Ref<ShopScreen> shop);
    bool AnyShop() const { return !calledShops.IsEmpty(); }
    bool IsShopOpen(int shopID) const;
    void CloseShop(int shopID);
    void CloseAllShops();

    void ShowGeneralMenuBG();
    void CloseGeneralMenuBG();
    void ShowGeneralShopBG();
    void CloseGeneralShopBG();
    void ShowGeneralSaveBG();
    void CloseGeneralSaveBG();

private:
    /// While the menus are blocked, tells the play trace of each closed screen whose key is pressed.
    void TraceBlockedKeys();

    List<Ref<MenuScreen>> calledScreens;
    Ref<MenuScreen> callAfterClose;
    List<Ref<ShopScreen>> calledShops;
    List<Ref<GUIBox>> menuBG;
    List<Ref<GUIBox>> shopBG;
    List<Ref<GUIBox>> saveBG;
    int openSaveMenus = 0;
};

}  // namespace QarnFramework
