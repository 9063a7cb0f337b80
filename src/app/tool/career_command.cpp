// varnel-tool career --seed N --years Y [--watch P] [--verbose]: plays careers headless for Y game
// years with random but legal player actions, through the rule functions the screens call: the new
// career or the quick start, training, the motivation talk, releasing and renewing, arranging and
// cancelling fights, equipment, the medical team and sponsors, searching the market and making
// offers, playing bouts (P percent of the due fights, the rest resolved at once), the calendar's
// advance, saving, loading, and going back to the main menu. After every action and every month the
// career's invariants and the range of every field are checked, and each action's money rule. When a
// career ends, the game's new world and a new career follow. Exit status 1 when anything broke.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/tool/commands.h"
#include "career/accounts.h"
#include "career/arranging.h"
#include "career/career_start.h"
#include "career/fight_night.h"
#include "career/hiring.h"
#include "career/purse.h"
#include "career/stable.h"
#include "fight/booking.h"
#include "fight/bout_runner.h"
#include "platform/headless/headless.h"
#include "platform/paths.h"
#include "shell/resources.h"
#include "world/invariants.h"
#include "world/market.h"
#include "world/message_codes.h"
#include "world/money.h"
#include "world/random.h"
#include "world/record_fields.h"
#include "world/records.h"
#include "world/save_slot.h"
#include "world/world_gen.h"

namespace {

using tool::parseNumber;

using world::career;
using world::process;
namespace arranging = career::arranging;
namespace stable = career::stable;

struct Options {
    long long seed = -1;
    long long years = -1;
    long long watch = 25;  // percent of the due fights watched as bouts
    bool verbose = false;
};

class Soak {
public:
    explicit Soak(const Options& o) : options_(o), choice_(static_cast<uint32_t>(o.seed) ^ 0x5eed5eedu) {}

