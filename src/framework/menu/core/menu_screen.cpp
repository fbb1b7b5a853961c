#include "framework/menu/core/menu_screen.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"
#include "framework/game/audio/play_music.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/contents/image_content.h"
#include "framework/items/trade/shop_screen.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/combatant_menu_part.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/parts/button_list_menu_item.h"
#include "framework/menu/parts/description_menu_part.h"
#include "framework/menu/parts/inventory_exchange_menu_part.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/requirements/requirement.h"

namespace QarnFramework {

QARN_CLASS(MenuScreen, BaseIndexData) {
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(reqID, Id(QarnDataType::Requirement));
    QARN_STORED_WITH(closeKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(closeScreensOpening, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(closeScreensClosing, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(prevKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(prevPartKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextPartKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(musicStoreID, Plain);
    QARN_STORED(name, rememberSelection, allClosedResetSelection, blockControl, blockControlMaps, pauseNotifications,
                singleScreen, closeOn2nd, close2ndFocused, closeFocusLost, pauseGame, pauseTime, freezePause,
                setTimeScale, setQarnScale, timeScale, useKey, useReq, useCloseKey, closeAudioType, closeKeyNoReturn,
                closeKeyAll, openMenuUser, aliveUser, noHiddenUser, battleGroupUser, allowNonPlayer, allowComChange,
                changeOnlyBattle, changeAliveUser);
    QARN_STORED(changeNoHiddenUser, changeBattleSorted, allowPartChange, noGeneralBG, ownBG, background, openGameEvent,
                openWaitForEvent, eventOnlyWhenOpening, closeGameEvent, closeWaitForEvent, closeEventAfterFading,
                eventOnlyWhenClosing, channel, openClip, openVolume, closeClip, closeVolume, failClip, failVolume,
                ownMusic, playMusic, playStored, sorting, part);
    QARN_HOLDS(combatant, starter, callOnClose, focusOnClose, bgBox);
}

namespace {

bool FocusBlocked() {
    return Qarn::GUI()->FocusBlocked();
}

bool KeyPressed(int id) {
    return Qarn::InputKeys()->Get(id)->GetButton();
}

void ConsumeKey(int id) {
    Qarn::InputKeys()->Get(id)->SetReceived(false);
}

bool IsAlive(const Ref<IEventStarter>& starter) {
    return starter && static_cast<bool>(As<Managed>(starter));
}

Ref<Combatant> ActiveLeader() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

}  // namespace

// Older data stored the clips and events themselves.
void MenuScreen::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    if (data->Contains<AudioClip>("openClip")) {
        openClip->Upgrade(data, "openClip");
        closeClip->Upgrade(data, "closeClip");
        if (useReq) {
            failClip = Make<AssetSource<AudioClip>>();
            failClip->Upgrade(data, "failClip");
        }
    }
    openGameEvent->Upgrade(data, "openGameEvent");
    closeGameEvent->Upgrade(data, "closeGameEvent");
}

// While the screen is open its parts follow the new user, and the first that can shows its description.
void MenuScreen::SetCombatant(Ref<QarnFramework::Combatant> value) {
    auto old = combatant;
    combatant = value;
    if (menuStatus == MenuStatus::Closed) {
        return;
    }
    for (auto entry : part) {
        entry->ChangeCombatant(old);
    }
    for (auto entry : part) {
        if (entry->ShowFirstDescription()) {
            break;
        }
    }
}

// Opening

void MenuScreen::Show() {
    Open(/*fromOtherScreen=*/false);
}

// A caller that this screen displaces would wait for ever, so it hears that its request is over.
void MenuScreen::Show(Ref<IEventStarter> caller) {
    if (FocusBlocked()) {
        if (IsAlive(caller)) {
            caller->EventEnded();
        }
        return;
    }
    if (IsAlive(starter) && !(starter == caller) && !Is<MenuScreen>(starter)) {
        auto displaced = std::exchange(starter, {});
        displaced->EventEnded();
    }
    starter = caller;
    Open(/*fromOtherScreen=*/Is<MenuScreen>(caller));
}

void MenuScreen::ShowFocusOnClose(Ref<MenuScreen> focus) {
    focusOnClose = focus;
    Open(/*fromOtherScreen=*/true);
}

void MenuScreen::ShowInventoryExchange(Ref<IEventStarter> caller, Ref<IInventoryExchange> inventory,
                                       Ref<IInventoryExchange> inventory2) {
    Ref<Menu::Parts::InventoryExchangeMenuPart> exchange;
    for (auto entry : part) {
        if (auto found = As<Menu::Parts::InventoryExchangeMenuPart>(entry)) {
            exchange = found;
            break;
        }
    }
    const bool usable = !FocusBlocked() && inventory && inventory2 &&
                        !(As<Managed>(inventory) == As<Managed>(inventory2)) &&
                        !(Is<ShopScreen>(inventory) && Is<ShopScreen>(inventory2)) && exchange;
    if (!usable) {
        if (IsAlive(caller)) {
            caller->EventEnded();
        }
        return;
    }
    exchange->Init(inventory, inventory2);
    Show(caller);
}

void MenuScreen::Open(bool fromOtherScreen) {
    // A screen that is still opening has taken its blocks already; a second request adds nothing.
    if (FocusBlocked() || menuStatus == MenuStatus::Closing || menuStatus == MenuStatus::Opening) {
        return;
    }
    if (menuStatus == MenuStatus::Opened) {
        FocusFirst();
        return;
    }
    auto handler = Qarn::Menu();
    if (!handler->CheckSingleScreen(this)) {
        // Refused while another screen waits to open: whoever asked is not kept waiting.
        if (menuStatus == MenuStatus::Closed && !(handler->WaitingScreen() == Ref<MenuScreen>(this))) {
            ReleaseStarter();
        }
        return;
    }
    if (!sorting->rememberSorting) {
        currentSorting = 0;
    }
    menuStatus = MenuStatus::Opening;
    InitUser();
    ApplyOpenSettings(fromOtherScreen);
}

void MenuScreen::InitUser() {
    if (openMenuUser) {
        if (auto user = Qarn::Menu()->GetMenuUser()) {
            combatant = user;
        }
    }
    auto active = Qarn::Game()->ActiveGroup();
    if (!combatant || (!allowNonPlayer && !(combatant->Group() == active))) {
        combatant = ActiveLeader();
    }
    if (!combatant) {
        return;
    }
    auto group = combatant->Group();
    if (noHiddenUser && group->IsHiddenMember(combatant)) {
        combatant = group->GetFirstNonHiddenMember();
    }
    if (aliveUser && combatant && combatant->Status()->IsDead()) {
        combatant = group->GetFirstAlive();
    }
    if (battleGroupUser && combatant && !group->IsBattleMember(combatant) && !group->GetBattle().IsEmpty()) {
        combatant = group->GetBattle()[0];
    }
}

void MenuScreen::ApplyOpenSettings(bool fromOtherScreen) {
    PlayClip(openClip, openVolume);
    if (ownMusic && playMusic) {
        Qarn::Audio()->GetMusicChannel(playMusic->channel)->StoreCurrent(musicStoreID);
        playMusic->Play();
    }
    auto control = Qarn::Control();
    if (blockControl) {
        control->SetMenuBlock(1);
    }
    if (blockControlMaps) {
        control->SetBlockControlMaps(1);
    }
    if (pauseNotifications) {
        Qarn::GUI()->SetPauseNotifications(/*raise=*/true);
    }
    auto game = Qarn::Game();
    if (pauseGame) {
        game->PauseGame(/*pause=*/true, pauseTime, /*setFreezePause=*/false);
    } else if (setTimeScale) {
        if (setQarnScale) {
            game->SetTimeScale(timeScale);
        } else {
            game->SetEngineTimeScale(timeScale);
        }
    }
    if ((!eventOnlyWhenOpening || !fromOtherScreen) && AssetOf(openGameEvent)) {
        StartEvent(openGameEvent, openWaitForEvent, /*inPause=*/true);
        if (openWaitForEvent) {
            waitingForEvent = true;
            return;
        }
    }
    FinishOpening();
}

void MenuScreen::StartEvent(Ref<AssetSource<QarnGameEvent>> source, bool wait, bool inPause) {
    Ref<Managed> startingObject = combatant ? Ref<Managed>(combatant) : Ref<Managed>(ActiveLeader());
    Qarn::GameEventTicker()->StartEvent(AssetOf(source), wait ? Ref<IEventStarter>(this) : Ref<IEventStarter>(),
                                        startingObject, {}, inPause);
}

void MenuScreen::FinishOpening() {
    if (pauseGame && freezePause) {
        Qarn::Game()->FreezeTime(/*freeze=*/true);
    }
    auto handler = Qarn::Menu();
    if (noGeneralBG) {
        handler->CloseGeneralMenuBG();
    } else {
        handler->ShowGeneralMenuBG();
    }
    const auto& images = ownBG ? background : Qarn::GUI()->Settings()->defaultMenuBG;
    if (!images.IsEmpty()) {
        bgBox.AddRange(BackgroundImage::Init(images));
    }
    for (auto entry : part) {
        entry->SetScreen(this);
        entry->ClearOverrides(/*refresh=*/false);
    }
    for (auto entry : part) {
        entry->Show(this);
    }
    for (auto entry : part) {
        if (entry->FocusFirst()) {
            break;
        }
    }
    for (auto entry : part) {
        if (entry->ShowFirstDescription()) {
            break;
        }
    }
    handler->AddScreen(this);
}

bool MenuScreen::CheckRequirements() const {
    return !useReq || Qarn::Requirements()->Get(reqID)->Check();
}

// The frame

void MenuScreen::Tick() {
    switch (menuStatus) {
        case MenuStatus::Opening:
            if (!waitingForEvent && part.All([](const Ref<BaseMenuPart>& entry) { return entry->IsOpened(); })) {
                menuStatus = MenuStatus::Opened;
            }
            break;
        case MenuStatus::Opened:
            OpenedTick();
            break;
        case MenuStatus::Closing:
            ClosingTick();
            break;
        case MenuStatus::Closed:
            ClosedTick();
            break;
    }
}

bool MenuScreen::CallKeyPressed() const {
    return useKey && KeyPressed(keyID);
}

void MenuScreen::OpenedTick() {
    if (useCloseKey && !FocusBlocked() && KeyPressed(closeKeyID)) {
        ConsumeKey(closeKeyID);
        Qarn::GUI()->Settings()->audio->Play(closeAudioType);
        if (!closeKeyNoReturn) {
            Close();
        } else if (closeKeyAll) {
            Qarn::Menu()->CloseAllMenus(/*clear=*/true);
        } else {
            Clear();
            Close();
        }
    } else if (CallKeyPressed() && !FocusBlocked()) {
        if (CheckRequirements()) {
            ConsumeKey(keyID);
            if (!closeOn2nd || (close2ndFocused && !IsFocused())) {
                Open(/*fromOtherScreen=*/false);
            } else {
                Close();
            }
        } else {
            PlayClip(failClip, failVolume);
        }
    }
    if (allowComChange) {
        if (KeyPressed(prevKeyID)) {
            ChangeUser(-1);
        } else if (KeyPressed(nextKeyID)) {
            ChangeUser(1);
        }
    }
    if (allowPartChange) {
        if (KeyPressed(prevPartKeyID)) {
            ChangeActivePart(-1);
        } else if (KeyPressed(nextPartKeyID)) {
            ChangeActivePart(1);
        }
    }
    const bool sortingChanged = sorting->ChangeSorting(currentSorting);
    for (auto entry : part) {
        if (sortingChanged || entry->ShouldRefresh()) {
            entry->Refresh();
        }
    }
    if (closeFocusLost && !IsFocused()) {
        Close();
    }
}

void MenuScreen::ClosingTick() {
    if (waitingForEvent) {
        return;
    }
    bgBox.RemoveIf([](const Ref<GUIBox>& box) { return box->IsClosed(); });
    if (bgBox.IsEmpty() && part.All([](const Ref<BaseMenuPart>& entry) { return entry->IsClosed(); })) {
        Closed();
    }
}

void MenuScreen::ClosedTick() {
    if (!CallKeyPressed()) {
        return;
    }
    if (CheckRequirements()) {
        ConsumeKey(keyID);
        combatant = ActiveLeader();
        Open(/*fromOtherScreen=*/false);
    } else {
        PlayClip(failClip, failVolume);
    }
}

void MenuScreen::ChangeUser(int change) {
    Qarn::GUI()->Settings()->audio->PlayUserChange();
    const auto users = GetChangeUsers();
    if (users.IsEmpty()) {
        return;
    }
    int index = users.IndexOf(combatant) + change;
    if (index < 0) {
        index = users.Count() - 1;
    } else if (index >= users.Count()) {
        index = 0;
    }
    SetCombatant(users[index]);
}

List<Ref<QarnFramework::Combatant>> MenuScreen::GetChangeUsers() const {
    const auto scope = changeOnlyBattle     ? MenuCombatantScope::Battle
                       : changeBattleSorted ? MenuCombatantScope::GroupBattleSorted
                                            : MenuCombatantScope::Group;
    auto group = combatant ? combatant->Group() : Qarn::Game()->ActiveGroup();
    List<Ref<QarnFramework::Combatant>> users;
    if (!group) {
        return users;
    }
    group->GetMembers(scope, users);
    if (changeAliveUser) {
        users.RemoveIf([](const Ref<QarnFramework::Combatant>& user) { return user->Status()->IsDead(); });
    }
    if (changeNoHiddenUser) {
        users.RemoveIf([&group](const Ref<QarnFramework::Combatant>& user) { return group->IsHiddenMember(user); });
    }
    return users;
}

// Focus

bool MenuScreen::IsFocused() const {
    return part.Any([](const Ref<BaseMenuPart>& entry) { return entry->IsFocused(); });
}

void MenuScreen::FocusFirst() {
    for (auto entry : part) {
        if (entry->Controlable() && entry->FocusFirst()) {
            return;
        }
    }
}

void MenuScreen::ChangeActivePart(int change) {
    const int focused = part.FindIndex([](const Ref<BaseMenuPart>& entry) { return entry->IsFocused(); });
    if (focused < 0) {
        return;
    }
    const int count = part.Count();
    int index = focused;
    while (true) {
        index += change;
        if (index < 0) {
            index = count - 1;
        } else if (index >= count) {
            index = 0;
        }
        if (index == focused) {
            break;
        }
        if (part[index]->Controlable()) {
            part[index]->FocusFirst();
            return;
        }
    }
    if (part[focused]->Controlable()) {
        part[focused]->FocusFirst();
    }
}

void MenuScreen::ShowDescription(const std::string& description, const std::string& title,
                                 Ref<IContentSimple> content) {
    if (menuStatus == MenuStatus::Closing) {
        return;
    }
    for (auto entry : part) {
        if (auto display = As<Menu::Parts::DescriptionMenuPart>(entry)) {
            display->Show(description, title, content);
        }
    }
}

bool MenuScreen::CombatantPartSelection(Ref<ButtonListMenuItem> menuItem, Ref<BaseMenuPart> menuOrigin) {
    for (auto entry : part) {
        auto combatantPart = As<Menu::Parts::SelectingCombatantMenuPart>(entry);
        if (combatantPart && combatantPart->StartCombatantSelection(menuItem, menuOrigin)) {
            return true;
        }
    }
    return false;
}

bool MenuScreen::IsInventoryExchange() const {
    return part.Any([](const Ref<BaseMenuPart>& entry) { return Is<Menu::Parts::InventoryExchangeMenuPart>(entry); });
}

void MenuScreen::AllClosedResetSelections() {
    if (rememberSelection && allClosedResetSelection) {
        for (auto entry : part) {
            entry->ResetSelection();
        }
    }
}

Ref<SortOption> MenuScreen::GetCurrentSortingOption() const {
    if (currentSorting < 0 || currentSorting >= sorting->sortOption.Count()) {
        return {};
    }
    return sorting->sortOption[currentSorting];
}

Ref<AdvancedContentSorter> MenuScreen::GetCurrentSorting(Ref<AdvancedContentSorter> defaultSorter) const {
    auto option = GetCurrentSortingOption();
    return !option || option->isDefault ? defaultSorter : option->sorter;
}

// Other screens

void MenuScreen::CloseScreensOpening() {
    if (singleScreen) {
        return;
    }
    for (int id : closeScreensOpening) {
        auto other = Qarn::MenuScreens()->Get(id);
        other->Clear();
        other->Close();
    }
}

void MenuScreen::CloseScreensClosing() {
    if (singleScreen) {
        return;
    }
    closingOthers = true;
    for (int id : closeScreensClosing) {
        auto other = Qarn::MenuScreens()->Get(id);
        other->Clear();
        other->Close();
    }
    closingOthers = false;
}

// Closing

void MenuScreen::Close(Ref<ButtonListMenuItem> call) {
    callOnClose = call;
    Close();
}

void MenuScreen::CloseNoFocus() {
    focusOnClose = {};
    Close();
}

void MenuScreen::Close() {
    if (focusOnClose) {
        focusOnClose->FocusFirst();
        return;
    }
    if (closingOthers || FocusBlocked() || menuStatus == MenuStatus::Closing || menuStatus == MenuStatus::Closed) {
        return;
    }
    CloseScreensClosing();
    menuStatus = MenuStatus::Closing;
    PlayClip(closeClip, closeVolume);
    if (ownMusic && (!callOnClose || callOnClose->ResumeMusic())) {
        auto caller = As<MenuScreen>(starter);
        if (!(IsAlive(starter) && caller && caller->ownMusic)) {
            ResumeMusic();
        }
    }
    if (!closeEventAfterFading && CloseEventAllowed()) {
        StartCloseEvent();
    }
    for (int i = part.Count() - 1; i >= 0; i--) {
        part[i]->Close(/*closeImmediately=*/false);
    }
    for (int i = bgBox.Count() - 1; i >= 0; i--) {
        bgBox[i]->InitOut();
    }
}

bool MenuScreen::CloseEventAllowed() const {
    return !eventOnlyWhenClosing || (!callOnClose && !Qarn::Menu()->CallMenuAfterClose());
}

bool MenuScreen::StartCloseEvent() {
    if (!AssetOf(closeGameEvent)) {
        return false;
    }
    waitingForEvent = closeWaitForEvent;
    StartEvent(closeGameEvent, closeWaitForEvent, pauseGame);
    return closeWaitForEvent;
}

void MenuScreen::Closed() {
    if (closeEventAfterFading && CloseEventAllowed() && StartCloseEvent()) {
        return;
    }
    FinishClosing();
}

void MenuScreen::FinishClosing() {
    auto handler = Qarn::Menu();
    handler->RemoveScreen(this);
    menuStatus = MenuStatus::Closed;
    if (auto call = std::exchange(callOnClose, {})) {
        call->Selected(this);
    } else if (IsAlive(starter)) {
        auto caller = std::exchange(starter, {});
        if (auto screen = As<MenuScreen>(caller)) {
            screen->Open(/*fromOtherScreen=*/true);
        } else {
            handler->AllClosedSelectionReset();
            caller->EventEnded();
        }
    } else {
        starter = {};
        handler->AllClosedSelectionReset();
    }
    auto control = Qarn::Control();
    if (blockControl) {
        control->SetMenuBlock(-1);
    }
    if (blockControlMaps) {
        control->SetBlockControlMaps(-1);
    }
    if (pauseNotifications) {
        Qarn::GUI()->SetPauseNotifications(/*raise=*/false);
    }
    auto game = Qarn::Game();
    if (pauseGame) {
        game->PauseGame(/*pause=*/false, pauseTime, freezePause);
    } else if (setTimeScale) {
        if (setQarnScale) {
            game->ResetTimeScale();
        } else {
            game->ResetEngineTimeScale();
        }
    }
}

void MenuScreen::CloseImmediate() {
    Clear();
    if (menuStatus == MenuStatus::Closed) {
        return;
    }
    CloseScreensClosing();
    if (menuStatus != MenuStatus::Closing) {
        PlayClip(closeClip, closeVolume);
    }
    if (ownMusic) {
        ResumeMusic();
    }
    for (auto entry : part) {
        entry->Close(/*closeImmediately=*/true);
    }
    for (auto box : bgBox) {
        box->SetOutDone();
    }
    bgBox.Clear();
    starter = {};
    callOnClose = {};
    focusOnClose = {};
    if (!eventOnlyWhenClosing || !Qarn::Menu()->CallMenuAfterClose()) {
        if (AssetOf(closeGameEvent)) {
            menuStatus = MenuStatus::Closing;
            if (StartCloseEvent()) {
                return;
            }
        }
    }
    FinishClosing();
}

void MenuScreen::ResumeMusic() {
    if (playStored) {
        playStored->Play();
    }
}

void MenuScreen::Clear() {
    callOnClose = {};
    focusOnClose = {};
    auto caller = std::exchange(starter, {});
    if (!IsAlive(caller)) {
        return;
    }
    if (auto screen = As<MenuScreen>(caller)) {
        screen->Clear();
    } else {
        caller->EventEnded();
    }
}

void MenuScreen::EditorClose() {
    callOnClose = {};
    focusOnClose = {};
    starter = {};
    menuStatus = MenuStatus::Closed;
}

void MenuScreen::ReleaseStarter() {
    auto caller = std::exchange(starter, {});
    if (IsAlive(caller)) {
        caller->EventEnded();
    }
}

void MenuScreen::EventEnded() {
    switch (menuStatus) {
        case MenuStatus::Opening:
            if (std::exchange(waitingForEvent, false)) {
                FinishOpening();
            }
            break;
        case MenuStatus::Closing:
            if (std::exchange(waitingForEvent, false) && closeEventAfterFading) {
                FinishClosing();
            }
            break;
        default:
            Open(/*fromOtherScreen=*/false);
            break;
    }
}

void MenuScreen::PlayClip(Ref<AssetSource<AudioClip>> clip, float volume) {
    if (auto asset = AssetOf(clip)) {
        Qarn::Audio()->GetSoundChannel(channel)->PlayOneShot(asset, volume);
    }
}

}  // namespace QarnFramework
