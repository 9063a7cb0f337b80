#pragma once
// The career: every record and table of the running game, program-wide and of fixed capacity. Screens
// and simulation read and write these by index; nothing is allocated per record. A save slot is an
// image of the saved part (world/save_slot.h writes it field by field).
#include <array>
#include <cstdint>
#include <string>

namespace world {

constexpr int kBoxerCount = 2500;
constexpr int kFightCount = 10000;
constexpr int kStableSize = 6;
constexpr int kSkillCount = 7;
constexpr int kTrainingTypes = 6;
constexpr int kNationCount = 60;
constexpr int kCategoryCount = 17;
constexpr int kFirstNameCapacity = 1000;
constexpr int kSurnameCapacity = 6000;
constexpr int kRankedLimit = 100;  // ranks above 100 count as unranked
constexpr int16_t kDrawWinner = 9999;  // Fight::winner of a draw; never a boxer index

// Owner values.
constexpr int16_t kFreeAgent = -1;
constexpr int16_t kPlayerStable = 0;
constexpr int16_t kRetired = -3;

// 92 bytes on disk.
struct Boxer {
    int32_t selfIndex = 0;  // scratch of the ranking sort
    int16_t firstName = 0;  // index into firstNames
    int16_t surname = 0;    // index into surnames; 0 for nation 9 (first name alone)
    int16_t age = 0;
    int16_t height = 0;     // cm
    int16_t weight = 0;     // lbs
    int16_t owner = kFreeAgent;
    int16_t nation = 0;     // 1..60
    int16_t descriptor = 0; // 0..4
    int16_t wins = 0;
    int16_t draws = 0;
    int16_t losses = 0;
    int16_t koWins = 0;
    int16_t portrait = 0;   // gfx/boxer%02d.jpg, 1..38
    uint8_t stance = 0;     // 1 orthodox, 0 southpaw
    uint8_t reserved31 = 0;
    std::array<float, kSkillCount> skill{};
    std::array<int16_t, kSkillCount> potential{};
    int16_t category = 0;   // 1..17, 1 heaviest
    int16_t rank = 0;       // 1 = champion
    int16_t value = 0;      // dollars
    int16_t contractMonths = 0;
    int16_t purseShare = 0; // percent of a purse that goes to the boxer
    int16_t fitness = 0;    // 1..10
    int16_t morale = 0;     // 0..11
    uint8_t retiring = 0;
    std::array<uint8_t, 3> reserved89{};
};

// 24 bytes on disk. Free when boxerA is -1.
struct Fight {
    int16_t boxerA = -1;  // the player's boxer
    int16_t boxerB = -1;
    int16_t fightMonth = 0;
    int16_t fightYear = 0;
    int16_t winner = -1;  // -1 unfought, kDrawWinner draw, else a boxer index
    int16_t koRound = 0;
    int16_t tkoRound = 0;
    uint8_t unanimous = 0;
    uint8_t reserved15 = 0;
    int16_t pointsA = 0;
    int16_t pointsB = 0;
    int16_t purse = 0;
    int16_t rounds = 0;   // 8, 10 or 12
};

// 4,200 bytes on disk; only the named fields are used.
struct Manager {
    std::array<uint8_t, 4> reserved0{};
    int16_t age = 0;
    int16_t reputation = 0;  // 0..9
    std::array<int16_t, kStableSize> stable{-1, -1, -1, -1, -1, -1};
    int16_t nation = 0;
    int16_t skillTraining = 0;    // A: multiplies training gains
    int16_t skillInsight = 0;     // B: how exactly other boxers' data are shown
    int16_t skillPersuasion = 0;  // C: retirement talks, interest, motivation
    int16_t skillDealing = 0;     // D: contracts and hiring
    int16_t skillE = 0;           // E: shown only
    int16_t careerWins = 0;
    int16_t careerDraws = 0;
    int16_t careerLosses = 0;
    int16_t titlesWon = 0;
    int16_t titlesLost = 0;
    std::array<uint8_t, 4158> reserved42{};
};

struct Nation {
    char longName[20] = {};
    char shortName[4] = {};
    int16_t lightWeight = 0;  // supply weight for categories 5..17, compared with a draw of 0..9
    int16_t heavyWeight = 0;  // the same for categories 1..4
};

struct WeightCategory {
    char name[20] = {};
    int16_t limit = 0;  // lbs
};

struct NameEntry {
    char name[20] = {};
    int16_t group = 0;  // name group 1..9; 0 for unused entries
};

// Everything a save slot holds, plus the career values that live only while the program runs.
// Program-start values are the member initialisers: resetCareer() restores them.
struct CareerState {
    // Calendar: month 0 = January. Only the low 16 bits of each are saved.
    int32_t month = 4;
    int32_t year = 0;

    std::array<Boxer, kBoxerCount> boxers{};
    std::array<Fight, kFightCount> fights{};
    Manager manager{};
    char managerName[32] = {};
    int16_t stableCount = 0;
    int16_t money = 0;           // dollars, may go negative
    int16_t careerEarnings = 0;  // the manager's net purse shares
    std::array<int16_t, 10> recentResults{};  // oldest first: 0 none, 1 win, 2 loss, 3 draw
    int16_t skillPointsLeft = 0;              // creation screen's free manager points (not saved)

