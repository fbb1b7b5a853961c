/*
 * Turns game data such as shortcuts, combatants, research items and buttons into the choices that
 * boxes show. The `GetChoiceContentFor...` methods collect the texts of their object in a
 * `ContentLayoutValues`, `Build` makes the choice that `type` asks for, and `Finish` adds the info
 * text and then the skin. Custom templates are taken in the game's current language and filled in
 * by `GetText` and `GetInfo`, where the order of replacement matters. Research items fill in codes
 * of their own before that. `TitleContentLayout` does the same for titles with fewer codes.
 */
#include "framework/gui/choices/content_layout.h"

#include "engine/gui/display_content.h"
#include "engine/scene/engine_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/content.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_skin.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/text/quantity_text.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {

QARN_CLASS(ContentLayout, BaseData) {
    QARN_STORED(type);
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(removeEmptyLines, infoType, hideEmptyInfo);
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED(infoRemoveEmptyLines, customSkin);
    QARN_MEANS(type, "What the entry shows of its content: its name, its icon, both, `text`, or nothing.");
    QARN_MEANS(text,
               "The entry's own text in each language, with the custom kind: \"%n\" the name, \"%d\" the description, "
               "\"%i\" the icon, \"%tn\" the type's name, \"%q\" the quantity, \"%bp\" and \"%sp\" the prices, "
               "\"%lvl\" the level, \"%uc\" the use costs, \"%r\" the reuse time, \"%\" the information.");
    QARN_MEANS(removeEmptyLines, "Lines of `text` that come out empty are taken out.");
    QARN_MEANS(infoType,
               "What the entry shows beside its text: nothing, its information (quantity, price and the like), its "
               "level-up cost, or `infoText`.");
    QARN_MEANS(hideEmptyInfo, "An `infoText` whose codes have nothing to show is left out as a whole.");
    QARN_MEANS(infoText,
               "The entry's own information text in each language, with the custom kind, with the codes of `text`.");
    QARN_MEANS(infoRemoveEmptyLines, "Lines of `infoText` that come out empty are taken out.");
    QARN_MEANS(customSkin, "A skin of its own that the entries are drawn with.");
}

QARN_CLASS(TitleContentLayout, ContentLayout) {
    QARN_STORED(titleType);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_MEANS(titleType,
               "What the entry's title shows of its content: its name, its icon, both, `title`, or nothing.");
    QARN_MEANS(title,
               "The title's own text in each language, with the custom kind: \"%n\" the name, \"%sn\" the short name, "
               "\"%d\" the description, \"%i\" the icon.");
}

