#include "screens/launcher.h"

#include "art/launcher_sheet.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "shell/prefs.h"
#include "shell/resources.h"
#include "shell/screen_kit.h"
#include "shell/state.h"

namespace screens {
namespace {

namespace sheet = art::launcher;
using shell::slot::kBackground;

// Buttons 5..8 choose the language, in the order of the prefs' language index.
enum Id : int16_t { kCheckBox = 1, kStart = 4, kFirstLanguage = 5 };

constexpr shell::ButtonDef languageButton(int k) {
    return {static_cast<int16_t>(kFirstLanguage + k), sheet::languageLit(k), static_cast<int16_t>(sheet::languageX(k)),
            sheet::kLanguageY, kBackground};
}
constexpr shell::ButtonDef kButtons[] = {
    {kCheckBox, sheet::kCheckBox, sheet::kCheckBoxX, sheet::kCheckBoxY, kBackground},
    {kStart, sheet::kStartLit, sheet::kStartX, sheet::kStartY, kBackground},
    languageButton(0), languageButton(1), languageButton(2), languageButton(3),
};

// The launcher's own words in each language (Windows-1252), in the order of the language index.
struct LauncherWords {
    const char* options;
    const char* fullscreen;
    const char* note;  // wrapped; the last character is dropped with the wrap
};
constexpr LauncherWords kWords[sheet::kLanguageCount] = {
    {"Available game options", "Start game in fullscreen",
     "You can toggle between windowed and fullscreen playing mode inside the game pressing the F11 key. "},
    {"Verf\xFCgbare Spieloptionen", "Spiel im Vollbild starten",
     "Im Spiel wechseln Sie mit der Taste F11 zwischen Fenster und Vollbild. "},
    {"Options de jeu disponibles", "Lancer le jeu en plein \xE9" "cran",
     "En cours de partie, la touche F11 bascule entre fen\xEAtre et plein \xE9" "cran. "},
    {"Opciones de juego disponibles", "Jugar a pantalla completa",
     "Durante la partida, la tecla F11 alterna entre ventana y pantalla completa. "},
};

// The language the launcher shows: the prefs' index, English for any other value.
int shownLanguage() {
    const int language = shell::prefs.language;
    return language >= 0 && language < sheet::kLanguageCount ? language : 0;
}

void start() {
    shell::state.launcherDone = true;
    shell::state.quitRequested = false;
}

// Any value but 1 becomes 1, so after a click the preference is either 0 or 1.
void toggleFullscreen() { shell::prefs.windowed = shell::prefs.windowed == 1 ? 0 : 1; }

// Choosing a language stores it in the prefs' language bytes and repaints the launcher in it: its
// picture (the start button's word) comes again in the chosen language.
template <int kLanguage>
void chooseLanguage() {
    if (shell::prefs.language == kLanguage) return;
    shell::prefs.language = kLanguage;
    shell::freePicture(kBackground);
    shell::loadPicture(kBackground, "gfx\\launcher.png");
}

constexpr shell::Click kClicks[] = {
    {kStart, start},
    {kCheckBox, toggleFullscreen},
    {kFirstLanguage + 0, chooseLanguage<0>},
    {kFirstLanguage + 1, chooseLanguage<1>},
    {kFirstLanguage + 2, chooseLanguage<2>},
    {kFirstLanguage + 3, chooseLanguage<3>},
};

void setUp() {
    shell::window().setClearColor(0, 0, 0, 1);
    shell::state.repeatClock = platform::millis();
    shell::loadPicture(kBackground, "gfx\\launcher.png");
    shell::defineButtons(kButtons);
}

void draw() {
    shell::drawSlotFrame(kBackground, 0, 0, 1);
    // The empty box is always drawn; the tick goes over it when fullscreen is chosen.
    shell::drawSlotAlpha(kBackground, sheet::kCheckBox, sheet::kCheckBoxX, sheet::kCheckBoxY, 0.7f);
    const platform::BitmapFont& f = shell::font();
    const LauncherWords& words = kWords[shownLanguage()];
    f.textLeft(words.fullscreen, 105, 177);
    f.textWrapped(words.note, 40, 360, 210, 2, 0, 4);
    f.textCentered(words.options, 0, 400, 144);
    // The chosen language's button is lit, like the hovered one.
    const int chosen = shownLanguage();
    shell::drawSlot(kBackground, sheet::languageLit(chosen), static_cast<float>(sheet::languageX(chosen)),
                    sheet::kLanguageY);
    shell::drawHoveredButton();
    if (shell::prefs.windowed == 0)
        shell::drawSlotBlended(kBackground, sheet::kTick, sheet::kCheckBoxX - 2, sheet::kCheckBoxY - 8);
}

void input() { shell::dispatchClick(kClicks); }

}  // namespace

const shell::ScreenEntry kLauncherScreen{setUp, draw, input};

}  // namespace screens
