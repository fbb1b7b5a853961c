/*
 * Runs one ability a combatant has learned: it gives the texts, costs, targets and previews,
 * carries out its use, counts its points towards the next level, and saves and loads it. The
 * settings are looked up by id through Setting() and kept, then GetLevel() picks the entry of the
 * level list that counts now, and its active or passive half does the work. The learned `level`
 * and the chosen `useLevel` both count from 1, while the list counts from 0. Level, points, use
 * counts and variables belong to the instance, and copies are made by way of the save data, so a
 * new field has to reach SaveGame() and LoadGame() to survive either.
 */
#include "framework/items/shortcuts/ability_shortcut.h"

#include "engine/gui/display_content.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/use_block.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/combatants/status/status_change.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/use_cost_display.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_settings.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/shop_ability_shortcut.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/value_helper.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(AbilityShortcut, InstanceShortcut) {
    QARN_HOLDS(ability);
}

namespace {

// Gives null when there is no game or no active group, so that an ability can be constructed at
// such a time too.
Ref<Combatant> AbilityActiveLeader() {
    auto game = Qarn::Game();
    auto group = game ? game->ActiveGroup() : Ref<Group>();
    return group ? group->Leader() : Ref<Combatant>();
}

}  // namespace

// `isBlank` set to false is what lets OnConstructed() go past its early return and set the
// instance up.
AbilityShortcut::AbilityShortcut(int id, int level, AbilityState state)
    : InstanceShortcut(id), level(level), useLevel(level), state(state), isBlank(false) {}

// A new instance begins where its learned level begins; blank ones are about to be loaded.
void AbilityShortcut::OnConstructed() {
    InstanceShortcut::OnConstructed();
    auto setting = Setting();
    if (isBlank || !setting) {
        return;
    }
    // The inner max keeps the cap at 1 or more, so an ability with an empty level list does not
    // end up at level 0.
    level = std::min(level, std::max(1, setting->level.Count()));
    // Points are a running total, so they start at the threshold of the level reached. If level 3
    // needs 200 points and level 4 needs 300, an ability created at level 3 holds 200 and lacks
    // 100.
    if (auto reached = setting->GetLevel(level - 1)) {
        lvlPoints = reached->lvlPoints;
    }
    InitVariables();
    RegisterUpdateVariables();
    // The constructor is given no owner, so the leader of the active group stands in as the user
    // for the values of the use count.
    ResetUseCount(AbilityActiveLeader(), UseCountResetType::All);
}

// Unwraps the ability behind a shop offer or a tree leaf. Another kind of shortcut gives null, and
// that includes AbilityLinkShortcut, which shares the proxy base with the leaf but is not one.
Ref<AbilityShortcut> AbilityShortcut::GetAbilityShortcut(Ref<Managed> shortcut) {
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return ability;
    }
    if (auto offer = As<ShopAbilityShortcut>(shortcut)) {
        return offer->Shortcut();
    }
    if (auto leaf = As<AbilityLeafShortcut>(shortcut)) {
        return leaf->Shortcut();
    }
    return {};
}

// The lookup happens once and is kept in `ability`, so code that changes `id` must clear that
// field, as LoadGame() does. An id outside the registry leaves the field null; the callers test
// for this, and the next call looks again.
Ref<Ability> AbilityShortcut::Setting() {
    if (ability.IsNull()) {
        ability = Qarn::Abilities()->Count() > id && id >= 0 ? Qarn::Abilities()->Get(id) : Ref<Ability>();
    }
    return ability;
}

// An ability counts as passive when it can be used nowhere. Without a setting the answer is false,
// so a false here does not prove that there are settings to read.
bool AbilityShortcut::IsPassive() {
    auto setting = Setting();
    return setting && setting->useableIn == UseableIn::None;
}

// Returns an index into the level list, not a level number; code that shows the level adds 1
// again. With learned level 4 and use level 2, an active ability gives 1 and a passive one gives
// 3, for a passive ability has no use level to choose.
int AbilityShortcut::GetLevel() {
    return (IsPassive() ? level : useLevel) - 1;
}

namespace {

Ref<AbilityLevel> AbilityLevelOf(Ref<Ability> setting, int index) {
    return setting ? setting->GetLevel(index) : Ref<AbilityLevel>();
}

}  // namespace

Ref<ActiveAbility> AbilityShortcut::GetActiveLevel() {
    // `IsPassive` and `GetLevel` in one look at the setting, for battles ask this all the time.
    auto setting = Setting();
    if (!setting || setting->useableIn == UseableIn::None) {
        return {};
    }
    // This must stay the same index that GetLevel() gives for an ability that is not passive. If
    // one of them changes, the other has to follow, or texts and effects would come from different
    // levels.
    auto levelSettings = setting->GetLevel(useLevel - 1);
    return levelSettings ? levelSettings->active : Ref<ActiveAbility>();
}

// The counterpart of GetActiveLevel(). An ability answers at most one of the two, so callers tell
// active from passive by testing for null.
Ref<PassiveAbility> AbilityShortcut::GetPassiveLevel() {
    auto levelSettings = IsPassive() ? AbilityLevelOf(Setting(), GetLevel()) : Ref<AbilityLevel>();
    return levelSettings ? levelSettings->passive : Ref<PassiveAbility>();
}

