/*
 * Reads a WAV file's RIFF header and then walks its chunks to fill a Sound with the format fields
 * and the number of audio bytes. It returns null on any failed read or unusable format. The walk
 * stops once both "fmt " and "data" are seen, and only chunk headers and the 16-byte format body
 * are read, never the audio itself.
 */
#include "Sound.h"

#include <QFile>

#include "WholeFile.h"
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

quint32 le32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char *p) { return qFromLittleEndian<quint16>(p); }

} // namespace

std::unique_ptr<Sound> Sound::load(const QString &path)
{
    QFile file;
    if (!WholeFile::openRegular(file, path))
        return nullptr;
    const qint64 size = file.size();

    char riff[12];
    if (file.read(riff, 12) != 12 || memcmp(riff, "RIFF", 4) != 0 || memcmp(riff + 8, "WAVE", 4) != 0)
        return nullptr;

    std::unique_ptr<Sound> sound(new Sound);
    sound->m_path = path;
    bool haveFormat = false, haveData = false;
    // Walk the chunks by their headers only; sizes come from the file, so
    // every step is checked against what the file really holds.
    qint64 pos = 12;
    // A chunk is read only when a whole 8-byte header fits. For example, a 17-byte chunk at 12
    // pads to 18, so the next chunk is at 38.
    while (pos + 8 <= size && !(haveFormat && haveData)) {
        char head[8];
        if (!file.seek(pos) || file.read(head, 8) != 8)
            return nullptr;
        const qint64 chunkSize = le32(head + 4);
        const qint64 body = pos + 8;
        if (memcmp(head, "fmt ", 4) == 0) {
            char fmt[16];
            // A format chunk shorter than 16 bytes is refused rather than read into the next
            // chunk.
            if (chunkSize < 16 || file.read(fmt, 16) != 16)
                return nullptr;
            sound->m_format = le16(fmt);
            sound->m_channels = le16(fmt + 2);
            // The top bit is cleared so that a huge rate cannot turn negative as an int.
            sound->m_sampleRate = int(le32(fmt + 4) & 0x7FFFFFFF);
            sound->m_bitsPerSample = le16(fmt + 14);
            haveFormat = true;
        } else if (memcmp(head, "data", 4) == 0) {
            // A data chunk at 44 that claims 1000 bytes in a 500-byte file counts 456.
            sound->m_dataBytes = std::min(chunkSize, size - body);
            haveData = true;
        }
        pos = body + chunkSize + (chunkSize & 1); // chunks are padded to even sizes
    }

    const quint16 f = sound->m_format;
    // "fmt " may follow "data", so both are checked only after the walk.
    if (!haveFormat || !haveData || (f != Pcm && f != Float && f != Extensible)
        || sound->m_channels < 1 || sound->m_sampleRate < 1 || sound->m_bitsPerSample < 1)
        return nullptr;
    return sound;
}
