#include "cheatwindow.h"

#include "windowlook.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace glimbo {

CheatWindow::CheatWindow(QWidget *parent) : GameDialog(parent)
{
    setWindowTitle(tr("Cheat"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(look::px(3990), look::px(555));

    const QFont font = look::font(look::Narrow, 8.25, true);

    Text1 = new QLineEdit(this);
    Text1->setGeometry(look::rect(120, 120, 2655, 330));
    Text1->setFont(font);

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setGeometry(look::rect(2880, 120, 975, 330));
    Command1->setFont(font);
    Command1->setAutoDefault(false);
    Command1->setDefault(false);

    setTabOrder(Text1, Command1);
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, [this] {
        emit codeEntered(Text1->text());
        accept();
    });
}

void CheatWindow::keyPressEvent(QKeyEvent *event)
{
    // Qt's dialogs close on Escape as on a cancel button; this window has none: it closes by
    // OK or by its close box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    GameDialog::keyPressEvent(event);
}

} // namespace glimbo