Ref<ShortcutVariableChanges> AbilityShortcut::VariableSettings() {
    auto levelSettings = AbilityLevelOf(Setting(), GetLevel());
    return levelSettings ? levelSettings->variableSettings : Ref<ShortcutVariableChanges>();
}

// With `variableUsePrevious` the changes of every level up to the learned one apply, in order.
List<Ref<ShortcutVariableChanges>> AbilityShortcut::InitialVariableSettings() {
    auto setting = Setting();
    auto levelSettings = AbilityLevelOf(setting, GetLevel());
    if (!levelSettings) {
        return {};
    }
    if (!levelSettings->variableUsePrevious) {
        return {levelSettings->variableSettings};
    }
    List<Ref<ShortcutVariableChanges>> settings;
    // The second bound matters after loading, since LoadGame() takes the saved level as it is.
    // With a saved level of 6 and a list of 4, the loop reads indexes 0 to 3 and stops.
    for (int index = 0; index < level && index < setting->level.Count(); ++index) {
        settings.Add(setting->level[index]->variableSettings);
    }
    return settings;
}

// Texts

int AbilityShortcut::TypeID() {
    // -1 stands for an ability without settings.
    auto setting = Setting();
    return setting ? setting->abilityType : -1;
}

Ref<IContentSimple> AbilityShortcut::GetTypeContent() {
    auto setting = Setting();
    return setting ? setting->GetTypeContent() : Ref<IContentSimple>();
}

// Formats the learned level, whichever level is chosen for use. GetName() and GetDescription()
// show GetLevel() + 1 instead, which for an active ability is the use level.
std::string AbilityShortcut::LevelFormatted() {
    auto setting = Setting();
    return setting ? setting->FormatLevel(level)
                   : FormatNumber(level, Qarn::TextDisplaySettings()->numberFormatting->abilityLevelFormat);
}

std::string AbilityShortcut::FormatLevelPoints(int value) {
    auto setting = Setting();
    return setting ? setting->FormatLevelPoints(value) : std::to_string(value);
}

std::string AbilityShortcut::GetName() {
    auto setting = Setting();
    if (!setting) {
        return name;
    }
    // A name given to this instance wins over the one in the settings, and its percent sign
    // becomes the level. With plain number formatting, "Fire %" reads "Fire 2" at use level 2.
    return name.empty() ? setting->GetName(GetLevel() + 1)
                        : Text::Replace(name, "%", setting->FormatLevel(GetLevel() + 1));
}

std::string AbilityShortcut::GetShortName() {
    auto setting = Setting();
    return setting ? setting->GetShortName(GetLevel() + 1) : std::string();
}

std::string AbilityShortcut::GetDescription() {
    auto setting = Setting();
    auto levelSettings = AbilityLevelOf(setting, GetLevel());
    std::string text;
    // The instance's own description comes first, then the level's if it is switched on, then the
    // ability's general one.
    if (!description.empty()) {
        text = description;
    } else if (levelSettings && levelSettings->ownDescription) {
        text = levelSettings->description.GetOr(CurrentLanguage());
    } else if (setting) {
        text = setting->BaseLanguageData::GetDescription();
    }
    // The bonus codes must be filled in before the plain percent sign is replaced below. The other
    // way round, "%bonus" at level 2 would turn into "2bonus" and no longer be found.
    if (text.find("%bonus") != std::string::npos) {
        auto info = Make<StatusPreviewInformation>();
        if (levelSettings && levelSettings->passive) {
            levelSettings->passive->GetBonus(info);
        }
        text = info->GetBonusTexts(text);
    }
    if (setting) {
        text = Text::Replace(text, "%", setting->FormatLevel(GetLevel() + 1));
    }
    if (levelSettings && levelSettings->variableSettings && levelSettings->variableSettings->useVariableDescription) {
        TextHelper::ReplaceVariables(text, Variables());
    }
    return text;
}

std::string AbilityShortcut::GetIconTextCode() {
    return "#ability.icon" + std::to_string(id) + "#";
}

Ref<Texture> AbilityShortcut::GetIcon() {
    auto setting = Setting();
    return setting ? setting->GetIcon() : Ref<Texture>();
}

Ref<DisplayContent> AbilityShortcut::GetContent() {
    auto setting = Setting();
    auto content = setting ? setting->GetContent(GetLevel() + 1) : Ref<DisplayContent>();
    // Content comes from a setting alone, so `setting` cannot be null inside this block.
    if (content && !name.empty()) {
        content->text = Text::Replace(name, "%", setting->FormatLevel(GetLevel() + 1));
    }
    return content;
}

Ref<IPortrait> AbilityShortcut::GetPortrait(int typeID) {
    auto setting = Setting();
    return setting ? Ref<IPortrait>(TypeImagePortrait::GetPortrait(typeID, setting->portrait)) : Ref<IPortrait>();
}

int AbilityShortcut::BuyPrice(Ref<Combatant> user) {
    // The price follows GetLevel(), so for an active ability it is that of the use level. Without
    // settings for the level it is 0.
    auto levelSettings = AbilityLevelOf(Setting(), GetLevel());
    return levelSettings ? levelSettings->GetBuyPrice(user, {}, GetSelectedData()) : 0;
}

