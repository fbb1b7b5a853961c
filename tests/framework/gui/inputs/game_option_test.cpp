/*
 * Checks game options that turn a setting into an input and write the input back.
 * `GetValueInput()` reads the current value and also remembers it, `SetNewValue()` applies what
 * the input holds, and `ResetValue()` returns to the remembered value, so a reset has an effect
 * only after an input was made. The settings behind the options vary: audio volumes, the text
 * speed, variables in a handler and stored preferences.
 */
#include "framework/gui/inputs/game_option.h"

#include "engine/storage/preferences.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/inputs/number_value_inputs.h"
#include "framework/gui/inputs/simple_value_inputs.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class GameOptionTest : public FrameworkTest {
protected:
    GameOptionTest() { Start(); }

    // Leaves `type` at its default, under which the option works on the variable or preference
    // named by `key`.
    static Ref<GameOption> Custom(GameVariableInputType inputType, const std::string& key) {
        auto option = Make<GameOption>();
        option->inputType = inputType;
        option->variableKey->value = key;
        return option;
    }

    Ref<VariableHandler> variables = Make<VariableHandler>();
};

TEST_F(GameOptionTest, AVolumeInTenthsIsRoundedAndCancelRestoresTheRoundedValue) {
    auto audio = Qarn::Audio();
    audio->SetMusicVolume(0.66f);
    auto option = Make<GameOption>();
    option->type = GameOptionType::MusicVolume;
    option->volumeAsInt = true;
    auto input = As<IntValueInput>(option->GetValueInput(variables));
    ASSERT_TRUE(input);
    // 0.66 in tenths is 6.6, rounded to 7. The remembered value is the rounded one, so the reset
    // below gives 0.7 and not the 0.66 set at first.
    EXPECT_EQ(input->value, 7);
    EXPECT_EQ(input->max, 10);
    input->value = 3;
    option->SetNewValue(variables, input);
    EXPECT_FLOAT_EQ(audio->RealMusicVolume(), 0.3f);
    option->ResetValue(variables);
    EXPECT_FLOAT_EQ(audio->RealMusicVolume(), 0.7f);
    // A float input is not what this option makes, so it changes nothing.
    option->SetNewValue(variables, Make<FloatValueInput>(0.1f, 0.0f, 1.0f, "", "", Ref<NumberInputSettings>()));
    EXPECT_FLOAT_EQ(audio->RealMusicVolume(), 0.7f);
}

TEST_F(GameOptionTest, ACustomNumberAppliesItsOperatorAtEveryChangeAndIsResetWithSet) {
    struct Case {
        FormulaOperator op;
        float afterTwo;
    };
    // The input's 4 is applied twice to a gold of 2: Set ends at 4, Add at 2 + 4 + 4 = 10. The
    // reset ignores the operator and sets 2; with Add it would make 12, and a second reset would
    // raise it further.
    for (auto [op, afterTwo] : {Case{FormulaOperator::Set, 4}, Case{FormulaOperator::Add, 10}}) {
        variables->Set("gold", 2.0f);
        auto option = Custom(GameVariableInputType::Float, "gold");
        option->floatOperator = op;
        option->minValue = Make<FloatValue>(0.0f);
        option->maxValue = Make<FloatValue>(100.0f);
        auto input = As<FloatValueInput>(option->GetValueInput(variables));
        ASSERT_TRUE(input);
        EXPECT_FLOAT_EQ(input->change, 1);
        input->value = 4;
        option->SetNewValue(variables, input);
        option->SetNewValue(variables, input);
        EXPECT_FLOAT_EQ(variables->GetFloat("gold"), afterTwo);
        option->ResetValue(variables);
        option->ResetValue(variables);
        EXPECT_FLOAT_EQ(variables->GetFloat("gold"), 2);
    }
}