    bool run();
    void report() const;

private:
    // The player's choices come from their own generator, so that the game's draws keep their order.
    int pick(int n) { return n <= 1 ? 0 : static_cast<int>(choice_() % static_cast<uint32_t>(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    int between(int lo, int hi) { return lo + pick(hi - lo + 1); }

    bool newWorld();
    void startCareer();
    void month();
    void calendar();
    bool advance();
    void endCareer();

    void train();
    void motivate();
    void release();
    void renew();
    void arrange();
    void cancel();
    void buy();
    void sponsor();
    void hire();
    void saveAndLoad();
    void loadOlder();
    void toMainMenuAndBack();

    void resultScreen(int fight);
    int occupiedSlot();
    void dismiss() {
        if (process.pendingMessage > 0) ++messages_[process.pendingMessage];
        process.pendingMessage = msg::kNone;
        process.pendingEvent = 0;
    }
    void count(const std::string& action) { ++actions_[action]; }

    void check(const char* after, world::CareerPhase phase = world::CareerPhase::Running);
    void expectMoney(const char* after, int16_t before, int delta);
    // A fault is listed once, where it was first met; later meetings are counted.
    void fault(const std::string& what, const std::string& key = {});
    std::string where() const;

    Options options_;
    std::mt19937 choice_;
    long long months_ = 0;
    long long careers_ = 0;
    uint64_t checks_ = 0;
    uint64_t bouts_ = 0, instants_ = 0, boutFrames_ = 0;
    std::map<std::string, long long> actions_;
    std::map<int, long long> messages_;
    std::map<std::string, long long> endings_;
    std::vector<std::string> faults_;
    std::map<std::string, long long> seen_;  // each fault's key, and how often it was met
    std::array<bool, world::kSlotCount> saved_{};
    // Bookings never fought, counted when a career ends: the boxer had left the stable, or the date
    // passed with him in it.
    long long bookingsLeft_ = 0, bookingsPassed_ = 0;
    void countUnfought();
    // A careful player keeps his boxers fit and his books straight, so that careers run for decades;
    // a careless one clicks anything and mostly goes bankrupt. Chosen anew for every career.
    bool careful_ = false;
};

// ---- Checks --------------------------------------------------------------------------------------

std::string Soak::where() const {
    return "career " + std::to_string(careers_) + ", month " + std::to_string(career.month) + "/" +
           std::to_string(career.year) + " (" + std::to_string(months_) + " months in)";
}

void Soak::fault(const std::string& what, const std::string& key) {
    if (seen_[key.empty() ? what : key]++ > 0) return;
    if (faults_.size() < 50) faults_.push_back(where() + ": " + what);
}

void Soak::check(const char* after, world::CareerPhase phase) {
    const world::InvariantReport r = world::checkInvariants(career, phase, 5);
    checks_ += r.checks;
    for (const std::string& f : r.faults) fault(std::string("after ") + after + ": " + f, f);
}

void Soak::expectMoney(const char* after, int16_t before, int delta) {
    ++checks_;
    const int16_t wanted = world::saturatingAdd(before, delta);
    if (career.money != wanted)
        fault(std::string("after ") + after + ": money is " + std::to_string(career.money) + ", not " +
              std::to_string(before) + " + " + std::to_string(delta) + " = " + std::to_string(wanted));
}

// ---- The road --------------------------------------------------------------------------------------

bool Soak::newWorld() {
    std::string error;
    if (world::generateWorld(&error)) return true;
    fault("the new world could not be made: " + error);
    return false;
}

// The main menu's two ways into a career.
void Soak::startCareer() {
    ++careers_;
    saved_.fill(false);
    careful_ = chance(60);
    count(careful_ ? "player: careful" : "player: careless");
    if (chance(50)) {
        count("start: quick");
        career::quickStart();
    } else {
        // The new-manager screen: an age (with the cash and stable it gives), a nation, the points.
        count("start: new manager");
        career::setManagerAge(between(career::kYoungestManager, career::kOldestManager));
        career.manager.nation = static_cast<int16_t>(between(1, world::kNationCount));
        world::setField(career.managerName, "Soak Manager");
        career::resetManagerSkills();
        while (career.skillPointsLeft > 0)
            career::raiseManagerSkill(static_cast<career::ManagerSkill>(pick(career::kManagerSkills)));
        career::startCareer();
        // The first month's advance may already have raised a message.
        dismiss();
        if (process.returnToMainMenu) {
            endCareer();
            return;
        }
        check("the new career's first month", world::CareerPhase::AfterAdvance);
        if (careful_) {
            career::buyService(1);
            count("buy service");
            check("a purchase");
        }
        return;
    }
    check("the quick start");
    if (careful_) {
        // The finances screen first: the medical team that keeps a full load fit.
        career::buyService(1);
        count("buy service");
        check("a purchase");
    }
}

void Soak::countUnfought() {
    for (const world::Fight& f : career.fights) {
        if (f.boxerA < 0 || f.winner != -1) continue;
        if (career.boxers[f.boxerA].owner != world::kPlayerStable) ++bookingsLeft_;
        else if (f.fightYear * 12 + f.fightMonth <= career.year * 12 + career.month) ++bookingsPassed_;
    }
}

void Soak::endCareer() {
    countUnfought();
    const int16_t m = process.pendingMessage;
    endings_[m == msg::kBankrupt              ? "bankrupt"
             : m == msg::kLastContractExpired ? "the last boxer left"
             : m == msg::kManagerRetires      ? "the manager retired"
                                              : "message " + std::to_string(m)]++;
    // Dismissing the message makes a new world and shows the main menu.
    process.pendingMessage = msg::kNone;
    process.pendingEvent = 0;
    process.returnToMainMenu = false;
    if (newWorld()) startCareer();
}

bool Soak::run() {
    if (!newWorld()) return false;
    startCareer();
    const long long wanted = options_.years * 12;
    while (months_ < wanted && faults_.size() < 50) month();
    countUnfought();
    return faults_.empty();
}

// One month of the player's choices, then the calendar.
void Soak::month() {
    struct Action {
        int percent;
        void (Soak::*run)();
    };
    static constexpr Action kCareless[] = {
        {60, &Soak::train},  {30, &Soak::motivate}, {8, &Soak::release},      {35, &Soak::renew},
        {70, &Soak::arrange}, {6, &Soak::cancel},   {20, &Soak::buy},         {60, &Soak::sponsor},
        {25, &Soak::hire},   {6, &Soak::saveAndLoad}, {2, &Soak::loadOlder}, {2, &Soak::toMainMenuAndBack},
    };
    static constexpr Action kCareful[] = {
        {90, &Soak::train},  {50, &Soak::motivate}, {2, &Soak::release},      {100, &Soak::renew},
        {100, &Soak::arrange}, {2, &Soak::cancel},  {8, &Soak::buy},          {100, &Soak::sponsor},
        {12, &Soak::hire},   {6, &Soak::saveAndLoad}, {1, &Soak::loadOlder}, {2, &Soak::toMainMenuAndBack},
    };
    static_assert(std::size(kCareless) == std::size(kCareful));
    const Action* kActions = careful_ ? kCareful : kCareless;
    // The actions in a shuffled order, each with its own chance; a few twice.
    std::array<int, std::size(kCareless)> order{};
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::shuffle(order.begin(), order.end(), choice_);
    for (int i : order) {
        const Action& a = kActions[i];
        for (int again = 0; again < (careful_ ? 4 : 2); ++again) {
            if (!chance(a.percent)) break;
            (this->*a.run)();
            dismiss();
            if (process.returnToMainMenu) {
                endCareer();
                return;
            }
        }
    }
    calendar();
}

// ---- The calendar --------------------------------------------------------------------------------

// The result screen: the booking at its set-up, the purse at the click, then back to the calendar.
void Soak::resultScreen(int f) {
    const world::Fight& record = career.fights[f];
    const auto boxersBefore = std::make_unique<std::array<world::Boxer, world::kBoxerCount>>(career.boxers);
    fight::recordResult();
    // The booking touches the two boxers, and the rank of at most two others: the winner's climb and
    // the loser's fall each swap places with one boxer, and a title passes between the two.
    int moved = 0;
    for (int b = 0; b < world::kBoxerCount; ++b) {
        if (b == record.boxerA || b == record.boxerB) continue;
        world::Boxer was = (*boxersBefore)[b];
        if (was.rank != career.boxers[b].rank) ++moved;
        was.rank = career.boxers[b].rank;
        const std::string differs = world::firstDifference(was, career.boxers[b]);
        ++checks_;
        if (!differs.empty())
            fault("booking fights[" + std::to_string(f) + "] changed boxers[" + std::to_string(b) + "]." + differs);
    }
    ++checks_;
    if (moved > 2) fault("booking fights[" + std::to_string(f) + "] moved " + std::to_string(moved) + " other ranks");
    const int16_t result = record.winner == world::kDrawWinner ? 3 : record.winner == record.boxerA ? 1 : 2;
    ++checks_;
    if (career.recentResults[9] != result)
        fault("recentResults[9] is " + std::to_string(career.recentResults[9]) + " after a result " +
              std::to_string(result));

    const int16_t before = career.money;
    const int16_t earnings = career.careerEarnings;
    const int net = record.purse - career::purseCut();
    ++checks_;
    if (net < 0) fault("the manager's net purse is " + std::to_string(net));
    career::collectPurse();
    expectMoney("the purse", before, net);
    ++checks_;
    if (career.careerEarnings != world::saturatingAdd(earnings, net))
        fault("careerEarnings is " + std::to_string(career.careerEarnings) + " after a net purse of " +
              std::to_string(net));
    ++checks_;
    if (record.winner == -1) fault("fights[" + std::to_string(f) + "] has no winner after its result");
    check("a fight's result");
}

void Soak::calendar() {
    // Rows are played until none is due; each return from the result screen lists them anew.
    for (int guard = 0; guard < 100; ++guard) {
        career::listDueFights();
        const int f = career.calendarFights[0];
        if (f < 0) break;
        if (chance(static_cast<int>(options_.watch))) {
            // The play button: the slot's booking is taken, the bout starts in the corner.
            career::playDueFight(f);
            fight::BoutOptions o;
            o.pace = chance(80) ? 1 : between(2, 3);  // mostly the fastest pace
            o.styleOrder = pick(3);
            o.guardOrder = pick(3);
            o.cornerOrder = pick(3);
            o.cornerMs = static_cast<uint32_t>(between(200, 3000));
            o.book = false;  // the result screen below books it
            const fight::BoutOutcome out = fight::playBout(f, o);
            ++bouts_;
            boutFrames_ += out.frames;
            count("fight: watched");
            ++checks_;
            if (!out.finished) {
                fault("the bout of fights[" + std::to_string(f) + "] did not end");
                return;
            }
            resultScreen(f);
        } else {
            career::resolveDueFight(f);
            ++instants_;
            count("fight: instant result");
            resultScreen(f);
        }
        dismiss();
    }
    // The second press passes the contract warning.
    for (int press = 0; press < 3; ++press)
        if (advance()) return;
    fault("the advance button did not turn the month in three presses");
}

// One press of the advance button. True once the month has turned (or the career ended).
bool Soak::advance() {
    const int m = career.month;
    const int16_t before = career.money;
    const int16_t equipment = career.monthExpense[m][1];
    const int16_t service = career.monthExpense[m][2];
    const int32_t monthBefore = career.month, yearBefore = career.year;
    const auto was = std::make_unique<world::CareerState>(career);
    const bool turned = career::pressAdvance();
    if (!turned) {
        // The contract warning once a month; a listed fight refuses (the soak plays them all first).
        count("advance: refused with message " + std::to_string(process.pendingMessage));
        ++checks_;
        if (process.pendingMessage == msg::kFightsLeft) fault("the advance found a due fight left");
        dismiss();
        return false;
    }
    count("advance");
    ++months_;
    const int16_t message = process.pendingMessage;
    if (process.returnToMainMenu) {
        endCareer();
        return true;
    }
    // Costs, charisma income and the money event; saturating at every step. The fans' gift is booked
    // with the charisma income, in the new month's income column 2.
    const int gift = message == msg::kEventMoney ? career.eventValue * 100 : 0;
    int16_t wanted = world::saturatingAdd(world::saturatingAdd(before, -equipment), -service);
    wanted = world::saturatingAdd(wanted, career.monthIncome[career.month][2] - gift);
    if (message == msg::kEventMoney) wanted = world::saturatingAdd(wanted, gift);
    ++checks_;
    if (career.money != wanted)
        fault("after the month advance: money is " + std::to_string(career.money) + ", not " + std::to_string(wanted) +
              " (" + std::to_string(before) + " - " + std::to_string(equipment) + " - " + std::to_string(service) +
              " + income)");
    ++checks_;
    const int32_t next = monthBefore == 11 ? 0 : monthBefore + 1;
    if (career.month != next || career.year != yearBefore + (monthBefore == 11 ? 1 : 0))
        fault("the month advance moved the calendar from " + std::to_string(monthBefore) + "/" +
              std::to_string(yearBefore));
    // Only the stable changes: the rest of the world and every fight record stay as they were.
    for (int b = 0; b < world::kBoxerCount; ++b) {
        bool inStable = false;
        for (int16_t s : was->manager.stable) inStable = inStable || s == b;
        if (inStable) continue;
        const std::string differs = world::firstDifference(was->boxers[b], career.boxers[b]);
        ++checks_;
        if (!differs.empty())
            fault("the month advance changed boxers[" + std::to_string(b) + "]." + differs + " outside the stable");
    }
    for (int f = 0; f < world::kFightCount; ++f) {
        const std::string differs = world::firstDifference(was->fights[f], career.fights[f]);
        ++checks_;
        if (!differs.empty()) fault("the month advance changed fights[" + std::to_string(f) + "]." + differs);
    }
    check("the month advance", world::CareerPhase::AfterAdvance);
    dismiss();
    return true;
}

// ---- The player's choices ------------------------------------------------------------------------

int Soak::occupiedSlot() {
    if (career.stableCount <= 0) return -1;
    const int slot = pick(career.stableCount);
    return career.manager.stable[slot] >= 0 ? slot : -1;
}

// The training tab: a few clicks on the arrows, now and then the reset.
void Soak::train() {
    const int slot = occupiedSlot();
    if (slot < 0) return;
    count("train");
    if (careful_) {
        // Every point planned: a full load keeps the boxer fit with the medical team.
        for (int guard = 0; guard < 100 && career.trainingPointsLeft[slot] > 0; ++guard)
            stable::raiseTraining(slot, pick(world::kTrainingTypes));
    } else if (chance(10)) {
        stable::resetTraining(slot);
    } else {
        for (int k = between(1, 12); k > 0; --k) {
            const int type = pick(world::kTrainingTypes);
            if (chance(70)) stable::raiseTraining(slot, type);
            else stable::lowerTraining(slot, type);
        }
    }
    check("training");
}

void Soak::motivate() {
    const int slot = occupiedSlot();
    if (slot < 0 || stable::talkUsed(slot)) return;  // the used talk's button does nothing
    const int16_t before = career.money;
    count("motivation talk: message " + std::to_string(stable::talk(slot)));
    expectMoney("the motivation talk", before, 0);
    check("the motivation talk");
}

void Soak::release() {
    const int slot = occupiedSlot();
    if (slot < 0) return;
    const int16_t boxer = career.manager.stable[slot];
    const int16_t before = career.money;
    const int16_t count0 = career.stableCount;
    const int fee = stable::releaseFee(boxer);
    const msg::Code refusal = stable::release(slot);
    count("release: " + (refusal != msg::kNone ? "message " + std::to_string(refusal) : std::string("left")));
    if (refusal == msg::kNone) {
        expectMoney("a release", before, -fee);
        ++checks_;
        if (career.boxers[boxer].owner != world::kFreeAgent || career.stableCount != count0 - 1)
            fault("a released boxer stays in the stable");
    } else {
        expectMoney("a refused release", before, 0);
    }
    check("a release");
}

void Soak::renew() {
    const int slot = occupiedSlot();
    if (slot < 0) return;
    const int16_t boxer = career.manager.stable[slot];
    const int16_t months = career.boxers[boxer].contractMonths;
    const msg::Code message = stable::renew(boxer);
    count("renew: message " + std::to_string(message));
    ++checks_;
    if ((message == msg::kContractRenewed) != (months < 9) || (message == msg::kContractRenewed && career.boxers[boxer].contractMonths < months + 6))
        fault("renewing a contract of " + std::to_string(months) + " months gave message " + std::to_string(message) +
              " and " + std::to_string(career.boxers[boxer].contractMonths) + " months");
    check("a renewal");
}

// The rankings screen: its set-up, a boxer of the stable, a click on the list, a date, OK.
void Soak::arrange() {
    if (career.stableCount <= 0) return;
    arranging::openRankings();
    arranging::Date date = arranging::firstDate();
    const int slot = occupiedSlot();
    if (slot < 0) return;
    arranging::selectOwnSlot(slot);
    const world::Boxer& own = career.boxers[career.selectedBoxer];
    career.rankingsCategory = own.category;
    if (chance(5)) career.rankingsCategory = arranging::nextCategory(career.rankingsCategory);
    arranging::rebuildRankingsList();
    // Mostly a boxer near one's own rank, now and then anybody on the list.
    const int ownPosition = own.rank <= world::kRankedLimit ? own.rank - 1 : world::kRankedLimit - 1;
    int p = chance(80) ? ownPosition + between(-8, 6) : pick(world::kRankedLimit);
    p = p < 0 ? 0 : p > world::kRankedLimit - 1 ? world::kRankedLimit - 1 : p;
    const msg::Code refusal = arranging::listClickRefusal(career.selectedSlot, career.selectedBoxer);
    if (refusal != msg::kNone) {
        process.pendingMessage = refusal;
        count("arrange: list refused with message " + std::to_string(refusal));
        return;
    }
    if (const msg::Code refused = arranging::chooseOpponent(p); refused != msg::kNone) process.pendingMessage = refused;
    for (int k = pick(12); k > 0; --k) arranging::stepLater(date);
    if (chance(10)) arranging::stepEarlier(date);
    const msg::Code ok = arranging::okRefusal(career.selectedBoxer, career.challengeTarget, date);
    if (ok != msg::kNone) {
        process.pendingMessage = ok;
        count("arrange: OK refused with message " + std::to_string(ok));
        check("a refused booking");
        return;
    }
    const int16_t before = career.money;
    const int f = arranging::book(career.selectedBoxer, career.challengeTarget, date);
    count(f >= 0 ? "arrange: booked" : "arrange: no free record");
    expectMoney("a booking", before, 0);
    if (f >= 0) {
        const world::Fight& r = career.fights[f];
        ++checks_;
        if (r.boxerA != career.selectedBoxer || r.boxerB != career.challengeTarget || r.winner != -1 ||
            r.fightMonth != date.month || r.fightYear != date.year)
            fault("fights[" + std::to_string(f) + "] does not hold the booking just made");
    }
    check("a booking");
}

void Soak::cancel() {
    const int slot = occupiedSlot();
    if (slot < 0) return;
    const int16_t boxer = career.manager.stable[slot];
    if (!arranging::bookedThisMonth(boxer)) return;  // the cancel button shows only then
    career.selectedBoxer = boxer;
    career.selectedSlot = static_cast<int16_t>(slot);
    career.bookedFight = static_cast<int16_t>(arranging::bookedFightOf(boxer));
    const int16_t fee = career::cancelFee(career.bookedFight);
    const int16_t before = career.money;
    const bool cancelled = arranging::cancel(career.bookedFight, boxer);
    count(cancelled ? "cancel" : "cancel: nothing found");
    expectMoney("a cancellation", before, cancelled ? -fee : 0);
    check("a cancellation");
}

// The finances screen: a level bought on the equipment or the medical page.
void Soak::buy() {
    const int16_t before = career.money;
    if (chance(50)) {
        const int level = careful_ ? pick(2) : pick(career::kEquipmentLevels);
        career.equipmentShown = static_cast<int16_t>(level);
        if (career::choiceInForce(career::kEquipmentPage, 0)) return;  // the marker, not the button
        career::buyEquipment(level);
        count("buy equipment");
        ++checks_;
        if (career.monthExpense[career.month][1] != career.equipmentPrices[level])
            fault("the equipment bought is not this month's planned cost");
    } else {
        const int level = careful_ ? 1 + pick(2) : pick(career::kServiceLevels);
        career.serviceShown = static_cast<int16_t>(level);
        if (career::choiceInForce(career::kServicePage, 0)) return;
        career::buyService(level);
        count("buy service");
        ++checks_;
        if (career.monthExpense[career.month][2] != career.servicePrices[level])
            fault("the service bought is not this month's planned cost");
    }
    expectMoney("a purchase", before, 0);
    check("a purchase");
}

void Soak::sponsor() {
    const int slot = occupiedSlot();
    if (slot < 0 || career::choiceInForce(career::kSponsorPage, slot)) return;
    const int16_t before = career.money;
    const int16_t amount = career.sponsorAmount[slot];
    const int16_t income = career.monthIncome[career.month][1];
    const bool accepted = career::acceptSponsor(slot);
    count(accepted ? "accept sponsor" : "accept sponsor: no offer");
    expectMoney("accepting a sponsor", before, accepted ? amount : 0);
    ++checks_;
    if (accepted && career.monthIncome[career.month][1] != world::saturatingAdd(income, amount))
        fault("an accepted sponsor's money is not this month's income");
    check("accepting a sponsor");
}

// The market screen: filters, a search, a sort, a candidate from the list, an offer.
void Soak::hire() {
    for (int k = 0; k < world::kSkillCount; ++k)
        career.marketMinSkill[k] = static_cast<int16_t>(chance(70) ? 1 : between(1, 60));
    career.marketUnrankedOnly = chance(25);
    career.marketInterestedOnly = chance(25);
    world::searchMarket();
    world::sortMarket(chance(60) ? 1 : between(2, 8));
    if (career.marketLast < 0) {
        count("hire: empty list");
        check("an empty search");
        return;
    }
    // A row, then the page of the list it is on (the player's draws in the order they always had).
    const int row = pick(career::kMarketRows);
    const auto page = static_cast<int16_t>(pick(career.marketLast / career::kMarketRows + 1) * career::kMarketRows);
    career::pickCandidate(page, row);
    const int16_t years = static_cast<int16_t>(chance(90) ? between(1, 5) : 0);
    const int16_t share = static_cast<int16_t>(chance(90) ? between(1, 50) : 0);
    const int16_t candidate = career.hireCandidate;
    const bool wasUnranked = candidate >= 0 && !world::isRanked(career.boxers[candidate]);
    const int16_t before = career.money;
    const career::OfferOutcome out = career::makeOffer(years, share);
    static const char* const kOutcome[] = {"incomplete", "stable full", "refused", "signed"};
    count(std::string("hire: ") + kOutcome[static_cast<int>(out)]);
    expectMoney("an offer", before, 0);
    if (out == career::OfferOutcome::Signed) {
        const world::Boxer& b = career.boxers[candidate];
        ++checks_;
        if (b.owner != world::kPlayerStable || b.contractMonths != years * 12 || b.purseShare != share)
            fault("boxer " + std::to_string(candidate) + " signed without the offer's terms");
        // An unranked signing takes a place from 95 to 100 from a boxer outside the stable.
        bool place = false;
        for (const world::Boxer& other : career.boxers)
            place = place || (other.category == b.category && other.owner != world::kPlayerStable &&
                              other.rank >= 95 && other.rank <= 100);
        ++checks_;
        if (wasUnranked && !world::isRanked(b) && place)
            fault("boxer " + std::to_string(candidate) + " signed unranked and stayed unranked");
    }
    check("an offer");
}

// The game menu: save to a slot and load it back at once; the career must come back unchanged.
void Soak::saveAndLoad() {
    const int slot = pick(world::kSlotCount);
    const auto before = std::make_unique<world::CareerState>(career);
    count("save and load");
    ++checks_;
    if (!world::saveSlot(slot)) {
        fault("saving slot " + std::to_string(slot) + " failed");
        return;
    }
    saved_[slot] = true;
    ++checks_;
    if (!world::loadSlot(slot)) {
        fault("slot " + std::to_string(slot) + ", just saved, was refused: " +
              world::checkSlotImage(world::encodeSlot(career)));
        return;
    }
    // A loaded career does not know which records this month's bookings made (the slot does not hold
    // them): the screens find them anew.
    before->bookingRecord.fill(-1);
    const std::string differs = world::firstDifference(*before, career);
    ++checks_;
    if (!differs.empty()) fault("slot " + std::to_string(slot) + " loaded back with another " + differs);
    check("save and load");
}

// Loading a slot saved earlier in this career: the career goes back to that month.
void Soak::loadOlder() {
    std::vector<int> slots;
    for (int s = 0; s < world::kSlotCount; ++s)
        if (saved_[s]) slots.push_back(s);
    if (slots.empty()) return;
    const int slot = slots[static_cast<size_t>(pick(static_cast<int>(slots.size())))];
    count("load an older slot");
    ++checks_;
    if (!world::loadSlot(slot)) fault("slot " + std::to_string(slot) + " no longer loads");
    check("loading an older slot");
}

// The game menu's way back to the main menu (a new world), then loading the slot just saved.
void Soak::toMainMenuAndBack() {
    const int slot = pick(world::kSlotCount);
    ++checks_;
    if (!world::saveSlot(slot)) {
        fault("saving slot " + std::to_string(slot) + " failed");
        return;
    }
    saved_[slot] = true;
    const std::vector<uint8_t> image = world::encodeSlot(career);
    count("main menu and load");
    if (!newWorld()) return;
    ++checks_;
    if (!world::loadSlot(slot)) {
        fault("slot " + std::to_string(slot) + " does not load after a new world");
        return;
    }
    const std::string differs = world::firstDifference(image, world::encodeSlot(career));
    ++checks_;
    if (!differs.empty()) fault("slot " + std::to_string(slot) + " came back from the main menu with another " + differs);
    check("loading from the main menu");
}

// ---- The report ----------------------------------------------------------------------------------

void Soak::report() const {
    long long met = 0;
    for (const auto& entry : seen_) met += entry.second;
    std::printf("seed %lld: %lld months (%.1f years) in %lld careers, %llu checks, %zu faults (met %lld times)\n",
                options_.seed, months_, static_cast<double>(months_) / 12.0, careers_,
                static_cast<unsigned long long>(checks_), seen_.size(), met);
    std::printf("fights: %llu watched (%llu frames), %llu instant results\n", static_cast<unsigned long long>(bouts_),
                static_cast<unsigned long long>(boutFrames_), static_cast<unsigned long long>(instants_));
    std::printf("bookings never fought: %lld whose boxer had left the stable, %lld whose date passed\n",
                bookingsLeft_, bookingsPassed_);
    if (!endings_.empty()) {
        std::printf("careers ended:");
        for (const auto& [why, n] : endings_) std::printf(" %s %lld;", why.c_str(), n);
        std::printf("\n");
    }
    if (options_.verbose) {
        for (const auto& [what, n] : actions_) std::printf("  %-44s %lld\n", what.c_str(), n);
        std::printf("messages dismissed:");
        for (const auto& [code, n] : messages_) std::printf(" %d:%lld", code, n);
        std::printf("\n");
    }
    for (const std::string& f : faults_) std::printf("FAULT %s\n", f.c_str());
}

constexpr const char* kUsage =
    "usage: varnel-tool career --seed N --years Y [--watch P] [--verbose]\n"
    "  --seed N   generator seed, 0..4294967295\n"
    "  --years Y  game years to play, 1..100000\n"
    "  --watch P  percent of the due fights watched as bouts, the rest resolved at once (default 25)\n"
    "  --verbose  print every action\n";

int usage() { return tool::usageError("career"); }

int runCareer(int argc, char** argv) {
    Options o;
    for (int i = 0; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--verbose") {
            o.verbose = true;
            continue;
        }
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        bool ok = false;
        if (option == "--seed") ok = parseNumber(value, 0, 4294967295LL, o.seed);
        else if (option == "--years") ok = parseNumber(value, 1, 100000, o.years);
        else if (option == "--watch") ok = parseNumber(value, 0, 100, o.watch);
        if (!ok) return usage();
    }
    if (o.seed < 0 || o.years < 0) return usage();

    // The saves go to a scratch folder of their own.
    std::error_code ec;
    std::string folder = (std::filesystem::temp_directory_path(ec) / "varnel-soak-XXXXXX").string();
    if (ec || !mkdtemp(folder.data())) {
        std::fprintf(stderr, "varnel-tool career: no scratch folder for the saves\n");
        return 1;
    }
    std::filesystem::create_directory(std::filesystem::path(folder) / "save", ec);

    platform::headless::install(0);
    platform::setAppBase(platform::executableFolder());
    platform::setUserBase(folder);
    world::seedRandom(static_cast<uint32_t>(o.seed));

    auto soak = std::make_unique<Soak>(o);
    const bool ok = soak->run();
    soak->report();
    for (const std::string& m : platform::headless::takeMessages()) std::printf("message box: %s\n", m.c_str());
    // A month's random event loads its picture; it goes before the backend it belongs to.
    shell::freeAllPictures();
    std::filesystem::remove_all(folder, ec);
    return ok ? 0 : 1;
}

const tool::Registration registration({"career", "play careers headless with random actions and check them",
                                       runCareer, kUsage});

}  // namespace
