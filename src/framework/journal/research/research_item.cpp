/*
 * Moves one research item of a combatant through its states: a start takes the costs, progress
 * adds up to the duration, and a finish counts one more research and either completes the item or
 * leaves it open for another. An item without a duration finishes within its own start and is
 * never in research. State, progress and count live here, while the setting tests the requirements
 * and costs, and the tree is told of starts, finishes and cancels. Start, finish and cancel set
 * the new state before they tell the tree.
 */
#include "framework/journal/research/research_item.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/journal/research/research_handler.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/journal/research/research_trace.h"
#include "framework/journal/research/research_tree.h"
#include "framework/journal/research/research_tree_setting.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(ResearchItem, Managed) {
    QARN_HOLDS(researchTree, setting);
}

ResearchItem::ResearchItem(int index, Ref<QarnFramework::ResearchTree> researchTree, Ref<ResearchItemSetting> setting)
    : index(index), researchTree(researchTree), setting(setting) {}

void ResearchItem::OnConstructed() {
    Managed::OnConstructed();
    // Something that the combatant has already, such as a known ability, needs no research.
    if (setting->settings->InitialFinishedCheck(Owner())) {
        // Set directly instead of through `ResearchFinished()`, so no event, notice or report to
        // the tree goes out. One counted research is enough here even under a higher limit: with a
        // limit of 3 the item is complete at a count of 1.
        researchCount = 1;
        state = ResearchItemState::Complete;
    }
    // The state can only be Unresearched or Complete here, so nothing can finish and the call just
    // fills in the duration.
    UpdateDuration(/*checkFinished=*/true);
}

// Looked up through the tree and its handler at each call. `OnConstructed()` asks for it already,
// so the tree must have its handler before its items are made.
Ref<Combatant> ResearchItem::Owner() const {
    return researchTree->Handler()->Owner();
}

// The item's own events count only when `ownEvents` is on and settings are there; otherwise the
// tree's are used as a whole, with no mixing of single events.
Ref<ResearchEventSettings> ResearchItem::Events() const {
    return setting->ownEvents && setting->eventSettings ? setting->eventSettings
                                                        : researchTree->Setting()->eventSettings;
}

// Does nothing without an event asset. The finish event does not come through here:
// `ResearchFinished()` hands it to the setting.
void ResearchItem::StartEvent(Ref<QarnGameEvent> eventAsset) {
    if (eventAsset) {
        Qarn::GameEventTicker()->StartEvent(eventAsset, Owner(), Ref<SelectedDataHandler>(), /*inPause=*/true,
                                            Notify());
    }
}

// Called after start, finish, cancel and reset have set the new state. The completion at
// construction and `LoadGame()` set the state without it.
void ResearchItem::MarkEachChange() {
    MarkNewContent::ResearchTree()->MarkEachChange(Ref<IMarkNewContent>(this));
}

// Checks.

bool ResearchItem::CanResearch() const {
    return researchTree->CanResearch() &&
           (state == ResearchItemState::Unresearched || state == ResearchItemState::Researched) &&
           setting->CanResearch(Owner());
}

bool ResearchItem::CanCancel() const {
    return state == ResearchItemState::InResearch && setting->cancelable;
}

// Gives the first reason that stands in the way, in the order requirements, costs, limit of the
// tree: an item that fails both requirements and costs shows as RequirementsFail. Without an owner
// the costs are not tested.
ResearchDisplayType ResearchItem::GetResearchDisplayType() const {
    switch (state) {
        case ResearchItemState::InResearch:
            return ResearchDisplayType::InResearch;
        case ResearchItemState::Complete:
            return ResearchDisplayType::Complete;
        case ResearchItemState::Unresearched:
        case ResearchItemState::Researched:
            break;
    }
    auto owner = Owner();
    ResearchDisplayType shown = ResearchDisplayType::Researchable;
    if (!setting->CheckRequirements(owner)) {
        shown = ResearchDisplayType::RequirementsFail;
    } else if (owner && !setting->CheckCosts(owner)) {
        shown = ResearchDisplayType::CostsFail;
    } else if (!researchTree->CanResearch()) {
        shown = ResearchDisplayType::LimitFail;
    }
    // The trace speaks only when the result differs from the last one told, so a menu that asks
    // again and again does not repeat the line. An empty `tracedDisplay` differs from every value,
    // so the first result is told.
    if (PlayTrace::Research() && shown != tracedDisplay) {
        tracedDisplay = shown;
        Trace("shows as " + EnumName(shown) + " (" + ResearchTrace::Tests(*setting, owner) + ")");
    }
    return shown;
}

void ResearchItem::Trace(const std::string& what) const {
    ResearchTrace::Write(setting->GetName(), researchTree->GetName(), Owner(), what);
}

// The course of a research.

