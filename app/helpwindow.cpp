#include "helpwindow.h"

#include "gamerules.h"
#include "playermoves.h"
#include "tileart.h"
#include "windowlook.h"

#include <QLabel>
#include <QPushButton>

namespace glimbo {

namespace {

QLabel *addLabel(QWidget *parent, const QString &text, QRect where, const QFont &font,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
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
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    l->setPalette(pal);
    l->setPixmap(TileArt::picture(name, 32, parent->devicePixelRatioF()));
}

void addLine(QWidget *parent, int x1, int x2, int y)
{
    auto *line = new QFrame(parent);
    line->setGeometry(look::px(x1), look::px(y), look::px(x2 - x1), 1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, Qt::black);
    line->setPalette(pal);
}

// The help window's own frame: a fixed size, a title bar with only the close button.
void setUpFrame(QDialog *w)
{
    w->setWindowTitle(QStringLiteral("Help"));
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowCloseButtonHint);
    w->setFixedSize(look::px(7065), look::px(6855));
    look::setWorkspaceBackground(w);
}

void addHeadings(QWidget *w)
{
    const QFont heading = look::font(look::Narrow, 15.75, true);
    addLabel(w, QStringLiteral("In Status Panel"), look::rect(600, 120, 3015, 375), heading,
             Qt::AlignCenter);
    addLabel(w, QStringLiteral("In Game"), look::rect(3960, 120, 3015, 375), heading,
             Qt::AlignCenter);
}

// A row for each item: its picture, what its counter in the status panel means, and what
// picking it up does, in the figures of the rules. Ammo and the skull have no counter of their
// own: a line stands there.
void addItemRows(QWidget *w, const QFont &text)
{
    using namespace Rules;
    struct Row
    {
        int top;
        int labelTop;
        const char *picture;
        QString middle; // empty: a line stands in the middle column
        QString right;
    };
    const Row rows[] = {
        {480, 480, "health",
         QStringLiteral("means health in percent. max is %1, if it goes below 0 you lose 1 life.")
             .arg(FullHealth),
         QStringLiteral("means you get %1 health points").arg(HealthPickUp)},
        {1080, 1080, "pistol",
         QStringLiteral(
             "means ammo. If the the checkmark isn't visible, then you must get a pistol first."),
         // The pick-up gives the pistol alone: its ammo lies elsewhere.
         QStringLiteral("means you got the pistol")},
        {1680, 1680, "life", QStringLiteral("means lives. If it reaches 0 then you are dead."),
         QStringLiteral("means you get %1life").arg(LifePickUp)},
        {2280, 2400, "grenade", QStringLiteral("means how much grenades do you have."),
         QStringLiteral("means you get %1grenade").arg(GrenadePickUp)},
        {2880, 3000, "magic", QStringLiteral("means special power."),
         QStringLiteral("means you get %1 special power").arg(MagicPickUp)},
        {3480, 3600, "ammo", {}, QStringLiteral("means you get %1 ammo").arg(AmmoPickUp)},
        {4080, 4200, "skull_crossbones", {},
         QStringLiteral("means you lose %1 health points").arg(TrapDamage)},
    };
    for (const Row &r : rows) {
        addPicture(w, QString::fromLatin1(r.picture), r.top);
        const int height = r.labelTop == r.top ? 495 : 375;
        if (!r.middle.isEmpty())
            addLabel(w, r.middle, look::rect(720, r.labelTop, 2895, height), text);
        addLabel(w, r.right, look::rect(4080, r.labelTop, 2895, height), text);
    }
    addLine(w, 1440, 2760, 3720);
    addLine(w, 1440, 2760, 4320);
}

void addControls(QWidget *w, const QFont &text)
{
    addLabel(w, QStringLiteral("Controls:"), look::rect(2205, 4680, 840, 240), text);
    // The key table's lines, in its order.
    int top = 4680;
    for (const KeyRow &k : KeyTable) {
        addLabel(w, QString::fromLatin1(k.help), look::rect(3045, top, 2535, 240), text);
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
    Command2 = addButton(this, QStringLiteral("gamepack.txt"), 2002, text);
    Command1 = addButton(this, QStringLiteral("Close"), 3607, text);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace glimbo
