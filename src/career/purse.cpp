/*
 * Prices a fight, splits its purse between boxer and manager, and pays out the manager's part. The
 * two-index purseFor looks up both boxers and hands their values to the other form, while
 * collectPurse books what purseCut leaves. Collecting also clears the guard that recordResult
 * sets, so the result must be recorded first.
 */
#include "career/purse.h"

#include <algorithm>

#include "fight/bout_state.h"
#include "world/money.h"
#include "world/records.h"

namespace career {
namespace {

using world::career;


}  // namespace

int16_t purseFor(int rankA, int rankB, float charismaA, float charismaB, int categoryA) {
    // Two boxers of rank 1 with charisma 50 give 33 + 33 + 10 + 10 = 86; at category 3 the scale
    // is 2, so 177 goes into the rounding.
    const float shares = static_cast<float>((101 - rankA) / 3 + (101 - rankB) / 3) + charismaA / 5.0f + charismaB / 5.0f;
    const float scale = static_cast<float>(18 - categoryA) / 15.0f + 1.0f;
    int purse = static_cast<int>(shares * scale + 5.0f);
    // 177 becomes 171; anything under 10 becomes 1, which the next line lifts to 5.
    purse = purse / 10 * 10 + 1;
    if (purse < 5) purse = 5;
    return static_cast<int16_t>(purse);
}

int16_t purseFor(int boxerA, int boxerB) {
    if (!world::validBoxer(boxerA) || !world::validBoxer(boxerB)) return 5;
    const world::Boxer& a = career.boxers[boxerA];
    const world::Boxer& b = career.boxers[boxerB];
    return purseFor(a.rank, b.rank, a.skill[world::kCharisma], b.skill[world::kCharisma], a.category);
}

int purseCut() {
    const world::Fight& f = fight::currentFightRecord();
    const int b = f.boxerA;
    const int share = world::validBoxer(b) ? career.boxers[static_cast<size_t>(b)].purseShare : 0;
    // A purse of 171 at a share of 33 gives 56; an invalid boxer counts as share 0 and so yields
    // 1.
    return std::max(f.purse * share / 100, 1);
}

void collectPurse() {
    const int net = fight::currentFightRecord().purse - purseCut();
    world::CareerState& c = career;
    world::addMoney(net);
    c.careerEarnings = world::saturatingAdd(c.careerEarnings, net);
    if (c.month >= 0 && c.month < 12) {
        int16_t& income = c.monthIncome[c.month][0];
        income = world::saturatingAdd(income, net);
    }
    fight::bout.bookedFight = -1;
}

int16_t cancelFee(int fight) {
    if (fight < 0 || fight >= world::kFightCount) return 0;
    return static_cast<int16_t>(career.fights[fight].purse / 2);
}

}  // namespace career
