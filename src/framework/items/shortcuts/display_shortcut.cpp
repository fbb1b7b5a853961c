/*
 * Builds list entries for combatants, quests and custom loot lines. Entries that stand for an
 * existing object take their texts and icon from whatever Shown() hands back, so a derived class
 * supplies that one hook and the shared getters answer with empty values when it gives nothing.
 * Combatant and quest entries are copied by saving and loading, so what is not saved does not
 * reach a copy. Custom loot lines save nothing and are copied through their constructor instead.
 */
#include "framework/items/shortcuts/display_shortcut.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/items/definitions/loot.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework {

QARN_CLASS(DisplayShortcut, BaseShortcut) {}

QARN_CLASS(CombatantShortcut, DisplayShortcut) {
    QARN_HOLDS(combatant);
}

QARN_CLASS(QuestShortcut, DisplayShortcut) {
    QARN_HOLDS(setting);
}

QARN_CLASS(CustomLootShortcut, BaseShortcut) {
    QARN_HOLDS(settings);
}

// Texts of what is shown

std::string DisplayShortcut::GetName() {
    // Held in a local because it may be null and because, for quests, asking again may cost a
    // lookup; the getters below do the same.
    auto shown = Shown();
    return shown ? shown->GetName() : std::string();
}

std::string DisplayShortcut::GetShortName() {
    auto shown = Shown();
    return shown ? shown->GetShortName() : std::string();
}

std::string DisplayShortcut::GetDescription() {
    auto shown = Shown();
    return shown ? shown->GetDescription() : std::string();
}

std::string DisplayShortcut::GetIconTextCode() {
    auto shown = Shown();
    return shown ? shown->GetIconTextCode() : std::string();
}

Ref<Texture> DisplayShortcut::GetIcon() {
    auto shown = Shown();
    return shown ? shown->GetIcon() : Ref<Texture>();
}

Ref<DisplayContent> DisplayShortcut::GetContent() {
    auto shown = Shown();
    return shown ? shown->GetContent() : Ref<DisplayContent>();
}

// Combatants

Ref<IContentSimple> CombatantShortcut::Shown() {
    return combatant;
}

int CombatantShortcut::ID() {
    // -1 marks an entry that holds no combatant, here and in TypeID().
    return combatant ? combatant->ID() : -1;
}

int CombatantShortcut::TypeID() {
    return combatant ? combatant->TypeID() : -1;
}

Ref<IContentSimple> CombatantShortcut::GetTypeContent() {
    return combatant ? Ref<IContentSimple>(Qarn::CombatantTypes()->Get(combatant->TypeID())) : nullptr;
}

// The type is written with its namespace because the accessor Combatant() hides the type name
// inside this class.
std::string CombatantShortcut::GetInfo(Ref<QarnFramework::Combatant> viewer) {
    return combatant ? combatant->GetInfo(viewer) : std::string();
}

Ref<IPortrait> CombatantShortcut::GetPortrait(int typeID) {
    return combatant ? combatant->UI()->GetPortrait(typeID) : Ref<IPortrait>();
}

Ref<IShortcut> CombatantShortcut::GetCopy(int newQuantity) {
    auto copy = Make<CombatantShortcut>();
    copy->LoadGame(SaveGame());
    // A negative number keeps the saved quantity, while 0 is a real quantity: with quantity 3,
    // GetCopy(-1) gives 3 and GetCopy(0) gives 0.
    if (newQuantity >= 0) {
        copy->quantity = newQuantity;
    }
    return copy;
}

// Compares the object itself and not its values, so an entry differs from its own copy, for which
// LoadGame makes a new combatant.
bool CombatantShortcut::IsEqual(Ref<IShortcut> shortcut) {
    auto other = As<CombatantShortcut>(shortcut);
    return other && other->combatant == combatant;
}

int CombatantShortcut::BuyPrice(Ref<QarnFramework::Combatant> user) {
    if (!combatant) {
        return 0;
    }
    // The combatant goes along as selected data under Action, so the price calculation receives
    // both the buyer and the one on offer.
    return combatant->Setting()->GetBuyPrice(
        user, {}, SelectedDataHelper::CreateSelectedData(SelectedDataHelper::Action, Ref<Managed>(combatant)));
}

Ref<DataObject> CombatantShortcut::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("quantity", quantity);
    // An empty object takes the place of a missing combatant, so the key is written either way.
    data->Set("combatant", combatant ? combatant->SaveGame() : Make<DataObject>());
    WriteTypeName(data);
    return data;
}

