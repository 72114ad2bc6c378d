// The 21 note sounds: a small music-box tone, a few harmonics that each die
// away on their own time, 0.6 s long, peak at -3 dBFS. Written as plain
// 16-bit mono PCM WAV files with a hand-made RIFF header.
#include "Paint.h"

#include <QtEndian>

#include <cmath>

namespace art {
namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 0.6;
constexpr double kMiddleC = 261.63;
constexpr double kPeak = 0.70795; // -3 dBFS

struct Note {
    const char *item;
    int semitones; // from middle C
};

const Note kNotes[] = {
    {"noteG3", -5}, {"noteA3", -3}, {"noteB3", -1}, {"noteC", 0},    {"noteDb", 1},   {"noteD", 2},
    {"noteEb", 3},  {"noteE", 4},   {"noteF", 5},   {"noteGb", 6},   {"noteG", 7},    {"noteAb", 8},
    {"noteA", 9},   {"noteBb", 10}, {"noteB", 11},  {"noteC2", 12},  {"noteDb2", 13}, {"noteD2", 14},
    {"noteEb2", 15}, {"noteE2", 16}, {"noteF2", 17},
};

std::vector<double> tone(double f)
{
    const int n = int(kRate * kSeconds);
    // Harmonic number, level and decay time: the upper ones fade first,
    // which gives the bright strike and the soft ring of a music box.
    struct Partial { double mult, level, decay; };
    const Partial partials[] = {{1, 1.0, 0.22}, {2, 0.45, 0.12}, {3, 0.22, 0.07}, {4.2, 0.12, 0.04}};
    const double attack = 0.005 * kRate;
    const double release = 0.08 * kRate;
    std::vector<double> s(size_t(n), 0.0);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (const Partial &p : partials) {
            const double fp = f * p.mult;
            if (fp < kRate / 2.5)
                v += p.level * std::exp(-t / p.decay) * std::sin(2 * M_PI * fp * t);
        }
        // Raised-cosine fade in and out, so the sound starts and ends at zero.
        double env = 1;
        if (i < attack)
            env = 0.5 - 0.5 * std::cos(M_PI * i / attack);
        const int left = n - 1 - i;
        if (left < release)
            env *= 0.5 - 0.5 * std::cos(M_PI * left / release);
        s[size_t(i)] = v * env;
    }
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    for (double &v : s)
        v *= kPeak / peak;
    return s;
}

void put16(QByteArray &b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void put32(QByteArray &b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

QByteArray wav(const std::vector<double> &s)
{
    const quint32 dataBytes = quint32(s.size() * 2);
    QByteArray b;
    b.append("RIFF");
    put32(b, 36 + dataBytes);
    b.append("WAVE");
    b.append("fmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, kRate);
    put32(b, kRate * 2);
    put16(b, 2);
    put16(b, 16);
    b.append("data");
    put32(b, dataBytes);
    for (double v : s)
        put16(b, quint16(qint16(std::lround(v * 32767))));
    return b;
}

} // namespace

void makeSounds(Output &out)
{
    for (const Note &n : kNotes) {
        const double f = kMiddleC * std::pow(2.0, n.semitones / 12.0);
        writeBytes(out, out.resources, QString::fromLatin1(n.item) + QStringLiteral(".wav"), wav(tone(f)));
    }
}

} // namespace art