// Identity and copies

Ref<IShortcut> AbilityShortcut::GetCopy(int /*quantity*/) {
    // The quantity has no meaning for an ability and is ignored. The copy passes through the save
    // data, so it also takes over the guid and the timestamp.
    auto copy = Make<AbilityShortcut>();
    copy->LoadGame(SaveGame());
    // SaveGame() writes the variables only where the level's settings ask for it, so a copy made
    // from save data alone could lose them. The handler's full data therefore replaces whatever
    // LoadGame() set up.
    if (variableHandler) {
        copy->variableHandler = Make<VariableHandler>();
        copy->variableHandler->LoadGame(variableHandler->GetCopyData());
    }
    // Called after the handler has been replaced, and needed as well because LoadGame() returns
    // before its own registration when the level has no settings.
    copy->RegisterUpdateVariables();
    return copy;
}

// The guid, the timestamp, the new-content mark and the use counts are left out, so two instances
// remain equal when only one of them has spent uses. Points and variables do count.
bool AbilityShortcut::IsEqual(Ref<IShortcut> shortcut) {
    auto other = As<AbilityShortcut>(shortcut);
    return other && other->id == id && other->state == state && other->level == level &&
           other->lvlPoints == lvlPoints && other->useLevel == useLevel && other->name == name &&
           other->description == description && VariableHandler::SameVariables(variableHandler, other->variableHandler);
}

// Levels

void AbilityShortcut::SetLevel(int value) {
    // Leaving early also protects the points: setting the level it already has must not throw back
    // what was gathered towards the next one.
    if (value == level) {
        return;
    }
    level = value;
    if (auto setting = Setting()) {
        // Asking for level 9 of an ability with 5 levels gives 5. The points then move to the
        // threshold of that level, down as well as up.
        level = std::min(level, std::max(1, setting->level.Count()));
        if (auto reached = setting->GetLevel(level - 1)) {
            lvlPoints = reached->lvlPoints;
        }
        InitVariables();
    }
    // Each change of the learned level also resets the use level, so a lower choice made before is
    // lost and a higher one cannot outlast a drop.
    useLevel = level;
}

bool AbilityShortcut::CanChangeUseLevel() {
    auto setting = Setting();
    return setting && setting->allowLvlChange && !IsPassive();
}

void AbilityShortcut::SetUseLevel(int value) {
    if (value == useLevel || !CanChangeUseLevel()) {
        return;
    }
    // With learned level 3, a value of 0 becomes 1 and 5 becomes 3. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow.
    useLevel = std::clamp(value, 1, std::max(1, level));
}

bool AbilityShortcut::ChangeUseLevel(int change, bool loop) {
    const int old = useLevel;
    if (CanChangeUseLevel()) {
        useLevel += change;
        // What goes past an end is not carried over. From use level 3 of 3, a change of +1 or +2
        // lands on 1 with `loop` and stays at 3 without it. The result tells whether the level
        // really changed.
        if (useLevel < 1) {
            useLevel = loop ? level : 1;
        } else if (useLevel > level) {
            useLevel = loop ? 1 : level;
        }
    }
    return useLevel != old;
}

// Searches down from the learned level for the first one the user can use now, with times and
// costs counted. If none passes, it chooses the learned level, so the caller still has to ask
// CanUse().
void AbilityShortcut::SetHighestUseLevel(Ref<Combatant> user) {
    if (!CanChangeUseLevel()) {
        return;
    }
    auto setting = Setting();
    for (int number = level; number >= 1; --number) {
        auto levelSettings = setting->GetLevel(number - 1);
        auto active = levelSettings ? levelSettings->active : Ref<ActiveAbility>();
        // The settings of each level are asked directly, because CanUse() of this class looks only
        // at the current use level.
        if (active && active->CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true, Ref<AbilityShortcut>(this), {},
                                     GetSelectedData())) {
            useLevel = number;
            return;
        }
    }
    useLevel = level;
}

bool AbilityShortcut::CanLevelUp() {
    auto setting = Setting();
    return setting && state != AbilityState::Temporary && setting->lvlType != LevelUpType::None &&
           level < setting->level.Count();
}

int AbilityShortcut::MinLevelPoints() {
    // CanLevelUp() ensures that there is a setting and a next level, so neither result is
    // null-checked. At level 2 this reads index 1, the threshold already passed, and
    // MaxLevelPoints() reads index 2, the one to reach.
    return CanLevelUp() ? Setting()->GetLevel(level - 1)->lvlPoints : 0;
}

int AbilityShortcut::MaxLevelPoints() {
    return CanLevelUp() ? Setting()->GetLevel(level)->lvlPoints : 0;
}

// Points add up and are not used up by a level, so one gain can pass several levels. With
// thresholds of 0, 100 and 250, a level 1 ability with 80 points that gains 200 has 280 and rises
// to level 3. A negative gain lowers the points but takes no level away.
void AbilityShortcut::CheckLevelUp(Ref<Combatant> combatant, int points) {
    auto setting = Setting();
    if (state == AbilityState::Temporary || !setting || level >= setting->level.Count()) {
        return;
    }
    lvlPoints += points;
    // The list counts from 0, so index `level` is the next level. The bound must be tested first,
    // as at the last level there is no such entry.
    while (level < setting->level.Count() && lvlPoints >= setting->level[level]->lvlPoints) {
        LevelUp(combatant, setting);
    }
}

