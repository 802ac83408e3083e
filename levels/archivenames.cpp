/*
 * Turns the raw name bytes of archive entries into text, and text into a form fit for messages.
 * Decoding tries strict UTF-8 first, and an unmarked zip name that fails it goes byte by byte
 * through the CP437 table. For display, hidden characters are spelled as escapes, the result is
 * shortened, and quotes come last. No state is kept between calls.
 */
#include "archivenames.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <array>

namespace glimbo {

namespace {

// CP437's upper half; its lower half is ASCII.
constexpr std::array<char16_t, 128> Cp437High{
    0x00c7, 0x00fc, 0x00e9, 0x00e2, 0x00e4, 0x00e0, 0x00e5, 0x00e7, 0x00ea, 0x00eb, 0x00e8,
    0x00ef, 0x00ee, 0x00ec, 0x00c4, 0x00c5, 0x00c9, 0x00e6, 0x00c6, 0x00f4, 0x00f6, 0x00f2,
    0x00fb, 0x00f9, 0x00ff, 0x00d6, 0x00dc, 0x00a2, 0x00a3, 0x00a5, 0x20a7, 0x0192, 0x00e1,
    0x00ed, 0x00f3, 0x00fa, 0x00f1, 0x00d1, 0x00aa, 0x00ba, 0x00bf, 0x2310, 0x00ac, 0x00bd,
    0x00bc, 0x00a1, 0x00ab, 0x00bb, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255d, 0x255c, 0x255b, 0x2510, 0x2514, 0x2534,
    0x252c, 0x251c, 0x2500, 0x253c, 0x255e, 0x255f, 0x255a, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256c, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256b,
    0x256a, 0x2518, 0x250c, 0x2588, 0x2584, 0x258c, 0x2590, 0x2580, 0x03b1, 0x00df, 0x0393,
    0x03c0, 0x03a3, 0x03c3, 0x00b5, 0x03c4, 0x03a6, 0x0398, 0x03a9, 0x03b4, 0x221e, 0x03c6,
    0x03b5, 0x2229, 0x2261, 0x00b1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00f7, 0x2248, 0x00b0,
    0x2219, 0x00b7, 0x221a, 0x207f, 0x00b2, 0x25a0, 0x00a0};

// A name longer than this is shown by its start and its end.
constexpr qsizetype ShownLongest = 120;
// Head, ellipsis and tail make at most 113 units, so a shortened text is always shorter than the
// 121 or more it came from, and the two pieces can't overlap.
constexpr qsizetype ShownHead = 64;
constexpr qsizetype ShownTail = 48;

// Characters that print as nothing, or change how the rest of the line reads.
bool hidden(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format: // the bidi marks and overrides, zero-width characters
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString spelled(char32_t c)
{
    if (c < 0x100)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    if (c < 0x10000)
        return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
}

QString shortened(const QString &text)
{
    if (text.size() <= ShownLongest)
        return text;
    // Never between the two halves of a surrogate pair.
    qsizetype head = ShownHead, tail = text.size() - ShownTail;
    // A high half as the last unit kept would lose its low half to the cut, so it goes too.
    if (text.at(head - 1).isHighSurrogate())
        --head;
    if (text.at(tail).isLowSurrogate())
        ++tail;
    return text.left(head) + QChar(0x2026) + text.mid(tail);
}

QString unquoted(const QString &name)
{
    QString out;
    // Walking by code point lets a character beyond 0xffff be judged whole. Shortening afterwards
    // measures what is printed: 31 control characters make 124 units and are cut.
    for (const char32_t c : name.toUcs4())
        out += hidden(c) ? spelled(c) : QString::fromUcs4(&c, 1);
    return shortened(out);
}

} // namespace

std::optional<QString> Utf8Name(const QByteArray &raw)
{
    // Stateless makes a sequence cut off at the end of the bytes an error, not something held for
    // a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = utf8(raw);
    if (utf8.hasError())
        return std::nullopt;
    return name;
}

std::optional<QString> ZipEntryName(const QByteArray &raw, bool markedUtf8)
{
    if (std::optional<QString> name = Utf8Name(raw); name || markedUtf8)
        return name;
    QString name;
    name.reserve(raw.size());
    for (const char c : raw) {
        // Without the cast, a signed char would make upper bytes negative. Byte 0x82 takes index
        // 2, U+00E9.
        const auto b = uchar(c);
        name += b < 0x80 ? QChar(b) : QChar(Cp437High[b - 0x80]);
    }
    return name;
}

QString ShownName(const QString &name)
{
    return QLatin1Char('"') + unquoted(name) + QLatin1Char('"');
}

QString ShownRawName(const QByteArray &raw)
{
    if (std::optional<QString> name = Utf8Name(raw))
        return ShownName(*name);
    QString out;
    for (const char c : raw) {
        const auto b = uchar(c);
        out += b < 0x20 || b >= 0x7f ? spelled(b) : QString(QLatin1Char(c));
    }
    return QLatin1Char('"') + shortened(out) + QLatin1Char('"');
}

QStringList ShownNameLines(const QStringList &names, qsizetype most)
{
    QStringList lines;
    for (qsizetype i = 0; i < std::min(names.size(), most); ++i)
        lines << unquoted(names[i]);
    // Ten names with `most` 3 give three lines, then a fourth counting 7.
    if (names.size() > lines.size())
        lines << QCoreApplication::translate("glimbo::PackInstaller", "and %n more", nullptr,
                                             int(names.size() - lines.size()));
    return lines;
}

} // namespace glimbo
