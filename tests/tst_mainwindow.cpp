/*
 * Drives the whole main window through Qt's test library: controls are looked up by object name,
 * pressed or typed at with simulated events, and the board, the labels and the tool tips are
 * compared with what should follow. Tests that need a window make their own WindowFixture, whose
 * program folder, sound record, prompter and file dialogs stand in for the player's surroundings.
 * Answers for dialogs and prompts are queued before the action that asks for them. A menu runs an
 * event loop of its own, so what happens inside it is posted with a zero timer before the press
 * that opens it.
 */
#include "boardview.h"
#include "game.h"
#include "installfolders.h"
#include "messagewindow.h"
#include "newgamemenu.h"
#include "palettebutton.h"
#include "pressbutton.h"
#include "splashwindow.h"
#include "tileart.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdlib>

using namespace glimbo;
using namespace glimbo::test;

// QtTest runs the private slots in the order they are declared and calls a slot ending in _data
// first, to fill the table its namesake is then run with, row by row. No test leans on the one
// before it: the class has no fields, and each window is built inside the test that uses it.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void theStripTellsWhatTheSolverFindsOfASavedLevel();
    void startUpState();
    void boardGeometry();
    void windowHoldsEveryControlAndCannotBeResized();
    void fontsAreTheLiberationFaces();
    void buttonsActOnAnyMousePressAndNotFromTheKeyboard();
    void editModeWarnsOnEverySwitch();
    void newGameMenuOpensAtTheButtonAndStartsALevel();
    void aPackChosenInTheMenuListsItsLevels();
    void aPressBesideThePopUpIsTimedByItsStamp_data();
    void aPressBesideThePopUpIsTimedByItsStamp();
    void namesAreShownAsPlainText();
    void menuShowsOddNamesTidily_data();
    void menuShowsOddNamesTidily();
    void keysOnACellMoveThePlayer();
    void focusTimerTakesTheFocusBackButLeavesTheBorderField();
    void borderFieldShowsTheOpenedLevelsPath();
    void undoAndRedoSayWhatTheyWouldDo();
    void undoAndRedoLeaveTheKeysWithThePlayer();
    void playThatLeavesTheLevelAsItWasLeavesUndoAndRedo();
    void typingInTheBorderFieldIsOneStep();
    void closingAsksOnlyWhilePaintingIsUnsaved();
    void theGameFindsItsFolders_data();
    void theGameFindsItsFolders();
};

// A new window stands for an empty level with the player in cell 1, facing right, and the counters
// at zero. Timer1 runs from the start at 100 ms; the bullet's and the grenade's timers have their
// interval set but wait for a shot.
void TestMainWindow::startUpState()
{
    WindowFixture f;
    MainWindow &w = f.make();
    QCOMPARE(w.game().board().CellImage(1), MovePic(Dir::Right));
    QCOMPARE(w.game().board().Pic1(), MovePic(Dir::Right));
    for (int n = 2; n <= Board::Cells; ++n)
        QVERIFY(w.game().board().CellImage(n) == TileImage::None);
    for (QLineEdit *c : {child<QLineEdit>(w, "lblHealth"), child<QLineEdit>(w, "lblAmmo"), child<QLineEdit>(w, "lblLive"), child<QLineEdit>(w, "lblGrenade"), child<QLineEdit>(w, "lblMagic")}) {
        QCOMPARE(c->text(), QStringLiteral("0"));
        QVERIFY(c->isReadOnly());
    }
    QVERIFY(!child<QCheckBox>(w, "optPistol")->isChecked());
    QVERIFY(child<QLabel>(w, "lblLevel")->text().isEmpty());
    QVERIFY(child<QLabel>(w, "lblStatus")->text().isEmpty());
    QVERIFY(w.game().timer1().isActive());
    QCOMPARE(w.game().timer1().interval(), 100);
    QVERIFY(!w.game().timerBullet().isActive());
    QVERIFY(!w.game().timerGrenade().isActive());
    // A bullet and a grenade move a cell every 16 ms once they fly.
    QCOMPARE(w.game().timerBullet().interval(), 16);
    QCOMPARE(w.game().timerGrenade().interval(), 16);
    QCOMPARE(w.game().editor().selectedTile(), TileCode::None);
    QVERIFY(!w.game().state().inputBlocked());
    QCOMPARE(int(w.game().sounds().soundSlots().sndAmmo), 101);
    QCOMPARE(int(w.game().sounds().soundSlots().sndWeapon), 110);
    QVERIFY(child<QPushButton>(w, "Option1_0")->isChecked());
    // isVisibleTo(&w) tells whether the control would show once the window does. Plain isVisible()
    // would be false for all of them while the window itself is not on the screen, and the panels
    // could not be told apart.
    QVERIFY(!child<QGroupBox>(w, "Frame1")->isVisibleTo(&w));
    QVERIFY(child<QGroupBox>(w, "Frame2")->isVisibleTo(&w));
    QVERIFY(!child<QGroupBox>(w, "Frame3")->isVisibleTo(&w));
    QVERIFY(!child<QWidget>(w, "Picture1_0")->isVisibleTo(&w));
    // The pop-up has its structure, nothing listed in an empty program folder.
    QCOMPARE(child<QMenu>(w, "GamePack")->title(), QStringLiteral("Game Pack"));
    QCOMPARE(child<QAction>(w, "SGP")->text(), QStringLiteral("Select a Game Pack"));
    QVERIFY(!child<QAction>(w, "sep1")->isVisible() && !child<QAction>(w, "sep2")->isVisible());
    // A QAction has a visibility of its own, apart from any menu on the screen, so the entries can
    // be asked without opening the pop-up.
    for (int k = 0; k < PackMenu::PackEntries; ++k)
        QVERIFY(!child<QAction>(w, QStringLiteral("menuItemGP_%1").arg(k))->isVisible());
    for (int k = 0; k < PackMenu::LevelEntries; ++k)
        QVERIFY(!child<QAction>(w, QStringLiteral("menuItemLevel_%1").arg(k))->isVisible());
    // The pistol box shows the flag, whatever the user clicks.
    child<QCheckBox>(w, "optPistol")->click();
    QVERIFY(!child<QCheckBox>(w, "optPistol")->isChecked());
    // A pistol picked up ticks it; the next game starts without one, and the box says so.
    GameParts::counters(w.game()).givePistol();
    QVERIFY(child<QCheckBox>(w, "optPistol")->isChecked());
    GameParts::state(w.game()).ResetGame();
    QVERIFY(!child<QCheckBox>(w, "optPistol")->isChecked());
}

