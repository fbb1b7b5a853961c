#pragma once

// Every source file is compiled with this in front of it.

#include "foundation/foundation.h"

// The maths is written on the foundation.
#include "engine/math/math.h"
