/*
 * Builds the wording of a flying text and hands it to a newly created flying text object. The Show
 * methods share one path: they stop if there is no world object or the GUI blocks flying texts,
 * ask Position() to create the flying text, and pass it the wording from GetText together with
 * these settings. Texts get their information put in here, while numbers travel beside a wording
 * that still holds its % marker. The shorter combatant overloads only add the format from
 * `textFormat` and forward to the longer ones.
 */
#include "framework/battle/display/flying_text_settings.h"

#include "framework/battle/display/battle_texts_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/pointer/flying_text.h"
#include "framework/gui/pointer/flying_text_position.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/text_format.h"

namespace QarnFramework {

QARN_CLASS(FlyingTextSettings, BaseData) {
    // Stored apart from the other fields because it is a list with one entry for each language.
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(countToValue, startCountFrom, countInterpolate, countTime, moveEvent, destroyTime, textSkin, textFormat,
                ownPositionSettings, positionSettings, useFlash, flashChildren, shared, setProp, prop, isFloat, flash);
    QARN_MEANS(text,
               "The text shown, in each language: % stands for the value or information shown, %n, %sn and %d "
               "for the name, short name and description of what it is about, %tn, %tsn and %td for its type's.");
    QARN_MEANS(countToValue,
               "For a status value's change, the number counts up from `startCountFrom` over `countTime`; "
               "off, the changed amount is shown at once as text.");
    QARN_MEANS(startCountFrom, "Where a counted number starts, in percent of its value.");
    QARN_MEANS(countInterpolate, "The curve the counting follows.");
    QARN_MEANS(countTime, "The seconds the counting takes.");
    QARN_MEANS(moveEvent,
               "An event that moves the text; the text goes when the event ends. None: the text stays "
               "where it appears for `destroyTime`.");
    QARN_MEANS(destroyTime, "Without a `moveEvent`, the seconds the text is shown.");
    QARN_MEANS(textSkin, "The look of the text in the immediate interface; none takes the battle texts' skin.");
    QARN_MEANS(textFormat,
               "The text's colour, shadow, font and size; colour, shadow, size and style codes in `text` "
               "change them.");
    QARN_MEANS(ownPositionSettings,
               "The text appears where `positionSettings` says, in place of the battle texts' "
               "flying text places.");
    QARN_MEANS(positionSettings, "With `ownPositionSettings`, where on or around the object the text appears.");
    QARN_MEANS(useFlash, "The object the text is about flashes in the colour of `flash` as the text appears.");
    QARN_MEANS(flashChildren, "With `useFlash`, the object's children flash too.");
    QARN_MEANS(shared, "With `useFlash`, the flash changes the shared materials, so every object using them flashes.");
    QARN_MEANS(setProp, "With `useFlash`, the material property `prop` is faded in place of the colour.");
    QARN_MEANS(prop, "With `setProp`, the name of the material property that flashes.");
    QARN_MEANS(isFloat, "With `setProp`, `prop` is a number, not a colour; the flash fades its value.");
    QARN_MEANS(flash, "With `useFlash`, the colours and times of the flash.");
}

// The base class loads first, so that what is derived from `data` below is not overwritten by the
// ordinary loading.
void FlyingTextSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // A `mountText` key at this level means that the position is written straight into this
    // record. The test is for the key under either type, not for its value, so a `mountText` of
    // false also leads to a position of its own.
    if (data->Contains<bool>("mountText") || data->Contains<int>("mountText")) {
        // Position() wants both the switch and the object, so setting just one of them would leave
        // the shared place in use.
        ownPositionSettings = true;
        positionSettings = Make<FlyingTextPositionSettings>();
        positionSettings->SetData(data);
    }
    // These run with or without `mountText`, and both fields are dereferenced, so neither may be
    // null after the base class has loaded.
    textSkin->Upgrade(data, "textSkin");
    moveEvent->Upgrade(data, "moveEvent");
}

// The switch alone is not enough: with `ownPositionSettings` on and `positionSettings` null, the
// battle texts' place is still used. The choice is made anew at each call, so a changed setting
// counts from the next text on.
Ref<FlyingTextPositionSettings> FlyingTextSettings::Position() const {
    return ownPositionSettings && positionSettings ? positionSettings : Qarn::BattleTexts()->flyingTextPositionSettings;
}

// Returns just what `textSkin` yields; the battle texts' skin is not substituted here.
Ref<Engine::GUISkin> FlyingTextSettings::GUISkin() {
    return textSkin->Get();
}

