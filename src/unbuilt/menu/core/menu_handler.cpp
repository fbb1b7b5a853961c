#include "framework/menu/core/menu_handler.h"

#include "unbuilt/unbuilt.h"

QarnFramework::MenuHandler::MenuHandler() {}
