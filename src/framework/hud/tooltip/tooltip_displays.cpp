/*
 * Turns the content of a tooltip into labels, either a text with its codes filled in or a
 * durability bar. For the text, CreateLabels runs several passes over one string: type codes,
 * codes of the content's kind, shortcut codes, the icon, names and the bare "%", and finally
 * variables, after which LayOutInformation makes the labels. The order of the passes matters,
 * because short codes are the beginnings of longer ones. The editor methods use a sample item and
 * fixed numbers instead of real content.
 */
#include "framework/hud/tooltip/tooltip_displays.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/group/group.h"
#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/text/multi_content.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/shortcut_codes.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/value_bar.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/text_format.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(InformationTooltipHUD, BaseData) {
    QARN_STORED(noEffectTimeText, useTooltipVariables, infoText);
    QARN_MEANS(noEffectTimeText, "What \"%rt\" shows for a status effect that does not run out.");
    QARN_MEANS(useTooltipVariables,
               "Variable codes take the variables of what the tooltip describes instead of the game's.");
    QARN_MEANS(infoText, "The tooltip's text; codes such as \"%n\" take what it describes.");
}

QARN_CLASS(DurabilityTooltipHUD, BaseData) {
    QARN_STORED(bar);
    QARN_MEANS(bar, "How a tooltip shows the durability of the equipment it describes, as a bar.");
}