void ResearchItem::StartResearch() {
    // Only the tree and the state are tested here. Requirements and costs are left to the
    // setting's `StartResearch()` below, whose result decides whether the research begins.
    if (!researchTree->CanResearch() || state == ResearchItemState::InResearch ||
        state == ResearchItemState::Complete) {
        if (PlayTrace::Research()) {
            Trace(!researchTree->CanResearch()           ? "refused: its tree researches no more items at once"
                  : state == ResearchItemState::Complete ? "refused: it is complete"
                                                         : "refused: it is in research already");
        }
        return;
    }
    auto owner = Owner();
    if (PlayTrace::Research()) {
        // Written before the setting's start, which can take costs and so change what the same
        // tests would give.
        Trace("tested: " + ResearchTrace::Tests(*setting, owner));
    }
    List<bool> consumed;
    const bool started = setting->StartResearch(owner, consumed);
    costsConsumed = consumed;
    if (!started) {
        if (PlayTrace::Research()) {
            Trace("refused: its requirements or costs are not met");
        }
        return;
    }
    if (PlayTrace::Research()) {
        Trace("started");
    }
    StartEvent(AssetOf(Events()->startGameEvent));
    // Such an item skips InResearch, and the tree hears only of the finish, not of a start.
    if (setting->duration == ResearchItemDuration::None) {
        ResearchFinished();
        return;
    }
    state = ResearchItemState::InResearch;
    MarkEachChange();
    // Progress kept from a cancelled research may already reach the duration, say 8 against 6. It
    // must not finish here, before the tree has been told of the start; the next `Progress()`
    // finishes it.
    UpdateDuration(/*checkFinished=*/false);
    researchTree->ResearchStarted(/*count=*/true);
    researchTree->Setting()->ShowResearchStarted(owner, this);
}

void ResearchItem::ResearchFinished() {
    if (PlayTrace::Research()) {
        Trace("finished");
    }
    researchCount++;
    // With a limit of 3, counts 1 and 2 lead to Researched and can be started again, and count 3
    // completes the item. Without a limit this never completes it. A completed item keeps its
    // progress, while a repeatable one starts over from 0.
    if (setting->IsResearchTimeLimited() && researchCount >= setting->ResearchTimes()) {
        state = ResearchItemState::Complete;
    } else {
        progress = 0;
        state = ResearchItemState::Researched;
    }
    MarkEachChange();
    costsConsumed.reset();
    auto owner = Owner();
    auto tree = researchTree;
    // The flag mirrors the start: an item without a duration was never reported as started, so its
    // finish must not be counted either.
    tree->ResearchFinished(/*count=*/setting->duration != ResearchItemDuration::None);
    tree->Setting()->ShowResearchFinished(owner, this);
    setting->ResearchFinished(owner, AssetOf(Events()->finishGameEvent));
    // Comes last, as the finish may have changed the owner's values from which the next duration
    // is computed.
    UpdateDuration(/*checkFinished=*/false);
}

void ResearchItem::CancelResearch() {
    if (!CanCancel()) {
        return;
    }
    if (PlayTrace::Research()) {
        Trace("cancelled");
    }
    auto owner = Owner();
    StartEvent(AssetOf(Events()->cancelGameEvent));
    // A count of 0 goes back to Unresearched; from 1 on, earlier finished researches keep the item
    // Researched.
    state = researchCount < 1 ? ResearchItemState::Unresearched : ResearchItemState::Researched;
    MarkEachChange();
    researchTree->ResearchCanceled(/*count=*/true);
    researchTree->Setting()->ShowResearchCanceled(owner, this);
    if (!setting->cancelKeepProgress) {
        progress = 0;
    }
    // The list tells the setting which costs were taken, so only a start that recorded them can be
    // refunded. Clearing it afterwards keeps the same costs from being paid back twice.
    if (setting->cancelRefundCosts && costsConsumed) {
        setting->RefundCosts(owner, *costsConsumed);
    }
    costsConsumed.reset();
}

void ResearchItem::UpdateDuration(bool checkFinished) {
    if (setting->duration == ResearchItemDuration::None) {
        return;
    }
    auto owner = Owner();
    // Without a duration value the duration is 0, so the first `Progress()` of 0 or more finishes
    // the research.
    duration = setting->durationValue ? setting->durationValue->GetValue(owner, owner) : 0;
    if (checkFinished && state == ResearchItemState::InResearch && duration <= progress) {
        progress = duration;
        ResearchFinished();
    }
}

void ResearchItem::Progress(float add) {
    if (setting->duration == ResearchItemDuration::None || state != ResearchItemState::InResearch) {
        return;
    }
    progress += add;
    // The duration is computed anew at each step, so a change in the owner's values counts at
    // once. The finish is left to the test below, which would otherwise run after the item had
    // already finished.
    UpdateDuration(/*checkFinished=*/false);
    if (progress >= duration) {
        // Progress beyond the duration is dropped, not carried into a next research: 9.5 plus 1
        // against a duration of 10 finishes at 10.
        progress = duration;
        ResearchFinished();
        return;
    }
    researchTree->Handler()->MarkDataChanged(/*fireChanged=*/false, /*fireStateChanged=*/true);
}

