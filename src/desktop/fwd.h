/*
 * Names SDL's types so that headers can point to them without including SDL.
 */
#pragma once

struct SDL_Cursor;
union SDL_Event;
struct SDL_Window;
