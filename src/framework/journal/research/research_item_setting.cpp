/*
 * Defines a research item: its costs, requirements, limits and events, and the kind in `settings`
 * that says what it yields. Texts come from the kind, with `overrideContent` laid over them.
 * StartResearch checks, pays and reports which costs were taken; the caller must keep that list
 * and pass it to RefundCosts to give them back. ResearchFinished changes the variables first and
 * then lets the kind hand out its reward. `settings` must never be null and must match `type`, so
 * OnConstructed, UpgradeKind and ChangeKind are the places to look at when kinds are changed.
 */
#include "framework/journal/research/research_item_setting.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/records/reflection_type_handler.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/journal/research/research_item_kinds.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(ResearchEventSettings, BaseData) {
    QARN_STORED(startGameEvent, cancelGameEvent, finishGameEvent);
    QARN_MEANS(startGameEvent, "The event started when research of an item starts.");
    QARN_MEANS(cancelGameEvent, "The event started when research of an item is cancelled.");
    QARN_MEANS(finishGameEvent, "The event started when research of an item finishes.");
}

QARN_CLASS(BaseResearchItem, BaseTypeData) {}

QARN_CLASS(ResearchItemSetting, BaseData) {
    // `type` and `settings` describe the same choice twice, as a name and as an object, and have
    // to be changed together.
    QARN_STORED(type, settings, overrideContent, portrait, limitResearchTimes, researchTimes, duration, durationValue,
                cancelable, cancelRefundCosts, cancelKeepProgress, ownEvents, eventSettings, finishVariableOrigin,
                finishVariables, costsNeeded, learnCost, learnRequirements);
    QARN_MEANS(type,
               "The kind of item, and so what finishing its research gives: nothing, an ability, an item, a status "
               "value change or a quest.");
    QARN_MEANS(settings, "What the item yields, by the kind of `type`.");
    QARN_MEANS(overrideContent,
               "Its own name, short name, description or icon in place of those of what it yields; \"%quantity\" in "
               "them gives the quantity yielded.");
    QARN_MEANS(portrait, "Its portraits, by portrait type, for menus that show them.");
    QARN_MEANS(limitResearchTimes,
               "Caps the item at `researchTimes` researches, after which it counts as complete; off, it can be "
               "researched without end (an ability or a quest is always capped).");
    QARN_MEANS(researchTimes, "How often it can be researched, with `limitResearchTimes`.");
    QARN_MEANS(duration,
               "How research goes: done at once, by progress that events add, or by seconds of play passing while it "
               "is in research.");
    QARN_MEANS(durationValue,
               "How much progress, or how many seconds, the research takes, worked out for the researcher.");
    QARN_MEANS(cancelable, "Research in progress can be cancelled.");
    QARN_MEANS(cancelRefundCosts, "Cancelling gives back the costs paid at the start.");
    QARN_MEANS(cancelKeepProgress,
               "Cancelling keeps the progress made for the next start; off, it starts from nothing again.");
    QARN_MEANS(ownEvents, "Uses `eventSettings` in place of the tree's events.");
    QARN_MEANS(eventSettings, "The events of starting, cancelling and finishing, with `ownEvents`.");
    QARN_MEANS(
        finishVariableOrigin,
        "Whose variables `finishVariables` changes when research finishes: the game's, the researcher's, or both.");
    QARN_MEANS(finishVariables, "The variable changes made when research finishes.");
    QARN_MEANS(costsNeeded, "Whether all of `learnCost` or only one of them must be paid to start.");
    QARN_MEANS(learnCost, "What starting the research costs: status values or items, paid when it starts.");
    QARN_MEANS(learnRequirements, "What the researcher must meet for the research to start.");
}

// The kinds' common ground.

Ref<StatusPreview> BaseResearchItem::GetPreview(Ref<ResearchItemSetting> setting, Ref<Combatant> combatant,
                                                Ref<PreviewSelection> selectedPreview) {
    // Without a status value cost there would be nothing to show, so no preview is made at all.
    if (!setting->HasPreviewableCosts()) {
        return {};
    }
    return WithCostPreview(Make<StatusPreview>(combatant, selectedPreview), setting, combatant);
}

