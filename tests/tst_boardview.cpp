// What the window draws of the game: only the cells that changed, a painted cell where the
// mouse button went down, a blast before the pause that holds it, and each picture of the
// palette and the status panel as its tile, with its name, the palette marking the one picked.
#include "boardview.h"
#include "game.h"
#include "palettebutton.h"
#include "pressbutton.h"
#include "tileart.h"
#include "windowfixture.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <array>

using namespace glimbo;
using namespace glimbo::test;

namespace {

// Lets every pending paint of the shown window happen.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

std::array<int, Board::Cells + 1> paintCounts(const BoardView &view)
{
    std::array<int, Board::Cells + 1> counts{};
    for (int n = 1; n <= Board::Cells; ++n)
        counts[n] = view.cell(n)->paintCount();
    return counts;
}

// What the window shows of the widget now: its backing store, as painted so far. A grab()
// would paint the widget afresh and so never see an update that was left out.
QImage onScreen(QWidget *widget)
{
    QWidget *top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the picture, from `at` on, shows the tile's picture as the game draws it.
bool showsTile(const QImage &shown, QPoint at, TileImage image)
{
    // Tiles are drawn on the white of a cell; "no image" is the white alone.
    QImage tile(32, 32, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.drawPixmap(0, 0, TileArt::pixmap(image, 1.0));
    painter.end();
    // The frame around the picture covers its outermost pixels.
    for (int y = 1; y < 31; ++y) {
        for (int x = 1; x < 31; ++x) {
            if (shown.pixel(at.x() + x, at.y() + y) != tile.pixel(x, y))
                return false;
        }
    }
    return true;
}

bool showsTile(QWidget *widget, QPoint at, TileImage image)
{
    return showsTile(widget->grab().toImage().convertToFormat(QImage::Format_RGB32), at, image);
}

} // namespace

class TestBoardView : public QObject
{
    Q_OBJECT
private slots:
    void aPictureThatDoesNotRenderStillShows();
    void everyPictureOfTheTileTableLoads();
    void aChangeRepaintsTheCellsItChangesOnly_data();
    void aChangeRepaintsTheCellsItChangesOnly();
    void aDragPaintsTheCellWhereTheButtonWentDown();
    void paletteButtonsShowTheirTiles_data();
    void paletteButtonsShowTheirTiles();
    void statusPanelShowsTheCountersPictures_data();
    void statusPanelShowsTheCountersPictures();
    void aNewBorderPictureShowsAtOnce();
    void paletteShowsTheSelectedPicture();
    void picturesNameTheirTilesInTooltips();
    void blastIsPaintedBeforeThePause();
    void eachPictureIsDrawnOnceASize();
};

void TestBoardView::aChangeRepaintsTheCellsItChangesOnly_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a cell") << QStringLiteral("cell");
    QTest::newRow("a cell given the picture it shows") << QStringLiteral("same");
    QTest::newRow("a bullet's tick") << QStringLiteral("bullet");
    QTest::newRow("a grenade's tick") << QStringLiteral("grenade");
    // The focus timer's tick moves nothing: it repaints nothing either.
    QTest::newRow("a tick of Timer1") << QStringLiteral("focus");
}

void TestBoardView::aChangeRepaintsTheCellsItChangesOnly()
{
    QFETCH(QString, what);
    WindowFixture f;
    MainWindow &w = f.make();
    Game &g = w.game();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Mid-flight, two steps out of the player's cell, so the tick both enters and leaves a cell.
    if (what == QLatin1String("bullet")) {
        GameParts::flights(g).FireBullet(1);
        GameParts::flights(g).bulletTick();
        GameParts::flights(g).bulletTick();
    } else if (what == QLatin1String("grenade")) {
        GameParts::flights(g).ThrowGrenade(1);
        GameParts::flights(g).grenadeTick();
        GameParts::flights(g).grenadeTick();
    }
    // The timers stay out of it: the tick below is the only one. The focus is where a tick of
    // Timer1 puts it.
    g.stopFlights();
    GameParts::focus(g).stop();
    GameParts::focus(g).tick();
    settle();

    QSignalSpy changes(&g.board(), &Board::cellChanged);
    const auto before = paintCounts(*w.boardView());
    if (what == QLatin1String("cell"))
        GameParts::board(g).SetCellImage(150, TileImage::Wall);
    else if (what == QLatin1String("same"))
        GameParts::board(g).SetCellImage(1, GameParts::board(g).CellImage(1));
    else if (what == QLatin1String("bullet"))
        GameParts::flights(g).bulletTick();
    else if (what == QLatin1String("grenade"))
        GameParts::flights(g).grenadeTick();
    else
        GameParts::focus(g).tick();
    settle();

    QList<int> changed;
    for (const QList<QVariant> &signal : changes)
        changed << signal.at(0).toInt();
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    QList<int> repainted;
    for (int n = 1; n <= Board::Cells; ++n) {
        if (w.boardView()->cell(n)->paintCount() != before[n])
            repainted << n;
    }
    QCOMPARE(repainted, changed);
    const bool none = what == QLatin1String("focus") || what == QLatin1String("same");
    QCOMPARE(changed.size(), what == QLatin1String("cell") ? 1 : none ? 0 : 2);
}

void TestBoardView::aDragPaintsTheCellWhereTheButtonWentDown()
{
    WindowFixture f;
    MainWindow &w = f.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.game().selectTile(TileCode::Wall);
    BoardCell *from = w.boardView()->cell(40);
    BoardCell *to = w.boardView()->cell(43);
    const QPoint over = from->mapFromGlobal(to->mapToGlobal(to->rect().center()));
    // Down on one cell, moved over others with the button held, up over the last: the mouse
    // stays with the cell it went down on, and only that cell is painted.
    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    QTest::mouseMove(from, from->mapFromGlobal(w.boardView()->cell(41)->mapToGlobal(QPoint(16, 16))));
    QTest::mouseMove(from, over);
    QTest::mouseRelease(from, Qt::LeftButton, {}, over);
    QCOMPARE(row(w.game().board(), 39, 6), QStringLiteral(".#...."));
}

void TestBoardView::paletteButtonsShowTheirTiles_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<TileImage>("image");
    QTest::newRow("Pic1 the player, facing right") << 1 << TileImage::MoveRight;
    QTest::newRow("Pic2 empty") << 2 << TileImage::None;
    QTest::newRow("Pic3 wall") << 3 << TileImage::Wall;
    QTest::newRow("Pic4 ammo") << 4 << TileImage::Ammo;
    QTest::newRow("Pic5 pistol") << 5 << TileImage::Pistol;
    QTest::newRow("Pic6 remains") << 6 << TileImage::Remains;
    QTest::newRow("Pic7 magic") << 7 << TileImage::Magic;
    QTest::newRow("Pic8 grenade") << 8 << TileImage::Grenade;
    QTest::newRow("Pic9 blast") << 9 << TileImage::Blast;
    QTest::newRow("Pic10 health") << 10 << TileImage::Health;
    QTest::newRow("Pic11 life") << 11 << TileImage::Life;
    QTest::newRow("Pic12 the editor's door") << 12 << TileImage::PaletteDoor;
    QTest::newRow("Pic13 trap") << 13 << TileImage::Trap;
}