// The grid has 18 columns and 16 rows, cells counted from 1 along the rows, 32 pixels apart from
// (16, 40). Cell 19 is the first of the second row, at y = 40 + 32 = 72, and cell 288 the last, at
// x = 16 + 17 * 32 = 560, y = 40 + 15 * 32 = 520. Each is 33 wide, so that neighbours share a line
// of pixels.
void TestMainWindow::boardGeometry()
{
    WindowFixture f;
    MainWindow &w = f.make();
    const auto inWindow = [&](QWidget *c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
    QCOMPARE(inWindow(w.boardView()->cell(1)), QRect(16, 40, 33, 33));
    QCOMPARE(inWindow(w.boardView()->cell(2)), QRect(48, 40, 33, 33)); // one-pixel overlap
    QCOMPARE(inWindow(w.boardView()->cell(18)), QRect(560, 40, 33, 41));
    QCOMPARE(inWindow(w.boardView()->cell(19)), QRect(16, 72, 33, 33));
    QCOMPARE(inWindow(w.boardView()->cell(288)), QRect(560, 520, 33, 33));
    // The 68 pieces are counted from 0 side by side: 0 to 17 along the top from the left, 18 to 33
    // down the right, 34 to 51 along the bottom from the left, 52 to 67 down the left. The ones at
    // the corners differ in size, which is why the first and last of the sides are checked along
    // with an ordinary neighbour.
    QCOMPARE(inWindow(w.boardView()->borderPiece(0)), QRect(8, 32, 41, 9));
    QCOMPARE(inWindow(w.boardView()->borderPiece(17)), QRect(560, 32, 33, 9));
    QCOMPARE(inWindow(w.boardView()->borderPiece(18)), QRect(592, 32, 9, 41));
    QCOMPARE(inWindow(w.boardView()->borderPiece(32)), QRect(592, 488, 9, 33));
    QCOMPARE(inWindow(w.boardView()->borderPiece(33)), QRect(584, 520, 17, 33));
    QCOMPARE(inWindow(w.boardView()->borderPiece(50)), QRect(528, 552, 33, 9));
    QCOMPARE(inWindow(w.boardView()->borderPiece(51)), QRect(560, 552, 41, 9));
    QCOMPARE(inWindow(w.boardView()->borderPiece(66)), QRect(8, 488, 9, 33));
    QCOMPARE(inWindow(w.boardView()->borderPiece(67)), QRect(8, 520, 9, 41));
    // Border pieces lie beneath the cells.
    const QObjectList &children = w.boardView()->children();
    // Sibling widgets are stacked in the order of the child list, later ones on top. The border
    // pieces have to come first, or they would cover the pixels they share with the cells at the
    // edge.
    QVERIFY(children.indexOf(w.boardView()->borderPiece(67)) < children.indexOf(w.boardView()->cell(1)));
}

void TestMainWindow::windowHoldsEveryControlAndCannotBeResized()
{
    WindowFixture f;
    MainWindow &w = f.make();
    QCOMPARE(w.windowTitle(), QStringLiteral("Glimbo like Game"));
    // Equal smallest and largest sizes are what fixes the window's size; the missing maximize
    // button goes with it.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The icon is offered at the sizes desktops ask for, each drawn at that size, and shows
    // the player's figure facing right: its back solid, its mouth open, the corners clear.
    const QList<QSize> iconSizes = w.windowIcon().availableSizes();
    QCOMPARE(iconSizes.size(), 5);
    for (const QSize &size : iconSizes) {
        const QImage icon = w.windowIcon().pixmap(size).toImage();
        QCOMPARE(icon.size(), size);
        const int s = size.width();
        // Three probes that scale with the icon. At 32 pixels they are (8, 16) in the body, which
        // must be opaque, (25, 16) in the open mouth and (0, 0) in the corner, which must both be
        // fully transparent.
        QCOMPARE(qAlpha(icon.pixel(s / 4, s / 2)), 255);
        QCOMPARE(qAlpha(icon.pixel(s * 4 / 5, s / 2)), 0);
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    }
    {
        // At the board's cell size, laid on white, the icon is the right-facing player tile.
        QImage icon(32, 32, QImage::Format_ARGB32);
        // The icon has clear parts, so it needs a ground before colours can be compared; white is
        // the one on which it should match the tile.
        icon.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so the drawing is finished
        // before the pixels are read below.
        QPainter(&icon).drawPixmap(0, 0, w.windowIcon().pixmap(QSize(32, 32)));
        const QImage tile = TileArt::picture(QStringLiteral("player_right"), 32, 1.0)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
        // The largest difference met in red, green or blue over all 1024 pixels. Up to 2 of 255 is
        // let through, which leaves room for rounding when the clear edges are blended onto white.
        int worst = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb a = icon.pixel(x, y), b = tile.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("a colour differs by %1").arg(worst)));
    }
    const QRect client = w.rect();
    for (QWidget *c : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window of its own, such as a menu, has its geometry in screen
        // coordinates and need not lie inside this one.
        if (c->isWindow())
            continue;
        QVERIFY2(client.contains(c->geometry()), qPrintable(c->metaObject()->className()));
    }
    struct Expect
    {
        QWidget *control;
        QRect rect;
        QString text;
    };
    const QList<Expect> expected{
        {child<QLabel>(w, "lblLevel"), QRect(16, 8, 577, 25), {}},
        {child<QGroupBox>(w, "Frame2"), QRect(608, 8, 177, 321), QStringLiteral("Game")},
        {child<QGroupBox>(w, "Frame1"), QRect(608, 8, 177, 321), QStringLiteral("Edit Mode")},
        {child<QPushButton>(w, "Option1_0"), QRect(608, 336, 177, 25), QStringLiteral("Game Mode")},
        {child<QPushButton>(w, "Option1_1"), QRect(608, 368, 177, 25), QStringLiteral("Edit Mode")},
        {child<PressButton>(w, "Command9"), QRect(608, 408, 177, 25), QStringLiteral("Cheat")},
        {child<PressButton>(w, "Command5"), QRect(608, 440, 177, 25), QStringLiteral("Help")},
        {child<PressButton>(w, "Command8"), QRect(608, 472, 177, 25), QStringLiteral("Install Game Pack")},
        {child<PressButton>(w, "Command7"), QRect(608, 504, 177, 25), QStringLiteral("Random Objects")},
        {child<PressButton>(w, "Command6"), QRect(8, 272, 161, 41), QStringLiteral("New Game")},
        {child<QLabel>(w, "lblStatus"), QRect(8, 232, 161, 33), {}},
        {child<QLineEdit>(w, "lblHealth"), QRect(72, 32, 89, 25), {}},
        {child<QLineEdit>(w, "lblAmmo"), QRect(96, 72, 65, 25), {}},
        {child<PressButton>(w, "Command1"), QRect(8, 272, 161, 41), QStringLiteral("Save")},
        {child<PressButton>(w, "Command2"), QRect(8, 224, 161, 41), QStringLiteral("Load")},
        {child<PressButton>(w, "Command4"), QRect(8, 176, 161, 41), QStringLiteral("New")},
        {child<QPushButton>(w, "Command3"), QRect(152, 152, 17, 19), QStringLiteral("...")},
        {child<QLineEdit>(w, "Text1"), QRect(8, 152, 145, 19), {}},
        {child<PaletteButton>(w, "Pic1"), QRect(8, 32, 33, 33), {}},
        {child<PaletteButton>(w, "Pic13"), QRect(104, 96, 33, 33), {}},
        // Undo and Redo in the free places of the palette's last row.
        {child<PressButton>(w, "cmdUndo"), QRect(8, 96, 33, 33), {}},
        {child<PressButton>(w, "cmdRedo"), QRect(136, 96, 33, 33), {}},
    };
    for (const Expect &e : expected) {
        // geometry() is relative to the control's parent, not to the window. That is how New Game
        // and Save can both be at (8, 272) with the same size, and why boardGeometry maps its
        // pieces to the window before comparing.
        QCOMPARE(e.control->geometry(), e.rect);
        // An empty text in the table means that a button's text is not compared, as for the
        // palette and for Undo and Redo. Labels and line edits have only their place checked here,
        // whatever the table holds.
        if (auto *b = qobject_cast<QAbstractButton *>(e.control); b && !e.text.isEmpty())
            QCOMPARE(b->text(), e.text);
        if (auto *g = qobject_cast<QGroupBox *>(e.control))
            QCOMPARE(g->title(), e.text);
    }
}

