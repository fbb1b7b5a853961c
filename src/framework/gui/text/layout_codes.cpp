/*
 * Reads the codes beginning with "#" that steer a text's layout, one for each call of
 * `ReplaceSpecialTexts`. Style codes change the pending format, position, wait and finish codes
 * set members of `code`, and icon codes go through tables to a texture from a registry.
 * `code.skip` tells how far to go on: counted from `code.i`, it is one more than the number of
 * characters passed. Codes are matched by their beginnings, so the order of the tables and tests
 * matters: a longer code must come before a shorter one that it starts with.
 */
#include "engine/assets/assets.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/text/multi_content.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/research/research_tree_setting.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/settings/registries/log_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/code_replacer.h"

// The layout codes that the layouter reads itself. Every other code has been replaced by plain text before.

namespace QarnFramework {

namespace {

constexpr char32_t kMark = U'#';
// What `NumberOf` gives when it can read no number. It is kept apart from -1, which `GetIconSize`
// uses for a side that is not given.
constexpr int kNoValue = -2;

using RegistryOf = Ref<BaseLanguageSettings> (*)();

/// A code that shows the icon of a registry's entry, and maybe the icon of the entry's type from its type registry.
struct DataIconCode {
    // Matched as a beginning, with the entry's number behind it and a closing mark: `#item.icon3#`
    // asks for the icon of item 3. An empty `typeCode` goes with a null `typeRegistry`. The two
    // must be filled together, because a matching type code calls that function without a test.
    std::u32string_view code;
    std::u32string_view typeCode;
    RegistryOf registry;
    RegistryOf typeRegistry;
};

// Gives accessors with different return types one signature, so that they fit into the same table.
// The registry is fetched when a code is read, not when the table is built.
template <auto Accessor>
Ref<BaseLanguageSettings> RegistryFor() {
    return Accessor();
}

// In the order in which they are tested; a code that another begins with comes after it.
const std::array kDataIconCodes = {
    DataIconCode{U"#area.icon", U"#area.icontype", RegistryFor<&Qarn::Areas>, RegistryFor<&Qarn::AreaTypes>},
    DataIconCode{U"#areatype.icon", U"", RegistryFor<&Qarn::AreaTypes>, nullptr},
    DataIconCode{U"#teleport.icon", U"#teleport.icontype", RegistryFor<&Qarn::Teleports>,
                 RegistryFor<&Qarn::AreaTypes>},
    DataIconCode{U"#currency.icon", U"#currency.icontype", RegistryFor<&Qarn::Currencies>,
                 RegistryFor<&Qarn::ItemTypes>},
    DataIconCode{U"#item.icon", U"#item.icontype", RegistryFor<&Qarn::Items>, RegistryFor<&Qarn::ItemTypes>},
    DataIconCode{U"#craftingrecipe.icon", U"#craftingrecipe.icontype", RegistryFor<&Qarn::CraftingRecipes>,
                 RegistryFor<&Qarn::CraftingTypes>},
    DataIconCode{U"#weapon.icon", U"#weapon.icontype", RegistryFor<&Qarn::Weapons>, RegistryFor<&Qarn::ItemTypes>},
    DataIconCode{U"#armor.icon", U"#armor.icontype", RegistryFor<&Qarn::Armors>, RegistryFor<&Qarn::ItemTypes>},
    DataIconCode{U"#ability.icon", U"#ability.icontype", RegistryFor<&Qarn::Abilities>,
                 RegistryFor<&Qarn::AbilityTypes>},
    DataIconCode{U"#log.icon", U"#log.icontype", RegistryFor<&Qarn::Logs>, RegistryFor<&Qarn::LogTypes>},
};

// The entries after the quest codes, which have icons of their own kind.
const std::array kMoreDataIconCodes = {
    DataIconCode{U"#shop.icon", U"", RegistryFor<&Qarn::Shops>, nullptr},
    DataIconCode{U"#itemtype.icon", U"", RegistryFor<&Qarn::ItemTypes>, nullptr},
    DataIconCode{U"#craftingtype.icon", U"", RegistryFor<&Qarn::CraftingTypes>, nullptr},
    DataIconCode{U"#abilitytype.icon", U"", RegistryFor<&Qarn::AbilityTypes>, nullptr},
    DataIconCode{U"#abilitytree.icon", U"", RegistryFor<&Qarn::AbilityTrees>, nullptr},
    DataIconCode{U"#equipmentpart.icon", U"", RegistryFor<&Qarn::EquipmentParts>, nullptr},
    DataIconCode{U"#logtype.icon", U"", RegistryFor<&Qarn::LogTypes>, nullptr},
    DataIconCode{U"#sceneobjecttype.icon", U"", RegistryFor<&Qarn::SceneObjectTypes>, nullptr},
    DataIconCode{U"#sceneobject.icon", U"#sceneobject.icontype", RegistryFor<&Qarn::SceneObjects>,
                 RegistryFor<&Qarn::SceneObjectTypes>},
    DataIconCode{U"#statusvalue.icon", U"#statusvalue.icontype", RegistryFor<&Qarn::StatusValues>,
                 RegistryFor<&Qarn::StatusTypes>},
    DataIconCode{U"#statustype.icon", U"", RegistryFor<&Qarn::StatusTypes>, nullptr},
    DataIconCode{U"#statuseffecttype.icon", U"", RegistryFor<&Qarn::StatusEffectTypes>, nullptr},
    DataIconCode{U"#statuseffect.icon", U"", RegistryFor<&Qarn::StatusEffects>, nullptr},
    DataIconCode{U"#class.icon", U"", RegistryFor<&Qarn::Classes>, nullptr},
    DataIconCode{U"#combatant.icon", U"#combatant.icontype", RegistryFor<&Qarn::Combatants>,
                 RegistryFor<&Qarn::CombatantTypes>},
    DataIconCode{U"#combatanttype.icon", U"", RegistryFor<&Qarn::CombatantTypes>, nullptr},
    DataIconCode{U"#aitype.icon", U"", RegistryFor<&Qarn::AITypes>, nullptr},
    DataIconCode{U"#aibehaviour.icon", U"#aibehaviour.icontype", RegistryFor<&Qarn::AIBehaviours>,
                 RegistryFor<&Qarn::AITypes>},
    DataIconCode{U"#airuleset.icon", U"#airuleset.icontype", RegistryFor<&Qarn::AIRulesets>,
                 RegistryFor<&Qarn::AITypes>},
    DataIconCode{U"#gridcell.icon", U"", RegistryFor<&Qarn::BattleGridCellTypes>, nullptr},
    DataIconCode{U"#researchtree.icon", U"#researchtree.icontype", RegistryFor<&Qarn::ResearchTrees>,
                 RegistryFor<&Qarn::ResearchTypes>},
    DataIconCode{U"#researchtype.icon", U"", RegistryFor<&Qarn::ResearchTypes>, nullptr},
};

// Searched after `#faction.iconbenefit`, which begins with `#faction.icon` and would otherwise be
// taken for it.
const std::array kLastDataIconCodes = {
    DataIconCode{U"#faction.icon", U"", RegistryFor<&Qarn::Factions>, nullptr},
    DataIconCode{U"#factionbenefit.icon", U"", RegistryFor<&Qarn::FactionBenefits>, nullptr},
    DataIconCode{U"#atkattr.icon", U"", RegistryFor<&Qarn::AttackAttributes>, nullptr},
};

const std::array kFinalDataIconCodes = {
    DataIconCode{U"#defattr.icon", U"", RegistryFor<&Qarn::DefenceAttributes>, nullptr},
    DataIconCode{U"#consoletype.icon", U"", RegistryFor<&Qarn::ConsoleTypes>, nullptr},
    DataIconCode{U"#difficulty.icon", U"", RegistryFor<&Qarn::Difficulties>, nullptr},
    DataIconCode{U"#language.icon", U"", RegistryFor<&Qarn::Languages>, nullptr},
};

/// One of the codes that set a member of the pending format, or return it to an earlier value.
struct FormatCode {
    std::u32string_view code;
    void (*apply)(MultiContentFormat& format);
};

// The range is checked first because `compare` throws for a start past the end of the text. Where
// the text stops in the middle of a code, the shorter piece is no match.
bool At(const std::u32string& text, int i, std::u32string_view code) {
    return i >= 0 && static_cast<std::size_t>(i) <= text.size() && text.compare(i, code.size(), code) == 0;
}

int Length(std::u32string_view code) {
    return static_cast<int>(code.size());
}

// Gives -1 when no mark follows, also for a start at or past the end of the text.
int NextMark(const std::u32string& text, int after) {
    for (int position = Math::Max(after, 0); position < static_cast<int>(text.size()); position++) {
        if (text[position] == kMark) {
            return position;
        }
    }
    return -1;
}

/// What stands between the code at `i` and the next "#"; nothing when no "#" follows.
std::optional<std::string> ValueOf(const std::u32string& text, int i, std::u32string_view code) {
    // In `#text.color5#` at 0 the value starts at 11 and the closing mark stands at 12, which
    // leaves "5". A mark directly behind the code gives an empty value, which is not the same as
    // nothing.
    const int valueStart = i + Length(code);
    const int end = NextMark(text, valueStart);
    if (end < 0) {
        return std::nullopt;
    }
    return Utf8::Encode(std::u32string_view(text).substr(valueStart, end - valueStart));
}

/// The number behind the code at `i`; a warning that it is none names `named`.
int NumberOf(const std::u32string& text, int i, std::u32string_view code, const std::string& named) {
    const auto value = ValueOf(text, i, code);
    if (!value) {
        return kNoValue;
    }
    // A missing closing mark and a value that is no number both end as `kNoValue`, so callers need
    // only one test.
    return CodeReplacer::ReadIndex(*value, named).value_or(kNoValue);
}

int NumberOf(const std::u32string& text, int i, std::u32string_view code) {
    return NumberOf(text, i, code, Utf8::Encode(code));
}

/// Decimals are written with a point, whatever the player's locale.
std::optional<float> DecimalOf(const std::u32string& text, int i, std::u32string_view code) {
    const auto value = ValueOf(text, i, code);
    return value ? ParseFloat(*value) : std::nullopt;
}

/// A relative path that stays below the resources: no parent steps, no root, no drive.
bool IsResourcePath(const std::string& path) {
    // Backslashes and colons are refused anywhere in the path, not only at its start.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find(':') != std::string::npos) {
        return false;
    }
    // Steps are compared whole: `icons/../x` is refused, while a name such as `a..b` passes.
    for (const auto& step : Text::Split(path, '/')) {
        if (step == ".." || step == ".") {
            return false;
        }
    }
    return true;
}

// `#text.bolditalic` stands before `#text.bold`, because the first match wins and the shorter code
// would leave "italic" behind in the text.
const std::array kTextCodes = {
    FormatCode{U"#text.normal", [](MultiContentFormat& f) { f.newFormat.fontStyle = FontStyle::Normal; }},
    FormatCode{U"#text.bolditalic", [](MultiContentFormat& f) { f.newFormat.fontStyle = FontStyle::BoldItalic; }},
    FormatCode{U"#text.bold", [](MultiContentFormat& f) { f.newFormat.fontStyle = FontStyle::Bold; }},
    FormatCode{U"#text.italic", [](MultiContentFormat& f) { f.newFormat.fontStyle = FontStyle::Italic; }},
    FormatCode{U"#text.left", [](MultiContentFormat& f) { f.newAlignment = HorizontalTextAlignment::Left; }},
    FormatCode{U"#text.center", [](MultiContentFormat& f) { f.newAlignment = HorizontalTextAlignment::Center; }},
    FormatCode{U"#text.right", [](MultiContentFormat& f) { f.newAlignment = HorizontalTextAlignment::Right; }},
    FormatCode{U"#text.top", [](MultiContentFormat& f) { f.newVAlignment = VerticalTextAlignment::Top; }},
    FormatCode{U"#text.middle", [](MultiContentFormat& f) { f.newVAlignment = VerticalTextAlignment::Middle; }},
    FormatCode{U"#text.bottom", [](MultiContentFormat& f) { f.newVAlignment = VerticalTextAlignment::Bottom; }},
};

// Each code takes one value from the defaults and leaves the rest of the pending format alone,
// except `#!all`, which returns the format and both alignments.
const std::array kResetCodes = {
    FormatCode{U"#!color", [](MultiContentFormat& f) { f.newFormat.colorID = f.defaultFormat.colorID; }},
    FormatCode{U"#!shadow", [](MultiContentFormat& f) { f.newFormat.shadowColorID = f.defaultFormat.shadowColorID; }},
    FormatCode{U"#!size", [](MultiContentFormat& f) { f.newFormat.fontSize = f.defaultFormat.fontSize; }},
    FormatCode{U"#!style", [](MultiContentFormat& f) { f.newFormat.fontStyle = f.defaultFormat.fontStyle; }},
    FormatCode{U"#!alignment", [](MultiContentFormat& f) { f.newAlignment = f.defaultAlignment; }},
    FormatCode{U"#!valignment", [](MultiContentFormat& f) { f.newVAlignment = f.defaultVAlignment; }},
    FormatCode{U"#!all",
               [](MultiContentFormat& f) {
                   f.newFormat = f.defaultFormat;
                   f.newAlignment = f.defaultAlignment;
                   f.newVAlignment = f.defaultVAlignment;
               }},
};

// Counterparts of the `#!` codes, with the old format and the old alignments as their source.
const std::array kBackCodes = {
    FormatCode{U"#<color", [](MultiContentFormat& f) { f.newFormat.colorID = f.oldFormat.colorID; }},
    FormatCode{U"#<shadow", [](MultiContentFormat& f) { f.newFormat.shadowColorID = f.oldFormat.shadowColorID; }},
    FormatCode{U"#<size", [](MultiContentFormat& f) { f.newFormat.fontSize = f.oldFormat.fontSize; }},
    FormatCode{U"#<style", [](MultiContentFormat& f) { f.newFormat.fontStyle = f.oldFormat.fontStyle; }},
    FormatCode{U"#<alignment", [](MultiContentFormat& f) { f.newAlignment = f.oldAlignment; }},
    FormatCode{U"#<valignment", [](MultiContentFormat& f) { f.newVAlignment = f.oldVAlignment; }},
    FormatCode{U"#<all",
               [](MultiContentFormat& f) {
                   f.newFormat = f.oldFormat;
                   f.newAlignment = f.oldAlignment;
                   f.newVAlignment = f.oldVAlignment;
               }},
};

/// Reads one code of a family; the family's mark alone consumes `unknownSkip`.
template <std::size_t N>
void ReadFormatCode(const std::u32string& text, MultiContentFormat& format, MultiContentCode& code,
                    const std::array<FormatCode, N>& family, int unknownSkip) {
    // The first match wins. These codes carry no value and no closing mark, so the skip follows
    // from the length alone: `#text.bold` has 10 characters and gives 11.
    for (const auto& entry : family) {
        if (At(text, code.i, entry.code)) {
            entry.apply(format);
            code.skip = Length(entry.code) + 1;
            return;
        }
    }
    code.skip = unknownSkip;
}

}  // namespace

