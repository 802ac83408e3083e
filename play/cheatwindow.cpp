/*
 * Holds the code entry dialog beside a function that matches a code and changes counters. The
 * dialog never touches the counters itself: OK emits the text as typed, and whoever receives
 * codeEntered decides what to do with it.
 */
#include "cheatwindow.h"

#include "statuscounters.h"

#include <QLineEdit>
#include <QPushButton>

namespace glimbo {

bool ApplyCheatCode(const QString &code, StatusCounters &c)
{
    const auto ammo = [&] { c.setAmmo(100); };
    const auto grenades = [&] { c.setGrenades(100); };
    const auto health = [&] { c.setHealth(100); };
    const auto lives = [&] { c.setLives(100); };
    const auto pistol = [&] { c.givePistol(); };
    const auto magic = [&] { c.setMagic(100); };

    if (code == QLatin1String("qxfuel"))
        ammo();
    else if (code == QLatin1String("qxboomers"))
        grenades();
    else if (code == QLatin1String("qxmedkit"))
        health();
    else if (code == QLatin1String("qxsoul"))
        lives();
    else if (code == QLatin1String("qxsidarm"))
        pistol();
    else if (code == QLatin1String("qxsorce"))
        magic();
    else if (code == QLatin1String("qxeverythings")) {
        ammo();
        grenades();
        health();
        lives();
        pistol();
        magic();
    } else
        return false;
    return true;
}

namespace {
// Turns twips into pixels at 15 to one, dropping any remainder: 3990 by 555 gives a window of 266
// by 37.
constexpr int px(int twips) { return twips / 15; }
} // namespace

CheatWindow::CheatWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Cheat"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(px(3990), px(555));

    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPointSizeF(8.25);
    font.setBold(true);

    Text1 = new QLineEdit(this);
    Text1->setGeometry(px(120), px(120), px(2655), px(330));
    Text1->setFont(font);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(px(2880), px(120), px(975), px(330));
    Command1->setFont(font);
    // With both off, Enter in the text field does not press OK; a button in a dialog is otherwise
    // auto-default.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);

    setTabOrder(Text1, Command1);
    Text1->setFocus();

    // The signal goes out before accept(), so directly connected slots run while the dialog is
    // still open.
    connect(Command1, &QPushButton::clicked, this, [this] {
        emit codeEntered(Text1->text());
        accept();
    });
}

} // namespace glimbo
