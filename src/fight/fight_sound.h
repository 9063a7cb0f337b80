#pragma once
// The sounds of a bout. The simulation knows them by name only; the shell connects these hooks to its
// sound table. Unset hooks are silent, which is how tests and tools run.
namespace fight {

enum class FightSound { Crowd, Fall, Hit1, Hit2, Hit3, Miss1, Miss2, Bell };

// Plays a sound from its start.
inline void (*soundHook)(FightSound sound) = nullptr;
// Sets a sound's volume in percent (the crowd is turned down after its random cheers).
inline void (*volumeHook)(FightSound sound, int percent) = nullptr;

inline void play(FightSound sound) {
    if (soundHook) soundHook(sound);
}
inline void setVolume(FightSound sound, int percent) {
    if (volumeHook) volumeHook(sound, percent);
}

}  // namespace fight
