#pragma once
#include "catalog.h"

// Every group of pictures adds its entries to the catalog; main.cpp calls each of these once.
namespace artgen {

void addFontSheet(Catalog& catalog);      // gfx/font.tga
void addCursors(Catalog& catalog);        // gfx/pointer.tga, gfx/Pointer2.tga, gfx/Pointer_s.tga
void addLauncher(Catalog& catalog);       // gfx/launcher.png
void addMenuSheet(Catalog& catalog);      // gfx/menu.jpg
void addNewsBox(Catalog& catalog);        // gfx/CALENDAR.jpg
void addTutorialPanel(Catalog& catalog);  // gfx/tutorial.jpg
void addEventPictures(Catalog& catalog);  // gfx/random01.jpg .. gfx/random04.jpg
void addSkillIcons(Catalog& catalog);     // gfx/SKILLPOINT.tga, gfx/STAR.tga
void addFinancesPanel(Catalog& catalog);  // gfx/PANRIGHT01.jpg
void addTextOnlySheet(Catalog& catalog);  // gfx/text-only.png
void addFightRoom(Catalog& catalog);      // gfx/FIGHT.jpg
void addStarletSheet(Catalog& catalog);   // gfx/STARLET.jpg
void addResultPictures(Catalog& catalog); // gfx/VICTORY.jpg, gfx/DRAW.jpg, gfx/LOST.jpg
void addPanels(Catalog& catalog);         // gfx/PANLEFT01.jpg, gfx/PANRIGHT02.jpg
void addRanksSheet(Catalog& catalog);     // gfx/RANKS.jpg
void addMainMenu(Catalog& catalog);       // gfx/mainmenu.jpg
void addLogo(Catalog& catalog);           // gfx/PTK.tga
void addCreate(Catalog& catalog);         // gfx/create.jpg
void addLoadSave(Catalog& catalog);       // gfx/LOADSAVE.jpg
void addFighterSprites(Catalog& catalog); // gfx/BOXERS.png, gfx/DOWN.png
void addIcon(Catalog& catalog);           // gfx/icon.png
void addPortraits(Catalog& catalog);      // gfx/boxer01.jpg .. gfx/boxer38.jpg

}  // namespace artgen
