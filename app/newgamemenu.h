#pragma once

#include <QObject>
#include <QPoint>

#include <array>

class QAction;
class QMenu;
class QWidget;

namespace glimbo {

class PackMenu;

// The New Game pop-up, PopUp1: the Game Pack submenu with a pack entry per listed pack and the
// level entries of the listed pack, as the pack menu has them, telling which entry was chosen.
class NewGameMenu : public QObject
{
    Q_OBJECT
public:
    NewGameMenu(const PackMenu &packs, QWidget *window);

    // A pack or level name as the menu shows it.
    static QString menuText(const QString &name);

    // Shows the menu at a point of the screen and returns when it has closed. pressTime: the
    // timestamp of the press that opens it.
    void exec(QPoint at, quint64 pressTime);

signals:
    void packChosen(int k);  // the pack entry menuItemGP(k)
    void levelChosen(int k); // the level entry menuItemLevel(k)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sync();

    const PackMenu &m_packs;
    QMenu *m_popUp1 = nullptr;
    QMenu *m_gamePack = nullptr;
    QAction *m_sep2 = nullptr;
    QAction *m_sep1 = nullptr;
    std::array<QAction *, 6> m_menuItemGP{};
    std::array<QAction *, 21> m_menuItemLevel{};
    bool m_swallowRelease = false; // the release of a press the menu has taken
    bool m_open = false;
    quint64 m_openingPress = 0;    // the timestamp of the press that opened it
    std::array<QMenu *, 2> m_menus{};
};

} // namespace glimbo