namespace {

// Indexed by the number of decimals, so an index must stay within 0 to 2.
const char* const kDecimals[] = {"0", "0.0", "0.00"};

std::string IntText(int value) {
    return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(value);
}

// Null when there is no active group, so callers must cope with having no combatant.
Ref<Combatant> ActiveLeader() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

using Codes = ReplacedCodes;

/// The codes of the kind of content, in the order in which they are replaced.
Codes KindCodes(Ref<IContentSimple> tooltip, Ref<Combatant> combatant, const std::string& noEffectTimeText) {
    // Each cast is tried only when the ones before it failed, so at most one of the four
    // references is set. The code below relies on that to fill one group of codes and blank the
    // others.
    auto ability = AbilityShortcut::GetAbilityShortcut(As<Managed>(tooltip));
    auto equipment = ability ? Ref<EquipShortcut>() : As<EquipShortcut>(tooltip);
    auto effect = ability || equipment ? Ref<StatusEffect>() : As<StatusEffect>(tooltip);
    auto research = ability || equipment || effect ? Ref<ResearchItem>() : As<ResearchItem>(tooltip);

    Codes codes;
    const bool useCount = ability && ability->HasUseCount();
    // Codes that do not fit the content are still added, with an empty text. Left out, they would
    // stay in the template and the later pass for the bare "%" would replace their first
    // character, leaving stray letters behind.
    codes.Add({"%muc", useCount ? IntText(ability->MaxUseCount()) : ""});
    // "%uc2" must come before "%uc", or the shorter code would match inside it and leave a "2" in
    // the text. The same rule orders the other codes in this list.
    codes.Add({"%uc2", useCount ? IntText(ability->UseCount()) : ""});
    codes.Add({"%uc", ability ? ability->GetUseCostText(ActiveLeader()) : ""});
    if (ability) {
        AddLevelPointCodes(codes, ability.Get());
    } else {
        // Also called for effects, research and other content, in which case the pointer is null.
        AddLevelPointCodes(codes, equipment.Get());
    }
    // `durable` guards both reads of `equipment`, which is null for other kinds of content.
    const bool durable = equipment && equipment->UseDurability();
    AddDecimalCodes(codes, "%md", durable, durable ? equipment->GetMaxDurability(combatant) : 0);
    AddDecimalCodes(codes, "%ed", durable, durable ? equipment->Durability() : 0);
    const int stacked = effect ? effect->GetStackedCount() : 0;
    // "%sc2" stays empty below two stacks, while "%sc" always gives the count of an effect. One
    // stack gives "" and "1"; three stacks give "3" for both.
    codes.Add({"%sc2", effect && stacked >= 2 ? IntText(stacked) : ""});
    codes.Add({"%sc", effect ? IntText(stacked) : ""});
    codes.Add({"%rt2", effect ? effect->RemainingTimeHUD(2, noEffectTimeText) : ""});
    codes.Add({"%rt1", effect ? effect->RemainingTimeHUD(1, noEffectTimeText) : ""});
    codes.Add({"%rt", effect ? effect->RemainingTimeHUD(0, noEffectTimeText) : ""});
    // The duration comes before the progress because "%p" is the beginning of "%pm".
    AddDecimalCodes(codes, "%pm", !research.IsNull(), research ? research->DurationValue() : 0);
    AddDecimalCodes(codes, "%p", !research.IsNull(), research ? research->ProgressValue() : 0);
    const bool limited = research && research->Setting()->IsResearchTimeLimited();
    // The limit exists only for research that can be done a limited number of times; otherwise
    // "%cm" is blank while "%c" still shows the count.
    codes.Add({"%cm", limited ? IntText(research->Setting()->ResearchTimes()) : ""});
    codes.Add({"%c", research ? IntText(research->ResearchCount()) : ""});
    return codes;
}

/// Prices and reuse times of a shortcut, or empty codes for any other content.
Codes ShortcutCodes(Ref<IContentSimple> tooltip, Ref<Combatant> combatant) {
    auto shortcut = As<IShortcut>(tooltip);
    Codes codes;
    // Content that is not wrapped by a shop is priced in currency 0. If no currency is found for
    // the ID, `price` falls back to a plain number.
    int currencyID = 0;
    if (auto wrapper = As<ShopWrapperShortcut>(tooltip)) {
        currencyID = wrapper->CurrencyID();
    }
    auto currency = Qarn::Currencies()->Get(currencyID);
    auto price = [&](int value) { return currency ? currency->FormatQuantity(value) : IntText(value); };
    // At least one piece is counted, so a quantity of zero or less shows the single price as the
    // total. With a price of 50 and a quantity of 3, "%tbp" gives 150 and "%bp" gives 50.
    const int quantity = shortcut ? std::max(shortcut->Quantity(), 1) : 1;
    const int buy = shortcut ? shortcut->BuyPrice(combatant) : 0;
    const int sell = shortcut ? shortcut->SellPrice(combatant) : 0;
    codes.Add({"%tbp", shortcut ? price(buy * quantity) : ""});
    codes.Add({"%bp", shortcut ? price(buy) : ""});
    codes.Add({"%tsp", shortcut ? price(sell * quantity) : ""});
    codes.Add({"%sp", shortcut ? price(sell) : ""});

    auto reuse = shortcut ? As<IReuseTime>(tooltip) : nullptr;
    if (!reuse) {
        // Content without a reuse time gets blanks for all six codes, again with the longer code
        // before the shorter.
        for (const char* code : {"%mr2", "%mr1", "%mr", "%r2", "%r1", "%r"}) {
            codes.Add({code, ""});
        }
    } else if (reuse->IsReuseTime(EndAfter::Time) || reuse->IsReuseTime(EndAfter::Turn)) {
        // Turns are whole, so they use the "0" format for all three codes: 3 turns read "3" for
        // "%r2" too. A time of 1.5 reads "1.50" for "%r2" and "1.5" for "%r1".
        const bool time = reuse->IsReuseTime(EndAfter::Time);
        const float maximum = std::max(reuse->GetMaxReuseTime(combatant), 0.0f);
        const float remaining = reuse->GetReuseTime(combatant);
        // Counting down from 2 adds "%mr2" and "%mr1" before "%mr", which has no suffix and would
        // otherwise match inside the other two. The second loop does the same for "%r".
        for (int decimals = 2; decimals >= 0; decimals--) {
            const std::string suffix = decimals == 0 ? "" : std::to_string(decimals);
            codes.Add({"%mr" + suffix, FormatNumber(maximum, time ? kDecimals[decimals] : "0")});
        }
        for (int decimals = 2; decimals >= 0; decimals--) {
            const std::string suffix = decimals == 0 ? "" : std::to_string(decimals);
            codes.Add({"%r" + suffix, FormatNumber(remaining, time ? kDecimals[decimals] : "0")});
        }
    } else {
        // Reuse that ends neither by time nor by turns has no maximum to show, and the shortcut
        // supplies the text for what remains.
        codes.Add({"%mr2", ""});
        codes.Add({"%mr1", ""});
        codes.Add({"%mr", ""});
        codes.Add({"%r2", reuse->GetReuseTimeText(combatant, 2)});
        codes.Add({"%r1", reuse->GetReuseTimeText(combatant, 1)});
        codes.Add({"%r", reuse->GetReuseTimeText(combatant, 0)});
    }
    return codes;
}

void ReplaceTypeCodes(std::string& text, Ref<IContentSimple> tooltip) {
    // Skips the cast and the lookup of the type content for templates that cannot need them.
    if (!Text::Contains(text, "%t")) {
        return;
    }
    auto full = As<IContent>(tooltip);
    StatusPartEntry::ReplaceContent(text, "t", full ? full->GetTypeContent() : Ref<IContentSimple>());
}

/// The icon code of a content; a content with only an icon shows it through the layout's content icon.
std::string IconCode(Ref<IContentSimple> tooltip, Ref<Texture>& contentIcon) {
    // A text code of the content's own wins over its icon texture. `contentIcon` is set only when
    // the texture is used, and "#content.icon" then refers to it in the layout. With neither, the
    // result is empty and "%i" vanishes from the text.
    std::string code = tooltip->GetIconTextCode();
    if (code.empty()) {
        if (auto icon = tooltip->GetIcon()) {
            contentIcon = icon;
            code = "#content.icon";
        }
    }
    return code;
}

List<Ref<BaseLabel>> LayOutInformation(Ref<GUIBox> box, Ref<TextHUD> text, const std::string& shown, Rect bounds,
                                       Ref<Texture> contentIcon) {
    // The layout is done by constructing the MultiContent, whose finished labels are all that is
    // kept. Without a box there is no icon size to pass on.
    auto layout = Make<MultiContent>(shown, Ref<MultiContentIcon>(), contentIcon, bounds, text->lineSpacing,
                                     text->alignment, text->vAlignment, BoxHeightAdjustment::Auto,
                                     /*oneline=*/false, TextFormat(text->textFormat),
                                     box ? box->IconSize() : Ref<IconSizeSetting>());
    return layout->label;
}

}  // namespace

