#include "framework/core/engine_wrapper.h"

#include <atomic>

#include "framework/core/project/data_cache.h"
#include "framework/core/qarn.h"
#include "framework/core/records/reflection_type_handler.h"
#include "framework/core/reset_hook.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(EngineWrapper, BaseData) {
    QARN_STORED(useCustomInstantiate, instantiateClassName, instantiateFunctionName, instantiateFunctionName2,
                useCustomDestroy, destroyClassName, destroyFunctionName, destroyFunctionName2, useCustomLoadScene,
                loadSceneClassName, loadSceneFunctionName, loadSceneAsyncFunctionName, useCustomRandomNumber,
                randomNumberClassName, randomNumberIntFunctionName, randomNumberFloatFunctionName);
    QARN_MEANS(useCustomInstantiate,
               "Objects are made by the functions `instantiateFunctionName` and `instantiateFunctionName2` of "
               "`instantiateClassName`; when one is missing, fails or makes nothing, the engine makes the object.");
    QARN_MEANS(instantiateClassName,
               "The game's class whose static functions make objects, with `useCustomInstantiate`.");
    QARN_MEANS(instantiateFunctionName, "The function that makes a copy of an object, given only the object.");
    QARN_MEANS(instantiateFunctionName2, "The function that makes a copy of an object at a position and rotation.");
    QARN_MEANS(useCustomDestroy,
               "Objects are destroyed by the functions of `destroyClassName`; when a call fails the engine destroys "
               "the object, and when the function is not found nothing is destroyed.");
    QARN_MEANS(destroyClassName, "The game's class whose static functions destroy objects, with `useCustomDestroy`.");
    QARN_MEANS(destroyFunctionName, "The function that destroys an object at once.");
    QARN_MEANS(destroyFunctionName2, "The function that destroys an object after a delay in seconds.");
    QARN_MEANS(useCustomLoadScene,
               "Scenes are loaded by the functions of `loadSceneClassName`, and a scene changer no longer checks that "
               "the scene exists; when the function is not found no scene loads.");
    QARN_MEANS(loadSceneClassName, "The game's class whose static functions load scenes, with `useCustomLoadScene`.");
    QARN_MEANS(loadSceneFunctionName, "The function that loads a scene, given its name and whether it is added.");
    QARN_MEANS(loadSceneAsyncFunctionName, "The function that loads a scene in the background.");
    QARN_MEANS(useCustomRandomNumber,
               "Every random number the rules draw comes from the functions of `randomNumberClassName`; when one is "
               "missing or fails, the engine draws it.");
    QARN_MEANS(randomNumberClassName,
               "The game's class whose static functions draw random numbers, with `useCustomRandomNumber`.");
    QARN_MEANS(randomNumberIntFunctionName, "The function that draws a whole number between two bounds.");
    QARN_MEANS(randomNumberFloatFunctionName, "The function that draws a number with a fraction between two bounds.");
}

namespace {

/// The calls of the game's own random functions, which the engine's count does not see.
std::int64_t routedDraws = 0;

/// Where a draw looks before the wrapper has been looked up: an empty reference, which sends it the way of an empty
/// cache, so that the draw need not test the place itself.
constinit const Ref<DataCache> noKnownCache;
/// Where the framework keeps its reference to the data cache, once the wrapper has been looked up. The reference stays
/// in that place until a reset, and only what it refers to changes when a project is loaded. Through it a draw finds
/// the wrapper without a path that makes the framework or loads the settings, so that it keeps its bounds in registers.
std::atomic<const Ref<DataCache>*> knownCache = &noKnownCache;
const ResetHook kResetKnownCache([] { knownCache.store(&noKnownCache, std::memory_order_relaxed); });

/// A static function that a class registers, found by the arguments that it takes.
const MethodInfo* FindStatic(const ClassInfo* type, const std::string& name, const List<Value>& sample) {
    const MethodInfo* method = type && !name.empty() ? type->FindMethod(name, sample) : nullptr;
    return method && method->isStatic ? method : nullptr;
}

// Asks for the settings, and reaches an unusable one through its own class, which reports it as its accessor does.
EngineWrapper& WrapperOfNotLoaded(DataCache& cache) {
    using Settings = QarnFramework::GameSettings;
    const Ref<CoreSettings>& settings = cache.Get(SettingsKind::GameSettings);
    return *Ref<Settings>(settings.Owner(), static_cast<Settings*>(settings.Get()))->engineWrapper;
}

}  // namespace

// It notes where the cache is kept, for the draws below.
EngineWrapper& Qarn::Wrapper() {
    const Ref<DataCache>& cacheReference = Cache();
    knownCache.store(&cacheReference, std::memory_order_relaxed);
    DataCache& cache = *cacheReference;
    if (const Ref<CoreSettings>* loaded = cache.Loaded(SettingsKind::GameSettings)) {
        return *static_cast<QarnFramework::GameSettings*>(loaded->Get())->engineWrapper;
    }
    return WrapperOfNotLoaded(cache);
}

