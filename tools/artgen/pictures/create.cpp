// gfx/create.jpg: the new-manager screen, 800 wide. Rows 0..599 are the screen: the title plate, a
// picture panel on the left, the profile panel on the right (name, age with its minus and plus, the
// stable size, the nation with the list's button, five skill rows with seven star places and their
// minus and plus), the skill-point row and the cash box at the bottom, the reset and start buttons and
// the help band. Below the screen: the buttons' lit looks, the list's thumb and the nation list's
// panel. The regions, and what the game writes where, are in src/art/create_sheet.h.
#include <cmath>

#include "art/create_sheet.h"
#include "pictures/career_style.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace artgen::create {
namespace {

using namespace career;
using art::Region;
namespace cs = art::create;

Box boxOf(Region r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}
Box box(float x1, float y1, float x2, float y2) { return {x1, y1, x2 - x1, y2 - y1}; }

constexpr Box kPlate{190, 12, 420, 76};
constexpr Box kLeftPanel{28, 100, 328, 340};
constexpr Box kRightPanel{364, 100, 408, 340};
constexpr Box kHelpBand{28, 531, 744, 47};
// The painted words of the screen, in every language.
constexpr Words kTitle{"NEW MANAGER", "NEUER MANAGER", "NOUVEAU MANAGER", "NUEVO MÁNAGER"};
constexpr Words kSubtitle{"YOUR NAME, AGE, NATION AND SKILLS", "IHR NAME, ALTER, NATION UND FÄHIGKEITEN",
                          "VOTRE NOM, ÂGE, PAYS ET COMPÉTENCES", "TU NOMBRE, EDAD, PAÍS Y HABILIDADES"};
constexpr Words kCornerTitle{"YOUR CORNER", "IHRE ECKE", "VOTRE COIN", "TU ESQUINA"};
constexpr Words kProfileTitle{"PROFILE", "PROFIL", "PROFIL", "PERFIL"};
constexpr Words kName{"NAME", "NAME", "NOM", "NOMBRE"};
constexpr Words kAge{"AGE", "ALTER", "ÂGE", "EDAD"};
constexpr Words kBoxers{"BOXERS", "BOXER", "BOXEURS", "BOXEADORES"};
constexpr Words kNation{"NATION", "NATION", "PAYS", "PAÍS"};
constexpr Words kManagerSkills{"MANAGER SKILLS", "MANAGER-FÄHIGKEITEN", "COMPÉTENCES DU MANAGER",
                               "HABILIDADES DEL MÁNAGER"};
constexpr Words kSkillLabels[5] = {
    {"TRAINING", "TRAINING", "ENTRAÎNEMENT", "ENTRENO"},
    {"INSIGHT", "GESPÜR", "FLAIR", "OLFATO"},
    {"PERSUASION", "ÜBERZEUGUNG", "PERSUASION", "PERSUASIÓN"},
    {"DEALING", "VERHANDELN", "NÉGOCIATION", "NEGOCIACIÓN"},
    {"MEDIA", "MEDIEN", "MÉDIAS", "MEDIOS"},
};
constexpr Words kSkillPoints{"SKILL POINTS", "PUNKTE", "POINTS", "PUNTOS"};
constexpr Words kReset{"RESET", "ZURÜCKSETZEN", "RÉINITIALISER", "RESTABLECER"};
constexpr Words kStart{"START CAREER", "KARRIERE STARTEN", "LANCER LA CARRIÈRE", "EMPEZAR CARRERA"};

// A gold label left of its field (or right-aligned at x), in at most room pixels.
void label(Canvas& c, const Context& ctx, const Words& words, float x, float centreY, float room, bool right = false) {
    const char* text = ctx.say(words);
    const FittedText f = fitHintedText(ctx.fonts.condensedBold, text, 11, 0, room);
    if (!f.fitted) reportUnfitted(text, room);
    const float baseline = std::round(centreY + ctx.fonts.condensedBold.capHeight(f.size) / 2);
    const float w = hintedTextWidth(ctx.fonts.condensedBold, text, f.size);
    const float left = right ? x - w : x;
    drawHintedText(c, ctx.fonts.condensedBold, text, left + 1, baseline + 1, f.size, hex(0, 0.7f));
    drawHintedText(c, ctx.fonts.condensedBold, text, left, baseline, f.size, kGoldLight);
}

void drawPlate(Canvas& c, const Context& ctx) {
    Path plate;
    plate.roundedRect(kPlate.x, kPlate.y, kPlate.w, kPlate.h, 8);
    c.shadow(plate, {0, 3}, 3.0f, hex(0, 0.55f));
    drawPanel(c, kPlate, 8);
    drawGlove(c, Affine::scale(-0.7f, 0.7f).then(Affine::rotate(-12)).then(Affine::translate(222, 48)));
    drawGlove(c, Affine::scale(0.7f, 0.7f).then(Affine::rotate(12)).then(Affine::translate(578, 48)));
    TextStyle gold;
    gold.fill = linearGradient({0, 26}, {0, 58}, {{0, kGoldLight}, {0.55f, kGold}, {1, hex(0xe0901c)}});
    gold.outline = hex(0x2a0608);
    gold.outlineWidth = 3.0f;
    gold.shadow = hex(0, 0.6f);
    gold.shadowOffset = {2, 2};
    gold.tracking = 2.0f;
    // Both lines stay between the gloves.
    const float room = 300;
    const FittedText t = fitText(ctx.fonts.sansBold, ctx.say(kTitle), 30, gold.tracking, room);
    if (!t.fitted) reportUnfitted(ctx.say(kTitle), room);
    gold.tracking = t.tracking;
    drawStyledTextCentred(c, ctx.fonts.sansBold, ctx.say(kTitle), 400, 58, t.size, gold);
    const FittedText sub = fitHintedText(ctx.fonts.condensedBold, ctx.say(kSubtitle), 9.5f, 1, room);
    if (!sub.fitted) reportUnfitted(ctx.say(kSubtitle), room);
    drawHintedTextCentred(c, ctx.fonts.condensedBold, ctx.say(kSubtitle), 400, 77, sub.size, hex(0xd8dcf0),
                          static_cast<int>(sub.tracking));
}

// A titled panel: the navy body, the red title band, the title in white capitals.
void titledPanel(Canvas& c, const Context& ctx, Box b, const Words& title) {
    Path p;
    p.roundedRect(b.x, b.y, b.w, b.h, 6);
    c.shadow(p, {0, 4}, 4.0f, hex(0, 0.6f));
    drawPanel(c, b, 6);
    const Box band{b.x + 2, b.y + 2, b.w - 4, 20};
    drawTitleBand(c, band);
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(title), band, 12, kWhite);
}

