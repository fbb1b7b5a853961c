#include "framework/battle/menu/active_battle_menu.h"

#include "engine/scene/time.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/highlight_world_object_setting.h"
#include "framework/battle/display/target_highlight.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/menu/battle_menu.h"
#include "framework/battle/menu/bm_item.h"
#include "framework/battle/menu/type_target_bm_items.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/battle/targeting/target_raycast.h"
#include "framework/battle/targeting/target_selection.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/content.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/hud/core/hud_layout_settings.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/settings/registries/battle_registries.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/text_settings.h"

namespace QarnFramework {

QARN_CLASS(ActiveBattleMenu, Managed) {
    QARN_HOLDS(targetOriginBox, raycastUserCursorInstance, raycastCursorInstance, owner, settings, commandedBy, items,
               choices, breadcrumbs, box, layout, content, descBox, targetHighlight, userCursorInstance, rayAction);
}

namespace {

bool IsGridMode(BattleMenuMode mode) {
    return mode == BattleMenuMode::GridMove || mode == BattleMenuMode::GridOrientation ||
           mode == BattleMenuMode::GridExamine;
}

Ref<BattleGridSettings> MenuGridSettings() {
    return Qarn::Battle()->SystemSettings()->gridSettings;
}

Ref<CursorSettings> MenuCursor() {
    return Qarn::Control()->Cursor();
}

bool MenuBackAllowed(Ref<Combatant> commandedBy) {
    return Qarn::Battle()->IsMenuBackAllowed() || !commandedBy.IsNull();
}

void PlayMenuClip(Ref<AssetSource<AudioClip>> source, float volume, int channel) {
    auto clip = source ? source->Get() : Ref<AudioClip>();
    auto audio = Qarn::Audio();
    if (!clip || !audio) {
        return;
    }
    if (auto soundChannel = audio->GetSoundChannel(channel)) {
        soundChannel->PlayOneShot(clip, volume);
    }
}

/// Closes a box that another owner keeps no more, without telling this menu.
void DetachAndClose(Ref<GUIBox> box) {
    if (!box) {
        return;
    }
    if (auto shown = box->Content()) {
        shown->SetControlInterface(nullptr);
    }
    box->InitOut();
}

}  // namespace

ActiveBattleMenu::ActiveBattleMenu(Ref<Combatant> owner, int menuID)
    : owner(owner), menuID(menuID), targetHighlight(Make<QarnFramework::TargetHighlight>(owner)) {
    SetSettings(Qarn::BattleMenus()->Get(menuID));
}

void ActiveBattleMenu::SetSettings(Ref<BattleMenu> value) {
    if (value == settings) {
        return;
    }
    settings = value;
    layout = settings && settings->useMultiMode ? settings->multiModeLayout->GetLayout() : Ref<GUIBaseLayout>();
}

bool ActiveBattleMenu::RememberSelection() const {
    return settings->rememberSelection;
}

bool ActiveBattleMenu::Controlable() const {
    return box && box->Controlable();
}

bool ActiveBattleMenu::MultiBlockFocus() const {
    return settings->useMultiMode && settings->multiModeBlockFocus;
}

Ref<BMItem> ActiveBattleMenu::SelectedItem() const {
    return items ? items->GetOr(currentSelection) : Ref<BMItem>();
}

std::string ActiveBattleMenu::GetTitle() const {
    if (!settings->showTitle) {
        return "";
    }
    std::string text = settings->title.GetOr(Qarn::Game()->Language(), "");
    // A menu's title is made again each time the menu is cleared; the owner's texts are asked for only while their
    // code is still in it, in the same order as the codes are replaced.
    const auto replace = [&text](std::string_view code, auto&& replacement) {
        if (Text::Contains(text, code)) {
            text = Text::Replace(std::move(text), code, replacement());
        }
    };
    replace("%n", [this] { return owner->GetName(); });
    replace("%d", [this] { return owner->GetDescription(); });
    replace("%i", [this] { return owner->GetIconTextCode(); });
    auto faction = owner->Faction();
    return faction ? faction->ReplaceFactionTexts(text) : FactionSetting::ReplaceFactionTextsEmpty(text);
}

Ref<ChoiceContent> ActiveBattleMenu::GetCombatantChoice(Ref<Combatant> combatant) const {
    if (settings->ownCombatantChoice && settings->combatantChoice) {
        return settings->combatantChoice->GetChoiceContent(combatant);
    }
    return Qarn::TextDisplaySettings()->combatantChoice->GetChoiceContent(combatant);
}

Ref<IShortcut> ActiveBattleMenu::GetCurrentlySelectedShortcut() const {
    auto selected = isOpen ? SelectedItem() : Ref<BMItem>();
    return selected ? selected->Shortcut() : Ref<IShortcut>();
}

// Opening and closing.

void ActiveBattleMenu::SetIsOpen(bool value) {
    if (value == isOpen) {
        return;
    }
    isOpen = value;
    if (value) {
        Opened();
    } else {
        Closing();
        Clear();
    }
}

void ActiveBattleMenu::Opened() {
    settings->userHighlight->Highlight(owner->WorldObject(), userCursorInstance);
    owner->Actions()->SetIsChoosing(true);
    auto battle = Qarn::Battle();
    battle->DoBattleMenuBlock(1);
    if (settings->setTimeScale) {
        auto game = Qarn::Game();
        if (settings->setQarnScale) {
            game->SetTimeScale(settings->timeScale);
        } else if (settings->timeScale != 0) {
            game->SetEngineTimeScale(settings->timeScale);
        } else {
            game->FreezeTime(true);
        }
    }
    battle->AddMenuUser(owner);
    PlayMenuClip(settings->openClip, settings->openVolume, settings->channel);
}

void ActiveBattleMenu::Closing() {
    settings->userHighlight->StopHighlight(owner->WorldObject(), userCursorInstance);
    auto battle = Qarn::Battle();
    battle->DoBattleMenuBlock(-1);
    if (settings->setTimeScale) {
        auto game = Qarn::Game();
        if (settings->setQarnScale) {
            game->ResetTimeScale();
        } else if (settings->timeScale != 0) {
            game->ResetEngineTimeScale();
        } else {
            game->FreezeTime(false);
        }
    }
    battle->RemoveMenuUser(owner);
    PlayMenuClip(settings->closeClip, settings->closeVolume, settings->channel);
}

void ActiveBattleMenu::Close() {
    if (GUIBox::IsActive(box)) {
        Clear();
        box->InitOut();
        CloseDescription();
        return;
    }
    if (isOpen) {
        SetIsOpen(false);
    } else {
        Qarn::Battle()->RemoveMenuUser(owner);
        Clear();
    }
    if (auto commander = commandedBy) {
        commandedBy = {};
        if (auto menu = commander->Battle()->BattleMenu()) {
            menu->Show(true);
        }
    }
}

void ActiveBattleMenu::DropBox() {
    if (box) {
        DetachAndClose(box);
        box = {};
        content = {};
    }
    CloseDescription();
}

void ActiveBattleMenu::CloseSilent() {
    if (GUIBox::IsActive(box)) {
        DropBox();
    }
    if (!breadcrumbs.IsEmpty()) {
        HideBreadcrumbBoxes(true);
    }
}

void ActiveBattleMenu::Reset(bool call) {
    if (call) {
        targetHighlight->Clear();
        Show(false);
        return;
    }
    if (box) {
        DropBox();
    }
    Clear();
}

void ActiveBattleMenu::Clear() {
    SetMode(BattleMenuMode::None);
    targetHighlight->Clear();
    currentSelection = -2;
    items.reset();
    ClearBreadcrumbs();
    settings = {};
    SetSettings(Qarn::BattleMenus()->Get(menuID));
    title = GetTitle();
    choices.Clear();
    targetOriginBox = {};
    if (Qarn::Battle()->Grid()) {
        MenuGridSettings()->CloseSelections(owner);
    }
}

void ActiveBattleMenu::SetMode(BattleMenuMode next) {
    if (next == mode) {
        return;
    }
    auto battle = Qarn::Battle();
    auto targets = Qarn::TargetSettings();
    if (mode == BattleMenuMode::Target) {
        initialTargetCursorOver = false;
        battle->SetIsTargetSelectionActive(false);
        battle->CombatantRemoved() -= QARN_BIND(this, CombatantRemoved);
        if (next != BattleMenuMode::None && !settings->userHighlightTargetSelection) {
            settings->userHighlight->Highlight(owner->WorldObject(), userCursorInstance);
        }
    }
    mode = next;
    canCancel = true;
    if (next == BattleMenuMode::Target) {
        initialTargetCursorOver = targets->targetCursorOverSelection && !targets->targetCursorOverMouseMoveOnly;
        battle->SetIsTargetSelectionActive(true);
        battle->CombatantRemoved() += QARN_BIND(this, CombatantRemoved);
        MenuCursor()->RemoveAttackRange(owner);
        MenuCursor()->RemoveAttackRangeCursorOver(owner);
        if (!settings->userHighlightTargetSelection) {
            settings->userHighlight->StopHighlight(owner->WorldObject(), userCursorInstance);
        }
    } else if (isOpen) {
        MenuCursor()->ShowAttackRange(owner);
    }
    battle->ResetCursorOverCombatant();
}

// Showing a level.

void ActiveBattleMenu::Show() {
    Show(false);
}

void ActiveBattleMenu::Show(bool reset) {
    if (!box || reset) {
        Clear();
        Show(settings->GetMenu(owner), 0, BattleMenuMode::List, false);
    }
}

void ActiveBattleMenu::Show(const List<Ref<BMItem>>& list, int selection, BattleMenuMode level, bool restored) {
    if (Qarn::Battle()->Grid()) {
        MenuGridSettings()->CloseSelections(owner);
        if (level == BattleMenuMode::Target) {
            MenuGridSettings()->CloseAlwaysActiveExamineTarget();
        }
    }
    SetIsOpen(true);
    if (box && !restored) {
        if (level != mode) {
            StoreCurrent();
        }
        DropBox();
    }
    SetMode(level);
    if (level != BattleMenuMode::AbilityType && level != BattleMenuMode::ItemType) {
        currentParentType = -1;
    }
    items = list;
    currentSelection = selection;
    CheckList();
    lastUpdate = Engine::Time::RealNow() + settings->updateInterval;
    OpenBox(level, restored);
}

void ActiveBattleMenu::OpenBox(BattleMenuMode level, bool restored) {
    if (!restored) {
        box = Qarn::GUIBoxes()->Create(settings->GetGUIBoxID(level));
        if (layout) {
            box->SetLayout(layout);
        } else if (settings->useMultiMode && !breadcrumbs.IsEmpty()) {
            settings->multiModeLayout->SetBoxOffset(breadcrumbs.Count(), box, breadcrumbs.Last().box);
        }
    }
    if (settings->atCombatant) {
        box->SetBaseOffset(settings->offset);
        if (auto object = owner->WorldObject()) {
            box->SetAtObject(
                settings->childName.empty() ? object : TransformHelper::GetChildObject(settings->childName, object));
        }
    }
    ApplyStartSelection(level);
    CreateChoices();
    currentSelection = Math::Min(Math::Max(currentSelection, 0), choices.Count() - 1);
    if (MultiBlockFocus()) {
        Qarn::GUI()->SetFocusBlocked(false);
    }
    auto portrait = settings->showPortrait ? owner->UI()->GetPortrait(settings->portraitTypeID) : Ref<IPortrait>();
    if (restored && content) {
        content->Update("", title, choices, currentSelection, portrait, /*resetScroll=*/false);
        box->SetFocus();
    } else {
        content = Make<DialogueContent>("", title, choices, this, currentSelection, portrait);
        content->SetHeader(settings->GetHeaderContent(level));
        if (settings->showPortrait && settings->ownPortraitPosition) {
            content->SetPortraitPosition(settings->portraitPosition);
        }
        box->inPause = settings->setTimeScale && settings->timeScale == 0;
        box->SetContent(content);
        if (level == BattleMenuMode::Target && !Qarn::TargetSettings()->useTargetMenu) {
            box->SetHidden(true);
        }
        box->InitIn();
    }
    if (MultiBlockFocus()) {
        Qarn::GUI()->SetFocusBlocked(true);
    }
    SelectionChanged(currentSelection, box);
}

void ActiveBattleMenu::ApplyStartSelection(BattleMenuMode level) {
    if (settings->resetSelection) {
        currentSelection = 0;
    }
    if (level == BattleMenuMode::Target) {
        const auto firstTargetEntry = [&](FunctionRef<bool(Ref<TargetBMItem>)> matches) {
            for (int i = 0; i < ItemCount(); i++) {
                auto entry = As<TargetBMItem>((*items)[i]);
                if (entry && matches(entry)) {
                    return i;
                }
            }
            return -1;
        };
        if (settings->selectSelf) {
            const int self = firstTargetEntry([&](Ref<TargetBMItem> entry) { return entry->Contains(owner, owner); });
            currentSelection = self >= 0 ? self : currentSelection;
        }
        if (settings->selectLastTarget) {
            const auto& last = owner->Battle()->LastTargets();
            const int found =
                firstTargetEntry([&](Ref<TargetBMItem> entry) { return entry->ContainsAny(owner, last); });
            currentSelection = found >= 0 ? found : currentSelection;
        }
        return;
    }
    if (!settings->rememberSelection || !rememberedSelection.Contains(level)) {
        return;
    }
    const OrderedMap<int, int>* perKey = nullptr;
    int key = currentParentType;
    if (level == BattleMenuMode::List) {
        perKey = &battleMenuSelection;
        key = settings->RealID();
    } else if (level == BattleMenuMode::ItemType) {
        perKey = &itemTypeSelection;
    } else if (level == BattleMenuMode::AbilityType) {
        perKey = &abilityTypeSelection;
    }
    if (!perKey) {
        currentSelection = rememberedSelection.Get(level);
    } else if (perKey->Contains(key)) {
        currentSelection = perKey->Get(key);
    }
}

void ActiveBattleMenu::CreateChoices() {
    choices.Clear();
    if (!items) {
        return;
    }
    for (auto entry : *items) {
        entry->CreateDrag(owner);
        if (auto choice = entry->content) {
            choice->buttonTransform = {};
            choice->titleTransform = {};
            choice->choiceButtonComponent = {};
        }
        choices.Add(entry->content);
    }
}

bool ActiveBattleMenu::CheckList() {
    bool changed = false;
    if (items) {
        for (auto entry : *items) {
            changed = entry->ActiveCheck(owner) || changed;
        }
    }
    return changed;
}

void ActiveBattleMenu::ShowOther(int otherMenuID) {
    if (box && mode == BattleMenuMode::List) {
        StoreCurrent();
    }
    SetSettings(Qarn::BattleMenus()->Get(otherMenuID));
    Show(settings->GetMenuOther(owner), 0, BattleMenuMode::List, false);
}

// What the box reports.

void ActiveBattleMenu::SelectionChanged(int index, Ref<GUIBox>) {
    if (index < 0 || index >= ItemCount()) {
        return;
    }
    currentSelection = index;
    auto choice = choices.GetOr(index);
    ShowDescription(choice ? choice->description : "");
    StoreSelection();
    (*items)[index]->Selected(owner);
}

void ActiveBattleMenu::StoreSelection() {
    if (mode == BattleMenuMode::Target || !settings->rememberSelection) {
        return;
    }
    rememberedSelection.Set(mode, currentSelection);
    if (mode == BattleMenuMode::List) {
        battleMenuSelection.Set(settings->RealID(), currentSelection);
    } else if (mode == BattleMenuMode::ItemType) {
        itemTypeSelection.Set(currentParentType, currentSelection);
    } else if (mode == BattleMenuMode::AbilityType) {
        abilityTypeSelection.Set(currentParentType, currentSelection);
    }
}

void ActiveBattleMenu::ShowDescription(const std::string& description) {
    std::string text = description;
    if (settings->descShowActionInfo) {
        auto selected = SelectedItem();
        if (auto shortcut = selected ? selected->Shortcut() : Ref<IShortcut>()) {
            text = shortcut->GetInfo(owner);
        }
    }
    if (descBox && text.empty() && !settings->descAlways) {
        CloseDescription();
        return;
    }
    if (!settings->useDesc || (text.empty() && !settings->descAlways)) {
        return;
    }
    const bool opening = !descBox;
    if (opening) {
        descBox = Qarn::GUIBoxes()->Create(settings->descBoxID);
        descBox->controlable = false;
    }
    descBox->SetContent(Make<DialogueContent>(text, settings->GetDescriptionTitle(), std::nullopt, Ref<IChoice>()));
    if (opening) {
        descBox->InitIn();
    }
}

void ActiveBattleMenu::CloseDescription() {
    if (descBox) {
        descBox->InitOut();
        descBox = {};
    }
}

void ActiveBattleMenu::ChoiceSelected(int index, Ref<GUIBox>) {
    if (index < 0 || index >= ItemCount()) {
        return;
    }
    currentSelection = index;
    StoreSelection();
    auto entry = (*items)[index];
    if (!settings->useMultiMode || Is<BackBMItem>(entry)) {
        if (box) {
            box->InitOut();
        }
        CloseDescription();
        return;
    }
    StoreCurrent();
    box = {};
    content = {};
    CloseDescription();
    // An entry that could do nothing after all leaves no level without a box behind.
    if (!entry->Accepted(owner) && isOpen && !box) {
        Back();
    }
}

void ActiveBattleMenu::Closed(Ref<GUIBox> origin) {
    if (origin != box) {
        return;
    }
    if (MultiBlockFocus()) {
        Qarn::GUI()->SetFocusBlocked(false);
    }
    box = {};
    content = {};
    const int code = currentSelection;
    if (code == -1) {
        Back();
    } else if (code == -2) {
        auto commander = commandedBy;
        SetIsOpen(false);
        if (commander) {
            commandedBy = {};
            if (auto menu = commander->Battle()->BattleMenu()) {
                menu->Show(true);
            }
        }
    } else if (code == -3) {
        owner->Battle()->EndBattleMenu(true);
    } else if (code >= 0 && code < ItemCount()) {
        auto entry = (*items)[code];
        if (!Is<BackBMItem>(entry)) {
            StoreCurrent();
        }
        // An entry that could do nothing after all, such as an ability whose targets are gone, goes back to where
        // it was chosen instead of leaving the menu open without a box.
        if (!entry->Accepted(owner) && isOpen && !box) {
            Back();
        }
    }
}

void ActiveBattleMenu::CloseWithCode(int code) {
    owner->Shortcuts()->SetActive({});
    targetOriginBox = {};
    targetHighlight->Clear();
    if (box) {
        box->Audio()->PlayCancel();
    }
    currentSelection = code;
    if (box) {
        box->InitOut();
    }
    CloseDescription();
}

void ActiveBattleMenu::Canceled(Ref<GUIBox>) {
    int code;
    if (!breadcrumbs.IsEmpty()) {
        code = -1;
    } else if (MenuBackAllowed(commandedBy)) {
        code = -3;
    } else if (mode != BattleMenuMode::Target) {
        return;
    } else {
        SetMode(BattleMenuMode::None);
        MenuCursor()->ShowAttackRange(owner);
        Qarn::Battle()->ResetCursorOverCombatant();
        code = -2;
    }
    CloseWithCode(code);
}

void ActiveBattleMenu::Back() {
    owner->Shortcuts()->SetActive({});
    targetOriginBox = {};
    targetHighlight->Clear();
    if (!breadcrumbs.IsEmpty()) {
        RestoreBreadcrumb(PopBreadcrumb());
    } else if (MenuBackAllowed(commandedBy)) {
        owner->Battle()->EndBattleMenu(true);
    } else if (mode == BattleMenuMode::Target) {
        SetIsOpen(false);
    } else {
        Show(false);
    }
}

void ActiveBattleMenu::FocusGained(Ref<GUIBox> origin) {
    if (origin == box || origin == descBox) {
        return;
    }
    auto current = box;
    while (!breadcrumbs.IsEmpty()) {
        auto crumb = PopBreadcrumb();
        if (crumb.box == origin) {
            RestoreBreadcrumb(crumb);
            if (current && current != origin) {
                DetachAndClose(current);
            }
            return;
        }
        DetachAndClose(crumb.box);
    }
}

// The way back.

ActiveBattleMenu::Breadcrumb ActiveBattleMenu::PopBreadcrumb() {
    auto crumb = breadcrumbs.Last();
    breadcrumbs.RemoveAt(breadcrumbs.Count() - 1);
    return crumb;
}

void ActiveBattleMenu::StoreCurrent() {
    if (!items && !IsGridMode(mode)) {
        return;
    }
    breadcrumbs.Add(Breadcrumb{.box = settings->useMultiMode ? box : Ref<GUIBox>(),
                               .settings = settings,
                               .mode = mode,
                               .items = items,
                               .selections = currentSelection,
                               .parentTypes = currentParentType,
                               .canCancel = canCancel});
}

void ActiveBattleMenu::StoreReset() {
    if (breadcrumbs.IsEmpty()) {
        breadcrumbs.Add(Breadcrumb{.settings = settings, .mode = BattleMenuMode::Reset, .canCancel = true});
    }
}

void ActiveBattleMenu::StoreBack() {
    if (breadcrumbs.IsEmpty()) {
        breadcrumbs.Add(Breadcrumb{.settings = settings, .mode = BattleMenuMode::Back, .canCancel = true});
    }
}

void ActiveBattleMenu::RemoveLastStored() {
    if (!breadcrumbs.IsEmpty()) {
        PopBreadcrumb();
    }
}

void ActiveBattleMenu::ClearBreadcrumbs() {
    while (!breadcrumbs.IsEmpty()) {
        DetachAndClose(PopBreadcrumb().box);
    }
}

void ActiveBattleMenu::HideBreadcrumbBoxes(bool hide) {
    for (int i = breadcrumbs.Count() - 1; i >= 0; i--) {
        auto crumbBox = breadcrumbs[i].box;
        if (!crumbBox) {
            continue;
        }
        if (hide) {
            crumbBox->HideInitOut();
        } else {
            crumbBox->ReInitIn();
        }
    }
}

void ActiveBattleMenu::RestoreBreadcrumb(Breadcrumb crumb) {
    box = crumb.box;
    if (box) {
        content = As<DialogueContent>(box->Content());
        if (content) {
            content->SetControlInterface(this);
        }
    }
    SetSettings(crumb.settings ? crumb.settings : Qarn::BattleMenus()->Get(menuID));
    currentParentType = crumb.parentTypes;
    canCancel = crumb.canCancel;
    const bool more = !breadcrumbs.IsEmpty();
    switch (crumb.mode) {
        case BattleMenuMode::GridMove:
            StartGridMoveSelection({}, more, crumb.canCancel);
            return;
        case BattleMenuMode::GridOrientation:
            StartGridOrientationSelection({}, more);
            return;
        case BattleMenuMode::GridExamine:
            StartGridExamine(MenuGridSettings()->SelectedCell(), more);
            return;
        case BattleMenuMode::Back:
            if (MenuBackAllowed(commandedBy)) {
                owner->Battle()->EndBattleMenu(true);
            } else {
                Show(false);
            }
            return;
        case BattleMenuMode::Reset:
            Show(false);
            return;
        default:
            break;
    }
    if (box && (box->IsClosing() || box->IsClosed())) {
        if (MultiBlockFocus()) {
            Qarn::GUI()->SetFocusBlocked(false);
        }
        HideBreadcrumbBoxes(false);
        box->ReInitIn();
        box->SetFocus();
        if (MultiBlockFocus()) {
            Qarn::GUI()->SetFocusBlocked(true);
        }
    }
    Show(crumb.items.value_or(List<Ref<BMItem>>()), crumb.selections, crumb.mode,
         settings->useMultiMode && !box.IsNull());
}

// Input while the box has the focus.

bool ActiveBattleMenu::Tick(Ref<GUIBox> origin) {
    if (origin != box) {
        return false;
    }
    if (rayAction) {
        auto controls = box ? box->Controls() : Qarn::GameControls()->menuControls;
        if (controls->CancelKey() && controls->CancelKey()->GetButton()) {
            (box ? box->Audio() : Qarn::GUI()->Settings()->audio)->PlayCancel();
            rayAction->TargetRaycast()->Stop(owner);
            rayAction = {};
            Back();
            return true;
        }
        rayAction->TargetRaycast()->Tick(owner);
    } else {
        const float now = Engine::Time::RealNow();
        if (lastUpdate <= now) {
            CheckList();
            if (settings->targetSortType != TargetSelectionSortType::None && settings->updateTargetSorting) {
                SortTargets();
            }
            lastUpdate = now + settings->updateInterval;
        }
    }
    if ((mode != BattleMenuMode::Target && mode != BattleMenuMode::Command) || !GUIBox::IsActive(box) || !content ||
        !items) {
        return false;
    }
    auto keys = Qarn::InputKeys();
    auto targets = Qarn::TargetSettings();
    const auto pressed = [&](int key) {
        auto input = keys->Get(key);
        return input && input->GetButton();
    };
    if (pressed(targets->targetNextKey)) {
        return MoveSelectionBy(1);
    }
    if (pressed(targets->targetPreviousKey)) {
        return MoveSelectionBy(-1);
    }
    if (pressed(targets->targetNearestKey)) {
        auto nearest = TargetHelper::GetNearestTarget(owner, targetHighlight->AvailableTargets(), Consider::Ignore);
        return nearest && MoveSelectionToEntryOf(nearest);
    }
    if (mode == BattleMenuMode::Target && pressed(targets->targetRangeKey)) {
        auto selected = SelectedItem();
        return selected && selected->ToggleTargetRange(owner);
    }
    return DirectionalTick();
}

bool ActiveBattleMenu::MoveSelectionBy(int step) {
    box->Audio()->PlayCursorMove();
    const int count = ItemCount();
    if (count == 0) {
        return true;
    }
    const auto wrap = [count](int index) { return index >= count ? 0 : index < 0 ? count - 1 : index; };
    int index = wrap(currentSelection + step);
    if (Is<BackBMItem>((*items)[index])) {
        index = wrap(index + step);
    }
    content->SetSelection(index);
    return true;
}

bool ActiveBattleMenu::MoveSelectionToEntryOf(Ref<Combatant> target) {
    for (int i = 0; i < ItemCount(); i++) {
        if (i != currentSelection && (*items)[i]->Contains(owner, target)) {
            box->Audio()->PlayCursorMove();
            content->SetSelection(i);
            return true;
        }
    }
    return false;
}

bool ActiveBattleMenu::DirectionalTick() {
    auto targets = Qarn::TargetSettings();
    if (!targets->useDirectionalSelection || !targets->directionalSelection || !targetHighlight->IsSingleTarget()) {
        return false;
    }
    auto directional = targets->directionalSelection;
    if (directional->HasInput()) {
        auto current = targetHighlight->SelectedTargets().GetOr(0);
        Ref<Combatant> found;
        if (directional->Select(current, targetHighlight->AvailableTargets(), found) && found) {
            for (int i = 0; i < ItemCount(); i++) {
                if (i != currentSelection && (*items)[i]->Contains(owner, found)) {
                    box->Audio()->PlayCursorMove();
                    content->SetSelection(i);
                    Qarn::InputKeys()->ResetInputAxes(true);
                    break;
                }
            }
            return true;
        }
    }
    if (targets->directionalSelectionBlockGUIBoxInput) {
        auto controls = box->Controls();
        const auto moved = [](Ref<InputKey> key) { return key && key->GetAxis() != 0; };
        return moved(controls->HorizontalKey()) || moved(controls->VerticalKey());
    }
    return false;
}

// Keeping the target list right.

void ActiveBattleMenu::ReplaceChoices() {
    CreateChoices();
    if (content) {
        content->UpdateChoice(choices, /*resetScroll=*/false);
    }
}

void ActiveBattleMenu::SortTargets() {
    if (mode != BattleMenuMode::Target || !HasItems() || currentSelection < 0 || currentSelection >= ItemCount() ||
        !targetHighlight->IsSingleTarget()) {
        return;
    }
    auto selected = As<TargetBMItem>((*items)[currentSelection]);
    auto remembered = selected ? selected->GetSingleTarget() : Ref<Combatant>();
    if (targetHighlight->AvailableTargets().IsEmpty()) {
        return;
    }
    targetHighlight->SortAvailalbeTargets();
    const auto available = targetHighlight->AvailableTargets();
    bool changed = false;
    int counter = 0;
    for (int i = 0; i < ItemCount() && counter < available.Count(); i++) {
        auto entry = As<TargetBMItem>((*items)[i]);
        if (!entry) {
            continue;
        }
        auto target = available[counter];
        if (!entry->IsSingleTarget(target)) {
            entry->ChangeTarget(GetCombatantChoice(target), target);
            changed = true;
            if (target == remembered) {
                currentSelection = i;
            }
        }
        counter++;
    }
    if (changed && content) {
        ReplaceChoices();
        content->SetSelection(currentSelection);
    }
}

void ActiveBattleMenu::CombatantRemoved(Ref<Combatant> combatant) {
    if (!items) {
        return;
    }
    bool removed = false;
    for (int i = 0; i < items->Count();) {
        auto entry = As<TargetBMItem>((*items)[i]);
        if (entry && entry->RemoveTarget(combatant)) {
            items->RemoveAt(i);
            removed = true;
        } else {
            i++;
        }
    }
    if (removed && content) {
        ReplaceChoices();
        SelectionChanged(currentSelection, box);
    }
}

void ActiveBattleMenu::ChangeAbilityLevel(int change) {
    auto selected = SelectedItem();
    if (selected && selected->ChangeUseLevel(change, owner)) {
        ReplaceChoices();
    }
}

}  // namespace QarnFramework