// Passes over a code with one value. For `#text.color5#` at 0 the next mark is at 12 and the skip
// is 14, one more than its 13 characters. Without a closing mark the skip is 2, which passes over
// the opening "#" alone.
void MultiContent::SkipToNext(int i, const std::u32string& text, int& skip) {
    const int next = NextMark(text, i + 1);
    skip = next < 0 ? 2 : next - i + 2;
}

// Passes over a code with two values. `#researchitem.icon2#5#` at 0 has its further marks at 19
// and 21, which gives 23. If either is missing, only the opening "#" is passed.
void MultiContent::SkipToNext2(int i, const std::u32string& text, int& skip) {
    const int first = NextMark(text, i + 1);
    const int second = first < 0 ? -1 : NextMark(text, first + 1);
    skip = second < 0 ? 2 : second - i + 2;
}

// Reads a size that directly follows a code, with either side first, and adds its length to
// `skip`, which must already hold the value for the code itself. False means that no size stands
// there; `skip` is then untouched and both sides are -1. When only one side is written, the other
// stays -1.
bool MultiContent::GetIconSize(int i, const std::u32string& text, int& skip, int& width, int& height) {
    width = height = -1;
    // The size shares the mark that closes the code before it. In `#item.icon3#w32#h16#` at 0 the
    // skip comes in as 13, so `p` is 11, the place of that mark.
    const int p = i + skip - 2;
    const bool widthFirst = At(text, p, U"#w");
    if (!widthFirst && !At(text, p, U"#h")) {
        return false;
    }
    (widthFirst ? width : height) = NumberOf(text, p, widthFirst ? U"#w" : U"#h");
    // The mark that ends the first side may also open the second. In the same example it stands at
    // 15 and raises the skip to 17. The last mark at 19 then raises it to 21, for 20 characters in
    // all.
    const int e = NextMark(text, p + 1);
    skip += e - p;
    const std::u32string_view other = widthFirst ? U"#h" : U"#w";
    if (e >= 0 && At(text, e, other)) {
        (widthFirst ? height : width) = NumberOf(text, e, other);
        skip += NextMark(text, e + 1) - e;
    }
    return true;
}