std::string BaseResearchItem::GetGenericTypeName() {
    // The name comes from the class of the object itself, so a new kind needs no code here.
    return ReflectionTypeHandler::GetGenericTypeName(GetClassInfo());
}

void BaseResearchItem::StartFinishEvent(Ref<QarnGameEvent> eventAsset, Ref<Combatant> combatant, Ref<Managed> action) {
    // Events are optional, so an empty one is no error.
    if (!eventAsset) {
        return;
    }
    // The event's steps find the reward under the key SelectedDataHelper::Action. Kinds without an
    // object to show pass none.
    auto selectedData = action.IsNull() ? Ref<SelectedDataHandler>()
                                        : SelectedDataHelper::CreateSelectedData(SelectedDataHelper::Action, action);
    Qarn::GameEventTicker()->StartEvent(eventAsset, combatant, selectedData, /*inPause=*/true, Notify());
}

Ref<StatusPreview> BaseResearchItem::WithCostPreview(Ref<StatusPreview> preview, Ref<ResearchItemSetting> setting,
                                                     Ref<Combatant> combatant) {
    // The order matters: the costs go into the preview first, then the combined values are worked
    // out from them, and CheckValues comes last, over the finished numbers.
    setting->GetCostPreview(combatant, preview);
    combatant->Status()->PreviewCombinedStatusValues(preview);
    preview->statusValue->CheckValues();
    return preview;
}

// The definition.

void ResearchItemSetting::OnConstructed() {
    BaseData::OnConstructed();
    // Puts the plainest kind in place so that the getters below can use `settings` without a null
    // check.
    if (settings.IsNull()) {
        settings = Make<NoneResearchItem>();
    }
}

void ResearchItemSetting::SetData(Ref<DataObject> data) {
    // The fields are read under their present names first; the steps after it then overwrite what
    // older data kept in another form.
    BaseData::SetData(data);
    UpgradeKind(data);
    // Older data had the requirements' fields directly beside the item's own; the number "needed"
    // is the sign of that layout.
    if (data->Contains(DataKind::Int, "needed")) {
        learnRequirements = SimpleCombatantRequirement::FromFlatData(data);
    }
    // The older flag, when true, meant the researcher's variables only. False or absent leaves the
    // origin as it was read.
    if (data->GetOr("finishUserVariables", false)) {
        finishVariableOrigin = UserVariableOrigin::Object;
    }
    // The sign here is the flag's presence, not its value, so data with the flag off is upgraded
    // too.
    if (data->Contains(DataKind::Bool, "usePortrait")) {
        portrait = TypeImagePortrait::UpgradeData(data, "usePortrait", "portrait");
    }
}

// Older data chose the kind by a number and kept each kind's fields under a key of its own.
void ResearchItemSetting::UpgradeKind(Ref<DataObject> data) {
    auto number = data->Find<int>("type");
    // In present data "type" holds a class name and not a number, so nothing is done.
    if (!number) {
        return;
    }
    // The position is the old number, so the order must not change. Number 2, for instance, makes
    // a StatusValueResearchItem and reads it from the key "statusValue".
    static constexpr std::array<std::pair<const char*, const char*>, 4> kNumbered{{
        {"NoneResearchItem", "none"},
        {"AbilityResearchItem", "ability"},
        {"StatusValueResearchItem", "statusValue"},
        {"ItemResearchItem", "item"},
    }};
    // A number outside the table, such as 4, leaves the settings as they are.
    if (*number >= 0 && *number < static_cast<int>(kNumbered.size())) {
        const auto& [className, key] = kNumbered[*number];
        settings = ReflectionTypeHandler::CreateInstance<BaseResearchItem>(className);
        // If the kind's key is missing, the new object keeps its defaults.
        if (auto stored = data->GetFile(key)) {
            settings->SetData(stored);
        }
    }
    // Runs for numbers outside the table too, so `type` ends up naming whatever kind `settings`
    // really has.
    type = settings->GetGenericTypeName();
}

void ResearchItemSetting::EditorAutoSetup(const std::string& fieldName) {
    BaseData::EditorAutoSetup(fieldName);
    // Rebuilds the settings only when they no longer match `type`; otherwise each edit would
    // needlessly replace the object.
    if (settings.IsNull() || !settings->IsType(type)) {
        ChangeKind(type);
    }
}