// The statics that the framework calls.

Ref<WorldObject> EngineWrapper::Instantiate(Ref<WorldObject> model) {
    return Qarn::Wrapper().InstantiateWorldObject(model);
}

Ref<WorldObject> EngineWrapper::Instantiate(Ref<WorldObject> model, Vector3 position, Quaternion rotation) {
    return Qarn::Wrapper().InstantiateWorldObject(model, position, rotation);
}

void EngineWrapper::Destroy(Ref<WorldObject> object) {
    Qarn::Wrapper().DestroyWorldObject(object);
}

void EngineWrapper::Destroy(Ref<WorldObject> object, float time) {
    Qarn::Wrapper().DestroyWorldObject(object, time);
}

void EngineWrapper::LoadScene(const std::string& sceneName, SceneLoadMode mode) {
    Qarn::Wrapper().CallLoadScene(sceneName, mode);
}

void EngineWrapper::LoadSceneAsync(const std::string& sceneName, SceneLoadMode mode) {
    Qarn::Wrapper().CallLoadSceneAsync(sceneName, mode);
}

// The rules draw many times a frame. A draw finds the wrapper in line, with the same checks in the same order as
// `Qarn::Wrapper`; before the framework has been reached, or while the settings are not loaded, it leaves all to
// `Qarn::Wrapper` in a call of its own, so that nothing on the common path calls out while the bounds are held.
namespace {

template <class Number>
Number RangeOfAnyWrapper(Number min, Number max) {
    EngineWrapper& wrapper = Qarn::Wrapper();
    return wrapper.useCustomRandomNumber ? wrapper.CallRange(min, max) : Engine::Random::Range(min, max);
}

// Only a destroyed object can be unusable, so a reference that tests true needs no further check. Any other leaves
// the draw to `Qarn::Wrapper`, which meets the same reference first and follows it or throws, as for any caller: the
// draw throws nothing itself, and so needs no frame.
template <class Number>
inline Number RangeOfKnownWrapper(Number min, Number max) {
    const Ref<DataCache>* cacheReference = knownCache.load(std::memory_order_relaxed);
    if (!*cacheReference) {
        return RangeOfAnyWrapper(min, max);
    }
    const Ref<CoreSettings>* loaded = cacheReference->Get()->Loaded(SettingsKind::GameSettings);
    if (!loaded) {
        return RangeOfAnyWrapper(min, max);
    }
    const Ref<EngineWrapper>& wrapperReference =
        static_cast<QarnFramework::GameSettings*>(loaded->Get())->engineWrapper;
    if (!wrapperReference) {
        return RangeOfAnyWrapper(min, max);
    }
    EngineWrapper& wrapper = *wrapperReference.Get();
    return wrapper.useCustomRandomNumber ? wrapper.CallRange(min, max) : Engine::Random::Range(min, max);
}

}  // namespace

int EngineWrapper::Range(int min, int max) {
    return RangeOfKnownWrapper(min, max);
}

float EngineWrapper::Range(float min, float max) {
    return RangeOfKnownWrapper(min, max);
}

std::int64_t EngineWrapper::DrawCount() {
    return Engine::Random::DrawCount() + routedDraws;
}

EngineWrapper::KeptDraws::KeptDraws() : routed(routedDraws) {
    ++held;
}

EngineWrapper::KeptDraws::~KeptDraws() {
    --held;
    engine.GiveBack();
    routedDraws = routed;
}

// Resolving

void EngineWrapper::Init() {
    const Value object = Ref<WorldObject>();
    if (useCustomInstantiate && !instantiate) {
        const ClassInfo* type = ReflectionTypeHandler::GetType(instantiateClassName);
        instantiate = FindStatic(type, instantiateFunctionName, {object});
        instantiate2 = FindStatic(type, instantiateFunctionName2, {object, Vector3(), Quaternion()});
    }
    if (useCustomDestroy && !destroy) {
        const ClassInfo* type = ReflectionTypeHandler::GetType(destroyClassName);
        destroy = FindStatic(type, destroyFunctionName, {object});
        destroy2 = FindStatic(type, destroyFunctionName2, {object, 0.0F});
    }
    if (useCustomLoadScene && !loadScene) {
        const ClassInfo* type = ReflectionTypeHandler::GetType(loadSceneClassName);
        loadScene = FindStatic(type, loadSceneFunctionName, {std::string(), SceneLoadMode::Single});
        loadSceneAsync = FindStatic(type, loadSceneAsyncFunctionName, {std::string(), SceneLoadMode::Single});
    }
    if (useCustomRandomNumber && !randomInt) {
        const ClassInfo* type = ReflectionTypeHandler::GetType(randomNumberClassName);
        randomInt = FindStatic(type, randomNumberIntFunctionName, {0, 0});
        randomFloat = FindStatic(type, randomNumberFloatFunctionName, {0.0F, 0.0F});
    }
}

