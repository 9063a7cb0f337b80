// Movement, facing, the ropes and the walking of one simulation step.
#include <gtest/gtest.h>

#include "bout_fixture.h"
#include "fight/simulation.h"

namespace {

using fight::Action;
using fight::bout;
using fight::fighter;
using namespace fight_test;

// Call this after makeFixture, which resets the bout. Pools of 100 make a walking step 100 / 8 =
// 12.5 pixels plus a small draw, the figure the walking tests rely on.
void placeAt(int i, float x, float y, Action action, int16_t frame = 0) {
    fight::Fighter& f = fighter(i);
    f.x = x, f.y = y;
    f.action = action;
    f.frame = frame;
    f.punch = f.health = f.stamina = 100;
}

TEST(FighterStep, FacingTurnsTowardTheOtherFighter) {
    struct Case {
        const char* what;
        float sx, sy, ox, oy;
        int facing;  // before the tremble of -1 or 0 degrees
    };
    // Two fighters on one point count as distance 1: a = 6.28 - acos(0).
    const Case cases[] = {
        {"one point", 100, 100, 100, 100, 449},
        {"below", 100, 200, 100, 100, 540},
        {"right", 200, 100, 100, 100, 270},
        {"left", 100, 100, 200, 100, 449},
        {"above", 100, 100, 100, 200, 359},
    };
    for (const Case& c : cases) {
        for (int i : {0, 1}) {
            makeFixture();
            // The fighters have different idle frames, 46 for fighter 0 and 49 for fighter 1, so
            // the frames swap along with the index.
            placeAt(i, c.sx, c.sy, Action::idle, i == 0 ? 46 : 49);
            placeAt(1 - i, c.ox, c.oy, Action::idle, i == 0 ? 49 : 46);
            // This must run before stepFighter, since it copies the generator's present state. The
            // result is -1 or 0, so a facing of 270 is read back as 269 or 270.
            const int tremble = Lookahead().rnd(2) - 1;  // the step's first draw
            fight::stepFighter(i);
            EXPECT_EQ(fight::facingOf(i), c.facing + tremble) << c.what << ", fighter " << i;
        }
    }
}

TEST(FighterStep, DownedFighterKeepsHisFacingButStillDraws) {
    makeFixture();
    placeAt(0, 100, 100, Action::down, 10);
    placeAt(1, 200, 100, Action::idle, 49);
    // The value 77 would be overwritten if a downed fighter still turned. The tremble is drawn
    // even though it does not change his facing, and leaving that draw out would shift the random
    // sequence for everything after it.
    fighter(0).facing = 77;
    Lookahead ahead;
    // The tremble, the two stoppage draws and the crowd: a downed fighter's step draws four times.
    for (int k = 0; k < 4; ++k) ahead.raw();
    fight::stepFighter(0);
    EXPECT_EQ(fight::facingOf(0), 77);
    EXPECT_EQ(world::randomState(), ahead.state);
}

TEST(FighterStep, FighterOneStartsOutsideTheRopes) {
    // Fighter 1 starts at (350, 350): its first step either walks it inside or the ropes stop it at
    // (345, 345) in idle frame 49.
    int walkedIn = 0, clamped = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        makeFixture();
        fight::bout.roundIndex = 0;
        fight::startRound();
        // Seeding comes after startRound so that the setup cannot shift the draws. Fighter 0 steps
        // first, and the draws he makes decide where fighter 1's begin.
        world::seedRandom(seed);
        fight::stepFighter(0);
        fight::stepFighter(1);
        const fight::Fighter& f = fighter(1);
        if (f.action == Action::approach) {
            ++walkedIn;
            EXPECT_LT(f.x, 345.0f);
            EXPECT_LT(f.y, 345.0f);
        } else {
            ++clamped;
            EXPECT_EQ(f.action, Action::idle) << "seed " << seed;
            EXPECT_EQ(f.frame, 49) << "seed " << seed;
            EXPECT_EQ(f.frameDir, 1) << "seed " << seed;
            EXPECT_EQ(f.x, 345.0f);
            EXPECT_EQ(f.y, 345.0f);
        }
    }
    // Without these two checks the loop would pass even if one of the outcomes never happened and
    // its expectations were never tested.
    EXPECT_GT(walkedIn, 0);
    EXPECT_GT(clamped, 0);
}

