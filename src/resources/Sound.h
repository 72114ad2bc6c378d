#pragma once
// A note sound of the catalogue: a WAV file checked once, when it loads, to be
// one a player can open. It holds no audio device; playing goes through a
// SoundPlayer.
#include <QString>

#include <memory>

class Sound {
public:
    // The WAV format tags a player takes.
    enum Format : quint16 { Pcm = 1, Float = 3, Extensible = 0xFFFE };

    // The sound of the file at path, or null when the file cannot be read as
    // a WAV file (missing, not RIFF/WAVE, no "fmt " or "data" chunk, an
    // unknown format).
    static std::unique_ptr<Sound> load(const QString &path);

    const QString &path() const { return m_path; }
    quint16 format() const { return m_format; }
    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    int bitsPerSample() const { return m_bitsPerSample; }
    // The audio bytes present in the file (a "data" chunk that claims more
    // than the file holds counts only what is there).
    qint64 dataBytes() const { return m_dataBytes; }

private:
    Sound() = default;
    QString m_path;
    quint16 m_format = 0;
    int m_channels = 0;
    int m_sampleRate = 0;
    int m_bitsPerSample = 0;
    qint64 m_dataBytes = 0;
};
