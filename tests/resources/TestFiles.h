#pragma once
// Small files for catalogue tests, made in the test.
#include <QByteArray>
#include <QImage>

// A RIFF chunk: id, little-endian size, body and the pad byte of an odd body.
QByteArray riffChunk(const char id[4], const QByteArray &body);
// A whole RIFF/WAVE file holding these chunks.
QByteArray riffWave(const QByteArray &chunks);
// The body of a "fmt " chunk.
QByteArray wavFormat(quint16 format, int channels, int sampleRate, int bitsPerSample);
// A playable WAV file of silence.
QByteArray wavFile(int channels = 1, int sampleRate = 44100, int bitsPerSample = 16, int frames = 64);

// A picture filled with one colour.
QImage filled(int width, int height, QRgb colour, QImage::Format format = QImage::Format_RGB32);
// A grey picture: one grey level per pixel, rows top to bottom.
QImage greys(const std::initializer_list<std::initializer_list<int>> &rows);
// The picture's file bytes in the format its file name asks for (PNG, JPG).
QByteArray encoded(const QImage &image, const char *fileName);
