#include "boardview.h"
#include "cheatwindow.h"
#include "guidewindow.h"
#include "helpwindow.h"
#include "mainwindow.h"
#include "messagewindow.h"
#include "palettebutton.h"
#include "pressbutton.h"
#include "splashwindow.h"
#include "testsupport.h"
#include "tileart.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QThread>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace glimbo;
using namespace glimbo::test;

namespace {

struct Fixture
{
    ProgramFolder dir;
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    RecordingSound sound;
    std::function<void(int)> onPause = [](int) {};
    std::unique_ptr<MainWindow> window;

    MainWindow &make()
    {
        GameSeams seams;
        seams.programFolder = dir.path();
        seams.prompter = &prompter;
        seams.fileDialogs = &dialogs;
        seams.sound = &sound;
        seams.sleep = [this](int ms) { onPause(ms); };
        window = std::make_unique<MainWindow>(seams);
        return *window;
    }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void startUpState();
    void boardGeometry();
    void windowHoldsEveryControlAndCannotBeResized();
    void fontsAreTheLiberationFaces();
    void buttonsActOnAnyMousePressAndNotFromTheKeyboard();
    void helpWindowRestartsTimer1HoweverItCloses();
    void helpsGuideButtonShowsGamepackTxt();
    void cheatWindowIsFreshAndOnlyOkRestartsTimer1();
    void messageWindowClosesItselfOncePerShowing();
    void splashClosesOnceByButtonOrTimer();
    void timedWindowsStayTheirFullTime_data();
    void timedWindowsStayTheirFullTime();
    void cheatWindowKeys();
    void helpWindowEnterPressesTheFocusedButton();
    void guideLinesFitTheWindow();
    void editModeWarnsOnEverySwitch();
    void paletteShowsTheSelectedPicture();
    void newGameMenuOpensAtTheButtonAndStartsALevel();
    void namesAreShownAsPlainText();
    void menuShowsOddNamesTidily_data();
    void menuShowsOddNamesTidily();
    void keysOnACellMoveThePlayer();
    void focusTimerTakesTheFocusBackButLeavesTheBorderField();
    void blastIsPaintedBeforeThePause();
};

void TestMainWindow::startUpState()
{
    Fixture f;
    MainWindow &w = f.make();
    QCOMPARE(w.board.CellImage(1), MovePic(Dir::Right));
    QCOMPARE(w.board.Pic1(), MovePic(Dir::Right));
    for (int n = 2; n <= Board::Cells; ++n)
        QVERIFY(w.board.CellImage(n) == TileImage::None);
    for (QLineEdit *c : {w.lblHealth, w.lblAmmo, w.lblLive, w.lblGrenade, w.lblMagic}) {
        QCOMPARE(c->text(), QStringLiteral("0"));
        QVERIFY(c->isReadOnly());
    }
    QVERIFY(!w.optPistol->isChecked());
    QVERIFY(w.lblLevel->text().isEmpty());
    QVERIFY(w.lblStatus->text().isEmpty());
    QVERIFY(w.Timer1.isActive());
    QCOMPARE(w.Timer1.interval(), 100);
    QVERIFY(!w.TimerBullet.isActive());
    QVERIFY(!w.TimerGrenade.isActive());
    QCOMPARE(w.editor().selectedTile(), 0);
    QCOMPARE(w.counters.inputBlocked(), 0);
    QCOMPARE(w.sounds().sndAmmo, qint16(101));
    QCOMPARE(w.sounds().sndWeapon, qint16(110));
    QVERIFY(w.Option1[0]->isChecked());
    QVERIFY(!w.Frame1->isVisibleTo(&w));
    QVERIFY(w.Frame2->isVisibleTo(&w));
    QVERIFY(!w.Frame3->isVisibleTo(&w));
    QVERIFY(w.templateCell);
    // The pop-up has its structure, nothing listed in an empty program folder.
    QCOMPARE(w.GamePack->title(), QStringLiteral("Game Pack"));
    QCOMPARE(w.SGP->text(), QStringLiteral("Select a Game Pack"));
    QVERIFY(!w.sep1->isVisible() && !w.sep2->isVisible());
    for (QAction *a : w.menuItemGP)
        QVERIFY(!a->isVisible());
    for (QAction *a : w.menuItemLevel)
        QVERIFY(!a->isVisible());
    // The pistol box shows the flag, whatever the user clicks.
    w.optPistol->click();
    QVERIFY(!w.optPistol->isChecked());
}

void TestMainWindow::boardGeometry()
{
    Fixture f;
    MainWindow &w = f.make();
    const auto inWindow = [&](QWidget *c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
    QCOMPARE(inWindow(w.boardView->cell(1)), QRect(16, 40, 33, 33));
    QCOMPARE(inWindow(w.boardView->cell(2)), QRect(48, 40, 33, 33)); // one-pixel overlap
    QCOMPARE(inWindow(w.boardView->cell(18)), QRect(560, 40, 33, 41));
    QCOMPARE(inWindow(w.boardView->cell(19)), QRect(16, 72, 33, 33));
    QCOMPARE(inWindow(w.boardView->cell(288)), QRect(560, 520, 33, 33));
    QCOMPARE(inWindow(w.boardView->borderPiece(0)), QRect(8, 32, 41, 9));
    QCOMPARE(inWindow(w.boardView->borderPiece(17)), QRect(560, 32, 33, 9));
    QCOMPARE(inWindow(w.boardView->borderPiece(18)), QRect(592, 32, 9, 41));
    QCOMPARE(inWindow(w.boardView->borderPiece(32)), QRect(592, 488, 9, 33));
    QCOMPARE(inWindow(w.boardView->borderPiece(33)), QRect(584, 520, 17, 33));
    QCOMPARE(inWindow(w.boardView->borderPiece(50)), QRect(528, 552, 33, 9));
    QCOMPARE(inWindow(w.boardView->borderPiece(51)), QRect(560, 552, 41, 9));
    QCOMPARE(inWindow(w.boardView->borderPiece(66)), QRect(8, 488, 9, 33));
    QCOMPARE(inWindow(w.boardView->borderPiece(67)), QRect(8, 520, 9, 41));
    // Border pieces lie beneath the cells.
    const QObjectList &children = w.boardView->children();
    QVERIFY(children.indexOf(w.boardView->borderPiece(67)) < children.indexOf(w.boardView->cell(1)));
}

void TestMainWindow::windowHoldsEveryControlAndCannotBeResized()
{
    Fixture f;
    MainWindow &w = f.make();
    QCOMPARE(w.windowTitle(), QStringLiteral("Glimbo like Game"));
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
        QCOMPARE(qAlpha(icon.pixel(s / 4, s / 2)), 255);
        QCOMPARE(qAlpha(icon.pixel(s * 4 / 5, s / 2)), 0);
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    }
    {
        // At the board's cell size, laid on white, the icon is the right-facing player tile.
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::white);
        QPainter(&icon).drawPixmap(0, 0, w.windowIcon().pixmap(QSize(32, 32)));
        const QImage tile = TileArt::picture(QStringLiteral("player_right"), 32, 1.0)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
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
        {w.lblLevel, QRect(16, 8, 577, 25), {}},
        {w.Frame2, QRect(608, 8, 177, 321), QStringLiteral("Game")},
        {w.Frame1, QRect(608, 8, 177, 321), QStringLiteral("Edit Mode")},
        {w.Option1[0], QRect(608, 336, 177, 25), QStringLiteral("Game Mode")},
        {w.Option1[1], QRect(608, 368, 177, 25), QStringLiteral("Edit Mode")},
        {w.Command9, QRect(608, 408, 177, 25), QStringLiteral("Cheat")},
        {w.Command5, QRect(608, 440, 177, 25), QStringLiteral("Help")},
        {w.Command8, QRect(608, 472, 177, 25), QStringLiteral("Install Game Pack")},
        {w.Command7, QRect(608, 504, 177, 25), QStringLiteral("Random Objects")},
        {w.Command6, QRect(8, 272, 161, 41), QStringLiteral("New Game")},
        {w.lblStatus, QRect(8, 232, 161, 33), {}},
        {w.lblHealth, QRect(72, 32, 89, 25), {}},
        {w.lblAmmo, QRect(96, 72, 65, 25), {}},
        {w.Command1, QRect(8, 272, 161, 41), QStringLiteral("Save")},
        {w.Command2, QRect(8, 224, 161, 41), QStringLiteral("Load")},
        {w.Command4, QRect(8, 176, 161, 41), QStringLiteral("New")},
        {w.Command3, QRect(152, 152, 17, 19), QStringLiteral("...")},
        {w.Text1, QRect(8, 152, 145, 19), {}},
        {w.Pic[1], QRect(8, 32, 33, 33), {}},
        {w.Pic[13], QRect(104, 96, 33, 33), {}},
    };
    for (const Expect &e : expected) {
        QCOMPARE(e.control->geometry(), e.rect);
        if (auto *b = qobject_cast<QAbstractButton *>(e.control); b && !e.text.isEmpty())
            QCOMPARE(b->text(), e.text);
        if (auto *g = qobject_cast<QGroupBox *>(e.control))
            QCOMPARE(g->title(), e.text);
    }
}

