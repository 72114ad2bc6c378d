#include "SoundPlayer.h"

#include "Sound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer::~SoundPlayer() = default;

namespace {
SoundPlayer *replacement = nullptr;
}

SoundPlayer &SoundPlayer::current()
{
    if (replacement)
        return *replacement;
    // Never destroyed: its sound effects must not outlive the application
    // object, which goes before static objects do.
    static EffectSoundPlayer *own = new EffectSoundPlayer;
    return *own;
}

void SoundPlayer::setCurrent(SoundPlayer *player)
{
    replacement = player;
}

EffectSoundPlayer::EffectSoundPlayer() = default;
EffectSoundPlayer::~EffectSoundPlayer() = default;

void EffectSoundPlayer::play(const Sound &sound)
{
    // QSoundEffect reports nothing for a missing file, so look first.
    if (!QFileInfo(sound.path()).isFile())
        return;
    auto &effect = m_effects[sound.path()];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(sound.path()));
    }
    effect->stop();
    effect->play();
}