void InformationTooltipHUD::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older projects kept the text settings flat in this record.
    if (data->Contains<float>("lineSpacing")) {
        // The text settings read from the same record as this object. HUDTooltip::SetData relies
        // on this step when it passes in the data of a whole element.
        infoText->SetData(data);
    }
}

std::string InformationTooltipHUD::Template() const {
    return StatusPartEntry::InLanguage(infoText->text);
}

void InformationTooltipHUD::CheckTimeUpdate(bool& statusEffect, bool& reuseTime) const {
    const std::string text = Template();
    // "%rt" has to be tested first, because it also contains "%r" and would otherwise be taken for
    // a reuse time. The flags are only raised, so values set by the caller survive.
    if (Text::Contains(text, "%rt")) {
        statusEffect = true;
    } else if (Text::Contains(text, "%r")) {
        reuseTime = true;
    }
}

void InformationTooltipHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<IContentSimple> tooltip,
                                         Ref<Combatant> combatant, Rect bounds) {
    labels = List<Ref<BaseLabel>>();
    if (!tooltip) {
        return;
    }
    // Prices, durability and reuse times are asked for a combatant, so the leader steps in when
    // none is given. The result can still be null.
    if (!combatant) {
        combatant = ActiveLeader();
    }
    std::string text = Template();
    ReplaceTypeCodes(text, tooltip);
    // The kind codes go before the shortcut codes: "%r" from the second list would otherwise eat
    // the start of "%rt" from the first and leave a "t".
    ApplyCodes(text, KindCodes(tooltip, combatant, noEffectTimeText));
    ApplyCodes(text, ShortcutCodes(tooltip, combatant));
    Ref<Texture> contentIcon;
    // The icon is looked up only if the template asks for it. This comes before names and
    // descriptions are inserted, so a "%i" within those is left alone by this step.
    if (Text::Contains(text, "%i")) {
        text = Text::Replace(text, "%i", IconCode(tooltip, contentIcon));
    }
    auto full = As<IContent>(tooltip);
    // The bare "%" stands last because it begins all the other codes. It gives the content's info
    // for the combatant, or nothing if the content is not an IContent.
    text = Text::Replace(text, {{"%n", tooltip->GetName()},
                                {"%sn", tooltip->GetShortName()},
                                {"%d", tooltip->GetDescription()},
                                {"%", full ? full->GetInfo(combatant) : ""}});
    auto variables = useTooltipVariables ? VariableHandler::GetHandler(tooltip) : Qarn::Game()->Variables();
    // Content may have no variables of its own, so an empty handler takes their place and
    // ReplaceSpecials is not given null.
    if (!variables) {
        variables = Make<VariableHandler>();
    }
    // This runs after the codes are filled in, so special codes inside an inserted name or
    // description are resolved as well.
    text = TextHelper::ReplaceSpecials(text, variables);
    labels = LayOutInformation(box, infoText, text, bounds, contentIcon);
}

