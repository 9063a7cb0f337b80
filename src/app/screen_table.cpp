// The one file that knows every screen: the shell dispatches through this table by screenState.
// Screens that are not built yet have empty entries (they draw and handle nothing); career screens
// whose contents are not built yet show the career frame they share.
#include "app/screen_table.h"

#include "career/message_box.h"
#include "fight/bout_state.h"
#include "fight/fight_sound.h"
#include "screens/career_frame.h"
#include "shell/launcher.h"
#include "shell/overlays.h"
#include "shell/resources.h"
#include "shell/screen_frame.h"
#include "shell/status_bar.h"
#include "shell/texts.h"
#include "world/save_slot.h"

namespace app {
namespace {

constexpr shell::ScreenEntry kEmpty{};

// The bout's sounds are the sound table's, in the same order from the crowd on.
shell::Sound tableSound(fight::FightSound sound) {
    return static_cast<shell::Sound>(static_cast<int>(shell::Sound::Crowd) + static_cast<int>(sound));
}
static_assert(static_cast<int>(shell::Sound::Bell) - static_cast<int>(shell::Sound::Crowd) ==
              static_cast<int>(fight::FightSound::Bell));

void playFightSound(fight::FightSound sound) { shell::playSound(tableSound(sound)); }

void setFightSoundVolume(fight::FightSound sound, int percent) {
    if (platform::SoundSample* sample = shell::soundSample(tableSound(sound))) sample->setSampleVolume(percent);
}

int fightOrder(int which) {
    return which == 0 ? fight::bout.styleOrder : which == 1 ? fight::bout.guardOrder : fight::bout.cornerOrder;
}

constexpr shell::ScreenTable kScreens = {
    kEmpty,                  // 0: never a screen
    kEmpty,                  // 1 main menu
    kEmpty,                  // 2 create manager
    screens::kCareerFrame,   // 3 boxers
    shell::kLauncherScreen,  // 4 launcher
    screens::kCareerFrame,   // 5 finances
    screens::kCareerFrame,   // 6 rankings
    screens::kCareerFrame,   // 7 boxer market
    kEmpty,                  // 8 pre-fight
    kEmpty,                  // 9 fight
    kEmpty,                  // 10 fight result
    screens::kCareerFrame,   // 11 calendar
    screens::kCareerFrame,   // 12 game menu
};

}  // namespace

void registerGame() {
    shell::registerScreens(kScreens);
    shell::OverlayHooks overlays;
    overlays.drawEventBox = shell::drawEventBox;
    overlays.drawMessageBox = career::drawMessageBox;
    overlays.drawManagerPanel = shell::drawManagerPanel;
    overlays.drawTutorial = shell::drawTutorial;
    shell::registerOverlays(overlays);
    fight::playFightSound = playFightSound;
    fight::setFightSoundVolume = setFightSoundVolume;
    shell::helpInputs.fightOrder = fightOrder;
    // A save slot's title names the month in the player's language.
    world::setMonthAbbrevLookup([](int month) { return std::string_view(shell::texts.monthAbbrev[month]); });
}

}  // namespace app
