#pragma once

#include "framework/battle/display/flying_text_settings.h"
#include "framework/core/content.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/pointer/flying_text_group.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A member of an attribute, as fire is of the elements.
class BaseSubAttribute : public BaseData, public virtual IContent {
    QARN_DECLARE(BaseSubAttribute);

public:
    List<Ref<LanguageContent>> languageInfo;
    float startValue = 100.0f;
    bool ownImmunityFlyingText = false;
    List<Ref<FlyingTextGroup<FlyingTextSettings>>> immunityFlyingText;

    explicit BaseSubAttribute(const std::string& name = {});

    void SetData(Ref<DataObject> data) override;
    void SetIDs(int attributeIndex, int ownIndex) {
        baseID = attributeIndex;
        realID = ownIndex;
    }

    int ID() override { return realID; }
    int TypeID() override { return baseID; }
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    std::string GetInfo(Ref<Combatant>) override { return {}; }

private:
    int realID = 0;
    int baseID = 0;
};

/// A member of an attack attribute. It may colour the flying texts of the changes that it dominates.
class AttackSubAttribute : public BaseSubAttribute {
    QARN_DECLARE(AttackSubAttribute);

public:
    bool ownRefreshColors = false;
    int refreshColorID = 0;
    int refreshShadowColorID = 1;
    bool ownDamageColors = false;
    int damageColorID = 0;
    int damageShadowColorID = 1;

    using BaseSubAttribute::BaseSubAttribute;

    std::string GetIconTextCode() override;
    Ref<IContentSimple> GetTypeContent() override;
};

/// A member of a defence attribute.
class DefenceSubAttribute : public BaseSubAttribute {
    QARN_DECLARE(DefenceSubAttribute);

public:
    using BaseSubAttribute::BaseSubAttribute;

    std::string GetIconTextCode() override;
    Ref<IContentSimple> GetTypeContent() override;
};

/// What the definitions of attack and of defence attributes have in common.
class BaseAttributeSetting : public BaseLanguageData {
    QARN_DECLARE(BaseAttributeSetting);

public:
    float minValue = -500.0f;
    float maxValue = 500.0f;
    float strengthDisplay = 100.0f;
    float weaknessDisplay = 100.0f;
    float recoveryDisplay = 0.0f;
    bool ownValueFormat = false;
    std::string valueFormat = "0";
    List<Ref<FlyingTextGroup<FlyingTextSettings>>> immunityFlyingText;
    bool previewOwnNoChangeValueText = false;
    bool previewUseNoChangeValueText = false;
    List<std::string> previewNoChangeValueText;
    bool previewOwnNoChangeChangeText = false;
    bool previewUseNoChangeChangeText = false;
    List<std::string> previewNoChangeChangeText;

    using BaseLanguageData::BaseLanguageData;

    void SetData(Ref<DataObject> data) override;
    void SetRealID(int id) override;
    void SetSubIDs();

    virtual int SubAttributeCount() = 0;
    virtual Ref<BaseSubAttribute> SubAttribute(int index) = 0;

    std::string FormatValue(float value);
    void Limit(float& value);
    void ShowImmunityFlyingText(Ref<Combatant> combatant, Ref<WorldObject> targetObject, int subAttributeIndex);

protected:
    /// The project's pattern for this kind of attribute.
    virtual std::string DefaultValueFormat() = 0;
};

/// A group of ways to be hurt. A combatant's values scale the changes that it receives.
class AttackAttributeSetting : public BaseAttributeSetting {
    QARN_DECLARE(AttackAttributeSetting);

public:
    List<Ref<AttackSubAttribute>> attribute = {Make<AttackSubAttribute>("New")};

    using BaseAttributeSetting::BaseAttributeSetting;

    std::string GetIconTextCode() override;
    int SubAttributeCount() override { return attribute.Count(); }
    Ref<BaseSubAttribute> SubAttribute(int index) override { return attribute[index]; }

protected:
    std::string DefaultValueFormat() override;
};

/// A group of things to be, such as races. A combatant's values scale the changes that it deals to each of them.
class DefenceAttributeSetting : public BaseAttributeSetting {
    QARN_DECLARE(DefenceAttributeSetting);

public:
    List<Ref<DefenceSubAttribute>> attribute = {Make<DefenceSubAttribute>("New")};

    using BaseAttributeSetting::BaseAttributeSetting;

    std::string GetIconTextCode() override;
    int SubAttributeCount() override { return attribute.Count(); }
    Ref<BaseSubAttribute> SubAttribute(int index) override { return attribute[index]; }

protected:
    std::string DefaultValueFormat() override;
};

}  // namespace QarnFramework