// QFontInfo gives the family really used after font matching, where QFont::family() would only
// repeat the one asked for. A missing font that is replaced by another therefore fails here
// instead of passing unnoticed.
void TestMainWindow::fontsAreTheLiberationFaces()
{
    WindowFixture f;
    MainWindow &w = f.make();
    QCOMPARE(QFontInfo(child<PressButton>(w, "Command5")->font()).family(), QStringLiteral("Liberation Sans Narrow"));
    QVERIFY(child<PressButton>(w, "Command5")->font().bold());
    QCOMPARE(QFontInfo(child<QLabel>(w, "lblLevel")->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(child<QLineEdit>(w, "lblHealth")->font()).family(), QStringLiteral("Liberation Sans Narrow"));
    SplashWindow splash;
    QCOMPARE(QFontInfo(splash.Label1->font()).family(), QStringLiteral("Liberation Mono"));
    splash.Timer1->stop();
}

void TestMainWindow::buttonsActOnAnyMousePressAndNotFromTheKeyboard()
{
    WindowFixture f;
    MainWindow &w = f.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    child<PressButton>(w, "Command5")->setFocus();
    // An ordinary push button is clicked by Space when it has the focus. This one must ignore the
    // keys, so that a key meant for the game can't open the help window: the count of modal
    // windows stays 0.
    QTest::keyClick(child<PressButton>(w, "Command5"), Qt::Key_Space);
    QTest::keyClick(child<PressButton>(w, "Command5"), Qt::Key_Return);
    QCOMPARE(f.modals.modalCount, 0);
    QTest::mousePress(child<PressButton>(w, "Command5"), Qt::RightButton);
    // The press alone opened it; no release has been sent yet.
    QCOMPARE(f.modals.modalCount, 1);
    QTest::mousePress(child<PressButton>(w, "Command5"), Qt::LeftButton);
    QCOMPARE(f.modals.modalCount, 2);
    QVERIFY(!child<PressButton>(w, "Command5")->isDown());
    // Random Objects acts on the press too: three rounds of the seven kinds.
    QList<int> cells;
    // Cells 2 to 22 are 21 cells, one for each object of three rounds of seven. The draws are laid
    // out in that order, so the row reads the player in cell 1, "mglhtap" three times and then the
    // untouched cell 23: 1 + 21 + 1 = 23 characters.
    for (int n = 2; n <= 22; ++n)
        cells << n;
    f.draws = drawsOfCells(cells);
    QTest::mousePress(child<PressButton>(w, "Command7"), Qt::MiddleButton);
    QCOMPARE(row(w.game().board(), 1, 23), QStringLiteral("Emglhtapmglhtapmglhtap."));
}

void TestMainWindow::editModeWarnsOnEverySwitch()
{
    WindowFixture f;
    MainWindow &w = f.make();
    bool panelsDuringWarning = false;
    // The prompter calls this while the message is up, the only time at which the order of warning
    // and switch can be seen. After the click has returned, both orders would look the same.
    f.prompter.onMessage = [&] { panelsDuringWarning = child<QGroupBox>(w, "Frame2")->isVisibleTo(&w); };
    child<QPushButton>(w, "Option1_1")->click();
    QCOMPARE(f.prompter.titles, QStringList{"Warning"});
    QCOMPARE(f.prompter.messages[0], MainWindow::editModeWarning());
    QVERIFY(f.prompter.messages[0].contains(
        QStringLiteral("the program will crash!\r\nCompile the made level(s)")));
    QVERIFY(panelsDuringWarning); // the panels switch only after the box is closed
    QVERIFY(child<QGroupBox>(w, "Frame1")->isVisibleTo(&w));
    QVERIFY(!child<QGroupBox>(w, "Frame2")->isVisibleTo(&w));
    child<QPushButton>(w, "Option1_0")->click();
    QVERIFY(child<QGroupBox>(w, "Frame2")->isVisibleTo(&w));
    // Going back to game mode gives no message, so the count is still 1; the next switch to edit
    // mode warns again and makes it 2.
    QCOMPARE(f.prompter.messages.size(), 1);
    child<QPushButton>(w, "Option1_1")->click();
    QCOMPARE(f.prompter.messages.size(), 2);
}

void TestMainWindow::newGameMenuOpensAtTheButtonAndStartsALevel()
{
    WindowFixture f;
    f.dir.addPack(QStringLiteral("Forest"), {"Entrance", "Maze"},
                  {simpleLevel(2, 18), simpleLevel(3, 18)});
    MainWindow &w = f.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Against the right edge of the New Game button, level with its top.
    const QRect button(child<PressButton>(w, "Command6")->mapTo(&w, QPoint(0, 0)), child<PressButton>(w, "Command6")->size());
    // QRect::right() is the last column inside the rectangle, left + width - 1, so right() + 1 is
    // the first one beside the button. With a width of 161 that is left + 161.
    QCOMPARE(MainWindow::newGameMenuPosition(), QPoint(button.right() + 1, button.top()));
    QPoint openedAt;
    // The press below doesn't return until the pop-up is closed, so this has to be posted first;
    // it then runs in the menu's own event loop. trigger() starts the level but doesn't close the
    // menu, and without the close() the press would never come back.
    QTimer::singleShot(0, &w, [&] {
        openedAt = w.mapFromGlobal(child<QMenu>(w, "PopUp1")->pos());
        child<QAction>(w, "menuItemLevel_1")->trigger();
        child<QMenu>(w, "PopUp1")->close();
    });
    QTest::mousePress(child<PressButton>(w, "Command6"), Qt::RightButton);
    QCOMPARE(child<QAction>(w, "menuItemGP_0")->text(), QStringLiteral("Forest"));
    QVERIFY(child<QAction>(w, "menuItemGP_0")->isChecked());
    QVERIFY(child<QAction>(w, "menuItemLevel_0")->isVisible() && child<QAction>(w, "menuItemLevel_1")->isVisible());
    QVERIFY(!child<QAction>(w, "menuItemLevel_2")->isVisible());
    // Entry 1 is the second level, counted from 0, whose player starts in cell 3; the first level
    // would have put him in cell 2.
    QCOMPARE(w.game().board().PlayerCell(), 3);
    QCOMPARE(child<QLabel>(w, "lblLevel")->text(), QStringLiteral("Maze"));
    // A point starts as (0, 0), which counts as null, so this fails too if the posted steps never
    // ran.
    QVERIFY(!openedAt.isNull());
}

void TestMainWindow::aPackChosenInTheMenuListsItsLevels()
{
    WindowFixture f;
    f.dir.addPack(QStringLiteral("Forest"), {"Entrance", "Maze"},
                  {simpleLevel(2, 18), simpleLevel(3, 18)});
    f.dir.addPack(QStringLiteral("Cave"), {"Tunnel"}, {simpleLevel(4, 18)});
    MainWindow &w = f.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Finds a pack by the text of its entry rather than by number, so the test doesn't depend on
    // the order in which packs are listed. Hidden entries are passed over, as they may be unused
    // ones.
    auto entryOf = [&w](const QString &pack) -> QAction * {
        for (int k = 0; k < PackMenu::PackEntries; ++k) {
            auto *a = child<QAction>(w, QStringLiteral("menuItemGP_%1").arg(k));
            if (a->isVisible() && a->text() == pack)
                return a;
        }
        return nullptr;
    };
    // Opens the menu once, runs `choose` inside it and closes it. Taking `choose` by reference is
    // sound only because the press waits for the menu to close: the posted step has run before
    // this returns and the caller's function object goes away.
    auto chooseInMenu = [&](const std::function<void()> &choose) {
        QTimer::singleShot(0, &w, [&] {
            choose();
            child<QMenu>(w, "PopUp1")->close();
        });
        QTest::mousePress(child<PressButton>(w, "Command6"), Qt::RightButton);
        QTest::mouseRelease(child<PressButton>(w, "Command6"), Qt::RightButton);
    };
    for (const QString &pack : {QStringLiteral("Cave"), QStringLiteral("Forest")}) {
        // QVERIFY returns from the innermost function, here the small lambda, so that even when
        // the entry is missing the menu is still closed and the test doesn't hang.
        chooseInMenu([&] { QVERIFY(entryOf(pack)); entryOf(pack)->trigger(); });
        // Opened a second time with nothing chosen: the entries are filled when the menu opens,
        // and this shows them as the player would next see them.
        chooseInMenu([] {});
        QVERIFY(entryOf(pack) && entryOf(pack)->isChecked());
        const bool cave = pack == QLatin1String("Cave");
        QCOMPARE(child<QAction>(w, "menuItemLevel_0")->text(),
                 cave ? QStringLiteral("Tunnel") : QStringLiteral("Entrance"));
        // Cave has one level and Forest two, so entry 1 must vanish for the one and come back for
        // the other. Forest comes last in the loop and stays the chosen pack for the check after
        // it.
        QCOMPARE(child<QAction>(w, "menuItemLevel_1")->isVisible(), !cave);
    }
    // The first level of the chosen pack starts from its entry.
    chooseInMenu([&w] { child<QAction>(w, "menuItemLevel_0")->trigger(); });
    QCOMPARE(child<QLabel>(w, "lblLevel")->text(), QStringLiteral("Entrance"));
}

// The rows hold the gap between the two stamps to 250 or 450 ms, on either side of the limit that
// tells a double click from a later press. Only the row that is taken late has the clock on the
// wall disagree with the stamps.
void TestMainWindow::aPressBesideThePopUpIsTimedByItsStamp_data()
{
    QTest::addColumn<qulonglong>("opened"); // the stamp of the press that opened the pop-up
    QTest::addColumn<int>("after");         // ms from it to the stamp of the second press
    QTest::addColumn<int>("late");          // ms the event thread takes the second press late
    QTest::addColumn<bool>("stays");        // whether the pop-up stays open
    QTest::newRow("a double click") << 100000ull << 250 << 0 << true;
    QTest::newRow("a press a moment after") << 100000ull << 450 << 0 << false;
    // A busy event thread takes the second press late; the window system stamped it in time.
    QTest::newRow("a double click taken late") << 100000ull << 250 << 600 << true;
    // The X server's clock counts milliseconds in 32 bits and starts again at 0.
    QTest::newRow("a double click across the clock's wrap") << 0xffffffa0ull << 250 << 0 << true;
    // 0xffffffa0 is 96 short of 2^32, so 450 ms later the 32-bit clock reads 354. Subtracting as
    // plain wide numbers would give a huge negative gap; only a difference taken modulo 2^32 gives
    // 450 again.
    QTest::newRow("a later press across the wrap") << 0xffffffa0ull << 450 << 0 << false;
}

// The second press of a double click on New Game comes beside the pop-up its first press
// opened, and must not close it; a press beside it later closes it, as in any menu. Which one
// it is, the presses' own stamps tell, as the window system gave them.
void TestMainWindow::aPressBesideThePopUpIsTimedByItsStamp()
{
    QFETCH(qulonglong, opened);
    QFETCH(int, after);
    QFETCH(int, late);
    QFETCH(bool, stays);
    WindowFixture f;
    MainWindow &w = f.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *menu = w.findChild<NewGameMenu *>();
    QVERIFY(menu);
    auto *popUp = child<QMenu>(w, "PopUp1");
    bool open = false;
    QTimer::singleShot(0, &w, [&] {
        // Holds up the event thread itself, as a slow paint would. In the late row 600 ms really
        // pass while the stamp says 250, so a menu that timed the press by its arrival would
        // close.
        QThread::msleep(late);
        // Subtracting (20, -10) goes 20 pixels left and 10 down from the menu's corner: outside
        // it, but level with its upper part.
        const QPoint beside = popUp->geometry().topLeft() - QPoint(20, -10);
        QMouseEvent second(QEvent::MouseButtonPress, popUp->mapFromGlobal(beside), beside,
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The cast drops the bits above 32, as the window system's clock does: 0xffffffa0 + 250
        // becomes 154.
        second.setTimestamp(quint32(opened + after));
        // sendEvent delivers at once and returns when the menu has dealt with the press, so the
        // next line sees the outcome. The close() after it ends exec() in the rows where the
        // pop-up stayed open.
        QApplication::sendEvent(popUp, &second);
        open = popUp->isVisible();
        popUp->close();
    });
    // The menu is run directly, not by a press on New Game, so that the test can choose the stamp
    // of the opening press.
    menu->exec(w.mapToGlobal(MainWindow::newGameMenuPosition()), opened);
    QCOMPARE(open, stays);
}

void TestMainWindow::namesAreShownAsPlainText()
{
    WindowFixture f;
    f.dir.addPack(QStringLiteral("A&B"), {"&Exit", "<b>x</b>"},
                  {simpleLevel(2, 18), simpleLevel(3, 18)});
    MainWindow &w = f.make();
    w.game().prepareNewGameMenu();
    // In the text of an action a single & marks the shortcut letter and is not shown; && shows as
    // one &. The label needs no doubling, but it must be set to plain text, or the tags in the
    // second level's name would be taken as markup.
    QCOMPARE(child<QAction>(w, "menuItemGP_0")->text(), QStringLiteral("A&&B"));
    QCOMPARE(child<QAction>(w, "menuItemLevel_0")->text(), QStringLiteral("&&Exit"));
    w.game().chooseLevel(1);
    QCOMPARE(child<QLabel>(w, "lblLevel")->text(), QStringLiteral("<b>x</b>"));
    QCOMPARE(child<QLabel>(w, "lblLevel")->textFormat(), Qt::PlainText);
}

void TestMainWindow::menuShowsOddNamesTidily_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("menu");
    QTest::newRow("tab") << QByteArray("Left\tRight") << QStringLiteral("Left Right");
    // The literal is broken up because a hex escape takes all the hex digits that follow it:
    // written in one piece, "\x01b" would be a single character, and so would "\x7fc".
    QTest::newRow("other control characters")
        << QByteArray("a\x01" "b\x7f" "c") << QStringLiteral("a b c");
    QTest::newRow("60 characters stay whole") << QByteArray(60, 'n') << QString(60, QLatin1Char('n'));
    // The limit counts the ellipsis: 59 letters and the ellipsis are 60 characters again, as long
    // as the longest name that stays whole.
    QTest::newRow("61 are cut") << QByteArray(61, 'n') << QString(59, QLatin1Char('n')) + QChar(0x2026);
    QTest::newRow("longer ones are cut")
        << QByteArray(300, 'n') << QString(59, QLatin1Char('n')) + QChar(0x2026);
    QTest::newRow("ampersand") << QByteArray("Cut & Run") << QStringLiteral("Cut && Run");
}

void TestMainWindow::menuShowsOddNamesTidily()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, menu);
    WindowFixture f;
    // A pack is a list file with one level name to a line, and beside it a folder of the same name
    // with the levels. One line and one file are enough for the first entry.
    f.dir.write(QStringLiteral("P.pak"), name + "\r\n");
    f.dir.write(QStringLiteral("P/Level1.lev"), simpleLevel(2, 18));
    MainWindow &w = f.make();
    w.game().prepareNewGameMenu();
    QCOMPARE(child<QAction>(w, "menuItemLevel_0")->text(), menu);
    // The level's label shows the name as the list file has it.
    w.game().chooseLevel(0);
    // Tidying is for the menu alone: here the name must have its control characters and its full
    // length, 300 letters in the longest row, and a single &.
    QCOMPARE(child<QLabel>(w, "lblLevel")->text(), QString::fromLatin1(name));
}

