#pragma once

namespace Engine {

class Json;

}  // namespace Engine
