// The fight (state 9): one round, in the ring seen from above or as a commentary log. The frame runs
// the bout (fight::boutFrame) and draws between its steps: the fighters, the boxers' panel and pool
// bars, the clock, the crowd, the count and the banners, the commentary. The player sets the pace,
// scrolls the log and, in the text-only view, clicks the commentary area to go on after the bell.
#include "screens/fight.h"

#include <span>
#include <string_view>

#include "art/fight_room_sheet.h"
#include "art/fight_sprites.h"
#include "art/text_only_sheet.h"
#include "fight/bout_frame.h"
#include "fight/bout_state.h"
#include "fight/commentary.h"
#include "platform/format.h"
#include "platform/graphic.h"
#include "shell/buttons.h"
#include "shell/resources.h"
#include "shell/screen_kit.h"
#include "shell/slots.h"
#include "shell/state.h"
#include "shell/status_bar.h"
#include "shell/texts.h"
#include "world/records.h"

namespace screens {
namespace {

using fight::bout;
using shell::Help;
namespace room = art::fight_room;
namespace text_only = art::text_only;
namespace sprites = art::sprites;

using namespace ids::fight;  // the button ids, in the screen's header for its tests

constexpr int kTextClock = 99;

const platform::BitmapFont& font() { return shell::font(); }

void setFrameSize(int slot, art::Region cell) {
    shell::PictureSlot& s = shell::slots[static_cast<size_t>(slot)];
    s.frameWidth = cell.w;
    s.frameHeight = cell.h;
}

void setUp() {
    shell::freePicture(shell::slot::kStarlet);
    shell::loadPicture(shell::slot::kFight, "gfx\\FIGHT.jpg");
    shell::loadPicture(shell::slot::kDown, "gfx\\DOWN.png");
    setFrameSize(shell::slot::kDown, sprites::kDownCell);
    if (bout.textOnly) {
        shell::loadPicture(shell::slot::kTextOnly, "gfx\\text-only.png");
    } else {
        shell::loadPicture(shell::slot::kBoxers, "gfx\\BOXERS.png");
        setFrameSize(shell::slot::kBoxers, sprites::kBoxerCell);
    }
    for (int k = 0; k < 3; ++k) {
        const art::Region at = room::paceButtonAt(k);
        shell::defineButton({static_cast<int16_t>(kSlow + k), room::paceButton(k), at.x, at.y, shell::slot::kFight});
    }
    if (bout.textOnly) {
        fight::resetLog(shell::text);
        shell::defineButton({kScrollUp, text_only::kScrollUp, text_only::kScrollUpAt.x, text_only::kScrollUpAt.y,
                             shell::slot::kTextOnly});
        shell::defineButton({kScrollDown, text_only::kScrollDown, text_only::kScrollDownAt.x,
                             text_only::kScrollDownAt.y, shell::slot::kTextOnly});
    }
    // The referee and the clock reset, the fighters in their corners, the bell.
    fight::startRound();
}

// ---- input ----

// The pace is taken only while nobody is down and the bout is not stopped.
void pace(int button) {
    if (bout.refCount != fight::kFighting) return;
    shell::playSound(shell::Sound::Click);
    shell::waitMouseRelease();
    fight::setPace(4 - button);
}
void slow() { pace(kSlow); }
void medium() { pace(kMedium); }
void fast() { pace(kFast); }

// A held scroll button moves one line per frame.
void scrollUp() { fight::scrollLogUp(); }
void scrollDown() { fight::scrollLogDown(); }

constexpr shell::Click kClicks[] = {
    {kSlow, slow, shell::ClickMode::Own},           {kMedium, medium, shell::ClickMode::Own},
    {kFast, fast, shell::ClickMode::Own},           {kScrollUp, scrollUp, shell::ClickMode::Own},
    {kScrollDown, scrollDown, shell::ClickMode::Own},
};

void input() {
    if (shell::dispatchClick(kClicks)) return;
    const art::Region area = room::kCommentary;
    if (shell::buttons.leftWasDown && shell::mouseIn(area.x, area.y, area.x2(), area.y2())) {
        shell::playSound(shell::Sound::Click);
        shell::waitMouseRelease();
        bout.continueClicked = true;
    }
}

// ---- the frame's drawing, between the steps of the bout ----

void drawFighters() {
    if (bout.textOnly) return;
    for (int i = 0; i < 2; ++i) {
        const fight::Fighter& f = bout.fighters[static_cast<size_t>(i)];
        const bool lying = f.action == fight::Action::down || f.action == fight::Action::rising;
        const int slot = lying ? shell::slot::kDown : shell::slot::kBoxers;
        int frame = f.frame;
        if (!lying && i == 1 && frame < 9) frame += 9;
        shell::slots[static_cast<size_t>(slot)].frame = static_cast<int16_t>(frame);
        shell::drawSlotFrame(slot, static_cast<float>(static_cast<int>(f.x)), static_cast<float>(static_cast<int>(f.y)), 3,
                             fight::facingOf(i), lying ? 0.9f : 1.0f);
    }
}

// The boxers' panel: names and this round's numbers, and the pool bars.
void drawPanel() {
    for (int i = 0; i < 2; ++i) {
        const int x = 500 + 150 * i;
        font().textCentered(world::initialAndSurname(fight::boxerIndexOf(i)), x, x + 150, 110);
        const fight::RoundStats& s = fight::roundStatsOf(i);
        font().numberCentered(s.misses, x + 27, x + 50, 17);
        font().numberCentered(s.hits, x + 27, x + 50, 47);
        font().numberCentered(s.knockdowns, x + 27, x + 50, 77);
        const fight::Fighter& fighter = bout.fighters[static_cast<size_t>(i)];
        const float pools[3] = {fighter.punch, fighter.health, fighter.stamina};
        for (int p = 0; p < 3; ++p) {
            const auto bx = static_cast<float>(room::poolBarX(i, p));
            platform::fillRect(bx, static_cast<float>(room::kPoolBase) - pools[p], bx + 13, room::kPoolBase, 1, 1, 1, 0.7f);
        }
    }
}

void drawScene() {
    drawFighters();
    drawPanel();
}

void drawClock() {
    const art::Region bar = room::kClockBar;
    const int clock = bout.roundClock;
    platform::fillRect(bar.x, bar.y, static_cast<float>(bar.x) + 1.19f * static_cast<float>(clock), bar.y2() - 1, 1, 0, 0, 0.7f);
    font().textCentered(platform::formatText(shell::text(kTextClock), {clock / 60, clock % 60}), 525, 790, 143);
}

void drawCrowd() {
    if (bout.crowdPhoto > 0 && bout.crowdPhoto <= 3)
        shell::drawSlot(shell::slot::kFight, room::crowd(bout.crowdPhoto), room::kCrowdAt.x, room::kCrowdAt.y);
}

// The knock-out and stoppage banners and the referee's count; lower down in the text-only view.
void drawBanners() {
    const int o = bout.textOnly ? 310 : 0;
    const int count = bout.refCount;
    if (count > 9 && count < 99)
        shell::drawSlotAlpha(shell::slot::kDown, sprites::kKnockOutBanner, static_cast<float>(190 - o / 5), static_cast<float>(o + 220), 1);
    if (count > 105)
        shell::drawSlotAlpha(shell::slot::kDown, sprites::kStoppageBanner, static_cast<float>(195 - o / 5), static_cast<float>(o + 220), 1);
    if (count >= 0 && count <= 9)
        shell::drawSlotAlpha(shell::slot::kDown, sprites::countDigit(count), 190, static_cast<float>(o + 220), 1);
}

void drawLines(const fight::ShownLines& lines) {
    for (int i = 0; i < lines.count; ++i) {
        const fight::ShownLine& l = lines.lines[static_cast<size_t>(i)];
        font().textCentered(l.text, 100, 500, l.y);
    }
}

void commentary() {
    if (!bout.textOnly) {
        drawLines(fight::graphicLines(bout.commentEvent, shell::text));
        return;
    }
    const fight::TextFrame frame = fight::textCommentary(shell::text);
    if (frame.statusLines) drawLines(fight::statusLines(shell::text));
    if (frame.endLabel == fight::EndLabel::FightOver) {
        shell::drawSlotBlended(shell::slot::kTextOnly, text_only::kFightOver, 260, 520);
        shell::drawSlotBlended(shell::slot::kTextOnly, text_only::kClickOn, 300, 550);
    } else if (frame.endLabel == fight::EndLabel::RoundOver) {
        shell::drawSlotBlended(shell::slot::kTextOnly, text_only::kRoundOver, 160, 520);
        shell::drawSlotBlended(shell::slot::kTextOnly, text_only::kClickOn, 200, 550);
    }
}

void enter(fight::FightScreen next) { shell::goToScreen(static_cast<int>(next)); }

void drawButton(int id, int slot, float alpha = 0.8f) {
    const shell::ButtonRecord& r = shell::buttons.records[static_cast<size_t>(id)];
    shell::drawSlotTransformed(slot, r.sheetX, r.sheetY, r.sheetX + r.width, r.sheetY + r.height, r.x, r.y, alpha);
}

// The pace button of the player's pace (kept while a count runs) stays lit: drawn opaque.
int chosenPaceButton() { return 4 - bout.savedSpeed; }

// The description column, from the text's left edge to the divider before the time.
constexpr int kLogTextX = 28;
constexpr int kColumnWidth = 325 - kLogTextX;
// A row's two lines when one does not hold its text: 14 pixels apart, inside the row's band.
constexpr int kUpperLineDy = -7, kLowerLineDy = 7;

// A text as far as it fits the description column.
std::string_view fitted(std::string_view text) {
    while (!text.empty() && font().textWidth(text) > kColumnWidth) text.remove_suffix(1);
    return text;
}

// A log line in its row: whole when it fits the column, else broken at the last space that leaves a
// start that fits, the rest on a second line (the texts checker makes sure that the rest fits, with
// the widest names of the lists; should it not, it is cut at the divider).
void drawLogText(std::string_view text, int y) {
    if (font().textWidth(text) <= kColumnWidth) {
        font().textLeft(text, kLogTextX, y);
        return;
    }
    size_t cut = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == ' ' && font().textWidth(text.substr(0, i)) <= kColumnWidth) cut = i;
    if (cut == std::string_view::npos) {
        font().textLeft(fitted(text), kLogTextX, y);
        return;
    }
    font().textLeft(text.substr(0, cut), kLogTextX, y + kUpperLineDy);
    font().textLeft(fitted(text.substr(cut + 1)), kLogTextX, y + kLowerLineDy);
}

// The panel's opaque blocks lie where the background was left out.
static_assert(text_only::kPanelAt.x + text_only::kPanelOpaque[0].x == room::kUnderTextLog[0].x &&
              text_only::kPanelAt.y + text_only::kPanelOpaque[0].y == room::kUnderTextLog[0].y &&
              text_only::kPanelOpaque[0].w == room::kUnderTextLog[0].w &&
              text_only::kPanelOpaque[0].h == room::kUnderTextLog[0].h);
static_assert(text_only::kPanelAt.x + text_only::kPanelOpaque[1].x == room::kUnderTextLog[1].x &&
              text_only::kPanelAt.y + text_only::kPanelOpaque[1].y == room::kUnderTextLog[1].y &&
              text_only::kPanelOpaque[1].w == room::kUnderTextLog[1].w &&
              text_only::kPanelOpaque[1].h == room::kUnderTextLog[1].h);

void drawRoomParts(std::span<const art::Region> parts) {
    for (const art::Region& r : parts) shell::drawSlot(shell::slot::kFight, r, r.x, r.y);
}

// The panel's opaque blocks go over the ring opaque, its edges blended; its clear last rows are left out.
void drawLogPanel() {
    const art::Region at = text_only::kPanelAt;
    for (const art::Region& r : text_only::kPanelOpaque) shell::drawSlot(shell::slot::kTextOnly, r, at.x + r.x, at.y + r.y);
    for (const art::Region& r : text_only::kPanelEdges)
        shell::drawSlotBlended(shell::slot::kTextOnly, r, at.x + r.x, at.y + r.y);
}

// The log: twelve lines from the first shown, each with its time and icon.
void drawLog() {
    drawLogPanel();
    font().textCentered(shell::text(578), 28, 325, text_only::kHeaderY);  // "Description"
    font().textCentered(shell::text(579), 330, 435, text_only::kHeaderY);  // "Time"
    font().textCentered("?", 440, 465, text_only::kHeaderY);
    const fight::CommentLog& log = fight::commentLog;
    for (int row = 0; row < fight::kLogRowsShown; ++row) {
        const int i = log.scroll + row;
        if (i < 0 || i >= fight::kLogLines) continue;
        const fight::CommentLine& line = log.lines[static_cast<size_t>(i)];
        if (line.kind < 0) continue;
        const int y = row * text_only::kRowStep + text_only::kFirstRowY;
        drawLogText(line.text, y);
        font().textCentered(fight::logTime(line), 330, 435, y);
        if (line.kind == fight::kOpponentLine) shell::drawSlotBlended(shell::slot::kTextOnly, text_only::kOpponentIcon, 440, static_cast<float>(y - 6));
        if (line.kind == fight::kPlayerLine) shell::drawSlotBlended(shell::slot::kTextOnly, text_only::kPlayerIcon, 440, static_cast<float>(y - 6));
        if (line.kind == fight::kRefereeLine) shell::drawSlotBlended(shell::slot::kTextOnly, text_only::kRefereeIcon, 440, static_cast<float>(y - 8));
    }
}

// In the text-only view the log's panel covers most of the ring: the background is drawn around it.
void draw() {
    platform::setLinearFiltering();
    const bool textLog = bout.textOnly && shell::slots[shell::slot::kTextOnly].picture;
    if (textLog)
        drawRoomParts(room::kAroundTextLog);
    else
        shell::drawSlot(shell::slot::kFight, room::kBackground, 0, 0);
    fight::FrameHooks hooks;
    hooks.drawScene = drawScene;
    hooks.drawClock = drawClock;
    hooks.drawCrowd = drawCrowd;
    hooks.drawBanners = drawBanners;
    hooks.commentary = commentary;
    hooks.enter = enter;
    if (fight::boutFrame(hooks)) {  // the round or the bout is over: another screen is up
        if (textLog) drawRoomParts(room::kUnderTextLog);  // no log goes over the ring in this frame
        return;
    }
    shell::drawStatusBar();
    shell::drawHoveredButton();
    for (int id = kSlow; id <= kFast; ++id) drawButton(id, shell::slot::kFight, id == chosenPaceButton() ? 1.0f : 0.8f);
    if (bout.textOnly) {
        drawButton(kScrollUp, shell::slot::kTextOnly);
        drawButton(kScrollDown, shell::slot::kTextOnly);
        drawLog();
    }
}

// The fight's help sits on the right, centred in 500..800, beside the ring.
constexpr Help kHelp[] = {
    Help::hovered(kSlow, kSlow, {{252, 510}, {253, 530}}).centred(500, 800),
    Help::hovered(kMedium, kMedium, {{252, 510}, {254, 530}}).centred(500, 800),
    Help::hovered(kFast, kFast, {{252, 510}, {255, 530}}).centred(500, 800),
    Help::over({500, 129, 800, 159}, {{256, 510}, {257, 530}}).centred(500, 800),
    Help::over({500, 5, 800, 125}, {{258, 480}, {259, 500}, {260, 520}, {261, 540}, {262, 560}, {263, 580}})
        .centred(500, 800),
    Help::over({500, 160, 550, 415}, {{264, 490}, {265, 510}, {266, 530}, {267, 550}, {268, 570}}).centred(500, 800),
    Help::over({650, 160, 700, 415}, {{264, 490}, {265, 510}, {266, 530}, {267, 550}, {268, 570}}).centred(500, 800),
    Help::over({551, 160, 600, 415}, {{269, 500}, {270, 520}, {271, 540}, {272, 560}}).centred(500, 800),
    Help::over({701, 160, 750, 415}, {{269, 500}, {270, 520}, {271, 540}, {272, 560}}).centred(500, 800),
    Help::over({601, 160, 649, 415}, {{273, 510}, {274, 530}, {275, 550}}).centred(500, 800),
    Help::over({751, 160, 800, 415}, {{273, 510}, {274, 530}, {275, 550}}).centred(500, 800),
};

}  // namespace

namespace {
// The commentary area goes on after a round; the triggers scroll the log.
void focusAreas(shell::FocusAreas& areas) {
    const art::Region area = room::kCommentary;
    areas.add({static_cast<int16_t>(area.x), static_cast<int16_t>(area.y), static_cast<int16_t>(area.x2()),
               static_cast<int16_t>(area.y2())});
    areas.pageButton(kScrollUp, shell::AreaRole::PageBack);
    areas.pageButton(kScrollDown, shell::AreaRole::PageForward);
}
}  // namespace

const shell::ScreenEntry kFightScreen{setUp, draw, input, kHelp, focusAreas};

}  // namespace screens