// This and `TimeProgress()` let a caller offer progress without knowing the kind of item: each
// ignores items of the other kind and those without a duration.
void ResearchItem::ManualProgress(float add) {
    if (setting->duration == ResearchItemDuration::Manual) {
        Progress(add);
    }
}

void ResearchItem::TimeProgress(float add) {
    if (setting->duration == ResearchItemDuration::Time) {
        Progress(add);
    }
}

// Unlike `CancelResearch()`, this ignores `cancelable`, forgets the costs without a refund, runs
// no cancel event and also clears the count, so even a complete item becomes Unresearched. The
// duration stays 0 until `UpdateDuration()` next runs.
void ResearchItem::ResetProgress() {
    if (state == ResearchItemState::InResearch) {
        researchTree->ResearchCanceled(/*count=*/true);
    }
    costsConsumed.reset();
    progress = 0;
    duration = 0;
    researchCount = 0;
    state = ResearchItemState::Unresearched;
    MarkEachChange();
}

void ResearchItem::ResetManualProgress() {
    if (setting->duration == ResearchItemDuration::Manual) {
        ResetProgress();
    }
}

void ResearchItem::ResetTimeProgress() {
    if (setting->duration == ResearchItemDuration::Time) {
        ResetProgress();
    }
}

// The new mark.

void ResearchItem::SetIsNewContent(bool value) {
    if (isNewContent == value) {
        return;
    }
    isNewContent = value;
    // A new item marks its tree as new too; clearing the item's mark does not clear the tree's
    // here.
    if (value) {
        researchTree->SetIsNewContent(true);
    } else {
        researchTree->Handler()->MarkDataChanged(/*fireChanged=*/false, /*fireStateChanged=*/false);
    }
}

// Content.

int ResearchItem::ID() {
    return index;
}

std::string ResearchItem::GetName() {
    return setting->GetName();
}

std::string ResearchItem::GetShortName() {
    return setting->GetShortName();
}

std::string ResearchItem::GetDescription() {
    return setting->GetDescription();
}

// Asked of the tree's setting by index, unlike the other texts, which come from the item's own
// setting.
std::string ResearchItem::GetIconTextCode() {
    return researchTree->Setting()->GetIconTextCode(index);
}

Ref<Texture> ResearchItem::GetIcon() {
    return setting->GetIcon();
}

Ref<DisplayContent> ResearchItem::GetContent() {
    return setting->GetContent();
}

int ResearchItem::TypeID() {
    return setting->TypeID();
}

Ref<IContentSimple> ResearchItem::GetTypeContent() {
    return setting->GetTypeContent();
}

std::string ResearchItem::GetInfo(Ref<Combatant> combatant) {
    return setting->GetCostString(combatant);
}

std::string ResearchItem::GetUseCostText(Ref<Combatant> user) {
    return setting->GetCostString(user);
}

Ref<StatusPreview> ResearchItem::GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) {
    if (state != ResearchItemState::Complete) {
        if (auto preview = setting->settings->GetPreview(setting, combatant, selectedPreview)) {
            return preview;
        }
    }
    // Reached when the item is complete or its settings give no preview. The cost preview is made
    // only for the combatant whose values the selection holds; for others the result is empty.
    if (!(combatant == selectedPreview->User()) || !selectedPreview->UserValues()) {
        return {};
    }
    auto preview = Make<StatusPreview>(combatant, selectedPreview);
    // The costs must be entered before the combined status values are worked out from them, and
    // the check of the values comes last.
    setting->GetCostPreview(combatant, preview);
    combatant->Status()->PreviewCombinedStatusValues(preview);
    preview->statusValue->CheckValues();
    return preview;
}

// Saving.

Ref<DataObject> ResearchItem::SaveGame() {
    auto data = Make<DataObject>();
    if (costsConsumed && !costsConsumed->IsEmpty()) {
        data->Set("costsConsumed", *costsConsumed);
    }
    data->Set("progress", progress);
    data->Set("duration", duration);
    data->Set("researchCount", researchCount);
    data->Set("state", state);
    data->Set("isNewContent", isNewContent);
    return data;
}

// Without data the item stays as constructed. The fields are written directly, so loading starts
// no event and reports nothing to the tree from here.
void ResearchItem::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    List<bool> consumed;
    if (data->Get("costsConsumed", consumed)) {
        costsConsumed = consumed;
    }
    data->Get("progress", progress);
    data->Get("duration", duration);
    data->Get("researchCount", researchCount);
    data->Get("state", state);
    data->Get("isNewContent", isNewContent);
}

}  // namespace QarnFramework