void AbilityShortcut::LevelUp(Ref<Combatant> combatant, Ref<Ability> setting) {
    ++level;
    // Has to move before UseAddEvent(), which finds its event through GetLevel() and would
    // otherwise start that of the level left behind.
    useLevel = level;
    InitVariables();
    UseAddEvent(combatant);
    if (combatant) {
        combatant->Status()->MarkResetStatus();
    }
    auto console = Qarn::ConsoleSettings();
    if (console->displayLevelUp) {
        // The ability's own text needs both the switch and a text; if either is missing, the
        // general one is printed.
        auto text =
            setting->ownConsoleLevelUp && setting->consoleLevelUp ? setting->consoleLevelUp : console->levelUpAbility;
        text->Print(combatant, Ref<IContentSimple>(this), LevelFormatted());
    }
    // At the last level the surplus is dropped. In the example of 280 points and a last threshold
    // of 250, the ability keeps 250.
    if (level == setting->level.Count()) {
        lvlPoints = setting->level[level - 1]->lvlPoints;
    }
}

// Points for uses count only for abilities that level by use; for the other kinds the call does
// nothing.
void AbilityShortcut::UsesExperience(Ref<Combatant> combatant, int points) {
    auto setting = Setting();
    if (setting && state != AbilityState::Temporary && setting->lvlType == LevelUpType::Uses) {
        CheckLevelUp(combatant, points);
    }
}

// Call this only when there is a next level, for neither the setting nor the level entry is tested
// here. The callers check that first. With 180 points and a threshold of 250, the answer is 70.
int AbilityShortcut::MissingLevelPoints() {
    return Setting()->GetLevel(level)->lvlPoints - lvlPoints;
}

bool AbilityShortcut::CanLevelUpSpend(Ref<Combatant> combatant) {
    auto setting = Setting();
    if (!setting || !combatant || state == AbilityState::Temporary || setting->lvlType != LevelUpType::Spend ||
        level >= setting->level.Count()) {
        return false;
    }
    // The combatant may not have the status value that the ability is paid with, and then the
    // level cannot be bought.
    auto experience = combatant->Status()->Get(setting->expID);
    return experience && experience->GetValue() >= MissingLevelPoints();
}

void AbilityShortcut::SpendExperience(Ref<Combatant> combatant) {
    // Checks again by itself, so a call that the combatant cannot afford changes nothing.
    if (CanLevelUpSpend(combatant)) {
        PayLevelUp(combatant, Setting()->expID, MissingLevelPoints());
    }
}

std::string AbilityShortcut::GetLevelUpCostString(Ref<Combatant> /*combatant*/) {
    if (!CanLevelUp()) {
        return {};
    }
    auto setting = Setting();
    return LevelUpCost(setting->lvlType, setting->expID, MissingLevelPoints());
}

// Finds the status value whose changes feed an ability that levels by itself, and gives null for
// other abilities. The three methods below use that null as their filter.
Ref<StatusValue> AbilityShortcut::AutoExperience(Ref<Combatant> combatant) {
    auto setting = Setting();
    if (!combatant || !setting || state == AbilityState::Temporary || setting->lvlType != LevelUpType::Auto) {
        return {};
    }
    return combatant->Status()->Get(setting->expID);
}

void AbilityShortcut::RegisterStatusChanges(Ref<Combatant> combatant) {
    if (auto experience = AutoExperience(combatant)) {
        // Removing the handler first makes a repeated registration harmless; two entries would
        // count each gain twice.
        experience->ValueChanged() -= QARN_BIND(this, StatusValueChanged);
        experience->ValueChanged() += QARN_BIND(this, StatusValueChanged);
    }
}

void AbilityShortcut::UnregisterStatusChanges(Ref<Combatant> combatant) {
    // The value is found by the same conditions as at registration. If the state becomes Temporary
    // in between, nothing is found and the handler stays, so unregister before such a change.
    if (auto experience = AutoExperience(combatant)) {
        experience->ValueChanged() -= QARN_BIND(this, StatusValueChanged);
    }
}

void AbilityShortcut::StatusValueChanged(Ref<Combatant> combatant, int statusValueID, int change) {
    auto setting = Setting();
    // AutoExperience() gives a value only when there is a setting, so it must be tested before
    // `setting` is read. The change is passed on and not the new total, because CheckLevelUp()
    // adds.
    if (AutoExperience(combatant) && statusValueID == setting->expID) {
        CheckLevelUp(combatant, change);
    }
}

// Use counts

void AbilityShortcut::SetUseCount(int value) {
    if (!HasUseCount() || value == useCount) {
        return;
    }
    SetUseCount(value, maxUseCount);
}

// Takes both numbers without asking HasUseCount(), unlike the version above. The new maximum is
// stored first, as the cap below compares with it: 7 uses with a maximum of 5 become 5, unless the
// level allows more. A negative count becomes 0.
void AbilityShortcut::SetUseCount(int newUseCount, int newMaxUseCount) {
    auto active = GetActiveLevel();
    const bool overcount = active && active->useCount->allowOvercount;
    maxUseCount = newMaxUseCount;
    useCount = std::max(0, newUseCount);
    if (!overcount && useCount > maxUseCount) {
        useCount = maxUseCount;
    }
}