void TestMainWindow::keysOnACellMoveThePlayer()
{
    WindowFixture f;
    MainWindow &w = f.make();
    GameParts::board(w.game()).SetCellImage(2, TileImage::Ammo);
    QTest::keyClick(w.boardView()->cell(1), Qt::Key_Right);
    QCOMPARE(w.game().board().PlayerCell(), 2);
    // The ammo lay in cell 2, the cell the player stepped onto: one step gives 5 ammo, the message
    // and sound 101, but no pistol.
    QCOMPARE(child<QLineEdit>(w, "lblAmmo")->text(), QStringLiteral("5"));
    QCOMPARE(child<QLabel>(w, "lblStatus")->text(),
             QStringLiteral("You got 5 ammo,but you must get a pistol to fire."));
    QCOMPARE(f.sound.clips, QList<int>{101});
    // Modifiers don't change what a key does; other keys do nothing.
    QTest::keyClick(w.boardView()->cell(2), Qt::Key_Down, Qt::ShiftModifier);
    // One row down is 18 cells on, 2 + 18 = 20.
    QCOMPARE(w.game().board().PlayerCell(), 20);
    QTest::keyClick(w.boardView()->cell(20), Qt::Key_A);
    QCOMPARE(w.game().board().PlayerCell(), 20);
}

