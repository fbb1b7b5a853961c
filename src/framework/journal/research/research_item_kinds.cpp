/*
 * Gives the kinds of research item their texts, rewards and previews. A content kind names its
 * content through Source(), and ContentResearchItem draws name, description, icon and type from
 * there, while NoneResearchItem keeps texts of its own per language. When research ends,
 * ResearchItemSetting calls the kind's ResearchFinished, which hands out the reward and starts the
 * finish event through StartFinishEvent. The order of those two differs by kind: an ability must
 * be learnt before the event can carry it, while an item's event is started before the inventory
 * is filled. Previews show the reward together with the costs held by the setting.
 */
#include "framework/journal/research/research_item_kinds.h"

#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/journal/journal_handler.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(NoneResearchItem, BaseResearchItem) {
    // The position in this list is the language's index, which Current() relies on.
    QARN_STORED_WITH(languageInfo, Per(QarnDataType::Language));
    QARN_MEANS(languageInfo,
               "The item's name and short name, its description and its icon, per language; finishing it gives nothing "
               "but its events and variables.");
}

// Adds no stored fields; it only turns what Source() returns into the texts, icon and type of the
// kind.
QARN_CLASS(ContentResearchItem, BaseResearchItem) {}

QARN_CLASS(AbilityResearchItem, ContentResearchItem) {
    QARN_STORED(ability, isGroupAbility, showNotification, showConsole);
    QARN_MEANS(ability,
               "The ability the researcher learns when the research finishes; if it is known already when the tree is "
               "gained, the item starts complete.");
    QARN_MEANS(isGroupAbility, "The researcher's group learns the ability, not the researcher alone.");
    QARN_MEANS(showNotification, "Learning it shows the ability-learnt notice.");
    QARN_MEANS(showConsole, "Learning it writes the ability-learnt console line.");
    // The shortcut is not among the stored fields, since Shortcut() can build it again from
    // `ability`.
    QARN_HOLDS(shortcut);
}

QARN_CLASS(ItemResearchItem, ContentResearchItem) {
    QARN_STORED(type);
    // `id` can't be read without `type`: the same number under two types means two different
    // entries.
    QARN_STORED_WITH(id, IdBy("type"));
    QARN_STORED(level, quantityValue, chanceValue, showNotification, showConsole);
    QARN_MEANS(type, "Which list `id` is a number of: items, weapons, armours, currencies and the rest.");
    QARN_MEANS(id, "What the researcher's inventory gains when the research finishes.");
    QARN_MEANS(level, "The level of what is gained, for things that have levels.");
    QARN_MEANS(quantityValue, "How many are gained, worked out for the researcher.");
    QARN_MEANS(chanceValue,
               "Stored and shown in the reference; nothing in play reads it yet: the gain always happens.");
    QARN_MEANS(showNotification, "The gain shows the inventory's added notice.");
    QARN_MEANS(showConsole, "The gain writes the inventory's added console line.");
    // Only the shortcut for texts is held here; the one that goes to the inventory is made anew in
    // ResearchFinished.
    QARN_HOLDS(shortcut);
}

QARN_CLASS(StatusValueResearchItem, ContentResearchItem) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(change, showFlyingText, showConsole);
    QARN_MEANS(statusID, "The status value the research raises when it finishes.");
    QARN_MEANS(change, "How much the base and the current value of `statusID` change.");
    QARN_MEANS(showFlyingText, "The change shows a flying text.");
    QARN_MEANS(showConsole, "The change writes a console line.");
}

QARN_CLASS(QuestResearchItem, ContentResearchItem) {
    QARN_STORED_WITH(questID, Id(QarnDataType::Quest));
    QARN_STORED(ignoreRequirements, showNotification, showConsole);
    QARN_MEANS(questID,
               "The quest added when the research finishes; if the game has it already when the tree is gained, the "
               "item starts complete.");
    QARN_MEANS(ignoreRequirements, "The quest is added even if its requirements are not met.");
    QARN_MEANS(showNotification, "Adding the quest shows its notice.");
    QARN_MEANS(showConsole, "Adding the quest writes its console line.");
}

