#include "newgamemenu.h"

#include "packmenu.h"
#include "packnames.h"
#include "packmenu.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>

#include <algorithm>

namespace glimbo {

static_assert(PackMenu::PackEntries == 6 && PackMenu::LevelEntries == 21);

QString NewGameMenu::menuText(const QString &name)
{
    // An ampersand is not a shortcut mark.
    return MenuName(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

NewGameMenu::NewGameMenu(const PackMenu &packs, QWidget *window)
    : QObject(window), m_packs(packs)
{
    m_popUp1 = new QMenu(QStringLiteral("PopUp1"), window);
    m_popUp1->setObjectName(QStringLiteral("PopUp1"));
    m_gamePack = m_popUp1->addMenu(tr("Game Pack"));
    m_gamePack->setObjectName(QStringLiteral("GamePack"));
    QAction *sgp = m_gamePack->addAction(tr("Select a Game Pack"));
    sgp->setObjectName(QStringLiteral("SGP"));
    sgp->setEnabled(false); // a heading: it does nothing
    m_sep2 = m_gamePack->addSeparator();
    m_sep2->setObjectName(QStringLiteral("sep2"));
    for (int k = 0; k < PackMenu::PackEntries; ++k) {
        QAction *a = m_gamePack->addAction(QString());
        a->setObjectName(QStringLiteral("menuItemGP_%1").arg(k));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, k] { emit packChosen(k); });
        m_menuItemGP[k] = a;
    }
    m_sep1 = m_popUp1->addSeparator();
    m_sep1->setObjectName(QStringLiteral("sep1"));
    for (int k = 0; k < PackMenu::LevelEntries; ++k) {
        QAction *a = m_popUp1->addAction(QString());
        a->setObjectName(QStringLiteral("menuItemLevel_%1").arg(k));
        connect(a, &QAction::triggered, this, [this, k] { emit levelChosen(k); });
        m_menuItemLevel[k] = a;
    }
    m_popUp1->installEventFilter(this);
    m_gamePack->installEventFilter(this);
    m_menus = {m_popUp1, m_gamePack};
    connect(&packs, &PackMenu::menuChanged, this, &NewGameMenu::sync);
    sync();
}

void NewGameMenu::sync()
{
    m_sep2->setVisible(m_packs.sep2Visible());
    for (int k = 0; k < PackMenu::PackEntries; ++k) {
        const auto &e = m_packs.menuItemGP()[k];
        m_menuItemGP[k]->setText(menuText(e.caption));
        m_menuItemGP[k]->setVisible(e.visible);
        m_menuItemGP[k]->setChecked(e.checked);
    }
    m_sep1->setVisible(m_packs.sep1Visible());
    for (int k = 0; k < PackMenu::LevelEntries; ++k) {
        const auto &e = m_packs.menuItemLevel()[k];
        m_menuItemLevel[k]->setText(menuText(e.caption));
        m_menuItemLevel[k]->setVisible(e.visible);
    }
}

void NewGameMenu::exec(QPoint at, quint64 pressTime)
{
    m_swallowRelease = QGuiApplication::mouseButtons() != Qt::NoButton;
    m_openingPress = pressTime;
    m_open = true;
    m_popUp1->exec(at);
    m_swallowRelease = false;
    m_open = false;
}

bool NewGameMenu::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    // People double-click buttons. The second press of a double click on New Game comes while
    // the pop-up its first press opened is up, beside it: it must not close the pop-up. A press
    // beside it once it has been up a moment closes it, as in any menu; a quick press on an
    // entry chooses it. The presses' own timestamps tell, as in Qt's double-click detection,
    // so a busy event thread that takes the second press late does not make it a late one.
    // The X server stamps its events in milliseconds of 32 bits, which start again at 0 after
    // 49 days: the time between two presses is taken in those 32 bits.
    const auto *mouse = press ? static_cast<QMouseEvent *>(event) : nullptr;
    if (mouse && m_open
        && quint32(mouse->timestamp() - m_openingPress)
            < quint32(QGuiApplication::styleHints()->mouseDoubleClickInterval())) {
        const QPoint at = mouse->globalPosition().toPoint();
        const bool onTheMenu = std::any_of(m_menus.begin(), m_menus.end(), [at](QMenu *m) {
            return m->isVisible() && m->geometry().contains(at);
        });
        if (!onTheMenu) {
            m_swallowRelease = true;
            return true;
        }
    }
    // The menu opens while the press that opened it is still held, flush against the New Game
    // button: a hand that drifts onto the first entry and lets go there has not chosen it.
    if (press)
        m_swallowRelease = false;
    else if (type == QEvent::MouseButtonRelease && m_swallowRelease) {
        m_swallowRelease = false;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace glimbo
