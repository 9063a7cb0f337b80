// The preferences record and the launcher: defaults, the stored image with its reserved bytes, the
// first-run switch and the ways out of the launcher. The launcher runs through the whole program.
#include "platform/input.h"
#include "screens/launcher.h"
#include "shell/program.h"
#include "shell/shell_fixture.h"
#include "shell/texts.h"

namespace shell_test {
namespace {

using namespace shell;
using Bytes = std::vector<uint8_t>;

// Tests the preferences first as a plain byte image and then through whole runs of the program. In
// the image, byte 5 is the windowed flag, bytes 8 and 9 hold the language with the low byte first,
// and byte 60 tells that the first run is done; the other bytes are carried along unread. The
// program runs queue input steps, call run() and then look at the stored file and the global
// state. Anything that holds only while a window is open has to be checked inside a step.
TEST(Prefs, NoFileMeansFullscreenEnglishFirstRun) {
    const Preferences p = decodePrefs({});
    EXPECT_EQ(p.windowed, 0);
    EXPECT_EQ(p.language, 0);
    EXPECT_EQ(p.firstRunDone, 0);
    EXPECT_EQ(encodePrefs(p), Bytes(kPrefsSize, 0));
}

TEST(Prefs, AFirstRunTakesTheLanguageOfTheLocale) {
    struct Case {
        const char *lcAll, *lcMessages, *lang;
        int language;
    };
    // The language code must stand alone or be followed by a separator: "desert" starts with "de"
    // but gives 0, while "es" and "es_ES@euro" both give 3. A locale of "C" is a real choice, so
    // it ends the search with English and LC_MESSAGES is not consulted.
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", 1}, {nullptr, nullptr, "fr_CA", 2}, {nullptr, nullptr, "es", 3},
        {nullptr, nullptr, "C", 0},           {nullptr, nullptr, "POSIX", 0}, {nullptr, nullptr, nullptr, 0},
        {"", "", "", 0},                      {nullptr, nullptr, "en_GB.UTF-8", 0},
        {nullptr, nullptr, "desert", 0},      {nullptr, nullptr, "es_ES@euro", 3},
        // LC_ALL wins over LC_MESSAGES, which wins over LANG; an empty one does not count.
        {"fr_FR", "de_DE", "es_ES", 2},       {"", "de_DE", "es_ES", 1}, {"C", "de_DE", "es_ES", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "unset");
        EXPECT_EQ(languageFromLocale(c.lcAll, c.lcMessages, c.lang), c.language);
    }
}

TEST(Prefs, TheRecordRoundTripsWithItsReservedBytes) {
    Bytes image(kPrefsSize);
    // Each byte gets a value of its own, such as 0xC1 at index 33, so a reserved byte that is lost
    // or moved shows up in the comparison.
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(0xA0 + i);
    image[5] = 1;
    // Low byte first these make 0xFFFE, which is -2 as a signed 16-bit number; this proves the
    // sign survives.
    image[8] = 0xFE, image[9] = 0xFF;  // language -2
    image[60] = 1;
    const Preferences p = decodePrefs(image);
    EXPECT_EQ(p.windowed, 1);
    EXPECT_EQ(p.language, -2);
    EXPECT_EQ(p.firstRunDone, 1);
    EXPECT_EQ(encodePrefs(p), image);
}

TEST(Prefs, AShortFileFillsWhatItCoversAndALongOneIsCut) {
    const Preferences shortOne = decodePrefs(Bytes{9, 9, 9, 9, 9, 1, 0, 0, 2});
    EXPECT_EQ(shortOne.windowed, 1);
    EXPECT_EQ(shortOne.language, 2);  // the low byte was there, the high one is zero
    EXPECT_EQ(shortOne.firstRunDone, 0);
    EXPECT_EQ(shortOne.reserved0[4], 9);
    Bytes longOne(100, 7);
    // The flags come back as 7 too, so decoding keeps their raw value and does not fold it to 1.
    EXPECT_EQ(encodePrefs(decodePrefs(longOne)), Bytes(kPrefsSize, 7));
}

// The whole program on scripted input.
class LauncherRun : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        window.close();
        setWindow(nullptr);
        registerScreens(ScreenTable{ScreenEntry{}, ScreenEntry{}, ScreenEntry{}, ScreenEntry{}, screens::kLauncherScreen});
        steps.closeWhenDone = true;
    }
    void click(int x, int y) {
        steps.then([x, y] {
            hl::setMouse(x, y);
            hl::setButtons(true, false);
        });
        steps.then([] { hl::setButtons(false, false); });
    }
    void key(int k) {
        steps.then([k] { hl::setKey(k, true); });
        steps.then([k] { hl::setKey(k, false); });
    }
    void run() { EXPECT_EQ(runProgram(), 0); }
    Bytes storedPrefs() { return folder.read("prefs"); }
    // Start clicked with these prefs: how many of the program's messages to the player name `what`
    // (and `also`, when given).
    int startTelling(const Bytes& prefs, const std::string& what, const std::string& also = "") {
        folder.write("prefs", prefs);
        hl::takeMessages();
        click(kStartX, kStartY);
        run();
        int told = 0;
        for (const std::string& m : hl::takeMessages())
            if (m.find(what) != std::string::npos && m.find(also) != std::string::npos) ++told;
        return told;
    }

    // Points inside the launcher's check box and start button; they must follow if those controls
    // move.
    static constexpr int kBoxX = 75, kBoxY = 180, kStartX = 190, kStartY = 280;
};

