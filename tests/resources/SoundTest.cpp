/*
 * Checks that Sound::load reads the format fields of a WAV file written to disk by the test, and
 * returns null when the bytes are no usable sound or the path is no file. Every case goes through
 * the same steps: build the bytes with the TestFiles helpers, write them with TestDir, then load
 * the path. The table test accepts format codes 1 and 3 and rejects code 2. It finds the format
 * and data chunks in either order, skips other chunks, and limits the data size to the bytes
 * really present.
 */
#include "Sound.h"
#include "TestDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(Sound, ReadsTheFormatOfAPlainPcmFile)
{
    TestDir dir;
    const QString path = dir.write("note.wav", wavFile(1, 44100, 16, 100));
    const auto sound = Sound::load(path);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->path(), path);
    EXPECT_EQ(sound->format(), Sound::Pcm);
    EXPECT_EQ(sound->channels(), 1);
    EXPECT_EQ(sound->sampleRate(), 44100);
    EXPECT_EQ(sound->bitsPerSample(), 16);
    // The data body holds frames × channels × bits / 8 bytes: 100 × 1 × 16 / 8 = 200.
    EXPECT_EQ(sound->dataBytes(), 200);
}

TEST(Sound, TellsWavFilesFromOtherBytes)
{
    // The format body is 16 bytes (PCM, mono, 44100 Hz, 16-bit) and the data body is 10 bytes.
    // Both are even, so neither chunk gets a pad byte, and the cases below can splice these chunks
    // in any order.
    const QByteArray pcm = riffChunk("fmt ", wavFormat(1, 1, 44100, 16));
    const QByteArray data = riffChunk("data", QByteArray(10, '\x7f'));
    struct Case {
        const char *what;
        QByteArray bytes;
        qint64 dataBytes;  // -1: not a sound
    } cases[] = {
        {"plain", riffWave(pcm + data), 10},
        {"an odd-sized chunk before the format", riffWave(riffChunk("LIST", "abc") + pcm + data), 10},
        {"data before format", riffWave(data + pcm), 10},
        {"float samples", riffWave(riffChunk("fmt ", wavFormat(3, 2, 48000, 32)) + data), 10},
        {"data claims more than the file holds",
         riffWave(pcm + QByteArray("data\xff\xff\xff\x7f", 8) + QByteArray(6, '\0')), 6},
        {"empty file", "", -1},
        {"shorter than a header", "RIFF", -1},
        {"not RIFF", "ID3\x03" + QByteArray(40, '\0'), -1},
        {"RIFF but not WAVE", QByteArray("RIFF\x04\0\0\0AVI ", 12) + pcm + data, -1},
        {"no format chunk", riffWave(data), -1},
        {"no data chunk", riffWave(pcm), -1},
        {"format chunk too short", riffWave(riffChunk("fmt ", wavFormat(1, 1, 44100, 16).left(10)) + data), -1},
        {"compressed samples", riffWave(riffChunk("fmt ", wavFormat(2, 1, 44100, 4)) + data), -1},
        {"no channels", riffWave(riffChunk("fmt ", wavFormat(1, 0, 44100, 16)) + data), -1},
        {"no sample rate", riffWave(riffChunk("fmt ", wavFormat(1, 1, 0, 16)) + data), -1},
        {"format chunk cut off", riffWave(pcm.left(14)), -1},
        {"a chunk size past the end", riffWave(QByteArray("LIST\xff\xff\xff\xff", 8) + pcm + data), -1},
    };
    TestDir dir;
    for (const Case &c : cases) {
        // All cases share one test, so the trace tags any failure with the case's description.
        SCOPED_TRACE(c.what);
        // Every case is written under the same file name and loaded straight back.
        const auto sound = Sound::load(dir.write("s.wav", c.bytes));
        // A non-negative expectation is the data size after loading. In the case whose data header
        // claims far more than follows, only 6 bytes are present, so 6 is expected.
        if (c.dataBytes < 0) {
            EXPECT_EQ(sound, nullptr);
        } else {
            ASSERT_NE(sound, nullptr);
            EXPECT_EQ(sound->dataBytes(), c.dataBytes);
        }
    }
}

TEST(Sound, AMissingFileIsNoSound)
{
    TestDir dir;
    EXPECT_EQ(Sound::load(dir.filePath("none.wav")), nullptr);
    // A folder path has to give no sound either, not just a missing file.
    EXPECT_EQ(Sound::load(dir.path()), nullptr);  // a folder
}

} // namespace