void ResearchItemSetting::ChangeKind(const std::string& className) {
    // The old kind's data is taken before it is replaced, so fields with the same name carry over:
    // `showConsole` turned off on an ability stays off when the item becomes a quest.
    auto data = settings.IsNull() ? Make<DataObject>() : settings->GetData();
    auto created = ReflectionTypeHandler::CreateInstance<BaseResearchItem>(className);
    if (created.IsNull()) {
        created = Make<NoneResearchItem>();
        // An unknown name ends as the plain kind, and `type` is corrected to match. `className`
        // may be a reference to `type` itself, as in EditorAutoSetup, so it must not be read after
        // this.
        type = created->GetGenericTypeName();
    }
    created->SetData(data);
    settings = created;
}

int ResearchItemSetting::ID() {
    return settings->ID();
}

int ResearchItemSetting::TypeID() {
    return settings->TypeID();
}

Ref<IContentSimple> ResearchItemSetting::GetTypeContent() {
    return settings->GetTypeContent();
}

std::string ResearchItemSetting::GetItemQuantityText() {
    return settings->GetQuantityText();
}

std::string ResearchItemSetting::GetName() {
    if (overrideContent && overrideContent->ownName) {
        // The kind's name is handed to the override, and then the quantity is filled in: "Potion
        // x%quantity" with a quantity text of "3" gives "Potion x3". Only overriding texts have
        // the code replaced; the kind's own name is returned as it is.
        return Text::Replace(overrideContent->GetName(settings->GetName()), "%quantity", settings->GetQuantityText());
    }
    return settings->GetName();
}

std::string ResearchItemSetting::GetShortName() {
    if (overrideContent && overrideContent->ownShortName) {
        return Text::Replace(overrideContent->GetShortName(settings->GetShortName()), "%quantity",
                             settings->GetQuantityText());
    }
    return settings->GetShortName();
}

std::string ResearchItemSetting::GetDescription() {
    if (overrideContent && overrideContent->ownDescription) {
        return Text::Replace(overrideContent->GetDescription(settings->GetDescription()), "%quantity",
                             settings->GetQuantityText());
    }
    return settings->GetDescription();
}

Ref<Texture> ResearchItemSetting::GetIcon() {
    return overrideContent && overrideContent->ownIcon ? overrideContent->GetIcon() : settings->GetIcon();
}

Ref<DisplayContent> ResearchItemSetting::GetContent() {
    auto content = settings->GetContent();
    // Content shows only a name and an icon, so overrides of the short name or description don't
    // matter here. The kind's own object is returned, not a copy.
    if (!overrideContent || (!overrideContent->ownName && !overrideContent->ownIcon)) {
        return content;
    }
    // The changes below go into a copy, because the kind's content may be shared. A kind without
    // content starts from an empty one.
    content = content ? content->Clone() : Make<DisplayContent>();
    if (overrideContent->ownName) {
        // GetName() is used instead of the raw override so that "%quantity" is filled in here too.
        content->text = GetName();
    }
    if (overrideContent->ownIcon) {
        content->image = overrideContent->GetIcon();
    }
    return content;
}

std::string ResearchItemSetting::GetIconTextCode(int treeID, int itemID) {
    std::string code = settings->GetIconTextCode();
    // The kind's code would show the kind's icon, so it can't be used once the icon is overridden.
    if (!code.empty() && !(overrideContent && overrideContent->ownIcon)) {
        return code;
    }
    // Refers to the item by its place in its tree: tree 3 and item 5 give
    // "#researchitem.icon3#5#".
    return "#researchitem.icon" + ToString(treeID) + "#" + ToString(itemID) + "#";
}

Ref<IPortrait> ResearchItemSetting::GetPortrait(int typeID) {
    // The item's own portrait wins, and the kind is asked only when there is none for this type.
    if (auto own = TypeImagePortrait::GetPortrait(typeID, portrait)) {
        return own;
    }
    return settings->GetPortrait(typeID);
}

// Costs and requirements.

std::string ResearchItemSetting::GetCostString(Ref<Combatant> combatant) {
    std::string text;
    for (auto cost : learnCost) {
        // The costs get the same text one after another, in list order.
        cost->GetCostString(text, combatant);
    }
    return text;
}

