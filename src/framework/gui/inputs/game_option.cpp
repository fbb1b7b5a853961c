/*
 * Turns one configured option into an input row and carries the edited value back to the variable,
 * preference, volume, text speed or battle chance behind it. GetValueInput reads the current
 * value, remembers it in initialValue and wraps it in an input. SetNewValue takes the value out of
 * that input again, and ResetValue takes the remembered one; both pass it through Write, which
 * picks the target by option type. ValueKind ties the two directions together: it has to name the
 * same kind of value that the creating methods put into the input, or the entry is dropped without
 * a write.
 */
#include "framework/gui/inputs/game_option.h"

#include "engine/storage/preferences.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/inputs/number_value_inputs.h"
#include "framework/gui/inputs/simple_value_inputs.h"
#include "framework/values/variables/value_helper.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(GameOption, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED(type, variableKey, isPreferenceStore, inputType, isPassword, useCharacterLimit, characterLimit,
                floatOperator, asInt, minValue, maxValue, changeValue, volumeAsInt, useMusicChannel, musicChannel,
                useSoundChannel, soundChannel, minTextSpeed, maxTextSpeed, maxRandomBattleChance, rbcAsInt,
                ownNumberInput, numberInput);
    QARN_MEANS(type,
               "What the option changes: a game variable or preference of its own, the music, sound or overall volume, "
               "the text speed, the chance of random battles, or it is an accept or cancel button.");
    QARN_MEANS(name, "The option's name in each language, shown beside its input.");
    QARN_MEANS(description, "The option's description in each language.");
    QARN_MEANS(variableKey, "The key of the variable or preference that a custom option changes.");
    QARN_MEANS(isPreferenceStore,
               "A custom option keeps its value in the preferences, for every game; off, in a game variable.");
    QARN_MEANS(inputType, "Whether a custom option is a text, a switch, or a number.");
    QARN_MEANS(isPassword, "A text option hides what is typed.");
    QARN_MEANS(useCharacterLimit, "A text option takes at most `characterLimit` letters.");
    QARN_MEANS(characterLimit, "The most letters a text option takes, with `useCharacterLimit`.");
    QARN_MEANS(floatOperator,
               "How a number option's value is written to its variable: set, or added, taken away and the rest.");
    QARN_MEANS(asInt, "A number option takes whole numbers only.");
    QARN_MEANS(minValue, "The least value of a number option; none, no least.");
    QARN_MEANS(maxValue, "The most value of a number option; none, no most.");
    QARN_MEANS(changeValue, "How much one step changes a number option.");
    QARN_MEANS(volumeAsInt, "A volume option steps in tenths, from 0 to 10, instead of sliding from 0 to 1.");
    QARN_MEANS(useMusicChannel,
               "The music volume option changes the music channel `musicChannel` alone instead of all music.");
    QARN_MEANS(musicChannel, "The music channel changed, with `useMusicChannel`.");
    QARN_MEANS(useSoundChannel,
               "The sound volume option changes the sound channel `soundChannel` alone instead of all sound.");
    QARN_MEANS(soundChannel, "The sound channel changed, with `useSoundChannel`.");
    QARN_MEANS(minTextSpeed, "The slowest text speed the option offers.");
    QARN_MEANS(maxTextSpeed, "The fastest text speed the option offers.");
    QARN_MEANS(maxRandomBattleChance, "The highest chance of random battles the option offers.");
    QARN_MEANS(rbcAsInt, "The random battle chance steps in whole numbers.");
    QARN_MEANS(ownNumberInput, "Number options use their own `numberInput` instead of the box's.");
    QARN_MEANS(numberInput, "Whether the number shows as a slider or buttons, with `ownNumberInput`.");
}

namespace {

// The kinds of value that an option edits, as the index of its remembered value.
constexpr std::size_t kGameOptionNone = 0;
// These numbers follow the order of the alternatives in Remembered: none, int, float, bool,
// string. ResetValue compares them with index(), so reordering the variant means renumbering them
// here.
constexpr std::size_t kGameOptionInt = 1;
constexpr std::size_t kGameOptionFloat = 2;
constexpr std::size_t kGameOptionBool = 3;
constexpr std::size_t kGameOptionString = 4;

// Returns a reference, so the fallback is a static string that outlives the call. A language index
// outside the list gets that fallback: with two texts, index 2 has none of its own.
const std::string& GameOptionText(const List<std::string>& texts) {
    static const std::string kEmpty;
    const int language = Qarn::Game()->Language();
    return language >= 0 && language < texts.Count() ? texts[language] : kEmpty;
}

/// A bound of a number option for the player group's leader; a bound that is not set counts as 0.
float GameOptionBound(Ref<FloatValue> bound) {
    if (!bound) {
        return 0;
    }
    // Without an active group the leader stays an empty reference, and the bound is then evaluated
    // with that.
    auto group = Qarn::Game()->PlayerHandler()->ActiveGroup();
    auto leader = group ? group->Leader() : Ref<Combatant>();
    return bound->GetValue(leader, leader);
}

// Lets whole-number and decimal inputs share one write path. The value must hold an int or a
// float; with anything else std::get throws.
float GameOptionNumber(const std::variant<std::monostate, int, float, bool, std::string>& value) {
    if (const int* whole = std::get_if<int>(&value)) {
        return static_cast<float>(*whole);
    }
    return std::get<float>(value);
}

}  // namespace

