#pragma once

#include "engine/storage/fwd.h"

namespace Engine {

/// Reads a vector, rotation, colour, rectangle, box, layer mask or curve into `target`. Throws for any other type.
void ReadMathValue(const Json& json, const TypeInfo& type, void* target);

template <class T>
T ReadMathValue(const Json& json) {
    T value;
    ReadMathValue(json, TypeOf<T>(), &value);
    return value;
}

}  // namespace Engine