void TestMainWindow::fontsAreTheLiberationFaces()
{
    Fixture f;
    MainWindow &w = f.make();
    QCOMPARE(QFontInfo(w.Command5->font()).family(), QStringLiteral("Liberation Sans Narrow"));
    QVERIFY(w.Command5->font().bold());
    QCOMPARE(QFontInfo(w.lblLevel->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(w.lblHealth->font()).family(), QStringLiteral("Liberation Sans Narrow"));
    SplashWindow splash;
    QCOMPARE(QFontInfo(splash.Label1->font()).family(), QStringLiteral("Liberation Mono"));
    splash.Timer1->stop();
}

void TestMainWindow::buttonsActOnAnyMousePressAndNotFromTheKeyboard()
{
    Fixture f;
    MainWindow &w = f.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.Command5->setFocus();
    QTest::keyClick(w.Command5, Qt::Key_Space);
    QTest::keyClick(w.Command5, Qt::Key_Return);
    QCOMPARE(f.prompter.modalCount, 0);
    QTest::mousePress(w.Command5, Qt::RightButton);
    QCOMPARE(f.prompter.modalCount, 1);
    QTest::mousePress(w.Command5, Qt::LeftButton);
    QCOMPARE(f.prompter.modalCount, 2);
    QVERIFY(!w.Command5->isDown());
    // Random Objects acts on the press too: something appears on the empty board.
    QTest::mousePress(w.Command7, Qt::MiddleButton);
    int placed = 0;
    for (int n = 2; n <= Board::Cells; ++n)
        placed += w.board.CellImage(n) != TileImage::None;
    QVERIFY(placed > 0 && placed <= 21);
}

void TestMainWindow::helpWindowRestartsTimer1HoweverItCloses()
{
    Fixture f;
    MainWindow &w = f.make();
    QStringList seen;
    bool timerOff = false;
    bool modalHelp = false;
    f.prompter.onModal = [&](QDialog &d) {
        timerOff = !w.Timer1.isActive();
        modalHelp = qobject_cast<HelpWindow *>(&d) && d.isModal();
        for (QLabel *l : d.findChildren<QLabel *>())
            seen << l->text();
        return int(QDialog::Rejected); // the close box
    };
    w.helpPressed();
    QVERIFY(modalHelp);
    QVERIFY(timerOff);
    QVERIFY(w.Timer1.isActive());
    QVERIFY(seen.contains(QStringLiteral("means you lose 30 health points")));
    QVERIFY(seen.contains(QStringLiteral("Shift Key: shoot grenade")));
    QVERIFY(seen.contains(QStringLiteral("In Status Panel")));

    f.prompter.onModal = [&](QDialog &d) {
        static_cast<HelpWindow &>(d).Command1->click();
        return d.result();
    };
    w.Timer1.stop();
    w.helpPressed();
    QVERIFY(w.Timer1.isActive());
}

void TestMainWindow::helpsGuideButtonShowsGamepackTxt()
{
    Fixture f;
    f.dir.write(QStringLiteral("gamepack.txt"), "Making game packs\r\nLevel1.lev\r\n");
    MainWindow &w = f.make();
    QString shown;
    bool readOnly = false;
    f.prompter.onModal = [&](QDialog &d) {
        if (auto *help = qobject_cast<HelpWindow *>(&d))
            help->Command2->click();
        else if (auto *guide = qobject_cast<GuideWindow *>(&d)) {
            shown = guide->text->toPlainText();
            readOnly = guide->text->isReadOnly();
        }
        return int(QDialog::Rejected);
    };
    w.helpPressed();
    QCOMPARE(f.prompter.modalCount, 2);
    QVERIFY(shown.startsWith(QStringLiteral("Making game packs\nLevel1.lev")));
    QVERIFY(readOnly);
    QVERIFY(w.Timer1.isActive());

    // Without the file the window says where it should be.
    QFile::remove(f.dir.file(QStringLiteral("gamepack.txt")));
    shown.clear();
    w.helpPressed();
    QVERIFY(shown.contains(QStringLiteral("can't be read")));
    QVERIFY(shown.contains(f.dir.file(QStringLiteral("gamepack.txt"))));
}

void TestMainWindow::cheatWindowIsFreshAndOnlyOkRestartsTimer1()
{
    Fixture f;
    MainWindow &w = f.make();
    QStringList textsAtOpen;
    f.prompter.onModal = [&](QDialog &d) {
        auto &cheat = static_cast<CheatWindow &>(d);
        textsAtOpen << cheat.Text1->text();
        cheat.Text1->setText(QStringLiteral("qxeverythings"));
        cheat.Command1->click();
        return d.result();
    };
    QTest::mousePress(w.Command9, Qt::RightButton);
    QCOMPARE(w.lblAmmo->text(), QStringLiteral("100"));
    QVERIFY(w.optPistol->isChecked());
    QVERIFY(w.Timer1.isActive());

    f.prompter.onModal = [&](QDialog &d) {
        auto &cheat = static_cast<CheatWindow &>(d);
        textsAtOpen << cheat.Text1->text();
        cheat.Text1->setText(QStringLiteral("qxfuel"));
        return int(QDialog::Rejected); // the close box applies nothing
    };
    w.counters.setAmmo(3);
    QTest::mousePress(w.Command9, Qt::LeftButton);
    QCOMPARE(w.lblAmmo->text(), QStringLiteral("3"));
    QVERIFY(!w.Timer1.isActive());
    QCOMPARE(textsAtOpen, (QStringList{QString(), QString()}));
}

void TestMainWindow::messageWindowClosesItselfOncePerShowing()
{
    Fixture f;
    f.dir.addPack(QStringLiteral("P"), {QStringLiteral("only")}, {simpleLevel(2, 18)});
    MainWindow &w = f.make();
    w.packs().prepareNewGameMenu();
    w.packs().levelEntryClicked(0);
    w.packs().NextLevel();
    MessageWindow *m = w.Form5();
    QVERIFY(m->isVisible());
    QCOMPARE(m->lblText->text(), QStringLiteral("You won!!!"));
    QVERIFY(m->Timer1->isActive());
    QCOMPARE(m->Timer1->interval(), 2000);
    QVERIFY(!w.Timer1.isActive());
    m->tick();
    QVERIFY(!m->isVisible());
    QVERIFY(m->lblText->text().isEmpty());
    QVERIFY(!m->Timer1->isActive());
    QVERIFY(w.Timer1.isActive());
}

void TestMainWindow::splashClosesOnceByButtonOrTimer()
{
    {
        SplashWindow splash;
        QSignalSpy closed(&splash, &SplashWindow::closed);
        QVERIFY(splash.Timer1->isActive());
        QCOMPARE(splash.Timer1->interval(), 8000);
        splash.Command1->click();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!splash.Timer1->isActive());
        splash.tick(); // a late tick does nothing more
        QCOMPARE(closed.count(), 1);
    }
    {
        SplashWindow splash;
        QSignalSpy closed(&splash, &SplashWindow::closed);
        splash.tick();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!splash.Timer1->isActive());
    }
    {
        // Closed by the window manager, it is done too: the game goes on to its main window.
        SplashWindow splash;
        QSignalSpy closed(&splash, &SplashWindow::closed);
        splash.show();
        QVERIFY(splash.close());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!splash.Timer1->isActive());
        splash.Command1->click();
        QCOMPARE(closed.count(), 1);
    }
    const QString banner = SplashWindow::bannerText();
    QCOMPARE(banner.count(QStringLiteral("\r\n")), 12);
    const QStringList lines = banner.split(QStringLiteral("\r\n"));
    QCOMPARE(lines[2], QStringLiteral("'* = GLIMBO like GAME =                                    *"));
    QVERIFY(lines[4].isEmpty());
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11})
        QCOMPARE(lines[i].size(), 60);
}