namespace {

// A language without an entry gives an empty text, so a template missing in one language shows
// nothing there.
std::string InCurrentLanguage(const List<std::string>& texts) {
    const int language = Qarn::Game()->Language();
    return texts.HasIndex(language) ? texts[language] : std::string();
}

/// Takes out the lines that hold only white space, every carriage return and the white space at the end.
std::string WithoutEmptyLines(const std::string& text) {
    // Carriage returns go first, so that a line ending in "\r\n" is not kept for its "\r". The
    // text "A\r\n \nB\n" is split into "A", " ", "B" and "", and comes out as "A\nB".
    const List<std::string> lines = Text::Split(Text::Replace(text, "\r", ""), '\n');
    List<std::string> kept;
    for (int i = 0; i < lines.Count(); i++) {
        // The last line is kept even if it is blank; the trim at the end takes it off.
        if (i == lines.Count() - 1 || !Text::Trim(lines[i]).empty()) {
            kept.Add(lines[i]);
        }
    }
    return Text::TrimEnd(Text::Join(kept, "\n"));
}

// The codes are replaced by nothing when there is no combatant or the content has no reuse time,
// so they never stay visible.
void ReplaceReuseTimes(std::string& text, Ref<Combatant> combatant, Ref<Managed> content) {
    const auto reuse = As<IReuseTime>(content);
    const bool shown = combatant && reuse;
    // The numbered codes go first. If "%r" were replaced before them, a time of 5 would turn "%r2"
    // into "52".
    text = Text::Replace(text, {{"%r2", shown ? reuse->GetReuseTimeText(combatant, 2) : ""},
                                {"%r1", shown ? reuse->GetReuseTimeText(combatant, 1) : ""},
                                {"%r", shown ? reuse->GetReuseTimeText(combatant, 0) : ""}});
}

void FillNames(ContentLayoutValues& values, Ref<IContentSimple> content) {
    values.name = content->GetName();
    values.shortName = content->GetShortName();
    values.description = content->GetDescription();
    values.icon = content->GetIconTextCode();
}

// Content without a type leaves the type texts empty, and their codes then vanish from the
// template.
void FillType(ContentLayoutValues& values, Ref<IContent> content) {
    if (auto type = content ? content->GetTypeContent() : nullptr) {
        values.typeName = type->GetName();
        values.typeShortName = type->GetShortName();
        values.typeDescription = type->GetDescription();
        values.typeIcon = type->GetIconTextCode();
    }
}

// Null while no group is active; callers pass it on, so the values must be built without a
// combatant too.
Ref<Combatant> GroupLeader() {
    const auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : nullptr;
}

// Each kind of shortcut reaches its level differently, and kinds not listed here have none and
// give an empty text.
std::string LevelTextOf(Ref<IShortcut> shortcut) {
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return ability->LevelFormatted();
    }
    if (auto equipment = As<EquipShortcut>(shortcut)) {
        return equipment->LevelFormatted();
    }
    if (auto leaf = As<AbilityLeafShortcut>(shortcut)) {
        return leaf->Shortcut() ? leaf->Shortcut()->LevelFormatted() : std::string();
    }
    if (auto shown = As<CombatantShortcut>(shortcut)) {
        return shown->Combatant() ? shown->Combatant()->Status()->LevelFormatted() : std::string();
    }
    if (auto wrapper = As<ShopWrapperShortcut>(shortcut)) {
        const auto wrapped = wrapper->Shortcut();
        // Looks through one wrapper only. A wrapper inside a wrapper gives an empty text, which
        // also keeps the recursion from going deeper.
        return wrapped && !Is<ShopWrapperShortcut>(wrapped) ? LevelTextOf(wrapped) : std::string();
    }
    return {};
}

std::string LevelUpCostOf(Ref<IShortcut> shortcut, Ref<Combatant> combatant) {
    const auto cost = As<ILevelUpCostText>(shortcut);
    return cost ? cost->GetLevelUpCostString(combatant) : std::string();
}

// The shortcut must be set, while the combatant may be null if no group is active. All values are
// collected here, whether or not the template uses them.
ContentLayoutValues ShortcutValues(Ref<IShortcut> shortcut, Ref<Combatant> combatant) {
    ContentLayoutValues values;
    FillNames(values, shortcut);
    FillType(values, shortcut);
    const auto wrapper = As<ShopWrapperShortcut>(shortcut);
    // Only shop wrappers name their currency; the other shortcuts are priced in currency 0.
    const auto currency = Qarn::Currencies()->Get(wrapper ? wrapper->CurrencyID() : 0);
    values.level = LevelTextOf(shortcut);
    values.levelInfo = LevelUpCostOf(shortcut, combatant);
    if (auto costs = As<IUseCostDisplay>(shortcut)) {
        values.useCost = costs->GetUseCostText(combatant);
    }
    values.quantity = Qarn::InventorySettings()->quantityText->GetText(shortcut);
    const int buyPrice = shortcut->BuyPrice(combatant);
    const int sellPrice = shortcut->SellPrice(combatant);
    // A quantity below 1 counts as one unit, so the total is never less than the single price
    // suggests: a price of 50 gives 150 for three units and 50 for a quantity of 0.
    const int units = Math::Max(shortcut->Quantity(), 1);
    // Without the currency the four price texts stay empty, and `hideEmptyInfo` can then hide the
    // info that uses them.
    if (currency) {
        values.buyPrice = currency->FormatQuantity(buyPrice);
        values.sellPrice = currency->FormatQuantity(sellPrice);
        values.totalBuyPrice = currency->FormatQuantity(buyPrice * units);
        values.totalSellPrice = currency->FormatQuantity(sellPrice * units);
    }
    values.info = shortcut->GetInfo(combatant);
    return values;
}

}  // namespace

