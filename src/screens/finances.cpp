// The finances screen: on the left the equipment, sponsor and medical-team pages with their choices,
// on the right the income, expense and balance tables of this and last month over a twelve-month
// chart.
#include "screens/finances.h"

#include <algorithm>
#include <string>

#include "art/menu_sheet.h"
#include "art/panels_sheet.h"
#include "art/panright01_sheet.h"
#include "career/accounts.h"
#include "platform/format.h"
#include "platform/graphic.h"
#include "screens/career_frame.h"
#include "screens/tutorial.h"
#include "shell/resources.h"
#include "shell/screen_kit.h"
#include "shell/slots.h"
#include "shell/state.h"
#include "shell/texts.h"
#include "world/records.h"

namespace screens {
namespace {

using shell::Help;
using world::career;
namespace menu = art::menu;
namespace books = art::panright01;
using shell::slot::kMenu, shell::slot::kPanelLeft, shell::slot::kPanelRight1;

using namespace ids::finances;  // the button ids, in the screen's header for its tests

// Kept in data.financeTable. drawBooks() tests for kExpenses and kBalance, so another value is
// drawn as the income table.
enum Table : int16_t { kIncome = 1, kExpenses = 2, kBalance = 3 };

// The screen's own selection. setUp() puts the page and the table back to their first values but
// keeps the sponsor slot while it still lies within the stable. The equipment and service levels
// being looked at are in `career` instead, so setUp() does not reset them.
struct {
    int16_t financePage = career::kEquipmentPage;
    int16_t financeTable = kIncome;
    int16_t sponsorSlotShown = 0;
} data;

// kBuy and kInForce lie at the same place, (100, 440). offerButtons() must run after these are
// defined, so that one of the two is hidden.
constexpr shell::ButtonDef kButtons[] = {
    {kIncomeTable, books::kIncomeButton, books::kIncomeButtonX, books::kButtonY, kPanelRight1},
    {kExpenseTable, books::kExpenseButton, books::kExpenseButtonX, books::kButtonY, kPanelRight1},
    {kBalanceTable, books::kBalanceButton, books::kBalanceButtonX, books::kButtonY, kPanelRight1},
    {kPreviousPage, menu::kPageLeft, 40, 110, kMenu},
    {kNextPage, menu::kPageRight, 225, 110, kMenu},
    {kPreviousChoice, menu::kPageLeft, 40, 320, kMenu},
    {kNextChoice, menu::kPageRight, 225, 320, kMenu},
    {kBuy, menu::kAction, 100, 440, kMenu},
    {kInForce, menu::kInForce, 100, 440, kMenu},
};

// Texts of the pages.
constexpr int kTextEquipmentTitle = 450;
constexpr int kTextFacilities = 451;
constexpr int kTextSkillWear = 452;
constexpr int kTextMonthlyCost = 453;      // "%d" of the level's price
constexpr int kTextEquipmentLevels = 454;  // three lines per level
constexpr int kTextSponsorsTitle = 466;
constexpr int kTextContractRunning = 467;
constexpr int kTextMonthsLeft = 468;       // "%d"; 614 for 1 month
constexpr int kTextNoOffer = 469;
// Offer kind 3, for example, is text 470 + 3 = 473. The text itself is also the second line of the
// page for a slot without an offer.
constexpr int kTextCharisma = 470;         // also the base of the offer kinds 471..477
constexpr int kTextOfferAmount = 478;      // "%d"
constexpr int kTextOfferMonths = 479;      // "%d"; 615 for 1 month
constexpr int kTextServiceTitle = 480;
constexpr int kTextServiceLevels = 481;    // a heading and four lines per level
// Texts of the books.
constexpr int kTextTotalIncome = 500;
constexpr int kTextThisMonth = 501;
constexpr int kTextLastMonth = 502;
constexpr int kTextTotalExpenses = 503;
constexpr int kTextBalance = 504;

const platform::BitmapFont& font() { return shell::font(); }
void centred(const std::string& s, int y) { font().textCentered(s, 105, 180, y); }
void centredText(int n, int y) { centred(shell::text(n), y); }
std::string formatted(int n, int value) { return platform::formatText(shell::text(n), {value}); }
// A count of months, with the text for 1 month beside the plural's.
std::string monthsText(int plural, int singular, int value) {
    // The value is handed over for the singular as well, whether or not that text has a place for
    // it.
    return platform::formatText(shell::countText(plural, singular, value), {value});
}
std::string dollars(int value) { return platform::formatText("%d $", {value}); }

// The sponsor slot to use, always a valid index into the stable. A slot beyond the present count
// falls back to the first: with three boxers, a stored 4 gives 0. An empty stable gives 0 too, so
// a caller must still check that a boxer is there.
int16_t shownSponsorSlot() {
    const int count = std::clamp<int>(career.stableCount, 0, world::kStableSize);
    return data.sponsorSlotShown >= 0 && data.sponsorSlotShown < count ? data.sponsorSlotShown : int16_t{0};
}

// Exactly one of the buy button and the in-force marker is live.
void offerButtons() {
    // Depends on the page, the choice shown and what has been bought, so each handler that changes
    // one of them calls this afterwards. A visible value of -1 makes drawButtonFrom() leave the
    // button out.
    const bool inForce = career::choiceInForce(data.financePage, shownSponsorSlot());
    shell::buttons.records[kBuy].visible = inForce ? -1 : 1;
    shell::buttons.records[kInForce].visible = inForce ? 1 : -1;
}

// --- Clicks ---

void showTable(int16_t table) {
    data.financeTable = table;
    offerButtons();
}
void onIncomeTable() { showTable(kIncome); }
void onExpenseTable() { showTable(kExpenses); }
void onBalanceTable() { showTable(kBalance); }

void onPreviousPage() {
    data.financePage = career::wrapStep(data.financePage, -1, career::kFinancePages);
    offerButtons();
}

void onNextPage() {
    data.financePage = career::wrapStep(data.financePage, 1, career::kFinancePages);
    // Reported for the step forward, not for the step back.
    tutorial::report(tutorial::kFinancesPageOn);
    offerButtons();
}

// Moves the choice being looked at; nothing is bought or accepted until onBuy(). The default case
// is the medical-team page.
void stepChoice(int delta) {
    switch (data.financePage) {
        case career::kEquipmentPage:
            career.equipmentShown = career::wrapStep(career.equipmentShown, delta, career::kEquipmentLevels);
            break;
        case career::kSponsorPage:
            // Steps from the slot on the screen, not from the stored one: if the stored slot has
            // fallen out of range, the player sees the first boxer and the step must count from
            // there.
            data.sponsorSlotShown = career::wrapStep(shownSponsorSlot(), delta, career.stableCount);
            break;
        default:
            career.serviceShown = career::wrapStep(career.serviceShown, delta, career::kServiceLevels);
            break;
    }
    offerButtons();
}
void onPreviousChoice() { stepChoice(-1); }
void onNextChoice() { stepChoice(1); }

// A sponsor slot without an offer has nothing to accept: the click is refused.
void onBuy() {
    // The sponsor branch accepts first and plays its sound afterwards, because the result decides
    // between Click and Cancel. The other two pages have no refusal to show here, so their sound
    // comes before the purchase.
    if (data.financePage == career::kSponsorPage) {
        const bool accepted = career::acceptSponsor(shownSponsorSlot());
        shell::playSound(accepted ? shell::Sound::Click : shell::Sound::Cancel);
        shell::waitMouseRelease();
    } else {
        shell::playSound(shell::Sound::Click);
        shell::waitMouseRelease();
        if (data.financePage == career::kEquipmentPage)
            career::buyEquipment(career.equipmentShown);
        else
            career::buyService(career.serviceShown);
    }
    // After a purchase the choice may be in force, and the marker then takes the buy button's
    // place in the next drawing.
    offerButtons();
}

// kInForce has no entry: it is a marker, not a control. kBuy has ClickMode::Own because onBuy()
// picks the sound and waits for the mouse release itself.
constexpr shell::Click kClicks[] = {
    {kIncomeTable, onIncomeTable},     {kExpenseTable, onExpenseTable},   {kBalanceTable, onBalanceTable},
    {kPreviousPage, onPreviousPage},   {kNextPage, onNextPage},           {kPreviousChoice, onPreviousChoice},
    {kNextChoice, onNextChoice},       {kBuy, onBuy, shell::ClickMode::Own},
};

constexpr Help kHelp[] = {
    Help::hovered(kIncomeTable, kIncomeTable, {{198, 550}}),
    Help::hovered(kExpenseTable, kExpenseTable, {{199, 550}}),
    Help::hovered(kBalanceTable, kBalanceTable, {{200, 550}}),
    Help::over({45, 109, 243, 490}, {{201, 535}, {202, 550}, {203, 565}}),
};

// --- Drawing: the pages ---

void drawEquipmentPage() {
    // The level indexes the price list and also selects the texts, so it is clamped before either
    // use.
    const int level = std::clamp<int>(career.equipmentShown, 0, career::kEquipmentLevels - 1);
    centredText(kTextEquipmentTitle, 115);
    centredText(kTextFacilities, 350);
    centredText(kTextSkillWear, 390);
    centred(formatted(kTextMonthlyCost, career.equipmentPrices[level]), 470);
    // Level 2 starts at 454 + 3 * 2 = 460. Its three lines go to 325, 365 and 405, between the
    // fixed headings at 350 and 390.
    const int first = kTextEquipmentLevels + 3 * level;
    centredText(first, 325);
    centredText(first + 1, 365);
    centredText(first + 2, 405);
}

// One boxer's sponsor: a running contract with its months left, no offer, or an open offer with
// its kind, amount and length. The blocks share the lines from 350 to 410, so the conditions are
// what keeps their texts apart.
void drawSponsorPage() {
    const int s = shownSponsorSlot();
    centredText(kTextSponsorsTitle, 115);
    const int16_t b = career.manager.stable[s];
    // A slot without a valid boxer, as in an empty stable, shows no name.
    if (b >= 0 && b < world::kBoxerCount) centred(world::surnameAndInitial(b), 325);
    const int16_t amount = career.sponsorAmount[s];
    const int16_t months = career.sponsorMonths[s];
    const int16_t kind = career.sponsorKind[s];
    const bool accepted = career.sponsorActive[s] != 0;
    if (months > 0 && accepted) {
        centredText(kTextContractRunning, 350);
        centred(monthsText(kTextMonthsLeft, 614, months), 370);
    }
    if (amount == 0 && months == 0) {
        centredText(kTextNoOffer, 370);
        centredText(kTextCharisma, 390);
    }
    // Kinds 1..7 are those with a text, 471..477. An accepted offer is left out here, since the
    // running contract is shown above in the same lines.
    if (kind >= 1 && kind <= 7 && !accepted) {
        centredText(kTextCharisma + kind, 370);
        centred(formatted(kTextOfferAmount, amount), 390);
        centred(monthsText(kTextOfferMonths, 615, months), 410);
    }
}

void drawServicePage() {
    const int level = std::clamp<int>(career.serviceShown, 0, career::kServiceLevels - 1);
    centredText(kTextServiceTitle, 115);
    centred(formatted(kTextMonthlyCost, career.servicePrices[level]), 470);
    const int first = kTextServiceLevels + 5 * level;
    centredText(first, 325);
    for (int i = 1; i <= 4; ++i) centredText(first + i, 350 + 15 * i);
}

// --- Drawing: the books ---

constexpr float kStripAlpha = 0.6f;
// The left edge of the first month's column and the distance to the next; the twelfth starts at
// 272 + 39 * 11 = 701. Strips, names, bars and numbers all use this pair, so they stay in line.
constexpr int kChartX = 272, kChartStep = 39;

// A month outside 0..11 is read as 0, because the result indexes the twelve-month arrays.
int thisMonth() { return career.month >= 0 && career.month < 12 ? career.month : 0; }
// Adding 11 instead of subtracting 1 keeps the remainder from going negative: month 0 gives 11.
int lastMonth() { return (thisMonth() + 11) % 12; }

// The tables draw their strips first, then their texts, then the chart's bars: no text lies under a
// strip and no bar over a text, so the picture is the same as row by row, in far fewer draws.
void valueStrips(int y) {
    shell::drawSlotAlpha(kPanelRight1, books::kValueStrip, 480, static_cast<float>(y), kStripAlpha);
    shell::drawSlotAlpha(kPanelRight1, books::kValueStrip, 605, static_cast<float>(y), kStripAlpha);
}

void rowStrips(int y) {
    shell::drawSlotAlpha(kPanelRight1, books::kNameStrip, 290, static_cast<float>(y), kStripAlpha);
    valueStrips(y);
}

void rowValues(int now, int before, int y) {
    font().textRight(dollars(now), 580, y);
    font().textRight(dollars(before), 705, y);
}

void columnHeads(int stripY) {
    font().textCentered(shell::text(kTextThisMonth), 500, 568, stripY + 4);
    font().textCentered(shell::text(kTextLastMonth), 620, 698, stripY + 4);
}

void monthStrips(int y) {
    for (int q = 0; q < 12; ++q) {
        const int x = kChartX + kChartStep * q;
        shell::drawSlotAlpha(kPanelRight1, books::kMonthStrip, static_cast<float>(x), static_cast<float>(y), kStripAlpha);
    }
}

// The month names between two white lines.
void monthNames(int y) {
    for (int q = 0; q < 12; ++q) {
        const int x = kChartX + kChartStep * q;
        font().textCentered(shell::texts.monthAbbrev[q], x, x + 38, y + 5);
    }
    platform::drawLine(272, static_cast<float>(y + 20), 737, static_cast<float>(y + 20), 1, 1, 1, 1);
    platform::drawLine(272, static_cast<float>(y), 737, static_cast<float>(y), 1, 1, 1, 1);
}

// A rectangle of no height fills nothing.
void fill(float x1, float y1, float x2, float y2, float r, float g, float b) {
    if (y1 != y2 && x1 != x2) platform::fillRect(x1, y1, x2, y2, r, g, b, 1);
}

// Keeps a chart's colour within the range of a colour component.
float shade(float component) { return std::clamp(component, 0.0f, 1.0f); }

// Whether every bar's number, centred over the bar in x + 2 .. x + 33, ends before the next bar: then
// the numbers can follow all the bars. A number that reaches over its neighbour goes, as always,
// before the neighbour's bar.
template <typename Shown>
bool numbersApart(const career::Chart& chart, Shown shown) {
    // The last month is not tested, as no bar follows it. A number reaching to the left needs no
    // test either: the bar before it is drawn earlier in both orders.
    for (int q = 0; q + 1 < 12; ++q) {
        if (!shown(q)) continue;
        // Must agree with where numberCentered() puts the number. For month 0, left is 274, right
        // 305 and the next column starts at 311: a number 43 pixels wide starts at 268 and ends at
        // 311, which still passes, while one of 44 ends at 312 and fails.
        const int left = kChartX + kChartStep * q + 2, right = left + 31;
        const int width = font().textWidth(std::to_string(chart.bars[q].total));
        if (left + (right - width - left) / 2 + width > kChartX + kChartStep * (q + 1)) return false;
    }
    return true;
}

// Income and expenses share this layout; `income` picks the names, the total's text and the bar
// colour. `v` is indexed by month, then by one of four categories.
void drawSumTable(const int16_t (&v)[12][4], bool income) {
    const int m = thisMonth(), p = lastMonth();
    const char (*names)[24] = income ? shell::texts.shortList3 : shell::texts.shortList4;
    // The rows' texts are at 325, 347, 369 and 391, each strip three pixels higher.
    for (int k = 0; k < 4; ++k) rowStrips(325 + 22 * k - 3);
    rowStrips(414);
    valueStrips(300);
    monthStrips(275);

    // The entries are 16 bits wide, the sums int: four entries of 30000 make 120000, which would
    // not fit an entry.
    int sumNow = 0, sumBefore = 0;
    for (int k = 0; k < 4; ++k) {
        const int y = 325 + 22 * k;
        font().textCentered(names[k], 280, 460, y);
        rowValues(v[m][k], v[p][k], y);
        sumNow += v[m][k];
        sumBefore += v[p][k];
    }
    font().textCentered(shell::text(income ? kTextTotalIncome : kTextTotalExpenses), 280, 460, 417);
    rowValues(sumNow, sumBefore, 418);
    columnHeads(300);
    monthNames(275);

    const career::Chart chart = career::sumChart(v);
    const bool apart = numbersApart(chart, [](int) { return true; });
    // Puts the number 14 pixels above the bar's top: a bar 60 high has its number at 270 - 60 - 14
    // = 196.
    auto number = [&](int q) {
        const int x = kChartX + kChartStep * q;
        font().numberCentered(chart.bars[q].total, x + 2, x + 33, static_cast<int>(270 - chart.bars[q].height - 14));
    };
    for (int q = 0; q < 12; ++q) {
        const auto x = static_cast<float>(kChartX + kChartStep * q);
        const float h = chart.bars[q].height;
        // The black rectangle is one pixel larger on each side and must come first, so that the
        // colour leaves a frame. With a height of 60 it spans 271 to 209 and the colour 270 to
        // 210. With a height of 0 the colour fills nothing and a thin black line remains.
        fill(x + 1, 271, x + 34, 269 - h, 0, 0, 0);
        const float c = shade(chart.bars[q].colour);
        // Green for income, red for expenses.
        fill(x + 2, 270, x + 33, 270 - h, income ? 0 : c, income ? c : 0, 0);
        // When a number is too wide it is drawn with its own bar, so the next bar covers what
        // reaches over it.
        if (!apart) number(q);
    }
    if (apart)
        for (int q = 0; q < 12; ++q) number(q);
}

void drawBalanceTable() {
    // The table's two values and the bars come from this one chart, so they cannot disagree.
    const career::Chart chart = career::balanceChart(career.monthIncome, career.monthExpense);
    rowStrips(414);
    valueStrips(390);
    monthStrips(255);
    font().textCentered(shell::text(kTextBalance), 280, 460, 417);
    rowValues(chart.bars[thisMonth()].total, chart.bars[lastMonth()].total, 418);
    columnHeads(390);
    monthNames(255);

    // A month with a balance of 0 has no number, so it is not measured.
    const bool apart = numbersApart(chart, [&](int q) { return chart.bars[q].total != 0; });
    // Gains have their number above the bar, losses below it: a loss bar of height 30 ends at 328
    // and its number is at 290 + 30 + 14 = 334.
    auto number = [&](int q) {
        const career::ChartBar& bar = chart.bars[q];
        const int left = kChartX + kChartStep * q + 2, right = left + 31;
        if (bar.total > 0)
            font().numberCentered(bar.total, left, right, static_cast<int>(250 - bar.height - 14));
        else if (bar.total < 0)
            font().numberCentered(bar.total, left, right, static_cast<int>(290 + bar.height + 14));
    };
    for (int q = 0; q < 12; ++q) {
        const auto x = static_cast<float>(kChartX + kChartStep * q);
        const career::ChartBar& bar = chart.bars[q];
        const float h = bar.height;
        const float c = shade(bar.colour);
        // Gains rise in green from above the month names, losses hang in red from below them. A
        // balance of 0 gets no bar, not even the black line of the other tables.
        if (bar.total > 0) {
            fill(x + 2, 251, x + 34, 249 - h, 0, 0, 0);
            fill(x + 3, 250, x + 33, 250 - h, 0, c, 0);
        } else if (bar.total < 0) {
            fill(x + 2, 278, x + 34, 299 + h, 0, 0, 0);
            fill(x + 3, 279, x + 33, 298 + h, c, 0, 0);
        }
        if (!apart) number(q);
    }
    if (apart)
        for (int q = 0; q < 12; ++q) number(q);
}

// The plate goes under the table's strips and texts, so it is drawn first. The income table draws
// none.
void drawBooks() {
    if (data.financeTable == kExpenses)
        shell::drawSlot(kPanelRight1, books::kExpensePlate, books::kPlateX, books::kPlateY);
    else if (data.financeTable == kBalance)
        shell::drawSlot(kPanelRight1, books::kBalancePlate, books::kPlateX, books::kPlateY);
    if (data.financeTable == kBalance)
        drawBalanceTable();
    else
        drawSumTable(data.financeTable == kExpenses ? career.monthExpense : career.monthIncome,
                     data.financeTable != kExpenses);
}

// Draws a button from its record, skipping a hidden one. That is how draw() can loop over both
// kBuy and kInForce, which share a place, and show one of them.
void drawButtonFrom(int id, int slot, float alpha) {
    const shell::ButtonRecord& r = shell::buttons.records[id];
    if (r.visible <= 0) return;
    shell::drawSlotAlpha(slot, {r.sheetX, r.sheetY, r.width, r.height}, r.x, r.y, alpha);
}

// --- The screen ---

void setUp() {
    careerFrameSetUp();
    shell::loadPicture(kPanelRight1, "gfx\\PANRIGHT01.jpg");
    shell::defineButtons(kButtons);
    data.financeTable = kIncome;
    data.financePage = career::kEquipmentPage;
    data.sponsorSlotShown = shownSponsorSlot();
    // Comes last: it writes to the records of the buttons defined above and reads the page and
    // slot just set.
    offerButtons();
}

// The black column, the right panel and the page's picture cover all but the edges of the left panel,
// and the panels the background: only what shows of each is drawn.
void draw() {
    drawCareerBackgroundAround({kPanelLeft, kPanelRight1});
    shell::drawSlot(kMenu, menu::kBackgroundBesideBooks, menu::kBackgroundBesideBooks.x, menu::kBackgroundBesideBooks.y);
    drawPanelParts(art::panels::kLeftAroundColumn, {});
    shell::drawSlot(kPanelRight1, books::kPanel, books::kPanelX, books::kPanelY);
    platform::drawLine(250, 101, 250, 499, 1, 1, 1, 1);
    // The column around the page's picture, (55, 135)-(235, 315).
    platform::fillRect(37, 101, 249, 135, 0, 0, 0, 1);
    // Together the four rectangles fill 37..249 by 101..499 and leave the picture's square open.
    // If the picture moves or changes size, their inner edges must move with it.
    platform::fillRect(37, 315, 249, 499, 0, 0, 0, 1);
    platform::fillRect(37, 135, 55, 315, 0, 0, 0, 1);
    platform::fillRect(235, 135, 249, 315, 0, 0, 0, 1);
    // Both button loops in this function count through the ids, so the ids from kPreviousPage to
    // kInForce, and from kIncomeTable to kBalanceTable, must stay consecutive.
    for (int id = kPreviousPage; id <= kInForce; ++id) drawButtonFrom(id, kMenu, 0.8f);
    shell::drawSlot(kMenu, menu::financePage(data.financePage), 55, 135);
    switch (data.financePage) {
        case career::kEquipmentPage: drawEquipmentPage(); break;
        case career::kSponsorPage: drawSponsorPage(); break;
        default: drawServicePage(); break;
    }
    drawBooks();
    // After the books, so that the table buttons lie over the plate.
    for (int id = kIncomeTable; id <= kBalanceTable; ++id) drawButtonFrom(id, kPanelRight1, 0.7f);
    finishCareerDraw();
}

void input() { shell::dispatchClick(kClicks); }

}  // namespace

namespace {
// The page buttons on the triggers.
void focusAreas(shell::FocusAreas& areas) {
    // The triggers turn the pages; the choice buttons below the picture get no such role.
    areas.pageButton(kPreviousPage, shell::AreaRole::PageBack);
    areas.pageButton(kNextPage, shell::AreaRole::PageForward);
}
}  // namespace

const shell::ScreenEntry kFinancesScreen{setUp, draw, input, kHelp, focusAreas, shell::Frame::CareerWithManagerLine};

}  // namespace screens
