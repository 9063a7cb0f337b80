// Play without a mouse: the d-pad's and the arrow keys' snapping between the live buttons and click
// areas of every screen, the reading order of Tab, the stick's speed curve and the settings file.
#include <cmath>
#include <filesystem>

#include "app/screen_table.h"
#include "career/career_start.h"
#include "fight/bout_state.h"
#include "platform/input.h"
#include "platform/pad.h"
#include "screens/game_fixture.h"
#include "shell/focus.h"
#include "shell/shell_fixture.h"
#include "shell/texts.h"
#include "world/random.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace shell_test {
namespace {

using shell::Direction;
using world::career;
using shell::FocusTarget;

struct Point {
    int x, y;
};
Point centre(const FocusTarget& t) { return {(t.rect.x1 + t.rect.x2) / 2, (t.rect.y1 + t.rect.y2) / 2}; }
int along(Point from, Point to, Direction d) {
    switch (d) {
        case Direction::Up: return from.y - to.y;
        case Direction::Down: return to.y - from.y;
        case Direction::Left: return from.x - to.x;
        case Direction::Right: return to.x - from.x;
    }
    return 0;
}
// The target's rectangle lies across the straight line from the point in that direction.
bool level(Point from, const FocusTarget& t, Direction d) {
    const bool vertical = d == Direction::Up || d == Direction::Down;
    return vertical ? t.rect.x1 <= from.x && from.x <= t.rect.x2 : t.rect.y1 <= from.y && from.y <= t.rect.y2;
}
const char* name(Direction d) {
    return d == Direction::Up ? "up" : d == Direction::Down ? "down" : d == Direction::Left ? "left" : "right";
}
constexpr Direction kDirections[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};

class FocusTest : public QuickStartedGameTest {
protected:
    // The screen entered and drawn once, as the player first sees it.
    shell::FocusTargets show(int screen) {
        enter(screen);
        frame();
        return shell::collectTargets();
    }
    // A controller button pressed for one frame and let go the next.
    void padButton(int button) {
        platform::PadState pad;
        pad.connected = true;
        pad.buttons[static_cast<size_t>(button)] = true;
        hl::setPad(pad);
        frame();
        hl::setPad(platform::PadState{true});
        frame();
    }
};

// From every target of every screen, in every direction: the snap lands on a live target that lies
// that way, and no target straight ahead is nearer than the one chosen.
void expectSnapsLandRight(int screen, const shell::FocusTargets& t);

TEST_F(FocusTest, EverySnapOfEveryScreenLandsOnTheNearestLiveTargetThatWay) {
    for (int screen : {shell::kLauncher, shell::kMainMenu, shell::kCreateManager, shell::kBoxers, shell::kFinances,
                       shell::kRankings, shell::kMarket, shell::kCalendar, shell::kGameMenu})
        expectSnapsLandRight(screen, show(screen));
    // Fight night: a fight of the first boxer in the corner, the ring, the text-only view, the result.
    world::Fight& f = beginDueFight();
    expectSnapsLandRight(shell::kPreFight, show(shell::kPreFight));
    expectSnapsLandRight(shell::kFight, show(shell::kFight));
    fight::bout.textOnly = true;
    expectSnapsLandRight(shell::kFight, show(shell::kFight));
    f.winner = f.boxerA;
    expectSnapsLandRight(shell::kFightResult, show(shell::kFightResult));
}

void expectSnapsLandRight(int screen, const shell::FocusTargets& t) {
    {
        ASSERT_GT(t.count, 0) << "screen " << screen;
        const auto all = t.all();
        for (int i = 0; i < t.count; ++i) {
            const Point from = centre(all[static_cast<size_t>(i)]);
            for (Direction d : kDirections) {
                const int j = shell::snapTarget(all, from.x, from.y, d);
                if (j < 0) {
                    for (const FocusTarget& other : all)
                        EXPECT_LE(along(from, centre(other), d), 0)
                            << "screen " << screen << ": nothing " << name(d) << " of target " << i;
                    continue;
                }
                const FocusTarget& to = all[static_cast<size_t>(j)];
                EXPECT_NE(j, i);
                EXPECT_GT(along(from, centre(to), d), 0) << "screen " << screen << " target " << i << " " << name(d);
                if (to.button > 0) {
                    EXPECT_GE(shell::buttons.records[static_cast<size_t>(to.button)].visible, 0);
                    EXPECT_LT(to.button, shell::buttons.buttonCount);
                }
                for (int k = 0; k < t.count; ++k) {
                    const FocusTarget& other = all[static_cast<size_t>(k)];
                    if (k == i || k == j || !level(from, other, d)) continue;
                    const int a = along(from, centre(other), d);
                    if (a > 0 && !level(from, to, d)) {
                        EXPECT_GE(a, along(from, centre(to), d))
                            << "screen " << screen << ": target " << k << " is straight " << name(d) << " of " << i
                            << " and nearer than " << j;
                    }
                }
            }
        }
    }
}

// A hidden button is never a target, and the snap passes over it to the next live one.
TEST_F(FocusTest, HiddenButtonsAreNeverTargets) {
    for (int screen : {shell::kMainMenu, shell::kBoxers, shell::kFinances, shell::kRankings, shell::kMarket,
                       shell::kCalendar, shell::kGameMenu}) {
        const shell::FocusTargets t = show(screen);
        for (const FocusTarget& target : t.all())
            if (target.button > 0) {
                EXPECT_GE(shell::buttons.records[static_cast<size_t>(target.button)].visible, 0) << screen;
                EXPECT_LT(target.button, shell::buttons.buttonCount) << screen;
            }
        for (int id = 1; id < shell::buttons.buttonCount; ++id) {
            if (shell::buttons.records[static_cast<size_t>(id)].visible >= 0) continue;
            for (const FocusTarget& target : t.all()) EXPECT_NE(target.button, id) << screen;
        }
    }
    // The main menu's four buttons in a column: hiding the second makes Down go from the first to
    // the third.
    shell::FocusTargets t = show(shell::kMainMenu);
    const shell::ButtonRecord first = shell::buttons.records[1];
    const int x = first.x + first.width / 2, y = first.y + first.height / 2;
    int j = shell::snapTarget(t.all(), x, y, Direction::Down);
    ASSERT_GE(j, 0);
    EXPECT_EQ(t.items[static_cast<size_t>(j)].button, 2);
    shell::buttons.records[2].visible = -1;
    t = shell::collectTargets();
    j = shell::snapTarget(t.all(), x, y, Direction::Down);
    ASSERT_GE(j, 0);
    EXPECT_EQ(t.items[static_cast<size_t>(j)].button, 3);
}

// The launcher: the row of language flags above the check box and Start, in reading order; the d-pad
// walks along the row, down from the first flag to the check box below it and from the others to
// Start, up from the check box and Start onto the row; A on a flag chooses its language.
TEST_F(FocusTest, LauncherFlagsAreARowAboveTheCheckBoxAndStart) {
    const shell::FocusTargets t = show(shell::kLauncher);
    std::vector<int> order;
    for (const FocusTarget& target : t.all()) order.push_back(target.button);
    EXPECT_EQ(order, (std::vector<int>{5, 6, 7, 8, 1, 4}));
    const auto all = t.all();
    for (int i = 0; i < 4; ++i) {
        const Point c = centre(all[static_cast<size_t>(i)]);
        EXPECT_EQ(shell::snapTarget(all, c.x, c.y, Direction::Right), i < 3 ? i + 1 : -1) << i;
        EXPECT_EQ(shell::snapTarget(all, c.x, c.y, Direction::Left), i > 0 ? i - 1 : -1) << i;
        EXPECT_EQ(shell::snapTarget(all, c.x, c.y, Direction::Down), i == 0 ? 4 : 5) << i;
        EXPECT_EQ(shell::snapTarget(all, c.x, c.y, Direction::Up), -1) << i;
    }
    const Point box = centre(all[4]);
    EXPECT_EQ(t.items[static_cast<size_t>(shell::snapTarget(all, box.x, box.y, Direction::Up))].button, 5);
    EXPECT_EQ(t.items[static_cast<size_t>(shell::snapTarget(all, box.x, box.y, Direction::Down))].button, 4);
    const Point start = centre(all[5]);
    const int up = shell::snapTarget(all, start.x, start.y, Direction::Up);
    ASSERT_GE(up, 0);
    EXPECT_GE(t.items[static_cast<size_t>(up)].button, 5);
    // In the real frame: from the English flag one step right and A, and the launcher is German.
    const Point english = centre(all[0]);
    hl::setMouse(english.x, english.y);
    frame();
    padButton(platform::pad::DpadRight);
    const shell::ButtonRecord& german = shell::buttons.records[6];
    EXPECT_EQ(platform::mouseX(), german.x + german.width / 2);
    EXPECT_EQ(platform::mouseY(), german.y + german.height / 2);
    EXPECT_EQ(shell::buttons.hoveredButton, 6);
    padButton(platform::pad::A);
    frame();
    EXPECT_EQ(shell::prefs.language, 1);
    EXPECT_EQ(shell::state.screenState, shell::kLauncher);
}

// The d-pad in the real frame: the pointer goes to the button's centre and it is hovered; A clicks.
TEST_F(FocusTest, DpadPlacesThePointerOnTheButtonAndAClicksIt) {
    show(shell::kMainMenu);
    hl::setMouse(400, 10);
    frame();
    padButton(platform::pad::DpadDown);
    const shell::ButtonRecord& b = shell::buttons.records[1];
    EXPECT_EQ(platform::mouseX(), b.x + b.width / 2);
    EXPECT_EQ(platform::mouseY(), b.y + b.height / 2);
    EXPECT_EQ(shell::buttons.hoveredButton, 1);
    EXPECT_EQ(shell::lastDevice(), shell::Device::Pad);
    padButton(platform::pad::A);
    frame();
    EXPECT_EQ(shell::state.screenState, shell::kCreateManager);
    // The real mouse moving takes the pointer back.
    hl::setMouse(30, 40);
    frame();
    EXPECT_EQ(platform::mouseX(), 30);
    EXPECT_EQ(shell::lastDevice(), shell::Device::Mouse);
}

// Tab walks every target once in reading order, and Shift+Tab walks back.
TEST_F(FocusTest, TabVisitsEveryTargetInReadingOrder) {
    const shell::FocusTargets t = show(shell::kRankings);
    const auto all = t.all();
    for (int i = 1; i < t.count; ++i) {
        const Point a = centre(all[static_cast<size_t>(i - 1)]), b = centre(all[static_cast<size_t>(i)]);
        EXPECT_TRUE(a.y / 12 < b.y / 12 || (a.y / 12 == b.y / 12 && a.x <= b.x)) << i;
    }
    int x = 0, y = 0;
    std::vector<int> seen;
    for (int n = 0; n < t.count; ++n) {
        const int next = shell::stepTarget(all, x, y, 1);
        seen.push_back(next);
        const Point c = centre(all[static_cast<size_t>(next)]);
        x = c.x, y = c.y;
    }
    for (int i = 0; i < t.count; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
    EXPECT_EQ(shell::stepTarget(all, x, y, 1), 0);            // round again
    EXPECT_EQ(shell::stepTarget(all, x, y, -1), t.count - 2);  // and back
}

TEST(StickSpeed, DeadZoneSquareCurveRampSettingAndFastButton) {
    // Nothing inside the dead zone.
    EXPECT_EQ(shell::stickSpeed(0.0f, 5, 100, false), 0.0f);
    EXPECT_EQ(shell::stickSpeed(shell::kStickDeadZone, 5, 100, true), 0.0f);
    // Full deflection, held: 3 + 2 x setting pixels a frame; the fast button makes it 2.5 times.
    struct Case {
        int setting;
        float top;
    };
    for (const Case& c : {Case{1, 5}, Case{5, 13}, Case{10, 23}, Case{0, 5}, Case{99, 23}}) {
        EXPECT_FLOAT_EQ(shell::stickSpeed(1.0f, c.setting, 100, false), c.top) << c.setting;
        EXPECT_FLOAT_EQ(shell::stickSpeed(1.0f, c.setting, 100, true), c.top * 2.5f) << c.setting;
    }
    // Past the dead zone the speed grows with the square of the deflection: half way is a quarter.
    const float half = shell::kStickDeadZone + (1 - shell::kStickDeadZone) / 2;
    EXPECT_FLOAT_EQ(shell::stickSpeed(half, 5, 100, false), 13.0f / 4);
    // Rising with the deflection, never jumping at the dead zone's edge.
    float last = 0;
    for (int i = 0; i <= 100; ++i) {
        const float v = shell::stickSpeed(static_cast<float>(i) / 100, 5, 100, false);
        EXPECT_GE(v, last);
        EXPECT_LT(v - last, 0.6f);
        last = v;
    }
    // Just pushed, the pointer starts at 40 percent and reaches full speed after 20 frames.
    EXPECT_FLOAT_EQ(shell::stickSpeed(1.0f, 5, 0, false), 13.0f * 0.4f);
    EXPECT_FLOAT_EQ(shell::stickSpeed(1.0f, 5, 20, false), 13.0f);
    EXPECT_FLOAT_EQ(shell::stickSpeed(1.0f, 5, 1000, false), 13.0f);
    EXPECT_FLOAT_EQ(shell::stickSpeed(3.0f, 5, 20, false), 13.0f);  // beyond full counts as full
}

// The stick in the real frame: held right for a second at the highest setting.
TEST_F(FocusTest, StickMovesThePointerAtTheSettingsSpeedAndStopsAtTheEdge) {
    show(shell::kMainMenu);
    hl::setMouse(100, 300);
    frame();
    shell::playerSettings.pointerSpeed = 10;
    platform::PadState pad;
    pad.connected = true;
    pad.stickX = 1.0f;
    hl::setPad(pad);
    frame();
    EXPECT_EQ(platform::mouseX(), 100 + static_cast<int>(std::lround(23 * 0.4f)));
    EXPECT_EQ(platform::mouseY(), 300);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(platform::mouseX(), 799);  // held at the window's edge
    // With the controller switched off the stick does nothing.
    shell::playerSettings.controller = false;
    pad.stickX = -1.0f;
    hl::setPad(pad);
    frame();
    EXPECT_EQ(platform::mouseX(), 799);
}

TEST(PlayerSettings, ReadsItsTwoKeysAndKeepsTheDefaultsForAnythingElse) {
    struct Case {
        const char* text;
        bool controller;
        int speed;
    };
    const Case cases[] = {
        {"", true, 5},
        {"[controls]\ncontroller=0\npointer-speed=9\n", false, 9},
        {"[controls]\r\ncontroller=1\r\npointer-speed=1\r\n", true, 1},
        {"[controls]\ncontroller=off\n", false, 5},
        {"[controls]\npointer-speed=0\n", true, 5},      // out of range
        {"[controls]\npointer-speed=11\n", true, 5},
        {"[controls]\npointer-speed=-3\n", true, 5},
        {"[controls]\npointer-speed=fast\n", true, 5},
        {"[controls]\npointer-speed=99999999999999999999\n", true, 5},
        {"pointer-speed=7\n", true, 5},                   // no section
        {"[controls]\npointer-speed=7", true, 7},          // no line end
        {"\xff\xfe[controls]\x00\ncontroller=\n", true, 5},
    };
    for (const Case& c : cases) {
        const shell::PlayerSettings s = shell::parsePlayerSettings(c.text);
        EXPECT_EQ(s.controller, c.controller) << c.text;
        EXPECT_EQ(s.pointerSpeed, c.speed) << c.text;
    }
}

TEST_F(FocusTest, SettingsFileIsReadBesideThePrefsAndAMissingOneKeepsTheDefaults) {
    shell::readPlayerSettings();
    EXPECT_TRUE(shell::playerSettings.controller);
    EXPECT_EQ(shell::playerSettings.pointerSpeed, 5);
    folder.write("settings.ini", "[controls]\ncontroller=0\npointer-speed=2\n");
    shell::readPlayerSettings();
    EXPECT_FALSE(shell::playerSettings.controller);
    EXPECT_EQ(shell::playerSettings.pointerSpeed, 2);
    // A folder in its place, or a huge file, is no settings file.
    std::filesystem::remove(folder.path() / "settings.ini");
    std::filesystem::create_directory(folder.path() / "settings.ini");
    shell::readPlayerSettings();
    EXPECT_TRUE(shell::playerSettings.controller);
}

}  // namespace
}  // namespace shell_test
