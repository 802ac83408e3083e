// glimbo-check: the pack checker for level makers. Everything it does is in packcheck, which
// the tests drive; it needs no display.
#include "packcheck.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("glimbo-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLIMBO_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return glimbo::check::Run(QCoreApplication::arguments(), out, err);
}
