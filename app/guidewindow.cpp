#include "guidewindow.h"

#include "windowlook.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace glimbo {

GuideWindow::GuideWindow(const QString &path, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("gamepack.txt"));
    setModal(true);
    resize(640, 560);

    text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(look::font(look::Mono, 9.75, false));

    QFile file(path);
    // The guide is a small text of ours; a cap keeps a stray big file from stalling the game.
    if (file.open(QIODevice::ReadOnly))
        text->setPlainText(QString::fromUtf8(file.read(256 * 1024)));
    else
        text->setPlainText(QStringLiteral("The guide to making game packs should be here:\n%1\n\n"
                                          "but it can't be read: %2")
                               .arg(QDir::toNativeSeparators(path), file.errorString()));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

} // namespace glimbo
