// gfx/boxer01.jpg .. boxer38.jpg: the 38 boxers' portraits (see portrait.h). Each entry below sets what
// makes a boxer recognisable (skin, face shape, hair, beard, what he wears, marks); the finer measures
// (eye spacing, nose, mouth, brows) vary from a hash of the picture's number, so every face differs
// even where two entries share a feature.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "layer.h"
#include "pictures/pictures.h"
#include "pictures/portrait.h"
#include "pictures/portrait_sketch.h"

namespace artgen::portrait {
namespace {

// Turns a table of hand-picked boxers into finished portraits. A picture number selects a table
// row, lookOf widens that row into a full Look by adding face-shape measures, hashed variation and
// the row's own overrides, looks keeps the results in picture order, and paintPortrait runs the
// painting steps over one Look. The catalogue receives a name and a callback for each picture, so
// registering them paints nothing. Picture numbers start at 1 and indexes at 0, so the n - 1
// conversions must stay in step. Variation hangs on the number, so moving a row gives that boxer
// different finer measures.
enum class Face { Oval, Square, Round, Long, Wedge, Heavy };

// Hair colours.
constexpr uint32_t kBlack = 0x15100d, kDarkBrown = 0x2e1d13, kBrown = 0x563822, kChestnut = 0x6a3a1e,
                   kLightBrown = 0x8a6440, kDirtyBlond = 0xa8864e, kBlond = 0xd4b26c, kPlatinum = 0xe4dcc4,
                   kGinger = 0xa6481c, kAuburn = 0x6a2c18;
// Eyes.
constexpr uint32_t kEyeBrown = 0x5a3a22, kEyeDark = 0x3a2414, kEyeHazel = 0x7a6a34, kEyeGreen = 0x4a7a50,
                   kEyeBlue = 0x4a78b0, kEyeGrey = 0x74889a, kEyeLightBlue = 0x6a9ad0;
// Spotlights.
constexpr uint32_t kGlowBlue = 0x6f8cff, kGlowWarm = 0xffb060, kGlowRed = 0xe8505a, kGlowGold = 0xffcc30,
                   kGlowViolet = 0xa070ff;

// Rows are filled by position, so a field inserted or moved here shifts the meaning of the whole
// table. Several neighbours share the type uint32_t, and the compiler would not notice gear and
// trim being swapped.
struct Entry {
    float skin;
    Face face;
    Hair hair;
    uint32_t hairColour;
    Beard beard;
    Outfit outfit;
    // Rows with Outfit::Bare leave both at 0. A row can still give gear a colour through its
    // tweak: picture 6 pairs Bare with kHeadband and sets 0xc0202c there.
    uint32_t gear, trim;
    uint32_t iris;
    Mouth mouth;
    uint32_t marks;
    uint32_t glow;
    // A plain function pointer, which a lambda converts to only while it captures nothing. lookOf
    // calls it without a null test, so each row has to name a function.
    void (*tweak)(Look&);
};

// Stands in for rows with nothing to override. The table is sized by kCount, so if that count grew
// without new rows, the extra entries would be zeroed and their null tweak would be called.
void none(Look&) {}

// clang-format off
const Entry kEntries[kCount] = {
    // 1..28: light to olive to brown.
    {0.05f, Face::Oval,   Hair::Crop,      kDarkBrown,  Beard::None,      Outfit::Gloves, 0xc0202c, 0xf4f4f4, kEyeBlue,      Mouth::Closed, 0, kGlowBlue, none},
    {0.10f, Face::Heavy,  Hair::Bald,      kDarkBrown,  Beard::Stubble,   Outfit::Towel,  0xeeeeea, 0xc0202c, kEyeGrey,      Mouth::Grim,   kCauliflower, kGlowWarm, [](Look& k) { k.broken = 5.0f; k.stubble = 0.7f; k.browAngle = 1.5f; k.age = 0.4f; }},
    {0.16f, Face::Long,   Hair::Slick,     kBlack,      Beard::Moustache, Outfit::Robe,   0xa01824, 0xffcc30, kEyeDark,      Mouth::Closed, 0, kGlowRed, [](Look& k) { k.hairline = Hairline::Receding; k.lid = 0.45f; k.age = 0.5f; }},
    {0.04f, Face::Square, Hair::Crop,      kGinger,     Beard::Stubble,   Outfit::Bare,   0, 0,                   kEyeLightBlue, Mouth::Smirk,  kFreckles, kGlowBlue, [](Look& k) { k.hairlineY = -40; k.stubble = 0.5f; }},
    {0.20f, Face::Oval,   Hair::Spiky,     kBlond,      Beard::None,      Outfit::Gloves, 0x2a4ac8, 0xf4f4f4, kEyeGreen,     Mouth::Teeth,  0, kGlowGold, none},
    {0.24f, Face::Long,   Hair::Long,      kBrown,      Beard::Full,      Outfit::Bare,   0, 0,                   kEyeHazel,     Mouth::Closed, kChain | kHeadband, kGlowWarm, [](Look& k) { k.gear = 0xc0202c; }},
    {0.12f, Face::Square, Hair::Shaved,    kBrown,      Beard::None,      Outfit::Gloves, 0x24242a, 0xffcc30, kEyeGrey,      Mouth::Grim,   kBrowScar, kGlowRed, [](Look& k) { k.browAngle = 2.0f; k.lid = 0.35f; }},
    {0.30f, Face::Oval,   Hair::SidePart,  kLightBrown, Beard::Stubble,   Outfit::Robe,   0x1a3a9a, 0xf0f0f0, kEyeBrown,     Mouth::Smirk,  0, kGlowBlue, [](Look& k) { k.stubble = 0.35f; }},
    {0.36f, Face::Wedge,  Hair::Fringe,    kBlack,      Beard::None,      Outfit::Gloves, 0xd8a020, 0x202020, kEyeDark,      Mouth::Closed, 0, kGlowViolet, none},
    {0.40f, Face::Heavy,  Hair::Horseshoe, kDarkBrown,  Beard::Moustache, Outfit::Towel,  0xb81c28, 0xf4f4f4, kEyeBrown,     Mouth::Closed, kNoseTape, kGlowWarm, [](Look& k) { k.lean = 0.6f; k.lid = 0.5f; k.age = 0.45f; }},
    {0.42f, Face::Square, Hair::Curly,     kBlack,      Beard::Goatee,    Outfit::Bare,   0, 0,                   kEyeDark,      Mouth::Closed, kCheekScar, kGlowRed, none},
    {0.18f, Face::Wedge,  Hair::Mohawk,    kPlatinum,   Beard::Stubble,   Outfit::Gloves, 0xc0202c, 0x202020, kEyeBlue,      Mouth::Smirk,  kEarring, kGlowBlue, [](Look& k) { k.stubble = 0.45f; }},
    {0.46f, Face::Long,   Hair::Slick,     kBlack,      Beard::Stubble,   Outfit::Robe,   0x222226, 0xffcc30, kEyeDark,      Mouth::Closed, 0, kGlowGold, [](Look& k) { k.stubble = 0.85f; k.lid = 0.6f; k.age = 0.3f; }},
    {0.28f, Face::Round,  Hair::Crop,      kAuburn,     Beard::ChinStrap, Outfit::Towel,  0x2a4ac8, 0xf4f4f4, kEyeGreen,     Mouth::Closed, 0, kGlowViolet, [](Look& k) { k.hairline = Hairline::Receding; }},
    {0.50f, Face::Heavy,  Hair::Shaved,    kBlack,      Beard::Full,      Outfit::Gloves, 0x1a8a3a, 0xf4f4f4, kEyeBrown,     Mouth::Closed, 0, kGlowGold, [](Look& k) { k.browThick = 3.8f; }},
    {0.22f, Face::Square, Hair::Crop,      kLightBrown, Beard::Stubble,   Outfit::Bare,   0, 0,                   kEyeBlue,      Mouth::Grim,   kNoseTape | kSwollenEye, kGlowRed, [](Look& k) { k.stubble = 0.45f; k.broken = 3.0f; }},
    {0.55f, Face::Square, Hair::Crop,      kBlack,      Beard::Moustache, Outfit::Gloves, 0xeeeeee, 0xc0202c, kEyeDark,      Mouth::Closed, 0, kGlowBlue, [](Look& k) { k.hairline = Hairline::Peak; }},
    {0.33f, Face::Round,  Hair::Curly,     kLightBrown, Beard::Sideburns, Outfit::Robe,   0x188040, 0xffcc30, kEyeHazel,     Mouth::Smile,  0, kGlowWarm, [](Look& k) { k.stubble = 0.5f; }},
    {0.60f, Face::Heavy,  Hair::Bald,      kBlack,      Beard::Goatee,    Outfit::Towel,  0xd8a020, 0x202020, kEyeDark,      Mouth::Closed, kEarring, kGlowBlue, none},
    {0.38f, Face::Square, Hair::SidePart,  kChestnut,   Beard::Stubble,   Outfit::Gloves, 0x2a4ac8, 0xffcc30, kEyeBrown,     Mouth::Smirk,  0, kGlowGold, [](Look& k) { k.browThick = 4.2f; k.browArch = 0.6f; k.stubble = 0.55f; }},
    {0.62f, Face::Wedge,  Hair::Spiky,     kBlack,      Beard::Stubble,   Outfit::Bare,   0, 0,                   kEyeDark,      Mouth::Smirk,  kChain, kGlowViolet, [](Look& k) { k.stubble = 0.5f; }},
    {0.14f, Face::Square, Hair::Crop,      kDirtyBlond, Beard::Horseshoe, Outfit::Robe,   0xb01824, 0xf0f0f0, kEyeGrey,      Mouth::Grim,   kChinScar, kGlowRed, [](Look& k) { k.hairline = Hairline::Receding; k.lean = 0.75f; k.age = 0.45f; }},
    {0.66f, Face::Long,   Hair::Mohawk,    kBlack,      Beard::None,      Outfit::Gloves, 0x24242a, 0xc0202c, kEyeBrown,     Mouth::Closed, 0, kGlowWarm, none},
    {0.48f, Face::Round,  Hair::Slick,     kDirtyBlond, Beard::Sideburns, Outfit::Gloves, 0xc0202c, 0xffcc30, kEyeHazel,     Mouth::Guard,  0, kGlowBlue, [](Look& k) { k.gear = 0x2a5ad8; k.gearTrim = 0xf4f4f4; }},
    {0.68f, Face::Oval,   Hair::Dreads,    kDarkBrown,  Beard::None,      Outfit::Bare,   0, 0,                   kEyeBrown,     Mouth::Closed, 0, kGlowGold, none},
    {0.26f, Face::Heavy,  Hair::Shaved,    kBlack,      Beard::Full,      Outfit::Towel,  0x8a8e9a, 0xf4f4f4, kEyeBrown,     Mouth::Grim,   kCauliflower, kGlowViolet, none},
    {0.64f, Face::Round,  Hair::Afro,      kDarkBrown,  Beard::None,      Outfit::Robe,   0xd8a020, 0x202020, kEyeDark,      Mouth::Smile,  0, kGlowRed, none},
    {0.70f, Face::Square, Hair::Crop,      kBlack,      Beard::Stubble,   Outfit::Gloves, 0x2a4ac8, 0xffcc30, kEyeDark,      Mouth::Grim,   kChinScar | kLipScar, kGlowBlue, [](Look& k) { k.stubble = 0.35f; }},
    // 29..38: dark skin.
    {0.80f, Face::Oval,   Hair::Shaved,    kBlack,      Beard::Goatee,    Outfit::Gloves, 0xc0202c, 0xf4f4f4, kEyeDark,      Mouth::Teeth,  0, kGlowGold, none},
    {0.86f, Face::Long,   Hair::HighTop,   kBlack,      Beard::None,      Outfit::Bare,   0, 0,                   kEyeDark,      Mouth::Closed, kChain, kGlowViolet, none},
    {0.92f, Face::Heavy,  Hair::Bald,      kBlack,      Beard::Full,      Outfit::Towel,  0xeeeeea, 0x2a4ac8, kEyeDark,      Mouth::Closed, 0, kGlowWarm, [](Look& k) { k.browThick = 3.8f; k.browAngle = 1.5f; k.age = 0.5f; }},
    {0.82f, Face::Wedge,  Hair::Cornrows,  kBlack,      Beard::Stubble,   Outfit::Robe,   0x1a3a9a, 0xffcc30, kEyeBrown,     Mouth::Smirk,  0, kGlowBlue, [](Look& k) { k.stubble = 0.6f; }},
    {0.96f, Face::Square, Hair::Shaved,    kBlack,      Beard::Horseshoe, Outfit::Gloves, 0xd8a020, 0x202020, kEyeDark,      Mouth::Closed, 0, kGlowRed, none},
    {0.88f, Face::Oval,   Hair::Dreads,    kBlack,      Beard::Goatee,    Outfit::Gloves, 0x1a8a3a, 0xffcc30, kEyeDark,      Mouth::Closed, 0, kGlowWarm, none},
    {0.78f, Face::Round,  Hair::Afro,      kBlack,      Beard::Sideburns, Outfit::Bare,   0, 0,                   kEyeBrown,     Mouth::Smile,  0, kGlowBlue, none},
    {1.00f, Face::Heavy,  Hair::Bald,      kBlack,      Beard::None,      Outfit::Gloves, 0x24242a, 0xffcc30, kEyeDark,      Mouth::Grim,   kBrowScar, kGlowRed, [](Look& k) { k.broken = -4.5f; k.browAngle = 2.2f; k.lid = 0.4f; }},
    {0.84f, Face::Long,   Hair::Curly,     kBlond,      Beard::ChinStrap, Outfit::Robe,   0xeeeeee, 0xc0202c, kEyeBrown,     Mouth::Closed, kEarring, kGlowGold, none},
    {0.90f, Face::Square, Hair::Shaved,    kBlack,      Beard::Full,      Outfit::Towel,  0xb81c28, 0xf4f4f4, kEyeDark,      Mouth::Closed, 0, kGlowViolet, [](Look& k) { k.lean = 0.7f; k.lid = 0.5f; k.age = 0.4f; }},
};
// clang-format on

// −1 .. 1 from the picture number and a field number.
float jitter(int n, int field) { return hashNoise(n, field, 0x90e7) * 2 - 1; }

// Builds the Look in layers, where a later layer wins: the row's values, the face shape, the
// hashed measures, the shift shared by all fighters, the row's tweak, and last the limits on age.
// n must lie in 1..kCount, because it indexes the table unchecked.
Look lookOf(int n) {
    const Entry& e = kEntries[n - 1];
    Look k;
    // The product wraps in 32 bits, then the remainder plus 1 keeps the seed in 1..100003, so it
    // is never 0. For n = 1, 2654435761 % 100003 is 56132 and the seed is 56133.
    k.seed = static_cast<uint32_t>(n) * 2654435761U % 100003U + 1;
    k.skin = e.skin;
    k.hair = e.hair;
    k.hairColour = e.hairColour;
    k.beard = e.beard;
    // Only a starting strength for this beard style; many stubble rows replace it in their tweak,
    // such as 0.35 for picture 8.
    if (e.beard == Beard::Stubble) k.stubble = 0.6f;
    k.outfit = e.outfit;
    k.gear = e.gear;
    k.gearTrim = e.trim;
    k.iris = e.iris;
    k.mouth = e.mouth;
    k.marks = e.marks;
    k.glow = e.glow;
    switch (e.face) {
        // Oval is the shape that Look's own defaults describe. The other cases set just the
        // measures that differ from it, so changing a default also moves each case that doesn't
        // mention it.
        case Face::Oval: break;
        // These are centres, not final sizes. A Square jaw of 49.5 gets up to 2 either way from
        // the hash and 2.5 from the fighter's shift, ending between 50 and 54.
        case Face::Square: k.headW = 51; k.cheekW = 52; k.jawW = 49.5f; k.chinW = 23; k.chinY = 71; k.jawY = 44; k.lean = 0.4f; break;
        case Face::Round: k.headW = 52; k.cheekW = 55; k.jawW = 44; k.chinW = 18; k.chinY = 67; k.jawY = 38; k.lean = 0.1f; break;
        case Face::Long: k.headW = 45; k.cheekW = 46; k.jawW = 40; k.chinW = 15; k.chinY = 81; k.jawY = 46; k.crownY = -74; k.lean = 0.7f; break;
        case Face::Wedge: k.headW = 50; k.cheekW = 53; k.jawW = 37; k.chinW = 12; k.chinY = 74; k.jawY = 39; k.lean = 0.85f; break;
        case Face::Heavy: k.headW = 53; k.cheekW = 55; k.jawW = 51; k.chinW = 23; k.chinY = 72; k.jawY = 46; k.neckW = 40; k.shoulders = 1.06f; k.lean = 0.3f; break;
    }
    // The finer measures.
    k.headW += jitter(n, 1) * 1.5f;
    // Added rather than assigned, so the face shape chosen above survives. The second argument of
    // jitter is a separate number for each measure, 1 to 27; using one twice would make two
    // measures rise and fall together.
    k.cheekW += jitter(n, 2) * 1.5f;
    k.jawW += jitter(n, 3) * 2.0f;
    k.chinW += jitter(n, 4) * 2.0f;
    k.chinY += jitter(n, 5) * 2.0f;
    // From here most measures are assigned outright, which discards whatever Look or the switch
    // put there. A face shape that needs its own eye, brow, nose or mouth measure can't set it in
    // the switch; it would have to be applied after this block.
    k.eyeGap = 21.5f + jitter(n, 6) * 1.8f;
    k.eyeSize = 0.96f + jitter(n, 7) * 0.08f;
    k.lid = 0.42f + jitter(n, 8) * 0.12f;
    k.eyeTilt = jitter(n, 9) * 1.2f;
    k.gaze = jitter(n, 10) * 0.6f;
    k.browY = -11.5f + jitter(n, 11) * 1.5f;
    k.browThick = 3.6f + jitter(n, 12) * 0.8f;
    k.browAngle = 0.6f + jitter(n, 13) * 0.8f;
    k.browArch = 1.1f + jitter(n, 14) * 0.8f;
    // The threshold of 0.75 separates pictures 29 to 38, whose skin starts at 0.78, from the rest,
    // which end at 0.70. The lip heights below use the same test, so a new row with a tone near it
    // changes three measures at once.
    k.noseW = 11.0f + jitter(n, 15) * 2.4f + (e.skin > 0.75f ? 2.0f : 0.0f);
    k.noseY = 30.0f + jitter(n, 16) * 2.5f;
    k.bridgeW = 4.0f + jitter(n, 17) * 0.8f;
    k.noseTip = 1.0f + jitter(n, 18) * 0.15f;
    k.mouthW = 17.0f + jitter(n, 19) * 2.5f;
    // Measured from the nose, so noseY must already be final. With noseY in 27.5..32.5 the mouth
    // lands 13 to 16 below it, and the two can't drift into each other.
    k.mouthY = k.noseY + 14.5f + jitter(n, 20) * 1.5f;
    k.lipU = 3.4f + jitter(n, 21) * 0.6f + (e.skin > 0.75f ? 0.8f : 0.0f);
    k.lipL = 4.6f + jitter(n, 22) * 0.8f + (e.skin > 0.75f ? 1.0f : 0.0f);
    k.earSize = 1.0f + jitter(n, 23) * 0.08f;
    // A tweak that sets the hairline replaces this value completely: picture 4 gets exactly -40,
    // whatever its hash gives.
    k.hairlineY = -42 + jitter(n, 24) * 3.0f;
    k.tilt = jitter(n, 25) * 2.5f;
    k.headX = jitter(n, 26) * 3.0f;
    // Added because the Heavy face has already widened the neck to 40; assigning here would lose
    // that.
    k.neckW += jitter(n, 27) * 2.0f;
    // Grown men who fight for a living: a fighter's thick neck and jaw, a heavier brow and nose than
    // a boy's, the first lines of a face that has taken punches, and never an old man's.
    k.neckW += 7;
    // This shift applies to all face shapes alike, so they keep their differences from one
    // another.
    k.jawW += 2.5f;
    k.chinW += 1.5f;
    k.browThick += 0.4f;
    k.noseW += 1.0f;
    k.noseTip += 0.08f;
    k.stubble = std::max(k.stubble, 0.25f);  // a shaved face still shows the beard's shadow
    // Runs after the hashed measures and the shared shift, so a number in a tweak is final:
    // browThick = 3.8f means 3.8, without the 0.4 added above. It also comes after the stubble
    // floor, which a tweak below 0.25 would undercut.
    e.tweak(k);
    // Comes last so that it binds tweaks too. Pictures 3 and 31 ask for an age of 0.5 and get
    // 0.45.
    k.age = std::clamp(k.age, 0.2f, 0.45f);
    return k;
}

}  // namespace

// Builds the list once, on the first call, and hands out the same vector afterwards. The reference
// stays valid until the program's statics are destroyed, so callers may hold on to a Look in it.
const std::vector<Look>& looks() {
    static const std::vector<Look> all = [] {
        std::vector<Look> v;
        // Pushed in number order, which is what lets addPortraits find picture n at index n - 1.
        for (int n = 1; n <= kCount; ++n) v.push_back(lookOf(n));
        return v;
    }();
    return all;
}

// Paints back to front on one canvas: each step covers what earlier ones left, so the order of the
// calls decides what hides what.
Canvas paintPortrait(const Look& look) {
    Canvas canvas(kSize, kSize);
    // The sketch holds references to the canvas and the look, not copies. Both have to outlive it,
    // and the steps' work shows up directly in the canvas returned below.
    Sketch s(canvas, look);
    paintBackground(s);
    paintBody(s);
    // Sits between body and head so that long hair falls over the shoulders yet stays behind the
    // face.
    paintHairBehind(s);
    paintHead(s);
    // Needs the skin and mouth underneath it, so it can't move ahead of paintHead.
    paintBeard(s);
    paintHair(s);
    paintFront(s);
    // Has to be last: the rim light works from the figure gathered by the steps before it, and the
    // vignette and grain belong over the whole picture.
    paintFinish(s);
    return canvas;
}

}  // namespace artgen::portrait

namespace artgen {

// Registers the portraits without painting them; the work happens when a catalogue entry's
// callback is run.
void addPortraits(Catalog& catalog) {
    for (int n = 1; n <= portrait::kCount; ++n) {
        // A name such as gfx/boxer01.jpg takes 15 characters and the terminator. snprintf would
        // cut a longer one to fit the array rather than overrun it.
        char name[32];
        std::snprintf(name, sizeof name, "gfx/boxer%02d.jpg", n);
        // n is captured by value because the callback runs after the loop variable is gone. For
        // boxer07 it reads looks()[6], which came from the seventh table row. The Context goes
        // unused, as a portrait carries no words to translate.
        catalog.push_back({name, [n](const Context&) { return portrait::paintPortrait(portrait::looks()[static_cast<size_t>(n - 1)]); }, 88});
    }
}

}  // namespace artgen
