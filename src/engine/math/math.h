#pragma once

// The engine's value types. +x is right, +y up and +z forward; angles are in degrees.

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/layer_mask.h"
#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