// The order runs from the richest kind to the plainest. An object that is several of these is
// handled by the first match, so moving the simple content up would cost shortcuts and combatants
// their level, price and cost texts.
Ref<ChoiceContent> ContentLayout::GetChoiceContentForObject(Ref<Managed> object) {
    if (auto shortcut = As<IShortcut>(object)) {
        return GetChoiceContentForShortcut(shortcut, GroupLeader());
    }
    if (auto combatant = As<Combatant>(object)) {
        return GetChoiceContentForCombatant(combatant);
    }
    if (auto content = As<IContent>(object)) {
        return GetChoiceContentForContent(content, GroupLeader());
    }
    if (auto simple = As<IContentSimple>(object)) {
        return GetChoiceContentForSimple(simple);
    }
    // Scene objects and their components are shown by name.
    const auto named = As<EngineObject>(object);
    // An object of none of these kinds still gives a choice, with an empty name.
    return GetChoiceContentForName(named ? named->Name() : std::string());
}

// Icons reach the choice in two ways: the icon and combined kinds pass the image itself, while the
// custom kind gets it through the icon's text code in the template.
Ref<ChoiceContent> ContentLayout::Build(const ContentLayoutValues& values, Ref<Combatant> combatant,
                                        Ref<Managed> content, Ref<DisplayContent> ownContent, Ref<Texture> icon) {
    Ref<DisplayContent> shown;
    switch (type) {
        case ContentLayoutType::Text:
            shown = Make<DisplayContent>(values.name);
            break;
        case ContentLayoutType::Icon:
            shown = Make<DisplayContent>("", icon);
            break;
        case ContentLayoutType::Both:
            // The object's own content is preferred over one put together from name and icon,
            // which serves objects that have none.
            shown = ownContent ? ownContent : Make<DisplayContent>(values.name, icon);
            break;
        case ContentLayoutType::Custom:
            shown = Make<DisplayContent>(GetText(combatant, content, values));
            break;
        case ContentLayoutType::None:
            // An empty content, not a null one: the entry shows nothing but still exists and can
            // be picked.
            shown = Make<DisplayContent>();
            break;
    }
    // Every listed kind makes a content, so this is reached only if `type` holds a value outside
    // the enum. Callers have to expect the null.
    if (!shown) {
        return nullptr;
    }
    auto choice = Make<ChoiceContent>(shown);
    choice->description = values.description;
    return choice;
}

// `sources` holds the info and level-up texts that the kind of object can offer. If the one asked
// for is missing, the choice keeps an empty info. Custom info needs no source, as it is built from
// `values`.
Ref<ChoiceContent> ContentLayout::Finish(Ref<ChoiceContent> choice, const ContentLayoutValues& values,
                                         Ref<Combatant> combatant, Ref<Managed> content, InfoSources sources) {
    if (!choice) {
        return nullptr;
    }
    if (infoType == ContentLayoutInfoType::Info && sources.info) {
        choice->SetInfo(*sources.info);
    } else if (infoType == ContentLayoutInfoType::LevelUpCost && sources.levelUpCost) {
        choice->SetInfo(*sources.levelUpCost);
    } else if (infoType == ContentLayoutInfoType::Custom) {
        choice->SetInfo(GetInfo(combatant, content, values));
    }
    // The skin goes on last and for every info type, also when no info was set.
    customSkin->SetSkin(choice);
    return choice;
}

Ref<ChoiceContent> ContentLayout::GetChoiceContentForShortcut(Ref<IShortcut> shortcut, Ref<Combatant> combatant) {
    const auto values = ShortcutValues(shortcut, combatant);
    auto choice = Build(values, combatant, shortcut, shortcut->GetContent(), shortcut->GetIcon());
    // Shortcuts offer both texts, so both fixed info types work for them.
    return Finish(choice, values, combatant, shortcut, {values.info, values.levelInfo});
}

