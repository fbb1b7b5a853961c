/*
 * Shows the fighters of an active time battle as small combatant HUD boxes that travel along a
 * bar. The setting makes two objects that share it: the content, which draws the bar's image, and
 * the instance, which keeps one box for each combatant in `boxList`. Battle events add and remove
 * boxes, and the active time system's update event moves them, turning a time bar or cast value
 * into a point on the bar and then on the screen. The instance subscribes when it is constructed
 * and has to be closed through CloseAndUnregister to let go of these events.
 */
#include "framework/hud/timebar/timebar_hud.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/core/hud_images.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::UI {

// The HUD setting holds one of these for each of the three sides, and GetHUDFor picks the one that
// applies. `hudID` takes effect only if it names a HUD of the combatant type.
QARN_CLASS(TimebarCombatantSettings, BaseData) {
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(enabled, offset);
    QARN_MEANS(enabled, "Combatants of this side show on the time bar.");
    QARN_MEANS(hudID, "The combatant HUD whose box marks each combatant of this side on the bar.");
    QARN_MEANS(offset, "How far each combatant's box stands from its point on the bar.");
}

// All positions on the bar are measured from the corner of the bar's image, not from the box.
// Moving `barImage` therefore moves every combatant's point with it.
QARN_CLASS(TimebarHUDSetting, BaseHUDSetting) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(noFlash, useLayout, layout, useTitle, barImage, emptyTimebarPosition, maxTimebarPosition, useMenuBorder,
                menuBorderPosition, useActionBorder, actionBorderPosition, showCastTime, emptyCastPosition,
                fullCastPosition, variableCondition, image, playerCombatants, allyCombatants, enemyCombatants);
    QARN_MEANS(noFlash, "The bar's images do not flash when its box flashes.");
    QARN_MEANS(useLayout, "The box is placed by the GUI layout of `layout` instead of its own position.");
    QARN_MEANS(layout, "The GUI layout that places the box, with `useLayout`.");
    QARN_MEANS(useTitle, "The box shows `title` as its name.");
    QARN_MEANS(title, "The box's name in each language, with `useTitle`.");
    QARN_MEANS(barImage, "The image of the bar itself.");
    QARN_MEANS(emptyTimebarPosition, "Where on the bar a combatant with an empty time bar stands.");
    QARN_MEANS(maxTimebarPosition, "Where on the bar a combatant with a full time bar stands.");
    QARN_MEANS(
        useMenuBorder,
        "The point at which a combatant chooses an action stands at `menuBorderPosition`, and the bar bends there.");
    QARN_MEANS(menuBorderPosition, "Where on the bar the menu border stands, with `useMenuBorder`.");
    QARN_MEANS(useActionBorder,
               "The point at which a combatant acts stands at `actionBorderPosition`, and the bar bends there.");
    QARN_MEANS(actionBorderPosition, "Where on the bar the action border stands, with `useActionBorder`.");
    QARN_MEANS(showCastTime,
               "A combatant casting an action moves from `emptyCastPosition` to `fullCastPosition` as the cast fills.");
    QARN_MEANS(emptyCastPosition, "Where a combatant stands when its cast starts, with `showCastTime`.");
    QARN_MEANS(fullCastPosition, "Where a combatant stands when its cast is done, with `showCastTime`.");
    QARN_MEANS(variableCondition,
               "Conditions on game variables for the HUD to show; it shows only in active time battles.");
    QARN_MEANS(image, "Images drawn in the box, behind or before the bar.");
    QARN_MEANS(playerCombatants, "How player-controlled combatants show on the bar.");
    QARN_MEANS(allyCombatants, "How allies show on the bar.");
    QARN_MEANS(enemyCombatants, "How enemies show on the bar.");
}

namespace {

// Gives null when there is no active group, so callers must test the result before asking it about
// enemies.
Ref<Combatant> TimebarPlayerLeader() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

}  // namespace

void TimebarHUDSetting::SetData(Ref<DataObject> data) {
    // Runs before the old format is looked at, so that the flat values replace what the base has
    // put into `image`.
    BaseHUDSetting::SetData(data);
    // Older projects kept the box's images flat in the kind's data.
    if (data->Contains<bool>("showBackground")) {
        image->SetData(data);
    }
}

