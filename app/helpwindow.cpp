/*
 * Fills the help dialog with labels, pictures, lines and two buttons, each at a fixed place in the
 * units of look::rect and look::px. The constructor calls one helper for each part, from the
 * headings down to the buttons, and the dialog owns whatever they create. The figures come from
 * the game's rules and the key list from the same KeyTable that boardKey searches, so the help
 * follows a change in either. There is no layout manager: a longer text or an added row moves
 * nothing else.
 */
#include "helpwindow.h"

#include "gamerules.h"
#include "playermoves.h"
#include "tileart.h"
#include "windowlook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace glimbo {

namespace {

QLabel *addLabel(QWidget *parent, const QString &text, QRect where, const QFont &font,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
    // Plain text keeps QLabel from guessing at rich text, so a translation with a < in it shows as
    // written.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(font);
    l->setAlignment(align);
    l->setGeometry(where);
    return l;
}

void addPicture(QWidget *parent, const QString &name, int top)
{
    auto *l = new QLabel(parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setContentsMargins(0, 0, 0, 0);
    l->setGeometry(look::rect(120, top, 495, 495));
    // A label normally lets its parent's background through; the white set below is painted only
    // with this on.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    l->setPalette(pal);
    l->setPixmap(TileArt::picture(name, 32, parent->devicePixelRatioF()));
}

void addLine(QWidget *parent, int x1, int x2, int y)
{
    auto *line = new QFrame(parent);
    // The ends and the height on the page are in layout units, but the thickness is one real
    // pixel. x2 must be greater than x1.
    line->setGeometry(look::px(x1), look::px(y), look::px(x2 - x1), 1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, Qt::black);
    line->setPalette(pal);
}

// The help window's own frame: a fixed size, a title bar with only the close button.
void setUpFrame(QDialog *w)
{
    // Free functions have no tr(), so the context is spelled out. It must stay the class's full
    // name, the context that tr() uses in the constructor, for the translations to be found
    // together.
    w->setWindowTitle(QCoreApplication::translate("glimbo::HelpWindow", "Help"));
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowCloseButtonHint);
    // The height leaves 120 units below the buttons, which end at 6360 + 375 = 6735.
    w->setFixedSize(look::px(7065), look::px(6855));
    look::setWorkspaceBackground(w);
}

void addHeadings(QWidget *w)
{
    // Each heading ends where the texts under it end: 600 + 3015 = 3615 for the middle column and
    // 3960 + 3015 = 6975 for the right one.
    const QFont heading = look::font(look::Narrow, 15.75, true);
    addLabel(w, QCoreApplication::translate("glimbo::HelpWindow", "In Status Panel"),
             look::rect(600, 120, 3015, 375), heading, Qt::AlignCenter);
    addLabel(w, QCoreApplication::translate("glimbo::HelpWindow", "In Game"),
             look::rect(3960, 120, 3015, 375), heading, Qt::AlignCenter);
}

// A row for each item: its picture, what its counter in the status panel means, and what
// picking it up does, in the figures of the rules. Ammo and the skull have no counter of their
// own: a line stands there.
void addItemRows(QWidget *w, const QFont &text)
{
    using namespace Rules;
    struct Row
    {
        // Top of the picture; the rows stand 600 apart, from 480 to 4080. An eighth would fall at
        // 4680, where the controls begin.
        int top;
        // Top of the texts: equal to top, or 120 lower.
        int labelTop;
        const char *picture;
        QString middle; // empty: a line stands in the middle column
        QString right;
    };
    // translate puts its last argument in place of %n and lets a translation choose the plural
    // form by it; %1 is plain text filled in afterwards by arg.
    const Row rows[] = {
        {480, 480, "health",
         QCoreApplication::translate(
             "glimbo::HelpWindow",
             "means health in percent. max is %1, if it goes below 0 you lose 1 life.")
             .arg(FullHealth),
         QCoreApplication::translate("glimbo::HelpWindow", "means you get %n health points",
                                     nullptr, HealthPickUp)},
        {1080, 1080, "pistol",
         QCoreApplication::translate(
             "glimbo::HelpWindow",
             "means ammo. If the the checkmark isn't visible, then you must get a pistol first."),
         // The pick-up gives the pistol alone: its ammo lies elsewhere.
         QCoreApplication::translate("glimbo::HelpWindow", "means you got the pistol")},
        {1680, 1680, "life",
         QCoreApplication::translate("glimbo::HelpWindow",
                                     "means lives. If it reaches 0 then you are dead."),
         QCoreApplication::translate("glimbo::HelpWindow", "means you get %nlife", nullptr,
                                     LifePickUp)},
        {2280, 2400, "grenade",
         QCoreApplication::translate("glimbo::HelpWindow", "means how much grenades do you have."),
         QCoreApplication::translate("glimbo::HelpWindow", "means you get %ngrenade", nullptr,
                                     GrenadePickUp)},
        {2880, 3000, "magic",
         QCoreApplication::translate("glimbo::HelpWindow", "means special power."),
         QCoreApplication::translate("glimbo::HelpWindow", "means you get %n special power",
                                     nullptr, MagicPickUp)},
        {3480, 3600, "ammo", {},
         QCoreApplication::translate("glimbo::HelpWindow", "means you get %n ammo", nullptr,
                                     AmmoPickUp)},
        {4080, 4200, "skull_crossbones", {},
         QCoreApplication::translate("glimbo::HelpWindow", "means you lose %n health points",
                                     nullptr, TrapDamage)},
    };
    for (const Row &r : rows) {
        addPicture(w, QString::fromLatin1(r.picture), r.top);
        // Both heights end level with the picture: 480 + 495 = 975 in the first row, and 2400 +
        // 375 = 2775 = 2280 + 495 in the grenade row.
        const int height = r.labelTop == r.top ? 495 : 375;
        if (!r.middle.isEmpty())
            addLabel(w, r.middle, look::rect(720, r.labelTop, 2895, height), text);
        addLabel(w, r.right, look::rect(4080, r.labelTop, 2895, height), text);
    }
    // These stand in the two rows with an empty middle text, 240 below the tops 3480 and 4080,
    // about half way down the picture. They don't follow the table, so a moved row needs its line
    // moved too.
    addLine(w, 1440, 2760, 3720);
    addLine(w, 1440, 2760, 4320);
}

void addControls(QWidget *w, const QFont &text)
{
    addLabel(w, QCoreApplication::translate("glimbo::HelpWindow", "Controls:"),
             look::rect(2205, 4680, 840, 240), text);
    // The key table's lines, in its order.
    int top = 4680;
    // Seven lines fit: the eighth would start at 4680 + 7 * 240 = 6360, level with the buttons.
    // The table's text is itself the key for the translation, and shows unchanged if none is
    // found.
    for (const KeyRow &k : KeyTable) {
        addLabel(w, QCoreApplication::translate("glimbo::HelpWindow", k.help),
                 look::rect(3045, top, 2535, 240), text);
        top += 240;
    }
}

// One of the two buttons along the bottom. Neither is a default button: Enter presses the one
// that has the focus.
QPushButton *addButton(QWidget *w, const QString &caption, int left, const QFont &text)
{
    auto *b = new QPushButton(caption, w);
    b->setGeometry(look::rect(left, 6360, 1455, 375));
    b->setFont(text);
    // Qt makes a push button in a dialog an auto-default one unless told otherwise; with that off,
    // GameDialog::keyPressEvent does the clicking for Enter.
    b->setAutoDefault(false);
    return b;
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : GameDialog(parent)
{
    setUpFrame(this);
    addHeadings(this);
    const QFont text = look::font(look::Narrow, 8.25, true);
    addItemRows(this, text);
    addControls(this, text);
    // The pair is centred in the width of 7065: it runs from 2002 to 3607 + 1455 = 5062, with 150
    // between the buttons. The order of creation is also the Tab order.
    Command2 = addButton(this, QStringLiteral("gamepack.txt"), 2002, text);
    Command1 = addButton(this, tr("Close"), 3607, text);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace glimbo
