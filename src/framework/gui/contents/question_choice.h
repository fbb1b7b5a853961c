#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/menu/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// Receives whether a question was accepted.
using QuestionClosed = Callback<void(bool)>;

/// A yes-or-no question that holds the focus until it is answered. Its kinds differ in the codes of their texts.
class BaseQuestionChoice : public BaseData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(BaseQuestionChoice);

public:
    int guiBoxID = 0;
    bool useTitle = false;
    List<std::string> title;
    List<std::string> message = PerLanguage("");
    Ref<YesNoChoiceButtons> choiceSettings = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Show() override;
    bool IsOpen() const;
    /// Closes the question as declined.
    void Close();

    bool ShowOKButton(Ref<GUIBox>) override { return true; }
    bool ShowCancelButton(Ref<GUIBox>) override { return true; }
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

protected:
    virtual std::string ReplaceCodes(const std::string& pattern) = 0;
    virtual std::string ReplaceTitleCodes(const std::string& pattern) { return ReplaceCodes(pattern); }

    Ref<GUIBox> box;
    QuestionClosed parent;

private:
    void UpgradeButtons(Ref<DataObject> data);

    int current = -1;  ///< The index of the answer; 0 accepts.
    std::optional<List<Ref<ChoiceContent>>> choice;
};

/// A question with one value from its caller.
class QuestionChoice : public BaseQuestionChoice {
    QARN_DECLARE(QuestionChoice);

public:
    using BaseQuestionChoice::Show;
    void Show(const std::string& infoText, QuestionClosed callback);

private:
    std::string ReplaceCodes(const std::string& pattern) override;

    std::string info;
};

/// A question about an ability, a teleport or some other content.
class ContentQuestionChoice : public BaseQuestionChoice {
    QARN_DECLARE(ContentQuestionChoice);

public:
    using BaseQuestionChoice::Show;
    void Show(Ref<IContentSimple> subject, QuestionClosed callback, Ref<Combatant> user);

private:
    std::string ReplaceCodes(const std::string& pattern) override;

    Ref<IContentSimple> content;
    Ref<Combatant> combatant;
};

/// Confirms a trade or transfer, and previews what is traded meanwhile.
class QuantityQuestionChoice : public BaseQuestionChoice {
    QARN_DECLARE(QuantityQuestionChoice);

public:
    void Show() override;
    void Show(Ref<QuantityData> trade, QuestionClosed callback);
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox> origin) override;

private:
    std::string ReplaceCodes(const std::string& pattern) override;

    Ref<QuantityData> data;
};

}  // namespace QarnFramework