// The base class reads the data first; the fields handled here are then laid over its result,
// because their keys differ from the member names.
void GameOption::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    std::string fieldName;
    if (data->Get("fieldName", fieldName)) {
        // Only the first entry takes the text, and entries for other languages stay as they are.
        // An empty list has no entry 0 to assign to, so one is added.
        if (name.IsEmpty()) {
            name.Add(fieldName);
        } else {
            name[0] = fieldName;
        }
    }
    // The channel number is looked up depending on what Get returns for the flag, not on the value
    // that it put into the flag.
    if (data->Get("useChannel", useMusicChannel)) {
        data->Get("channel", musicChannel);
    }
}

// The three volume types are not neighbours in the enum (1, 2 and 5, with text speed and battle
// chance between them), so each is named instead of testing a range.
bool GameOption::IsVolume() const {
    return type == GameOptionType::MusicVolume || type == GameOptionType::SoundVolume ||
           type == GameOptionType::GlobalVolume;
}

// Both CreateNumberInput and ValueKind rely on this answer, which keeps the class of the created
// input and the kind read back from it in step. A leftover asInt on a text or switch option does
// not count, since inputType is tested as well.
bool GameOption::IsIntInput() const {
    switch (type) {
        case GameOptionType::Custom:
            return inputType == GameVariableInputType::Float && asInt;
        case GameOptionType::TextSpeed:
            return true;
        case GameOptionType::RandomBattleChance:
            return rbcAsInt;
        default:
            return IsVolume() && volumeAsInt;
    }
}

// Whole numbers are settled first, because the same option type can be int or float depending on
// its flags. What reaches the switch is a decimal, a switch, a text or nothing.
std::size_t GameOption::ValueKind() const {
    if (IsIntInput()) {
        return kGameOptionInt;
    }
    switch (type) {
        case GameOptionType::Custom:
            switch (inputType) {
                case GameVariableInputType::String:
                    return kGameOptionString;
                case GameVariableInputType::Bool:
                    return kGameOptionBool;
                case GameVariableInputType::Float:
                    return kGameOptionFloat;
            }
            return kGameOptionNone;
        case GameOptionType::Accept:
        case GameOptionType::Cancel:
            return kGameOptionNone;
        default:
            // Left over here are the volumes and the battle chance in decimal form, all numbered
            // up to GlobalVolume, which is 5. A stored type number past the enum, such as 8, edits
            // nothing.
            return static_cast<int>(type) <= static_cast<int>(GameOptionType::GlobalVolume) ? kGameOptionFloat
                                                                                            : kGameOptionNone;
    }
}

float GameOption::CurrentVolume() const {
    auto audio = Qarn::Audio();
    switch (type) {
        case GameOptionType::MusicVolume:
            return useMusicChannel ? audio->GetMusicChannel(musicChannel)->Volume() : audio->RealMusicVolume();
        case GameOptionType::SoundVolume:
            return useSoundChannel ? audio->GetSoundChannel(soundChannel)->Volume() : audio->RealSoundVolume();
        default:
            return audio->GlobalVolume();
    }
}

// Picks the target by the same cases as CurrentVolume, so a remembered volume returns to the place
// it was read from. Change both together. The volume is a fraction of 1 here; tenths are converted
// in Write.
void GameOption::SetVolume(float volume) {
    auto audio = Qarn::Audio();
    switch (type) {
        case GameOptionType::MusicVolume:
            useMusicChannel ? audio->GetMusicChannel(musicChannel)->SetVolume(volume) : audio->SetMusicVolume(volume);
            break;
        case GameOptionType::SoundVolume:
            useSoundChannel ? audio->GetSoundChannel(soundChannel)->SetVolume(volume) : audio->SetSoundVolume(volume);
            break;
        default:
            audio->SetGlobalVolume(volume);
            break;
    }
}

// An option without a key object yields an empty key instead of dereferencing nothing.
std::string GameOption::Key() {
    return variableKey ? variableKey->GetValue() : std::string();
}

// An empty result makes the number row fall back to the box's own settings in its CreateField.
Ref<NumberInputSettings> GameOption::NumberInputOrNone() const {
    return ownNumberInput ? numberInput : Ref<NumberInputSettings>();
}