void AbilityShortcut::ResetUseCount(Ref<Combatant> user, UseCountResetType resetType) {
    if (auto active = GetActiveLevel()) {
        auto settings = active->useCount;
        // Turns start and end all the time, and seldom reset anything: only a reset reads the selected data.
        auto selectedData = settings->ResetsOn(resetType) ? GetSelectedData() : Ref<SelectedDataHandler>();
        settings->ResetUseCount(user, resetType, useCount, maxUseCount, {}, selectedData);
    }
}

void AbilityShortcut::ChangeUseCount(int change, FormulaOperator op) {
    if (!HasUseCount()) {
        return;
    }
    // The sum is done on a local number. Changed in place, the count would already equal the new
    // value, and SetUseCount() would return before it applies the limits.
    int count = useCount;
    ValueHelper::UseOperator(count, change, op);
    SetUseCount(count);
}

// Use

bool AbilityShortcut::IsUseable(UseableIn useIn) {
    auto setting = Setting();
    return setting && setting->IsUseable(useIn);
}

bool AbilityShortcut::CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) {
    return Hindrance(user, checkTime, checkUseCosts) == nullptr;
}

// Gives the first reason against a use, or null when there is none, and CanUse() is built on it.
// The setting and the user are tested first because the later steps read both.
const char* AbilityShortcut::Hindrance(Ref<Combatant> user, bool checkTime, bool checkUseCosts) {
    auto setting = Setting();
    if (!setting || !user) {
        return "the ability is in no record";
    }
    const bool inBattle = user->Battle()->InBattle();
    const auto where = setting->useableIn;
    // A passive ability fails here as well, in battle and in the field, since its UseableIn::None
    // matches neither place.
    if (where != UseableIn::Both && where != (inBattle ? UseableIn::Battle : UseableIn::Field)) {
        return inBattle ? "it is not usable in battle" : "it is not usable in the field";
    }
    auto active = GetActiveLevel();
    if (!active) {
        return "it has no level to use";
    }
    // The plain `useCount` is what this instance has left, while `active->useCount` holds the
    // rules of the level. With `onlyInBattle`, an ability with 0 uses left is refused in battle
    // but can still be used in the field.
    if (HasUseCount() && useCount <= 0 && !(active->useCount->onlyInBattle && !inBattle)) {
        return "its uses are spent";
    }
    return active->Hindrance(user, checkTime, checkUseCosts, Ref<AbilityShortcut>(this), {}, GetSelectedData());
}

bool AbilityShortcut::Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) {
    auto active = GetActiveLevel();
    if (!active) {
        return false;
    }
    auto selectedData = GetSelectedData();
    if (!CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true)) {
        return false;
    }
    if (!KeepAllowedTargets(user, targets)) {
        return false;
    }
    // With `useAction` the ability is queued as an action, so true means that it was accepted, not
    // that it has happened. Otherwise the level's settings carry it out directly, with the use
    // costs to be paid.
    if (useAction) {
        QueueOn(Make<AbilityAction>(user, Ref<AbilityShortcut>(this)), user, targets);
    } else {
        active->UseAccess(Ref<AbilityShortcut>(this), user, targets, {}, /*fromAction=*/false, /*animate=*/true,
                          /*doCounter=*/false, /*doUseCosts=*/true, 1, 1, {}, selectedData, {}, {});
    }
    return true;
}

bool AbilityShortcut::AutoUse(Ref<Combatant> user) {
    // There is no target list to check as in Use(), so at least one possible target must exist
    // before the action is queued to find its own.
    if (!GetActiveLevel() || !CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true) ||
        !HasPossibleTargets(user, std::nullopt)) {
        return false;
    }
    QueueAutoTargeted(Make<AbilityAction>(user, Ref<AbilityShortcut>(this)), user);
    return true;
}

bool AbilityShortcut::OnScreenCombatant() {
    auto setting = Setting();
    return setting && setting->ownSelection && setting->useScreenCombatant;
}

void AbilityShortcut::CallCombatantSelection(Ref<BaseMenuPart> parent, bool useAction) {
    auto setting = Setting();
    if (!setting) {
        return;
    }
    // An ability without a selection of its own uses the one the menu settings name for abilities.
    // If the id leads to no selection, nothing opens.
    const int selectionID = setting->ownSelection ? setting->selectionID : Qarn::MenuSettings()->comAbilityID;
    if (auto selection = Qarn::CombatantSelections()->Get(selectionID)) {
        selection->ShowUse(Ref<IShortcut>(this), parent, useAction, setting->selectionKeepOpen);
    }
}

// Targets

List<Ref<Combatant>> AbilityShortcut::GetPossibleTargets(Ref<Combatant> user,
                                                         const std::optional<List<Ref<Combatant>>>& available) {
    return PossibleTargets(user, available);
}

bool AbilityShortcut::CanTarget(Ref<Combatant> user, Ref<Combatant> target) {
    return CanTargetBySettings(user, target);
}