std::string TimebarHUDSetting::GetTitle(Ref<IContentSimple> /*content*/) {
    return useTitle ? CurrentText(title) : std::string();
}

// All four conditions must hold at once. The variables are checked last, only after a running
// active time battle has been found.
bool TimebarHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    auto battle = Qarn::Battle();
    return Qarn::Game()->Running() && battle->IsActiveTime() && battle->IsBattleRunning() &&
           variableCondition->CheckVariables();
}

std::string TimebarHUDSetting::Hidden(Ref<HUDInstance> /*instance*/) {
    // Uses the same battle type and variable condition as IsVisible, so a change to one of the two
    // methods belongs in the other as well.
    return BattleHidden(BattleSystemType::ActiveTime, *variableCondition);
}

Ref<GUIBaseLayout> TimebarHUDSetting::GetLayout() {
    // Null stands for the box's own position. It results both from the switch being off and from a
    // missing layout.
    return useLayout && layout ? layout->GetScreen() : Ref<GUIBaseLayout>();
}

Ref<GUIBoxContent> TimebarHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    return Make<TimebarHUDContent>(hud, Ref<TimebarHUDSetting>(this));
}

Ref<HUDInstance> TimebarHUDSetting::CreateInstance(Ref<HUDSetting> hud) {
    return Make<TimebarHUDInstance>(hud, Ref<TimebarHUDSetting>(this));
}

// Picks the side first and then checks that its HUD can be used. A null result means the combatant
// gets no box; `offset` is written only on success.
Ref<HUDSetting> TimebarHUDSetting::GetHUDFor(Ref<Combatant> combatant, Vector2& offset) {
    // Ally is the starting value, so without a leader to compare with, everyone who is not
    // player-controlled counts as an ally.
    Ref<TimebarCombatantSettings> side = allyCombatants;
    // Tested before the enemy check, so a player-controlled combatant stays on the player side
    // even if the leader regards it as an enemy.
    if (combatant->IsPlayerControlled()) {
        side = playerCombatants;
    } else if (auto leader = TimebarPlayerLeader(); leader && leader->IsEnemy(combatant)) {
        side = enemyCombatants;
    }
    if (!side->enabled) {
        return {};
    }
    auto hud = Qarn::HUDs()->Get(side->hudID);
    // An unknown ID, a HUD of another type and one without settings are all treated like a side
    // that is switched off.
    if (!hud || hud->type != HUDType::Combatant || !hud->settings) {
        return {};
    }
    offset = side->offset;
    return hud;
}

}  // namespace QarnFramework::UI

namespace QarnFramework {

// The bar.

QARN_CLASS(TimebarHUDContent, HUDContent) {
    QARN_HOLDS(setting, timebarImage);
}

TimebarHUDContent::TimebarHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::TimebarHUDSetting> setting)
    : HUDContent(hudSetting), setting(setting) {
    // Init does nothing without this mark, so it has to be set here for the first call to build
    // the content.
    SetNewContent(true);
}

void TimebarHUDContent::Init(Ref<GUIBox> owner) {
    if (!NewContent()) {
        return;
    }
    BeginNewContent(owner);
    SetName(setting->GetTitle({}));
    CalculateContent();
}

// Makes the image anew and reports how far down it reaches: an image at y 5 with a height of 40
// gives 45. The combatants' boxes are separate boxes and do not count towards this height.
float TimebarHUDContent::LayOutContent(Rect /*frame*/, bool& shown) {
    timebarImage = setting->barImage->Create(0, 0);
    shown = true;
    return setting->barImage->bounds.y + setting->barImage->bounds.height;
}

Ref<HUDImageSettings> TimebarHUDContent::Images() {
    return setting->image;
}

void TimebarHUDContent::ShowContentBefore() {
    if (timebarImage) {
        // The colour is set for the bar's image alone and put back right after it, so that
        // `noFlash` does not carry over to what is drawn next.
        box->SetGUIColor(setting->noFlash);
        timebarImage->Show();
        box->SetGUIColor(false);
    }
}

void TimebarHUDContent::CreateContentObjects(Ref<WorldObject> panel) {
    if (timebarImage) {
        timebarImage->CreateObject(box, panel, setting->noFlash, /*poolUnregister=*/false);
    }
}