// Making the input.

Ref<BaseValueInput> GameOption::GetValueInput(Ref<VariableHandler> variables) {
    const auto& label = GameOptionText(name);
    const auto& info = GameOptionText(description);
    switch (type) {
        case GameOptionType::Custom:
            return CreateCustomInput(variables);
        case GameOptionType::MusicVolume:
        case GameOptionType::SoundVolume:
        case GameOptionType::GlobalVolume:
            // The range and the missing step are not used for volumes: CreateNumberInput sets its
            // own, depending on volumeAsInt.
            return CreateNumberInput(CurrentVolume(), 0, 1, std::nullopt);
        case GameOptionType::TextSpeed:
            return CreateNumberInput(static_cast<float>(Qarn::Game()->TextSpeed()), static_cast<float>(minTextSpeed),
                                     static_cast<float>(maxTextSpeed), 1);
        case GameOptionType::RandomBattleChance:
            // Without a step the decimal row moves by a tenth of its range, so a maximum of 100
            // gives steps of 10.
            return CreateNumberInput(Qarn::Game()->RandomBattleChance(), 0, maxRandomBattleChance,
                                     rbcAsInt ? std::optional<float>(1) : std::nullopt);
        case GameOptionType::Accept:
        case GameOptionType::Cancel:
            // Buttons carry no value. Clearing the remembered one makes a later ResetValue return
            // without writing.
            initialValue = std::monostate();
            return Make<ButtonValueInput>(label, info);
    }
    return {};
}

// Remembers the value before the input clamps it to its range. With a maximum of 100 and a current
// value of 150 the row shows 100, yet a reset writes 150 again.
Ref<BaseValueInput> GameOption::CreateNumberInput(float current, float minimum, float maximum,
                                                  std::optional<float> step) {
    const auto& label = GameOptionText(name);
    const auto& info = GameOptionText(description);
    // Volumes come before the general whole-number case, since IsIntInput is true for them too
    // when volumeAsInt is set, and that case would convert the fraction itself instead of its
    // tenths.
    if (IsVolume()) {
        if (volumeAsInt) {
            // A volume of 0.7 becomes 7, and Write divides it back to 0.7. Rounding absorbs
            // products that land just below the whole number.
            const int tenths = RoundToInt(current * 10);
            initialValue = tenths;
            return Make<IntValueInput>(tenths, 0, 10, 1, label, info, NumberInputOrNone());
        }
        initialValue = current;
        // This constructor derives the step from the range, here 0.1.
        return Make<FloatValueInput>(current, 0.0f, 1.0f, label, info, NumberInputOrNone());
    }
    if (IsIntInput()) {
        const int whole = ToInt(current);
        initialValue = whole;
        // Each caller that leads here passes a step, so 1 is just the fallback. IntValueInput
        // raises a step that converts to less than 1 to 1.
        return Make<IntValueInput>(whole, ToInt(minimum), ToInt(maximum), ToInt(step.value_or(1)), label, info,
                                   NumberInputOrNone());
    }
    initialValue = current;
    if (!step) {
        return Make<FloatValueInput>(current, minimum, maximum, label, info, NumberInputOrNone());
    }
    return Make<FloatValueInput>(current, minimum, maximum, *step, label, info, NumberInputOrNone());
}

Ref<BaseValueInput> GameOption::CreateCustomInput(Ref<VariableHandler> variables) {
    const auto& label = GameOptionText(name);
    const auto& info = GameOptionText(description);
    const std::string key = Key();
    // False has two meanings, a preference option or no variable handler. That is why the reads
    // below test isPreferenceStore again before they settle for a default.
    const bool fromGame = !isPreferenceStore && variables;
    switch (inputType) {
        case GameVariableInputType::String: {
            const std::string current = fromGame            ? variables->GetString(key)
                                        : isPreferenceStore ? Engine::Preferences::GetString(key, "")
                                                            : std::string();
            initialValue = current;
            // With the limit off, -1 is passed, so that the characterLimit of 100 an option starts
            // with has no effect.
            return Make<StringValueInput>(current, label, info, isPassword, useCharacterLimit ? characterLimit : -1);
        }
        case GameVariableInputType::Bool: {
            // Preferences keep a switch as a number, and only 1 counts as on, which is what
            // WriteCustom stores. A 2 under the same key reads as off.
            const bool current =
                fromGame ? variables->GetBool(key) : isPreferenceStore && Engine::Preferences::GetInt(key) == 1;
            initialValue = current;
            return Make<BoolValueInput>(current, label, info);
        }
        case GameVariableInputType::Float: {
            const float current = fromGame            ? variables->GetFloat(key)
                                  : isPreferenceStore ? Engine::Preferences::GetFloat(key, 0)
                                                      : 0.0f;
            // The bounds and the step are worked out once, while the input is made. If the leader
            // changes later, the existing row keeps its old range.
            return CreateNumberInput(asInt ? static_cast<float>(ToInt(current)) : current, GameOptionBound(minValue),
                                     GameOptionBound(maxValue), GameOptionBound(changeValue));
        }
    }
    return {};
}