namespace {

// Waits for a moment `ms` past a whole second of the monotonic clock. A coarse Qt timer started
// then would round its expiry down to the whole second, up to 5 % of its interval early.
void waitForSecondFraction(int ms)
{
    QElapsedTimer clock;
    for (clock.start(); clock.msecsSinceReference() % 1000 != ms; clock.start())
        QThread::usleep(200);
}

} // namespace

void TestMainWindow::timedWindowsStayTheirFullTime_data()
{
    QTest::addColumn<bool>("splash");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("startFraction");
    QTest::newRow("message strip 2 s") << false << 2000 << 60;
    QTest::newRow("splash 8 s") << true << 8000 << 300;
}

void TestMainWindow::timedWindowsStayTheirFullTime()
{
    QFETCH(bool, splash);
    QFETCH(int, ms);
    QFETCH(int, startFraction);
    QElapsedTimer shown;
    qint64 closedAfter = -1;
    waitForSecondFraction(startFraction);
    shown.start();
    std::unique_ptr<QWidget> window;
    if (splash) {
        auto *s = new SplashWindow;
        s->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
        connect(s, &SplashWindow::closed, this, [&] { closedAfter = shown.elapsed(); });
        window.reset(s);
    } else {
        auto *m = new MessageWindow([&] { closedAfter = shown.elapsed(); });
        m->showText(QStringLiteral("You won!!!"));
        window.reset(m);
    }
    QTRY_VERIFY_WITH_TIMEOUT(closedAfter >= 0, ms + 2000);
    QVERIFY2(closedAfter >= ms, qPrintable(QStringLiteral("closed after %1 ms").arg(closedAfter)));
}

