#pragma once

#include "engine/scene/scenes.h"
#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// The framework's way to make and destroy scene objects, load scenes and draw random numbers. A project can route
/// each of these to static functions that one of the game's classes registers.
class EngineWrapper : public BaseData {
    QARN_DECLARE(EngineWrapper);

public:
    bool useCustomInstantiate = false;
    std::string instantiateClassName;
    std::string instantiateFunctionName;
    /// Takes a position and a rotation too.
    std::string instantiateFunctionName2;

    bool useCustomDestroy = false;
    std::string destroyClassName;
    std::string destroyFunctionName;
    /// Takes a delay too.
    std::string destroyFunctionName2;

    bool useCustomLoadScene = false;
    std::string loadSceneClassName;
    std::string loadSceneFunctionName;
    std::string loadSceneAsyncFunctionName;

    bool useCustomRandomNumber = false;
    std::string randomNumberClassName;
    std::string randomNumberIntFunctionName;
    std::string randomNumberFloatFunctionName;

    static Ref<WorldObject> Instantiate(Ref<WorldObject> model);
    static Ref<WorldObject> Instantiate(Ref<WorldObject> model, Vector3 position, Quaternion rotation);
    static void Destroy(Ref<WorldObject> object);
    static void Destroy(Ref<WorldObject> object, float time);
    static void LoadScene(const std::string& sceneName, SceneLoadMode mode = SceneLoadMode::Single);
    static void LoadSceneAsync(const std::string& sceneName, SceneLoadMode mode = SceneLoadMode::Single);
    /// `max` is never drawn.
    static int Range(int min, int max);
    /// Both ends can be drawn.
    static float Range(float min, float max);
    /// How many random numbers were drawn so far, by the engine and by the game's own functions alike.
    static std::int64_t DrawCount();

    /// Finds the functions of the groups that are routed. A group whose first function was found is not looked up
    /// again.
    void Init();

    Ref<WorldObject> InstantiateWorldObject(Ref<WorldObject> model);
    Ref<WorldObject> InstantiateWorldObject(Ref<WorldObject> model, Vector3 position, Quaternion rotation);
    void DestroyWorldObject(Ref<WorldObject> object);
    void DestroyWorldObject(Ref<WorldObject> object, float time);
    void CallLoadScene(const std::string& sceneName, SceneLoadMode mode);
    void CallLoadSceneAsync(const std::string& sceneName, SceneLoadMode mode);
    int CallRange(int min, int max);
    float CallRange(float min, float max);

    /// While it lasts, the random numbers drawn are taken back at its end: the engine's stream and the count of the
    /// game's own draws then stand as they did when it was made. The play trace holds one while it tests again to name
    /// a reason, so that a game traced draws as it does untraced. The game's own random functions keep their own
    /// state, which cannot be given back: with `useCustomRandomNumber`, a traced reason still moves their stream.
    class KeptDraws {
    public:
        KeptDraws();
        ~KeptDraws();
        KeptDraws(const KeptDraws&) = delete;
        KeptDraws& operator=(const KeptDraws&) = delete;

        /// Whether one is held now: the draws made will be taken back.
        static bool Held() { return held > 0; }

    private:
        Engine::Random::Kept engine;
        std::int64_t routed;
        static inline int held = 0;
    };

private:
    /// The result of the routed function; none when it failed, which is logged.
    std::optional<Value> CallCustom(const MethodInfo* method, const std::string& className,
                                    const std::string& functionName, const List<Value>& arguments);

    const MethodInfo* instantiate = nullptr;
    const MethodInfo* instantiate2 = nullptr;
    const MethodInfo* destroy = nullptr;
    const MethodInfo* destroy2 = nullptr;
    const MethodInfo* loadScene = nullptr;
    const MethodInfo* loadSceneAsync = nullptr;
    const MethodInfo* randomInt = nullptr;
    const MethodInfo* randomFloat = nullptr;
};

}  // namespace QarnFramework
