#include "shell/overlays.h"

#include "platform/format.h"
#include "platform/graphic.h"
#include "shell/resources.h"
#include "shell/state.h"
#include "shell/texts.h"
#include "world/records.h"

namespace shell {
namespace {

using world::career;

constexpr TutorialStep kTutorial[kTutorialSteps] = {
    {3, 470, "QUICKSTART TUTORIAL", 525, 485, 705, 4,
     "This is a brief tutorial, you can follow it now or press F1 to quit. In future, if you want to "
     "see this tutorial again, simply press F1 while you are in this screen.\n \nNow click on the "
     "TRAINING Button on the left to set the training schedule for the current boxer."},
    {3, 470, "TRAIN YOUR BOXERS", 525, 485, 705, 4,
     "You have 25 training points to distribute for each boxer. Each training type has different "
     "effects. If you don't train your boxers, their skills will slowly go down.\nOnce assigned, "
     "training points remain set and you can come in this screen again only if you want to change "
     "the training distribution.\nWhen done click on Finances Screen."},
    {5, 470, "FINANCES", 525, 485, 705, 4,
     "The equipment that your boxers have at their disposal will greatly influence their progresses. "
     "If you have enough money is always a good idea to invest in a better one. But be careful not to "
     "spend too much! \nNow click on right arrow in top-left corner to learn about Sponsors."},
    {5, 470, "FINANCES", 525, 485, 705, 4,
     "You must always keep an eye on money. If your bank account goes in red, the game ends. To "
     "prevent this, you can look at the various offers from sponsors. \nDepending on your boxers "
     "charisma, you can get offers here and earn a bit of money.\nNow head to Rankings Screen."},
    {6, 70, "RANKINGS SCREEN", 125, 85, 305, 0,
     "Here you can do 2 things: see the rankings of the 17 different weight categories, and also "
     "arrange a new fight. To browse the categories now, click on the arrows in the top-left part of "
     "screen. You can change the currently displayed page using the arrows on bottom-right.\nWhen "
     "done, click on the left/right arrow under Select one of your boxers text to automatically "
     "center the ranking display to one of your boxers."},
    {6, 70, "RANKINGS SCREEN", 125, 85, 305, 0,
     "The red flashing name is one of your boxers. Click on any blue name to challenge that boxer. The "
     "rank difference of the 2 boxers must be 5 positions maximum. Once you click on a name, you'll "
     "see the opponent statistics in this part of the screen (this tutorial windows will close).\n"
     "After that, choose a date and click on OK button and the tutorial will show you the last "
     "steps. "},
    {0, 0, "", 0, 0, 0, 0, ""},  // waiting for the fight to be arranged: nothing is shown
    {6, 470, "FIGHT SET!", 525, 485, 705, 4,
     "Very good, now you have scheduled a fight on the date shown in the left part of the screen. At "
     "this point you can choose to arrange more fights with your other boxers, or go directly to the "
     "Next Month screen to play this fight. Go in Next Month screen now to finish the tutorial."},
    {11, 470, "FINAL STEP", 525, 485, 705, 0,
     "In this screen you can advance time by one month, but if you have a fight scheduled you need "
     "first to play it. To do that you have 2 options: click on the Eye icon to play the match "
     "interactively, or the Monitor icon to play it instantly.\nThis quick tutorial has ended, you "
     "now know the basics of the game, but remember that there are many other options and tricks "
     "that need to be discovered!\nClick any button to end tutorial."},
};

// The news of the month: the first and last text of each event type's lines.
constexpr int kEventLines[11][2] = {{0, -1},  {1, 3},   {4, 6},   {7, 9},   {10, 13}, {14, 16},
                                    {17, 19}, {20, 23}, {24, 27}, {28, 30}, {31, 33}};

const char* monthName() {
    const int month = career.month >= 0 && career.month < 12 ? career.month : 0;
    return texts.monthAbbrev[month];
}

}  // namespace

const TutorialStep& tutorialStep(int step) {
    return kTutorial[step >= 0 && step < kTutorialSteps ? step : 6];
}

void advanceTutorial(int from, int to) {
    if (state.tutorialOn && state.tutorialStep == from) state.tutorialStep = static_cast<int16_t>(to);
}

void drawEventBox() {
    const platform::BitmapFont& f = font();
    drawSlotFrame(21, 272, 172, 1);
    f.textCentered(platform::formatText("%s %d", {monthName(), static_cast<int>(career.year)}), 0, 800,
                   305);
    f.textCentered(text(0), 0, 800, 330);
    const int type = world::process.pendingEvent;
    if (type < 1 || type > 10) return;
    int y = 350;
    for (int n = kEventLines[type][0]; n <= kEventLines[type][1]; ++n, y += 15)
        f.textCentered(text(n), 0, 800, y);
}

void drawManagerPanel() {
    const platform::BitmapFont& f = font();
    drawSlotTransformed(6, 0, 1015, 375, 1024, 229, 318, 0.6f);
    drawSlotTransformed(6, 1000, 0, 1005, 110, 599, 210, 0.6f);
    drawSlotOpaque(6, 453, 841, 828, 959, 224, 205);
    drawSlotOpaque(6, 328, 712, 339, 724, 584, 208);
    for (int i = 0; i < 5; ++i) drawSlotTransformed(6, 459, 815, 565, 831, 230, 229 + 18 * i, 0.7f);
    f.textCentered(text(34), 235, 585, 209);

    const world::Manager& m = career.manager;
    const int16_t skills[5] = {m.skillTraining, m.skillInsight, m.skillPersuasion, m.skillDealing,
                               m.skillE};
    const int rowY[5] = {229, 247, 266, 284, 302};
    const int labelY[5] = {231, 249, 267, 285, 303};
    for (int i = 0; i < 5; ++i) {
        for (int k = 0; k < skills[i]; ++k) drawSlotFrame(3, 337 + 12 * k, rowY[i], 2);
        f.textCentered(text(35 + i), 235, 330, labelY[i]);
    }
}

void drawTutorial() {
    if (world::process.pendingMessage != 0) return;
    const TutorialStep& step = tutorialStep(state.tutorialStep);
    if (step.screen == 0 || step.screen != state.screenState) return;
    drawSlotFrame(24, static_cast<float>(step.panelX), 235, 1);
    platform::setColor(0, 0, 0, 1);
    font().textLeft(step.title, step.titleX, 257);
    font().textWrapped(step.body, step.bodyX1, step.bodyX2, 290, 2, 0, step.lineGap);
    platform::setColor(1, 1, 1, 1);
}

}  // namespace shell
