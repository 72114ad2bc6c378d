#pragma once
// Takes typed values off the front of a fuzzer's input, bounded, so every
// input maps to some valid call.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

class FuzzInput {
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_size == 0; }
    uint8_t byte()
    {
        if (!m_size)
            return 0;
        --m_size;
        return *m_data++;
    }
    // A whole number in 0 .. limit - 1 (limit >= 1).
    int below(int limit) { return limit <= 256 ? byte() % limit : ((byte() << 8) | byte()) % limit; }
    uint32_t u32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | byte();
        return v;
    }
    // Up to maxBytes raw bytes; the length is taken from the input first.
    QByteArray bytes(int maxBytes)
    {
        const size_t n = std::min<size_t>(size_t(below(maxBytes + 1)), m_size);
        QByteArray out(reinterpret_cast<const char *>(m_data), qsizetype(n));
        m_data += n;
        m_size -= n;
        return out;
    }
    QByteArray rest() { return bytes(int(std::min<size_t>(m_size, 1 << 20))); }
    // Up to maxUnits UTF-16 code units, any value (lone surrogates included).
    QString utf16(int maxUnits)
    {
        const int n = below(maxUnits + 1);
        QString out;
        for (int i = 0; i < n && m_size >= 2; ++i)
            out += QChar(char16_t((byte() << 8) | byte()));
        return out;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
};