    // Stable-slot arrays, parallel to manager.stable.
    int16_t trainingPlan[kStableSize][kTrainingTypes] = {};
    std::array<int16_t, kStableSize> trainingPointsLeft{25, 25, 25, 25, 25, 25};
    std::array<int16_t, kStableSize> sponsorAmount{};
    std::array<int16_t, kStableSize> sponsorKind{};
    std::array<int16_t, kStableSize> sponsorMonths{};
    std::array<uint8_t, kStableSize> sponsorActive{};
    std::array<uint8_t, 2> sponsorReserved{};  // the two bytes after sponsorActive in a save
    std::array<uint8_t, kStableSize> fightBooked{};
    std::array<uint8_t, kStableSize> motivateUsed{};

    // Monthly finances, one row per month index.
    int16_t monthIncome[12][4] = {};   // 0 purse shares, 1 sponsors, 2 charisma
    int16_t monthExpense[12][4] = {};  // 1 equipment, 2 service
    std::array<int16_t, 4> equipmentPrices{};
    std::array<int16_t, 3> servicePrices{};
    int16_t equipmentLevel = 0;  // 0..3
    int16_t serviceLevel = 0;    // 0..2

    // Boxer market.
    std::array<int16_t, kSkillCount> marketMinSkill{};
    uint8_t marketUnrankedOnly = 0;
    uint8_t marketInterestedOnly = 0;
    std::array<int16_t, kBoxerCount> marketList{};
    int16_t marketLast = -1;

    // Screen state saved with the career.
    int16_t selectedBoxer = -1;
    int16_t profileTab = 1;   // 1..4
    int16_t selectedSlot = 0; // 0..5
    int16_t equipmentShown = 0;
    int16_t serviceShown = 0;
    int16_t rankingsCategory = 0;  // 1..17 once the rankings screen was shown
    std::array<int16_t, kRankedLimit> rankingsList{};
    int16_t challengeTarget = -1;
    int16_t bookedFight = -1;
    int16_t hireCandidate = -1;
    uint8_t managerPanelOpen = 0;

    // Not saved.
    int16_t messageBoxer = -1;  // the boxer that messages 27, 28 and 32 name
    int16_t eventValue = 0;     // a random event's amount or stable slot
    uint8_t ageWarningShown = 0;
    uint8_t contractWarned = 0;
    int16_t currentFight = -1;
    std::array<int16_t, kStableSize> calendarFights{-1, -1, -1, -1, -1, -1};
    // The fight record each slot's booking of this month made (-1 none or not known, as after a load):
    // what the rankings screen's booked panel and its cancel stand for.
    std::array<int16_t, kStableSize> bookingRecord{-1, -1, -1, -1, -1, -1};
    int16_t marketPage = 0;     // the market screen's page
};

// The reference tables read from the data folder; never saved.
struct ReferenceTables {
    std::array<Nation, kNationCount + 1> nations{};                   // entry 0 empty
    std::array<WeightCategory, kCategoryCount + 1> weightCategories{}; // entry 0 empty
    std::array<NameEntry, kFirstNameCapacity> firstNames{};
    std::array<NameEntry, kSurnameCapacity> surnames{};
    int16_t firstNameCount = 0;  // last used index
    int16_t surnameCount = 0;
};

// Process-wide values that outlive a career.
struct ProcessState {
    int16_t redMonths = 0;        // month advances that ended with negative money
    int16_t pendingMessage = 0;   // message box code; 0 or -1 = none
    int16_t pendingEvent = 0;     // month-event news box type 1..10; 0 = none
    int16_t pendingFee = 0;       // a release fee or a cancellation penalty the screens worked out
    bool returnToMainMenu = false;  // dismissing the message regenerates the world
};

inline CareerState career;
inline ReferenceTables refs;
inline ProcessState process;

// Restores every career value to its program-start value, keeping `month` (and `year` is set anew
// by the caller). redMonths and the other process values are not touched.
void resetCareer();

Boxer& boxer(int index);  // bounds-checked in debug builds

// First name, then surname; nation 9 shows the first name alone.
std::string displayName(int boxerIndex);
// "%.1s. %s": initial and surname (first name alone for nation 9).
std::string initialAndSurname(int boxerIndex);
// "%s %.1s.": surname and initial (first name alone for nation 9).
std::string surnameAndInitial(int boxerIndex);
const char* firstNameOf(int boxerIndex);
const char* surnameOf(int boxerIndex);

// Closes stable slot i: the leaving boxer gets `newOwner` (-1 or -3) and contractMonths 0, stableCount
// drops by one, later slots move up with their parallel entries, the last slot takes the defaults, and
// the selection goes back to the first slot (selectedBoxer stable[0], selectedSlot 0).
void closeStableSlot(int slot, int16_t newOwner);

inline bool isRanked(const Boxer& b) { return b.rank <= kRankedLimit; }

// Copies text into a fixed char field, cut to fit with its terminator.
template <size_t N>
void setField(char (&field)[N], std::string_view text) {
    size_t n = text.size() < N - 1 ? text.size() : N - 1;
    for (size_t i = 0; i < N; ++i) field[i] = i < n ? text[i] : '\0';
}
// A fixed char field as text (stops at the terminator or the field's end).
template <size_t N>
std::string_view fieldText(const char (&field)[N]) {
    size_t n = 0;
    while (n < N && field[n]) ++n;
    return std::string_view(field, n);
}

}  // namespace world
