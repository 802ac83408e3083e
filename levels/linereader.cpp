/*
 * Splits a device's bytes into lines, holding one chunk at a time. next() consumes m_chunk from
 * m_pos, and fill() replaces it only once it is used up, so lines may span chunks.
 */
#include "linereader.h"

#include <QIODevice>

namespace glimbo {

LineReader::LineReader(QIODevice &device, qsizetype maxLine) : m_device(device), m_maxLine(maxLine)
{
}

bool LineReader::fill()
{
    if (m_pos < m_chunk.size())
        return true;
    if (m_eof)
        return false;
    m_chunk = m_device.read(64 * 1024);
    m_pos = 0;
    if (m_chunk.isEmpty()) {
        m_eof = true;
        return false;
    }
    return true;
}

bool LineReader::next(QByteArray &line, bool *overlong)
{
    line.clear();
    bool cut = false;
    bool any = false;
    while (fill()) {
        any = true;
        const char *data = m_chunk.constData();
        const qsizetype size = m_chunk.size();
        qsizetype end = m_pos;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        const qsizetype room = m_maxLine - line.size();
        if (room > 0)
            line.append(data + m_pos, std::min(end - m_pos, room));
        // The excess is dropped but still consumed, so the next call starts at the following line.
        if (end - m_pos > room)
            cut = true;
        m_pos = end;
        if (end == size)
            continue; // the line goes on in the next chunk
        const char ending = data[m_pos++];
        // fill() may fetch a new chunk here, so a CR LF split between two chunks stays one ending.
        if (ending == '\r' && fill() && m_chunk.at(m_pos) == '\n')
            ++m_pos;
        if (overlong)
            *overlong = cut;
        return true;
    }
    if (overlong)
        *overlong = cut;
    return any;
}

} // namespace glimbo
