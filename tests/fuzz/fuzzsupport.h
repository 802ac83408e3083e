#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace glimbo::fuzz {

// Hands out the bytes in pieces of a few bytes at a time, so that the readers meet the end of
// a read in every place of a line and a CR LF split between two reads, without inputs having
// to be 64 KB long.
class TrickleDevice : public QIODevice
{
    Q_OBJECT
public:
    TrickleDevice(const QByteArray &bytes, qint64 piece) : m_bytes(bytes), m_piece(piece)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_bytes.size() - m_pos + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, m_piece, qint64(m_bytes.size()) - m_pos});
        if (n <= 0)
            return m_pos < m_bytes.size() ? 0 : -1;
        memcpy(data, m_bytes.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_piece;
    qint64 m_pos = 0;
};

// The piece size comes from the input's length, so that a seed stays a plain file of its kind.
inline qint64 pieceFor(size_t size)
{
    static constexpr qint64 pieces[] = {1 << 30, 1, 2, 3, 5, 7, 64 * 1024 - 1, 1 << 30};
    return pieces[size % (sizeof pieces / sizeof pieces[0])];
}

// The bytes without a copy: libFuzzer's buffer is exactly as long as the input, so that a read
// past its end is one AddressSanitizer sees.
inline QByteArray wrap(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

[[noreturn]] inline void fail(const char *what)
{
    fprintf(stderr, "fuzz check failed: %s\n", what);
    abort();
}

inline void startApplication()
{
    static int argc = 1;
    static char name[] = "glimbo-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

} // namespace glimbo::fuzz
