#pragma once

#include <QByteArray>

// The two levels the saver writes in turn. They differ in their cells and in their length, so
// that a mix of the two or a file cut short is told from either.
namespace glimbo::hostile {

inline QByteArray alternateLevel(bool second)
{
    QByteArray out;
    for (int n = 1; n <= 288; ++n) {
        const int code = n == (second ? 200 : 1) ? 1 : second ? 2 + n % 12 : (n % 3 ? 2 : 3);
        out += QByteArray::number(code) + "\r\n";
    }
    // A long border path in the second makes its save take longer than the first's.
    out += second ? "/pictures/" + QByteArray(40000, 'b') + ".bmp" : QByteArray("a.bmp");
    out += "\r\n";
    return out;
}

} // namespace glimbo::hostile