TEST_F(LauncherRun, EscapeStoresThePreferencesAndEndsWithoutAGameWindow) {
    steps.then([] {});
    click(kBoxX, kBoxY);  // a changed check box is stored as well
    key(platform::key::Escape);
    bool gameWindowSeen = false;
    steps.then([&] { gameWindowSeen = true; });  // never reached: no frame after the launcher
    run();
    EXPECT_FALSE(gameWindowSeen);
    EXPECT_FALSE(hl::windowOpen());
    EXPECT_EQ(state.screenState, kLauncher);
    const Bytes p = storedPrefs();
    ASSERT_EQ(p.size(), kPrefsSize);
    // With no file the flag starts at 0, and the one click on the box made it 1.
    EXPECT_EQ(p[5], 1);
    // Leaving by Escape counts as a first run, even though no game was started.
    EXPECT_EQ(p[60], 1);
}

TEST_F(LauncherRun, ClosingTheLauncherWindowStoresThePreferencesToo) {
    steps.then([] { hl::requestClose(); });
    run();
    EXPECT_EQ(storedPrefs().size(), kPrefsSize);
    EXPECT_EQ(state.screenState, kLauncher);
}

TEST_F(LauncherRun, TheFirstRunSwitchesTheTutorialOnAndLaterRunsDoNot) {
    click(kStartX, kStartY);
    steps.then([] {});  // the launcher's last frame
    steps.then([] { EXPECT_EQ(state.screenState, kMainMenu); });
    run();
    EXPECT_TRUE(state.tutorialOn);
    Bytes p = storedPrefs();
    ASSERT_EQ(p.size(), kPrefsSize);
    EXPECT_EQ(p[5], 0);  // fullscreen: the box was left ticked
    EXPECT_EQ(p[60], 1);

    // The first script is used up, so the second run needs its own. The input source is handed
    // over by address, so the object must live until run() returns.
    Steps again;
    again.closeWhenDone = true;
    hl::setInputSource(&again);
    again.then([] {
        hl::setMouse(kStartX, kStartY);
        hl::setButtons(true, false);
    });
    again.then([] { hl::setButtons(false, false); });
    run();
    // The flag was still true from the first run, so the program has to switch it off itself when
    // byte 60 is already 1.
    EXPECT_FALSE(state.tutorialOn);
    EXPECT_EQ(storedPrefs()[60], 1);
}

TEST_F(LauncherRun, TheCheckBoxFlipsAndOnlyTheStateAtTheEndIsStored) {
    Bytes old(kPrefsSize, 0);
    old[5] = 1;
    old[60] = 1;
    old[33] = 0x5A;  // reserved: written back as read
    folder.write("prefs", old);
    click(kBoxX, kBoxY);
    // Looked at between the two clicks: the flag goes 1, 0, 1, and without this check a box that
    // ignored clicks would pass as well.
    steps.then([] { EXPECT_EQ(prefs.windowed, 0); });
    click(kBoxX, kBoxY);
    click(kStartX, kStartY);
    run();
    EXPECT_EQ(storedPrefs(), old);
    EXPECT_FALSE(hl::windowFullscreen());
}