void InformationTooltipHUD::CreateLabelsEditor(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                               Rect bounds) {
    labels = List<Ref<BaseLabel>>();
    if (!combatant) {
        combatant = ActiveLeader();
    }
    // A sample item supplies name, icon, type and info, as the editor has no tooltip content at
    // hand.
    auto item = Make<ItemShortcut>(0, 1);
    std::string text = Template();
    ReplaceTypeCodes(text, item);
    // The numbers describe one consistent example: 10 level points between 0 and 100, hence "%rl2"
    // at 10 and "%rl" at 90, and a durability of 50 out of 100. Longer codes again precede shorter
    // ones.
    text = Text::Replace(text, {{"%ml2", "0"},
                                {"%ml", "100"},
                                {"%rl2", "10"},
                                {"%rl", "90"},
                                {"%l", "10"},
                                {"%md2", "100.00"},
                                {"%md1", "100.0"},
                                {"%md", "100"},
                                {"%ed2", "50.00"},
                                {"%ed1", "50.0"},
                                {"%ed", "50"},
                                {"%sc2", "2"},
                                {"%sc", "2"},
                                {"%rt2", "1.25"},
                                {"%rt1", "1.2"},
                                {"%rt", "1"}});
    Ref<Texture> contentIcon;
    // `contentIcon` is filled while this list is being built, and so before LayOutInformation
    // reads it further down.
    text = Text::Replace(text, {{"%n", item->GetName()},
                                {"%sn", item->GetShortName()},
                                {"%d", item->GetDescription()},
                                {"%i", IconCode(item, contentIcon)},
                                {"%", item->GetInfo(combatant)}});
    auto variables = useTooltipVariables ? VariableHandler::GetHandler(item) : Qarn::Game()->Variables();
    text = TextHelper::ReplaceSpecials(text, variables ? variables : Make<VariableHandler>());
    labels = LayOutInformation(box, infoText, text, bounds, contentIcon);
}

void DurabilityTooltipHUD::CreateLabels(Ref<GUIBox> /*box*/, List<Ref<BaseLabel>>& labels, Ref<IContentSimple> tooltip,
                                        Ref<Combatant> combatant, Rect bounds) {
    labels = List<Ref<BaseLabel>>();
    // Equipment without durability ends here with no labels, since the research branch is tried
    // only for content that is not equipment.
    if (auto equipment = As<EquipShortcut>(tooltip)) {
        if (equipment->UseDurability()) {
            const float durability = equipment->Durability();
            bar->Create(labels, bounds, durability, durability, 0, equipment->GetMaxDurability(combatant));
        }
    } else if (auto research = As<ResearchItem>(tooltip)) {
        const auto count = static_cast<float>(research->ResearchCount());
        const bool limited = research->Setting()->IsResearchTimeLimited();
        // Research without a limit uses its own count as the maximum, so the bar is full once it
        // has been done. With a limit, 2 of 5 times fills two fifths.
        const float maximum = limited ? static_cast<float>(research->Setting()->ResearchTimes()) : count;
        bar->Create(labels, bounds, count, count, 0, maximum);
    }
}

void DurabilityTooltipHUD::CreateLabelsEditor(Ref<GUIBox> /*box*/, List<Ref<BaseLabel>>& labels,
                                              Ref<Combatant> /*combatant*/, Rect bounds) {
    labels = List<Ref<BaseLabel>>();
    // A fixed 50 out of 100 shows the preview bar half full, in line with the durability numbers
    // in the text preview.
    bar->Create(labels, bounds, 50, 50, 0, 100);
}

}  // namespace QarnFramework
