/*
 * Builds the HUD labels for a combatant's attack and defence attribute values, and for the
 * sub-attribute selected in each defence attribute. The attack and defence parts share one
 * template, AttributeLabels, which reads its data through AttributeSide, so the two differ only in
 * a flag. For each entry the code picks the current, previewed or zero value, checks what the
 * bestiary has learnt, fills in the text codes and adds a laid-out label. Registering and
 * unregistering work out their targets from the part's settings each time, so those settings must
 * stay the same between the two calls.
 */
#include "framework/hud/combatant/attribute_status_parts.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/attribute_traits.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/def_attr_id.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/text_hud.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/values/variables/value_check.h"

namespace QarnFramework {

QARN_CLASS(AttributeStatusPart, PreviewStatusPart) {
    QARN_STORED(enableTooltip, isTrait, groupInfo, previewPositiveFormat, previewNegativeFormat, list, off, setSize,
                size, keepListPosition, checkAttributeValue, listCheck, previewUseNoChangeValueText,
                previewUseNoChangeChangeText, useCustomFormat, valueFormat, changeFormat, text);
    QARN_MEANS(enableTooltip, "Pointing at an entry shows the tooltip of its attribute value.");
    QARN_MEANS(isTrait,
               "Lists the combatant's attribute values of one trait (strengths, weaknesses, immunities or "
               "recoveries) across all attributes; None shows `attribute` as the other keys say.");
    QARN_MEANS(groupInfo, "Shows the attribute itself, its name and the like, not its values.");
    QARN_MEANS(previewPositiveFormat, "The text format of a previewed value that would rise.");
    QARN_MEANS(previewNegativeFormat, "The text format of a previewed value that would fall.");
    QARN_MEANS(list, "Every value of the attribute is listed, each `off` from the one before; off, only `subIndex`.");
    QARN_MEANS(off, "How far each listed entry stands from the one before.");
    QARN_MEANS(setSize, "Each listed entry takes `size` instead of the element's own size.");
    QARN_MEANS(size, "The size of each listed entry, with `setSize`.");
    QARN_MEANS(keepListPosition, "A value left out of the list still takes its place, leaving a gap.");
    QARN_MEANS(checkAttributeValue, "Only values that pass `listCheck` are shown.");
    QARN_MEANS(listCheck, "With `checkAttributeValue`, the check a value must pass to be shown.");
    QARN_MEANS(previewUseNoChangeValueText,
               "A previewed value that would not change is written by the no-change text "
               "of the attribute or the menu settings' preview.");
    QARN_MEANS(previewUseNoChangeChangeText,
               "A previewed change of nothing is written by the no-change text of the "
               "attribute or the menu settings' preview.");
    QARN_MEANS(useCustomFormat,
               "Values and changes are written by `valueFormat` and `changeFormat` in place of the "
               "attribute's own format.");
    QARN_MEANS(valueFormat, "With `useCustomFormat`, the number pattern of a value.");
    QARN_MEANS(changeFormat, "With `useCustomFormat`, the number pattern of a previewed change.");
    QARN_MEANS(text,
               "Each entry's text: % the value, %c the previewed change, the name codes for the value and, with "
               "a t, for its attribute (%tn and the like). A value the bestiary has not learnt shows its "
               "unknown text.");
}

// The attribute keys are stored by each derived part and not by the shared base, because the two
// sides refer to different data types.
QARN_CLASS(AtkAttrHUD, AttributeStatusPart) {
    QARN_STORED_WITH(attribute, Id(QarnDataType::AttackAttributes));
    QARN_STORED_WITH(subIndex, SubId(QarnDataType::AttackAttributes, "attribute"));
    QARN_MEANS(attribute, "The attack attribute shown.");
    QARN_MEANS(subIndex, "Without `list`, the value of the attribute that is shown.");
}

QARN_CLASS(DefAttrHUD, AttributeStatusPart) {
    QARN_STORED_WITH(attribute, Id(QarnDataType::DefenceAttributes));
    QARN_STORED_WITH(subIndex, SubId(QarnDataType::DefenceAttributes, "attribute"));
    QARN_MEANS(attribute, "The defence attribute shown.");
    QARN_MEANS(subIndex, "Without `list`, the value of the attribute that is shown.");
}

QARN_CLASS(DefIDHUD, PreviewStatusPart) {
    QARN_STORED_WITH(attribute, Id(QarnDataType::DefenceAttributes));
    QARN_STORED(enableTooltip, useBaseTooltip, list, off, setSize, size, previewFormat, text);
    QARN_MEANS(enableTooltip,
               "Pointing at an entry shows a tooltip: of the defence attribute's current value, or "
               "with `useBaseTooltip` of the attribute.");
    QARN_MEANS(useBaseTooltip, "The tooltip is the defence attribute's own, not its current value's.");
    QARN_MEANS(list,
               "Every defence attribute's current value is listed, each `off` from the one before; off, only "
               "`attribute`'s.");
    QARN_MEANS(off, "How far each listed entry stands from the one before.");
    QARN_MEANS(setSize, "Each listed entry takes `size` instead of the element's own size.");
    QARN_MEANS(size, "The size of each listed entry, with `setSize`.");
    QARN_MEANS(attribute, "Without `list`, the defence attribute whose current value is shown.");
    QARN_MEANS(previewFormat, "The text format of a value shown as a preview that differs from the current one.");
    QARN_MEANS(text,
               "Each entry's text: the name codes of the current value, and with an a (%an and the like) of "
               "its attribute; one the bestiary has not learnt shows its unknown text.");
}

namespace {

/// What the attack and the defence attribute parts read from different places.
struct AttributeSide {
    // Picks the side for every method below: true reads the defence registry, settings and
    // bestiary records, false the attack ones.
    bool defence = false;

