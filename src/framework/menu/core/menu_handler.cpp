/*
 * Ticks the menu screens each frame and decides whether a new one may open now or has to wait.
 * Screens enter and leave calledScreens through AddScreen and RemoveScreen, and shops do the same
 * with calledShops. A screen that can't stand beside the open ones is kept in callAfterClose, and
 * the RemoveScreen call that empties the list shows it. Loops that close screens or shops walk a
 * copy, since closing can change the list. Backgrounds are shared lists of boxes, built when the
 * first request comes.
 */
#include "framework/menu/core/menu_handler.h"

#include "engine/runtime/application.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/core/reset_hook.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/contents/image_content.h"
#include "framework/items/trade/shop_screen.h"
#include "framework/items/trade/shop_setting.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(MenuHandler, Managed) {
    QARN_HOLDS(calledScreens, callAfterClose, calledShops, menuBG, shopBG, saveBG);
}

namespace {

// Set by the constructor and emptied by Reset() and the reset hook, after which the next
// Instance() call makes a new handler.
Ref<MenuHandler> menuHandlerInstance;
const ResetHook kResetMenuHandler([] { menuHandlerInstance = {}; });

// Does nothing while the list holds boxes, so several screens can ask for the same background
// without stacking it.
void OpenBackground(List<Ref<GUIBox>>& boxes, const List<Ref<BackgroundImage>>& images) {
    if (boxes.IsEmpty()) {
        boxes = BackgroundImage::Init(images);
    }
}

void CloseBackground(List<Ref<GUIBox>>& boxes) {
    for (auto box : boxes) {
        box->InitOut();
    }
    // Emptied at once, so the next OpenBackground builds new boxes instead of finding these.
    boxes.Clear();
}

Ref<MenuSettings> GUISettings() {
    return Qarn::GUI()->Settings();
}

}  // namespace

MenuHandler::MenuHandler() {
    if (menuHandlerInstance) {
        // The second object isn't stored: Instance() goes on returning the first.
        LogError("You can't create two instances of MenuHandler!");
    } else {
        menuHandlerInstance = this;
    }
}

Ref<MenuHandler> MenuHandler::Instance() {
    if (!menuHandlerInstance) {
        // The result can be dropped, because the constructor stores the new object in
        // menuHandlerInstance.
        Make<MenuHandler>();
    }
    return menuHandlerInstance;
}

void MenuHandler::Reset() {
    menuHandlerInstance = {};
}

// The frame

void MenuHandler::Tick() {
    auto game = Qarn::Game();
    const bool paused = game && game->Paused();
    auto tick = [paused](Ref<MenuScreen> screen) {
        // In a paused game a screen ticks only if its pauseGame is set.
        if (!paused || screen->pauseGame) {
            screen->Tick();
        }
    };
    // The open screens are walked as a copy: a screen that finishes closing in its tick leaves the list, and the
    // screen behind it is still ticked this frame.
    if (game && game->Running()) {
        game->Bestiary()->FireChanged();
        game->Quests()->FireChanged();
        game->Logs()->FireChanged();
        // While the menus are blocked only the open screens tick. Otherwise the whole registry
        // does, closed screens included.
        if (Qarn::Control()->MenuBlocked()) {
            for (auto screen : List<Ref<MenuScreen>>(calledScreens)) {
                tick(screen);
            }
            if (PlayTrace::Events()) {
                TraceBlockedKeys();
            }
        } else {
            auto registry = Qarn::MenuScreens();
            for (int i = 0; i < registry->Count(); i++) {
                tick(registry->Get(i));
            }
        }
    } else {
        for (auto screen : List<Ref<MenuScreen>>(calledScreens)) {
            tick(screen);
        }
    }
    // During a switch the list can be empty while callAfterClose still holds the next screen; the
    // background then stays up for it.
    if (calledScreens.IsEmpty() && !callAfterClose && !menuBG.IsEmpty()) {
        CloseGeneralMenuBG();
    }
}

