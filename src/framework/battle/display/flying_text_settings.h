/*
 * Describes one kind of flying text: its wording, counting, movement, place and flash. A caller
 * picks a Show method by whether it has a text or a number, and a bare world object or a
 * combatant; the settings object itself is handed on with each text.
 */
#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/values/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// One kind of flying text or number.
class FlyingTextSettings : public BaseData {
    QARN_DECLARE(FlyingTextSettings);

public:
    List<std::string> text;
    bool countToValue = false;
    // With 25 and a value of 200, the count starts at 50.
    float startCountFrom = 0;  ///< In percent of the value.
    EaseType countInterpolate = EaseType::Linear;
    float countTime = 1;
    Ref<AssetSource<QarnMoveEvent>> moveEvent = MakeDefault();
    float destroyTime = 3;
    Ref<AssetSource<Engine::GUISkin>> textSkin = MakeDefault();
    Ref<TextFormatSetting> textFormat = TextFormatSetting::Default();
    // Has no effect while `positionSettings` is null, as it is at first.
    bool ownPositionSettings = false;
    Ref<FlyingTextPositionSettings> positionSettings;

    bool useFlash = false;
    bool flashChildren = false;
    bool shared = false;
    bool setProp = false;
    std::string prop;
    bool isFloat = false;
    // Null until set, so switching `useFlash` on does not by itself supply colours.
    Ref<FadeColorSettings> flash;

    // The bare marker shows just the information: GetText with the info 12 gives "12".
    FlyingTextSettings() : FlyingTextSettings("%") {}
    explicit FlyingTextSettings(const std::string& text) : text(PerLanguage(text)) {}

    void SetData(Ref<DataObject> data) override;
    Ref<FlyingTextPositionSettings> Position() const;
    Ref<Engine::GUISkin> GUISkin();
    // Keeps the bare % in its result, which is what ShowNumber needs; the overload below replaces
    // it.
    std::string GetText(Ref<IContentSimple> content) const;
    std::string GetText(const std::string& info, Ref<IContentSimple> content) const;

    void ShowText(const std::string& info, Ref<WorldObject> object, Ref<IContentSimple> content);
    void ShowText(const std::string& info, Ref<Combatant> combatant, Ref<WorldObject> targetObject,
                  Ref<IContentSimple> content);
    // Takes a finished format, where the overload above uses `textFormat`.
    void ShowText(const std::string& info, Ref<Combatant> combatant, Ref<WorldObject> targetObject,
                  Ref<IContentSimple> content, const TextFormat& format);
    void ShowNumber(int value, Ref<WorldObject> object, const std::string& valueFormat);
    void ShowNumber(int value, Ref<Combatant> combatant, Ref<WorldObject> targetObject, Ref<IContentSimple> content,
                    const std::string& valueFormat);
    void ShowNumber(int value, Ref<Combatant> combatant, Ref<WorldObject> targetObject, Ref<IContentSimple> content,
                    const TextFormat& format, const std::string& valueFormat);
};

}  // namespace QarnFramework
