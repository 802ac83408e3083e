#pragma once

// The checker's own wording, shared by its level and pack lines.
#include "packcheck.h"

#include <QString>
#include <QStringList>

#include <algorithm>

class QFile;

namespace glimbo::check {

const char *verdictWord(Verdict v);

// A name with its control characters spelled out, so that it prints on one line and a tab
// shows as one.
QString quoted(const QString &name);

QString plural(int n, const char *one, const char *many);

// Opens the file for reading as the game does, regular files only: why it can't be opened,
// empty once it is open.
QString OpenAsTheGame(QFile &file);

// The parts of one line, each with what it means for the level.
class Line
{
public:
    void add(Verdict v, const QString &text)
    {
        m_verdict = std::max(m_verdict, v);
        m_parts << text;
    }
    Verdict verdict() const { return m_verdict; }
    QString text(const QString &label) const
    {
        return label + QStringLiteral(": ") + QLatin1String(verdictWord(m_verdict))
            + QStringLiteral(": ") + m_parts.join(QStringLiteral("; "));
    }

private:
    Verdict m_verdict = Verdict::Ok;
    QStringList m_parts;
};

} // namespace glimbo::check
