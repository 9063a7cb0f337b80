#include "app/tool/career_run.h"

#include "career/career_start.h"
#include "career/fight_night.h"
#include "shell/resources.h"
#include "world/message_codes.h"
#include "world/records.h"

namespace tool {

std::vector<Press> playCareer(bool quickStart, int advances) {
    std::vector<Press> presses;
    if (quickStart) career::quickStart();
    // Entering the calendar lists the due fights; the list stays as it is while the screen is up.
    career::listDueFights();
    auto& process = world::process;
    for (int k = 0; k < advances; ++k) {
        Press p;
        p.advanced = career::pressAdvance();
        p.message = process.pendingMessage > 0 ? process.pendingMessage : 0;
        p.event = process.pendingEvent;
        p.endsCareer = process.returnToMainMenu;
        presses.push_back(p);
        // Clicks close the news box, then the message.
        process.pendingEvent = 0;
        process.pendingMessage = msg::kNone;
        if (p.endsCareer) break;
    }
    // A month's random event loads its picture; the tool lets it go before the program's end takes
    // the backend the picture belongs to.
    shell::freeAllPictures();
    return presses;
}

void writeCareerRun(Json& j, bool quickStart, int advances, const std::vector<Press>& presses) {
    j.beginObject("run");
    j.number("quickStart", quickStart ? 1 : 0);
    j.number("advances", advances);
    j.beginArray("presses");
    for (const Press& p : presses) {
        j.beginObject();
        j.number("advanced", p.advanced ? 1 : 0);
        j.number("message", p.message);
        j.number("event", p.event);
        j.number("endsCareer", p.endsCareer ? 1 : 0);
        j.endObject();
    }
    j.endArray();
    j.endObject();
}

}  // namespace tool