void TestMainWindow::cheatWindowKeys()
{
    CheatWindow w;
    QStringList sent;
    connect(&w, &CheatWindow::codeEntered, this, [&](const QString &t) { sent << t; });
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.Text1->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w.Text1);
    QTest::keyClicks(w.Text1, QStringLiteral("qxsoul"));
    // OK is no default button: Enter in the field presses nothing. There is no cancel button
    // either, so Escape does not close the window.
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QTest::keyClick(w.Text1, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(w.Text1, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QVERIFY(sent.isEmpty());
    // Return on the focused OK presses it, as on any desktop.
    w.Command1->setFocus();
    QTest::keyClick(w.Command1, Qt::Key_Return);
    QCOMPARE(sent, QStringList{"qxsoul"});
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(!w.isVisible());
}

void TestMainWindow::helpWindowEnterPressesTheFocusedButton()
{
    HelpWindow w;
    int guides = 0;
    connect(w.Command2, &QPushButton::clicked, this, [&] { ++guides; });
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Command2->setFocus();
    QTest::keyClick(w.Command2, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(guides, 1);
    QVERIFY(w.isVisible());
    w.Command1->setFocus();
    QTest::keyClick(w.Command1, Qt::Key_Return);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
}

void TestMainWindow::guideLinesFitTheWindow()
{
    ProgramFolder dir;
    const QByteArray longest(79, 'W');
    dir.write(QStringLiteral("gamepack.txt"), "Making game packs\r\n" + longest + "\r\n");
    GuideWindow w(dir.file(QStringLiteral("gamepack.txt")));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The guide's longest line is whole on one row, and nothing lies past the right edge.
    const QTextBlock line = w.text->document()->findBlockByNumber(1);
    QCOMPARE(line.text().size(), 79);
    QCOMPARE(line.layout()->lineCount(), 1);
    QCOMPARE(w.text->horizontalScrollBar()->maximum(), 0);
    QVERIFY(w.width() <= w.screen()->availableGeometry().width());
}

void TestMainWindow::editModeWarnsOnEverySwitch()
{
    Fixture f;
    MainWindow &w = f.make();
    bool panelsDuringWarning = false;
    f.prompter.onMessage = [&] { panelsDuringWarning = w.Frame2->isVisibleTo(&w); };
    w.Option1[1]->click();
    QCOMPARE(f.prompter.titles, QStringList{"Warning"});
    QCOMPARE(f.prompter.messages[0], MainWindow::editModeWarning());
    QVERIFY(f.prompter.messages[0].contains(
        QStringLiteral("the program will crash!\r\nCompile the made level(s)")));
    QVERIFY(panelsDuringWarning); // the panels switch only after the box is closed
    QVERIFY(w.Frame1->isVisibleTo(&w));
    QVERIFY(!w.Frame2->isVisibleTo(&w));
    w.Option1[0]->click();
    QVERIFY(w.Frame2->isVisibleTo(&w));
    QCOMPARE(f.prompter.messages.size(), 1);
    w.Option1[1]->click();
    QCOMPARE(f.prompter.messages.size(), 2);
}

void TestMainWindow::paletteShowsTheSelectedPicture()
{
    Fixture f;
    MainWindow &w = f.make();
    QTest::mouseClick(w.Pic[5], Qt::LeftButton);
    QCOMPARE(w.editor().selectedTile(), 5);
    for (int i = 1; i <= 13; ++i)
        QCOMPARE(w.Pic[i]->isSelected(), i == 5);
    // Painting works in game mode too, on the press.
    QTest::mousePress(w.boardView->cell(50), Qt::RightButton);
    QCOMPARE(w.board.CellImage(50), TileImage::Pistol);
    QTest::mousePress(w.Command4, Qt::LeftButton); // New selects the wall
    QVERIFY(w.Pic[3]->isSelected() && !w.Pic[5]->isSelected());
}

void TestMainWindow::newGameMenuOpensAtTheButtonAndStartsALevel()
{
    Fixture f;
    f.dir.addPack(QStringLiteral("Forest"), {"Entrance", "Maze"},
                  {simpleLevel(2, 18), simpleLevel(3, 18)});
    MainWindow &w = f.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Against the right edge of the New Game button, level with its top.
    const QRect button(w.Command6->mapTo(&w, QPoint(0, 0)), w.Command6->size());
    QCOMPARE(MainWindow::newGameMenuPosition(), QPoint(button.right() + 1, button.top()));
    QPoint openedAt;
    QTimer::singleShot(0, &w, [&] {
        openedAt = w.mapFromGlobal(w.PopUp1->pos());
        w.menuItemLevel[1]->trigger();
        w.PopUp1->close();
    });
    QTest::mousePress(w.Command6, Qt::RightButton);
    QCOMPARE(w.menuItemGP[0]->text(), QStringLiteral("Forest"));
    QVERIFY(w.menuItemGP[0]->isChecked());
    QVERIFY(w.menuItemLevel[0]->isVisible() && w.menuItemLevel[1]->isVisible());
    QVERIFY(!w.menuItemLevel[2]->isVisible());
    QCOMPARE(w.board.PlayerCell(), 3);
    QCOMPARE(w.lblLevel->text(), QStringLiteral("Maze"));
    QVERIFY(!openedAt.isNull());
}

void TestMainWindow::namesAreShownAsPlainText()
{
    Fixture f;
    f.dir.addPack(QStringLiteral("A&B"), {"&Exit", "<b>x</b>"},
                  {simpleLevel(2, 18), simpleLevel(3, 18)});
    MainWindow &w = f.make();
    w.packs().prepareNewGameMenu();
    QCOMPARE(w.menuItemGP[0]->text(), QStringLiteral("A&&B"));
    QCOMPARE(w.menuItemLevel[0]->text(), QStringLiteral("&&Exit"));
    w.packs().levelEntryClicked(1);
    QCOMPARE(w.lblLevel->text(), QStringLiteral("<b>x</b>"));
    QCOMPARE(w.lblLevel->textFormat(), Qt::PlainText);
}

void TestMainWindow::menuShowsOddNamesTidily_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("menu");
    QTest::newRow("tab") << QByteArray("Left\tRight") << QStringLiteral("Left Right");
    QTest::newRow("other control characters")
        << QByteArray("a\x01" "b\x7f" "c") << QStringLiteral("a b c");
    QTest::newRow("60 characters stay whole") << QByteArray(60, 'n') << QString(60, QLatin1Char('n'));
    QTest::newRow("61 are cut") << QByteArray(61, 'n') << QString(59, QLatin1Char('n')) + QChar(0x2026);
    QTest::newRow("longer ones are cut")
        << QByteArray(300, 'n') << QString(59, QLatin1Char('n')) + QChar(0x2026);
    QTest::newRow("ampersand") << QByteArray("Cut & Run") << QStringLiteral("Cut && Run");
}

void TestMainWindow::menuShowsOddNamesTidily()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, menu);
    Fixture f;
    f.dir.write(QStringLiteral("P.pak"), name + "\r\n");
    f.dir.write(QStringLiteral("P/Level1.lev"), simpleLevel(2, 18));
    MainWindow &w = f.make();
    w.packs().prepareNewGameMenu();
    QCOMPARE(w.menuItemLevel[0]->text(), menu);
    // The level's label shows the name as the list file has it.
    w.packs().levelEntryClicked(0);
    QCOMPARE(w.lblLevel->text(), QString::fromLatin1(name));
}