bool ResearchItemSetting::CheckRequirements(Ref<Combatant> combatant) {
    return combatant && learnRequirements->Check(combatant);
}

bool ResearchItemSetting::CheckCosts(Ref<Combatant> combatant) {
    // With no combatant there is nobody to pay, so the costs count as met; CanResearch turns that
    // case down itself.
    return !combatant || LearnCost::Check(combatant, learnCost, costsNeeded);
}

bool ResearchItemSetting::CanResearch(Ref<Combatant> combatant) {
    return combatant && CheckCosts(combatant) && CheckRequirements(combatant);
}

bool ResearchItemSetting::StartResearch(Ref<Combatant> combatant, List<bool>& consumed) {
    if (!CanResearch(combatant)) {
        // A list left over from an earlier start is emptied, so a refund after a failed start
        // gives nothing back.
        consumed = {};
        return false;
    }
    // Paying comes only after the checks, because ConsumeCosts itself does not make sure that all
    // costs can be met.
    ConsumeCosts(combatant, consumed);
    return true;
}

void ResearchItemSetting::ConsumeCosts(Ref<Combatant> combatant, List<bool>& consumed) {
    // One flag per cost, at the same index, and false until paid; RefundCosts relies on the match.
    consumed = List<bool>::Filled(learnCost.Count(), false);
    for (int i = 0; i < learnCost.Count(); i++) {
        auto cost = learnCost[i];
        if (costsNeeded == Needed::One) {
            // Takes the first cost that can be paid and stops. With three costs of which the first
            // can't be paid and the second can, the flags become false, true, false.
            if (cost->CheckCosts(combatant) && cost->Consume(combatant)) {
                consumed[i] = true;
                return;
            }
        } else {
            // The result is recorded per cost, so one that was not taken is not refunded later.
            consumed[i] = cost->Consume(combatant);
        }
    }
}

void ResearchItemSetting::RefundCosts(Ref<Combatant> combatant, const List<bool>& consumed) {
    // Stops at the shorter list, as costs may have been added or removed since the payment: with
    // three costs and two flags, only the first two are looked at.
    for (int i = 0; i < learnCost.Count() && i < consumed.Count(); i++) {
        if (consumed[i]) {
            learnCost[i]->Refund(combatant);
        }
    }
}

void ResearchItemSetting::ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> finishEvent) {
    // The two tests exclude one origin each, so an origin that is neither Object nor Global passes
    // both and changes the game's and the researcher's variables.
    if (finishVariableOrigin != UserVariableOrigin::Object) {
        finishVariables->SetVariables(Qarn::Game()->Variables());
    }
    if (finishVariableOrigin != UserVariableOrigin::Global) {
        finishVariables->SetVariables(combatant->Variables());
    }
    // Comes after the variables, so that the finish event and the reward's formulas already meet
    // the new values.
    settings->ResearchFinished(combatant, finishEvent);
    // Done here for any kind, since changed variables can also affect the status.
    combatant->Status()->MarkResetStatus();
}

bool ResearchItemSetting::IsResearchTimeLimited() {
    // Must agree with ResearchTimes(): true exactly when the kind allows one research or the limit
    // is on.
    return settings->ResearchOnce() || limitResearchTimes;
}

int ResearchItemSetting::ResearchTimes() {
    // The kind's rule goes before the item's own: an ability with `researchTimes` 5 still gives 1.
    if (settings->ResearchOnce()) {
        return 1;
    }
    // -1 means without limit, so callers must test for it before comparing counts.
    return limitResearchTimes ? researchTimes : -1;
}

void ResearchItemSetting::GetCostPreview(Ref<Combatant> combatant, Ref<StatusPreview> preview) {
    for (auto cost : learnCost) {
        // Adds to the preview it is given, so the caller must have made one.
        cost->GetCostPreview(combatant, preview);
    }
}

bool ResearchItemSetting::HasPreviewableCosts() {
    // Only status value costs change something a status preview can show; one among the costs is
    // enough.
    return learnCost.Any([](const Ref<LearnCost>& cost) { return cost->type == LearnCostType::StatusValue; });
}

}  // namespace QarnFramework
