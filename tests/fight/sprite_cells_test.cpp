// The fighters' sprite sheets as the build paints them, read back with the game's decoder and checked
// against the frames the simulation really shows: every cell a fighter is drawn with during play is
// painted in that fighter's colours, the glove reaches out on the impact frames, and no cell touches
// its neighbours (the turned sprites are drawn with smooth filtering).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "art/fight_sprites.h"
#include "bout_fixture.h"
#include "fight/bout_frame.h"
#include "fight/simulation.h"
#include "platform/image.h"
#include "platform/timer.h"

namespace {

namespace as = art::sprites;
using namespace fight_test;

platform::Image load(const char* file) {
    return platform::loadImageFile(std::string(VARNEL_RUNTIME_DIR) + "/" + file);
}

struct Pixel {
    uint8_t r, g, b, a;
};
Pixel at(const platform::Image& im, int x, int y) {
    const uint8_t* p = &im.rgba[(static_cast<size_t>(y) * static_cast<size_t>(im.width) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Glove and trunk colours: strongly red or strongly blue opaque pixels.
bool isRed(Pixel p) { return p.a > 200 && p.r > 150 && p.g < 80 && p.b < 90; }
bool isBlue(Pixel p) { return p.a > 200 && p.b > 150 && p.r < 90 && p.g < 140; }

struct Colours {
    int red = 0, blue = 0, opaque = 0;
    int lowestRed = -1, lowestBlue = -1;  // the row of the colour farthest toward the cell's front (+y)
};
Colours colours(const platform::Image& im, const art::Region& r) {
    Colours c;
    for (int y = r.y; y < r.y2(); ++y)
        for (int x = r.x; x < r.x2(); ++x) {
            const Pixel p = at(im, x, y);
            if (p.a > 128) ++c.opaque;
            if (isRed(p)) ++c.red, c.lowestRed = y - r.y;
            if (isBlue(p)) ++c.blue, c.lowestBlue = y - r.y;
        }
    return c;
}

// Cells drawn during play, per fighter: (down sheet?, frame).
std::set<std::pair<bool, int>> shown[2];

void recordScene() {
    // After a stoppage the fighters stand idle with whatever frame they had; that is not play.
    if (fight::bout.refCount > 98) return;
    for (int i = 0; i < 2; ++i) {
        const fight::Fighter& f = fight::bout.fighters[static_cast<size_t>(i)];
        const bool down = f.action == fight::Action::down || f.action == fight::Action::rising;
        int frame = f.frame;
        if (!down && i == 1 && frame < 9) frame += 9;
        shown[i].insert({down, frame});
    }
}

enum class Next { Corner, Fight, Result };
Next next = Next::Corner;
void enter(fight::FightScreen s) {
    if (s == fight::FightScreen::Corner) {
        next = Next::Corner;
        fight::cornerWork();
    } else {
        next = Next::Result;
    }
}

// Bouts at every pace and guard, frame by frame, recording what the fight screen would draw.
void playBouts() {
    for (int i = 0; i < 2; ++i) shown[i].clear();
    fight::FrameHooks hooks;
    hooks.drawScene = recordScene;
    hooks.enter = enter;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        FixtureOptions o;
        o.rounds = 8;
        makeFixture(o);
        world::seedRandom(seed);
        fight::beginFight(0);
        fight::bout.guardOrder = static_cast<int16_t>(seed % 3);
        fight::bout.fightSpeed = fight::bout.savedSpeed = static_cast<int16_t>(1 + seed % 3);
        enter(fight::FightScreen::Corner);
        for (int frames = 0; frames < 2'000'000 && next != Next::Result; ++frames) {
            if (next == Next::Corner) {
                fight::startRound();
                next = Next::Fight;
            }
            fight::boutFrame(hooks);
            platform::sleepMs(14);
        }
        ASSERT_EQ(next, Next::Result) << "seed " << seed;
    }
}

TEST(SpriteCells, EveryCellAFighterShowsIsInHisColours) {
    const platform::Image boxers = load(as::kBoxersSheet.file);
    const platform::Image down = load(as::kDownSheet.file);
    ASSERT_EQ(boxers.width, as::kBoxersSheet.width);
    ASSERT_EQ(boxers.height, as::kBoxersSheet.height);
    ASSERT_EQ(down.width, as::kDownSheet.width);
    ASSERT_EQ(down.height, as::kDownSheet.height);
    playBouts();
    // Every kind of frame came up: walks, both punches, breathing, falls and rises.
    EXPECT_GT(shown[0].size(), 30u);
    EXPECT_GT(shown[1].size(), 30u);
    EXPECT_TRUE(shown[0].count({true, 15}) && shown[1].count({true, 7}));
    for (int i = 0; i < 2; ++i)
        for (const auto& [isDown, frame] : shown[i]) {
            SCOPED_TRACE("fighter " + std::to_string(i) + (isDown ? ", down frame " : ", frame ") +
                         std::to_string(frame));
            ASSERT_LT(frame, isDown ? as::kDownFrames : as::kBoxerFrames);
            const Colours c = colours(isDown ? down : boxers, isDown ? as::downFrame(frame) : as::boxerFrame(frame));
            EXPECT_GT(c.opaque, 1500);
            // Fighter 0 is the red corner, fighter 1 the blue one.
            const int own = i == 0 ? c.red : c.blue, other = i == 0 ? c.blue : c.red;
            EXPECT_GT(own, 150);
            EXPECT_EQ(other, 0);
        }
}

TEST(SpriteCells, TheGloveReachesOutOnTheImpactFrames) {
    const platform::Image boxers = load(as::kBoxersSheet.file);
    ASSERT_FALSE(boxers.empty());
    struct Punch {
        int guard, impact;
        bool blue;
        int reach;  // pixels beyond the guard, at least
    };
    const Punch punches[] = {
        {46, 23, false, 14}, {46, 37, false, 22},  // fighter 0: short, long
        {49, 30, true, 14},  {49, 44, true, 22},   // fighter 1
    };
    for (const Punch& p : punches) {
        SCOPED_TRACE("impact frame " + std::to_string(p.impact));
        const Colours guard = colours(boxers, as::boxerFrame(p.guard));
        const Colours impact = colours(boxers, as::boxerFrame(p.impact));
        const int before = p.blue ? guard.lowestBlue : guard.lowestRed;
        const int after = p.blue ? impact.lowestBlue : impact.lowestRed;
        EXPECT_GE(after - before, p.reach);
    }
}

TEST(SpriteCells, NoCellTouchesItsNeighbours) {
    const struct {
        const art::Sheet& sheet;
        int frames;
        art::Region (*cell)(int);
    } sheets[] = {{as::kBoxersSheet, as::kBoxerFrames, as::boxerFrame}, {as::kDownSheet, as::kDownFrames, as::downFrame}};
    for (const auto& s : sheets) {
        const platform::Image im = load(s.sheet.file);
        ASSERT_FALSE(im.empty()) << s.sheet.file;
        for (int f = 0; f < s.frames; ++f) {
            const art::Region r = s.cell(f);
            // Nothing at all on the outermost pixels, and the figure itself well inside.
            int edge = 0, nearEdge = 0;
            for (int y = r.y; y < r.y2(); ++y)
                for (int x = r.x; x < r.x2(); ++x) {
                    const int d = std::min({x - r.x, r.x2() - 1 - x, y - r.y, r.y2() - 1 - y});
                    if (d == 0) edge += at(im, x, y).a > 0;
                    if (d < 3) nearEdge += at(im, x, y).a > 128;
                }
            EXPECT_EQ(edge, 0) << s.sheet.file << " frame " << f;
            EXPECT_EQ(nearEdge, 0) << s.sheet.file << " frame " << f;
        }
    }
    // The count and the banners: drawn over the ring, clear at their corners and solid in the middle.
    const platform::Image down = load(as::kDownSheet.file);
    for (int n = 0; n <= 11; ++n) {
        const art::Region r = n <= 9 ? as::countDigit(n) : (n == 10 ? as::kKnockOutBanner : as::kStoppageBanner);
        EXPECT_EQ(at(down, r.x, r.y).a + at(down, r.x2() - 1, r.y2() - 1).a, 0) << "picture " << n;
        EXPECT_GT(colours(down, r).opaque, r.w * r.h / 3) << "picture " << n;
    }
}

}  // namespace
