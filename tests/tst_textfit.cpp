// Every text fits its place, in every language the game speaks. The windows have fixed sizes,
// so a translation longer than the English must still fit the label or button it goes in: a
// word that runs past the edge is cut, a line too many is lost below it. For each language the
// test loads the game's translation from the build's translations folder, as the game does at
// start, builds every window, and measures each text with the font metrics of the widget that
// shows it against the room that widget gives it. The texts the game puts into its fixed
// places while it runs (the status line, the message strip) are played or made by the game's
// own code and measured in their place.
#include "cheatwindow.h"
#include "gameparts.h"
#include "guidewindow.h"
#include "helpwindow.h"
#include "messagewindow.h"
#include "saveverdict.h"
#include "solver.h"
#include "splashwindow.h"
#include "translations.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTranslator>

using namespace glimbo;
using namespace glimbo::test;

namespace {

// The game's translation of one language, in the application while the test runs, and taken
// out again after it; "en" installs none.
class Language
{
public:
    explicit Language(const QString &code) : m_code(code)
    {
        if (code != QLatin1String("en"))
            m_installed = InstallTranslations(TranslationsFolder(QStringLiteral(GLIMBO_GAME_DIR)),
                                              {code});
    }
    ~Language()
    {
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    // Whether the game took the language: English needs nothing, the others their .qm.
    bool loaded() const { return m_code == QLatin1String("en") || m_installed == m_code; }
    QString code() const { return m_code; }

private:
    QString m_code;
    QString m_installed;
};

// Where a widget sits, by the object names from its window down ("Frame2/Command6"); one
// without a name by its class and its place in its parent.
QString describe(const QWidget *w)
{
    QStringList path;
    for (const QWidget *at = w; at; at = at->isWindow() ? nullptr : at->parentWidget()) {
        QString name = at->objectName();
        if (name.isEmpty()) {
            name = QString::fromLatin1(at->metaObject()->className()).section(QLatin1String("::"), -1);
            if (!at->isWindow())
                name += QStringLiteral("@%1,%2").arg(at->x()).arg(at->y());
        }
        path.prepend(name);
    }
    return path.join(QLatin1Char('/'));
}

QString sizeText(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// What one text needs and the room its place gives it, in pixels.
struct Fit
{
    QString text;
    QSize need;
    QSize room;
    bool fits() const { return need.width() <= room.width() && need.height() <= room.height(); }
};

// A label lays its text out in its contents rectangle less its margin, and less its indent on
// the sides it is aligned to; without an indent of its own, a label with a frame indents by
// half an 'x'. A word-wrapping label breaks the text at that width: a word longer than it
// still overflows, and each line it takes adds to the height.
Fit labelFit(const QLabel &l)
{
    const int m = l.margin();
    QRect room = l.contentsRect().adjusted(m, m, -m, -m);
    const Qt::Alignment align = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
    int indent = l.indent();
    if (indent < 0 && l.frameWidth() > 0)
        indent = l.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    const int flags = int(align) | (l.wordWrap() ? Qt::TextWordWrap : 0);
    return {l.text(), l.fontMetrics().boundingRect(room, flags, l.text()).size(), room.size()};
}

// A push button's label goes in the style's contents rectangle of the button, its frame (and a
// default button's indicator) left out; with an icon, the icon, four pixels and the text are
// centred there together, as Qt's styles draw them. The button's size hint is no measure
// here: it adds the style's padding and a minimum width of its own that the game's fixed
// buttons never had (Cheat's OK is narrower than that with the English text).
Fit pushButtonFit(const QPushButton &b)
{
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    if (b.autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (b.isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    if (b.isFlat())
        opt.features |= QStyleOptionButton::Flat;
    const QRect room = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b);
    QSize need = b.fontMetrics().size(Qt::TextShowMnemonic, b.text());
    if (!b.icon().isNull()) {
        const QSize icon = b.icon().actualSize(b.iconSize());
        need = QSize(icon.width() + 4 + need.width(), qMax(icon.height(), need.height()));
    }
    return {b.text(), need, room.size()};
}

// A check box's or option button's text goes beside its indicator, in the style's contents
// rectangle.
Fit indicatorButtonFit(const QAbstractButton &b, QStyle::SubElement contents)
{
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    const QRect room = b.style()->subElementRect(contents, &opt, &b);
    return {b.text(), b.fontMetrics().size(Qt::TextShowMnemonic, b.text()), room.size()};
}

// A group box's title stands on its frame's top line, from the left; the style makes the
// title's rectangle as wide as the text, and the frame is the room it has. What sticks out
// past the frame's right end is cut at the box's edge.
Fit groupBoxFit(const QGroupBox &g)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(&g);
    opt.text = g.title();
    opt.textAlignment = g.alignment();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g.isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g.isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    const QRect frame = g.style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                  QStyle::SC_GroupBoxFrame, &g);
    const QRect label = g.style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                  QStyle::SC_GroupBoxLabel, &g);
    // From the frame's left end to the title's right end, against the frame's width.
    return {g.title(), QSize(label.right() - frame.left() + 1, label.height()),
            QSize(frame.width(), label.height())};
}

// Adds the text to `found` where it does not fit; `what` says how the game came to show it.
// With TEXTFIT_LIST set, every text measured is listed with its room, for a translator who
// wants to know how much is left.
void judge(QStringList &found, const QString &language, const QWidget *w, const Fit &fit,
           const QString &what = QString())
{
    const QString line = QStringLiteral("%1: %2 \"%3\"%4 needs %5 px, has %6 px")
                             .arg(language, describe(w), fit.text,
                                  what.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(what),
                                  sizeText(fit.need), sizeText(fit.room));
    if (qEnvironmentVariableIsSet("TEXTFIT_LIST"))
        qInfo("%s%s", fit.fits() ? "fits: " : "DOES NOT FIT: ", qPrintable(line));
    if (!fit.fits())
        found << line;
}

// The texts of a window that do not fit, one line each, for the failure message. Only what
// the window shows is measured: a panel hidden in this mode, or the controls never shown, are
// not.
QStringList misfits(const QString &language, QWidget &window)
{
    QStringList found;
    const auto check = [&](const QWidget *w, const Fit &fit) {
        if (!fit.text.isEmpty())
            judge(found, language, w, fit);
    };
    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        if (w->window() != &window || !w->isVisibleTo(&window))
            continue;
        if (const auto *l = qobject_cast<const QLabel *>(w))
            check(l, labelFit(*l));
        else if (const auto *b = qobject_cast<const QPushButton *>(w))
            check(b, pushButtonFit(*b));
        else if (const auto *c = qobject_cast<const QCheckBox *>(w))
            check(c, indicatorButtonFit(*c, QStyle::SE_CheckBoxContents));
        else if (const auto *r = qobject_cast<const QRadioButton *>(w))
            check(r, indicatorButtonFit(*r, QStyle::SE_RadioButtonContents));
        if (const auto *g = qobject_cast<const QGroupBox *>(w))
            check(g, groupBoxFit(*g));
    }
    return found;
}