void TestMainWindow::keysOnACellMoveThePlayer()
{
    Fixture f;
    MainWindow &w = f.make();
    w.board.SetCellImage(2, TileImage::Ammo);
    QTest::keyClick(w.boardView->cell(1), Qt::Key_Right);
    QCOMPARE(w.board.PlayerCell(), 2);
    QCOMPARE(w.lblAmmo->text(), QStringLiteral("5"));
    QCOMPARE(w.lblStatus->text(),
             QStringLiteral("You got 5 ammo,but you must get a pistol to fire."));
    QCOMPARE(f.sound.clips, QList<int>{101});
    // Modifiers don't change what a key does; other keys do nothing.
    QTest::keyClick(w.boardView->cell(2), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(w.board.PlayerCell(), 20);
    QTest::keyClick(w.boardView->cell(20), Qt::Key_A);
    QCOMPARE(w.board.PlayerCell(), 20);
}

void TestMainWindow::focusTimerTakesTheFocusBackButLeavesTheBorderField()
{
    Fixture f;
    MainWindow &w = f.make();
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.board.SetCellImage(1, TileImage::None);
    w.board.SetCellImage(77, MovePic(Dir::Up));
    w.Command7->setFocus();
    w.focusTimerTick();
    QCOMPARE(QApplication::focusWidget(), w.boardView->cell(77));

    w.Option1[1]->click();
    w.Text1->setFocus();
    QTest::keyClicks(w.Text1, QStringLiteral("/x"));
    w.focusTimerTick();
    QCOMPARE(QApplication::focusWidget(), w.Text1);
    QCOMPARE(w.board.borderPath(), QStringLiteral("/x"));
}

void TestMainWindow::blastIsPaintedBeforeThePause()
{
    Fixture f;
    MainWindow &w = f.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    w.board.SetCellImage(3, TileImage::Ammo);
    QCoreApplication::processEvents();
    int paintsBefore = -1, paintsAtPause = -1;
    f.onPause = [&](int) { paintsAtPause = w.boardView->cell(3)->paintCount(); };
    paintsBefore = w.boardView->cell(3)->paintCount();
    w.flights().FireBullet(1);
    w.flights().bulletTick();
    w.flights().bulletTick();
    QCOMPARE(w.board.CellImage(3), BulletPic(Dir::Right));
    QVERIFY(paintsAtPause > paintsBefore);
    w.TimerBullet.stop();
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