// The bar takes no drops, whatever is dragged onto it.
bool TimebarHUDContent::CheckDrop(Ref<DragInfo> /*drag*/, Vector2 /*position*/, GUIBoxAudioType& /*playDropAudio*/) {
    return false;
}

// The instance.

QARN_CLASS(TimebarHUDInstance, HUDInstance) {
    QARN_HOLDS(hudSettings, boxList);
}

TimebarHUDInstance::TimebarHUDInstance(Ref<HUDSetting> hud, Ref<UI::TimebarHUDSetting> hudSettings)
    : hudSettings(hudSettings) {
    settings = hud;
    // The layout is read once, here; switching `useLayout` later does not reach an instance that
    // already exists.
    layout = hudSettings->GetLayout();
}

void TimebarHUDInstance::OnConstructed() {
    HUDInstance::OnConstructed();
    ChangeSubscriptions(/*add=*/true);
    box = CreateBox();
}

// Both branches must list the same events. A handler that is added but not removed would still be
// called after the instance has been closed.
void TimebarHUDInstance::ChangeSubscriptions(bool add) {
    auto battle = Qarn::Battle();
    auto activeTime = battle->SystemSettings()->activeTime;
    if (add) {
        battle->BattleStarted() += QARN_BIND(this, BattleStarted);
        battle->SystemChanged() += QARN_BIND(this, SystemChanged);
        battle->BattleEnded() += QARN_BIND(this, BattleEnded);
        battle->CombatantJoined() += QARN_BIND(this, AddCombatant);
        battle->CombatantRemoved() += QARN_BIND(this, RemoveCombatant);
        // This event belongs to the active time settings, not to the battle. The settings object
        // is looked up again for removal, so it must be the same one then.
        activeTime->UpdateHUD() += QARN_BIND(this, UpdateTimebar);
    } else {
        battle->BattleStarted() -= QARN_BIND(this, BattleStarted);
        battle->SystemChanged() -= QARN_BIND(this, SystemChanged);
        battle->BattleEnded() -= QARN_BIND(this, BattleEnded);
        battle->CombatantJoined() -= QARN_BIND(this, AddCombatant);
        battle->CombatantRemoved() -= QARN_BIND(this, RemoveCombatant);
        activeTime->UpdateHUD() -= QARN_BIND(this, UpdateTimebar);
    }
}

// Asks for the current battle system on every call, as the system can change while the instance is
// alive.
bool TimebarHUDInstance::InActiveTimeBattle() {
    return Qarn::Battle()->IsActiveTime();
}

// Finds a combatant through the content of its box. Boxes without combatant content are passed
// over.
bool TimebarHUDInstance::HasBox(Ref<Combatant> combatant) const {
    return boxList.Any([&](const Ref<GUIBox>& shown) {
        auto content = As<CombatantHUDContent>(shown->Content());
        return content && content->Combatant() == combatant;
    });
}

// Every path that adds a combatant comes through here, which keeps `boxList` at one box for each
// combatant and lets BattleStarted run again without harm.
void TimebarHUDInstance::CreateCombatantBox(Ref<Combatant> combatant) {
    // A combatant that joins before the battle starts would otherwise get a second box at the start.
    if (HasBox(combatant)) {
        return;
    }
    Vector2 offset;
    auto hud = hudSettings->GetHUDFor(combatant, offset);
    if (!hud) {
        return;
    }
    auto boxes = Qarn::GUIBoxes();
    // An ID outside the list falls back to the first box: with 3 boxes, both -1 and 3 give box 0.
    auto created = boxes->Create(hud->guiBoxID >= 0 && hud->guiBoxID < boxes->Count() ? hud->guiBoxID : 0);
    // The boxes are markers on the bar, so they take neither control nor focus away from the
    // menus.
    created->controlable = false;
    created->focusable = false;
    created->inPause = true;
    // The side's offset is kept apart from the base position, so SetTimebarPosition can write a
    // new point each time without adding the offset again.
    created->SetBaseOffset(offset);
    created->SetHidden(hud->settings->HideEmptyHUD());
    if (auto content = As<CombatantHUDContent>(hud->settings->CreateContent(hud))) {
        // HasBox, RemoveCombatant and SetTimebarPosition know the box's combatant only through
        // this content, so it must be set before the box is in use.
        content->SetCombatant(combatant);
        created->SetContent(content);
        content->SetName(hud->settings->GetTitle(combatant));
    }
    // While the HUD is closed the box is only stored; OpenHUD opens it later. In an open HUD it is
    // placed at once, without waiting for the next update event.
    if (displaying) {
        OpenBox(created);
        SetTimebarPosition(created);
    }
    boxList.Add(created);
}

