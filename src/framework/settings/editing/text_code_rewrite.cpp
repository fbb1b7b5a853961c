/*
 * Keeps the entry codes inside a text valid when entries are removed or trade places.
 * RemoveFromString and SwapInString take the kind of entry that changed, pick the code texts of
 * that kind and its current count, and hand both to the Do... helpers, which rewrite the indices
 * in place. Most kinds come from one table of headers and suffix lists. Kinds with sub-entries or
 * irregular codes have their own switch, and factions are handled apart because their pair codes
 * hold two faction indices. A text without the kind's header is left as it is.
 */
#include "framework/core/qarn.h"
#include "framework/journal/research/research_tree_setting.h"
#include "framework/settings/editing/data_helper.h"
#include "framework/settings/registries/attribute_registries.h"

// A text names an entry by a code and its index closed by "#": "#statusvalue.name3#". The closing "#" keeps the code
// for entry 1 from matching inside the one for entry 12.

namespace QarnFramework {

// The suffixes that may follow a kind's header. A suffix used in texts but absent from its kind's
// list would keep its old index after a removal or swap. Since the header stands directly before
// the suffix, "#item.name" can't match inside "#item.shortname".
const List<std::string> DataHelper::ReplaceNoType = {"name", "shortname", "desc", "icon"};
const List<std::string> DataHelper::ReplaceWithType = {"name", "shortname", "desc",     "icon",
                                                       "type", "shorttype", "typedesc", "icontype"};
const List<std::string> DataHelper::ReplaceInInventory = {"name",      "shortname", "desc",     "icon",     "type",
                                                          "shorttype", "typedesc",  "icontype", "inventory"};
const List<std::string> DataHelper::ReplaceInInventoryEquipped = {
    "name", "shortname", "desc", "icon", "type", "shorttype", "typedesc", "icontype", "inventory", "equipped"};

namespace {

// One table row. The list is held by reference and the header as a view, so both must outlive the
// table; the rows use static members and string literals.
struct HeadedKind {
    QarnDataType type;
    const List<std::string>& suffixes;
    std::string_view head;
};

/// Each kind whose codes are its header, a part and the entry's index.
std::span<const HeadedKind> HeadedKinds() {
    using T = QarnDataType;
    // Read in both directions: by type to find the codes to rewrite, and by header in
    // KindOfTextCode. Both searches take the first match, so a type or header should appear once.
    // The closing dot matters, because it keeps "#item." from being found in a text that only has
    // "#itemtype." codes.
    static const HeadedKind kinds[] = {
        {T::Language, DataHelper::ReplaceNoType, "#language."},
        {T::Difficulty, DataHelper::ReplaceNoType, "#difficulty."},
        {T::ConsoleType, DataHelper::ReplaceNoType, "#consoletype."},
        {T::AreaType, DataHelper::ReplaceNoType, "#areatype."},
        {T::Shop, DataHelper::ReplaceNoType, "#shop."},
        {T::LogType, DataHelper::ReplaceNoType, "#logtype."},
        {T::SceneObjectType, DataHelper::ReplaceNoType, "#sceneobjecttype."},
        {T::QuestType, DataHelper::ReplaceNoType, "#questtype."},
        {T::QuestTask, DataHelper::ReplaceNoType, "#questtask."},
        {T::StatusType, DataHelper::ReplaceNoType, "#statustype."},
        {T::StatusEffectType, DataHelper::ReplaceNoType, "#statuseffecttype."},
        {T::AbilityType, DataHelper::ReplaceNoType, "#abilitytype."},
        {T::AbilityTree, DataHelper::ReplaceNoType, "#abilitytree."},
        {T::ItemType, DataHelper::ReplaceNoType, "#itemtype."},
        {T::EquipmentPart, DataHelper::ReplaceNoType, "#equipmentpart."},
        {T::CraftingType, DataHelper::ReplaceNoType, "#craftingtype."},
        {T::FactionBenefit, DataHelper::ReplaceNoType, "#factionbenefit."},
        {T::Class, DataHelper::ReplaceNoType, "#class."},
        {T::CombatantType, DataHelper::ReplaceNoType, "#combatanttype."},
        {T::ResearchType, DataHelper::ReplaceNoType, "#researchtype."},
        {T::AIType, DataHelper::ReplaceNoType, "#aitype."},
        {T::BattleGridCellType, DataHelper::ReplaceNoType, "#gridcell."},
        {T::Area, DataHelper::ReplaceWithType, "#area."},
        {T::Teleport, DataHelper::ReplaceWithType, "#teleport."},
        {T::Log, DataHelper::ReplaceWithType, "#log."},
        {T::SceneObject, DataHelper::ReplaceWithType, "#sceneobject."},
        {T::StatusValue, DataHelper::ReplaceWithType, "#statusvalue."},
        {T::StatusEffect, DataHelper::ReplaceWithType, "#statuseffect."},
        {T::Ability, DataHelper::ReplaceWithType, "#ability."},
        {T::CraftingRecipe, DataHelper::ReplaceWithType, "#craftingrecipe."},
        {T::Combatant, DataHelper::ReplaceWithType, "#combatant."},
        {T::Currency, DataHelper::ReplaceInInventory, "#currency."},
        {T::Item, DataHelper::ReplaceInInventory, "#item."},
        {T::Weapon, DataHelper::ReplaceInInventoryEquipped, "#weapon."},
        {T::Armor, DataHelper::ReplaceInInventoryEquipped, "#armor."},
        {T::AIBehaviour, DataHelper::ReplaceInInventoryEquipped, "#aibehaviour."},
        {T::AIRuleset, DataHelper::ReplaceInInventoryEquipped, "#airuleset."},
    };
    return kinds;
}

// Returns null for a kind that isn't in the table, which sends CodesOf on to SpecialCodesOf. The
// pointer refers to the static table and stays valid.
const HeadedKind* HeadedKindOf(QarnDataType type) {
    for (const HeadedKind& kind : HeadedKinds()) {
        if (kind.type == type) {
            return &kind;
        }
    }
    return nullptr;
}

List<std::string> Prefixed(std::string_view head, const List<std::string>& suffixes) {
    List<std::string> codes;
    for (const std::string& suffix : suffixes) {
        codes.Add(std::string(head) + suffix);
    }
    return codes;
}

/// Each code followed by an entry's index, so that the sub-entry index after it can be rewritten.
List<std::string> OfEntry(const List<std::string>& codes, int entry) {
    List<std::string> result;
    for (const std::string& code : codes) {
        // With code "#atkattr.subname" and entry 3 this gives "#atkattr.subname3#". Coded later
        // adds the sub-entry's index, say 5, which makes the full text "#atkattr.subname3#5#".
        result.Add(code + std::to_string(entry) + "#");
    }
    return result;
}

// Used when the attribute entry itself changes. The "sub" codes belong here too, since their first
// index is that of the entry; the sub-entry index behind it stays untouched.
List<std::string> AttributeCodes(std::string_view head) {
    return Prefixed(head, {"name", "shortname", "desc", "icon", "subname", "subshortname", "subdesc", "subicon"});
}

List<std::string> SubAttributeCodes(std::string_view head) {
    return Prefixed(head, {"subname", "subshortname", "subdesc", "subicon"});
}

List<std::string> ResearchItemCodes() {
    return Prefixed("#researchitem.", {"name", "shortname", "desc", "icon", "quantity"});
}

// The faction codes that take a second faction index. They are also part of FactionCodes, which
// covers their first index, so a new pair code has to be added to both lists.
const List<std::string>& FactionPairCodes() {
    static const List<std::string> codes =
        Prefixed("#faction.", {"sympathy", "isympathy", "benefit", "shortbenefit", "benefitdesc", "iconbenefit"});
    return codes;
}

/// The code texts that a change of `type` rewrites, with the number of entries (or sub-entries) there are now.
struct Codes {
    List<std::string> texts;
    int count = 0;
    /// Whether the rewrite goes by the sub-entry's index.
    bool bySubEntry = false;
};

// Used as a cheap test before any code lists are built or counts are fetched, so texts without
// codes of the kind cost one search.
bool Contains(const std::string& text, std::string_view guard) {
    return text.find(guard) != std::string::npos;
}

// An empty result means either that the text has no such codes or that the kind isn't handled
// here; callers do nothing in both cases. Factions also end up in the default branch, so they must
// be dealt with before this is reached.
std::optional<Codes> SpecialCodesOf(const std::string& text, QarnDataType type, int index, int index2) {
    // A negative index2 means that the entry itself changed. From 0 up, it is the sub-entry within
    // entry `index` that changed.
    const bool sub = index2 >= 0;
    switch (type) {
        case QarnDataType::LogText:
            if (!Contains(text, "#logtext")) {
                return std::nullopt;
            }
            // This code has no suffix, so the header alone is the code text and a full code reads
            // like "#logtext4#".
            return Codes{{"#logtext"}, Qarn::Count(type)};
        case QarnDataType::Quest:
            if (!Contains(text, "#quest.")) {
                return std::nullopt;
            }
            return Codes{Prefixed("#quest.", {"name", "shortname", "desc", "icon", "type", "shorttype", "typedesc",
                                              "icontype", "text"}),
                         Qarn::Count(type)};
        case QarnDataType::AttackAttributes:
        case QarnDataType::DefenceAttributes: {
            const bool attack = type == QarnDataType::AttackAttributes;
            const std::string_view head = attack ? "#atkattr." : "#defattr.";
            if (!Contains(text, head)) {
                return std::nullopt;
            }
            if (!sub) {
                return Codes{AttributeCodes(head), Qarn::Count(type)};
            }
            const int count = attack ? Qarn::AttackAttributes()->AttributeCount(index)
                                     : Qarn::DefenceAttributes()->AttributeCount(index);
            return Codes{OfEntry(SubAttributeCodes(head), index), count, true};
        }
        case QarnDataType::ResearchTree: {
            if (!Contains(text, "#researchtree.") && !Contains(text, "#researchitem.")) {
                return std::nullopt;
            }
            if (!sub) {
                auto codes = Prefixed("#researchtree.", {"name", "shortname", "desc", "icon", "type", "shorttype",
                                                         "typedesc", "icontype"});
                // Item codes start with the index of their tree, so they have to follow when a
                // tree moves.
                codes.AddRange(ResearchItemCodes());
                return Codes{codes, Qarn::Count(type)};
            }
            // Only the items of tree `index` are affected. The tree's index is fixed into each
            // code text, and the count is that of its items.
            return Codes{OfEntry(ResearchItemCodes(), index), Qarn::ResearchTrees()->ItemCount(index), true};
        }
        default:
            return std::nullopt;
    }
}

// For kinds in the table index2 plays no part: bySubEntry stays false, and the rewrite goes by
// `index`.
std::optional<Codes> CodesOf(const std::string& text, QarnDataType type, int index, int index2) {
    if (const HeadedKind* kind = HeadedKindOf(type)) {
        if (!Contains(text, kind->head)) {
            return std::nullopt;
        }
        return Codes{Prefixed(kind->head, kind->suffixes), Qarn::Count(type)};
    }
    return SpecialCodesOf(text, type, index, index2);
}

bool MentionsFactions(const std::string& text) {
    return Contains(text, "#faction.");
}

const List<std::string>& FactionCodes() {
    static const List<std::string> codes =
        Prefixed("#faction.", {"name", "shortname", "desc", "icon", "sympathy", "isympathy", "benefit", "shortbenefit",
                               "benefitdesc", "iconbenefit"});
    return codes;
}

/// Replaces every occurrence, left to right, without searching what was put in.
void ReplaceEvery(std::string& text, const std::string& from, const std::string& to) {
    text = Text::Replace(std::move(text), from, to);
}

/// Puts `second` for every `first` and `first` for every `second` in one pass, left to right. Going through a
/// placeholder text instead would also rewrite any text that happened to read like the placeholder.
void TradeEvery(std::string& text, const std::string& first, const std::string& second) {
    std::string traded;
    traded.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        // Both texts must be non-empty, or `at` would stop advancing; codes made by Coded always
        // end in "#". Near the end of the text compare sees a shorter piece, which simply doesn't
        // match.
        if (text.compare(at, first.size(), first) == 0) {
            traded += second;
            at += first.size();
        } else if (text.compare(at, second.size(), second) == 0) {
            traded += first;
            at += second.size();
        } else {
            traded += text[at++];
        }
    }
    text = std::move(traded);
}

std::string Coded(const std::string& code, int index) {
    return code + std::to_string(index) + "#";
}

}  // namespace