    // Gives null for an index outside the registry, such as -1, or 4 when there are four
    // attributes, and does so before the status is asked. Callers test for null instead of
    // checking the range themselves.
    Ref<AttributeValues> Values(Ref<Combatant> combatant, int index) const {
        auto status = combatant->Status();
        if (defence) {
            return index >= 0 && index < Qarn::DefenceAttributes()->Count() ? status->GetDefenceAttribute(index)
                                                                            : Ref<DefenceAttribute>();
        }
        return index >= 0 && index < Qarn::AttackAttributes()->Count() ? status->GetAttackAttribute(index)
                                                                       : Ref<AttackAttribute>();
    }
    // Makes no range check, so the index must already be known to lie in the registry. Show gets
    // here only after Values has returned something for the same index.
    Ref<BaseAttributeSetting> Setting(int index) const {
        if (defence) {
            return Qarn::DefenceAttributes()->Get(index);
        }
        return Qarn::AttackAttributes()->Get(index);
    }
    // A combatant without trait data gives an empty list, so the caller's loop simply draws
    // nothing.
    List<AttributeTraits::ID> Traits(Ref<Combatant> combatant, AttributeTraitType trait) const {
        auto traits =
            defence ? combatant->Status()->DefenceAttributeTraits() : combatant->Status()->AttackAttributeTraits();
        return traits ? traits->Get(trait) : List<AttributeTraits::ID>();
    }
    // No entry means that the part is not drawn for the bestiary, and then everything counts as
    // learnt, as it does with a complete entry. Otherwise the attribute needs a record, and that
    // record a true flag for the value. `attributeID` is the setting's RealID here, not its index
    // in the registry.
    bool Learned(Ref<BestiaryEntry> entry, int attributeID, int sub) const {
        if (!entry || entry->IsComplete()) {
            return true;
        }
        const auto& known = defence ? entry->status->defenceAttribute : entry->status->attackAttribute;
        if (!known.HasIndex(attributeID) || !known[attributeID]) {
            return false;
        }
        // A record with fewer flags than the attribute has values reads as not learnt for the
        // rest.
        return known[attributeID]->attribute.GetOr(sub, false);
    }
    std::string UnknownText() const {
        auto bestiary = Qarn::GameSettings()->bestiary;
        return StatusPartEntry::InLanguage(defence ? bestiary->defenceAttribute->unknownText
                                                   : bestiary->attackAttribute->unknownText);
    }
    /// The project's text for an unchanged previewed value or change, if it has one.
    std::optional<std::string> NoChangeText(Ref<BaseAttributeSetting> setting, bool change) const {
        // The attribute's own setting comes first and is final: if it overrides the text but has
        // the use of it switched off, the result is nothing, and the menu settings are not asked.
        // Only an attribute without an override falls through to them. Value and change are
        // decided separately, so one may be overridden and the other not.
        if (change ? setting->previewOwnNoChangeChangeText : setting->previewOwnNoChangeValueText) {
            if (change ? setting->previewUseNoChangeChangeText : setting->previewUseNoChangeValueText) {
                return StatusPartEntry::InLanguage(change ? setting->previewNoChangeChangeText
                                                          : setting->previewNoChangeValueText);
            }
            // Nothing, as opposed to an empty text, tells the caller to keep the plain formatted
            // number.
            return std::nullopt;
        }
        auto preview = Qarn::MenuSettings()->preview;
        // The menu settings hold four separate switches, one for each pairing of side with value
        // or change, and four texts to match.
        const bool use = defence
                             ? (change ? preview->defAttrUseNoChangeChangeText : preview->defAttrUseNoChangeValueText)
                             : (change ? preview->atkAttrUseNoChangeChangeText : preview->atkAttrUseNoChangeValueText);
        if (!use) {
            return std::nullopt;
        }
        return StatusPartEntry::InLanguage(
            defence ? (change ? preview->defAttrNoChangeChangeText : preview->defAttrNoChangeValueText)
                    : (change ? preview->atkAttrNoChangeChangeText : preview->atkAttrNoChangeValueText));
    }
};

/// The labels of an attack or a defence attribute part, from the fields that both have.
template <class Part>
class AttributeLabels {
public:
    // Keeps a reference to the part and no copy, so the object must not outlive it. Both users
    // create it as a temporary for a single Create call.
    AttributeLabels(Part& part, bool defence) : part(part), side{defence} {}

