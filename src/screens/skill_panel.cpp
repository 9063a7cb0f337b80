/*
 * Writes texts 67 to 73 in two columns, three rows each at x 55 and x 240, with the seventh alone
 * below the left column.
 */
#include "screens/skill_panel.h"

#include "shell/resources.h"
#include "shell/texts.h"

namespace screens {

void drawSkillNames() {
    const platform::BitmapFont& f = shell::font();
    f.textLeft(shell::text(67), 55, 403);
    f.textLeft(shell::text(68), 55, 426);
    f.textLeft(shell::text(69), 55, 449);
    f.textLeft(shell::text(70), 240, 403);
    f.textLeft(shell::text(71), 240, 426);
    f.textLeft(shell::text(72), 240, 449);
    f.textLeft(shell::text(73), 55, 472);
}

}  // namespace screens
