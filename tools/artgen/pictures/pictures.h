#pragma once
#include "catalog.h"

// Every group of pictures adds its entries to the catalog; main.cpp calls each of these once.
namespace artgen {

void addFontSheet(Catalog& catalog);  // gfx/font.tga
void addCursors(Catalog& catalog);    // gfx/pointer.tga, gfx/Pointer2.tga, gfx/Pointer_s.tga
void addLauncher(Catalog& catalog);   // gfx/launcher.png

}  // namespace artgen
