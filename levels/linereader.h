#pragma once

#include <QByteArray>

class QIODevice;

namespace glimbo {

// Reads text lines from files that other people made. A line ends at CR, at CR LF, or at a bare
// LF; a last line without an ending is read whole. Lines longer than the limit are cut there
// and flagged, so that a file of one enormous line costs no more memory than the limit.
class LineReader
{
public:
    LineReader(QIODevice &device, qsizetype maxLine = 64 * 1024);

    // False at the end of the file.
    bool next(QByteArray &line, bool *overlong = nullptr);

private:
    bool fill();

    QIODevice &m_device;
    qsizetype m_maxLine;
    QByteArray m_chunk; // the reader's one buffer, made on the first read
    qsizetype m_size = 0; // how much of it the last read filled
    qsizetype m_pos = 0;
    bool m_eof = false;
};

} // namespace glimbo