TEST_F(GameOptionTest, APreferenceToggleIsStoredAsOneOrZero) {
    auto option = Custom(GameVariableInputType::Bool, "hints");
    option->isPreferenceStore = true;
    struct Case {
        int stored;
        bool shown;
    };
    // Only a stored 1 counts as on. The 2 is therefore shown as off, switched to 1, and reset to 0
    // rather than to the 2 that was there.
    for (auto [stored, shown] : {Case{1, true}, Case{2, false}, Case{0, false}}) {
        Engine::Preferences::SetInt("hints", stored);
        auto input = As<BoolValueInput>(option->GetValueInput(variables));
        ASSERT_TRUE(input);
        EXPECT_EQ(input->value, shown) << stored;
        input->value = !shown;
        option->SetNewValue(variables, input);
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(Engine::Preferences::GetInt("hints", -1), shown ? 0 : 1);
        option->ResetValue(variables);
        EXPECT_EQ(Engine::Preferences::GetInt("hints", -1), shown ? 1 : 0);
    }
}

TEST_F(GameOptionTest, InputsAreMadeForEveryKindAndNoneForAnUnknownOne) {
    variables->Set("name", std::string("Ada"));
    auto text = Custom(GameVariableInputType::String, "name");
    auto field = As<StringValueInput>(text->GetValueInput(variables));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->value, "Ada");
    // Without a limit the field says -1; switching the limit on uses the option's own default of
    // 100.
    EXPECT_EQ(field->characterLimit, -1);
    text->useCharacterLimit = true;
    EXPECT_EQ(As<StringValueInput>(text->GetValueInput(variables))->characterLimit, 100);

    Qarn::Game()->SetTextSpeed(2);
    auto speed = Make<GameOption>();
    speed->type = GameOptionType::TextSpeed;
    auto speedInput = As<IntValueInput>(speed->GetValueInput(variables));
    ASSERT_TRUE(speedInput);
    EXPECT_EQ(speedInput->value, 2);
    EXPECT_EQ(speedInput->max, 4);
    speedInput->value = 3;
    speed->SetNewValue(variables, speedInput);
    EXPECT_EQ(Qarn::Game()->TextSpeed(), 3);

    auto chance = Make<GameOption>();
    chance->type = GameOptionType::RandomBattleChance;
    auto chanceInput = As<FloatValueInput>(chance->GetValueInput(variables));
    ASSERT_TRUE(chanceInput);
    EXPECT_FLOAT_EQ(chanceInput->change, 10) << "a tenth of the range";

    auto accept = Make<GameOption>();
    accept->type = GameOptionType::Accept;
    EXPECT_TRUE(Is<ButtonValueInput>(accept->GetValueInput(variables)));
    auto unknown = Make<GameOption>();
    // A type value that the option makes no input for gives null instead of a substitute input.
    unknown->type = static_cast<GameOptionType>(8);
    EXPECT_TRUE(unknown->GetValueInput(variables).IsNull());
}

TEST_F(GameOptionTest, AResetBeforeAnyInputDoesNothing) {
    Qarn::Audio()->SetGlobalVolume(0.4f);
    auto option = Make<GameOption>();
    option->type = GameOptionType::GlobalVolume;
    // No input was made, so there is no remembered value, and the volume must stay at 0.4 instead
    // of falling to some default.
    option->ResetValue(variables);
    EXPECT_FLOAT_EQ(Qarn::Audio()->GlobalVolume(), 0.4f);
}

TEST_F(GameOptionTest, OlderDataNamesTheLabelAndTheMusicChannel) {
    auto data = Make<DataObject>();
    // The older keys differ from today's fields: `fieldName` becomes the first entry of `name`,
    // `useChannel` becomes `useMusicChannel`, and `channel` becomes `musicChannel`.
    data->Set("fieldName", std::string("Volume"));
    data->Set("useChannel", true);
    data->Set("channel", 2);
    auto option = Make<GameOption>();
    option->SetData(data);
    EXPECT_EQ(option->name[0], "Volume");
    EXPECT_TRUE(option->useMusicChannel);
    EXPECT_EQ(option->musicChannel, 2);
}

}  // namespace
}  // namespace QarnFramework