// Writing the value.

void GameOption::SetNewValue(Ref<VariableHandler> variables, Ref<BaseValueInput> input) {
    if (!input) {
        return;
    }
    // Starts out holding nothing and stays so if the input is not of the class that ValueKind
    // calls for.
    Remembered entered;
    switch (ValueKind()) {
        case kGameOptionInt:
            if (auto whole = As<IntValueInput>(input)) {
                entered = whole->value;
            }
            break;
        case kGameOptionFloat:
            if (auto number = As<FloatValueInput>(input)) {
                entered = number->value;
            }
            break;
        case kGameOptionBool:
            if (auto toggle = As<BoolValueInput>(input)) {
                entered = toggle->value;
            }
            break;
        case kGameOptionString:
            if (auto field = As<StringValueInput>(input)) {
                entered = field->value;
            }
            break;
        default:
            break;
    }
    // Buttons and mismatched inputs end here, so Write receives a value of the kind it expects.
    // The remembered value is left alone, which lets a reset undo several edits at once.
    if (!std::holds_alternative<std::monostate>(entered)) {
        Write(variables, entered, /*reset=*/false);
    }
}

void GameOption::ResetValue(Ref<VariableHandler> variables) {
    // The settings may have changed since the input was made. If asInt was switched on in between,
    // a float (2) is remembered where an int (1) is now due; writing it would make a std::get
    // further down throw, so nothing is written.
    if (std::holds_alternative<std::monostate>(initialValue) || initialValue.index() != ValueKind()) {
        return;
    }
    Write(variables, initialValue, /*reset=*/true);
}

// The value's kind must match ValueKind. Both callers see to that, and the std::get calls below
// depend on it.
void GameOption::Write(Ref<VariableHandler> variables, const Remembered& entered, bool reset) {
    switch (type) {
        case GameOptionType::Custom:
            if (variables) {
                // With an adding operator, a stored 10 and an entry of 5 give 15. Resetting with
                // that same operator would add the remembered 10 and give 25; Set restores 10.
                WriteCustom(variables, entered, reset ? FormulaOperator::Set : floatOperator);
            }
            break;
        case GameOptionType::MusicVolume:
        case GameOptionType::SoundVolume:
        case GameOptionType::GlobalVolume: {
            const int* tenths = std::get_if<int>(&entered);
            // The cast comes before the division, as 7 / 10 in whole numbers would be 0 instead of
            // 0.7.
            SetVolume(tenths ? static_cast<float>(*tenths) / 10 : std::get<float>(entered));
            break;
        }
        case GameOptionType::TextSpeed:
            Qarn::Game()->SetTextSpeed(std::get<int>(entered));
            break;
        case GameOptionType::RandomBattleChance:
            // The chance arrives as an int or a float depending on rbcAsInt, and both become a
            // float here.
            Qarn::Game()->SetRandomBattleChance(GameOptionNumber(entered));
            break;
        case GameOptionType::Accept:
        case GameOptionType::Cancel:
            break;
    }
}

// The operator matters for numbers alone; switches and texts replace what was stored.
void GameOption::WriteCustom(Ref<VariableHandler> variables, const Remembered& entered, FormulaOperator op) {
    const std::string key = Key();
    switch (inputType) {
        case GameVariableInputType::Float: {
            const float number = GameOptionNumber(entered);
            if (isPreferenceStore) {
                // The operator is applied to a local copy, which is then saved: a stored 10 and an
                // entered 5 with an adding operator save 15. For a game variable the handler gets
                // the operator and does this itself.
                float stored = Engine::Preferences::GetFloat(key, 0);
                ValueHelper::UseOperator(stored, number, op);
                Engine::Preferences::SetFloat(key, stored);
            } else {
                variables->ChangeFloat(key, number, op);
            }
            break;
        }
        case GameVariableInputType::Bool: {
            const bool on = std::get<bool>(entered);
            if (isPreferenceStore) {
                // Has to stay 1 for on, because CreateCustomInput compares with 1.
                Engine::Preferences::SetInt(key, on ? 1 : 0);
            } else {
                variables->Set(key, on);
            }
            break;
        }
        case GameVariableInputType::String:
            if (isPreferenceStore) {
                Engine::Preferences::SetString(key, std::get<std::string>(entered));
            } else {
                variables->Set(key, std::get<std::string>(entered));
            }
            break;
    }
}

}  // namespace QarnFramework
