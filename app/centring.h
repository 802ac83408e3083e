#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace glimbo {

// Moves a window so that a frame of the given size stands in the middle of area: the work
// area of a screen, or the frame of the window it belongs over. The frame is the window's
// own size until a window manager has framed it. An empty area leaves the window where it is.
void CentreIn(QWidget &window, QRect area, QSize frame);

// The work area of the screen a widget is on (the screen less its panels), empty if none.
QRect WorkArea(const QWidget &widget);

// Where a shown window's frame stands on the screen now, as the X server has it: a window
// manager that places or moves a window does not always tell the program, so Qt's own idea
// (frameGeometry) may be where the program last asked it to be. Off X11, Qt's idea.
QRect FrameOnScreen(const QWidget &window);

// Keeps a small window centred over its owner's frame as that frame stands whenever the
// window shows, once with the window's own size and again once the window manager has
// framed it, with the frame's size. Lives as long as the window; an owner that is gone
// or not shown leaves the window where Qt puts it.
class CentreOverOwner : public QObject
{
    Q_OBJECT
public:
    CentreOverOwner(QWidget &window, QWidget *owner);

    // What the window's showing does; for a window that is being shown already.
    void showing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centre(QSize frame);
    QWidget &m_window;
    QPointer<QWidget> m_owner;
    bool m_framing = false; // shown, and the window manager's frame not yet known
};

} // namespace glimbo