void TestMainWindow::focusTimerTakesTheFocusBackButLeavesTheBorderField()
{
    WindowFixture f;
    MainWindow &w = f.make();
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    GameParts::board(w.game()).SetCellImage(1, TileImage::None);
    GameParts::board(w.game()).SetCellImage(77, MovePic(Dir::Up));
    child<PressButton>(w, "Command7")->setFocus();
    // Called directly first, which shows what one tick does without waiting for the timer. The
    // second round below lets the event loop run, so that Timer1 has to bring the tick about.
    GameParts::focus(w.game()).tick();
    QCOMPARE(QApplication::focusWidget(), w.boardView()->cell(77));
    // And on its own, on Timer1's ticks.
    child<PressButton>(w, "Command7")->setFocus();
    QVERIFY(w.game().timer1().isActive());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.boardView()->cell(77), 2000);

    child<QPushButton>(w, "Option1_1")->click();
    child<QLineEdit>(w, "Text1")->setFocus();
    QTest::keyClicks(child<QLineEdit>(w, "Text1"), QStringLiteral("/x"));
    GameParts::focus(w.game()).tick();
    // The field is the exception to taking the focus back: otherwise a path could be typed only
    // for as long as the time between two ticks. The text reaches the board as it is typed.
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "Text1"));
    QCOMPARE(w.game().board().borderPath(), QStringLiteral("/x"));
}