// The entry always holds a combatant of its own, in a group of its own, never the one that was saved.
void CombatantShortcut::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    data->Get("quantity", quantity);
    combatant = Make<QarnFramework::Combatant>(data->GetFile("combatant"), /*loadPosition=*/false, Make<Group>());
}

// Quests

Ref<QuestSetting> QuestShortcut::Setting() {
    // Looked up on first use and then kept. Methods that read straight through the result, such as
    // ID() and BuyPrice(), need a questID that names a quest.
    if (!setting) {
        setting = Qarn::Quests()->Get(questID);
    }
    return setting;
}

Ref<IContentSimple> QuestShortcut::Shown() {
    return Setting();
}

bool QuestShortcut::CheckRequirements(Ref<Combatant> combatant) {
    // The flag is tested first, so an entry that ignores requirements does not look at the quest
    // at all.
    return ignoreRequirements || Setting()->CheckRequirements(combatant);
}

int QuestShortcut::ID() {
    return Setting()->ID();
}

int QuestShortcut::TypeID() {
    return Setting()->questTypeID;
}

Ref<IContentSimple> QuestShortcut::GetTypeContent() {
    return Qarn::QuestTypes()->Get(TypeID());
}

Ref<IPortrait> QuestShortcut::GetPortrait(int typeID) {
    return TypeImagePortrait::GetPortrait(typeID, Setting()->portrait);
}

// A copy checks the quest's requirements again.
Ref<IShortcut> QuestShortcut::GetCopy(int newQuantity) {
    auto copy = Make<QuestShortcut>();
    copy->LoadGame(SaveGame());
    if (newQuantity >= 0) {
        copy->quantity = newQuantity;
    }
    return copy;
}

// The quest alone decides; quantity and ignoreRequirements may differ between two equal entries.
bool QuestShortcut::IsEqual(Ref<IShortcut> shortcut) {
    auto other = As<QuestShortcut>(shortcut);
    return other && other->questID == questID;
}

int QuestShortcut::BuyPrice(Ref<Combatant> user) {
    return Setting()->GetBuyPrice(user, {}, {});
}

// ignoreRequirements is not written, so an entry that is loaded into a new object keeps the
// default of false.
Ref<DataObject> QuestShortcut::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("questID", questID);
    data->Set("quantity", quantity);
    WriteTypeName(data);
    return data;
}

void QuestShortcut::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    data->Get("questID", questID);
    data->Get("quantity", quantity);
    // Drops the quest kept for the former questID; otherwise Setting() would go on answering with
    // it.
    setting = {};
}

// Custom loot

std::string CustomLootShortcut::GetName() {
    // A language without texts gives an empty result here and in the getters below, but settings
    // itself must not be null.
    auto text = settings->InCurrentLanguage();
    return text ? text->GetName() : std::string();
}

std::string CustomLootShortcut::GetShortName() {
    auto text = settings->InCurrentLanguage();
    return text ? text->GetShortName() : std::string();
}

std::string CustomLootShortcut::GetDescription() {
    auto text = settings->InCurrentLanguage();
    return text ? text->GetDescription() : std::string();
}

Ref<Texture> CustomLootShortcut::GetIcon() {
    auto text = settings->InCurrentLanguage();
    return text ? text->GetIcon() : Ref<Texture>();
}

Ref<DisplayContent> CustomLootShortcut::GetContent() {
    auto text = settings->InCurrentLanguage();
    return text ? text->GetContent() : Ref<DisplayContent>();
}

std::string CustomLootShortcut::GetInfo(Ref<Combatant> /*combatant*/) {
    // A number is shown from 1 upwards; 0 and negative quantities give no text.
    return quantity < 1 ? std::string() : FormatQuantity(quantity);
}

Ref<IPortrait> CustomLootShortcut::GetPortrait(int typeID) {
    return TypeImagePortrait::GetPortrait(typeID, settings->portrait);
}

Ref<DataObject> CustomLootShortcut::SaveGame() {
    return Make<DataObject>();
}

// SaveGame() gives an empty object, so the copy is made from the fields. Both entries share the
// same settings, and the copy keeps this entry's quantity whatever number is passed.
Ref<IShortcut> CustomLootShortcut::GetCopy(int /*newQuantity*/) {
    return Make<CustomLootShortcut>(settings, quantity);
}

}  // namespace QarnFramework