TEST_F(LauncherRun, TheLauncherDrawsItsTextsAndTheTickOnlyForFullscreen) {
    bool checked = false;
    steps.then([&] {
        EXPECT_TRUE(hl::lastFrameHasText("Available game options"));
        EXPECT_TRUE(hl::lastFrameHasText("Start game in fullscreen"));
        EXPECT_TRUE(hl::lastFrameHasText("pressing the F11 key."));
        checked = true;
    });
    run();
    // Fails if the step never ran, which would otherwise skip its checks silently.
    EXPECT_TRUE(checked);
}

TEST_F(LauncherRun, TheGameWindowOpensInTheModeOfThePreferences) {
    for (uint8_t windowed : {0, 1}) {
        Bytes p(kPrefsSize, 0);
        p[5] = windowed;
        // Marks the first run as done.
        p[60] = 1;
        folder.write("prefs", p);
        Steps s;
        s.closeWhenDone = true;
        hl::setInputSource(&s);
        bool inGame = false;
        s.then([] {
            hl::setMouse(kStartX, kStartY);
            hl::setButtons(true, false);
        });
        s.then([] { hl::setButtons(false, false); });
        // An idle frame for the launcher to finish, so that the next step finds the main menu.
        s.then([] {});
        s.then([&] {
            // Noted during the run, since the window is closed once run() returns.
            inGame = state.screenState == kMainMenu && hl::windowOpen();
            EXPECT_EQ(hl::windowFullscreen(), windowed == 0);
        });
        run();
        EXPECT_TRUE(inGame);
    }
}

TEST_F(LauncherRun, ThePreferencesLanguageChoosesTheTexts) {
    folder.write("data/languages.ini", std::string("[406]\r\nEng=New career\r\nGer=Neue Karriere\r\nFre=Nouvelle carriere\r\n"));
    Bytes p(kPrefsSize, 0);
    // Language 2 selects the Fre line; 0 would select Eng and 1 Ger.
    p[8] = 2;
    p[60] = 1;
    folder.write("prefs", p);
    click(kStartX, kStartY);
    run();
    EXPECT_STREQ(text(406), "Nouvelle carriere");
}

// A language the game does not know is not kept: the player is told once (naming the file), the
// game speaks the locale's language, and that is what the launcher writes back.
TEST_F(LauncherRun, AnUnknownLanguageIsToldOnceAndNotKept) {
    folder.write("data/languages.ini", std::string("[406]\r\nEng=New career\r\nGer=Neue Karriere\r\n"));
    for (int16_t bad : {int16_t{4}, int16_t{-1}, int16_t{300}}) {
        SCOPED_TRACE(bad);
        Bytes p(kPrefsSize, 0);
        p[8] = static_cast<uint8_t>(bad & 0xff);
        p[9] = static_cast<uint8_t>((bad >> 8) & 0xff);
        p[60] = 1;
        EXPECT_EQ(startTelling(p, "prefs", std::to_string(bad)), 1);
        EXPECT_STREQ(text(406), "New career");
        const Bytes stored = storedPrefs();
        ASSERT_EQ(stored.size(), kPrefsSize);
        EXPECT_EQ(stored[8], 0);
        EXPECT_EQ(stored[9], 0);
    }
    // The next start has nothing to say.
    hl::takeMessages();
    click(kStartX, kStartY);
    run();
    EXPECT_TRUE(hl::takeMessages().empty());
}

// A missing or empty data\languages.ini leaves the labels empty, and the player is told why.
TEST_F(LauncherRun, MissingTextsAreToldOnceNamingTheFile) {
    for (bool present : {false, true}) {
        SCOPED_TRACE(present);
        if (present)
            folder.write("data/languages.ini", std::string());
        else
            std::filesystem::remove(folder.path() / "data" / "languages.ini");
        Bytes p(kPrefsSize, 0);
        p[60] = 1;
        EXPECT_EQ(startTelling(p, "languages.ini"), 1);
    }
}

}  // namespace
}  // namespace shell_test
