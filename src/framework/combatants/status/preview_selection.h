#pragma once

#include "framework/core/content.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// What a choice would do to the user's own battle values.
class PreviewValues : public Managed {
    QARN_DECLARE(PreviewValues);

public:
    float usedActionBarChange = 0.0f;
    float gridMoveRangeChange = 0.0f;

    PreviewValues() = default;
    PreviewValues(float usedActionBarChange, float gridMoveRangeChange)
        : usedActionBarChange(usedActionBarChange), gridMoveRangeChange(gridMoveRangeChange) {}

    bool CompareTo(Ref<PreviewValues> other);
};

/// What is being previewed, for whom and from where. It presents itself as its content.
class PreviewSelection : public Managed, public virtual IContent {
    QARN_DECLARE(PreviewSelection);

public:
    PreviewSelection(Ref<Combatant> user, Ref<PreviewValues> userValues);
    PreviewSelection(Ref<Combatant> user, const std::optional<List<Ref<Combatant>>>& targets, Ref<IPreviewable> content,
                     bool isTooltip, Ref<GUIBox> boxOrigin = {});
    PreviewSelection(Ref<Combatant> user, const std::optional<List<Ref<Combatant>>>& targets,
                     const std::optional<List<Ref<Combatant>>>& selectedTargets, Ref<IPreviewable> content,
                     bool isTooltip, Ref<GUIBox> boxOrigin);

    Ref<Combatant> User() const { return user; }
    /// No list means everybody.
    std::optional<List<Ref<Combatant>>>& Targets() { return targets; }
    Ref<IPreviewable> Content() const { return content; }
    bool IsTooltip() const { return isTooltip; }
    Ref<GUIBox> BoxOrigin() const { return boxOrigin; }
    void SetBoxOrigin(Ref<GUIBox> value) { boxOrigin = value; }
    Ref<PreviewValues> UserValues() const { return userValues; }
    bool ContainsTarget(Ref<Combatant> combatant);
    bool IsSelectedTarget(Ref<Combatant> combatant);

    /// Compares by value, unlike `==` on the references. Two missing selections are equal.
    static bool Equals(Ref<PreviewSelection> a, Ref<PreviewSelection> b);
    /// From the user and the content, which equal selections share.
    int GetHashCode() const;

    int ID() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;

private:
    Ref<IContent> Shown();

    std::optional<List<Ref<Combatant>>> selectedTargets;

    Ref<Combatant> user;
    std::optional<List<Ref<Combatant>>> targets;
    Ref<IPreviewable> content;
    bool isTooltip = false;
    Ref<GUIBox> boxOrigin;
    Ref<PreviewValues> userValues;
};

}  // namespace QarnFramework