void MenuHandler::TraceBlockedKeys() {
    auto registry = Qarn::MenuScreens();
    for (int i = 0; i < registry->Count(); i++) {
        registry->Get(i)->TraceBlockedKey();
    }
}

// A waiting screen is dropped with the game: it would open into the next one with its blocks held. The event that
// asked for it hears that it is over.
void MenuHandler::Clear() {
    // Taken out before the screens close, because RemoveScreen would otherwise show the waiting
    // screen as soon as the last one leaves.
    if (auto waiting = std::exchange(callAfterClose, {})) {
        waiting->Clear();
    }
    // A copy: a screen leaves the open screens while it closes, and each is closed once.
    const auto open = calledScreens;
    if (Engine::Application::IsPlaying()) {
        for (auto screen : open) {
            screen->CloseImmediate();
        }
    } else {
        for (auto screen : open) {
            screen->EditorClose();
        }
    }
    calledScreens.Clear();
    if (auto registry = Qarn::MenuScreens()) {
        for (int i = 0; i < registry->Count(); i++) {
            // Goes through the registry, not the open screens, so closed ones let go of their
            // combatant too.
            registry->Get(i)->SetCombatant({});
        }
    }
    CloseGeneralMenuBG();
}

// Screens

void MenuHandler::AddScreen(Ref<MenuScreen> screen) {
    calledScreens.Add(screen);
}

void MenuHandler::RemoveScreen(Ref<MenuScreen> screen) {
    calledScreens.Remove(screen);
    if (calledScreens.IsEmpty() && callAfterClose) {
        auto waiting = callAfterClose;
        // callAfterClose stays set during Show(), so that CheckSingleScreen, if asked meanwhile,
        // says yes to this screen and no to others.
        waiting->Show();
        // If Show() led to another screen waiting, that one is kept.
        if (callAfterClose == waiting) {
            callAfterClose = {};
        }
    }
}

bool MenuHandler::CheckSingleScreen(Ref<MenuScreen> screen) {
    // While a screen waits, no other may open, and a refused one isn't queued behind it.
    if (callAfterClose) {
        return callAfterClose == screen;
    }
    // A single screen shares the list neither as the newcomer nor as the one already open. With
    // screen A open and a single screen B asking, B is stored, A is closed and the answer is
    // false. With nothing open, B may open directly.
    const bool alone = screen->singleScreen || (calledScreens.Count() == 1 && calledScreens[0]->singleScreen);
    if (!calledScreens.IsEmpty() && alone) {
        // Must come before CloseAllMenus: a screen that leaves the list during that call makes
        // RemoveScreen look at callAfterClose, and an empty one would leave nothing to open.
        callAfterClose = screen;
        CloseAllMenus(/*clear=*/true);
        return false;
    }
    screen->CloseScreensOpening();
    return true;
}

void MenuHandler::CloseAllMenus(bool clear) {
    // A copy: a closing screen leaves the open screens, and each open one is closed once.
    for (auto screen : List<Ref<MenuScreen>>(calledScreens)) {
        if (clear) {
            screen->Clear();
        }
        screen->Close();
    }
}

bool MenuHandler::IsMenuOpen(int screenID) const {
    return calledScreens.Any([screenID](const Ref<MenuScreen>& screen) { return screen->RealID() == screenID; });
}

void MenuHandler::AllClosedSelectionReset() {
    // Does nothing while a screen is open, so a caller needn't know whether its screen was the
    // last.
    if (!calledScreens.IsEmpty()) {
        return;
    }
    auto registry = Qarn::MenuScreens();
    for (int i = 0; i < registry->Count(); i++) {
        registry->Get(i)->AllClosedResetSelections();
    }
}