void TimebarHUDInstance::BattleStarted() {
    if (!InActiveTimeBattle()) {
        return;
    }
    // Also reached from SystemChanged in the middle of a battle, where combatants that already
    // have a box are skipped.
    for (auto combatant : Qarn::Game()->Combatants()->GetInBattle()) {
        CreateCombatantBox(combatant);
    }
}

void TimebarHUDInstance::AddCombatant(Ref<Combatant> combatant) {
    if (InActiveTimeBattle()) {
        CreateCombatantBox(combatant);
    }
}

void TimebarHUDInstance::RemoveCombatant(Ref<Combatant> combatant) {
    if (!InActiveTimeBattle()) {
        return;
    }
    for (int i = 0; i < boxList.Count(); i++) {
        auto content = As<CombatantHUDContent>(boxList[i]->Content());
        if (content && content->Combatant() == combatant) {
            auto removed = boxList[i];
            // Only a box that has been opened can be faded out; one added while the HUD was closed
            // is just dropped from the list.
            if (removed->Registered()) {
                removed->InitOut();
            }
            if (content) {
                // Must happen before the box leaves the list, since later clean-up walks `boxList`
                // and would no longer find this content.
                content->UnregisterChanges();
            }
            // Removing shifts the later entries, but the loop ends right here, as there is no
            // second box for the combatant.
            boxList.RemoveAt(i);
            return;
        }
    }
}

void TimebarHUDInstance::SystemChanged() {
    if (InActiveTimeBattle()) {
        // A change to active time works like a battle start and fills in missing boxes; a change
        // to any other system drops them all.
        BattleStarted();
    } else {
        BattleEnded();
    }
}

void TimebarHUDInstance::BattleEnded() {
    // Closing comes before the list is cleared, because CloseHUD walks `boxList` to send the boxes
    // out.
    if (displaying) {
        CloseHUD();
    }
    for (auto dropped : boxList) {
        if (auto content = dropped->Content()) {
            content->UnregisterChanges();
        }
    }
    boxList.Clear();
}

void TimebarHUDInstance::UpdateTimebar() {
    // Boxes are moved even while the HUD is closed, so they have a position when it opens.
    for (auto shown : boxList) {
        SetTimebarPosition(shown);
    }
}

// Finds the point on the bar first, then adds the image's place in the box and last the box's
// place on the screen. A box without a combatant stays where it is.
void TimebarHUDInstance::SetTimebarPosition(Ref<GUIBox> combatantBox) {
    auto content = As<CombatantHUDContent>(combatantBox->Content());
    auto combatant = content ? content->Combatant() : Ref<Combatant>();
    if (!combatant) {
        return;
    }
    Vector2 position;
    auto actions = combatant->Actions();
    if (!hudSettings->showCastTime) {
        GetTimebarPosition(combatant, position);
    } else if (actions->IsCasting()) {
        const float maximum = actions->CastTimeMax();
        // A cast of 1.5 out of 2 gives 0.75 of the way. A cast without a maximum gives 0 instead
        // of a division by zero, and values past the end are held at 1.
        const float fraction = maximum > 0 ? std::clamp(actions->CastTime() / maximum, 0.0f, 1.0f) : 0.0f;
        position = Vector2::Lerp(hudSettings->emptyCastPosition, hudSettings->fullCastPosition, fraction);
    } else if (actions->ActionState() == CombatantActionState::Available || combatant->Status()->IsDead()) {
        GetTimebarPosition(combatant, position);
    } else {
        position = hudSettings->fullCastPosition;
    }
    // Leads from the image's corner to the box's content, which both ways of reaching the screen
    // below start from.
    position += hudSettings->barImage->bounds.Position();
    // The bar's content places the point on the screen; a bar box that has not been shown yet stands where it is.
    if (auto barContent = box ? box->Content() : Ref<GUIBoxContent>(); barContent && barContent->Box()) {
        barContent->GetOutOfBoxPosition(position);
    } else if (box) {
        // Stands in for the content's own conversion. With the window at x 100, a padding of 10
        // and a point at 30, the result is 140.
        position += box->windowRect.Position() + Vector2(box->boxPadding.x, box->boxPadding.y);
    }
    combatantBox->SetBasePosition(position.x, position.y);
}