bool AbilityShortcut::InRange(Ref<Combatant> user, Ref<Combatant> target) {
    return InUseRange(user, target);
}

Ref<TargetSettings> AbilityShortcut::Targets() {
    auto active = GetActiveLevel();
    return active ? active->targetSettings : Ref<TargetSettings>();
}

Ref<IVariableSource> AbilityShortcut::TargetVariables() {
    return Ref<IVariableSource>(this);
}

// Times and costs

Ref<CastTimeSettings> AbilityShortcut::CastTimeSettings() {
    auto active = GetActiveLevel();
    if (!active) {
        return {};
    }
    // The switch alone is not enough: without a cast time behind it, the battle's general one
    // applies.
    if (active->ownCastTime && active->castTime) {
        return active->castTime;
    }
    return Qarn::Battle()->Settings()->abilityCastTime;
}

Ref<ConsoleTextActionPreview> AbilityShortcut::CastingText() {
    auto setting = Setting();
    return setting && setting->ownConsoleCast ? setting->consoleCast : ICastTime::CastingText();
}

Ref<ConsoleTextActionPreview> AbilityShortcut::CancelCastingText() {
    auto setting = Setting();
    return setting && setting->ownConsoleCastCancel ? setting->consoleCastCancel : ICastTime::CancelCastingText();
}

bool AbilityShortcut::IsReuseTime(EndAfter type) {
    auto active = GetActiveLevel();
    // A passive or missing ability has no reuse settings and answers as one of type None.
    return active ? active->reuseType == type : type == EndAfter::None;
}

std::string AbilityShortcut::GetReuseTimeText(Ref<Combatant> user, int decimals) {
    return user ? user->Battle()->GetReuseTimeText(UseBlockType::Ability, id, decimals) : std::string();
}

float AbilityShortcut::GetReuseTime(Ref<Combatant> user) {
    // The time is kept by the combatant under the ability's id, not by this instance, so copies of
    // one ability share their reuse time.
    return user ? user->Battle()->GetReuseTime(UseBlockType::Ability, id) : 0;
}

float AbilityShortcut::GetMaxReuseTime(Ref<Combatant> user) {
    auto active = GetActiveLevel();
    if (!active || active->reuseType == EndAfter::None || !active->reuseAfter) {
        return 0;
    }
    // The user stands on both sides of the formula, as a reuse time has no target.
    return active->reuseAfter->GetValue(user, user, {}, GetSelectedData());
}

float AbilityShortcut::GetAvailableTime() {
    auto active = GetActiveLevel();
    return active ? active->availableTime : 0;
}

float AbilityShortcut::GetTimeUse() {
    auto active = GetActiveLevel();
    if (!active) {
        return 0;
    }
    auto systems = Qarn::BattleSystem();
    // An ability that ends the turn takes the whole action border, or 0 when there is no battle
    // system to read it from. Others take their own timebar amount.
    return active->endTurn ? (systems ? systems->activeTime->actionBorder : 0) : active->timebarUse;
}

std::string AbilityShortcut::GetUseCostText(Ref<Combatant> user) {
    auto active = GetActiveLevel();
    if (!active) {
        return {};
    }
    auto battle = Qarn::Battle();
    // Action costs depend on the battle type. With no battle system to ask, the text settings name
    // the type to show.
    auto type =
        battle && battle->System() ? battle->Type() : Qarn::TextDisplaySettings()->useCostDisplay->actionCostBattleType;
    auto selectedData = GetSelectedData();
    return active->useCost->GetAbilityCostText(user, Ref<AbilityShortcut>(this),
                                               active->GetActionCost(user, type, {}, selectedData), {}, selectedData);
}

// Events and passive effects

void AbilityShortcut::StartLevelEvent(Ref<AssetSource<QarnGameEvent>> source, Ref<Combatant> combatant) {
    auto gameEvent = source ? AssetOf(source) : Ref<QarnGameEvent>();
    auto game = Qarn::Game();
    // Events start only while the game is running, so an ability that is set up before that starts
    // none.
    if (gameEvent && game && game->Running()) {
        Qarn::GameEventTicker()->StartEvent(gameEvent, Ref<IEventStarter>(), combatant, GetSelectedData(),
                                            /*inPause=*/true);
    }
}

void AbilityShortcut::UseAddEvent(Ref<Combatant> combatant) {
    if (auto levelSettings = AbilityLevelOf(Setting(), GetLevel())) {
        StartLevelEvent(levelSettings->addGameEvent, combatant);
    }
}

// Reads the event of the level held at the moment of the call, so it must run before the level is
// changed.
void AbilityShortcut::UseRemoveEvent(Ref<Combatant> combatant) {
    if (auto levelSettings = AbilityLevelOf(Setting(), GetLevel())) {
        StartLevelEvent(levelSettings->removeGameEvent, combatant);
    }
}

void AbilityShortcut::StartKeyEvent(const std::string& eventKey, Ref<Managed> eventObject, Ref<Managed> startingObject,
                                    Ref<VariableHandler> localVariables, Notify finishedCallback) {
    auto setting = Setting();
    auto customEvent = setting ? setting->GetCustomEvent(eventKey) : Ref<KeyEventSetting>();
    if (customEvent) {
        customEvent->StartEvent(eventObject, startingObject, GetSelectedData(), localVariables, finishedCallback);
    } else if (finishedCallback) {
        // The callback runs even when the key has no event; a caller that waits for it would
        // otherwise never go on.
        finishedCallback();
    }
}

