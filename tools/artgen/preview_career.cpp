// Test renders of the career screens: the common sheet's regions and the overlay pictures drawn where
// the screens draw them, with sample texts in the game's font, for judging the art in place. The
// screens' own panel pictures (drawn over the content area) are left out, so the sheet's background
// shows there.
#include <cstdio>
#include <filesystem>
#include <string>

#include "image_io.h"
#include "pictures/menu_sheet.h"
#include "preview.h"
#include "preview_font.h"

namespace artgen {
namespace {

using menu::Region;

// As a text tint, white leaves the font sheet's colours as they are, since the font multiplies
// each glyph pixel by the tint.
const Rgba kWhite = hex(0xffffff);
const Rgba kBlack = hex(0x000000);

// One 800 x 600 test screen: a canvas plus short helpers that draw sheet regions and text on it.
// Nothing is kept in layers, so whatever is drawn later covers what was there. The scene holds
// references to the common sheet and, through its font, to the font sheet; both must outlive it.
class Scene {
public:
    Scene(const Canvas& sheet, const Canvas& fontSheet) : c(800, 600, kBlack), sheet_(sheet), font(fontSheet) {}

    // Blends a copy of the region with its top left corner at x, y. The overload below takes the
    // region from the common sheet.
    void cut(const Canvas& from, Region r, int x, int y, float alpha = 1.0f) { c.draw(from.crop(r.x, r.y, r.w, r.h), x, y, alpha); }
    void cut(Region r, int x, int y, float alpha = 1.0f) { cut(sheet_, r, x, y, alpha); }
    // Takes two corners, not a size, and x2 and y2 lie just outside the filled area: rect(200,
    // 250, 600, 350) fills 400 x 100 pixels.
    void rect(int x1, int y1, int x2, int y2, Rgba colour) { c.fillRect(x1, y1, x2 - x1, y2 - y1, colour); }
    // x1 and x2 bound the range the text is centred in. They do not clip it, so a text wider than
    // the range sticks out on both sides.
    void centred(std::string_view text, int x1, int x2, int y, Rgba tint = kWhite) { font.centred(c, text, x1, x2, y, tint); }
    void left(std::string_view text, int x, int y, Rgba tint = kWhite, int spacing = 0) { font.left(c, text, x, y, tint, spacing); }
    void right(std::string_view text, int x, int y, Rgba tint = kWhite) { font.right(c, text, x, y, tint); }

    // The career background with the status bar's texts; hovered is a navigation button or 0.
    void careerFrame(int hovered) {
        // The background must come first, because the status texts and the lit button are drawn on
        // top of it. For the same reason the screens below call careerFrame before they draw
        // anything else.
        cut(menu::kBackground, 0, 0);
        right("Cash: 1250 $", 765, 512);
        left("Age: 34", 38, 512);
        left("Record: 12 W, 2 D, 3 L", 165, 512);
        // A spacing of -1 moves each following glyph one pixel closer, which makes this text
        // narrower than the others.
        left("Oak Quarrel (USA)", 500, 71, kWhite, -1);
        right("Mar 2031", 754, 71);
        if (hovered > 0) {
            cut(menu::navLit(hovered), menu::navCell(hovered).x, 19);
            cut(menu::navLabel(hovered), menu::kLabelSpot.x, menu::kLabelSpot.y);
        }
    }
    // A single line sits at y 550; two lines go 10 pixels above and below that, so the pair stays
    // centred on the same spot.
    void help(std::string_view a, std::string_view b = {}) {
        if (b.empty()) {
            centred(a, 0, 800, 550);
        } else {
            centred(a, 0, 800, 540);
            centred(b, 0, 800, 560);
        }
    }