void TestMainWindow::borderFieldShowsTheOpenedLevelsPath()
{
    // A level maker opens one level and then another: the field beside "..." shows the path
    // each one stores, the next one's too, and an empty field for a level without a border.
    WindowFixture f;
    MainWindow &w = f.make();
    child<QPushButton>(w, "Option1_1")->click();
    auto *field = child<QLineEdit>(w, "Text1");
    // The level without a border comes last on purpose, when the field still holds the path of the
    // one before and has to be emptied.
    for (const QByteArray &border : {QByteArray("/home/maker/pics/brick.jpg"),
                                     QByteArray("C:\\pics\\wood.gif"), QByteArray()}) {
        f.dir.write(QStringLiteral("level.lev"), simpleLevel(1, 18, border));
        const QString level = f.dir.file(QStringLiteral("level.lev"));
        QVERIFY(GameParts::progression(w.game()).LoadLevelFile(level));
        QCOMPARE(field->text(), QString::fromLatin1(border));
    }
}

namespace {

// The main window shown and active, in edit mode.
MainWindow &editing(WindowFixture &f)
{
    // Shown and active, not just made, because keyboard focus is given only inside an active
    // window, and several of the tests that use this ask who has it.
    MainWindow &w = f.make();
    w.show();
    QApplication::setActiveWindow(&w);
    // QVERIFY can't be used here: on failure it returns without a value, which a function
    // returning a reference can't do. qFatal ends the whole run instead.
    if (!QTest::qWaitForWindowActive(&w))
        qFatal("the main window did not become active");
    child<QPushButton>(w, "Option1_1")->click();
    return w;
}

// A press and a release on a cell of the board. In edit mode this paints the tile last picked in
// the palette, and each call is one step for Undo.
void pressCell(MainWindow &w, int n)
{
    QTest::mouseClick(w.boardView()->cell(n), Qt::LeftButton);
}

} // namespace

void TestMainWindow::theStripTellsWhatTheSolverFindsOfASavedLevel()
{
    // Painted in the window, saved with its button: the message strip shows what the solver
    // found, while the board goes on taking keys.
    WindowFixture f;
    MainWindow &w = editing(f);
    child<PaletteButton>(w, "Pic12")->click();
    pressCell(w, 5); // on the top edge: a door facing up, four steps right of the player
    // The name is chosen without an ending; the file checked below is short.lev, so the save has
    // added it.
    f.dialogs.choose({f.dir.file(QStringLiteral("short"))});
    QTest::mousePress(child<PressButton>(w, "Command1"), Qt::LeftButton);
    QVERIFY(QFile::exists(f.dir.file(QStringLiteral("short.lev"))));
    QTest::keyClick(w.boardView()->cell(1), Qt::Key_Down);
    // The player has left the saved position before the answer is awaited. From cell 19 the door
    // in cell 5 is a row up and four columns away, five steps, so the 4 in the message below
    // belongs to the level as saved and not to the board as it is now.
    QCOMPARE(w.game().board().PlayerCell(), 19);
    MessageWindow *strip = w.Form5();
    QTRY_VERIFY_WITH_TIMEOUT(strip->isVisible(), 20000);
    QCOMPARE(strip->lblText->text(), QStringLiteral("Saved: it can be won in 4 actions"));
    QCOMPARE(strip->windowTitle(), strip->lblText->text());
}

