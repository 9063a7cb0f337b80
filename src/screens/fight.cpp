// Until its contents are built, the fight screen holds only its help lines.
#include "screens/fight.h"


namespace screens {
namespace {

using shell::Help;

// The fight's help sits on the right, centred in 500..800, beside the ring.
constexpr Help kHelp[] = {
    Help::hovered(1, 1, {{252, 510}, {253, 530}}).centred(500, 800),
    Help::hovered(2, 2, {{252, 510}, {254, 530}}).centred(500, 800),
    Help::hovered(3, 3, {{252, 510}, {255, 530}}).centred(500, 800),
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

const shell::ScreenEntry kFightScreen{nullptr, nullptr, nullptr, kHelp};

}  // namespace screens