void DataHelper::DoRemoveFromString(std::string& text, const List<std::string>& code, int index, int count) {
    for (const std::string& each : code) {
        // Codes of the removed entry are pointed at entry 0 first, before its index is taken over
        // by the next one. The later ones then move down in ascending order, each into an index
        // already vacated; in descending order a code would be shifted repeatedly. With index 2
        // and count 4: 2 becomes 0, 3 becomes 2, 4 becomes 3.
        ReplaceEvery(text, Coded(each, index), Coded(each, 0));
        // The bound includes `count`, so if the count is taken after the removal, the former last
        // index is still shifted.
        for (int later = index + 1; later <= count; ++later) {
            ReplaceEvery(text, Coded(each, later), Coded(each, later - 1));
        }
    }
}

void DataHelper::DoRemoveFromString(std::string& text, const std::string& header, const List<std::string>& code,
                                    int index, int count) {
    DoRemoveFromString(text, Prefixed(header, code), index, count);
}

void DataHelper::DoSwapInString(std::string& text, const List<std::string>& code, int index, int index2) {
    for (const std::string& each : code) {
        // Here index2 is the other position of the swap, unlike in SwapInString, where it is a
        // sub-entry.
        TradeEvery(text, Coded(each, index), Coded(each, index2));
    }
}