// Texts from another content.

namespace {

// Calls one text or icon getter of IContentSimple on the source, so that the getters below share a
// single null check. The result type is taken from the getter itself, so it serves strings and
// references alike.
template <class Member>
auto ResearchSourceText(Ref<IContentSimple> content, Member member) {
    using Result = decltype(((*content).*member)());
    // Without a source the result is an empty string or an empty reference, so a deleted entry
    // shows as blank.
    return content ? ((*content).*member)() : Result{};
}

}  // namespace

int ContentResearchItem::TypeID() {
    // Source() promises only IContentSimple, but the type comes from the wider IContent, hence the
    // cast; where it gives nothing, the type is -1.
    auto full = As<IContent>(Source());
    return full ? full->TypeID() : -1;
}

Ref<IContentSimple> ContentResearchItem::GetTypeContent() {
    auto full = As<IContent>(Source());
    return full ? full->GetTypeContent() : Ref<IContentSimple>();
}

std::string ContentResearchItem::GetName() {
    return ResearchSourceText(Source(), &IContentSimple::GetName);
}

std::string ContentResearchItem::GetShortName() {
    return ResearchSourceText(Source(), &IContentSimple::GetShortName);
}

std::string ContentResearchItem::GetDescription() {
    return ResearchSourceText(Source(), &IContentSimple::GetDescription);
}

std::string ContentResearchItem::GetIconTextCode() {
    return ResearchSourceText(Source(), &IContentSimple::GetIconTextCode);
}

Ref<Texture> ContentResearchItem::GetIcon() {
    return ResearchSourceText(Source(), &IContentSimple::GetIcon);
}

Ref<DisplayContent> ContentResearchItem::GetContent() {
    return ResearchSourceText(Source(), &IContentSimple::GetContent);
}

// Only texts.

void NoneResearchItem::OnConstructed() {
    // One LanguageContent is added per language, so with three languages the indices run from 0 to
    // 2. Without language settings there is still one, which keeps index 0 filled.
    BaseResearchItem::OnConstructed();
    auto languages = Qarn::Languages();
    const int count = languages ? languages->Count() : 1;
    for (int language = 0; language < count; ++language) {
        languageInfo.Add(Make<LanguageContent>());
    }
}

Ref<LanguageContent> NoneResearchItem::Current() {
    // Falls back to the first entry when the current language has none: with three entries and
    // language 4, entry 0 is used. That happens when languages were added after the item was made.
    // The callers still check for null, as the list may be empty.
    const int language = CurrentLanguage();
    return languageInfo.GetOr(languageInfo.HasIndex(language) ? language : 0);
}

std::string NoneResearchItem::GetName() {
    auto content = Current();
    return content ? content->GetName() : std::string();
}

std::string NoneResearchItem::GetShortName() {
    auto content = Current();
    return content ? content->GetShortName() : std::string();
}

std::string NoneResearchItem::GetDescription() {
    auto content = Current();
    return content ? content->GetDescription() : std::string();
}

Ref<Texture> NoneResearchItem::GetIcon() {
    auto content = Current();
    return content ? content->GetIcon() : Ref<Texture>();
}

Ref<DisplayContent> NoneResearchItem::GetContent() {
    auto content = Current();
    return content ? content->GetContent() : Ref<DisplayContent>();
}

void NoneResearchItem::ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> eventAsset) {
    // There is no reward to hand over, so the event starts without selected data.
    StartFinishEvent(eventAsset, combatant, {});
}

// An ability.

void AbilityResearchItem::SetData(Ref<DataObject> data) {
    // The base reads the fields under their present names first; the older layout below then
    // replaces `ability` if it is found.
    BaseResearchItem::SetData(data);
    // Older data kept the ability's fields beside the kind's own.
    if (data->Contains(DataKind::Int, "abilityID")) {
        // A fresh selection reads the same flat data, so nothing of the one read before is mixed
        // in.
        ability = Make<AbilitySelection>();
        ability->SetData(data);
    }
}

