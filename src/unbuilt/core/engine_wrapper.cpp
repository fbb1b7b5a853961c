/*
 * Defines the float and int forms of EngineWrapper::Range, which ignore their bounds and pass one
 * shared label to Unbuilt::Result.
 */
#include "framework/core/engine_wrapper.h"

#include "unbuilt/unbuilt.h"

QARN_CLASS(QarnFramework::EngineWrapper, BaseData) {}

auto QarnFramework::EngineWrapper::Range(float a0, float a1)
    -> decltype(std::declval<QarnFramework::EngineWrapper&>().Range(std::declval<float>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EngineWrapper&>().Range(
        std::declval<float>(), std::declval<float>()))>("EngineWrapper.Range");
}

// Two ints select this form and two floats the other. A mixed call such as Range(1, 2.0f) is
// ambiguous between them.
auto QarnFramework::EngineWrapper::Range(int a0, int a1)
    -> decltype(std::declval<QarnFramework::EngineWrapper&>().Range(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::EngineWrapper&>().Range(
        std::declval<int>(), std::declval<int>()))>("EngineWrapper.Range");
}
