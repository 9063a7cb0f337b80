#pragma once
#include "catalog.h"

// The main menu's background without its buttons, shared by gfx/mainmenu.jpg and the engine logo
// gfx/PTK.tga, which is drawn opaque over the background and so carries the same ground.
namespace artgen::mainmenu {

Canvas paintBase(const Context& ctx);  // 800 by 600

}  // namespace artgen::mainmenu
