// The one file that knows every screen: the shell dispatches through this table by screenState.
#include "app/screen_table.h"

#include <cstdlib>

#include "career/message_box.h"
#include "fight/fight_sound.h"
#include "screens/boxers.h"
#include "screens/calendar.h"
#include "screens/career_frame.h"
#include "screens/create_manager.h"
#include "screens/fight.h"
#include "screens/fight_result.h"
#include "screens/finances.h"
#include "screens/game_menu.h"
#include "screens/launcher.h"
#include "screens/main_menu.h"
#include "screens/market.h"
#include "screens/pre_fight.h"
#include "screens/rankings.h"
#include "screens/tutorial.h"
#include "shell/overlays.h"
#include "shell/resources.h"
#include "shell/screen_frame.h"
#include "shell/texts.h"
#include "shell/tutorial.h"
#include "world/save_slot.h"

namespace app {
namespace {

// The bout's sounds are the sound table's, in the same order from the crowd on.
shell::Sound tableSound(fight::FightSound sound) {
    return static_cast<shell::Sound>(static_cast<int>(shell::Sound::Crowd) + static_cast<int>(sound));
}
static_assert(static_cast<int>(shell::Sound::Bell) - static_cast<int>(shell::Sound::Crowd) ==
              static_cast<int>(fight::FightSound::Bell));

void playBoutSound(fight::FightSound sound) { shell::playSound(tableSound(sound)); }

void setBoutSoundVolume(fight::FightSound sound, int percent) {
    if (platform::SoundSample* sample = shell::soundSample(tableSound(sound))) sample->setSampleVolume(percent);
}

}  // namespace

void registerGame() {
    // Built at run time from the screens' own entries, which live in their files, each at its state.
    shell::ScreenTable table{};
    table[shell::kMainMenu] = screens::kMainMenuScreen;
    table[shell::kCreateManager] = screens::kCreateManagerScreen;
    table[shell::kBoxers] = screens::kBoxersScreen;
    table[shell::kLauncher] = screens::kLauncherScreen;
    table[shell::kFinances] = screens::kFinancesScreen;
    table[shell::kRankings] = screens::kRankingsScreen;
    table[shell::kMarket] = screens::kMarketScreen;
    table[shell::kPreFight] = screens::kPreFightScreen;
    table[shell::kFight] = screens::kFightScreen;
    table[shell::kFightResult] = screens::kFightResultScreen;
    table[shell::kCalendar] = screens::kCalendarScreen;
    table[shell::kGameMenu] = screens::kGameMenuScreen;
    // Every state has its screen: a state added without one stops the program at its first start.
    for (int s = 1; s <= shell::kScreenCount; ++s)
        if (!table[static_cast<size_t>(s)].setUp || !table[static_cast<size_t>(s)].draw) std::abort();
    shell::registerScreens(table);
    shell::registerNavigation(screens::navigationTargets());
    shell::registerTutorial(screens::tutorial::steps());
    shell::OverlayHooks overlays;
    overlays.drawEventBox = shell::drawEventBox;
    overlays.drawMessageBox = career::drawMessageBox;
    overlays.drawManagerPanel = shell::drawManagerPanel;
    overlays.drawTutorial = shell::drawTutorial;
    shell::registerOverlays(overlays);
    fight::soundHook = playBoutSound;
    fight::volumeHook = setBoutSoundVolume;
    // A save slot's title names the month in the player's language.
    world::setMonthAbbrevLookup([](int month) { return std::string_view(shell::texts.monthAbbrev[month]); });
}

}  // namespace app
