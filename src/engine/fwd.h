#pragma once

#include "engine/animation/fwd.h"
#include "engine/assets/fwd.h"
#include "engine/audio/fwd.h"
#include "engine/gui/fwd.h"
#include "engine/navigation/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/platform/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/fwd.h"