void TestBoardView::paletteButtonsShowTheirTiles()
{
    QFETCH(int, code);
    QFETCH(TileImage, image);
    WindowFixture f;
    MainWindow &w = f.make();
    auto *button = child<PaletteButton>(w, QStringLiteral("Pic%1").arg(code));
    QVERIFY(showsTile(button, {0, 0}, image));
    // Pic1 follows the facing of the latest arrow key, on the screen too.
    if (code == 1) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        child<QPushButton>(w, "Option1_1")->click(); // the palette shows in Edit Mode
        settle();
        QVERIFY(showsTile(onScreen(button), {0, 0}, TileImage::MoveRight));
        GameParts::board(w.game()).SetFacing(Dir::Up);
        settle();
        QVERIFY(showsTile(onScreen(button), {0, 0}, TileImage::MoveUp));
    }
}

void TestBoardView::aNewBorderPictureShowsAtOnce()
{
    WindowFixture f;
    MainWindow &w = f.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    // A level's border is the picture stretched over each piece: one colour stays one colour.
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(colour);
        GameParts::board(w.game()).setBorderPicture(picture);
        settle();
        // Each piece is seen where no cell covers it: its corner away from the board's middle.
        for (int k = 0; k < Board::BorderPieces; ++k) {
            BorderPiece *piece = w.boardView()->borderPiece(k);
            const QPoint middle = w.boardView()->rect().center() - piece->pos();
            const QRect r = piece->rect();
            const QPoint outside(middle.x() > r.center().x() ? 1 : r.width() - 2,
                                 middle.y() > r.center().y() ? 1 : r.height() - 2);
            QCOMPARE(QColor(onScreen(piece).pixel(outside)), colour);
        }
    }
}

void TestBoardView::statusPanelShowsTheCountersPictures_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<TileImage>("image");
    QTest::newRow("health") << QStringLiteral("Picture5") << TileImage::Health;
    QTest::newRow("pistol") << QStringLiteral("Picture2") << TileImage::Pistol;
    QTest::newRow("lives") << QStringLiteral("Picture3") << TileImage::Life;
    QTest::newRow("grenades") << QStringLiteral("Picture4") << TileImage::Grenade;
    QTest::newRow("magic") << QStringLiteral("Picture6") << TileImage::Magic;
}

void TestBoardView::statusPanelShowsTheCountersPictures()
{
    QFETCH(QString, picture);
    QFETCH(TileImage, image);
    WindowFixture f;
    MainWindow &w = f.make();
    // The picture sits inside the label's one-pixel frame.
    QVERIFY(showsTile(child<QLabel>(w, picture), {1, 1}, image));
}

