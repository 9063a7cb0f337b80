#pragma once
// The picture slots every screen loads its pictures into, by what they hold.
namespace shell::slot {

inline constexpr int kBackground = 0;   // gfx/launcher.png, then gfx/mainmenu.jpg
inline constexpr int kLogo = 1;         // gfx/PTK.tga
inline constexpr int kSkillPoint = 3;   // gfx/SKILLPOINT.tga
inline constexpr int kStar = 4;         // gfx/STAR.tga
inline constexpr int kCreate = 5;       // gfx/create.jpg
inline constexpr int kMenu = 6;         // gfx/menu.jpg, the career screens' common sheet
inline constexpr int kPortrait = 7;     // gfx/boxerNN.jpg
inline constexpr int kPanelLeft = 8;    // gfx/PANLEFT01.jpg
inline constexpr int kPanelRight2 = 9;  // gfx/PANRIGHT02.jpg
inline constexpr int kPanelRight1 = 11; // gfx/PANRIGHT01.jpg
inline constexpr int kRanks = 12;       // gfx/RANKS.jpg
inline constexpr int kEvent = 13;       // gfx/random01.jpg .. random04.jpg
inline constexpr int kStarlet = 14;     // gfx/STARLET.jpg
inline constexpr int kFight = 15;       // gfx/FIGHT.jpg
inline constexpr int kLoadSave = 16;    // gfx/LOADSAVE.jpg
inline constexpr int kBoxers = 17;      // gfx/BOXERS.png
inline constexpr int kDown = 18;        // gfx/DOWN.png
inline constexpr int kResult = 20;      // gfx/DRAW.jpg, VICTORY.jpg or LOST.jpg
inline constexpr int kCalendar = 21;    // gfx/CALENDAR.jpg, also the month's news box
inline constexpr int kTextOnly = 23;    // gfx/text-only.png
inline constexpr int kTutorial = 24;    // gfx/tutorial.jpg

}  // namespace shell::slot