Ref<AbilityShortcut> AbilityResearchItem::Shortcut() {
    // Built on the first call and returned again on later ones, so the text getters don't make a
    // new shortcut per call.
    if (shortcut.IsNull()) {
        shortcut = ability->CreateShortcut(AbilityState::None);
    }
    return shortcut;
}

Ref<IContentSimple> AbilityResearchItem::Source() {
    return Shortcut();
}

int AbilityResearchItem::ID() {
    return ability->abilityID;
}

Ref<IPortrait> AbilityResearchItem::GetPortrait(int typeID) {
    return ability->GetPortrait(typeID);
}

bool AbilityResearchItem::InitialFinishedCheck(Ref<Combatant> combatant) {
    // The same `isGroupAbility` is used here as for learning, so an ability meant for the group is
    // also looked for in the group. Without a combatant the item does not start complete.
    return combatant && ability->HasLearned(combatant, isGroupAbility);
}

void AbilityResearchItem::ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> eventAsset) {
    // Learning has to come first: GetAbility on the next line looks up what the combatant now has,
    // and that ability goes to the event as its action.
    ability->Learn(combatant, isGroupAbility, showNotification, showConsole);
    StartFinishEvent(eventAsset, combatant, ability->GetAbility(combatant));
}

Ref<StatusPreview> AbilityResearchItem::GetPreview(Ref<ResearchItemSetting> setting, Ref<Combatant> combatant,
                                                   Ref<PreviewSelection> selectedPreview) {
    // The ability's own preview is the base and the costs are added to it. If the ability has
    // none, the result is none, even when the research has costs.
    auto preview = Shortcut()->GetPreview(combatant, selectedPreview);
    if (preview) {
        setting->GetCostPreview(combatant, preview);
    }
    return preview;
}

// Things for the inventory.

Ref<IShortcut> ItemResearchItem::CreateShortcut(int quantity) {
    // Makes a new shortcut on each call from type, id and level, and may return none, which the
    // callers check.
    return ShortcutHelper::Create(type, id, level, quantity);
}

Ref<IShortcut> ItemResearchItem::Shortcut() {
    if (shortcut.IsNull()) {
        // A quantity of 1 is enough here, as this one serves texts, portraits, previews and
        // formatting; the quantity really gained is worked out in ResearchFinished.
        shortcut = CreateShortcut(1);
    }
    return shortcut;
}

Ref<IContentSimple> ItemResearchItem::Source() {
    return Shortcut();
}

bool ItemResearchItem::CheckChance(Ref<Combatant> user, Ref<Combatant> target) {
    return Qarn::GameSettings()->CheckRandom(chanceValue->GetValue(user, target));
}

Ref<IPortrait> ItemResearchItem::GetPortrait(int typeID) {
    // Not all kinds of shortcut need have portraits, so the cast decides, and without it there is
    // no portrait.
    auto portraits = As<IPortraitContent>(Shortcut());
    return portraits ? portraits->GetPortrait(typeID) : Ref<IPortrait>();
}

std::string ItemResearchItem::GetQuantityText() {
    auto dummy = Shortcut();
    if (!dummy) {
        return {};
    }
    // No researcher is passed in, so the quantity is worked out for the active leader. The text
    // can therefore differ from what another combatant gains when the formula depends on its user.
    const int quantity = ToInt(quantityValue->GetValue(JournalHandler::ActiveLeader()));
    // The kept shortcut only lends its format; the quantity it was made with plays no part.
    return dummy->FormatQuantity(quantity);
}

void ItemResearchItem::ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> eventAsset) {
    // The researcher is both user and target of the formula. It is evaluated now, at the finish,
    // so changes during the research count.
    const int quantity = ToInt(quantityValue->GetValue(combatant, combatant));
    auto created = CreateShortcut(quantity);
    // The event gets the very shortcut that is added below, with its final quantity, so its steps
    // can refer to what was gained. If none could be made, the event still starts, without
    // selected data.
    StartFinishEvent(eventAsset, combatant, As<Managed>(created));
    if (created) {
        combatant->Inventory()->AddAccess(created, showNotification, showConsole, /*markNewContent=*/true);
    }
}