    // The modes exclude each other in a fixed order: trait, group info, list, single value. With a
    // trait chosen, `groupInfo`, `list` and `subIndex` have no effect.
    void Create(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary, Rect bounds) {
        labels = List<Ref<BaseLabel>>();
        // Outside the bestiary the entry stays null, which Learned takes to mean that everything
        // is known.
        auto bestiary = isBestiary ? combatant->Bestiary() : Ref<BestiaryEntry>();
        if (part.isTrait != AttributeTraitType::None) {
            const auto traits = side.Traits(combatant, part.isTrait);
            for (int i = 0; i < traits.Count(); i++) {
                // The place follows the trait's index, so a trait that Show leaves out keeps its
                // place empty, unlike in the list mode below.
                const Rect rect = StatusPartEntry::ListRect(i, part.off, part.setSize, part.size, bounds);
                Show(box, labels, combatant, bestiary, traits[i].attributeID, traits[i].subAttributeID, rect,
                     /*traitMode=*/true);
            }
        } else if (part.groupInfo) {
            ShowGroupInfo(box, labels, combatant, bounds);
        } else if (part.list) {
            auto values = side.Values(combatant, part.attribute);
            // An attribute index outside the registry gives no values, and the list is then empty.
            const int count = values ? values->Count() : 0;
            // The next free place, which can fall behind `sub`. If value 1 of three fails the
            // check, value 2 moves up to place 1, or stays at place 2 with `keepListPosition`.
            int n = 0;
            for (int sub = 0; sub < count; sub++) {
                const Rect rect = StatusPartEntry::ListRect(n, part.off, part.setSize, part.size, bounds);
                // Show has to stand on the left of the `||`. The other way round,
                // `keepListPosition` would end the test early and no label would be made.
                if (Show(box, labels, combatant, bestiary, part.attribute, sub, rect, /*traitMode=*/false) ||
                    part.keepListPosition) {
                    n++;
                }
            }
        } else {
            Show(box, labels, combatant, bestiary, part.attribute, part.subIndex, bounds, /*traitMode=*/false);
        }
    }

private:
    // Makes the label of one value and returns whether it did; false means that nothing was added
    // to `labels`. `traitMode` only switches off the value check.
    bool Show(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Ref<BestiaryEntry> bestiary,
              int attributeIndex, int sub, Rect rect, bool traitMode) {
        auto values = side.Values(combatant, attributeIndex);
        // `sub` comes from the part's settings or from a trait, so it may not fit this attribute
        // and is checked here for all the modes.
        if (!values || sub < 0 || sub >= values->Count()) {
            return false;
        }
        const float current = values->GetValue(sub);
        const float preview = values->GetPreviewValue(sub);
        // Settles which number this entry stands for, from the part's origin, its blink setting,
        // whether the status has a preview at all and whether this value differs in it. The result
        // can also be that nothing is shown.
        const auto origin = PreviewChoice::Choose(part.origin, part.usePreviewBlink,
                                                  combatant->Status()->PreviewAvailable(), preview != current);
        if (!origin.shown) {
            return false;
        }
        // Zero wins over the preview, and the preview over the current value.
        const float value = origin.zero ? 0.0f : origin.previewed ? preview : current;
        // The check sees the number that will be shown, not always the current one: with 10 now
        // and 13 previewed, a previewed entry is tested with 13.
        if (!traitMode && part.checkAttributeValue && !part.listCheck->Check(value, combatant)) {
            return false;
        }
        // From 10 to 13 the change is 3. Without a preview on show it is 0, even if the status
        // holds a different preview value.
        const int change = origin.previewed ? ToInt(preview - current) : 0;
        auto setting = side.Setting(attributeIndex);
        auto subAttribute = setting->SubAttribute(sub);
        // Compares the values themselves and not the whole-number change, so going from 10 to 10.2
        // does not count as unchanged.
        const bool unchanged = origin.previewed && preview == current;

        std::string text = StatusPartEntry::InLanguage(part.text->text);
        // The plain name codes belong to the single value and the t codes to the attribute it is
        // part of.
        StatusPartEntry::ReplaceContent(text, "", subAttribute);
        StatusPartEntry::ReplaceContent(text, "t", setting);
        Ref<TextFormatSetting> format = part.text->textFormat;
        // The bestiary is asked by the setting's RealID, while the values above were found by
        // registry index; the two numbers must not be mixed up.
        if (side.Learned(bestiary, setting->RealID(), sub)) {
            // `%c` has to go before the bare `%`, which is its first character. With value 12 and
            // change 3, "% (%c)" gives "12 (3)"; in the other order it would give "12 (12c)".
            text = Text::Replace(text, "%c", ChangeText(setting, change, origin.previewed, unchanged));
            text = Text::Replace(text, "%", ValueText(setting, value, origin.previewed, unchanged));
            // The formats for rising and falling values are used for learnt values only; an
            // unlearnt one keeps the text's own format.
            format = PreviewChoice::Format(origin.previewed, preview, current, format, part.previewPositiveFormat,
                                           part.previewNegativeFormat);
        } else {
            text = Text::Replace(text, "%c", Formatted(setting, static_cast<float>(change), part.changeFormat));
            // The unknown text takes the place of the number only, so the names filled in above
            // stay visible.
            text = Text::Replace(text, "%", side.UnknownText());
        }
        auto entry = StatusPartEntry::LayOut(box, part.text, format, text, rect,
                                             StatusPartEntry::TextVariables(part.text, combatant));
        StatusPartEntry::Add(labels, entry, part.enableTooltip, subAttribute);
        return true;
    }