// Makes one step of each kind, paint, New, load, play and Random Objects, and reads the tool tip
// after each. Then it walks the whole history back and forward again.
void TestMainWindow::undoAndRedoSayWhatTheyWouldDo()
{
    WindowFixture f;
    f.dir.write(QStringLiteral("Level4.lev"), simpleLevel(5, 18));
    MainWindow &w = editing(f);
    auto *undo = child<PressButton>(w, "cmdUndo");
    auto *redo = child<PressButton>(w, "cmdRedo");
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undo->toolTip(), QStringLiteral("Nothing to undo"));
    QCOMPARE(redo->toolTip(), QStringLiteral("Nothing to redo"));

    child<PaletteButton>(w, "Pic3")->click();
    pressCell(w, 40);
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo: paint 1 cell"));
    QTest::mousePress(child<PressButton>(w, "Command4"), Qt::LeftButton);
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo: New"));
    // Queues the answer for the file dialog that the press on Load opens.
    f.dialogs.choose({f.dir.file(QStringLiteral("Level4.lev"))});
    QTest::mousePress(child<PressButton>(w, "Command2"), Qt::LeftButton);
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo: load Level4.lev"));
    QTest::keyClick(w.boardView()->cell(5), Qt::Key_Down);
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo: play"));
    QTest::mousePress(child<PressButton>(w, "Command7"), Qt::LeftButton);
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo: Random Objects"));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    // Undone one by one, any mouse button: Redo offers each again.
    const QStringList steps{"Random Objects", "play", "load Level4.lev", "New", "paint 1 cell"};
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                       Qt::LeftButton, Qt::RightButton};
    for (int i = 0; i < steps.size(); ++i) {
        QTest::mousePress(undo, buttons[i]);
        QTest::mouseRelease(undo, buttons[i]);
        QCOMPARE(redo->toolTip(), QStringLiteral("Redo: ") + steps[i]);
        QVERIFY(redo->isEnabled());
    }
    QVERIFY(!undo->isEnabled());
    // All five steps are gone: the player in cell 1 and the other 287 cells of 288 empty, as the
    // window started.
    QCOMPARE(rows(w.game().board()).join(QString()), QStringLiteral("E") + QString(287, '.'));
    QTest::mousePress(redo, Qt::LeftButton);
    QCOMPARE(w.game().board().kindAt(40), TileKind::Wall);
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo: paint 1 cell"));
    // A greyed button does nothing.
    QTest::mousePress(redo, Qt::LeftButton);
    QTest::mousePress(redo, Qt::LeftButton);
    QTest::mousePress(redo, Qt::LeftButton);
    QTest::mousePress(redo, Qt::LeftButton);
    // Five steps, five presses on Redo: the one that brought the wall back and the four after it.
    // The sixth, on the next line, lands on a greyed button and must change nothing.
    QVERIFY(!redo->isEnabled());
    QTest::mousePress(redo, Qt::LeftButton);
    // The loaded level starts the player in cell 5 and the step down took him to 5 + 18 = 23.
    // Redone play puts him there again.
    QCOMPARE(w.game().board().PlayerCell(), 23);
}

