#pragma once

// Everything that the whole program may use without an include: this file is precompiled.

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/callback.h"
#include "foundation/class_info.h"
#include "foundation/enum_name.h"
#include "foundation/error.h"
#include "foundation/format.h"
#include "foundation/function_ref.h"
#include "foundation/guid.h"
#include "foundation/heap.h"
#include "foundation/list.h"
#include "foundation/log.h"
#include "foundation/managed.h"
#include "foundation/numbers.h"
#include "foundation/ordered_map.h"
#include "foundation/ref.h"
#include "foundation/registration.h"
#include "foundation/routine.h"
#include "foundation/shared_list.h"
#include "foundation/text.h"
#include "foundation/tracer.h"
#include "foundation/type_info.h"
#include "foundation/utf8.h"
#include "foundation/value.h"

using namespace Foundation;
