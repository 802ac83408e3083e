#include "gamedialog.h"

#include "centring.h"

#include <QKeyEvent>
#include <QPushButton>

namespace glimbo {

GameDialog::GameDialog(QWidget *parent) : QDialog(parent)
{
    setModal(true);
}

void GameDialog::centreOnScreen(QSize frame)
{
    CentreIn(*this, WorkArea(parentWidget() ? *parentWidget() : *this), frame);
}

void GameDialog::setVisible(bool visible)
{
    // Placed before Qt would centre the dialog over its parent; a window manager's frame is
    // known only once it has framed the window, and then the frame goes in the middle.
    if (visible && !isVisible()) {
        centreOnScreen(size());
        m_placing = true;
    }
    QDialog::setVisible(visible);
}

void GameDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_placing && frameGeometry().size() != size()) {
        m_placing = false;
        centreOnScreen(frameGeometry().size());
    }
}

void GameDialog::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (m_placing && isVisible() && frameGeometry().size() != size()) {
        m_placing = false;
        centreOnScreen(frameGeometry().size());
    }
}

void GameDialog::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget())) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace glimbo