// The left panel's picture: a ring corner with a pair of gloves hung on the top rope, and a title belt.
void drawPicture(Canvas& c) {
    const Box well = box(44, 134, 340, 426);
    drawWell(c, well, 6);
    Canvas pic(static_cast<int>(well.w), static_cast<int>(well.h));
    pic.fillRect(0, 0, pic.width(), pic.height(),
                 radialGradient({150, 60}, 260, {{0, hex(0x3a56c0, 0.45f)}, {1, hex(0x02040c, 0.0f)}}));
    // The corner post and three ropes running off to the left.
    const float ropes[] = {70, 104, 138};
    const Rgba colours[] = {kRed, hex(0xe8e8f0), kRed};
    for (int i = 0; i < 3; ++i) {
        Path rope;
        rope.moveTo(-4, ropes[i] + 14).quadTo(120, ropes[i] + 22, 238, ropes[i]);
        pic.shadow(strokeOutline(rope, 5), {0, 4}, 3.0f, hex(0, 0.5f));
        pic.stroke(rope, 5.0f, darken(colours[i], 0.45f));
        pic.stroke(rope, 3.6f, colours[i]);
    }
    Path post;
    post.roundedRect(232, 40, 18, 200, 4);
    pic.shadow(post, {3, 3}, 3.0f, hex(0, 0.5f));
    pic.stroke(post, 2.0f, hex(0x0a0a12));
    pic.fill(post, linearGradient({232, 0}, {250, 0}, {{0, hex(0x8890a8)}, {0.4f, hex(0xe8ecf4)}, {1, hex(0x5a6078)}}));
    Path pad;
    pad.roundedRect(228, 60, 26, 96, 6);
    pic.stroke(pad, 2.0f, hex(0x1c0306));
    pic.fill(pad, linearGradient({228, 0}, {254, 0}, {{0, hex(0x7a0c14)}, {0.45f, kRed}, {1, hex(0x5c0a10)}}));
    // The gloves hang by their laces from the top rope, cuffs up.
    for (float gx : {96.0f, 152.0f}) {
        Path lace;
        lace.moveTo(gx, 84).lineTo(gx + (gx < 120 ? 4.0f : -4.0f), 120);
        pic.stroke(lace, 1.6f, hex(0xe8e8f0));
        const float turn = gx < 120 ? 172.0f : 188.0f;
        drawGlove(pic, Affine::scale(1.25f, 1.25f).then(Affine::rotate(turn)).then(Affine::translate(gx, 150)));
    }
    // The title belt across the bottom: black leather, gold studs, a gold plate with a star.
    Path belt;
    belt.moveTo(10, 222).quadTo(148, 204, 286, 222).lineTo(286, 252).quadTo(148, 234, 10, 252).close();
    pic.shadow(belt, {2, 4}, 3.0f, hex(0, 0.6f));
    pic.fill(belt, linearGradient({0, 210}, {0, 252}, {{0, hex(0x3a3a44)}, {1, hex(0x0c0c12)}}));
    pic.stroke(belt, 1.4f, hex(0x000000));
    for (int i = 0; i < 9; ++i) {
        if (i >= 3 && i <= 5) continue;
        const float x = 24 + 31.0f * static_cast<float>(i);
        const float dy = 0.0009f * (x - 148) * (x - 148) - 8;
        Path stud;
        stud.circle(x, 237 + dy, 3.2f);
        pic.fill(stud, radialGradient({x - 1, 236 + dy}, 4, {{0, kGoldLight}, {1, kGoldDark}}));
    }
    Path plate;
    plate.ellipse(148, 226, 44, 30);
    pic.shadow(plate, {2, 3}, 2.5f, hex(0, 0.6f));
    pic.stroke(plate, 2.4f, hex(0x2a1402));
    pic.fill(plate, linearGradient({0, 196}, {0, 256}, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}));
    Path inner;
    inner.ellipse(148, 226, 34, 22);
    pic.stroke(inner, 1.4f, hex(0x8a4a06));
    const Path star = starPath(148, 227, 17, 7);
    pic.fill(star, linearGradient({0, 210}, {0, 244}, {{0, hex(0xe8505a)}, {1, kRedDark}}));
    pic.stroke(star, 1.2f, hex(0x2a0608));
    c.draw(pic, static_cast<int>(well.x), static_cast<int>(well.y));
}