void AbilityShortcut::SetStartEffects(Ref<Combatant> owner) {
    if (auto passive = GetPassiveLevel()) {
        auto variables = Variables();
        // The effects get this instance as their source, and RemoveStartEffects() names the same
        // one. The ability's variables go along as the effects' own only if the settings want
        // that.
        passive->autoEffects->ChangeEffects(owner, owner, Ref<Managed>(this),
                                            passive->effectUseAbilityVariables ? variables : Ref<VariableHandler>(),
                                            variables, GetSelectedData());
    }
}

void AbilityShortcut::RemoveStartEffects(Ref<Combatant> owner) {
    // The effects to remove come from the passive settings of the current level, so remove them
    // before a level change and set them again after it.
    if (auto passive = GetPassiveLevel()) {
        passive->autoEffects->RemoveEffects(owner, Ref<Managed>(this));
    }
}

// Previews

Ref<StatusPreview> AbilityShortcut::GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) {
    if (!combatant || !selectedPreview) {
        return {};
    }
    auto user = selectedPreview->User();
    if (auto active = GetActiveLevel()) {
        return ActivePreview(active, combatant, selectedPreview);
    }
    // A passive ability shows what it would add; once held it adds nothing, and the user sees its plain values.
    auto passive = GetPassiveLevel();
    // The bonus is shown only to the user who does not have the ability at this level yet;
    // otherwise it would be counted twice. If the comparison brings no changes, the plain values
    // below are used.
    if (passive && combatant == user && !combatant->Abilities()->Has(id, level)) {
        auto info = Make<StatusPreviewInformation>(combatant);
        passive->GetBonus(info);
        combatant->Status()->GetStatusChanges(info);
        if (auto changes = combatant->Status()->GetPreviewChanges(info)) {
            return changes;
        }
    }
    if (combatant == user && selectedPreview->UserValues()) {
        auto preview = Make<StatusPreview>(combatant, selectedPreview);
        combatant->Status()->PreviewCombinedStatusValues(preview);
        preview->statusValue->CheckValues();
        return preview;
    }
    return {};
}

Ref<StatusPreview> AbilityShortcut::ActivePreview(Ref<ActiveAbility> active, Ref<Combatant> combatant,
                                                  Ref<PreviewSelection> selectedPreview) {
    auto user = selectedPreview->User();
    // Someone can be the user and a target at once, as with a healing ability used on oneself.
    // Both parts below then write into the same preview.
    const bool targeted = selectedPreview->ContainsTarget(combatant) && CanTarget(user, combatant);
    const bool isUser = combatant == user;
    if (!targeted && !isUser) {
        return {};
    }
    auto preview = Make<StatusPreview>(combatant, selectedPreview);
    auto selectedData = GetSelectedData();
    auto show = Qarn::MenuSettings()->preview;
    if (isUser) {
        if (show->abilityUseCosts) {
            active->useCost->GetChangeInfo(preview->statusValue, user, user, {}, selectedData);
        }
        if (show->abilityActionCost) {
            preview->usedActionBar += active->GetActionCost(user, {}, selectedData);
        }
        // Critical changes stand in for the normal ones and are not added to them. They are tried
        // when the normal ones are switched off or change nothing.
        const bool changed = show->abilityUserChanges &&
                             active->userChange->GetChangeInfo(preview->statusValue, user, user, {}, selectedData);
        if (!changed && show->abilityCriticalChanges && active->hasCritical && active->userCriticalChange) {
            active->userCriticalChange->GetChangeInfo(preview->statusValue, user, user, {}, selectedData);
        }
    }
    if (targeted && show->abilityTargetChanges) {
        PreviewTargetChanges(active, preview, user, combatant, selectedData);
        // The turn order is previewed for the selected target alone, while the changes above
        // appear for each one that could be hit.
        if (selectedPreview->IsSelectedTarget(combatant)) {
            active->turnBasedOrderChanges->Preview(preview, user, combatant, {}, selectedData);
        }
    }
    // These two steps come last so that they work with the user's part and the target's part
    // together.
    combatant->Status()->PreviewCombinedStatusValues(preview);
    preview->statusValue->CheckValues();
    return preview;
}

