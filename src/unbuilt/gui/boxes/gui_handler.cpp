#include "framework/gui/boxes/gui_handler.h"

#include "unbuilt/unbuilt.h"

QarnFramework::GUIHandler::GUIHandler() {}