void TestMainWindow::undoAndRedoLeaveTheKeysWithThePlayer()
{
    WindowFixture f;
    MainWindow &w = editing(f);
    child<PaletteButton>(w, "Pic13")->click();
    pressCell(w, 3);
    GameParts::focus(w.game()).tick();
    QCOMPARE(QApplication::focusWidget(), w.boardView()->cell(1));
    auto *undo = child<PressButton>(w, "cmdUndo");
    // Collects each change of focus while Undo is pressed and released. Looking only at the end
    // would miss a focus that went to the button and came back, and a key typed in between would
    // be lost to the game.
    QList<QWidget *> focused;
    const QMetaObject::Connection watch = connect(
        qApp, &QApplication::focusChanged, &w,
        [&focused](QWidget *, QWidget *now) { focused << now; });
    QTest::mousePress(undo, Qt::LeftButton);
    QTest::mouseRelease(undo, Qt::LeftButton);
    disconnect(watch);
    QCOMPARE(focused, QList<QWidget *>{});
    QCOMPARE(QApplication::focusWidget(), w.boardView()->cell(1));
    QCOMPARE(w.game().board().kindAt(3), TileKind::Empty);
    // The arrows, Ctrl and Shift still go to the game; Ctrl+Z and Ctrl+Y undo nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Control);
    QCOMPARE(child<QLabel>(w, "lblStatus")->text(), QStringLiteral("You don't have ammo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
    QCOMPARE(child<QLabel>(w, "lblStatus")->text(), QStringLiteral("You don't have grenade"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    // The trap in cell 3 was just undone, so a Ctrl+Y that worked as Redo would have put it back.
    QCOMPARE(w.game().board().kindAt(3), TileKind::Empty);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
    // Two steps right, 1 to 2 to 3, made with Ctrl and with Shift held: the arrows work as without
    // them. Had Ctrl+Z undone the play, the player would not be in cell 3 after the next key.
    QCOMPARE(w.game().board().PlayerCell(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.game().board().PlayerCell(), 3);
    QCOMPARE(child<PressButton>(w, "cmdUndo")->toolTip(), QStringLiteral("Undo: play"));
}

void TestMainWindow::playThatLeavesTheLevelAsItWasLeavesUndoAndRedo()
{
    // A bullet and then a grenade from cell 1 over the empty row to the edge: the level ends
    // as it was, and the buttons go on offering the paint before and the one undone.
    WindowFixture f;
    MainWindow &w = editing(f);
    Game &game = w.game();
    auto *undo = child<PressButton>(w, "cmdUndo");
    auto *redo = child<PressButton>(w, "cmdRedo");
    child<PaletteButton>(w, "Pic13")->click();
    // Cells 30 and 31 are in the second row, which runs from 19 to 36, so the first row stays
    // clear for the shots. Two clicks make two steps; undoing one leaves a step on either side, so
    // that losing Undo or Redo would show.
    pressCell(w, 30);
    pressCell(w, 31);
    QTest::mousePress(undo, Qt::LeftButton);
    QStringList shown;
    // Notes what the two buttons offer at each change of the history; the part after the slash is
    // there only while Redo is enabled. The slot reads the tool tips, so they have to be up to
    // date by the time it runs. Qt calls slots in the order they were connected, and this one is
    // connected after the window was built.
    connect(&game.history(), &LevelHistory::changed, &w, [&] {
        shown << undo->toolTip() + (redo->isEnabled() ? " / " + redo->toolTip() : QString());
    });
    GameParts::counters(game).givePistol();
    GameParts::counters(game).setAmmo(1);
    GameParts::counters(game).setGrenades(1);
    QTest::keyClick(w.boardView()->cell(1), Qt::Key_Control);
    QCOMPARE(game.counters().ammo(), 0.0); // fired
    QTRY_VERIFY_WITH_TIMEOUT(!game.flights().bulletFlying(), 5000);
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo: paint 1 cell"));
    QTest::keyClick(w.boardView()->cell(1), Qt::Key_Shift);
    QCOMPARE(game.counters().grenades(), 0.0); // thrown
    QTRY_VERIFY_WITH_TIMEOUT(!game.flights().grenadeFlying(), 5000);
    // A grenade in flight is a grenade on the board: Redo greys while it flies.
    QCOMPARE(shown, (QStringList{"Undo: play", "Undo: paint 1 cell / Redo: paint 1 cell"}));
    QVERIFY(undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QTest::mousePress(redo, Qt::LeftButton);
    QCOMPARE(game.board().kindAt(31), TileKind::Trap);
    QTest::mousePress(undo, Qt::LeftButton);
    QTest::mousePress(undo, Qt::LeftButton);
    QCOMPARE(game.board().kindAt(30), TileKind::Empty);
    QVERIFY(!undo->isEnabled());
}

// Letters typed without leaving the field are joined into one step; losing the focus closes that
// step. The ten letters typed on the second visit therefore go back together, and "/pics" stays as
// a step before them.
void TestMainWindow::typingInTheBorderFieldIsOneStep()
{
    WindowFixture f;
    MainWindow &w = editing(f);
    auto *field = child<QLineEdit>(w, "Text1");
    auto *undo = child<PressButton>(w, "cmdUndo");
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("/pics"));
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo: edit border path"));
    // A press on the panel ends the typing; back in the field, it is a step of its own.
    QTest::mouseClick(child<QLabel>(w, "Label2"), Qt::LeftButton);
    QVERIFY(!field->hasFocus());
    QTest::mouseClick(field, Qt::LeftButton);
    // The click before may have put the cursor inside the text; End makes sure that the rest is
    // added after "/pics".
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("/stone.gif"));
    QCOMPARE(w.game().board().borderPath(), QStringLiteral("/pics/stone.gif"));
    // The press on Undo ends the typing, then takes it back whole.
    QTest::mousePress(undo, Qt::LeftButton);
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->text(), QStringLiteral("/pics"));
    QTest::mousePress(undo, Qt::LeftButton);
    QCOMPARE(field->text(), QString());
    QCOMPARE(w.game().board().borderPath(), QString());
    QVERIFY(!undo->isEnabled());
    QTest::mousePress(child<PressButton>(w, "cmdRedo"), Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("/pics"));
}

void TestMainWindow::closingAsksOnlyWhilePaintingIsUnsaved()
{
    WindowFixture f;
    MainWindow &w = editing(f);
    // Walking is no painting: the window closes without a question.
    QTest::keyClick(w.boardView()->cell(1), Qt::Key_Right);
    // close() returns whether the window agreed to close. It is only hidden then, not destroyed,
    // which lets the test show the same window again and go on.
    QVERIFY(w.close());
    // Nor after painting that was saved.
    w.show();
    child<PaletteButton>(w, "Pic3")->click();
    pressCell(w, 60);
    f.dialogs.choose({f.dir.file(QStringLiteral("first"))});
    QTest::mousePress(child<PressButton>(w, "Command1"), Qt::LeftButton);
    QVERIFY(w.close());
    QCOMPARE(f.prompter.closeQuestions, 0);

    w.show();
    pressCell(w, 50);
    // One answer for each of the three closes that follow. Cancel keeps the window; Save with no
    // file chosen in the dialog keeps it too; Save with a name writes the file and lets it close.
    // The question is thus asked three times in all, and the two closes before added none.
    f.prompter.closeAnswers = {Prompter::CloseAnswer::Cancel, Prompter::CloseAnswer::Save,
                               Prompter::CloseAnswer::Save};
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(f.prompter.closeQuestions, 1);
    // Save runs the Save command's dialog; cancelled there, the window stays.
    QVERIFY(!w.close());
    QCOMPARE(f.dialogs.requests.last().title, QStringLiteral("Save Level"));
    QVERIFY(w.isVisible());
    f.dialogs.choose({f.dir.file(QStringLiteral("mine"))});
    QVERIFY(w.close());
    QCOMPARE(f.prompter.closeQuestions, 3);
    QCOMPARE(f.dir.read(QStringLiteral("mine.lev")), w.game().level().levelBytes());
    // The codes are counted from 0, the cells from 1: index 49 is the wall painted in cell 50.
    QCOMPARE(w.game().level().codes()[49], TileCode::Wall);
    // Saved on the way out: what the solver finds of it is told to nobody, since no strip
    // may outlive the window (it would keep the program running).
    QTest::qWait(500);
    QVERIFY(!w.Form5()->isVisible());
}

void TestMainWindow::theGameFindsItsFolders_data()
{
    // A tree of folders below a temporary root, the executable's folder in it, and where the
    // program folder and the module folder are then found. The install rules' paths are those
    // this build installs with.
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("modules");
    const QString games = QStringLiteral("usr/") + QStringLiteral(GLIMBO_INSTALL_GAMEDIR);
    const QString data = QStringLiteral("usr/") + QStringLiteral(GLIMBO_INSTALL_DATADIR);
    const QString modules = QStringLiteral("usr/") + QStringLiteral(GLIMBO_INSTALL_MODULEDIR);
    // In an install the three folders are apart, and the data and modules are found from the
    // executable's folder. The other rows lack those folders, and both answers fall back to where
    // the executable is.
    QTest::newRow("an install") << QStringList{games, data, modules} << games << data << modules;
    // The build and a copy of the game keep everything beside the executable.
    QTest::newRow("the build") << QStringList{"build/game"} << "build/game" << "build/game"
                               << "build/game";
    // The name is there but is no folder, so it must not be taken for the program folder; a check
    // that something exists at the path would not be enough.
    QTest::newRow("a data folder that is a file")
        << QStringList{games, data + QStringLiteral("=file")} << games << games << games;
}

void TestMainWindow::theGameFindsItsFolders()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, executable);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &entry : tree) {
        if (entry.endsWith(QLatin1String("=file"))) {
            // Cuts off the five characters of "=file", which only tell this loop to make a file
            // instead of a folder.
            const QString path = root.filePath(entry.chopped(5));
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            // Opening for writing creates the file, empty; it is closed when `file` goes out of
            // scope at the end of the branch.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(root.filePath(entry)));
        }
    }
    const InstallFolders found = FindInstallFolders(root.filePath(executable));
    QFETCH(QString, program);
    QFETCH(QString, modules);
    QCOMPARE(found.program, root.filePath(program));
    QCOMPARE(found.modules, root.filePath(modules));
}

// Makes a QApplication before the tests run, which widgets can't do without; the guiless form of
// this macro would give only a QCoreApplication.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