// A control of the main window that both modes show is measured twice, and told once.
void failOn(QStringList found)
{
    found.removeDuplicates();
    if (!found.isEmpty())
        QFAIL(qPrintable(QStringLiteral("texts that do not fit their place:\n  ")
                         + found.join(QStringLiteral("\n  "))));
}

// How a status line message comes: the player, facing right in cell 1, steps onto `cells`'
// second character or presses a key, with these counters.
struct Play
{
    const char *what;
    const char *cells;
    Key key;
    int health;
    int ammo;
    bool pistol;
    int lives;
    int grenades;
};

// Every message the rules of play put on the status line, each way it is made up.
constexpr Play StatusMessages[] = {
    {"ammo, no pistol", "Ea", Key::Right, 100, 0, false, 3, 0},
    {"ammo and a pistol", "Ea", Key::Right, 100, 2, true, 3, 0},
    {"pistol, no ammo", "Ep", Key::Right, 100, 0, false, 3, 0},
    {"pistol and ammo", "Ep", Key::Right, 100, 5, false, 3, 0},
    {"magic", "Em", Key::Right, 100, 0, false, 3, 0},
    {"grenade", "Eg", Key::Right, 100, 0, false, 3, 0},
    {"health", "Eh", Key::Right, 80, 0, false, 3, 0},
    {"health past the max", "Eh", Key::Right, 95, 0, false, 3, 0},
    {"life", "El", Key::Right, 100, 0, false, 3, 0},
    {"trap", "Et", Key::Right, 100, 0, false, 3, 0},
    {"trap takes a life", "Et", Key::Right, 30, 0, false, 3, 0},
    {"trap takes the last life", "Et", Key::Right, 30, 0, false, 1, 0},
    {"shot without ammo", "E", Key::Ctrl, 100, 0, true, 3, 0},
    {"shot without a pistol", "E", Key::Ctrl, 100, 5, false, 3, 0},
    {"throw without grenades", "E", Key::Shift, 100, 0, false, 3, 0},
};

// What the solver finds of a saved level, each way the strip tells it.
QList<check::Solution> saveVerdicts()
{
    QList<check::Solution> all;
    for (int actions : {1, 2, 100}) {
        check::Solution won;
        won.outcome = check::Solution::Won;
        won.route.resize(actions);
        all << won;
    }
    check::Solution open;
    open.outcome = check::Solution::NotDecided;
    all << open;
    for (auto reason : {check::Solution::DoesNotLoad, check::Solution::NoDoor,
                        check::Solution::PlayerWalledIn, check::Solution::DoorWalledIn,
                        check::Solution::LastLife, check::Solution::WalledInOrLastLife}) {
        check::Solution lost;
        lost.outcome = check::Solution::CannotBeWon;
        lost.reason = reason;
        all << lost;
    }
    return all;
}

} // namespace