namespace {

/// The type registry's icon of the type of an entry; an entry out of range stands for the first one.
Ref<Texture> TypeIconOf(Ref<BaseLanguageSettings> registry, int id, Ref<BaseLanguageSettings> typeRegistry) {
    // An entry that is no `IContent` has no type to look up and gives no icon.
    const auto content = As<IContent>(registry->GetEntry(id));
    return content ? typeRegistry->GetIcon(content->TypeID()) : nullptr;
}

/// The icon of the entry named behind the code, or of its type.
Ref<Texture> DataIcon(const std::u32string& text, MultiContentCode& code, const DataIconCode& entry, bool ofType) {
    const auto codeText = ofType ? entry.typeCode : entry.code;
    const int id = NumberOf(text, code.i, codeText);
    // Set before the number is tested, so that a closed code with an unreadable number is still
    // passed over as a whole.
    MultiContent::SkipToNext(code.i, text, code.skip);
    if (id == kNoValue) {
        return nullptr;
    }
    if (!ofType) {
        return entry.registry()->GetIcon(id);
    }
    return TypeIconOf(entry.registry(), id, entry.typeRegistry());
}

template <std::size_t N>
std::optional<Ref<Texture>> ReadDataIcon(const std::u32string& text, MultiContentCode& code,
                                         const std::array<DataIconCode, N>& table) {
    // Within an entry the type code is tested first, since `#item.icontype` also begins with
    // `#item.icon`. The result has two levels: nothing means that the table holds no such code,
    // while a null texture means that the code was read but has no icon to show.
    for (const auto& entry : table) {
        if (!entry.typeCode.empty() && At(text, code.i, entry.typeCode)) {
            return DataIcon(text, code, entry, true);
        }
        if (At(text, code.i, entry.code)) {
            return DataIcon(text, code, entry, false);
        }
    }
    return std::nullopt;
}

/// The first and second value of a code written with two numbers; none when either does not parse.
std::optional<std::pair<int, int>> TwoNumbers(const std::u32string& text, MultiContentCode& code,
                                              std::u32string_view codeText) {
    const int a = NumberOf(text, code.i, codeText);
    // Covers both values at once, even when the first one turns out to be no number.
    MultiContent::SkipToNext2(code.i, text, code.skip);
    if (a == kNoValue) {
        return std::nullopt;
    }
    // The second value belongs to the code with the first one.
    const int second = NextMark(text, code.i + Length(codeText));
    // The empty code makes the value start right behind the first one's closing mark.
    // `#researchitem.icon2#5#` gives the pair (2, 5), and a warning about the second value names
    // `#researchitem.icon2#`.
    const int b = second < 0 ? kNoValue : NumberOf(text, second + 1, U"", Utf8::Encode(codeText) + ToString(a) + "#");
    if (b == kNoValue) {
        return std::nullopt;
    }
    return std::pair(a, b);
}

Ref<Texture> QuestIcon(const std::u32string& text, MultiContentCode& code, std::u32string_view codeText, bool task) {
    const int id = NumberOf(text, code.i, codeText);
    MultiContent::SkipToNext(code.i, text, code.skip);
    if (id == kNoValue) {
        return nullptr;
    }
    const auto quests = Qarn::Game()->Quests();
    return task ? quests->GetTaskIcon(id) : quests->GetQuestIcon(id);
}

/// The codes that place an icon; none when the text at the code is no icon code.
std::optional<Ref<Texture>> ReadIconTexture(const std::u32string& text, MultiContentCode& code) {
    if (At(text, code.i, U"#content.icon")) {
        // This code has no value and no closing mark to look for, so its length alone sets the
        // skip.
        code.skip = Length(U"#content.icon") + 1;
        return code.contentIcon;
    }
    if (At(text, code.i, U"#resources.icon")) {
        // A path without a closing mark becomes an empty one, which `IsResourcePath` refuses, so
        // nothing is loaded for it.
        const auto path = ValueOf(text, code.i, U"#resources.icon").value_or("");
        MultiContent::SkipToNext(code.i, text, code.skip);
        if (!IsResourcePath(path)) {
            return Ref<Texture>();
        }
        return Engine::Assets::LoadResource<Texture>(path);
    }
    // Both codes for the current area begin with `#area.icon`, so they are tested before the table
    // that holds it, and the longer of the two comes first.
    if (At(text, code.i, U"#area.iconcurrenttype")) {
        code.skip = Length(U"#area.iconcurrenttype") + 1;
        return TypeIconOf(Qarn::Areas(), Qarn::Game()->AreaID(), Qarn::AreaTypes());
    }
    if (At(text, code.i, U"#area.iconcurrent")) {
        code.skip = Length(U"#area.iconcurrent") + 1;
        return Qarn::Areas()->GetIcon(Qarn::Game()->AreaID());
    }
    if (auto icon = ReadDataIcon(text, code, kDataIconCodes)) {
        return icon;
    }
    // Tested before `#quest.icon`, with which it begins.
    if (At(text, code.i, U"#quest.icontype")) {
        const int id = NumberOf(text, code.i, U"#quest.icontype");
        MultiContent::SkipToNext(code.i, text, code.skip);
        if (id == kNoValue) {
            return Ref<Texture>();
        }
        // The type is read from the quest itself, so an id for which no quest comes back ends
        // without an icon.
        const auto quest = Qarn::Quests()->Get(id);
        return quest ? Qarn::QuestTypes()->GetIcon(quest->TypeID()) : nullptr;
    }
    if (At(text, code.i, U"#quest.icon")) {
        return QuestIcon(text, code, U"#quest.icon", false);
    }
    if (At(text, code.i, U"#questtype.icon")) {
        const int id = NumberOf(text, code.i, U"#questtype.icon");
        MultiContent::SkipToNext(code.i, text, code.skip);
        return id == kNoValue ? nullptr : Qarn::QuestTypes()->GetIcon(id);
    }
    if (At(text, code.i, U"#questtask.icon")) {
        return QuestIcon(text, code, U"#questtask.icon", true);
    }
    if (auto icon = ReadDataIcon(text, code, kMoreDataIconCodes)) {
        return icon;
    }
    if (At(text, code.i, U"#researchitem.icon")) {
        const auto ids = TwoNumbers(text, code, U"#researchitem.icon");
        return ids ? Qarn::ResearchTrees()->GetIcon(ids->first, ids->second) : nullptr;
    }
    if (At(text, code.i, U"#faction.iconbenefit")) {
        const auto ids = TwoNumbers(text, code, U"#faction.iconbenefit");
        if (!ids) {
            return Ref<Texture>();
        }
        // The pair only leads to the benefit that applies now, and that benefit's own id selects
        // the icon. A result below zero means no icon.
        const int benefit = Qarn::Game()->Faction()->GetCurrentBenefit(ids->first, ids->second);
        return benefit < 0 ? nullptr : Qarn::FactionBenefits()->GetIcon(benefit);
    }
    if (auto icon = ReadDataIcon(text, code, kLastDataIconCodes)) {
        return icon;
    }
    if (At(text, code.i, U"#atkattr.subicon")) {
        const auto ids = TwoNumbers(text, code, U"#atkattr.subicon");
        return ids ? Qarn::AttackAttributes()->GetIcon(ids->first, ids->second) : nullptr;
    }
    if (auto icon = ReadDataIcon(text, code, kFinalDataIconCodes)) {
        return icon;
    }
    if (At(text, code.i, U"#defattr.subicon")) {
        const auto ids = TwoNumbers(text, code, U"#defattr.subicon");
        return ids ? Qarn::DefenceAttributes()->GetIcon(ids->first, ids->second) : nullptr;
    }
    // Reached only when nothing matched. `code` is then unchanged, so the caller can go on with
    // its remaining tests.
    return std::nullopt;
}

}  // namespace

