#pragma once

#include "framework/core/enums.h"
#include "framework/gui/boxes/axis_repeat.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// A number between buttons that raise and lower it, with a text above and below.
class QuantityContent : public GUIBoxContent {
    QARN_DECLARE(QuantityContent);

public:
    QuantityContent(const std::string& top, const std::string& quantity, const std::string& bottom,
                    const std::string& title, Ref<IChoice> controller);

    void SetContent(const std::string& top, const std::string& quantity, const std::string& bottom,
                    const std::string& title);
    const std::string& TopText() const { return topText; }
    const std::string& QuantityText() const { return quantityText; }
    const std::string& BottomText() const { return bottomText; }
    void Init(Ref<GUIBox> owner) override;
    void Tick() override;
    void ShowWindow() override;
    void CreateNewUI() override;
    void OkPressed(bool fireOnClick) override;
    void CancelPressed(bool fireOnClick) override;
    virtual void SetChoiceTimeout();
    void VerticalClicked(int index);
    void HorizontalClicked(int index);

private:
    /// The two buttons of one axis, and how long each still looks pressed.
    struct ButtonPair {
        List<Ref<ChoiceContent>> buttons;
        std::array<float, 2> timeout{};

        QARN_TRACED(buttons);
    };

    Ref<QuantitySelection> quantitySelection;
    std::string topText;
    std::string quantityText;
    std::string bottomText;
    Ref<MultiContent> topContent;
    Ref<MultiContent> quantityContent;
    Ref<MultiContent> bottomContent;
    ButtonPair horizontal;  ///< Decrease, increase.
    ButtonPair vertical;    ///< Increase, decrease.
    AxisRepeat repeat;

    void CalculateContent(float baseWidth, bool secondPass);
    Ref<MultiContent> LayOutText(const std::string& text, Rect area, HorizontalTextAlignment alignment,
                                 VerticalTextAlignment vAlignment);
    /// Makes the pair once, and gives both buttons the size of the bigger one.
    void PrepareButtons(ButtonPair& pair, bool isVertical, Rect area);
    bool ShowsVertical() const;
    bool ShowsHorizontal() const;
    void AxisTick();
    void StepQuantity(bool isVertical, int button, int direction);
    void ButtonClicked(bool isVertical, int index, int direction);
    void ResetInputAxes();
    void ShowButtons(bool isVertical);
    void CreateButtonObjects(ButtonPair& pair, const std::string& name, Ref<WorldObject> panel, ButtonClick callback);
};

}  // namespace QarnFramework
