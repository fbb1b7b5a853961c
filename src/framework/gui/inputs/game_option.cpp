#include "framework/gui/inputs/game_option.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GameOption, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED(type, variableKey, isPreferenceStore, inputType, isPassword, useCharacterLimit, characterLimit,
                floatOperator, asInt, minValue, maxValue, changeValue, volumeAsInt, useMusicChannel, musicChannel,
                useSoundChannel, soundChannel, minTextSpeed, maxTextSpeed, maxRandomBattleChance, rbcAsInt,
                ownNumberInput, numberInput);
}

}  // namespace QarnFramework
