/*
 * Describes what factions, their benefits and their sympathies store, and puts faction texts into
 * other texts. `ReplaceFactionTexts` and `ReplaceFactionTextsEmpty` share one scanner,
 * `ReplaceCodes`, and differ in the callback that turns a code's number into text: one looks up
 * the faction's text, the other gives nothing. `GetFactionText` in turn fills in the name,
 * description and icon through `ReplaceEvery`. The work is done on copies, so the stored texts
 * keep their codes.
 */
#include "framework/journal/factions/faction_setting.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(FactionText, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_MEANS(text, "The text in each language.");
}

QARN_CLASS(FactionSetting, BaseLanguageData) {
    QARN_STORED_WITH(benefits, Per(QarnDataType::FactionBenefit));
    QARN_STORED(changeKill, changeItem, changeMoney, phaseStartAsset, phaseEndAsset, factionText);
    QARN_MEANS(changeKill,
               "How much its sympathy for a faction changes when that faction kills one of its members, added to the "
               "member's own change.");
    QARN_MEANS(changeItem,
               "How much its sympathy for a faction changes when that faction steals an item from one of its members, "
               "added to the item's own change.");
    QARN_MEANS(changeMoney,
               "How much its sympathy for a faction changes when that faction steals money from one of its members.");
    QARN_MEANS(benefits,
               "Which faction benefits it grants; the first whose sympathy range holds the sympathy applies.");
    QARN_MEANS(phaseStartAsset, "The event run as its phase starts in phase battles.");
    QARN_MEANS(phaseEndAsset, "The event run as its phase ends in phase battles.");
    QARN_MEANS(factionText,
               "Texts that %ft codes put into other texts, %ft0 for the first; %n, %d and %i give the faction's name, "
               "description and icon.");
}

QARN_CLASS(FactionSympathy, BaseData) {
    QARN_STORED_WITH(sympathy, Per(QarnDataType::Faction));
    QARN_MEANS(sympathy, "The faction's sympathy toward each faction; below 0 the two are enemies.");
}

QARN_CLASS(FactionBenefit, BaseLanguageData) {
    QARN_STORED(min, max, buyMod, sellMod);
    QARN_MEANS(min, "The lowest sympathy, of the shop's faction toward the player's, at which the benefit applies.");
    QARN_MEANS(max, "The highest sympathy at which the benefit applies.");
    QARN_MEANS(buyMod,
               "While the benefit applies, the prices the player pays in the faction's shops are multiplied by this, "
               "unless the shop has its own buy price modifier.");
    QARN_MEANS(sellMod,
               "While the benefit applies, what the faction's shops pay the player is multiplied by this, unless the "
               "shop has its own sell price modifier.");
}

FactionSetting::FactionSetting() = default;

FactionSetting::FactionSetting(const std::string& name) : BaseLanguageData(name) {}

void FactionSetting::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    // Older data held the event assets themselves under the same keys.
    phaseStartAsset->Upgrade(data, "phaseStartAsset");
    phaseEndAsset->Upgrade(data, "phaseEndAsset");
}

std::string FactionSetting::GetIconTextCode() {
    return "#faction.icon" + std::to_string(RealID()) + "#";
}

std::string FactionBenefit::GetIconTextCode() {
    return "#factionbenefit.icon" + std::to_string(RealID()) + "#";
}

// Gives one 0 for each faction known at this moment; the length does not follow factions that are
// added later.
FactionSympathy::FactionSympathy() : sympathy(List<float>::Filled(Qarn::Factions()->Count(), 0.0f)) {}

std::string FactionSetting::GetFactionText(int index) {
    // A number without a text gives an empty string, so `ReplaceFactionTexts` removes that code
    // instead of showing it.
    if (!factionText.HasIndex(index)) {
        return {};
    }
    std::string text = factionText[index]->text.GetOr(CurrentLanguage());
    // The passes run one after another over the same string, so a `%d` that comes in with the name
    // is filled in by the next pass, while a `%n` that comes in with the description stays as
    // written.
    ReplaceEvery(text, "%n", GetName());
    ReplaceEvery(text, "%d", GetDescription());
    ReplaceEvery(text, "%i", GetIconTextCode());
    return text;
}

std::string FactionSetting::ReplaceFactionTexts(const std::string& text) {
    return ReplaceCodes(text, [this](int index) { return GetFactionText(index); });
}

std::string FactionSetting::ReplaceFactionTextsEmpty(const std::string& text) {
    return ReplaceCodes(text, [](int) { return std::string(); });
}

// The codes are read from left to right up to the first one whose number does not read, and every occurrence of a
// code read is replaced, also after that one. What replaces a code is not searched again: a faction text that holds
// its own code would otherwise be replaced for ever.
std::string FactionSetting::ReplaceCodes(const std::string& text, FunctionRef<std::string(int)> replacement) {
    if (text.find("%ft") == std::string::npos) {
        return text;
    }
    struct FoundCode {
        std::string typed;
        int index;
    };
    List<FoundCode> found;
    for (int search = 0;;) {
        const int position = Text::IndexOf(text, "%ft", search);
        const int index = position < 0 ? TextHelper::kNoCode : TextHelper::NextSpecial(text, "%ft", position, "%");
        if (index == TextHelper::kNoCode) {
            break;
        }
        // Takes the code as typed, up to its closing `%`. In `A %ft0% B` the code starts at 2 and
        // ends at 6, so 5 characters are kept and the next search starts at 7.
        const int end = Text::IndexOf(text, "%", position + 3);
        found.Add({text.substr(position, end - position + 1), index});
        search = end + 1;
    }
    std::string result;
    std::size_t from = 0;
    // This second pass reads the unchanged input, with `from` marking the first character not yet
    // copied. In `%ft0% %ftx% %ft0%` the first pass stops at `%ftx%`, yet both `%ft0%` are
    // replaced here and `%ftx%` stays as it is.
    for (std::size_t at = text.find("%ft"); at != std::string::npos; at = text.find("%ft", at)) {
        int index = TextHelper::kNoCode;
        std::size_t length = 0;
        for (const auto& candidate : found) {
            // The closing `%` is part of the comparison, so `%ft1%` does not match the start of
            // `%ft12%`. A code typed twice can be in the list twice with the same number, so the
            // first match will do.
            if (text.compare(at, candidate.typed.size(), candidate.typed) == 0) {
                index = candidate.index;
                length = candidate.typed.size();
                break;
            }
        }
        if (length == 0) {
            // Moves past the `%ft` so that the search does not find it again. `from` stays where
            // it is, so the skipped characters are copied with the next stretch.
            at += 3;
            continue;
        }
        result += text.substr(from, at - from) + replacement(index);
        from = at = at + length;
    }
    return result + text.substr(from);
}

void FactionSetting::ReplaceEvery(std::string& text, std::string_view code, const std::string& replacement) {
    // The search goes on behind the inserted text, so a replacement that contains `code` itself
    // cannot loop. A `%n` at position 0 that becomes `%n2` lets the search resume at 3.
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + replacement.size())) {
        text.replace(at, code.size(), replacement);
    }
}

}  // namespace QarnFramework