    // Here the plain codes name the attribute itself: `%n` gives what `%tn` gives in Show. There
    // is no single value behind the label, so `%c` and `%` are blanked and neither preview nor
    // bestiary is consulted.
    void ShowGroupInfo(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Rect bounds) {
        auto setting = side.Setting(part.attribute);
        std::string text = StatusPartEntry::InLanguage(part.text->text);
        StatusPartEntry::ReplaceContent(text, "", setting);
        StatusPartEntry::ReplaceContent(text, "t", Ref<IContentSimple>());
        text = Text::Replace(text, {{"%c", ""}, {"%", ""}});
        auto entry = StatusPartEntry::LayOut(box, part.text, part.text->textFormat, text, bounds,
                                             StatusPartEntry::TextVariables(part.text, combatant));
        StatusPartEntry::Add(labels, entry, part.enableTooltip, setting);
    }

    // Serves values and changes alike. The custom pattern replaces the attribute's own formatting
    // entirely, and `custom` is ignored while `useCustomFormat` is off.
    std::string Formatted(Ref<BaseAttributeSetting> setting, float value, const std::string& custom) const {
        return part.useCustomFormat ? FormatNumber(value, custom) : setting->FormatValue(value);
    }

    // The no-change text is used only if the part allows it and NoChangeText finds one. It may
    // hold a `%` for the number: "(%)" with a value of 12 becomes "(12)".
    std::string ValueText(Ref<BaseAttributeSetting> setting, float value, bool previewed, bool unchanged) const {
        const std::string formatted = Formatted(setting, value, part.valueFormat);
        if (previewed && unchanged && part.previewUseNoChangeValueText) {
            if (auto found = side.NoChangeText(setting, /*change=*/false)) {
                return Text::Replace(*found, "%", formatted);
            }
        }
        return formatted;
    }