    Canvas c;

private:
    const Canvas& sheet_;

public:
    SheetFont font;
};

void fakePortrait(Canvas& c, int x, int y) {
    c.fillRect(x, y, 256, 256, linearGradient({0, static_cast<float>(y)}, hex(0x8890a0), {0, static_cast<float>(y + 256)},
                                              hex(0x40444c)));
    Path head;
    head.ellipse(static_cast<float>(x + 128), static_cast<float>(y + 100), 46, 58);
    Path body;
    body.roundedRect(static_cast<float>(x + 40), static_cast<float>(y + 170), 176, 120, 50);
    c.fill(body, hex(0x2a2c34));
    c.fill(head, hex(0x3a3c44));
}

// Draws the boxers screen with one of its tabs open. tab counts from 1, while the menu helpers
// count from 0, hence the tab - 1 below. The upper part is the same for each tab; the switch at
// the end fills the panel under the portrait.
void boxersScreen(Scene& s, int tab, int hovered) {
    s.careerFrame(hovered);
    // The white square is 258 pixels wide and the portrait 256, placed one pixel further in, so a
    // one-pixel white border remains around it.
    s.rect(44, 109, 302, 367, kWhite);
    fakePortrait(s.c, 45, 110);
    s.cut(menu::kNameStrip, 45, 349, 0.6f);
    s.centred("Jack Morales", 45, 300, 351);
    s.cut(menu::kTabColumn, 303, 110);
    s.cut(menu::tabLit(tab - 1), menu::tabScreen(tab - 1).x, menu::tabScreen(tab - 1).y);
    s.cut(menu::kPortraitButton, 313, 145, 0.6f);
    s.cut(menu::kHistoryButton, 313, 175, 0.6f);
    const char* names[3] = {"Jack Morales (USA)", "Pedro Alvarez (MEX)", "Kenji Sato (JPN)"};
    const int groups[3] = {1, 2, 3};
    for (int r = 0; r < 3; ++r) {
        // Values 13 to 15 of hovered stand for the three stable rows. The matching row is drawn at
        // full strength and the others at 0.8.
        s.cut(menu::stableRow(groups[r]), 434, 110 + 65 * r, hovered == 13 + r ? 1.0f : 0.8f);
        s.left(names[r], 450, 122 + 65 * r);
        s.centred(std::to_string(95 - 7 * r), 703, 742, 122 + 65 * r);
        const int y = 144 + 65 * r;
        s.centred("W 12", 459, 475, y);
        s.centred("D 2", 510, 539, y);
        s.centred("L 3", 580, 586, y);
        s.centred("KO 7", 630, 647, y);
        s.left("$ 1250", 675, y);
    }
    switch (tab) {
        case 1: {
            s.cut(menu::kSkillsPanel, 44, 375);
            s.centred("Skills and their ceilings", 55, 402, 379);
            // The seven skills fill two columns of three rows, with the seventh alone in a fourth
            // row on the left. All the arrays here share one index, so a change of order has to be
            // made in each of them.
            const int x0s[7] = {50, 50, 50, 234, 234, 234, 50};
            const int ys[7] = {400, 423, 446, 400, 423, 446, 469};
            const int skills[7] = {62, 48, 71, 55, 80, 40, 33};
            const int ceilings[7] = {75, 70, 85, 66, 92, 60, 50};
            const char* labels[7] = {"Power", "Stamina", "Toughness", "Footwork", "Defence", "Speed", "Charisma"};
            const int lx[7] = {55, 55, 55, 240, 240, 240, 55};
            const int ly[7] = {403, 426, 449, 403, 426, 449, 472};
            for (int i = 0; i < 7; ++i) {
                // The dark ceiling bar goes first and the brighter skill bar over it, so the dark
                // part still showing is the room left to grow. Bars take 1.5 pixels a point: a
                // ceiling of 75 gives 1 + 112 = 113 pixels and a skill of 62 gives 93, leaving 20
                // dark. In the other order the ceiling would hide the skill.
                s.rect(x0s[i], ys[i], x0s[i] + 1 + static_cast<int>(ceilings[i] * 1.5f), ys[i] + 18, Rgba{0.4f, 0, 0, 1});
                s.rect(x0s[i], ys[i], x0s[i] + static_cast<int>(skills[i] * 1.5f), ys[i] + 18, Rgba{0.7f, 0, 0, 1});
                // The bar's start tells the column: 50 puts the number between 202 and 229, the
                // right column between 385 and 412.
                s.centred(std::to_string(skills[i]), x0s[i] == 50 ? 202 : 385, x0s[i] == 50 ? 229 : 412, ys[i] + 3);
                s.left(labels[i], lx[i], ly[i]);
            }
            s.centred("Stance: orthodox", 234, 406, 472);
            break;
        }
        case 2: {
            s.cut(menu::kTrainingPanel, 44, 375);
            s.centred("Training plan", 55, 405, 379);
            s.left("Points left: 3", 60, 472);
            const char* types[6] = {"Sparring", "Skipping", "Running", "Heavy bag", "Speed bag", "Guard drills"};
            // Each row holds two training types, k on the left and k + 3 on the right, each with
            // its count between a minus and a plus button.
            for (int k = 0; k < 3; ++k) {
                const int y = 399 + 23 * k;
                s.cut(menu::kMinus, 163, y, 0.8f);
                s.cut(menu::kPlus, 212, y, 0.8f);
                s.cut(menu::kMinus, 347, y, 0.8f);
                s.cut(menu::kPlus, 396, y, 0.8f);
                s.centred(types[k], 80, 130, y + 4);
                s.centred(std::to_string(3 + k), 180, 214, y + 4);
                s.centred(types[k + 3], 260, 320, y + 4);
                s.centred(std::to_string(4 - k), 364, 398, y + 4);
            }
            s.cut(menu::kReset, 327, 468, 0.8f);
            break;
        }
        case 3: {
            s.cut(menu::kPersonalPanel, 44, 375);
            s.centred("Personal data", 55, 405, 379);
            s.centred("Nation: United States", 55, 405, 403);
            s.centred("Age", 50, 95, 426);
            s.centred("27", 100, 120, 426);
            s.centred("Height", 110, 215, 426);
            s.centred("183 cm", 200, 260, 426);
            s.centred("Weight", 250, 340, 426);
            s.centred("86.2 kgs", 350, 400, 426);
            s.centred("Character:", 0, 285, 449);
            s.centred("Fiery", 285, 365, 449);
            s.centred("Cruiserweight - Limit 90.72 kgs (200 lbs)", 55, 405, 472);
            break;
        }
        // Used for tab 4. The pips for fitness and morale are not drawn here, as this function has
        // no pip picture; careerPreviews adds them afterwards.
        default: {
            s.cut(menu::kConditionPanel, 44, 375);
            // The rows are 18 pixels apart, but the one at 435, with the motivation talk, gets no
            // strip.
            for (int y : {399, 417, 453}) s.cut(menu::kRowStrip, 52, y, 0.7f);
            s.centred("Condition and contract", 50, 420, 379);
            s.centred("Fitness", 50, 190, 402);
            s.centred("Morale", 50, 190, 419);
            s.left("Motivation talk:", 65, 437);
            s.centred("Contract:", 50, 190, 455);
            s.centred("14 months, 9% share", 200, 410, 455);
            s.left("Release", 65, 473);
            s.left("Renew", 245, 473);
            s.cut(menu::kTalkUsed, 326, 434, 0.8f);
            s.cut(menu::kAction, 142, 470, 0.8f);
            s.cut(menu::kAction, 326, 470, 0.8f);
            break;
        }
    }
}

// Draws count copies of the pip from x to the right, step pixels apart: x 192, step 18 and count 8
// put the last one at 192 + 7 * 18 = 318. Without a pip picture it draws nothing, and the rest of
// the screen is still rendered.
void pips(Scene& s, const Canvas* pip, int x, int step, int y, int count) {
    if (!pip) return;
    for (int k = 0; k < count; ++k) s.c.draw(*pip, x + step * k, y);
}

// Lays the manager's profile over a screen that is already drawn. The shadows come before the
// panel and reach past its right and lower edges, so the panel has to cover their inner parts.
void managerPanel(Scene& s, const Canvas* pip) {
    s.cut(menu::kShadowBottom, 229, 318, 0.6f);
    s.cut({1000, 0, 5, 110}, 599, 210, 0.6f);
    s.cut(menu::kConditionPanel, 224, 205);
    s.cut(menu::kCloseMark, 584, 208);
    for (int i = 0; i < 5; ++i) s.cut({459, 815, 106, 16}, 230, 229 + 18 * i, 0.7f);
    s.centred("MANAGER PROFILE", 235, 585, 209);
    // Pips and names use these tops rather than the strips' even steps: the strips lie at 229,
    // 247, 265, 283 and 301, so the last three rows sit one pixel lower than their strips.
    const int rows[5] = {229, 247, 266, 284, 302};
    const int values[5] = {8, 4, 6, 3, 5};
    const char* names[5] = {"Training", "Insight", "Persuasion", "Dealing", "Media"};
    for (int i = 0; i < 5; ++i) {
        pips(s, pip, 337, 12, rows[i], values[i]);
        s.centred(names[i], 235, 330, rows[i] + 2);
    }
}

// Fills the list on the right with 20 made-up rows, for the boxer market or the rankings. Values
// are computed from the row number, so the same picture comes out on each run.
void listRows(Scene& s, bool market) {
    s.cut(market ? menu::kMarketHeader : menu::kRankingsHeader, 432, 105);
    // Stripes are 34 pixels apart, two text rows of 17, so they mark every second row. Stripe k
    // starts three pixels above the text of row 2k + 2: stripe 0 at 157, row 2 at 160.
    for (int k = 0; k < 9; ++k) s.cut(market ? menu::kMarketStripe : menu::kRankingsStripe, 432, 157 + 34 * k);
    const char* surnames[6] = {"Morales J.", "Okafor B.", "Lindqvist P.", "Duarte M.", "Novak T.", "Brennan S."};
    for (int e = 0; e < 20; ++e) {
        const int y = 126 + 17 * e;
        if (market) {
            s.left(surnames[e % 6], 435, y);
            const int xs[7][2] = {{568, 580}, {590, 615}, {620, 640}, {650, 665}, {678, 695}, {703, 730}, {727, 757}};
            // One of the first four columns shows "?" instead of a number, moving one column to
            // the right with each row and starting over after four. The other values stay within
            // 40 to 89: row 1, column 0 gives 40 + 7 = 47. The temporary string lives until the
            // call returns, long enough for the string_view made from it.
            for (int k = 0; k < 7; ++k) s.centred(k == (e % 4) ? "?" : std::to_string(40 + (e * 7 + k * 13) % 50), xs[k][0], xs[k][1], y);
        } else {
            // Marks row 6, from y 226 to 243, in red. It has to be drawn before that row's texts
            // and after the stripes.
            if (e == 6) s.rect(433, 124 + 17 * e, 757, 141 + 17 * e, Rgba{0.9f, 0, 0, 1});
            // Ranks run from 41 to 60, which fits page 3 at 20 rows a page, as the page text in
            // rankingsScreen says.
            s.centred(std::to_string(41 + e), 435, 470, y);
            s.left(surnames[e % 6], 485, y);
            s.centred(std::to_string(10 + e % 7), 630, 638, y);
            s.centred(std::to_string(e % 3), 665, 675, y);
            s.centred(std::to_string(e % 5), 700, 717, y);
            s.centred(std::to_string(e % 9), 732, 747, y);
        }
    }
}

void rankingsScreen(Scene& s) {
    s.careerFrame(4);
    listRows(s, false);
    s.cut(menu::kOk, 190, 460, 0.8f);
    s.cut(menu::kPageLeft, 470, 469, 0.8f);
    s.cut(menu::kPageRight, 700, 469, 0.8f);
    s.centred("Showing page 3/5", 490, 700, 474);
    s.centred("Super Middleweight", 101, 361, 118);
    s.help("Rankings: browse all 17 weight categories and arrange fights.");
}

void marketScreen(Scene& s) {
    s.careerFrame(0);
    s.cut(menu::kSkillsPanel, 44, 375);
    listRows(s, true);
    // Both arrows are drawn dim, then the lit right one goes over its dim version. The result
    // shows a list with a further page to the right and none to the left.
    s.cut(menu::kPageLeftDim, 470, 469);
    s.cut(menu::kPageRightDim, 700, 469);
    s.cut(menu::kPageRight, 700, 469);
    s.cut(menu::kCandidateStrip, 44, 131);
    s.centred("Okafor Ben, age 24, Welterweight", 130, 330, 135);
    s.centred("Minimum skills for the search", 55, 402, 379);
    for (int k = 0; k < 4; ++k) s.cut(menu::kValueBox, 180, 399 + 23 * k);
    for (int k = 0; k < 3; ++k) s.cut(menu::kValueBox, 365, 399 + 23 * k);
    for (int k = 0; k < 3; ++k) {
        const int y = 399 + 23 * k;
        s.cut(menu::kMinus, 163, y, 0.8f);
        s.cut(menu::kPlus, 212, y, 0.8f);
        s.cut(menu::kMinus, 347, y, 0.8f);
        s.cut(menu::kPlus, 396, y, 0.8f);
        s.centred("1", 180, 210, 403 + 23 * k);
        s.centred("25", 365, 395, 403 + 23 * k);
    }
    // The fourth row of the left column, at 399 + 3 * 23 = 468. The loop above stops at three rows
    // because the right column has no fourth value; the search and reset buttons stand there
    // instead.
    s.cut(menu::kMinus, 163, 468, 0.8f);
    s.cut(menu::kPlus, 212, 468, 0.8f);
    s.centred("1", 180, 210, 472);
    s.cut(menu::kSearch, 233, 468, 0.8f);
    s.cut(menu::kReset, 326, 468, 0.8f);
    const char* labels[7] = {"Power", "Stamina", "Toughness", "Footwork", "Defence", "Speed", "Charisma"};
    const int lx[7] = {55, 55, 55, 240, 240, 240, 55};
    const int ly[7] = {403, 426, 449, 403, 426, 449, 472};
    for (int i = 0; i < 7; ++i) s.left(labels[i], lx[i], ly[i]);
    s.cut(menu::kOk, 325, 305, 0.8f);
    s.help("Boxer market: search for free boxers and sign them.");
}

// page must be 0, 1 or 2, since it indexes titles unchecked. The black ground is filled before the
// page's picture and buttons are placed on it.
void financesScreen(Scene& s, const Canvas& sheet, int page) {
    s.careerFrame(3);
    s.rect(37, 101, 249, 499, kBlack);
    s.cut(sheet, menu::financePage(page), 55, 135);
    s.cut(menu::kPageLeft, 40, 110, 0.8f);
    s.cut(menu::kPageRight, 225, 110, 0.8f);
    s.cut(menu::kPageLeft, 40, 320, 0.8f);
    s.cut(menu::kPageRight, 225, 320, 0.8f);
    // Page 0 shows the mark for something already in force; the other pages show the action button
    // in the same place.
    s.cut(page == 0 ? menu::kInForce : menu::kAction, 100, 440, 0.8f);
    const char* titles[3] = {"Equipment", "Sponsors", "Medical team"};
    s.centred(titles[page], 105, 180, 115);
    s.centred("Standard gym", 105, 180, 325);
    s.centred("Cost: 40 $ a month", 105, 180, 470);
    s.help("Finances: equipment, sponsors, medical team and accounts.");
}

// Draws the message window over a finished screen. picture may be null, but all four lines must be
// real strings, since each is turned into a string_view; an empty one is simply not drawn.
void messageBox(Scene& s, const Canvas* picture, const char* const lines[4]) {
    // The frame: the card shadows, then the box of filled rectangles.
    s.cut({1000, 0, 5, 90}, 600, 255, 0.6f);
    s.cut(menu::kShadowBottom, 205, 345, 0.6f);
    s.cut({0, 1015, 25, 9}, 580, 345, 0.6f);
    // The borders come from filling smaller rectangles over larger ones. White shows as a
    // two-pixel frame around the blue, and because the black title bar ends at 275 and the white
    // under it at 276, a one-pixel white line remains below the title. The order of these four
    // calls matters.
    s.rect(200, 250, 600, 350, kWhite);
    s.rect(202, 252, 598, 348, Rgba{0, 0.4f, 1, 1});
    s.rect(202, 252, 598, 276, kWhite);
    s.rect(202, 252, 598, 275, kBlack);
    s.centred("MESSAGE", 300, 500, 257);
    const bool withPicture = picture != nullptr;
    if (withPicture) s.c.draw(*picture, 205, 280);
    const int ys[4] = {285, 300, 315, 330};
    // With a picture on the left, the text range starts at 360 instead of 300, which moves the
    // centre of the lines from 400 to 430.
    for (int i = 0; i < 4; ++i) s.centred(lines[i], withPicture ? 360 : 300, 500, ys[i]);
}

// Returns null for a name that is not in the map. Otherwise the pointer refers to the map's own
// canvas and is valid only as long as that entry exists.
const Canvas* find(const std::map<std::string, Canvas>& pictures, const char* name) {
    const auto it = pictures.find(name);
    return it == pictures.end() ? nullptr : &it->second;
}

}  // namespace

bool careerPreviews(const std::string& directory, const std::map<std::string, Canvas>& pictures) {
    const Canvas* sheet = find(pictures, "gfx/menu.jpg");
    const Canvas* font = find(pictures, "gfx/font.tga");
    // No screen can be drawn without these two, so nothing is written, and that counts as success.
    // The pip is optional, because pips accepts null.
    if (!sheet || !font) return true;
    const Canvas* pip = find(pictures, "gfx/SKILLPOINT.tga");
    const std::filesystem::path dir = directory;
    bool ok = true;
    // The write stands before "&& ok", so it is still tried after an earlier failure, and ok stays
    // false once a write has failed.
    auto save = [&](const char* name, const Canvas& c) { ok = writePng((dir / name).string(), c) && ok; };

    {
        // The sheet with every region outlined, the outlines cycling through three colours.
        Canvas map = *sheet;
        const Rgba colours[3] = {hex(0x00ff60, 0.85f), hex(0xff40ff, 0.85f), hex(0x40c0ff, 0.85f)};
        int i = 0;
        for (const art::NamedRegion& n : menu::kRegions) {
            const Region& r = n.region;
            // Neighbours in the region list get different colours, so that touching or overlapping
            // regions can be told apart. The lines lie inside the region: the lower one is at y +
            // h - 1.
            const Rgba k = colours[i++ % 3];
            map.fillRect(r.x, r.y, r.w, 1, k);
            map.fillRect(r.x, r.y + r.h - 1, r.w, 1, k);
            map.fillRect(r.x, r.y, 1, r.h, k);
            map.fillRect(r.x + r.w - 1, r.y, 1, r.h, k);
        }
        save("menu_regions.png", map);
    }
    for (int tab = 1; tab <= 4; ++tab) {
        Scene s(*sheet, *font);
        boxersScreen(s, tab, tab == 1 ? 2 : 13);
        if (tab == 1) s.help("Boxers: your stable, their skills and profiles,", "training plans and contracts.");
        // Eight pips for fitness and five for morale, placed on the two upper strips of the tab 4
        // panel, at 399 and 417.
        if (tab == 4) pips(s, pip, 192, 18, 399, 8);
        if (tab == 4) pips(s, pip, 192, 18, 417, 5);
        const std::string name = "career_boxers_tab" + std::to_string(tab) + ".png";
        save(name.c_str(), s.c);
    }
    {
        Scene s(*sheet, *font);
        boxersScreen(s, 1, 0);
        // The panel belongs on top, so the boxers screen has to be complete before this call.
        managerPanel(s, pip);
        s.centred("Training: your skill as a coach.", 0, 800, 535);
        save("career_manager_panel.png", s.c);
    }
    {
        Scene s(*sheet, *font);
        rankingsScreen(s);
        save("career_rankings.png", s.c);
    }
    {
        Scene s(*sheet, *font);
        marketScreen(s);
        save("career_market.png", s.c);
    }
    for (int p = 0; p < 3; ++p) {
        Scene s(*sheet, *font);
        financesScreen(s, *sheet, p);
        const std::string name = "career_finances_page" + std::to_string(p) + ".png";
        save(name.c_str(), s.c);
    }
    if (const Canvas* news = find(pictures, "gfx/CALENDAR.jpg")) {
        Scene s(*sheet, *font);
        s.careerFrame(1);
        s.cut(*sheet, menu::kAdvance, 339, 462);
        for (int k = 0; k < 2; ++k) {
            // The cards are 64 pixels high and 64 apart, so the second begins exactly where the
            // first ends, at y 171.
            s.rect(433, 107 + 64 * k, 757, 171 + 64 * k, hex(0xffffff, 0.2f));
            s.cut(menu::kPlay, 434, 124 + 64 * k);
            s.cut(menu::kInstant, 724, 124 + 64 * k);
            s.centred("Heavyweight", 433, 757, 114 + 64 * k);
            s.centred("J. Morales - B. Okafor", 433, 757, 133 + 64 * k);
            s.centred("Rounds: 10", 433, 757, 150 + 64 * k);
        }
        // Drawn after the fight cards, so the news picture covers them where they overlap; its own
        // texts follow.
        s.c.draw(*news, 272, 172);
        s.centred("Apr 2031", 0, 800, 305);
        s.centred("NEWS OF THE MONTH", 0, 800, 330);
        // The \xE8 needs no split literal here, because the g after it is not a hex digit and ends
        // the escape.
        const char* lines[3] = {"The federation met this month.", "Les r\xE8gles des medecins de ring", "were agreed by all members."};
        for (int i = 0; i < 3; ++i) s.centred(lines[i], 0, 800, 350 + 15 * i);
        save("career_calendar_news.png", s.c);
    }
    const char* eventLines[4][4] = {
        {"LUCKY DAY!", "A fan club sends", "a gift of 300 $", "to your stable!"},
        {"BAD NEWS!", "Morales Jack", "is homesick and", "his morale drops."},
        {"CAR ACCIDENT!", "Morales Jack", "was hurt in a crash.", "His fitness is gone."},
        {"GOOD NEWS!", "Morales Jack", "has a star coach:", "his potential grows!"},
    };
    // Event e takes its texts from eventLines[e] and its picture from the file numbered e + 1, so
    // the two orders must agree. A missing picture skips that event only.
    for (int e = 0; e < 4; ++e) {
        const std::string file = "gfx/random0" + std::to_string(e + 1) + ".jpg";
        const Canvas* picture = find(pictures, file.c_str());
        if (!picture) continue;
        Scene s(*sheet, *font);
        boxersScreen(s, 1, 0);
        messageBox(s, picture, eventLines[e]);
        const std::string name = "career_event" + std::to_string(e + 1) + ".png";
        save(name.c_str(), s.c);
    }
    if (const Canvas* tutorial = find(pictures, "gfx/tutorial.jpg")) {
        Scene s(*sheet, *font);
        boxersScreen(s, 1, 0);
        s.c.draw(*tutorial, 470, 235);
        s.left("QUICKSTART TUTORIAL", 525, 257, kBlack);
        // Wraps the text to 705 - 485 = 220 pixels, with 4 extra pixels between lines. A newline
        // in the text ends its line early.
        s.font.wrappedCentred(s.c,
                              "You have 25 training points to distribute for each boxer. Each training type has "
                              "different effects. If you don't train your boxers, their skills will slowly go down.\n"
                              "Once assigned, training points remain set and you can come in this screen again only "
                              "if you want to change the training distribution.\nWhen done click on Finances Screen.",
                              485, 705, 290, 4, kBlack);
        save("career_tutorial.png", s.c);
        Scene r(*sheet, *font);
        rankingsScreen(r);
        // The same layout as above moved 400 pixels to the left: picture from 470 to 70, title
        // from 525 to 125, text range from 485-705 to 85-305. If one is moved within the picture,
        // the other has to follow. The line gap is 0 here instead of 4, which packs this text more
        // tightly.
        r.c.draw(*tutorial, 70, 235);
        r.left("RANKINGS SCREEN", 125, 257, kBlack);
        r.font.wrappedCentred(r.c,
                              "Here you can do 2 things: see the rankings of the 17 different weight categories, and "
                              "also arrange a new fight. To browse the categories now, click on the arrows in the "
                              "top-left part of screen. You can change the currently displayed page using the arrows "
                              "on bottom-right.\nWhen done, click on the left/right arrow under Select one of your "
                              "boxers text to automatically center the ranking display to one of your boxers.",
                              85, 305, 290, 0, kBlack);
        save("career_tutorial_rankings.png", r.c);
    }
    return ok;
}

}  // namespace artgen
