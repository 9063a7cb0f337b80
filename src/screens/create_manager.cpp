#include "screens/create_manager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "art/create_sheet.h"
#include "career/career_start.h"
#include "platform/graphic.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "shell/resources.h"
#include "shell/screen_kit.h"
#include "shell/state.h"
#include "shell/status_bar.h"
#include "shell/text_entry.h"
#include "shell/texts.h"
#include "world/random.h"
#include "world/records.h"
#include "world/world_gen.h"

namespace screens {
namespace {

namespace sheet = art::create;
using shell::Help;
using shell::slot::kCreate, shell::slot::kSkillPoint, shell::slot::kStar;
using world::career;

// The layout file decides where these are (data\GUI2, made from the table in screens/layouts.h).
enum Id : int16_t { kReset = 1, kStart, kNationList };

constexpr int kCaretBlinkMs = 1000;
// Held down, a plus or minus spot first waits 200 ms, then 25 ms less before each next step, never
// less than 100 ms; held at its limit, it sounds the refusal once per 751 ms.
constexpr int16_t kFirstDelay = 200;
constexpr shell::RepeatRule kSpotRepeat{25, 100, 100};
constexpr uint32_t kRefusalGapMs = 750;  // a refusal sounds once more than this has passed
constexpr int kNations = world::kNationCount;
constexpr int kListRows = 11;
constexpr int kLastFirst = kNations - kListRows + 1;  // 50: the list never runs past nation 60
constexpr int kWheelRows = 3;
// The track moves 4.4 pixels per nation, worked out exactly in tenths.
constexpr int kThumbTenths = 44;
constexpr int16_t kCheatMoney = 10000, kCheatReputation = 6;
constexpr int kTextTrack = 423;
constexpr int kTextStartingCash = 556, kTextDefaultName = 557;
// Where a controller player's letter row for the name goes.
constexpr int kLetterRowX = 50, kLetterRowY = 140;

CreateManagerView& view = createManagerView;

// The plus and minus spots, as the screen tests them (both edges included).
struct Spot {
    int16_t x1, y1, x2, y2;
};
constexpr Spot kAgeMinus{491, 159, 513, 181};
constexpr Spot kAgePlus{516, 159, 538, 181};
constexpr int16_t kSkillMinusX1 = 679, kSkillMinusX2 = 701, kSkillPlusX1 = 708, kSkillPlusX2 = 730;
constexpr int kSkillRows = career::kManagerSkills;
constexpr int16_t kSkillSpotY[kSkillRows][2] = {{276, 299}, {308, 330}, {340, 362}, {372, 394}, {404, 426}};

// The list and its track, as drawn and as clicked (the click areas end a little higher).
constexpr int kListX1 = 526, kListX2 = 715, kTrackX1 = 716, kTrackX2 = 738;
constexpr int kListTop = sheet::kListY, kListBottom = 438, kClickBottom = 432;

// The manager's skills in the order of the rows: training, insight, persuasion, dealing, media.
career::ManagerSkill skillOfRow(int row) { return static_cast<career::ManagerSkill>(row); }

std::string_view nationName(int nation) { return shell::nationName(nation); }

// The default name in the player's language; without the texts, the world's own default.
void setDefaultName() {
    const char* name = shell::text(kTextDefaultName);
    world::setField(career.managerName, *name ? name : world::kDefaultManagerName);
}

void reset() {
    career::setManagerAge(career::kFirstManagerAge);
    career.manager.nation = static_cast<int16_t>(world::rnd(kNations) + 1);
    setDefaultName();
    shell::textEntry.textLength = 0;
    career::resetManagerSkills();
}

void start() {
    // Every point must be spent first; otherwise the click is all there is.
    if (career.skillPointsLeft != 0) return;
    career::startCareer();
    shell::freePicture(kCreate);
    shell::loadPicture(shell::slot::kMenu, "gfx\\menu.jpg");
    shell::loadPicture(shell::slot::kPanelLeft, "gfx\\PANLEFT01.jpg");
    shell::loadPicture(shell::slot::kPanelRight2, "gfx\\PANRIGHT02.jpg");
    shell::goToScreen(shell::kBoxers);
}

void toggleList() {
    if (view.nationListOpen) {
        view.nationListOpen = false;
        return;
    }
    view.nationListOpen = true;
    view.nationListFirst = static_cast<int16_t>(career.manager.nation - 5);
}

constexpr shell::Click kClicks[] = {{kReset, reset}, {kStart, start}, {kNationList, toggleList}};

bool listClosed() { return !view.nationListOpen; }

// The rows' and boxes' help, then the five skill rows' (training, insight, persuasion, dealing, media),
// which the open nation list hides.
constexpr Help kHelp[] = {
    Help::hovered(kReset, kReset, {{412, 550}}),
    Help::hovered(kStart, kStart, {{413, 540}, {414, 560}}),
    Help::hovered(kNationList, kNationList, {{415, 550}}),
    Help::over({380, 135, 735, 152}, {{416, 550}}),
    Help::over({380, 155, 735, 177}, {{417, 535}, {418, 550}, {419, 565}}),
    Help::over({380, 184, 700, 201}, {{420, 550}}),
    Help::over({35, 454, 600, 477}, {{421, 550}}),
    Help::over({605, 454, 780, 477}, {{422, 550}}),
    Help::over({380, 272, 730, 301}, {{54, 535}, {55, 550}, {56, 565}}, listClosed),
    Help::over({380, 302, 730, 331}, {{57, 535}, {58, 550}, {59, 565}}, listClosed),
    Help::over({380, 332, 730, 361}, {{60, 535}, {61, 550}, {62, 565}}, listClosed),
    Help::over({380, 362, 730, 391}, {{63, 535}, {64, 550}}, listClosed),
    Help::over({380, 392, 730, 421}, {{65, 535}, {66, 550}}, listClosed),
};

void setUp() {
    shell::loadPicture(kCreate, "gfx\\create.jpg");
    shell::loadPicture(kSkillPoint, "gfx\\SKILLPOINT.tga");
    shell::loadPicture(kStar, "gfx\\STAR.tga");
    shell::defineLayoutButtons(shell::kCreateManager, kNationList);
    view = CreateManagerView{};
    view.caretClock = platform::millis();
    platform::takeWheel();  // notches turned elsewhere do not scroll the list
    // Each visit starts afresh: the first key replaces the name shown.
    shell::textEntry = shell::TextEntry{};
    // A new world names its manager in English; the screen shows the default in the player's language.
    if (world::fieldText(career.managerName) == world::kDefaultManagerName) setDefaultName();
}

std::string_view nameText() { return world::fieldText(career.managerName); }

void drawCaret() {
    const uint32_t now = platform::millis();
    // The caret keeps its own time: sharing the spots' repeat clock made it swallow their clicks.
    if (now - view.caretClock > kCaretBlinkMs) {
        view.caretOn = !view.caretOn;
        view.caretClock = now;
    }
    if (!view.caretOn) return;
    const int w = shell::font().textWidth(nameText());
    platform::fillRect(static_cast<float>(461 + w), 140, static_cast<float>(471 + w), 152, 1, 1, 1, 0.5f);
}

void drawValues() {
    const platform::BitmapFont& f = shell::font();
    f.textCentered(nationName(career.manager.nation), 525, 720, 189);
    f.numberCentered(career.manager.age, 445, 485, 165);
    f.numberCentered(career.stableCount, 700, 720, 165);
    // What is left once this month's equipment and service are paid.
    const int month = career.month >= 0 && career.month < 12 ? career.month : 0;
    const int cash = career.money - career.monthExpense[month][1] - career.monthExpense[month][2];
    f.textCentered(shell::text(kTextStartingCash), 600, 675, 465);
    f.numberCentered(cash, 690, 745, 465);
    f.textCentered("$", 740, 750, 465);
    f.textLeft(nameText(), 458, 140);
}

void applyCheatName() {
    const char* cheat = create::cheatName();
    if (*cheat == '\0' || nameText() != cheat) return;
    career.money = kCheatMoney;
    career.manager.reputation = kCheatReputation;
}

void drawSkills() {
    for (int k = 0; k < career.skillPointsLeft && k < career::kManagerSkillPoints; ++k)
        shell::drawSlotFrame(kSkillPoint, static_cast<float>(160 + 20 * k), 463, 2);
    const shell::PictureSlot& star = shell::slots[kStar];
    for (int row = 0; row < kSkillRows; ++row) {
        const create::StarRow stars = create::starsFor(career::managerSkill(skillOfRow(row)));
        const float y = static_cast<float>(sheet::skillRowTop(row));
        for (int i = 0; i < stars.full; ++i) shell::drawSlotFrame(kStar, static_cast<float>(473 + 28 * i), y, 2);
        if (stars.partialWidth > 0)
            shell::drawSlotBlended(kStar, 0, 0, stars.partialWidth, star.height,
                                   static_cast<float>(473 + 28 * stars.full), y);
    }
}

void drawNationList() {
    shell::drawSlotAlpha(kCreate, sheet::kNationList, sheet::kListX, sheet::kListY, 0.7f);
    platform::fillRect(720, 207, 740, 439, 0.5f, 0.4f, 0.3f, 0.25f);
    if (shell::mouseIn(kTrackX1, kListTop, kTrackX2, kListBottom)) shell::drawHelpLine(kTextTrack, 535);
    if (shell::mouseIn(kListX1, kListTop, kListX2, kListBottom)) {
        const int k = (shell::buttons.mouseY - kListTop) / sheet::kListRowHeight;
        platform::fillRect(528, static_cast<float>(210 + 21 * k), 740, static_cast<float>(227 + 21 * k), 1, 1, 1,
                           0.5f);
    }
    // The thumb follows the first nation as the click set it; the list itself shows it clamped.
    shell::drawSlot(kCreate, sheet::kThumb, 725, static_cast<float>(207 + view.nationListFirst * kThumbTenths / 10));
    if (view.nationListFirst < 1) view.nationListFirst = 1;
    if (view.nationListFirst > kLastFirst) view.nationListFirst = kLastFirst;
    for (int n = view.nationListFirst; n <= view.nationListFirst + kListRows - 1; ++n)
        shell::font().textCentered(nationName(n), 525, 720, 213 + 21 * (n - view.nationListFirst));
}

void draw() {
    shell::drawSlotFrame(kCreate, 0, 0, 1);
    drawCaret();
    shell::drawStatusBar();
    drawValues();
    applyCheatName();
    drawSkills();
    shell::drawHoveredButton();
    if (view.nationListOpen) drawNationList();
    if (!shell::buttons.leftWasDown) view.repeatDelay = kFirstDelay;
}

bool over(const Spot& s) { return shell::mouseIn(s.x1, s.y1, s.x2, s.y2); }

// A spot under the mouse is lit; held down, it tries its step (the career's rule, false when the value
// is at its limit) each time hold-to-repeat has it due. True when it stepped.
template <class Step>
bool heldSpot(const Spot& s, Step step) {
    if (!over(s)) return false;
    platform::fillRect(s.x1, s.y1, s.x2, s.y2, 1, 1, 1, 0.1f);
    if (!shell::buttons.leftWasDown) return false;
    const uint32_t now = platform::millis();
    uint32_t& clock = shell::state.repeatClock;
    if (shell::repeatDue(now, clock, view.repeatDelay) && step()) {
        shell::repeatTaken(now, clock, view.repeatDelay, kSpotRepeat);
        return true;
    }
    if (shell::refusalDue(now, clock, kRefusalGapMs)) shell::playSound(shell::Sound::Cancel);
    return false;
}

void handleSpots() {
    heldSpot(kAgeMinus, career::lowerManagerAge);
    heldSpot(kAgePlus, career::raiseManagerAge);
    for (int row = 0; row < kSkillRows; ++row) {
        const career::ManagerSkill skill = skillOfRow(row);
        const int16_t y1 = kSkillSpotY[row][0], y2 = kSkillSpotY[row][1];
        if (heldSpot({kSkillMinusX1, y1, kSkillMinusX2, y2}, [skill] { return career::lowerManagerSkill(skill); }))
            shell::playSound(shell::Sound::Click);
        if (heldSpot({kSkillPlusX1, y1, kSkillPlusX2, y2}, [skill] { return career::raiseManagerSkill(skill); }))
            shell::playSound(shell::Sound::Click);
    }
}

// Escape leaves the screen for the main menu, with a new world as the game menu's main-menu button
// gives: nothing of the manager begun here stays.
bool leftWithEscape() {
    if (!platform::isKeyDown(platform::key::Escape)) return false;
    shell::waitKeyRelease(platform::key::Escape);
    if (shell::newWorld()) shell::goToScreen(shell::kMainMenu);
    return true;
}

void input() {
    if (leftWithEscape()) return;
    shell::editText(career.managerName);
    if (shell::dispatchClick(kClicks)) return;
    const bool down = shell::buttons.leftWasDown;
    if (view.nationListOpen && down && shell::mouseIn(kListX1, kListTop, kListX2, kClickBottom)) {
        shell::waitMouseRelease();
        career.manager.nation =
            static_cast<int16_t>((shell::buttons.mouseY - kListTop) / sheet::kListRowHeight + view.nationListFirst);
        view.nationListOpen = false;
    }
    if (view.nationListOpen && down && shell::mouseIn(kTrackX1, kListTop, kTrackX2, kClickBottom))
        view.nationListFirst = static_cast<int16_t>((shell::buttons.mouseY - kListTop) * 10 / kThumbTenths);
    // The wheel over the open list or its track scrolls it, three nations a notch; the drawing
    // clamps it as it does the track's.
    const int notches = platform::takeWheel();
    if (view.nationListOpen && notches != 0 && shell::mouseIn(kListX1, kListTop, kTrackX2, kListBottom)) {
        const int first = std::clamp(view.nationListFirst - kWheelRows * notches, 1, kLastFirst);
        view.nationListFirst = static_cast<int16_t>(first);
    }
    // The open list takes the mouse.
    if (view.nationListOpen) return;
    handleSpots();
}

// The age and skill spots, the open nation list's rows, and the letter row for a controller.
void focusAreas(shell::FocusAreas& areas) {
    if (view.nationListOpen) {
        for (int k = 0; k < kListRows; ++k) {
            const int y1 = kListTop + sheet::kListRowHeight * k;
            areas.add({kListX1, static_cast<int16_t>(y1), kListX2, static_cast<int16_t>(std::min(y1 + 19, kClickBottom))});
        }
    } else {
        for (const Spot& s : {kAgeMinus, kAgePlus}) areas.add({s.x1, s.y1, s.x2, s.y2});
        for (int row = 0; row < kSkillRows; ++row) {
            const int16_t y1 = kSkillSpotY[row][0], y2 = kSkillSpotY[row][1];
            areas.add({kSkillMinusX1, y1, kSkillMinusX2, y2});
            areas.add({kSkillPlusX1, y1, kSkillPlusX2, y2});
        }
    }
    shell::letterRow(areas, kLetterRowX, kLetterRowY);
}

}  // namespace

namespace create {

StarRow starsFor(int skill) {
    if (skill < 0) skill = 0;
    return {skill / 3, skill % 3 * 10};
}

const char* cheatName() {
    static const char* const name = [] {
        const char* v = std::getenv("VARNEL_CHEAT_NAME");
        return v ? v : "Oak Quarrel";
    }();
    return name;
}

}  // namespace create

const shell::ScreenEntry kCreateManagerScreen{setUp, draw, input, kHelp, focusAreas};

}  // namespace screens
