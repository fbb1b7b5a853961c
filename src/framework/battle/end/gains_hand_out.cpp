#include "framework/battle/end/gains_hand_out.h"
