#pragma once
#include <cstdint>
#include <vector>

#include "canvas.h"

// The boxers' portraits, gfx/boxer01.jpg .. boxer38.jpg: 256 by 256, head and shoulders over the
// career screens' navy ground with a spotlight, drawn in the portrait frame of the boxers screen at
// (45, 110) with the name strip over their bottom 17 rows. World generation gives pictures 29..38 to the
// nations of dark-skinned boxers, so those ten are drawn with dark skin, 1..28 light to olive to brown.
//
// Each portrait is one Look: a set of parameters for one painter. The painter works in a head frame:
// origin between the eyes, x to the right, y down, about one canvas pixel per unit; the crown sits near
// y −70 and the chin near y +72.
namespace artgen::portrait {

inline constexpr int kSize = 256;
inline constexpr int kCount = 38;

enum class Hair {
    Bald,
    Shaved,     // a few days' growth: the scalp shows through
    Crop,       // short, even
    Curly,      // short tight curls
    Afro,
    HighTop,    // tall flat top, faded sides
    Cornrows,
    Dreads,
    Slick,      // combed back and shining
    SidePart,
    Mohawk,
    Spiky,
    Long,       // to the shoulders
    Fringe,     // falling on the forehead
    Horseshoe,  // bald crown, hair left on the sides
};

enum class Hairline { Straight, Rounded, Receding, Peak };

enum class Beard { None, Stubble, Moustache, Goatee, Full, ChinStrap, Horseshoe, Sideburns };

enum class Mouth { Closed, Grim, Smile, Smirk, Teeth, Guard };

enum class Outfit { Bare, Gloves, Towel, Robe };

// Marks and extras, combined as bits.
enum Mark : uint32_t {
    kBrowScar = 1u << 0,
    kCheekScar = 1u << 1,
    kCauliflower = 1u << 2,  // a thickened left ear
    kNoseTape = 1u << 3,
    kSwollenEye = 1u << 4,   // the left eye bruised and puffed
    kLipScar = 1u << 5,
    kChinCleft = 1u << 6,
    kFreckles = 1u << 7,
    kEarring = 1u << 8,
    kPlaster = 1u << 9,      // over the right brow
    kChain = 1u << 10,       // a gold chain on a bare neck
    kChinScar = 1u << 11,
    kHeadband = 1u << 12,
};

struct Look {
    float skin = 0.3f;  // 0 fair .. 1 deepest
    Hair hair = Hair::Crop;
    uint32_t hairColour = 0x2a1a10;
    Hairline hairline = Hairline::Straight;
    float hairlineY = -42;  // middle of the forehead's top edge
    Beard beard = Beard::None;
    float stubble = 0;      // 0..1, over the whole beard area (also under a beard)

    // Head shape: half widths and heights in the head frame.
    float headW = 50;   // skull at its widest
    float cheekW = 50;  // cheekbones
    float jawW = 41.5f; // jaw angle
    float jawY = 42;
    float chinW = 16.5f;
    float chinY = 72;
    float crownY = -70;
    float lean = 0.5f;  // 0 full cheeks .. 1 hollow cheeks and sharp bones
    float age = 0;      // 0 young .. 1 lined

    // Eyes: centres at (±eyeGap, 0).
    float eyeGap = 22;
    float eyeSize = 1;
    float lid = 0.2f;   // 0 wide open .. 1 heavy lidded
    float eyeTilt = 0;  // outer corners up (+) or down (−), in units
    uint32_t iris = 0x5a3a22;
    float gaze = 0;     // −1 .. 1, looking left .. right

    float browY = -13;
    float browThick = 3;
    float browAngle = 0;  // + lowers the inner ends (a frown)
    float browArch = 1.5f;

    float noseW = 11;    // half width over the nostril wings
    float noseY = 30;    // bottom of the nose
    float bridgeW = 4;
    float broken = 0;    // sideways bend of a broken bridge, in units
    float noseTip = 1;   // size of the tip

    float mouthW = 17;
    float mouthY = 46;
    float lipU = 3;
    float lipL = 4;
    Mouth mouth = Mouth::Closed;

    float earSize = 1;
    uint32_t marks = 0;

    Outfit outfit = Outfit::Bare;
    uint32_t gear = 0xc0202c;      // gloves, towel or robe
    uint32_t gearTrim = 0xffcc30;  // cuff, stripe or lapel trim

    float neckW = 36;       // half width of the neck
    float shoulders = 1.0f; // breadth of the shoulders
    float tilt = 0;         // head tilt in degrees, clockwise
    float headX = 0;        // head offset from the middle of the picture
    uint32_t glow = 0x6f8cff;  // the spotlight behind the head
    uint32_t seed = 1;
};

// The 38 looks, picture 1 first.
const std::vector<Look>& looks();

// Paints one portrait, 256 by 256, opaque.
Canvas paintPortrait(const Look& look);

}  // namespace artgen::portrait
