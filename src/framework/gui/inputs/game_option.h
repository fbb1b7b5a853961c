#pragma once

#include "framework/core/records/base_data.h"
#include "framework/events/values/event_inputs.h"
#include "framework/gui/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

enum class GameOptionType : int {
    Custom,
    MusicVolume,
    SoundVolume,
    TextSpeed,
    RandomBattleChance,
    GlobalVolume,
    Accept,
    Cancel,
};

/// One entry of an options screen. It makes its value input with the current value, which it remembers, writes the
/// input's value to its target when that changes, and puts the remembered value back when the screen is cancelled.
class GameOption : public BaseData {
    QARN_DECLARE(GameOption);

public:
    GameOptionType type = GameOptionType::Custom;
    List<std::string> name = PerLanguage("");
    List<std::string> description = PerLanguage("");
    Ref<StringValue> variableKey = Make<StringValue>();
    bool isPreferenceStore = false;
    GameVariableInputType inputType = GameVariableInputType::String;
    bool isPassword = false;
    bool useCharacterLimit = false;
    int characterLimit = 100;
    FormulaOperator floatOperator = FormulaOperator::Set;
    bool asInt = false;
    Ref<FloatValue> minValue;
    Ref<FloatValue> maxValue;
    Ref<FloatValue> changeValue = Make<FloatValue>(1.0f);
    bool volumeAsInt = false;
    bool useMusicChannel = false;
    int musicChannel = 0;
    bool useSoundChannel = false;
    int soundChannel = 0;
    int minTextSpeed = 0;
    int maxTextSpeed = 4;
    float maxRandomBattleChance = 100;
    bool rbcAsInt = false;
    bool ownNumberInput = false;
    Ref<NumberInputSettings> numberInput;

    void SetData(Ref<DataObject> data) override;

    /// A new input that shows the current value; none for a kind of option or value that does not exist.
    Ref<BaseValueInput> GetValueInput(Ref<VariableHandler> variables);
    void SetNewValue(Ref<VariableHandler> variables, Ref<BaseValueInput> input);
    void ResetValue(Ref<VariableHandler> variables);

private:
    using Remembered = std::variant<std::monostate, int, float, bool, std::string>;

    /// Whether the option edits a whole number.
    bool IsIntInput() const;
    bool IsVolume() const;
    /// The kind of value that the option's input edits, as an index of `Remembered`.
    std::size_t ValueKind() const;
    float CurrentVolume() const;
    void SetVolume(float volume);
    std::string Key();
    Ref<NumberInputSettings> NumberInputOrNone() const;
    Ref<BaseValueInput> CreateCustomInput(Ref<VariableHandler> variables);
    /// Without a step a decimal input steps by a tenth of its range.
    Ref<BaseValueInput> CreateNumberInput(float current, float minimum, float maximum, std::optional<float> step);
    void WriteCustom(Ref<VariableHandler> variables, const Remembered& entered, FormulaOperator op);
    /// A reset writes a number as it stands, whatever the option's operator.
    void Write(Ref<VariableHandler> variables, const Remembered& entered, bool reset);

    Remembered initialValue;
};

}  // namespace QarnFramework