void DataHelper::DoSwapInString(std::string& text, const std::string& header, const List<std::string>& code, int index,
                                int index2) {
    DoSwapInString(text, Prefixed(header, code), index, index2);
}

// Expects the exact header with its "#" and closing dot ("#logtext" has no dot), and gives None
// for anything else. Both research headers lead to ResearchTree, as trees and items share that
// type.
QarnDataType DataHelper::KindOfTextCode(std::string_view header) {
    for (const HeadedKind& kind : HeadedKinds()) {
        if (kind.head == header) {
            return kind.type;
        }
    }
    using T = QarnDataType;
    static constexpr std::pair<std::string_view, QarnDataType> special[] = {
        {"#logtext", T::LogText},
        {"#quest.", T::Quest},
        {"#researchtree.", T::ResearchTree},
        {"#researchitem.", T::ResearchTree},
        {"#atkattr.", T::AttackAttributes},
        {"#defattr.", T::DefenceAttributes},
        {"#faction.", T::Faction},
    };
    for (const auto& [head, type] : special) {
        if (head == header) {
            return type;
        }
    }
    return T::None;
}

// The codes of a pair of factions carry the second faction after the first "#": each first faction's codes are
// rewritten by the second index too.

void DataHelper::RemoveFromString(std::string& text, QarnDataType type, int index, int index2) {
    if (type == QarnDataType::Faction) {
        if (!MentionsFactions(text)) {
            return;
        }
        const int count = Qarn::Count(type);
        DoRemoveFromString(text, FactionCodes(), index, count);
        // Runs after the first indices were rewritten, so `first` goes over the new numbering.
        // Removing faction 3 of a larger set turns "#faction.sympathy3#5#" into
        // "#faction.sympathy0#5#" and here into "#faction.sympathy0#4#".
        for (int first = 0; first < count; ++first) {
            DoRemoveFromString(text, OfEntry(FactionPairCodes(), first), index, count);
        }
        return;
    }
    if (const auto codes = CodesOf(text, type, index, index2)) {
        // For a sub-entry the parent's index is already part of the texts, so only index2 is
        // shifted.
        DoRemoveFromString(text, codes->texts, codes->bySubEntry ? index2 : index, codes->count);
    }
}

void DataHelper::SwapInString(std::string& text, QarnDataType type, bool down, int index, int index2) {
    if (type == QarnDataType::Faction) {
        if (!MentionsFactions(text)) {
            return;
        }
        // The neighbour isn't checked against the range, so the caller must only ask for moves
        // that have one; moving entry 0 up would give partner -1.
        const int partner = down ? index + 1 : index - 1;
        DoSwapInString(text, FactionCodes(), index, partner);
        // Any faction can stand first in a pair, so all are visited. Swapping 1 and 2 turns
        // "#faction.sympathy1#2#" into "#faction.sympathy2#2#" above and into
        // "#faction.sympathy2#1#" here.
        for (int first = 0; first < Qarn::Count(type); ++first) {
            DoSwapInString(text, OfEntry(FactionPairCodes(), first), index, partner);
        }
        return;
    }
    if (const auto codes = CodesOf(text, type, index, index2)) {
        // The index that moves, either the entry's or the sub-entry's; its neighbour is counted
        // from the same level.
        const int position = codes->bySubEntry ? index2 : index;
        DoSwapInString(text, codes->texts, position, down ? position + 1 : position - 1);
    }
}

}  // namespace QarnFramework
