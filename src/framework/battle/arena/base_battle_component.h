#pragma once

namespace QarnFramework {

/// An interaction that leads to a battle, and that stays away once that battle has been fought.
class BaseBattleComponent : public BaseInteraction {
    QARN_DECLARE(BaseBattleComponent);

public:
    void OnWake() override;
    bool CanInteract(EventStartType type, Ref<WorldObject> startingObject) override;

    bool IsSceneIDSet();
    virtual void SetSceneID(bool finished);
    /// The scene that the component was made in, even after it has outlasted it.
    const std::string& SceneName() const { return sceneName; }

protected:
    std::string sceneName;
};

}  // namespace QarnFramework
