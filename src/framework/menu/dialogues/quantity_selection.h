#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/content_button.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/menu/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// How the quantity of a transfer is settled. A call returns the dialogue that it opened, if any; the outcome reaches
/// the transfer's callback.
class QuantityCall : public BaseData {
    QARN_DECLARE(QuantityCall);

public:
    QuantityType type = QuantityType::Default;
    Ref<QuantityDefault> selection;

    Ref<QuantitySelection> Call(Ref<QuantityData> data) const;
    static Ref<QuantitySelection> CallDefault(Ref<QuantityData> data);
};

/// A quantity dialogue that is skipped for stacks below `minimum`.
class QuantityDefault : public BaseData {
    QARN_DECLARE(QuantityDefault);

public:
    int quantitySelection = 0;
    int minimum = 1;

    void SetData(Ref<DataObject> data) override;
    Ref<QuantitySelection> Call(Ref<QuantityData> data) const;
};

/// A pair of controls that raise and lower a quantity.
class QuantityButtons : public BaseData {
    QARN_DECLARE(QuantityButtons);

public:
    int change = 1;
    bool loop = false;
    bool hideButtons = false;
    bool isButton = true;
    Ref<ContentButton> increase = Make<ContentButton>("+");
    Ref<ContentButton> decrease = Make<ContentButton>("-");

    void SetData(Ref<DataObject> data) override;
};

/// The dialogue that asks how many.
class QuantitySelection : public BaseIndexData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(QuantitySelection);

public:
    std::string name;
    int guiBoxID = 0;
    bool useTitle = false;
    List<std::string> title;
    List<std::string> topMessage = PerLanguage("");
    List<std::string> quantityMessage = PerLanguage("%");
    List<std::string> bottomMessage = PerLanguage("");
    QuantityInputType type = QuantityInputType::HorizontalButtons;
    Ref<QuantityButtons> horizontal = MakeDefault();
    Ref<QuantityButtons> vertical = MakeDefault();

    QuantitySelection() = default;
    explicit QuantitySelection(std::string name) : name(std::move(name)) {}

    void Show(Ref<QuantityData> transfer);
    void Show() override;
    /// Closes the dialogue as cancelled.
    void Close();
    void ChangeQuantity(int change, bool loop);
    Ref<GUIBox> Box() const { return box; }

    bool ShowOKButton(Ref<GUIBox>) override { return true; }
    bool ShowCancelButton(Ref<GUIBox>) override { return true; }
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    std::string Message(const List<std::string>& texts) const;
    std::string QuantityText() const;
    std::string Title() const;
    void SetPreview();

    Ref<QuantityData> data;
    Ref<GUIBox> box;
    bool cancelFlag = false;
};

}  // namespace QarnFramework
