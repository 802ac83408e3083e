// Renders the game's SVG icon into the PNG sizes of the hicolor icon theme at build time, for
// menus and docks that do not draw SVG icons themselves.
//
//     iconrender ICON.svg OUTDIR NAME SIZE[=OTHER.svg]...
//
// writes OUTDIR/<SIZE>x<SIZE>/apps/NAME.png for every size, from OTHER.svg where one is given:
// the smallest sizes want a drawing of their own, whose lines fall on whole pixels.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Drawing into an image needs no screen and no platform plugin: the build may run where
    // there is neither.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: iconrender ICON.svg OUTDIR NAME SIZE...\n");
        return 2;
    }

    for (qsizetype i = 4; i < args.size(); ++i) {
        const qsizetype split = args[i].indexOf(QLatin1Char('='));
        const QString picture = split < 0 ? args[1] : args[i].mid(split + 1);
        bool ok = false;
        const int size = args[i].left(split).toInt(&ok);
        if (!ok || size < 1 || size > 4096) {
            std::fprintf(stderr, "iconrender: %s is no icon size\n", qPrintable(args[i]));
            return 2;
        }
        QSvgRenderer svg(picture);
        if (!svg.isValid()) {
            std::fprintf(stderr, "iconrender: %s is not an SVG picture we can draw\n",
                         qPrintable(picture));
            return 1;
        }
        svg.setAspectRatioMode(Qt::KeepAspectRatio);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();

        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        const QString file = dir + QLatin1Char('/') + args[3] + QStringLiteral(".png");
        if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "iconrender: can't write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
