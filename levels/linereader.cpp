#include "linereader.h"

#include <QIODevice>

#include <algorithm>

namespace glimbo {

namespace {
// The most one read takes, and the least a buffer is made for.
constexpr qint64 ReadMost = 64 * 1024;
constexpr qint64 ReadLeast = 4 * 1024;

// The end of a line: an empty one is the null array, as a line read into a new array always
// was.
bool finish(QByteArray &line, bool cut, bool *overlong, bool read)
{
    if (line.isEmpty())
        line = QByteArray();
    if (overlong)
        *overlong = cut;
    return read;
}
} // namespace

LineReader::LineReader(QIODevice &device, qsizetype maxLine) : m_device(device), m_maxLine(maxLine)
{
}

bool LineReader::fill()
{
    if (m_pos < m_size)
        return true;
    if (m_eof)
        return false;
    // One buffer for all the reads of a file, as large as the file where the device knows
    // how long it is: a level is under 1 KB, and a list of names not much more. A new 64 KB
    // array for each read cost far more than the reading, most of all where a read gives only
    // a few bytes.
    if (m_chunk.isNull()) {
        const qint64 size = std::clamp(m_device.bytesAvailable(), ReadLeast, ReadMost);
        m_chunk = QByteArray(qsizetype(size), Qt::Uninitialized);
    }
    const qint64 got = m_device.read(m_chunk.data(), m_chunk.size());
    m_pos = 0;
    m_size = got > 0 ? qsizetype(got) : 0;
    if (m_size == 0) {
        m_eof = true;
        return false;
    }
    return true;
}

bool LineReader::next(QByteArray &line, bool *overlong)
{
    // The caller's array is filled again where it can be: a file read into one array line by
    // line takes no new one for each line.
    line.resize(0);
    bool cut = false;
    bool any = false;
    while (fill()) {
        any = true;
        const char *data = m_chunk.constData();
        const qsizetype size = m_size;
        qsizetype end = m_pos;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        const qsizetype room = m_maxLine - line.size();
        if (room > 0)
            line.append(data + m_pos, std::min(end - m_pos, room));
        if (end - m_pos > room)
            cut = true;
        m_pos = end;
        if (end == size)
            continue; // the line goes on in the next chunk
        const char ending = data[m_pos++];
        if (ending == '\r' && fill() && m_chunk.at(m_pos) == '\n')
            ++m_pos;
        return finish(line, cut, overlong, true);
    }
    return finish(line, cut, overlong, any);
}

} // namespace glimbo
