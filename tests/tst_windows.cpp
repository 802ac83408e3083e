// The small windows of the game: help, cheat, the guide, the splash and the message strip.
#include "cheatwindow.h"
#include "game.h"
#include "guidewindow.h"
#include "helpwindow.h"
#include "messagewindow.h"
#include "pressbutton.h"
#include "qtprompter.h"
#include "saveverdict.h"
#include "solver.h"
#include "splashwindow.h"
#include "windowlook.h"
#include "windowfixture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>

using namespace glimbo;
using namespace glimbo::test;

// Drives the real windows with synthetic presses, keys and direct tick() calls, then checks what
// the player would see and whether the game goes on. In tests that open dialogs from the main
// window, a press on one of its buttons leads into f.modals.onModal, which acts as the player
// inside the dialog and returns its result; the checks follow once the press has returned. Game
// state is reached through GameParts, so a test can set counters or finish a level without playing
// it. Slots with a _data partner run once per row. The time limits are tested twice, by interval
// and by the clock.
class TestWindows : public QObject
{
    Q_OBJECT
private slots:
    void whatTheSolverFoundFitsTheStrip();
    void aLongReadKeepsTheWindowsAnswering();
    void helpWindowRestartsTimer1HoweverItCloses();
    void helpTellsWhatEachPickUpGives_data();
    void helpTellsWhatEachPickUpGives();
    void helpSaysItsTextsAsTheGameAlwaysHas();
    void helpsGuideButtonShowsGamepackTxt();
    void cheatWindowIsFreshAndRestartsTimer1HoweverItCloses();
    void messageWindowClosesItselfOncePerShowing();
    void aSecondMessageGetsTwoSecondsOfItsOwn();
    void splashClosesOnceByButtonOrTimer();
    void timedWindowsStayTheirFullTime_data();
    void timedWindowsStayTheirFullTime();
    void cheatWindowKeys();
    void helpWindowEnterPressesTheFocusedButton();
    void guideLinesFitTheWindow();
    void windowsOpenInTheMiddleOfTheirArea_data();
    void windowsOpenInTheMiddleOfTheirArea();
};

// Presses Command5 twice and ends the dialog in two ways, first with Rejected as the close box
// gives, then through its own Command1. Timer1 must be stopped while the dialog is open and
// running again after either ending.
void TestWindows::helpWindowRestartsTimer1HoweverItCloses()
{
    WindowFixture f;
    MainWindow &w = f.make();
    QStringList seen;
    bool timerOff = false;
    bool modalHelp = false;
    // Timer1's state has to be read in here, while the dialog is open; after the press returns it
    // runs again. The findings go into locals because QVERIFY leaves its function with a plain
    // return on failure, which a lambda returning int can't do.
    f.modals.onModal = [&](QDialog &d) {
        timerOff = !w.game().timer1().isActive();
        modalHelp = qobject_cast<HelpWindow *>(&d) && d.isModal();
        for (QLabel *l : d.findChildren<QLabel *>())
            seen << l->text();
        return int(QDialog::Rejected); // the close box
    };
    QTest::mousePress(child<PressButton>(w, "Command5"), Qt::LeftButton);
    QVERIFY(modalHelp);
    QVERIFY(timerOff);
    QVERIFY(w.game().timer1().isActive());
    QVERIFY(seen.contains(QStringLiteral("means you lose 30 health points")));
    QVERIFY(seen.contains(QStringLiteral("Shift Key: shoot grenade")));
    QVERIFY(seen.contains(QStringLiteral("In Status Panel")));

    f.modals.onModal = [&](QDialog &d) {
        static_cast<HelpWindow &>(d).Command1->click();
        return d.result();
    };
    GameParts::focus(w.game()).stop();
    QTest::mousePress(child<PressButton>(w, "Command5"), Qt::LeftButton);
    QVERIFY(w.game().timer1().isActive());
}

