#pragma once

// Every test and benchmark is compiled with this in front of it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../../src/precompiled.h"
#include "support/math_printers.h"
#include "support/test_log.h"
