#pragma once
// Every stored field of the records, reserved bytes included, as JSON members (the world and
// save-dump commands both print them).
#include "app/tool/json.h"
#include "world/records.h"

namespace tool {

// The manager's named fields; the reserved blocks around them are the caller's choice.
inline void managerFields(Json& j, const world::Manager& m) {
    j.number("age", m.age);
    j.number("reputation", m.reputation);
    j.numbers("stable", m.stable);
    j.number("nation", m.nation);
    j.number("skillTraining", m.skillTraining);
    j.number("skillInsight", m.skillInsight);
    j.number("skillPersuasion", m.skillPersuasion);
    j.number("skillDealing", m.skillDealing);
    j.number("skillE", m.skillE);
    j.number("careerWins", m.careerWins);
    j.number("careerDraws", m.careerDraws);
    j.number("careerLosses", m.careerLosses);
    j.number("titlesWon", m.titlesWon);
    j.number("titlesLost", m.titlesLost);
}

inline void boxerFields(Json& j, const world::Boxer& b) {
    j.number("selfIndex", b.selfIndex);
    j.number("firstName", b.firstName);
    j.number("surname", b.surname);
    j.number("age", b.age);
    j.number("height", b.height);
    j.number("weight", b.weight);
    j.number("owner", b.owner);
    j.number("nation", b.nation);
    j.number("descriptor", b.descriptor);
    j.number("wins", b.wins);
    j.number("draws", b.draws);
    j.number("losses", b.losses);
    j.number("koWins", b.koWins);
    j.number("portrait", b.portrait);
    j.number("stance", b.stance);
    j.number("reserved31", b.reserved31);
    j.numbers("skill", b.skill);
    j.numbers("potential", b.potential);
    j.number("category", b.category);
    j.number("rank", b.rank);
    j.number("value", b.value);
    j.number("contractMonths", b.contractMonths);
    j.number("purseShare", b.purseShare);
    j.number("fitness", b.fitness);
    j.number("morale", b.morale);
    j.number("retiring", b.retiring);
    j.numbers("reserved89", b.reserved89);
}

inline void fightFields(Json& j, const world::Fight& f) {
    j.number("boxerA", f.boxerA);
    j.number("boxerB", f.boxerB);
    j.number("fightMonth", f.fightMonth);
    j.number("fightYear", f.fightYear);
    j.number("winner", f.winner);
    j.number("koRound", f.koRound);
    j.number("tkoRound", f.tkoRound);
    j.number("unanimous", f.unanimous);
    j.number("reserved15", f.reserved15);
    j.number("pointsA", f.pointsA);
    j.number("pointsB", f.pointsB);
    j.number("purse", f.purse);
    j.number("rounds", f.rounds);
}

}  // namespace tool
