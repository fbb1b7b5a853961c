#pragma once

#include "engine/storage/fwd.h"

namespace Engine {

/// Tells `warn` of each member of the file's objects that glTF does not give their kind, where a hand that writes the
/// text may have misspelt one ("translaton"), which would be read as not there. The members that an object of names
/// holds (a primitive's attributes) are not looked at; nor are extras and extensions, which the parse leaves out.
void WarnOfUnknownProperties(const Json& file, const std::function<void(const Json& where, const std::string&)>& warn);

}  // namespace Engine
