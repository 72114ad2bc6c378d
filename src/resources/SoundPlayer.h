#pragma once
// Plays catalogue sounds. The program uses EffectSoundPlayer; tests put a
// recording fake in its place so they never touch a sound device.
#include <QString>

#include <map>
#include <memory>

class QSoundEffect;
class Sound;

class SoundPlayer {
public:
    virtual ~SoundPlayer();
    virtual void play(const Sound &sound) = 0;

    // The player in use: an EffectSoundPlayer, made on first use, unless
    // replaced.
    static SoundPlayer &current();
    // Replaces the player in use; nullptr puts the program's own back. The
    // caller keeps ownership.
    static void setCurrent(SoundPlayer *player);
};

// Plays through QSoundEffect, one effect per file, made on first play and
// kept, so a note played again starts at once.
class EffectSoundPlayer : public SoundPlayer {
public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;
    void play(const Sound &sound) override;

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
};