TEST(FighterStep, ApproachWaitsWhileTheOtherIsNotStanding) {
    struct Case {
        Action other;
        bool moves;
    };
    const Case cases[] = {{Action::idle, true},      {Action::approach, true},
                          {Action::circle, true},    {Action::punching, true},
                          {Action::down, false},     {Action::toCorner, false},
                          {Action::rising, false}};
    for (const Case& c : cases) {
        for (int i : {0, 1}) {
            makeFixture();
            placeAt(i, 100, 100, Action::approach, 3);
            // The other fighter stands 150 pixels away on both axes, so closeness cannot stop the
            // walk and his action alone decides.
            placeAt(1 - i, 250, 250, c.other, c.other == Action::down ? 10 : 1);
            fight::stepFighter(i);
            const fight::Fighter& s = fighter(i);
            const bool moved = s.x != 100 || s.y != 100;
            EXPECT_EQ(moved, c.moves) << "fighter " << i << ", other's action "
                                      << static_cast<int>(c.other);
            // Waiting does not cancel the approach: the action stays the same while the position
            // and the walking frame stand still.
            EXPECT_EQ(s.action, Action::approach);
            if (c.moves) {
                // One step toward the other on each axis (stamina 100: 12.5 plus 0..3 pixels), and
                // one walking frame.
                EXPECT_GE(s.x, 112.5f);
                EXPECT_LE(s.x, 115.5f);
                EXPECT_GE(s.y, 112.5f);
                EXPECT_EQ(s.frame, 4);
            } else {
                EXPECT_EQ(s.frame, 3);
            }
        }
    }
}

TEST(FighterStep, ApproachStopsWhenCloseEvenIfTheOtherIsDown) {
    for (int i : {0, 1}) {
        makeFixture();
        placeAt(i, 100, 100, Action::approach, 3);
        // The distance is the sum of both axes, 30 + 25 = 55; the straight line would be about 39.
        // Being close wins over the waiting seen in the test above, which would have left the
        // action at approach.
        placeAt(1 - i, 130, 125, Action::down, 10);  // distance 55
        fight::stepFighter(i);
        // Idle, or already starting a punch from there; not walking.
        EXPECT_TRUE(fighter(i).action == Action::idle || fighter(i).action == Action::punching);
        EXPECT_EQ(fighter(i).x, 100.0f);
        EXPECT_EQ(fighter(i).y, 100.0f);
    }
}

TEST(FighterStep, TheRopesCutPunchesAndClampEveryone) {
    struct Case {
        float x, y;
        Action action;
        int16_t frame;
        Action after;
        int16_t frameAfter;
        float xAfter, yAfter;
    };
    for (int i : {0, 1}) {
        const int16_t punchFrame = i == 0 ? 19 : 26;  // short punches, before their impact
        const int16_t idle = i == 0 ? 46 : 49;
        // The ropes lie at 25 and 345 on both axes. A punch at x = 20 ends in the idle frame at
        // 25, while the same punch at 200 just advances by one frame. The downed fighter at 400 is
        // moved to 345 and his frames run on.
        const Case cases[] = {
            {20, 200, Action::punching, punchFrame, Action::idle, idle, 25, 200},
            {200, 20, Action::punching, punchFrame, Action::idle, idle, 200, 25},
            {350, 200, Action::punching, punchFrame, Action::idle, idle, 345, 200},
            {200, 350, Action::punching, punchFrame, Action::idle, idle, 200, 345},
            {200, 200, Action::punching, punchFrame, Action::punching,
             static_cast<int16_t>(punchFrame + 1), 200, 200},
            // A downed fighter is only clamped.
            {400, 200, Action::down, static_cast<int16_t>(i == 0 ? 10 : 2), Action::down,
             static_cast<int16_t>(i == 0 ? 11 : 3), 345, 200},
        };
        for (const Case& c : cases) {
            makeFixture();
            placeAt(i, c.x, c.y, c.action, c.frame);
            // The other fighter stands far off, so nothing lands and nobody is close.
            placeAt(1 - i, i == 0 ? 330.0f : 30.0f, 100, Action::idle, i == 0 ? 49 : 46);
            fight::stepFighter(i);
            const fight::Fighter& s = fighter(i);
            EXPECT_EQ(s.action, c.after) << "fighter " << i << " at " << c.x << "," << c.y;
            EXPECT_EQ(s.frame, c.frameAfter) << "fighter " << i;
            // Cutting a punch also sets frameDir to 1; for the other cases the test makes no claim
            // about it.
            if (c.after == Action::idle) {
                EXPECT_EQ(s.frameDir, 1);
            }
            EXPECT_EQ(s.x, c.xAfter) << "fighter " << i;
            EXPECT_EQ(s.y, c.yAfter) << "fighter " << i;
        }
    }
}

// The two axes are corrected separately. At (70, 300) fighter 0 gains 8 in x and loses 8 in y,
// giving 78 and 292, while fighter 1 at the same point is within his wider limits and stays.
TEST(FighterStep, DownedFighterSlidesOffTheRopes) {
    struct Case {
        int i;
        float x, y, xAfter, yAfter;
    };
    // Fighter 0 is slid toward 80..260, fighter 1 toward 50..330, by 8 pixels a step.
    const Case cases[] = {{0, 70, 300, 78, 292}, {0, 150, 150, 150, 150}, {1, 40, 340, 48, 332},
                          {1, 70, 300, 70, 300}};
    for (const Case& c : cases) {
        makeFixture();
        placeAt(c.i, c.x, c.y, Action::down, c.i == 0 ? 9 : 1);
        placeAt(1 - c.i, 200, 40, Action::idle, c.i == 0 ? 49 : 46);
        fight::stepFighter(c.i);
        EXPECT_EQ(fighter(c.i).x, c.xAfter) << "fighter " << c.i;
        EXPECT_EQ(fighter(c.i).y, c.yAfter) << "fighter " << c.i;
        EXPECT_EQ(fighter(c.i).frame, c.i == 0 ? 10 : 2);
    }
}