void drawStepSpot(Canvas& c, Region r, bool plus) {
    const Box b = boxOf(r);
    drawButton(c, b, Look::Blue, false, 4);
    const int x = r.x, y = r.y;
    c.fillRect(x + 6, y + 11, 11, 3, hex(0, 0.45f));
    c.fillRect(x + 6, y + 10, 11, 3, kWhite);
    if (plus) {
        c.fillRect(x + 10, y + 6, 3, 11, kWhite);
        c.fillRect(x + 13, y + 7, 1, 10, hex(0, 0.3f));
    }
}

void drawForm(Canvas& c, const Context& ctx) {
    // Name.
    label(c, ctx, kName, 382, 144, 452 - 382 - 4);
    drawWell(c, box(452, 133, 737, 156), 3);
    // Age, its spots, the stable size it gives.
    label(c, ctx, kAge, 382, 170, 444 - 382 - 4);
    drawWell(c, box(444, 158, 487, 182), 3);
    drawStepSpot(c, cs::kAgeMinus, false);
    drawStepSpot(c, cs::kAgePlus, true);
    label(c, ctx, kBoxers, 693, 170, 693 - cs::kAgePlus.x2() - 6, true);
    drawWell(c, box(698, 158, 722, 182), 3);
    // Nation, and the button that opens the list.
    label(c, ctx, kNation, 382, 194, 523 - 382 - 4);
    drawWell(c, box(523, 183, 722, 206), 3);
    // Skills: a heading, then five rows of seven star places with minus and plus.
    label(c, ctx, kManagerSkills, 382, 240, 758 - 382);
    c.fillRect(382, 251, 376, 1,
               linearGradient({382, 0}, {758, 0}, {{0, withAlpha(kGold, 0.9f)}, {1, withAlpha(kGold, 0.05f)}}));
    for (int i = 0; i < 5; ++i) {
        const int top = cs::skillRowTop(i);
        label(c, ctx, kSkillLabels[i], 382, static_cast<float>(top) + 16, 468 - 382 - 4);
        drawWell(c, box(468, static_cast<float>(top), 673, static_cast<float>(top) + 30), 4);
        for (int k = 0; k < 7; ++k) {
            const Path place = starPath(473.0f + 28.0f * static_cast<float>(k) + 15, static_cast<float>(top) + 16.2f, 13, 5.8f);
            c.stroke(place, 1.2f, withAlpha(kGold, 0.22f));
        }
        drawStepSpot(c, {cs::kSkillMinusX, static_cast<int16_t>(cs::kSkillSpotTop[i]), cs::kSpotSize, cs::kSpotSize},
                     false);
        drawStepSpot(c, {cs::kSkillPlusX, static_cast<int16_t>(cs::kSkillSpotTop[i]), cs::kSpotSize, cs::kSpotSize},
                     true);
    }
}

