/*
 * Turns the state of one research item into labels for a HUD or menu: a bar of its count, a bar of
 * its progress, or a text whose codes are filled in. For the text, the item and type codes are
 * replaced first, then the progress codes, then the quantity, and the bare `%` for the costs last.
 * The replacing functions stand on their own and only read the item, so other callers can use them
 * for their own texts.
 */
#include "framework/journal/research/research_item_display.h"

#include "framework/core/qarn.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/value_bar.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(ResearchItemDisplay, BaseData) {
    QARN_STORED(type, informationText, bar);
    QARN_MEANS(type,
               "What is shown: a bar of how often the item was researched (against its limit, if it has one), a bar "
               "of its progress against its duration, or `informationText`.");
    QARN_MEANS(informationText,
               "With the Information `type`, the text: the item's and its type's name codes (`%n`, `%tn` and the "
               "like), progress codes (`%p`, `%pm`, `%c`, `%cm`), and `%` its costs.");
    QARN_MEANS(bar, "With the bar `type`s, the bar drawn; without one, nothing is shown.");
}

namespace {

std::string FormatResearchCount(int value) {
    return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(value);
}

}  // namespace

// Counts use the number format of the text display settings, while progress and duration have
// fixed formats in which the digit of the code gives the decimals: `%p` none, `%p1` one, `%p2`
// two.
std::string ReplaceResearchProgressCodes(std::string text, Ref<ResearchItem> item) {
    auto setting = item->Setting();
    const float duration = item->DurationValue();
    const float progress = item->ProgressValue();
    // Without a limit `%cm` becomes empty, so at a count of 2 the text `%c/%cm` ends up as `2/`,
    // and with a limit of 3 as `2/3`.
    const std::string limit = setting->IsResearchTimeLimited() ? FormatResearchCount(setting->ResearchTimes()) : "";
    // Keep longer codes ahead of those they begin with. Were `%p` replaced first, at a progress of
    // 3, `%pm2` would turn into `3m2`.
    return Text::Replace(std::move(text), {{"%pm2", FormatNumber(duration, "0.00")},
                                           {"%pm1", FormatNumber(duration, "0.0")},
                                           {"%pm", FormatNumber(duration, "0")},
                                           {"%p2", FormatNumber(progress, "0.00")},
                                           {"%p1", FormatNumber(progress, "0.0")},
                                           {"%p", FormatNumber(progress, "0")},
                                           {"%cm", limit},
                                           {"%c", FormatResearchCount(item->ResearchCount())}});
}

std::string ReplaceResearchItemCodes(std::string text, Ref<ResearchItem> item, Ref<Combatant> combatant, bool withCosts,
                                     bool withQuantity) {
    auto setting = item->Setting();
    auto type = item->GetTypeContent();
    // Calls the given getter on the type's content, or gives an empty text for an item without
    // one, so the type codes vanish instead of staying visible.
    const auto typeText = [&](auto member) { return type ? ((*type).*member)() : std::string(); };
    text = Text::Replace(std::move(text), {{"%tn", typeText(&IContentSimple::GetName)},
                                           {"%tsn", typeText(&IContentSimple::GetShortName)},
                                           {"%td", typeText(&IContentSimple::GetDescription)},
                                           {"%ti", typeText(&IContentSimple::GetIconTextCode)},
                                           {"%n", setting->GetName()},
                                           {"%sn", setting->GetShortName()},
                                           {"%d", setting->GetDescription()},
                                           {"%i", item->GetIconTextCode()}});
    text = ReplaceResearchProgressCodes(std::move(text), item);
    if (withQuantity) {
        text = Text::Replace(std::move(text), "%q", setting->GetItemQuantityText());
    }
    // Must stay the last step, because every other code begins with `%` too and would be broken by
    // it. Without `withCosts` a bare `%` is left in the text. The combatant matters only here, for
    // whom the costs are written.
    return withCosts ? Text::Replace(std::move(text), "%", setting->GetCostString(combatant)) : text;
}

void ResearchItemDisplay::CreateLabel(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect bounds,
                                      Ref<ResearchItem> item, Ref<Combatant> combatant) {
    switch (type) {
        case HUDResearchItemType::ResearchCount: {
            const float count = static_cast<float>(item->ResearchCount());
            auto setting = item->Setting();
            // Without a limit the count is its own maximum, so after 4 researches the bar stands
            // at 4 of 4. With a limit of 4, one research gives 1 of 4.
            const float maximum =
                setting->IsResearchTimeLimited() ? static_cast<float>(setting->ResearchTimes()) : count;
            CreateBar(labels, bounds, count, 0, maximum);
            break;
        }
        case HUDResearchItemType::Progress:
            // The maximum is the duration last computed by the item, which is 0 for an item that
            // has none.
            CreateBar(labels, bounds, item->ProgressValue(), 0, item->DurationValue());
            break;
        case HUDResearchItemType::Information: {
            if (!informationText) {
                break;
            }
            std::string text = ReplaceResearchItemCodes(informationText->Current(), item, combatant,
                                                        /*withCosts=*/true);
            // The special codes are replaced after the item's, so those that came in with a name
            // or description are handled as well.
            labels.AddRange(informationText->LayOut(box, TextHelper::ReplaceSpecials(text), bounds));
            break;
        }
    }
}

// Serves both bar types; with no bar set, the labels stay as they are.
void ResearchItemDisplay::CreateBar(List<Ref<BaseLabel>>& labels, Rect bounds, float value, float minValue,
                                    float maxValue) {
    if (bar) {
        bar->Create(labels, bounds, value, value, minValue, maxValue);
    }
}

}  // namespace QarnFramework