Ref<ChoiceContent> ContentLayout::GetChoiceContentForCombatant(Ref<Combatant> combatant) {
    ContentLayoutValues values;
    FillNames(values, combatant);
    FillType(values, combatant);
    // A combatant has no level-up cost here, so its class level takes that place: "%l" and the
    // level-up info type show the class level, "%" and the plain info type the base level.
    values.levelInfo = combatant->Class()->LevelFormatted();
    values.info = combatant->Status()->LevelFormatted();
    auto choice = Build(values, combatant, combatant, combatant->GetContent(), combatant->GetIcon());
    return Finish(choice, values, combatant, combatant, {values.info, values.levelInfo});
}

Ref<ChoiceContent> ContentLayout::GetChoiceContentForContent(Ref<IContent> content, Ref<Combatant> combatant) {
    ContentLayoutValues values;
    FillNames(values, content);
    FillType(values, content);
    if (auto costs = As<IUseCostDisplay>(content)) {
        values.useCost = costs->GetUseCostText(combatant);
    }
    values.info = content->GetInfo(combatant);
    // Turned back into a `Managed` because the reuse time codes look for `IReuseTime` on the
    // object itself.
    const auto object = As<Managed>(content);
    auto choice = Build(values, combatant, object, content->GetContent(), content->GetIcon());
    // There is no level-up text for general content, so that info type shows nothing.
    return Finish(choice, values, combatant, object, {values.info, std::nullopt});
}

// With no combatant and no sources, only the custom info type gives an info text, and the reuse
// time codes in it come out empty.
Ref<ChoiceContent> ContentLayout::GetChoiceContentForSimple(Ref<IContentSimple> content) {
    ContentLayoutValues values;
    FillNames(values, content);
    const auto object = As<Managed>(content);
    auto choice = Build(values, nullptr, object, content->GetContent(), content->GetIcon());
    return Finish(choice, values, nullptr, object, {});
}

Ref<ChoiceContent> ContentLayout::GetChoiceContentForName(const std::string& name) {
    ContentLayoutValues values;
    values.name = values.shortName = name;
    // There is neither an image nor a content of its own to pass, so the combined kind shows the
    // name alone and the icon kind stays blank.
    auto choice = Build(values, nullptr, nullptr, nullptr, nullptr);
    if (choice) {
        choice->description.clear();
    }
    return Finish(choice, values, nullptr, nullptr, {});
}

// Used for texts that are stored per language instead of belonging to a game object; the short
// name is the same as the name.
Ref<ChoiceContent> ContentLayout::GetChoiceContentForEntries(const List<Ref<TextImageDescriptionContent>>& entries) {
    const int language = Qarn::Game()->Language();
    const auto entry = entries.HasIndex(language) ? entries[language] : Make<TextImageDescriptionContent>();
    ContentLayoutValues values;
    values.name = values.shortName = entry->name;
    values.description = entry->description;
    // This code stands for the image set as the choice's content icon, since such an entry has no
    // icon code that names a registered object.
    values.icon = "#content.icon";
    const auto icon = entry->GetIcon();
    auto choice = Build(values, nullptr, nullptr, entry->GetContent(), icon);
    // Only the custom kind needs the image set separately; the other kinds that show it have it in
    // their content already.
    if (choice && type == ContentLayoutType::Custom) {
        choice->SetContentIcon(icon);
    }
    return Finish(choice, values, nullptr, nullptr, {});
}

Ref<ChoiceContent> ContentLayout::GetChoiceContentForButton(Ref<ContentButton> button) {
    auto choice = GetChoiceContentForEntries(button->button);
    if (choice) {
        // The layout's own skin was applied while the entries were built. The button's comes
        // second and replaces it, but only in the parts that the button switches on.
        button->customSkin->SetSkin(choice);
    }
    return choice;
}