    // Works like ValueText, with the change as its number. Where the no-change text applies, the
    // change is 0, so a text of "=" shows "=" in place of the formatted 0.
    std::string ChangeText(Ref<BaseAttributeSetting> setting, int change, bool previewed, bool unchanged) const {
        const std::string formatted = Formatted(setting, static_cast<float>(change), part.changeFormat);
        if (previewed && unchanged && part.previewUseNoChangeChangeText) {
            if (auto found = side.NoChangeText(setting, /*change=*/true)) {
                return Text::Replace(*found, "%", formatted);
            }
        }
        return formatted;
    }

    Part& part;
    AttributeSide side;
};

/// Older projects kept the value check in flat keys, and named the attribute "id".
template <class Part>
void UpgradeAttributePart(Part& part, Ref<DataObject> data) {
    // A whole number under this key marks the flat layout, in which the check's two values lie
    // beside it under keys of their own.
    if (data->Contains<int>("listCheck")) {
        part.listCheck->UpgradeFloat(data, "listCheck", "listValue", "listValue2");
    }
    // Data that names a format but lacks the switch is taken to want that format. Where the switch
    // is stored, it is left alone, even if it is off.
    if (!data->Contains<bool>("useCustomFormat") &&
        (data->Contains<std::string>("valueFormat") || data->Contains<std::string>("changeFormat"))) {
        part.useCustomFormat = true;
    }
    // `id2` is read only along with `id`, so data that has just the newer keys keeps what the base
    // call loaded.
    if (data->Contains<int>("id")) {
        data->Get("id", part.attribute);
        data->Get("id2", part.subIndex);
    }
}

// One function both adds and removes, so the two directions treat a missing attribute alike: null,
// which Values gives for an index outside the registry, is skipped.
template <class Values>
void RegisterAttribute(Ref<Values> values, const Notify& notify, bool add) {
    if (!values) {
        return;
    }
    if (add) {
        values->SimpleChanged() += notify;
    } else {
        values->SimpleChanged() -= notify;
    }
}

}  // namespace

// The base call must come first, since the upgrade then overwrites the loaded fields with what it
// finds under older keys.
void AtkAttrHUD::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    UpgradeAttributePart(*this, data);
}