// Fills the markers that depend on the content and leaves a bare % standing for the caller.
// Without content, those markers are replaced by the fallback strings and do not stay visible.
std::string FlyingTextSettings::GetText(Ref<IContentSimple> content) const {
    std::string shown = text.GetOr(Qarn::Game()->Language(), "");
    // Only an IContent knows its type. For a plainer content `type` stays empty, and the three
    // type markers get their fallbacks.
    auto typed = As<IContent>(content);
    auto type = typed ? typed->GetTypeContent() : Ref<IContentSimple>();
    // None of the six markers occurs inside another, "%n" not being part of "%sn" or "%tn", so
    // their order in this list does not matter.
    shown = Text::Replace(shown, {{"%n", content ? content->GetName() : ""},
                                  {"%sn", content ? content->GetShortName() : ""},
                                  {"%d", content ? content->GetDescription() : ""},
                                  {"%tn", type ? type->GetName() : ""},
                                  {"%tsn", type ? type->GetShortName() : ""},
                                  {"%td", type ? type->GetDescription() : ""}});
    // Comes after the names and descriptions are in, so special codes inside those are handled
    // too.
    return TextHelper::ReplaceSpecials(shown);
}

// The bare % has to come last, since it begins each of the other markers. "%n: %" with a content
// named Fire and the info 12 becomes "Fire: %" and then "Fire: 12"; filled first, it would break
// "%n" into "12n". The info goes in after ReplaceSpecials and so does not pass through it.
std::string FlyingTextSettings::GetText(const std::string& info, Ref<IContentSimple> content) const {
    return Text::Replace(GetText(content), "%", info);
}

void FlyingTextSettings::ShowText(const std::string& info, Ref<WorldObject> object, Ref<IContentSimple> content) {
    if (!object || Qarn::GUI()->BlockFlyingTexts()) {
        return;
    }
    // Creation may yield nothing, in which case no wording is built.
    if (auto flying = Position()->CreateFlyingText(object)) {
        flying->ShowText(GetText(info, content), object, this, TextFormat(textFormat));
    }
}

void FlyingTextSettings::ShowNumber(int value, Ref<WorldObject> object, const std::string& valueFormat) {
    if (!object || Qarn::GUI()->BlockFlyingTexts()) {
        return;
    }
    if (auto flying = Position()->CreateFlyingText(object)) {
        // The value is not written into the wording. For the text "% HP" and the value 40, the
        // flying text receives 40 and "% HP" separately, which lets it count the number up.
        flying->ShowNumber(value, GetText(Ref<IContentSimple>()), object, this, TextFormat(textFormat), valueFormat);
    }
}

void FlyingTextSettings::ShowText(const std::string& info, Ref<Combatant> combatant, Ref<WorldObject> targetObject,
                                  Ref<IContentSimple> content) {
    ShowText(info, combatant, targetObject, content, TextFormat(textFormat));
}

// `format` is used in place of `textFormat`, so a caller can restyle one text without touching the
// settings.
void FlyingTextSettings::ShowText(const std::string& info, Ref<Combatant> combatant, Ref<WorldObject> targetObject,
                                  Ref<IContentSimple> content, const TextFormat& format) {
    auto object = combatant ? combatant->WorldObject() : Ref<WorldObject>();
    if (!object || Qarn::GUI()->BlockFlyingTexts()) {
        return;
    }
    // `targetObject` serves only to place the text and is passed on unchecked. The object the text
    // is tied to remains the combatant's own.
    if (auto flying = Position()->CreateFlyingText(combatant, targetObject)) {
        flying->ShowText(GetText(info, content), object, this, format);
    }
}

void FlyingTextSettings::ShowNumber(int value, Ref<Combatant> combatant, Ref<WorldObject> targetObject,
                                    Ref<IContentSimple> content, const std::string& valueFormat) {
    ShowNumber(value, combatant, targetObject, content, TextFormat(textFormat), valueFormat);
}

void FlyingTextSettings::ShowNumber(int value, Ref<Combatant> combatant, Ref<WorldObject> targetObject,
                                    Ref<IContentSimple> content, const TextFormat& format,
                                    const std::string& valueFormat) {
    auto object = combatant ? combatant->WorldObject() : Ref<WorldObject>();
    if (!object || Qarn::GUI()->BlockFlyingTexts()) {
        return;
    }
    if (auto flying = Position()->CreateFlyingText(combatant, targetObject)) {
        // Unlike the overload for a bare world object, this one has a content, so name and
        // description markers are filled while % still waits for the number.
        flying->ShowNumber(value, GetText(content), object, this, format, valueFormat);
    }
}

}  // namespace QarnFramework