Ref<ChoiceContent> ContentLayout::GetChoiceContentForBestiary(Ref<BestiaryEntry> entry) {
    ContentLayoutValues values;
    FillNames(values, entry);
    FillType(values, entry);
    // The setting formats the levels. If it is not found, the bare numbers are shown, so an entry
    // without a setting still has readable levels.
    const auto setting = Qarn::Combatants()->Get(entry->ID());
    values.levelInfo = setting ? setting->FormatClassLevel(entry->ClassLevel()) : ToString(entry->ClassLevel());
    values.info = setting ? setting->FormatLevel(entry->Level()) : ToString(entry->Level());
    auto choice = Build(values, nullptr, entry, entry->GetContent(), entry->GetIcon());
    // Info and level-up sources carry the base level and the class level, as they do for a living
    // combatant.
    return Finish(choice, values, nullptr, entry, {values.info, values.levelInfo});
}

namespace {

/// The research codes of a template, filled in before the general ones.
std::string PreparedForResearch(const std::string& pattern, Ref<ResearchItem> item) {
    const auto setting = item->Setting();
    const auto counted = [](int value) { return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(value); };
    const bool limited = setting && setting->IsResearchTimeLimited();
    // These codes must be gone before the general pass, which would take the "%" of "%p" for the
    // information and replace "%q" by an empty quantity. Longer codes go first here too: with 2 of
    // 5 researches and plain number formatting "%c/%cm" gives "2/5", but replacing "%c" first
    // would give "2/2m". Without a limit "%cm" is empty and the result is "2/".
    return Text::Replace(pattern, {{"%pm2", FormatNumber(item->DurationValue(), "0.00")},
                                   {"%pm1", FormatNumber(item->DurationValue(), "0.0")},
                                   {"%pm", FormatNumber(item->DurationValue(), "0")},
                                   {"%p2", FormatNumber(item->ProgressValue(), "0.00")},
                                   {"%p1", FormatNumber(item->ProgressValue(), "0.0")},
                                   {"%p", FormatNumber(item->ProgressValue(), "0")},
                                   {"%cm", limited ? counted(setting->ResearchTimes()) : std::string()},
                                   {"%c", counted(item->ResearchCount())},
                                   {"%q", setting ? setting->GetItemQuantityText() : std::string()}});
}

}  // namespace

Ref<ChoiceContent> ContentLayout::GetChoiceContentForResearch(Ref<ResearchItem> item, Ref<Combatant> combatant) {
    ContentLayoutValues values;
    FillNames(values, item);
    FillType(values, item);
    values.useCost = item->GetUseCostText(combatant);
    values.info = item->GetInfo(combatant);
    Ref<ChoiceContent> choice;
    // `Build` would read the template without the research codes filled in, so the custom kind
    // makes its choice here and has to set the description itself.
    if (type == ContentLayoutType::Custom) {
        choice = Make<ChoiceContent>(
            Make<DisplayContent>(GetText(PreparedForResearch(InCurrentLanguage(text), item), combatant, item, values)));
        choice->description = values.description;
    } else {
        choice = Build(values, combatant, item, item->GetContent(), item->GetIcon());
    }
    // Returns without `Finish`, which would overwrite the info with one from the unprepared
    // template. The skin is therefore applied here as well.
    if (choice && infoType == ContentLayoutInfoType::Custom) {
        choice->SetInfo(GetInfo(PreparedForResearch(InCurrentLanguage(infoText), item), combatant, item, values));
        customSkin->SetSkin(choice);
        return choice;
    }
    return Finish(choice, values, combatant, item, {values.info, std::nullopt});
}

// Gives just the info text, for a caller that brings its own `info`, for example to refresh a
// choice it has already built. The combatant's level-up cost is read only for that info type.
std::string ContentLayout::GetInfoContent(Ref<IShortcut> shortcut, const std::string& info, Ref<Combatant> combatant) {
    switch (infoType) {
        case ContentLayoutInfoType::Info:
            return info;
        case ContentLayoutInfoType::LevelUpCost:
            return LevelUpCostOf(shortcut, combatant);
        case ContentLayoutInfoType::Custom: {
            auto values = ShortcutValues(shortcut, combatant);
            // The caller's text replaces the shortcut's own, so "%" in the template shows what was
            // passed in.
            values.info = info;
            return GetInfo(combatant, shortcut, values);
        }
        case ContentLayoutInfoType::None:
            break;
    }
    return {};
}