void drawBottomRow(Canvas& c, const Context& ctx) {
    // The points still to spend (the icons from x 160, y 463) and the starting cash, whose words and
    // amount the game writes from x 590 to 750.
    Path row;
    row.roundedRect(32, 449, 548, 32, 6);
    c.shadow(row, {0, 3}, 3.0f, hex(0, 0.5f));
    drawPanel(c, box(32, 449, 580, 481), 6);
    label(c, ctx, kSkillPoints, 44, 465, 152 - 44 - 4);
    drawWell(c, box(152, 455, 572, 476), 3);
    Path cash;
    cash.roundedRect(584, 449, 188, 32, 6);
    c.shadow(cash, {0, 3}, 3.0f, hex(0, 0.5f));
    drawPanel(c, box(584, 449, 772, 481), 6);
    drawWell(c, box(588, 455, 768, 476), 3);
    Path rim;
    rim.roundedRect(587.5f, 454.5f, 181, 22, 3.5f);
    c.stroke(rim, 1.0f, withAlpha(kGold, 0.55f));
}

void drawHelpBand(Canvas& c) {
    Path band;
    band.roundedRect(kHelpBand.x, kHelpBand.y, kHelpBand.w, kHelpBand.h, 6);
    c.fill(band, hex(0x02040c, 0.55f));
    c.stroke(band, 1.0f, hex(0x8098e0, 0.18f));
}

Canvas paintBase(const Context& ctx) {
    Canvas c(800, 600, kNavyDeep);
    drawScreenBase(c);
    drawPlate(c, ctx);
    titledPanel(c, ctx, kLeftPanel, kCornerTitle);
    drawPicture(c);
    titledPanel(c, ctx, kRightPanel, kProfileTitle);
    drawForm(c, ctx);
    drawBottomRow(c, ctx);
    drawHelpBand(c);
    drawRopes(c, 0, 800, 585, 5);
    c.addGrain(0.006f, 0x5eed0002);
    return c;
}