// Listens to the one attribute that the list and single modes read. The trait and group info modes
// subscribe to nothing here.
void AtkAttrHUD::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    if (isTrait == AttributeTraitType::None && !groupInfo) {
        RegisterAttribute(AttributeSide{false}.Values(combatant, attribute), notify, /*add=*/true);
    }
}

// Repeats the test and the lookup of RegisterChanges. If `isTrait`, `groupInfo` or `attribute`
// changed in between, it would miss the subscription made earlier.
void AtkAttrHUD::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    if (isTrait == AttributeTraitType::None && !groupInfo) {
        RegisterAttribute(AttributeSide{false}.Values(combatant, attribute), notify, /*add=*/false);
    }
}

void AtkAttrHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                              Rect bounds) {
    // The template argument is deduced from `*this`, which gives the shared code access to
    // `attribute` and `subIndex`, fields that the common base lacks.
    AttributeLabels(*this, /*defence=*/false).Create(box, labels, combatant, isBestiary, bounds);
}

// Keeps the same order as the attack part: load first, then upgrade.
void DefAttrHUD::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    UpgradeAttributePart(*this, data);
}

// Differs from the attack part only in the flag, which makes Values look in the defence registry.
void DefAttrHUD::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    if (isTrait == AttributeTraitType::None && !groupInfo) {
        RegisterAttribute(AttributeSide{true}.Values(combatant, attribute), notify, /*add=*/true);
    }
}

// The flag must match the one in RegisterChanges, or the handler would be taken off an attack
// attribute instead.
void DefAttrHUD::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    if (isTrait == AttributeTraitType::None && !groupInfo) {
        RegisterAttribute(AttributeSide{true}.Values(combatant, attribute), notify, /*add=*/false);
    }
}

void DefAttrHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                              Rect bounds) {
    AttributeLabels(*this, /*defence=*/true).Create(box, labels, combatant, isBestiary, bounds);
}

// The defence attribute IDs.

void DefIDHUD::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Runs after the base call, so an attribute stored under the older key wins over the loaded
    // one.
    if (data->Contains<int>("id")) {
        data->Get("id", attribute);
    }
}

namespace {

// Calls `work` for each defence attribute ID that the part shows. Registering and unregistering
// both go through it, so they reach the same IDs as long as `list` and `attribute` stay the same.
void ForDefenceIDs(Ref<Combatant> combatant, bool all, int attribute, FunctionRef<void(Ref<DefAttrID>)> work) {
    auto status = combatant->Status();
    const int count = Qarn::DefenceAttributes()->Count();
    // Without `all` the loop makes a single pass: attribute 2 runs from 2 up to, but not
    // including, 3.
    for (int i = all ? 0 : attribute; i < (all ? count : attribute + 1); i++) {
        // Matters for the single pass, where the index comes from the settings: attribute 7 with
        // five in the registry calls nothing.
        if (i >= 0 && i < count) {
            work(status->GetDefenceAttributeID(i));
        }
    }
}

}  // namespace

void DefIDHUD::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    // The handler is captured by reference, which is enough because ForDefenceIDs makes its calls
    // before it returns.
    ForDefenceIDs(combatant, list, attribute, [&](Ref<DefAttrID> id) { id->SimpleChanged() += notify; });
}

void DefIDHUD::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    ForDefenceIDs(combatant, list, attribute, [&](Ref<DefAttrID> id) { id->SimpleChanged() -= notify; });
}

void DefIDHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                            Rect bounds) {
    labels = List<Ref<BaseLabel>>();
    auto bestiary = isBestiary ? combatant->Bestiary() : Ref<BestiaryEntry>();
    if (!list) {
        ShowID(box, labels, combatant, bestiary, attribute, bounds);
        return;
    }
    const int count = Qarn::DefenceAttributes()->Count();
    for (int i = 0; i < count; i++) {
        // The place follows the attribute's index, and ShowID does not report whether it drew
        // anything, so an attribute left out leaves a gap.
        ShowID(box, labels, combatant, bestiary, i, StatusPartEntry::ListRect(i, off, setSize, size, bounds));
    }
}

void DefIDHUD::ShowID(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                      Ref<BestiaryEntry> bestiary, int attributeIndex, Rect bounds) {
    auto status = combatant->Status();
    // Guards the single mode, where the index comes from the settings; the indices of the list are
    // in range already.
    if (attributeIndex < 0 || attributeIndex >= Qarn::DefenceAttributes()->Count()) {
        return;
    }
    auto id = status->GetDefenceAttributeID(attributeIndex);
    const int current = id->GetID();
    const int preview = id->GetPreviewID();
    // What is compared is the selected ID, so the preview counts as different only when another
    // sub-attribute would be selected.
    const auto chosen = PreviewChoice::Choose(origin, usePreviewBlink, status->PreviewAvailable(), preview != current);
    if (!chosen.shown) {
        return;
    }
    // Zero is an ID like any other here: it selects the first sub-attribute and does not blank the
    // entry.
    const int shownID = chosen.zero ? 0 : chosen.previewed ? preview : current;
    // The combatant keeps one ID for each defence attribute, in the registry's order.
    auto setting = Qarn::DefenceAttributes()->Get(attributeIndex);
    // Stays null for an ID that the attribute does not have, such as -1, or 3 when there are three
    // sub-attributes; the entry is still drawn.
    Ref<IContentSimple> subAttribute;
    if (shownID >= 0 && shownID < setting->SubAttributeCount()) {
        subAttribute = setting->SubAttribute(shownID);
    }
    // One flag covers the whole defence attribute, whichever sub-attribute is selected. An
    // attribute without a flag counts as not learnt.
    const bool learned =
        !bestiary || bestiary->IsComplete() || bestiary->status->defAttrID.GetOr(attributeIndex, false);

    std::string text = StatusPartEntry::InLanguage(this->text->text);
    // Filled in before the learnt test, so the attribute's own name shows even while its current
    // value is unknown.
    StatusPartEntry::ReplaceContent(text, "a", setting);
    if (learned) {
        StatusPartEntry::ReplaceContent(text, "", subAttribute);
    } else {
        const std::string unknown =
            StatusPartEntry::InLanguage(Qarn::GameSettings()->bestiary->defenceAttributeID->unknownText);
        // The unknown text stands in for both name codes, and the description and icon codes are
        // emptied so that they do not appear as raw codes.
        text = Text::Replace(text, {{"%n", unknown}, {"%sn", unknown}, {"%d", ""}, {"%i", ""}});
    }
    // With ID 1 now and 2 shown from the preview, the preview format is used; if the preview is
    // also 1, the text keeps its own format.
    auto format = shownID == current ? this->text->textFormat : previewFormat;
    auto entry = StatusPartEntry::LayOut(box, this->text, format, text, bounds,
                                         StatusPartEntry::TextVariables(this->text, combatant));
    // The attribute's own tooltip does not depend on what is learnt. The tooltip of the current
    // value does, and is null until then, so pointing at the entry does not reveal what the text
    // hides.
    Ref<IContentSimple> tooltip = useBaseTooltip ? Ref<IContentSimple>(setting)
                                  : learned      ? subAttribute
                                                 : Ref<IContentSimple>();
    StatusPartEntry::Add(labels, entry, enableTooltip, tooltip);
}

}  // namespace QarnFramework