TEST(FighterStep, PoolsNeverReadBelowOneAfterAStep) {
    for (int i : {0, 1}) {
        makeFixture();
        placeAt(i, 100, 100, Action::idle, i == 0 ? 46 : 49);
        placeAt(1 - i, 300, 300, Action::idle, i == 0 ? 49 : 46);
        // A fraction below one is raised just like a negative value: 0.5, -3 and 0.99 end at
        // exactly 1.
        fighter(i).punch = 0.5f;
        fighter(i).health = -3.0f;
        fighter(i).stamina = 0.99f;
        fight::stepFighter(i);
        EXPECT_EQ(fighter(i).punch, 1.0f);
        EXPECT_EQ(fighter(i).health, 1.0f);
        EXPECT_EQ(fighter(i).stamina, 1.0f);
    }
}

TEST(FighterStep, RisingEndsTheCount) {
    for (int i : {0, 1}) {
        makeFixture();
        // These rising frames are two steps from the end. The first step leaves the count at 6;
        // the second makes the fighter idle and ends the count in the same call, so no count step
        // can fall between the two changes.
        placeAt(i, 150, 150, Action::rising, i == 0 ? 9 : 2);
        placeAt(1 - i, 30, 30, Action::idle, i == 0 ? 49 : 46);
        bout.refCount = 6;
        fight::stepFighter(i);
        EXPECT_EQ(fighter(i).action, Action::rising);
        EXPECT_EQ(bout.refCount, 6);
        fight::stepFighter(i);
        EXPECT_EQ(fighter(i).action, Action::idle) << "fighter " << i;
        EXPECT_EQ(fighter(i).frameDir, 1);
        EXPECT_EQ(bout.refCount, fight::kFighting);
    }
}

TEST(FighterStep, ScorerStartsTheCountInANeutralCorner) {
    for (int i : {0, 1}) {
        makeFixture();
        // The point (30, 340) is already in a corner, so this one step ends the walk and starts
        // the count.
        placeAt(i, 30, 340, Action::toCorner, 3);
        placeAt(1 - i, 200, 200, Action::down, i == 0 ? 2 : 10);
        bout.fightSpeed = 2;
        // The saved speed starts at 1, so the expected 2 can come from nowhere but the running
        // speed. The count then runs at 6, and the saved value lets the old pace be restored
        // later.
        bout.savedSpeed = 1;
        fight::stepFighter(i);
        EXPECT_EQ(fighter(i).action, Action::idle) << "fighter " << i;
        EXPECT_EQ(bout.refCount, fight::kCountStarts);
        EXPECT_EQ(bout.fightSpeed, 6);
        EXPECT_EQ(bout.savedSpeed, 2);
    }
}

TEST(FighterStep, ScorerWalksTowardTheCornerAwayFromTheDownedFighter) {
    struct Case {
        int i;
        float otherX, otherY;
        const char* moves;  // in order: x-, y-, x+, y+ as 'l', 'u', 'r', 'd'
    };
    // Each fighter has its own thresholds: fighter 0 151, 151, 150, 150; fighter 1 150, 159, 151,
    // 160.
    const Case cases[] = {
        {0, 150.5f, 155.5f, "u"},  {0, 151.5f, 150.5f, "l"}, {0, 149.5f, 149.5f, "rd"},
        {1, 150.5f, 155.5f, "lrd"}, {1, 150.5f, 159.5f, "lurd"}, {1, 149.5f, 160.5f, "ur"},
    };
    for (const Case& c : cases) {
        makeFixture();
        placeAt(c.i, 200, 200, Action::toCorner, 1);
        placeAt(1 - c.i, c.otherX, c.otherY, Action::down, c.i == 0 ? 2 : 10);
        Lookahead ahead;
        for (int k = 0; k < 3; ++k) ahead.raw();  // the tremble and the two stoppage draws
        float x = 200, y = 200;
        // The order of the letters matters because each move takes its own draw. Between the
        // thresholds both directions of an axis apply: with the other at x = 150.5, fighter 1 is
        // over his 150 and under his 151, so he steps left and then right, and x changes by the
        // difference of the two draws.
        for (const char* m = c.moves; *m; ++m) {
            const float step = static_cast<float>(ahead.rnd(2)) + 12.5f;  // stamina 100 / 8
            if (*m == 'l') x -= step;
            if (*m == 'r') x += step;
            if (*m == 'u') y -= step;
            if (*m == 'd') y += step;
        }
        fight::stepFighter(c.i);
        // Exact comparison works because the steps are 12.5 or 13.5, and a float holds such sums
        // without rounding.
        EXPECT_EQ(fighter(c.i).x, x) << "fighter " << c.i << " " << c.moves;
        EXPECT_EQ(fighter(c.i).y, y) << "fighter " << c.i << " " << c.moves;
    }
}

}  // namespace