// The focused screen comes first, then the focused shop. Without focus it falls back to the first
// open screen, then the first open shop, and to none if nothing is open.
Ref<SortOption> MenuHandler::GetCurrentSortOption() const {
    for (auto screen : calledScreens) {
        if (screen->IsFocused()) {
            return screen->GetCurrentSortingOption();
        }
    }
    for (auto shop : calledShops) {
        if (shop->IsFocused()) {
            return shop->GetCurrentSortingOption();
        }
    }
    if (!calledScreens.IsEmpty()) {
        return calledScreens[0]->GetCurrentSortingOption();
    }
    if (!calledShops.IsEmpty()) {
        return calledShops[0]->GetCurrentSortingOption();
    }
    return {};
}

// Users

Ref<Combatant> MenuHandler::GetMenuUser() const {
    // Only the first open screen counts here, while IsMenuUser looks at all of them.
    return calledScreens.IsEmpty() ? Ref<Combatant>() : calledScreens[0]->Combatant();
}

void MenuHandler::ChangeUser(Ref<Combatant> user, bool menus, bool shops) {
    if (menus) {
        for (auto screen : List<Ref<MenuScreen>>(calledScreens)) {
            screen->SetCombatant(user);
        }
    }
    if (shops) {
        for (auto shop : List<Ref<ShopScreen>>(calledShops)) {
            shop->SetUser(user);
        }
    }
}

bool MenuHandler::IsMenuUser(Ref<Combatant> user) const {
    return calledScreens.Any([&user](const Ref<MenuScreen>& screen) { return screen->Combatant() == user; });
}

bool MenuHandler::IsShopUser(Ref<Combatant> user) const {
    return calledShops.Any([&user](const Ref<ShopScreen>& shop) { return shop->User() == user; });
}

// Both conditions must hold, and Ignore drops one. Menus Yes with shops No, for example, holds for
// a combatant who uses an open menu screen but no open shop; Ignore for both holds for anyone.
bool MenuHandler::IsUser(Ref<Combatant> user, Consider menus, Consider shops) const {
    if (menus != Consider::Ignore) {
        const bool isMenuUser = IsMenuUser(user);
        if ((menus == Consider::No && isMenuUser) || (menus == Consider::Yes && !isMenuUser)) {
            return false;
        }
    }
    if (shops == Consider::Ignore) {
        return true;
    }
    return shops == Consider::Yes ? IsShopUser(user) : !IsShopUser(user);
}

// Shops

void MenuHandler::AddShop(Ref<ShopScreen> shop) {
    calledShops.Add(shop);
}

void MenuHandler::RemoveShop(Ref<ShopScreen> shop) {
    calledShops.Remove(shop);
}

bool MenuHandler::IsShopOpen(int shopID) const {
    return calledShops.Any([shopID](const Ref<ShopScreen>& shop) { return shop->Setting()->RealID() == shopID; });
}

void MenuHandler::CloseShop(int shopID) {
    for (auto shop : List<Ref<ShopScreen>>(calledShops)) {
        if (shop->Setting()->RealID() == shopID) {
            shop->Close();
        }
    }
}

void MenuHandler::CloseAllShops() {
    for (auto shop : List<Ref<ShopScreen>>(calledShops)) {
        shop->Close();
    }
}

// Backgrounds

void MenuHandler::ShowGeneralMenuBG() {
    OpenBackground(menuBG, GUISettings()->generalMenuBG);
}

void MenuHandler::CloseGeneralMenuBG() {
    CloseBackground(menuBG);
}

void MenuHandler::ShowGeneralShopBG() {
    OpenBackground(shopBG, GUISettings()->generalShopBG);
}

void MenuHandler::CloseGeneralShopBG() {
    CloseBackground(shopBG);
}

void MenuHandler::ShowGeneralSaveBG() {
    openSaveMenus++;
    OpenBackground(saveBG, GUISettings()->generalSaveBG);
}

void MenuHandler::CloseGeneralSaveBG() {
    // Counts the save menus sharing the background. After two Show calls the count is 2: the first
    // close only lowers it to 1, the second finds 1, closes the boxes and leaves 0. A further
    // close stays at 0.
    if (openSaveMenus == 1) {
        CloseBackground(saveBG);
    }
    openSaveMenus = std::max(openSaveMenus - 1, 0);
}

}  // namespace QarnFramework