Ref<StatusPreview> ItemResearchItem::GetPreview(Ref<ResearchItemSetting> setting, Ref<Combatant> combatant,
                                                Ref<PreviewSelection> selectedPreview) {
    // Only shortcuts that are IPreviewable can show a change; for the others the result is none,
    // costs included.
    auto previewable = As<IPreviewable>(Shortcut());
    auto preview = previewable ? previewable->GetPreview(combatant, selectedPreview) : Ref<StatusPreview>();
    if (preview) {
        setting->GetCostPreview(combatant, preview);
    }
    return preview;
}

// A status value.

void StatusValueResearchItem::SetData(Ref<DataObject> data) {
    BaseResearchItem::SetData(data);
    // Older data has the flag under "showNotification". The condition asks whether the key is
    // there, not whether it is true, so a stored false turns the flying text off.
    if (auto shown = data->Find<bool>("showNotification")) {
        showFlyingText = *shown;
    }
}

Ref<StatusValueSetting> StatusValueResearchItem::Definition() {
    // Looked up anew on each call, so the texts follow the registry; the definition isn't kept
    // here.
    return Qarn::StatusValues()->Get(statusID);
}

Ref<IContentSimple> StatusValueResearchItem::Source() {
    return Definition();
}

std::string StatusValueResearchItem::GetQuantityText() {
    auto definition = Definition();
    // The definition formats the number, so the text follows the status value's own way of showing
    // amounts.
    return definition ? definition->FormatValue(change) : std::string();
}

void StatusValueResearchItem::ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> eventAsset) {
    auto value = combatant->Status()->Get(statusID);
    // Both values are raised: the base so that the gain lasts when the status is worked out again,
    // the current one so that it shows at once. With `change` 5, each is given 5.
    value->AddBaseValueAccess(change);
    value->AddValueAccess(change, /*isCritical=*/false, /*checkDeath=*/false, /*checkLevelUp=*/false,
                          /*ignoreBarrier=*/false, showFlyingText, showConsole, {});
    // Other values may be derived from this one, so the status is marked for a reset before the
    // event is started.
    combatant->Status()->MarkResetStatus();
    StartFinishEvent(eventAsset, combatant, {});
}

Ref<StatusPreview> StatusValueResearchItem::GetPreview(Ref<ResearchItemSetting> setting, Ref<Combatant> combatant,
                                                       Ref<PreviewSelection> selectedPreview) {
    // The preview is meant for the selected user alone; for another combatant there is none, not
    // even of the costs.
    if (!(combatant == selectedPreview->User())) {
        return {};
    }
    auto preview = Make<StatusPreview>(combatant, selectedPreview);
    auto& values = *preview->statusValue;
    // An id without an entry in the preview is passed over, and the costs are still shown.
    if (values.minValue.HasIndex(statusID)) {
        // The gain is certain, so both ends of the range move alike: with `change` 5, a range of
        // 10 to 12 becomes 15 to 17.
        values.minValue[statusID] += change;
        values.maxValue[statusID] += change;
    }
    // Goes last, since it works out the combined values from the raise above and the costs
    // together.
    return WithCostPreview(preview, setting, combatant);
}

// A quest.

Ref<QuestSetting> QuestResearchItem::Quest() {
    return Qarn::Quests()->Get(questID);
}

Ref<IContentSimple> QuestResearchItem::Source() {
    return Quest();
}

Ref<IPortrait> QuestResearchItem::GetPortrait(int typeID) {
    auto quest = Quest();
    return quest ? quest->GetPortrait(typeID) : Ref<IPortrait>();
}

bool QuestResearchItem::InitialFinishedCheck(Ref<Combatant>) {
    auto game = Qarn::Game();
    // Quests belong to the game and not to a combatant, so the parameter goes unused. Before a
    // game is running the answer is no.
    return game && game->Quests() && game->Quests()->HasQuest(questID);
}

void QuestResearchItem::ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> eventAsset) {
    // Needs a running game, unlike the check above. The quest is added before the event starts, so
    // the event can build on it.
    Qarn::Game()->Quests()->AddQuest(questID, ignoreRequirements, showNotification, showConsole);
    StartFinishEvent(eventAsset, combatant, {});
}

}  // namespace QarnFramework
