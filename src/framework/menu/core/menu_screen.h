#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/events/core/event_starter.h"
#include "framework/game/fwd.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// One menu of the project, and its state while it is open. It holds the blocks, the pause and the music; its parts
/// hold the boxes.
class MenuScreen : public BaseIndexData, public virtual IChoiceSimple, public virtual IEventStarter {
    QARN_DECLARE(MenuScreen);

public:
    std::string name;
    bool rememberSelection = false;
    bool allClosedResetSelection = false;
    bool blockControl = true;
    bool blockControlMaps = true;
    bool pauseNotifications = false;
    bool singleScreen = true;
    bool closeOn2nd = true;
    bool close2ndFocused = false;
    bool closeFocusLost = false;
    bool pauseGame = false;
    bool pauseTime = false;
    bool freezePause = false;
    bool setTimeScale = false;
    bool setQarnScale = false;
    float timeScale = 1;

    // Opening and closing.
    bool useKey = false;
    int keyID = 0;
    bool useReq = false;
    int reqID = 0;
    bool useCloseKey = false;
    int closeKeyID = 0;
    GUIBoxAudioType closeAudioType = GUIBoxAudioType::Cancel;
    bool closeKeyNoReturn = false;
    bool closeKeyAll = false;
    List<int> closeScreensOpening;
    List<int> closeScreensClosing;

    // The user.
    bool openMenuUser = false;
    bool aliveUser = false;
    bool noHiddenUser = false;
    bool battleGroupUser = false;
    bool allowNonPlayer = false;
    bool allowComChange = false;
    bool changeOnlyBattle = true;
    bool changeAliveUser = false;
    bool changeNoHiddenUser = false;
    bool changeBattleSorted = false;
    int prevKeyID = 0;
    int nextKeyID = 0;

    bool allowPartChange = false;
    int prevPartKeyID = 0;
    int nextPartKeyID = 0;
    bool noGeneralBG = false;
    bool ownBG = false;
    List<Ref<BackgroundImage>> background;

    // Events.
    Ref<AssetSource<QarnGameEvent>> openGameEvent = MakeDefault();
    bool openWaitForEvent = false;
    bool eventOnlyWhenOpening = false;
    Ref<AssetSource<QarnGameEvent>> closeGameEvent = MakeDefault();
    bool closeWaitForEvent = false;
    bool closeEventAfterFading = true;
    bool eventOnlyWhenClosing = false;

    // Sound.
    int channel = 0;
    Ref<AssetSource<AudioClip>> openClip = MakeDefault();
    float openVolume = 1;
    Ref<AssetSource<AudioClip>> closeClip = MakeDefault();
    float closeVolume = 1;
    Ref<AssetSource<AudioClip>> failClip;
    float failVolume = 1;
    bool ownMusic = false;
    int musicStoreID = 1;
    Ref<PlayMusic> playMusic;
    Ref<PlayMusicStored> playStored;

    Ref<SortingOptionSettings> sorting = MakeDefault();
    List<Ref<BaseMenuPart>> part;

    MenuScreen() = default;
    explicit MenuScreen(std::string name) : name(std::move(name)) {}

    void SetData(Ref<DataObject> data) override;
    MenuStatus Status() const { return menuStatus; }
    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    void SetCombatant(Ref<QarnFramework::Combatant> value);
    bool RememberSelection() const { return rememberSelection; }
    void Tick();

    void Show() override;
    /// Opens the screen for a starter, who is told when it has closed.
    void Show(Ref<IEventStarter> caller);
    void Open(bool fromOtherScreen);
    void ShowFocusOnClose(Ref<MenuScreen> focus);
    void ShowInventoryExchange(Ref<IEventStarter> caller, Ref<IInventoryExchange> inventory,
                               Ref<IInventoryExchange> inventory2);
    bool CheckRequirements() const;

    void Close();
    /// Closes the screen and then runs the item's action.
    void Close(Ref<ButtonListMenuItem> call);
    void CloseNoFocus();
    void CloseImmediate();
    void EditorClose();
    /// Cuts the chain of callers, and tells the event at its root.
    void Clear();
    void CloseScreensOpening();
    void CloseScreensClosing();

    bool IsFocused() const;
    void FocusFirst();
    void ChangeActivePart(int change);
    /// A new list of the members the user change runs through; the group's own lists are not changed.
    List<Ref<QarnFramework::Combatant>> GetChangeUsers() const;
    void ShowDescription(const std::string& description, const std::string& title, Ref<IContentSimple> content);
    bool CombatantPartSelection(Ref<ButtonListMenuItem> menuItem, Ref<BaseMenuPart> menuOrigin);
    bool IsInventoryExchange() const;
    void AllClosedResetSelections();
    Ref<SortOption> GetCurrentSortingOption() const;
    Ref<AdvancedContentSorter> GetCurrentSorting(Ref<AdvancedContentSorter> defaultSorter) const;

    void EventEnded() override;
    /// Tells the play trace, while it follows events, that its key was pressed and did nothing, and why, as `outcome`
    /// says; each is told once until the key opens, focuses or closes the screen.
    void TraceKeyRefusal(const char* outcome);
    /// Tells the trace, when its key is pressed while the screen is closed, that the menus are blocked.
    void TraceBlockedKey();

private:
    void InitUser();
    void FinishOpening();
    void ApplyOpenSettings(bool fromOtherScreen);
    void OpenedTick();
    void ClosingTick();
    void ClosedTick();
    bool CallKeyPressed() const;
    void ChangeUser(int change);
    /// The close event runs unless it waits for no other screen to be called.
    bool CloseEventAllowed() const;
    /// Starts the close event; true when closing must wait for its end.
    bool StartCloseEvent();
    void Closed();
    void FinishClosing();
    void ResumeMusic();
    void PlayClip(Ref<AssetSource<AudioClip>> clip, float volume);
    /// Tells a starter whose request this screen will not answer.
    void ReleaseStarter();
    void StartEvent(Ref<AssetSource<QarnGameEvent>> source, bool wait, bool inPause);

    Ref<QarnFramework::Combatant> combatant;
    MenuStatus menuStatus = MenuStatus::Closed;
    bool waitingForEvent = false;
    Ref<IEventStarter> starter;
    Ref<ButtonListMenuItem> callOnClose;
    Ref<MenuScreen> focusOnClose;
    List<Ref<GUIBox>> bgBox;
    int currentSorting = 0;
    bool closingOthers = false;
    const char* tracedKeyRefusal = nullptr;  ///< Screens that close each other must not recurse.
};

}  // namespace QarnFramework