namespace {

/// A point of the bar at a value, with where the bar's segments start.
struct TimebarSegmentPoint {
    // On the same scale as the combatant's action bar, the two borders and the maximum.
    float value;
    Vector2 position;
};

}  // namespace

// Builds the bar as a line of points rising from 0 to the maximum, finds the segment that holds
// the value and goes the matching part of the way along it. With a menu border at 50 and a maximum
// of 100, a value of 75 falls into the second segment and stands halfway between
// `menuBorderPosition` and `maxTimebarPosition`.
void TimebarHUDInstance::GetTimebarPosition(Ref<Combatant> combatant, Vector2& position) {
    auto activeTime = Qarn::Battle()->SystemSettings()->activeTime;
    const float value = combatant->Battle()->ActionBar();
    List<TimebarSegmentPoint> points{{0, hudSettings->emptyTimebarPosition}};
    const TimebarSegmentPoint menuBorder{activeTime->menuBorder, hudSettings->menuBorderPosition};
    const TimebarSegmentPoint actionBorder{activeTime->actionBorder, hudSettings->actionBorderPosition};
    if (hudSettings->useMenuBorder && hudSettings->useActionBorder) {
        // The search below needs the points in rising order, and either border may be the lower
        // one. If both are equal the action border comes first: values below it head for its
        // position, and values from there on start at the menu border's.
        const bool menuFirst = menuBorder.value < actionBorder.value;
        points.Add(menuFirst ? menuBorder : actionBorder);
        points.Add(menuFirst ? actionBorder : menuBorder);
    } else if (hudSettings->useMenuBorder) {
        points.Add(menuBorder);
    } else if (hudSettings->useActionBorder) {
        points.Add(actionBorder);
    }
    // Added in every case, so there are at least two points and always one segment to choose.
    points.Add({activeTime->maxTimebar, hudSettings->maxTimebarPosition});
    // The last segment also takes every value at or above its start.
    int segment = points.Count() - 2;
    // Stops at the first segment whose upper end lies above the value, so a value exactly on a
    // border already belongs to the next segment.
    for (int i = 0; i < points.Count() - 2; i++) {
        if (value < points[i + 1].value) {
            segment = i;
            break;
        }
    }
    const auto lower = points[segment];
    const auto upper = points[segment + 1];
    const float length = upper.value - lower.value;
    // Two points at the same value give a length of 0, which is caught before dividing. The clamp
    // keeps a value of 120 at a maximum of 100 on the end of the bar.
    const float fraction = length != 0 ? std::clamp((value - lower.value) / length, 0.0f, 1.0f) : 0.0f;
    position = Vector2::Lerp(lower.position, upper.position, fraction);
}

void TimebarHUDInstance::OpenHUD() {
    HUDInstance::OpenHUD();
    // Opens the boxes that were collected while the HUD was closed.
    for (auto shown : boxList) {
        OpenBox(shown);
    }
}

void TimebarHUDInstance::CloseHUD() {
    HUDInstance::CloseHUD();
    // The boxes are sent out but stay in `boxList`, so that OpenHUD can show them again during the
    // same battle.
    for (auto shown : boxList) {
        if (shown->Registered()) {
            shown->InitOut();
        }
    }
}

void TimebarHUDInstance::CloseAndUnregister() {
    // Comes first, so that no battle event can add or move a box while the instance is being taken
    // down.
    ChangeSubscriptions(/*add=*/false);
    for (auto shown : boxList) {
        if (auto content = shown->Content()) {
            content->UnregisterChanges();
        }
    }
    HUDInstance::CloseAndUnregister();
}

}  // namespace QarnFramework