class TextFitTest : public QObject
{
    Q_OBJECT
private slots:
    void windowsFit_data() { languages(); }
    void windowsFit();
    void statusLineFits_data() { languages(); }
    void statusLineFits();
    void messageStripFits_data() { languages(); }
    void messageStripFits();

private:
    static void languages()
    {
        QTest::addColumn<QString>("language");
        for (const char *code : {"en", "de", "fr", "es"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
};

void TextFitTest::windowsFit()
{
    QFETCH(QString, language);
    const Language speaking(language);
    QVERIFY2(speaking.loaded(), qPrintable(language + QStringLiteral(": no translation built")));

    WindowFixture f;
    MainWindow &w = f.make();
    QStringList found = misfits(language, w);
    // The editor's panel in place of the status panel (the Warning is the prompter's).
    child<QAbstractButton>(w, "Option1_1")->click();
    QVERIFY(child<QWidget>(w, "Frame1")->isVisibleTo(&w));
    found << misfits(language, w);

    HelpWindow help(&w);
    found << misfits(language, help);
    CheatWindow cheat(&w);
    found << misfits(language, cheat);
    GuideWindow guide(f.dir.file(QStringLiteral("gamepack.txt")), &help);
    found << misfits(language, guide);

    auto *splash = new SplashWindow; // deletes itself on closing
    found << misfits(language, *splash);
    // The banner is a box drawn in characters: each translated line must be exactly as wide
    // as its frame, or the box's right side goes ragged.
    const QLabel *banner = splash->Label1;
    const int frame = banner->fontMetrics().horizontalAdvance(QLatin1String(SplashWindow::Banner[0]));
    for (const QString &line : SplashWindow::bannerText().split(QStringLiteral("\r\n"))) {
        const int width = banner->fontMetrics().horizontalAdvance(line);
        if (!line.isEmpty() && width != frame)
            found << QStringLiteral("%1: %2 banner line \"%3\" is %4 px wide, its frame %5 px")
                         .arg(language, describe(banner), line)
                         .arg(width)
                         .arg(frame);
    }
    splash->close();
    failOn(found);
}

void TextFitTest::statusLineFits()
{
    QFETCH(QString, language);
    const Language speaking(language);
    QVERIFY(speaking.loaded());

    WindowFixture f;
    f.dir.addPack(QStringLiteral("P"), {QStringLiteral("one")}, {simpleLevel(100, 18)});
    MainWindow &w = f.make();
    Game &g = w.game();
    const QLabel *status = child<QLabel>(w, "lblStatus");
    QStringList found;
    for (const Play &p : StatusMessages) {
        GameParts::state(g).ResetGame();
        GameParts::state(g).setRunningLevel(1);
        StatusCounters &counters = GameParts::counters(g);
        counters.setHealth(p.health);
        counters.setAmmo(p.ammo);
        if (p.pistol)
            counters.givePistol();
        counters.setLives(p.lives);
        counters.setGrenades(p.grenades);
        paint(GameParts::board(g), 1, p.cells);
        g.keyDown(1, p.key);
        // What the rules told, or the table no longer plays a message.
        QVERIFY2(!status->text().isEmpty(), p.what);
        judge(found, language, status, labelFit(*status), QLatin1String(p.what));
    }
    failOn(found);
}

void TextFitTest::messageStripFits()
{
    QFETCH(QString, language);
    const Language speaking(language);
    QVERIFY(speaking.loaded());

    WindowFixture f;
    f.dir.addPack(QStringLiteral("P"), {QStringLiteral("only")}, {simpleLevel(2, 18)});
    MainWindow &w = f.make();
    MessageWindow &strip = *w.Form5();
    QStringList found;
    const auto measure = [&](const QString &what) {
        QVERIFY2(strip.isVisible() && !strip.lblText->text().isEmpty(), qPrintable(what));
        judge(found, language, strip.lblText, labelFit(*strip.lblText), what);
        strip.tick();
    };
    // The end of the pack.
    w.game().prepareNewGameMenu();
    w.game().chooseLevel(0);
    GameParts::progression(w.game()).NextLevel();
    measure(QStringLiteral("the pack won"));
    // What the solver found of a level the maker saved.
    for (const check::Solution &s : saveVerdicts()) {
        strip.showText(SaveVerdict::text(s), &w);
        measure(QStringLiteral("saved level"));
    }
    failOn(found);
}

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