void AbilityShortcut::PreviewTargetChanges(Ref<ActiveAbility> active, Ref<StatusPreview> preview, Ref<Combatant> user,
                                           Ref<Combatant> target, Ref<SelectedDataHandler> selectedData) {
    const auto add = [&](const List<Ref<TargetStatusChange>>& changes) {
        bool any = false;
        for (auto change : changes) {
            if (change->CanUse(user, target)) {
                // The call must stand to the left of `||`. With `any` first, the changes after the
                // first success would be skipped and missing from the preview.
                any = change->GetChangeInfo(preview->statusValue, user, target, {}, selectedData) || any;
            }
        }
        return any;
    };
    // add() fills the preview as well as reporting whether something changed, so the critical
    // changes follow only where the normal ones left nothing.
    if (!add(active->targetChange) && Qarn::MenuSettings()->preview->abilityCriticalChanges && active->hasCritical) {
        add(active->targetCriticalChange);
    }
    preview->isChanceAvailable = true;
    if (active->useHitChance) {
        preview->useHitChance = true;
        preview->hitChance = active->hitChance ? active->hitChance->GetValue(user, target, {}, selectedData) : 0;
    }
    if (active->hasCritical) {
        preview->hasCritical = true;
        const float minimum = Qarn::GameSettings()->minRandomRange;
        // An attack that cannot hit cannot be critical either. With a minimum of 0, a hit chance
        // of 0 and a critical chance of 25, the preview shows 0 for both. The hit chance must
        // therefore be set before this step.
        preview->criticalChance = active->useHitChance && preview->hitChance <= minimum ? minimum
                                  : active->criticalChance
                                      ? active->criticalChance->GetValue(user, target, {}, selectedData)
                                      : 0;
    }
}

// Save data

namespace {

/// Every combatant writes and reads its abilities, all with the same keys.
const struct AbilityKeys {
    // These strings are part of the save format. After a renaming, older saves would no longer
    // give the value, and the field would keep what it had before loading.
    DataKey guid{"guid"};
    DataKey state{"state"};
    DataKey id{"id"};
    DataKey level{"level"};
    DataKey useLevel{"useLevel"};
    DataKey lvlPoints{"lvlPoints"};
    DataKey timestamp{"timestamp"};
    DataKey isNewContent{"isNewContent"};
    DataKey name{"name"};
    DataKey description{"description"};
    DataKey useCount{"useCount"};
    DataKey maxUseCount{"maxUseCount"};
} kAbilityKeys;

}  // namespace

Ref<DataObject> AbilityShortcut::SaveGame() {
    auto data = Make<DataObject>();
    data->Set(kAbilityKeys.guid, guid);
    data->Set(kAbilityKeys.state, state);
    data->Set(kAbilityKeys.id, id);
    data->Set(kAbilityKeys.level, level);
    data->Set(kAbilityKeys.useLevel, useLevel);
    data->Set(kAbilityKeys.lvlPoints, lvlPoints);
    data->Set(kAbilityKeys.timestamp, timestamp);
    data->Set(kAbilityKeys.isNewContent, isNewContent);
    data->Set(kAbilityKeys.name, name);
    data->Set(kAbilityKeys.description, description);
    // A negative maximum means that no use count has been set, and then neither number is written.
    if (maxUseCount >= 0) {
        data->Set(kAbilityKeys.useCount, useCount);
        data->Set(kAbilityKeys.maxUseCount, maxUseCount);
    }
    WriteTypeName(data);
    auto settings = VariableSettings();
    // Variables that are not saved are built anew by LoadGame() from the level's settings.
    if (settings && settings->variableSave && variableHandler) {
        data->Set("variables", variableHandler->SaveGame());
    }
    return data;
}

namespace {

/// Older saves named only the kind of attack.
AbilityState AbilityStateOfOlderType(int type) {
    // The numbers stand in existing saves, so their meaning has to stay as it is.
    switch (type) {
        case 1:
            return AbilityState::BaseAttack;
        case 2:
            return AbilityState::CounterAttack;
        default:
            return AbilityState::None;
    }
}

}  // namespace

void AbilityShortcut::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    data->Get(kAbilityKeys.guid, guid);
    if (auto older = data->Find<int>("type")) {
        state = AbilityStateOfOlderType(*older);
    }
    // Read after the older key, so a save that holds both takes its state from this one, and a
    // save without it keeps the state found above.
    if (int saved = static_cast<int>(state); data->Get(kAbilityKeys.state, saved)) {
        state = static_cast<AbilityState>(saved);
    }
    data->Get(kAbilityKeys.id, id);
    data->Get(kAbilityKeys.level, level);
    data->Get(kAbilityKeys.useLevel, useLevel);
    data->Get(kAbilityKeys.lvlPoints, lvlPoints);
    data->Get(kAbilityKeys.timestamp, timestamp);
    data->Get(kAbilityKeys.isNewContent, isNewContent);
    data->Get(kAbilityKeys.name, name);
    data->Get(kAbilityKeys.description, description);
    data->Get(kAbilityKeys.useCount, useCount);
    data->Get(kAbilityKeys.maxUseCount, maxUseCount);
    // The id may have changed, so the kept setting must go before Setting() is asked again;
    // otherwise the levels of the former ability would be used.
    ability = {};
    // The saved id or level may no longer exist in the settings. The numbers read so far stay, but
    // there is nothing to set up variables from.
    if (!AbilityLevelOf(Setting(), GetLevel())) {
        return;
    }
    auto settings = VariableSettings();
    auto saved = data->GetFile("variables");
    if (settings && settings->variableSave && saved) {
        variableHandler = Make<VariableHandler>();
        variableHandler->LoadGame(saved);
        // Here the saved values are in place first and the level's changes are applied afterwards,
        // so the level has the last word on what it sets.
        if (settings->variableUseWhenLoading) {
            InitVariables();
        }
    } else {
        InitVariables();
    }
    // Comes last, when it is settled which variables the instance has.
    RegisterUpdateVariables();
}

}  // namespace QarnFramework
