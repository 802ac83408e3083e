#include "splashwindow.h"

#include "windowlook.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace glimbo {

const char *const SplashWindow::Banner[12] = {
    "'***********************************************************",
    "'* =------------------=                                    *",
    "'* = GLIMBO like GAME =                                    *",
    "'* =------------------=                                    *",
    "",
    "'*                                                         *",
    "'* Please leave a comment and rate the game if you feel so *",
    "'*                                                         *",
    "'* HAVE FUN WITH THIS GREAT GAME! (OK, it's not that great *",
    "'* but it's not bad either)                                *",
    "'*                                                         *",
    "'***********************************************************",
};

QString SplashWindow::bannerText()
{
    QString text;
    for (const char *line : Banner)
        text += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return text;
}

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Glimbo like Game"));
    setFixedSize(look::px(7575), look::px(3975));
    look::setWorkspaceBackground(this);

    Label1 = new QLabel(this);
    Label1->setGeometry(look::rect(120, 120, 7335, 3135));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(look::font(look::Mono, 9.75, false));
    // Olive text on white in a black single-line frame.
    Label1->setStyleSheet(QStringLiteral(
        "QLabel { background: white; color: rgb(128, 128, 0); border: 1px solid black; "
        "padding: 2px; }"));
    // A label shows CR LF as one line break.
    Label1->setText(bannerText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setGeometry(look::rect(2880, 3480, 1815, 375));
    Command1->setFont(look::font(look::Narrow, 8.25, true));
    connect(Command1, &QPushButton::clicked, this, &SplashWindow::closeSplash);

    Timer1 = new QTimer(this);
    Timer1->setInterval(8000);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::tick);
    Timer1->start();
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void SplashWindow::tick()
{
    Timer1->stop();
    closeSplash();
}

void SplashWindow::closeSplash()
{
    if (m_done)
        return;
    m_done = true;
    Timer1->stop();
    // The main window comes up first, so the program never finds itself without a window.
    emit closed();
    close();
}

} // namespace glimbo