// Each row ties one line of the help table to the tile it describes and the counter to watch. The
// row number counts the right-hand labels from the top, so a line inserted in the help window
// shifts the numbers below it. Pistol and ammo share the Ammo counter: the pistol line names no
// figure, so there the counter must stay as it was.
void TestWindows::helpTellsWhatEachPickUpGives_data()
{
    QTest::addColumn<int>("row");     // of the help window's table, from the top
    QTest::addColumn<int>("tile");    // what the player steps on
    QTest::addColumn<int>("counter"); // the one the right-hand text speaks of
    QTest::newRow("health") << 0 << int(TileImage::Health) << int(StatusCounters::Health);
    QTest::newRow("pistol") << 1 << int(TileImage::Pistol) << int(StatusCounters::Ammo);
    QTest::newRow("life") << 2 << int(TileImage::Life) << int(StatusCounters::Lives);
    QTest::newRow("grenade") << 3 << int(TileImage::Grenade) << int(StatusCounters::Grenades);
    QTest::newRow("magic") << 4 << int(TileImage::Magic) << int(StatusCounters::Magic);
    QTest::newRow("ammo") << 5 << int(TileImage::Ammo) << int(StatusCounters::Ammo);
    QTest::newRow("trap") << 6 << int(TileImage::Trap) << int(StatusCounters::Health);
}