std::optional<Value> EngineWrapper::CallCustom(const MethodInfo* method, const std::string& className,
                                               const std::string& functionName, const List<Value>& arguments) {
    try {
        return method->invoke(nullptr, arguments);
    } catch (const std::exception& error) {
        LogWarning("Method call failed (" + className + "): " + functionName + "\n" + error.what());
        return std::nullopt;
    }
}

// Routing: a group that is not routed, or whose function is missing or fails, goes to the engine, except that a
// destruction or scene load without its function does nothing at all.

Ref<WorldObject> EngineWrapper::InstantiateWorldObject(Ref<WorldObject> model) {
    if (useCustomInstantiate) {
        if (!instantiate) {
            Init();
        }
        if (instantiate) {
            const auto result = CallCustom(instantiate, instantiateClassName, instantiateFunctionName, {model});
            if (auto made = result ? result->Get<Ref<WorldObject>>() : std::nullopt; made && *made) {
                return *made;
            }
        }
    }
    return Engine::Instantiate(model);
}

Ref<WorldObject> EngineWrapper::InstantiateWorldObject(Ref<WorldObject> model, Vector3 position, Quaternion rotation) {
    if (useCustomInstantiate) {
        if (!instantiate2) {
            Init();
        }
        if (instantiate2) {
            const auto result =
                CallCustom(instantiate2, instantiateClassName, instantiateFunctionName2, {model, position, rotation});
            if (auto made = result ? result->Get<Ref<WorldObject>>() : std::nullopt; made && *made) {
                return *made;
            }
        }
    }
    return Engine::Instantiate(model, position, rotation);
}

void EngineWrapper::DestroyWorldObject(Ref<WorldObject> object) {
    if (!useCustomDestroy) {
        Engine::Destroy(object);
        return;
    }
    if (!destroy) {
        Init();
    }
    if (destroy && !CallCustom(destroy, destroyClassName, destroyFunctionName, {object})) {
        Engine::Destroy(object);
    }
}

void EngineWrapper::DestroyWorldObject(Ref<WorldObject> object, float time) {
    if (!useCustomDestroy) {
        Engine::Destroy(object, time);
        return;
    }
    if (!destroy2) {
        Init();
    }
    if (destroy2 && !CallCustom(destroy2, destroyClassName, destroyFunctionName2, {object, time})) {
        Engine::Destroy(object, time);
    }
}

void EngineWrapper::CallLoadScene(const std::string& sceneName, SceneLoadMode mode) {
    if (!useCustomLoadScene) {
        Scenes::Load(sceneName, mode);
        return;
    }
    if (!loadScene) {
        Init();
    }
    if (loadScene && !CallCustom(loadScene, loadSceneClassName, loadSceneFunctionName, {sceneName, mode})) {
        Scenes::Load(sceneName, mode);
    }
}

void EngineWrapper::CallLoadSceneAsync(const std::string& sceneName, SceneLoadMode mode) {
    if (!useCustomLoadScene) {
        Scenes::LoadAsync(sceneName, mode);
        return;
    }
    if (!loadSceneAsync) {
        Init();
    }
    if (loadSceneAsync &&
        !CallCustom(loadSceneAsync, loadSceneClassName, loadSceneAsyncFunctionName, {sceneName, mode})) {
        Scenes::LoadAsync(sceneName, mode);
    }
}

// The rules draw many times a frame, so a draw that is not routed returns before anything else is made ready.
int EngineWrapper::CallRange(int min, int max) {
    if (!useCustomRandomNumber) {
        return Engine::Random::Range(min, max);
    }
    if (!randomInt) {
        Init();
    }
    if (randomInt) {
        ++routedDraws;
        const auto result = CallCustom(randomInt, randomNumberClassName, randomNumberIntFunctionName, {min, max});
        if (auto drawn = result ? result->Get<int>() : std::nullopt) {
            return *drawn;
        }
    }
    return Engine::Random::Range(min, max);
}

float EngineWrapper::CallRange(float min, float max) {
    if (!useCustomRandomNumber) {
        return Engine::Random::Range(min, max);
    }
    if (!randomFloat) {
        Init();
    }
    if (randomFloat) {
        ++routedDraws;
        const auto result = CallCustom(randomFloat, randomNumberClassName, randomNumberFloatFunctionName, {min, max});
        if (auto drawn = result ? result->Get<float>() : std::nullopt) {
            return *drawn;
        }
    }
    return Engine::Random::Range(min, max);
}

}  // namespace QarnFramework