std::string ContentLayout::GetText(Ref<Combatant> combatant, Ref<Managed> content,
                                   const ContentLayoutValues& values) const {
    return GetText(InCurrentLanguage(text), combatant, content, values);
}

// Takes the template as a parameter so that research items can pass one with their codes already
// filled in.
std::string ContentLayout::GetText(const std::string& pattern, Ref<Combatant> combatant, Ref<Managed> content,
                                   const ContentLayoutValues& values) const {
    std::string built = pattern;
    // A template without a percent sign skips the replacement but still has its empty lines
    // removed below.
    if (Text::Contains(built, "%")) {
        // Has to run before the list below, whose last code is a bare "%". That one matches every
        // percent sign still left, so a code missing from the list would lose its sign: "%x" with
        // the information "7" becomes "7x".
        ReplaceReuseTimes(built, combatant, content);
        // A longer code goes before the shorter one that it begins with; what a value brings in is replaced later on.
        built = Text::Replace(built, {{"%n", values.name},
                                      {"%sn", values.shortName},
                                      {"%d", values.description},
                                      {"%i", values.icon},
                                      {"%tn", values.typeName},
                                      {"%tsn", values.typeShortName},
                                      {"%td", values.typeDescription},
                                      {"%ti", values.typeIcon},
                                      {"%lvl", values.level},
                                      {"%q", values.quantity},
                                      {"%tbp", values.totalBuyPrice},
                                      {"%bp", values.buyPrice},
                                      {"%tsp", values.totalSellPrice},
                                      {"%sp", values.sellPrice},
                                      {"%uc", values.useCost},
                                      {"%l", values.levelInfo},
                                      {"%", values.info}});
    }
    return removeEmptyLines ? WithoutEmptyLines(built) : built;
}

std::string ContentLayout::GetInfo(Ref<Combatant> combatant, Ref<Managed> content,
                                   const ContentLayoutValues& values) const {
    return GetInfo(InCurrentLanguage(infoText), combatant, content, values);
}

// Works in two stages. Names, type texts and reuse times are filled in first and never hide the
// info when empty; the codes in `hideable` can.
std::string ContentLayout::GetInfo(const std::string& pattern, Ref<Combatant> combatant, Ref<Managed> content,
                                   const ContentLayoutValues& values) const {
    std::string built = Text::Replace(pattern, {{"%n", values.name},
                                                {"%sn", values.shortName},
                                                {"%d", values.description},
                                                {"%i", values.icon},
                                                {"%tn", values.typeName},
                                                {"%tsn", values.typeShortName},
                                                {"%td", values.typeDescription},
                                                {"%ti", values.typeIcon}});
    ReplaceReuseTimes(built, combatant, content);
    // The order is part of the result. "%lvl" must be gone before "%l" is looked for, and the bare
    // "%" comes last because it would be found in every other code.
    const std::pair<std::string_view, const std::string*> hideable[] = {
        {"%lvl", &values.level},          {"%uc", &values.useCost},        {"%l", &values.levelInfo},
        {"%q", &values.quantity},         {"%tbp", &values.totalBuyPrice}, {"%bp", &values.buyPrice},
        {"%tsp", &values.totalSellPrice}, {"%sp", &values.sellPrice},      {"%", &values.info},
    };
    for (const auto& [code, value] : hideable) {
        // One empty value hides the whole text, not just its code. For "Lv %lvl, %q" with level 3
        // and no quantity the result is empty; without `hideEmptyInfo` it is "Lv 3, ". The test
        // sees only codes still in the text, so research codes filled in beforehand cannot hide
        // it.
        if (hideEmptyInfo && value->empty() && Text::Contains(built, code)) {
            return {};
        }
        built = Text::Replace(built, code, *value);
    }
    return infoRemoveEmptyLines ? WithoutEmptyLines(built) : built;
}