// The right-hand column of the help window promises what a pick-up gives ("you get 5 ammo",
// "you lose 30 health points"); the game must give just that, and nothing it does not name.
void TestWindows::helpTellsWhatEachPickUpGives()
{
    QFETCH(int, row);
    QFETCH(int, tile);
    QFETCH(int, counter);
    WindowFixture f;
    MainWindow &w = f.make();
    QString said;
    f.modals.onModal = [&](QDialog &d) {
        QList<QLabel *> right;
        for (QLabel *l : d.findChildren<QLabel *>()) {
            // The column is recognised by its left edge alone, through the same look::px
            // conversion of 4080 that the window's position must match. Moving the column without
            // changing this number leaves the list empty.
            if (l->x() == look::px(4080))
                right << l;
        }
        // findChildren makes no promise about the order on screen, so the labels are sorted by
        // height before the row number is used as an index.
        std::sort(right.begin(), right.end(),
                  [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
        // value(row) gives a null pointer when the row is past the end, and the text then stays
        // empty. The pattern below fails on it and reports that, where an index would have
        // crashed.
        said = right.value(row) ? right.value(row)->text() : QString();
        return int(QDialog::Rejected);
    };
    QTest::mousePress(child<PressButton>(w, "Command5"), Qt::LeftButton);
    // The first group is the verb, the second the figure, which may be empty. "means you lose 30
    // health points" gives "lose" and "30", so the change is -30; "means you get 1life" gives
    // "get" and "1", so +1; "means you got the pistol" gives "got" and nothing, so 0. A text
    // worded otherwise fails the match and is printed.
    const QRegularExpressionMatch promise =
        QRegularExpression(QStringLiteral("^means you (get|got|lose) (?:the pistol)?(?: and )?"
                                          "(\\d*)"))
            .match(said);
    QVERIFY2(promise.hasMatch(), qPrintable(said));
    const int amount = promise.captured(2).isEmpty() ? 0 : promise.captured(2).toInt();
    const int change = promise.captured(1) == QLatin1String("lose") ? -amount : amount;

    Game &g = w.game();
    GameParts::state(g).ResetGame();
    // The 50 leaves room downwards as well: the trap's 30 brings health to 20, still above zero,
    // so the step costs no life and the difference stays exactly -30.
    GameParts::counters(g).setHealth(50); // room below the health pick-up's cap of 100
    // The tile goes on the board after the reset and right where the next step leads. The reading
    // of the counter comes last before the key, so that only the step itself can make the
    // difference.
    GameParts::board(g).SetCellImage(2, TileImage(tile));
    const double before = g.counters().value(StatusCounters::Counter(counter));
    g.keyDown(1, Key::Right);
    // Checked before the counter, so that a step that never happened shows up as such and not as a
    // wrong figure. With the pistol row a change of 0 would otherwise look like success.
    QCOMPARE(g.board().PlayerCell(), 2);
    QCOMPARE(g.counters().value(StatusCounters::Counter(counter)) - before, double(change));
    // Holds for the rows without a pistol too: their tiles must not hand one out, the ammo tile
    // included.
    QCOMPARE(g.counters().hasPistol(), tile == int(TileImage::Pistol));
}

// The texts with a figure in them are made from the rules' figures; they must still read as
// they always have, word for word.
void TestWindows::helpSaysItsTextsAsTheGameAlwaysHas()
{
    // No main window is needed here, since the texts are set when the help window is built. It is
    // never shown.
    HelpWindow w;
    // Collects the texts of the labels whose left edge is at the given position, top to bottom.
    // The position is in the units look::px takes, not in pixels.
    const auto column = [&w](int left) {
        QList<QLabel *> labels;
        for (QLabel *l : w.findChildren<QLabel *>()) {
            if (l->x() == look::px(left))
                labels << l;
        }
        std::sort(labels.begin(), labels.end(),
                  [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
        QStringList texts;
        for (QLabel *l : labels)
            texts << l->text();
        return texts;
    };
    // The whole list is compared, so a missing, added or swapped label fails as surely as a
    // changed word.
    QCOMPARE(column(720),
             QStringList({"means health in percent. max is 100, if it goes below 0 you lose 1 life.",
                          "means ammo. If the the checkmark isn't visible, then you must get a "
                          "pistol first.",
                          "means lives. If it reaches 0 then you are dead.",
                          "means how much grenades do you have.", "means special power."}));
    QCOMPARE(column(4080),
             QStringList({"means you get 10 health points", "means you got the pistol",
                          "means you get 1life", "means you get 1grenade",
                          "means you get 1 special power", "means you get 5 ammo",
                          "means you lose 30 health points"}));
}

void TestWindows::helpsGuideButtonShowsGamepackTxt()
{
    WindowFixture f;
    f.dir.write(QStringLiteral("gamepack.txt"), "Making game packs\r\nLevel1.lev\r\n");
    MainWindow &w = f.make();
    QString shown;
    bool readOnly = false;
    // One handler serves both dialogs. Clicking Command2 in the help window opens the guide while
    // the help is still open, so the handler is entered a second time from within its first call,
    // and the cast tells the two apart. Returning Rejected then closes the guide first and the
    // help after it.
    f.modals.onModal = [&](QDialog &d) {
        if (auto *help = qobject_cast<HelpWindow *>(&d))
            help->Command2->click();
        else if (auto *guide = qobject_cast<GuideWindow *>(&d)) {
            shown = guide->text->toPlainText();
            readOnly = guide->text->isReadOnly();
        }
        return int(QDialog::Rejected);
    };
    QTest::mousePress(child<PressButton>(w, "Command5"), Qt::LeftButton);
    // Two dialogs from one press: the help and the guide opened from it. Without this check a
    // guide that never opened would show only as an empty text.
    QCOMPARE(f.modals.modalCount, 2);
    // The file has \r\n line ends, but toPlainText gives a plain \n between lines, hence the
    // different text here.
    QVERIFY(shown.startsWith(QStringLiteral("Making game packs\nLevel1.lev")));
    QVERIFY(readOnly);
    QVERIFY(w.game().timer1().isActive());

    // Without the file the window says where it should be.
    QFile::remove(f.dir.file(QStringLiteral("gamepack.txt")));
    // Emptied so that the checks below can't be met by the text left from the first opening.
    shown.clear();
    QTest::mousePress(child<PressButton>(w, "Command5"), Qt::LeftButton);
    QVERIFY(shown.contains(QStringLiteral("can't be read")));
    QVERIFY(shown.contains(f.dir.file(QStringLiteral("gamepack.txt"))));
}

// Opens the window twice, by the right and then the left mouse button, and leaves it by OK and by
// the close box. The first round's code must take effect, the second's must not, and the field
// must be empty each time although something was typed the time before.
void TestWindows::cheatWindowIsFreshAndRestartsTimer1HoweverItCloses()
{
    WindowFixture f;
    MainWindow &w = f.make();
    QStringList textsAtOpen;
    QList<bool> timerWhileOpen;
    f.modals.onModal = [&](QDialog &d) {
        auto &cheat = static_cast<CheatWindow &>(d);
        // Read before anything is typed, since these lines record how the window opens. They are
        // compared together at the end, one entry per opening.
        textsAtOpen << cheat.Text1->text();
        timerWhileOpen << w.game().timer1().isActive();
        cheat.Text1->setText(QStringLiteral("qxeverythings"));
        cheat.Command1->click();
        return d.result();
    };
    QTest::mousePress(child<PressButton>(w, "Command9"), Qt::RightButton);
    QCOMPARE(child<QLineEdit>(w, "lblAmmo")->text(), QStringLiteral("100"));
    QVERIFY(child<QCheckBox>(w, "optPistol")->isChecked());
    QVERIFY(w.game().timer1().isActive());

    // The close box applies nothing, and the keys go back to the board as after OK: a
    // stopped Timer1 left the arrow keys walking the focus over the buttons.
    bool closedByTheBox = false;
    f.modals.onModal = [&](QDialog &d) {
        auto &cheat = static_cast<CheatWindow &>(d);
        textsAtOpen << cheat.Text1->text();
        timerWhileOpen << w.game().timer1().isActive();
        cheat.Text1->setText(QStringLiteral("qxfuel"));
        // The dialog is shown first so that close() acts on a visible window, and its return value
        // tells whether the close was accepted.
        d.show();
        closedByTheBox = d.close(); // as the window manager's close box does
        return d.result();
    };
    // The first round left the ammo at 100. Setting it to 3 gives a value of its own to look for:
    // if the close box applied the typed code after all, the field should no longer read 3.
    GameParts::counters(w.game()).setAmmo(3);
    QTest::mousePress(child<PressButton>(w, "Command9"), Qt::LeftButton);
    QVERIFY(closedByTheBox);
    QCOMPARE(child<QLineEdit>(w, "lblAmmo")->text(), QStringLiteral("3"));
    QVERIFY(w.game().timer1().isActive());
    QCOMPARE(textsAtOpen, (QStringList{QString(), QString()}));
    QCOMPARE(timerWhileOpen, (QList<bool>{false, false}));
}

// Takes the strip through one showing: a pack with a single level is chosen and finished, so there
// is no next level and the win message appears. Timer1 rests while the strip is up and runs again
// once it closes.
void TestWindows::messageWindowClosesItselfOncePerShowing()
{
    WindowFixture f;
    f.dir.addPack(QStringLiteral("P"), {QStringLiteral("only")}, {simpleLevel(2, 18)});
    MainWindow &w = f.make();
    w.game().prepareNewGameMenu();
    w.game().chooseLevel(0);
    GameParts::progression(w.game()).NextLevel();
    MessageWindow *m = w.Form5();
    QVERIFY(m->isVisible());
    QCOMPARE(m->lblText->text(), QStringLiteral("You won!!!"));
    QVERIFY(m->Timer1->isActive());
    QCOMPARE(m->Timer1->interval(), 2000);
    QVERIFY(!w.game().timer1().isActive());
    // Called directly to spare the two seconds of waiting; timedWindowsStayTheirFullTime lets the
    // timer run for real. A tick must hide the strip, empty its text and stop its own timer, or
    // the timer would go on ticking on a hidden window.
    m->tick();
    QVERIFY(!m->isVisible());
    QVERIFY(m->lblText->text().isEmpty());
    QVERIFY(!m->Timer1->isActive());
    QVERIFY(w.game().timer1().isActive());
}

void TestWindows::aSecondMessageGetsTwoSecondsOfItsOwn()
{
    // A second "You won!!!" while the strip is still up once kept what was left of the first
    // one's two seconds, and vanished at once.
    int closed = 0;
    MessageWindow m([&] { ++closed; });
    m.showText(QStringLiteral("You won!!!"));
    QTest::qWait(600);
    m.showText(QStringLiteral("You won!!! again"));
    QVERIFY(m.isVisible());
    QCOMPARE(m.lblText->text(), QStringLiteral("You won!!! again"));
    // After the 600 ms wait a timer that was not started anew would have about 1400 ms left. More
    // than 1900 proves a fresh start and still allows 100 ms for a slow machine.
    QVERIFY2(m.Timer1->remainingTime() > 1900,
             qPrintable(QStringLiteral("%1 ms left").arg(m.Timer1->remainingTime())));
    // Replacing the text is no closing, so the callback, which in the game leads on from the
    // message, must not have run yet.
    QCOMPARE(closed, 0);
}

// Ends the splash by button, by timer and by the window manager. Each way must emit closed()
// exactly once and stop the timer, and any later click or tick must stay silent, since a second
// signal would carry the start of the game out again.
void TestWindows::splashClosesOnceByButtonOrTimer()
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
    // Twelve line breaks split the banner into thirteen pieces, 0 to 12. Piece 4 is the blank
    // line, and the loop below holds the other eleven up to piece 11 to 60 characters; the piece
    // after the last break is not checked.
    QCOMPARE(banner.count(QStringLiteral("\r\n")), 12);
    const QStringList lines = banner.split(QStringLiteral("\r\n"));
    QCOMPARE(lines[2], QStringLiteral("'* = GLIMBO like GAME =                                    *"));
    QVERIFY(lines[4].isEmpty());
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11})
        QCOMPARE(lines[i].size(), 60);
}

void TestWindows::timedWindowsStayTheirFullTime_data()
{
    QTest::addColumn<bool>("splash");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("startFraction");
    QTest::newRow("message strip 2 s") << false << 2000 << 60;
    QTest::newRow("splash 8 s") << true << 8000 << 300;
}

// Measures by the clock how long each window stays up. The start fraction is passed to
// waitForSecondFraction before the clock starts, so that each row begins at a chosen point rather
// than a random one.
void TestWindows::timedWindowsStayTheirFullTime()
{
    QFETCH(bool, splash);
    QFETCH(int, ms);
    QFETCH(int, startFraction);
    QElapsedTimer shown;
    // -1 stands for "not closed yet"; the wait below ends as soon as a callback has put a real
    // time here.
    qint64 closedAfter = -1;
    waitForSecondFraction(startFraction);
    // Started before the window is built, because the splash's timer already runs from its
    // constructor, with no show() needed.
    shown.start();
    std::unique_ptr<QWidget> window;
    if (splash) {
        auto *s = new SplashWindow;
        // With delete-on-close left on, Qt would delete the splash when it closes and the
        // unique_ptr would delete it a second time.
        s->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
        connect(s, &SplashWindow::closed, this, [&] { closedAfter = shown.elapsed(); });
        window.reset(s);
    } else {
        auto *m = new MessageWindow([&] { closedAfter = shown.elapsed(); });
        m->showText(QStringLiteral("You won!!!"));
        window.reset(m);
    }
    // The extra 2000 ms only bounds the wait, 4 s for the strip and 10 s for the splash; being
    // late within that is accepted.
    QTRY_VERIFY_WITH_TIMEOUT(closedAfter >= 0, ms + 2000);
    // Closing early is the failure looked for. Qt's coarse timers may be off by 5 %, which for
    // 2000 ms would mean up to 100 ms too soon, so the windows need a timer that doesn't fire
    // ahead of its time.
    QVERIFY2(closedAfter >= ms, qPrintable(QStringLiteral("closed after %1 ms").arg(closedAfter)));
}

void TestWindows::cheatWindowKeys()
{
    CheatWindow w;
    QStringList sent;
    connect(&w, &CheatWindow::codeEntered, this, [&](const QString &t) { sent << t; });
    w.show();
    // Keyboard focus belongs to the active window, so without this and the wait that follows
    // focusWidget() could be null and the focus check would fail for no fault of the dialog.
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

// Enter on the keypad and Return must both press the button that has the focus. Command2 leaves
// the window open, Command1 closes it as accepted, so the order of the two halves matters.
void TestWindows::helpWindowEnterPressesTheFocusedButton()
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

void TestWindows::guideLinesFitTheWindow()
{
    ProgramFolder dir;
    // W is among the widest letters, so 79 of them are the hardest case even if the font turned
    // out not to be of fixed width.
    const QByteArray longest(79, 'W');
    dir.write(QStringLiteral("gamepack.txt"), "Making game packs\r\n" + longest + "\r\n");
    GuideWindow w(dir.file(QStringLiteral("gamepack.txt")));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The guide's longest line is whole on one row, and nothing lies past the right edge.
    const QTextBlock line = w.text->document()->findBlockByNumber(1);
    QCOMPARE(line.text().size(), 79);
    // A wrapped line would count two or more rows here, and an unwrapped one that is too long
    // would give the scroll bar below a range. Only the two checks together prove that the line
    // fits. Both need the layout of the shown window, hence the wait for exposure.
    QCOMPARE(line.layout()->lineCount(), 1);
    QCOMPARE(w.text->horizontalScrollBar()->maximum(), 0);
    QVERIFY(w.width() <= w.screen()->availableGeometry().width());
}

void TestWindows::windowsOpenInTheMiddleOfTheirArea_data()
{
    // Which window, and whether it goes over the main window rather than in the middle of the
    // screen's work area. The main window is moved half off the screen first, so that the two
    // middles lie apart.
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("overTheMainWindow");
    QTest::newRow("splash") << QStringLiteral("splash") << false;
    QTest::newRow("main window") << QStringLiteral("main") << false;
    QTest::newRow("help") << QStringLiteral("help") << false;
    QTest::newRow("cheat") << QStringLiteral("cheat") << false;
    QTest::newRow("message strip") << QStringLiteral("message") << true;
}

// Records each window's frame when it opens and compares its middle with the expected one. Frame
// geometry is used on both sides, so a title bar counts as part of the window.
void TestWindows::windowsOpenInTheMiddleOfTheirArea()
{
    QFETCH(QString, which);
    QFETCH(bool, overTheMainWindow);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect placed;
    SplashWindow splash;
    WindowFixture f;
    f.dir.addPack(QStringLiteral("P"), {QStringLiteral("only")}, {simpleLevel(2, 18)});
    MainWindow &w = f.make();
    if (which == QLatin1String("splash")) {
        splash.show();
        placed = splash.frameGeometry();
    } else {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Taken before the move, because the "main window" row is about where the window opened,
        // not where the test puts it afterwards.
        placed = w.frameGeometry();
        // Puts the main window's middle near the top left corner of the work area. With an area of
        // 1920 x 1080 the two middles then lie roughly 960 + 540 = 1500 apart.
        w.move(screen.topLeft() - QPoint(w.width() / 2, w.height() / 2));
    }
    f.modals.onModal = [&](QDialog &d) {
        d.show();
        placed = d.frameGeometry();
        return int(QDialog::Rejected);
    };
    if (which == QLatin1String("help"))
        QTest::mousePress(child<PressButton>(w, "Command5"), Qt::LeftButton);
    else if (which == QLatin1String("cheat"))
        QTest::mousePress(child<PressButton>(w, "Command9"), Qt::LeftButton);
    else if (which == QLatin1String("message")) {
        w.game().prepareNewGameMenu();
        w.game().chooseLevel(0);
        GameParts::progression(w.game()).NextLevel();
        QVERIFY(w.Form5()->isVisible());
        placed = w.Form5()->frameGeometry();
    }
    const QPoint middle = overTheMainWindow ? w.frameGeometry().center() : screen.center();
    // Guards the test itself: if the window manager refused the move, the two middles would
    // coincide and the help, cheat and message rows could pass with the wrong placement.
    if (which != QLatin1String("splash") && which != QLatin1String("main"))
        QVERIFY((w.frameGeometry().center() - screen.center()).manhattanLength() > 100);
    const QPoint off = placed.center() - middle;
    // One pixel in total, across and down together, is allowed for the rounding when a width or
    // height is even and has no exact middle.
    QVERIFY2(off.manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1 px right, %2 px down of the middle of %3, %4 x %5")
                            .arg(off.x()).arg(off.y()).arg(middle.x()).arg(middle.y())
                            .arg(placed.width())));
}

// Builds one solution for each ending and measures its text in the strip's own font against the
// label's width. A new reason has to be added to the list by hand, or its text goes unmeasured.
void TestWindows::whatTheSolverFoundFitsTheStrip()
{
    // Every line a save can end with, at its longest, on the strip's one line.
    using S = check::Solution;
    QList<S> found;
    S won;
    won.outcome = S::Won;
    won.route = QList<check::Action>(288, check::Action::Right);
    found << won;
    for (const S::Reason why : {S::DoesNotLoad, S::NoDoor, S::PlayerWalledIn, S::DoorWalledIn,
                                S::LastLife, S::WalledInOrLastLife}) {
        S lost;
        lost.outcome = S::CannotBeWon;
        lost.reason = why;
        lost.way = {check::DoorWay::WalledIn, 88, 88};
        found << lost;
        // This reason is tried with both kinds of door way, so it adds two entries where the
        // others add one.
        if (why == S::DoorWalledIn) {
            lost.way.kind = check::DoorWay::ThroughWalls;
            found << lost;
        }
    }
    // A solution left at its defaults, for the ending that is neither won nor ruled out by the
    // cases above.
    found << S{};
    MessageWindow strip({});
    const QFontMetrics metrics(strip.lblText->font());
    for (const S &s : std::as_const(found)) {
        const QString text = SaveVerdict::text(s);
        QVERIFY2(text.startsWith(QStringLiteral("Saved")), qPrintable(text));
        QVERIFY2(metrics.horizontalAdvance(text) <= strip.lblText->width(),
                 qPrintable(QStringLiteral("%1 px for %2: %3")
                                .arg(metrics.horizontalAdvance(text))
                                .arg(strip.lblText->width())
                                .arg(text)));
    }
}

void TestWindows::aLongReadKeepsTheWindowsAnswering()
{
    // The reading of an archive as the installer runs it: on a thread of its own, while the
    // game's windows repaint and a small window says what is going on. A press or a close
    // meanwhile would start a command inside the install, or end the game under it: dropped.
    QWidget owner;
    owner.resize(300, 200);
    auto *button = new PressButton(QStringLiteral("Install Game Pack"), &owner);
    int pressed = 0;
    connect(button, &PressButton::mouseDown, &owner, [&pressed] { ++pressed; });
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QtPrompter prompter(&owner);

    // Atomic because two threads share it: the timer's handler sets it on the window thread while
    // the work polls it on its own. The other locals need no such care, as workThread is read only
    // after whileBusy has returned.
    std::atomic<bool> seen = false;
    bool closed = false;
    Qt::HANDLE workThread = nullptr;
    int ticks = 0;
    QString busyText;
    QTimer watch;
    watch.setInterval(20);
    // Can run during the work only if whileBusy keeps the event loop going, which is what the test
    // is after. Every 20 ms it looks for a visible window besides the owner and takes its label's
    // text.
    connect(&watch, &QTimer::timeout, &owner, [&] {
        ++ticks;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w == &owner || !w->isVisible())
                continue;
            if (auto *label = w->findChild<QLabel *>())
                busyText = label->text();
        }
        // Until the busy window is up there is nothing to test, so the handler tries again at the
        // next tick. Once seen is set it only goes on counting, and the press and close are tried
        // a single time.
        if (busyText.isEmpty() || seen)
            return;
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        QTest::keyClick(&owner, Qt::Key_Escape);
        // close() returns false when the close event was refused, as it must be while the work
        // runs.
        closed = owner.close();
        // Set last: it lets the work end, so the press, the key and the close above are sure to
        // fall within the busy time.
        seen = true;
    });
    watch.start();
    QElapsedTimer deadline;
    deadline.start();
    prompter.whileBusy(QStringLiteral("Reading Forest.zip ..."), [&] {
        workThread = QThread::currentThreadId();
        // Until the test has seen the window and pressed, or for ten seconds at most.
        while (!seen && deadline.elapsed() < 10000)
            QThread::msleep(5);
    });
    watch.stop();
    QVERIFY2(seen, "no window said what the game was doing");
    QCOMPARE(busyText, QStringLiteral("Reading Forest.zip ..."));
    // Had the work run on the window thread, its sleeping loop would have blocked the timer, and
    // the windows with it, for the full ten seconds.
    QVERIFY(workThread != QThread::currentThreadId());
    QVERIFY(ticks > 0);
    QCOMPARE(pressed, 0);
    QVERIFY(!closed);
    QVERIFY(owner.isVisible());
    // Afterwards the window is gone, and a press acts again.
    QTest::qWait(50);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(w == &owner || !w->isVisible());
    // The counter goes from 0 to 1, which also shows that the earlier press was dropped and not
    // merely kept back for later.
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(pressed, 1);
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
