#pragma once

#include "framework/core/enums.h"
#include "framework/game/fwd.h"
#include "framework/hud/core/hud_element.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// A text about an interaction and the object that it belongs to.
class HUDInteraction : public HUDElement {
    QARN_DECLARE(HUDInteraction);

public:
    List<std::string> text = PerLanguage("");
    float lineSpacing = 10;
    HorizontalTextAlignment alignment = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Bottom;
    Ref<TextFormatSetting> textFormat = MakeDefault();

    using HUDElement::CreateLabels;
    using HUDElement::CreateLabelsEditor;

    void CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                         const HUDSubject& subject) override;
    void CreateLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                      Ref<BaseInteraction> interaction);
    /// The preview outside of play, with the project's first scene object standing in for the interaction's.
    void CreateLabelsEditor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                            Ref<BaseInteraction> interaction);
    /// The text with the codes of the interaction's object and of its type.
    std::string GetText(Ref<BaseInteraction> interaction);

private:
    void LayOut(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds, std::string shown);
};

}  // namespace QarnFramework