void drawButtons(Canvas& c, const Context& ctx, bool lit) {
    const Box reset = boxOf(cs::kResetSpot), start = boxOf(cs::kStartSpot), nation = boxOf(cs::kNationButtonSpot);
    drawButton(c, reset, Look::Red, lit, 6);
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(kReset), reset, 15, lit ? kGoldLight : kWhite);
    drawButton(c, start, Look::Green, lit, 6);
    drawLabel(c, ctx.fonts.condensedBold, ctx.say(kStart), start, 15, lit ? kGoldLight : kWhite);
    drawButton(c, nation, Look::Blue, lit, 4);
    // A down arrow: the list opens below.
    const Path head = arrowHead(nation.centreX(), nation.centreY() + 1, 11, false)
                          .transformed(Affine::translate(-nation.centreX(), -nation.centreY() - 1)
                                           .then(Affine::rotate(90))
                                           .then(Affine::translate(nation.centreX(), nation.centreY() + 1)));
    c.fill(head.transformed(Affine::translate(1, 1)), hex(0, 0.55f));
    c.fill(head, lit ? kGoldLight : kGold);
}

// The open list's panel: eleven rows of 21 with hairlines between them and the track's groove in the
// last columns, under the game's own fill.
Canvas nationList() {
    const Region r = cs::kNationList;
    Canvas c(r.w, r.h, kInk);
    c.fillRect(1, 1, r.w - 2, r.h - 2,
               linearGradient({0, 0}, {0, static_cast<float>(r.h)}, {{0, kNavyTop}, {0.5f, kNavyMid}, {1, kNavyDeep}}));
    c.fillRect(1, 1, r.w - 2, 1, withAlpha(kRim, 0.6f));
    for (int k = 1; k < 11; ++k) c.fillRect(4, cs::kListRowHeight * k, 188, 1, withAlpha(kRim, 0.25f));
    const int trackX = 720 - cs::kListX;
    c.fillRect(trackX, 0, 20, r.h, hex(0x03050f));
    c.fillRect(trackX, 0, 1, r.h, hex(0, 0.8f));
    c.fillRect(trackX + 19, 0, 1, r.h, withAlpha(kRim, 0.4f));
    return c;
}

Canvas thumb() {
    const Region r = cs::kThumb;
    Canvas c(r.w, r.h, hex(0x2a1402));
    c.fillRect(1, 1, r.w - 2, r.h - 2, linearGradient({0, 1}, {0, 9}, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}));
    c.fillRect(2, 2, r.w - 4, 1, hex(0xffffff, 0.5f));
    return c;
}

Canvas makeCreate(const Context& ctx) {
    const Canvas base = paintBase(ctx);
    Canvas normal = base;
    drawButtons(normal, ctx, false);
    Canvas lit = base;
    drawButtons(lit, ctx, true);

    const art::Sheet& sheet = cs::kSheet;
    Canvas picture(sheet.width, sheet.height, kNavyDeep);
    picture.copy(normal, 0, 0, 800, 600, 0, 0);
    const std::pair<Region, Region> cuts[] = {
        {cs::kResetSpot, cs::kResetLit}, {cs::kStartSpot, cs::kStartLit}, {cs::kNationButtonSpot, cs::kNationButtonLit}};
    for (const auto& [spot, to] : cuts) picture.copy(lit, spot.x, spot.y, to.w, to.h, to.x, to.y);
    const Canvas list = nationList();
    picture.copy(list, 0, 0, list.width(), list.height(), cs::kNationList.x, cs::kNationList.y);
    const Canvas knob = thumb();
    picture.copy(knob, 0, 0, knob.width(), knob.height(), cs::kThumb.x, cs::kThumb.y);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.at(x, y).a = 1.0f;  // a JPEG: every pixel opaque
    return picture;
}

}  // namespace
}  // namespace artgen::create

namespace artgen {

void addCreate(Catalog& catalog) {
    catalog.push_back({"gfx/create.jpg", create::makeCreate, 95, Painted::PerLanguage});
}

}  // namespace artgen
