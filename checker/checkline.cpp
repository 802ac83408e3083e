#include "checkline.h"

#include <QChar>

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

} // namespace glimbo::check
