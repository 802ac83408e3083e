/*
 * Builds the wording that report lines share, and opens files with the reason in words when that
 * fails.
 */
#include "checkline.h"

#include <QChar>
#include <QFile>
#include <QFileInfo>

namespace glimbo::check {

const char *verdictWord(Verdict v)
{
    switch (v) {
    case Verdict::Ok: return "ok";
    case Verdict::Warning: return "warning";
    case Verdict::Failed: return "FAILED";
    }
    return "";
}

QString quoted(const QString &name)
{
    QString text = QStringLiteral("\"");
    for (const QChar c : name) {
        // Tab is itself a control character, so it has to be tested first; a line feed falls
        // through to the next test and becomes \x0a.
        if (c == QLatin1Char('\t'))
            text += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text + QLatin1Char('"');
}

QString plural(int n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

QString OpenAsTheGame(QFile &file)
{
    const QFileInfo info(file.fileName());
    // The open comes last, so a missing path or a folder never reaches it, and only a successful
    // open gives the empty string.
    return !info.exists()                  ? QStringLiteral("no such file")
        : !info.isFile()                   ? QStringLiteral("not a file")
        : !file.open(QIODevice::ReadOnly) ? file.errorString()
                                           : QString();
}

} // namespace glimbo::check