// Fills in codes that are still in the texts of a choice already built. Only the four name codes
// are handled; level, price and the others are left as they stand.
void ContentLayout::UpdateContent(Ref<ChoiceContent> choice, Ref<IContentSimple> content, bool updateIcon) const {
    const auto replaced = [&](const std::string& text) {
        return Text::Replace(text, {{"%n", content->GetName()},
                                    {"%sn", content->GetShortName()},
                                    {"%d", content->GetDescription()},
                                    {"%i", content->GetIconTextCode()}});
    };
    auto shown = choice->Content();
    // Replaces the text inside the existing content, so the choice keeps the same content object.
    shown->text = replaced(shown->text);
    choice->description = replaced(choice->description);
    if (!updateIcon) {
        return;
    }
    // The image has to go where `Build` and `GetChoiceContentForEntries` put it: into the content
    // for the icon and combined kinds, onto the choice for the custom kind. The text kind and the
    // empty one have no image to renew.
    if (type == ContentLayoutType::Icon || type == ContentLayoutType::Both) {
        shown->image = content->GetIcon();
    } else if (type == ContentLayoutType::Custom) {
        choice->SetContentIcon(content->GetIcon());
    }
}

// A code counts only where its template is in use, so a stored text is ignored while its type is
// not custom. The test is a plain search: "%l" is also found in "%lvl", and "%" in every code.
bool ContentLayout::Contains(const std::string& code) const {
    return (type == ContentLayoutType::Custom && Text::Contains(InCurrentLanguage(text), code)) ||
           (infoType == ContentLayoutInfoType::Custom && Text::Contains(InCurrentLanguage(infoText), code));
}

// Knows just the four codes listed; others stay in the title as written. Empty lines are not
// removed here.
std::string TitleContentLayout::GetTitle(const std::string& name, const std::string& shortName,
                                         const std::string& description, const std::string& iconTextCode) const {
    const std::string pattern = InCurrentLanguage(title);
    if (!Text::Contains(pattern, "%")) {
        return pattern;
    }
    return Text::Replace(pattern, {{"%n", name}, {"%sn", shortName}, {"%d", description}, {"%i", iconTextCode}});
}

// Returns null where there is no title to show, unlike `Build`, which gives an empty content for
// that kind.
Ref<DisplayContent> TitleContentLayout::GetTitleContent(Ref<IContentSimple> content) const {
    switch (titleType) {
        case ContentLayoutType::Text:
            return Make<DisplayContent>(content->GetName());
        case ContentLayoutType::Icon:
            return Make<DisplayContent>("", content->GetIcon());
        case ContentLayoutType::Both: {
            const auto own = content->GetContent();
            // Makes a new content from the object's own instead of handing that out, so that a
            // change to the title does not reach the object's content. An object without one gets
            // no title; there is no fallback to name and icon here.
            return own ? Make<DisplayContent>(own->text, own->image, own->tooltip) : nullptr;
        }
        case ContentLayoutType::Custom:
            return Make<DisplayContent>(GetTitle(content->GetName(), content->GetShortName(), content->GetDescription(),
                                                 content->GetIconTextCode()));
        case ContentLayoutType::None:
            break;
    }
    return nullptr;
}

Ref<DisplayContent> TitleContentLayout::GetTitleContent(const std::string& name, Ref<Texture> icon) const {
    switch (titleType) {
        case ContentLayoutType::Text:
            return Make<DisplayContent>(name);
        case ContentLayoutType::Icon:
            return Make<DisplayContent>("", icon);
        case ContentLayoutType::Both:
            return Make<DisplayContent>(name, icon);
        case ContentLayoutType::Custom:
            // Only a name is known, so it serves as the short name too, while the description and
            // icon codes come out empty: "%n %d" with "Potion" gives "Potion ". The image is not
            // used by this kind.
            return Make<DisplayContent>(GetTitle(name, name, "", ""));
        case ContentLayoutType::None:
            break;
    }
    return nullptr;
}

}  // namespace QarnFramework