void TestBoardView::paletteShowsTheSelectedPicture()
{
    WindowFixture f;
    MainWindow &w = f.make();
    QTest::mouseClick(child<PaletteButton>(w, "Pic5"), Qt::LeftButton);
    QCOMPARE(w.game().editor().selectedTile(), TileCode::Pistol);
    for (int i = 1; i <= 13; ++i)
        QCOMPARE(child<PaletteButton>(w, QStringLiteral("Pic%1").arg(i))->isSelected(), i == 5);
    // Painting works in game mode too, on the press.
    QTest::mousePress(w.boardView()->cell(50), Qt::RightButton);
    QCOMPARE(w.game().board().CellImage(50), TileImage::Pistol);
    QTest::mousePress(child<PressButton>(w, "Command4"), Qt::LeftButton); // New selects the wall
    QVERIFY(child<PaletteButton>(w, "Pic3")->isSelected() && !child<PaletteButton>(w, "Pic5")->isSelected());
}

void TestBoardView::picturesNameTheirTilesInTooltips()
{
    WindowFixture f;
    MainWindow &w = f.make();
    const QStringList palette{"Player", "Empty",  "Wall",   "Ammo", "Pistol", "Remains", "Magic",
                              "Grenade", "Blast", "Health", "Life", "Door",   "Trap"};
    for (int i = 1; i <= 13; ++i)
        QCOMPARE(child<PaletteButton>(w, QStringLiteral("Pic%1").arg(i))->toolTip(),
                 palette[i - 1]);
    const std::pair<const char *, const char *> status[] = {
        {"Picture5", "Health"}, {"Picture2", "Pistol"}, {"Picture3", "Life"},
        {"Picture4", "Grenade"}, {"Picture6", "Magic"}};
    for (const auto &[picture, name] : status)
        QCOMPARE(child<QLabel>(w, picture)->toolTip(), QString::fromLatin1(name));
}

void TestBoardView::blastIsPaintedBeforeThePause()
{
    WindowFixture f;
    MainWindow &w = f.make();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    GameParts::board(w.game()).SetCellImage(3, TileImage::Ammo);
    QCoreApplication::processEvents();
    int paintsBefore = -1, paintsAtPause = -1;
    f.onPause = [&](int) { paintsAtPause = w.boardView()->cell(3)->paintCount(); };
    paintsBefore = w.boardView()->cell(3)->paintCount();
    GameParts::flights(w.game()).FireBullet(1);
    GameParts::flights(w.game()).bulletTick();
    GameParts::flights(w.game()).bulletTick();
    QCOMPARE(w.game().board().CellImage(3), BulletPic(Dir::Right));
    QVERIFY(paintsAtPause > paintsBefore);
    w.game().stopFlights();
}

// A cell paints its picture at every repaint; drawing it from its SVG each time would make a
// flight's tick cost a render per cell it passes.
void TestBoardView::eachPictureIsDrawnOnceASize()
{
    const QPixmap wall = TileArt::pixmap(TileImage::Wall, 1.0);
    QVERIFY(!wall.isNull());
    QCOMPARE(TileArt::pixmap(TileImage::Wall, 1.0).cacheKey(), wall.cacheKey());
    QCOMPARE(TileArt::picture(QStringLiteral("wall"), 32, 1.0).cacheKey(), wall.cacheKey());
    // Another size or pixel ratio is a picture of its own, not the first one scaled.
    const QPixmap small = TileArt::picture(QStringLiteral("wall"), 16, 1.0);
    const QPixmap sharp = TileArt::pixmap(TileImage::Wall, 2.0);
    QCOMPARE(small.size(), QSize(16, 16));
    QCOMPARE(sharp.size(), QSize(64, 64));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(TileArt::pixmap(TileImage::Wall, 2.0).cacheKey(), sharp.cacheKey());
    QVERIFY(small.cacheKey() != wall.cacheKey() && sharp.cacheKey() != wall.cacheKey());
}

void TestBoardView::aPictureThatDoesNotRenderStillShows()
{
    // A picture that can't be drawn (a broken or missing SVG) shows its name in a box, and
    // says so, rather than an empty cell that passes for floor.
    QTest::ignoreMessage(QtWarningMsg, "The picture no_such_tile can't be drawn: it shows as its name");
    const QImage shown = TileArt::picture(QStringLiteral("no_such_tile"), 32, 1.0).toImage();
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            drawn += qAlpha(shown.pixel(x, y)) > 0;
    QVERIFY2(drawn > 100, qPrintable(QString::number(drawn)));
    QVERIFY(qAlpha(shown.pixel(0, 16)) > 0); // the box
}

void TestBoardView::everyPictureOfTheTileTableLoads()
{
    // Every image the tile table names, the bullets' and the palette door's among them, is
    // drawn from an SVG the resources hold: a file name the table misspells, or a picture left
    // out of resources/CMakeLists.txt, would show as its name in a box.
    for (int i = 1; i < TileImageCount; ++i) {
        const char *file = PictureFile(TileImage(i));
        QVERIFY2(file, qPrintable(QString::number(i)));
        const QString path = QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(file));
        QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path));
    }
    QCOMPARE(PictureFile(TileImage::None), nullptr); // the empty floor shows no picture
}

QTEST_MAIN(TestBoardView)
#include "tst_boardview.moc"
