#include "messagewindow.h"

#include "centring.h"
#include "dialoghints.h"
#include "windowlook.h"

#include <QLabel>
#include <QTimer>

namespace glimbo {

MessageWindow::MessageWindow(std::function<void()> closedHook, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_closedHook(std::move(closedHook))
{
    setFixedSize(look::px(7830), look::px(585));
    look::setWorkspaceBackground(this);
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(rect());

    lblText = new QLabel(this);
    lblText->setGeometry(look::rect(120, 120, 7575, 375));
    lblText->setAlignment(Qt::AlignCenter);
    lblText->setTextFormat(Qt::PlainText);
    lblText->setFont(look::font(look::Narrow, 14.25, true));

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(2000);
    Timer1->setTimerType(Qt::PreciseTimer); // two seconds at least, not 5 % less
    connect(Timer1, &QTimer::timeout, this, &MessageWindow::tick);
}

void MessageWindow::showText(const QString &text, QWidget *over)
{
    lblText->setText(text);
    // The strip has no title bar, but its window carries the text, so that screen readers and
    // anything that lists windows can tell what it says.
    setWindowTitle(text);
    // Over the window it is shown for, where that window stands when the strip shows: a
    // window manager that placed the main window itself had left the strip at x = -18.
    if (over && !m_centring)
        m_centring = new CentreOverOwner(*this, over->window());
    if (!over)
        CentreIn(*this, WorkArea(*this), size());
    else if (isVisible())
        CentreIn(*this, FrameOnScreen(*over), frameGeometry().size());
    show();
    raise();
    Timer1->start(); // also when the strip was still up: each showing gets its two seconds
}

void MessageWindow::showEvent(QShowEvent *event)
{
    KeepOutOfTheTaskBar(this);
    QWidget::showEvent(event);
    Timer1->start();
}

void MessageWindow::tick()
{
    Timer1->stop();
    hide();
    lblText->clear();
    if (m_closedHook)
        m_closedHook();
}

} // namespace glimbo