void MultiContent::ReplaceSpecialTexts(const std::u32string& text, MultiContentFormat& format, MultiContentCode& code) {
    const int i = code.i;
    // A "#" at the very end of the text cannot begin a code. `code.i` moves past it, and a skip of
    // 1 passes over nothing more.
    if (static_cast<int>(text.size()) - i < 2) {
        code.i++;
        code.skip = 1;
    } else if (At(text, i, U"#text.")) {
        if (At(text, i, U"#text.color") || At(text, i, U"#text.shadow") || At(text, i, U"#text.size")) {
            const std::u32string_view codeText = At(text, i, U"#text.color")    ? U"#text.color"
                                                 : At(text, i, U"#text.shadow") ? U"#text.shadow"
                                                                                : U"#text.size";
            const int value = NumberOf(text, i, codeText);
            // Numbers below zero, `kNoValue` among them, leave the pending format as it is, but
            // the code is passed over all the same.
            if (value >= 0) {
                (codeText == U"#text.color"    ? format.newFormat.colorID
                 : codeText == U"#text.shadow" ? format.newFormat.shadowColorID
                                               : format.newFormat.fontSize) = value;
            }
            SkipToNext(i, text, code.skip);
        } else {
            // For an unknown name only the six characters of `#text.` are passed over, which makes
            // a skip of 7.
            ReadFormatCode(text, format, code, kTextCodes, Length(U"#text.") + 1);
        }
    } else if (At(text, i, U"#!")) {
        // An unknown code of this family passes over its two leading characters only, hence 3.
        ReadFormatCode(text, format, code, kResetCodes, 3);
    } else if (At(text, i, U"#<")) {
        ReadFormatCode(text, format, code, kBackCodes, 3);
    } else if (At(text, i, U"#x") || At(text, i, U"#y") || At(text, i, U"#+x") || At(text, i, U"#+y")) {
        const bool add = At(text, i, U"#+");
        // The letter of the axis stands one place further on behind a plus. `#+x12#` puts 12 into
        // `nextX` and raises `addNextX`, while `#x12#` stores the same number and raises
        // `setNextX`.
        const bool isX = text[i + (add ? 2 : 1)] == U'x';
        const auto value = DecimalOf(text, i, add ? (isX ? U"#+x" : U"#+y") : (isX ? U"#x" : U"#y"));
        // Without a readable number neither the value nor its flag changes.
        if (value) {
            (isX ? code.nextX : code.nextY) = *value;
            (add ? (isX ? code.addNextX : code.addNextY) : (isX ? code.setNextX : code.setNextY)) = true;
        }
        SkipToNext(i, text, code.skip);
    } else if (At(text, i, U"#wait")) {
        // A time that is missing or unreadable becomes -1, which keeps it apart from a written
        // `#wait0#`.
        code.waitTime = DecimalOf(text, i, U"#wait").value_or(-1);
        SkipToNext(i, text, code.skip);
    } else if (At(text, i, U"#>")) {
        code.finished = true;
        // One line break character directly behind the code is passed over with it: two characters
        // of code and one of break give a skip of 4.
        const bool lineBreak = At(text, i + 2, U"\n") || At(text, i + 2, U"\r");
        code.skip = lineBreak ? 4 : 3;
    } else if (At(text, i, U"##")) {
        // Steps onto the second mark. The skip of 2 counts from there, so both marks are passed
        // together.
        code.i++;
        code.skip = 2;
    } else if (auto texture = ReadIconTexture(text, code)) {
        // The branch is taken when an icon code was read, whether or not it found a texture, so
        // the texture may be null here.
        code.icon = CreateIcon(*texture);
        int width = -1;
        int height = -1;
        if (code.icon && GetIconSize(i, text, code.skip, width, height)) {
            code.icon->SetSize(static_cast<float>(width), static_cast<float>(height));
        }
        // A size without its closing mark brings the -1 of `NextMark` into the sum. With
        // `#item.icon3#w32` at 5 the skip ends as -4; the icon is then dropped and only the
        // opening "#" is passed over.
        if (code.skip < 0) {
            code.icon = nullptr;
            code.skip = 2;
        }
    } else if (At(text, i, U"#iconsize")) {
        // `GetIconSize` looks at `i + skip - 2`, so the length plus 2 makes it start right behind
        // the code's 9 characters. The sizes go to the members `iconWidth` and `iconHeight`, not
        // to an icon in `code`.
        code.skip = Length(U"#iconsize") + 2;
        if (!GetIconSize(i, text, code.skip, iconWidth, iconHeight)) {
            // Without a size behind it, `#iconsize` clears the stored one and gets the skip for
            // its own 9 characters, which is 10.
            iconWidth = iconHeight = -1;
            code.skip = Length(U"#iconsize") + 1;
        }
    } else {
        // No code matched, so only the "#" is passed over and what follows it stays in the text.
        code.icon = nullptr;
        code.skip = 2;
    }
    // A value that lacks its closing "#" never moves the layout backwards.
    if (code.skip < 1) {
        code.skip = 2;
    }
}

}  // namespace QarnFramework
