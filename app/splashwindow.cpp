#include "splashwindow.h"

#include "centring.h"
#include "dialoghints.h"
#include "windowlook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

namespace glimbo {

namespace {

// A label in a one-pixel black frame; the frame of a plain QFrame takes the text's colour.
class BannerLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

const char *const SplashWindow::Banner[12] = {
    "'***********************************************************",
    "'* =------------------=                                    *",
    "'* = GLIMBO like GAME =                                    *",
    "'* =------------------=                                    *",
    "",
    "'*                                                         *",
    //: A line of the framed banner: keep it as wide, with the frame's "'*" and "*" at its ends
    QT_TRANSLATE_NOOP("glimbo::SplashWindow",
                      "'* Please leave a comment and rate the game if you feel so *"),
    "'*                                                         *",
    //: A line of the framed banner: keep it as wide, with the frame's "'*" and "*" at its ends
    QT_TRANSLATE_NOOP("glimbo::SplashWindow",
                      "'* HAVE FUN WITH THIS GREAT GAME! (OK, it's not that great *"),
    //: A line of the framed banner: keep it as wide, with the frame's "'*" and "*" at its ends
    QT_TRANSLATE_NOOP("glimbo::SplashWindow",
                      "'* but it's not bad either)                                *"),
    "'*                                                         *",
    "'***********************************************************",
};

QString SplashWindow::bannerText()
{
    QString text;
    // The frame and the game's name are no words to translate: they come back as they are.
    for (const char *line : Banner)
        text += tr(line) + QStringLiteral("\r\n");
    return text;
}

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("glimbo::MainWindow", "Glimbo like Game"));
    setFixedSize(look::px(7575), look::px(3975));
    look::setWorkspaceBackground(this);

    Label1 = new BannerLabel(this);
    Label1->setGeometry(look::rect(120, 120, 7335, 3135));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(look::font(look::Mono, 9.75, false));
    // Olive text on white in a black single-line frame, drawn through the palette: a style
    // sheet would bring Qt's style sheet engine into the start-up for this one label.
    QPalette colours = Label1->palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, QColor(128, 128, 0));
    Label1->setPalette(colours);
    Label1->setAutoFillBackground(true);
    Label1->setContentsMargins(1, 1, 1, 1); // the frame
    Label1->setMargin(2);
    // A label shows CR LF as one line break.
    Label1->setText(bannerText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    Command1 = new QPushButton(tr("Close"), this);
    Command1->setGeometry(look::rect(2880, 3480, 1815, 375));
    Command1->setFont(look::font(look::Narrow, 8.25, true));
    connect(Command1, &QPushButton::clicked, this, &SplashWindow::closeSplash);

    Timer1 = new QTimer(this);
    Timer1->setInterval(8000);
    // A coarse timer may fire 5 % early; the banner stays its full eight seconds.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::tick);
    Timer1->start();
}

void SplashWindow::showEvent(QShowEvent *event)
{
    // A window of the game's start, not one of its own in the task bar: a window manager that
    // lists the frameless tool window for want of a state (icewm) had shown it there.
    KeepOutOfTheTaskBar(this);
    QWidget::showEvent(event);
    CentreIn(*this, WorkArea(*this), size());
}

void SplashWindow::tick()
{
    Timer1->stop();
    closeSplash();
}

void SplashWindow::closeSplash()
{
    if (!m_done)
        close();
}

// However the splash goes, by its button, its timer or the window manager, the program is told
// once, before the window closes.
void SplashWindow::closeEvent(QCloseEvent *event)
{
    if (!m_done) {
        m_done = true;
        Timer1->stop();
        emit closed();
    }
    QWidget::closeEvent(event);
}

} // namespace glimbo

#include "splashwindow.moc"
