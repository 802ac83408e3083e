#include "guidewindow.h"

#include "windowlook.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace glimbo {

GuideWindow::GuideWindow(const QString &path, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("gamepack.txt"));
    setModal(true);

    text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    text->setFont(look::font(look::Mono, 9.75, false));
    // Wide enough for the guide's 80 columns beside the scroll bar; a longer line, of a guide
    // someone edited, wraps rather than hiding past the right edge.
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    const int columns = QFontMetrics(text->font()).horizontalAdvance(QString(80, QLatin1Char('M')));
    const int chrome = 2 * text->frameWidth() + 2 * int(text->document()->documentMargin())
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    text->setMinimumWidth(columns + chrome);

    QFile file(path);
    // The guide is a small text of ours; a cap keeps a stray big file from stalling the game.
    if (file.open(QIODevice::ReadOnly))
        text->setPlainText(QString::fromUtf8(file.read(256 * 1024)));
    else
        text->setPlainText(tr("The guide to making game packs should be here:\n%1\n\n"
                              "but it can't be read: %2")
                               .arg(QDir::toNativeSeparators(path), file.errorString()));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    resize(sizeHint().width(), 560);
}

} // namespace glimbo
