#include "helpwindow.h"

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

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : GameDialog(parent)
{
    setWindowTitle(QStringLiteral("Help"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(look::px(7065), look::px(6855));
    look::setWorkspaceBackground(this);

    const QFont text = look::font(look::Narrow, 8.25, true);
    const QFont heading = look::font(look::Narrow, 15.75, true);
    addLabel(this, QStringLiteral("In Status Panel"), look::rect(600, 120, 3015, 375), heading,
             Qt::AlignCenter);
    addLabel(this, QStringLiteral("In Game"), look::rect(3960, 120, 3015, 375), heading,
             Qt::AlignCenter);

    struct Row
    {
        int top;
        int labelTop;
        const char *picture;
        const char *middle; // nullptr: a line stands in the middle column
        const char *right;
    };
    static const Row rows[] = {
        {480, 480, "health",
         "means health in percent. max is 100, if it goes below 0 you lose 1 life.",
         "means you get 10 health points"},
        {1080, 1080, "pistol",
         "means ammo. If the the checkmark isn't visible, then you must get a pistol first.",
         "means you got the pistol and 1 ammo"},
        {1680, 1680, "life", "means lives. If it reaches 0 then you are dead.",
         "means you get 1life"},
        {2280, 2400, "grenade", "means how much grenades do you have.",
         "means you get 1grenade"},
        {2880, 3000, "magic", "means special power.", "means you get 1 special power"},
        {3480, 3600, "ammo", nullptr, "means you get 5 ammo"},
        {4080, 4200, "skull_crossbones", nullptr, "means you lose 30 health points"},
    };
    for (const Row &r : rows) {
        addPicture(this, QString::fromLatin1(r.picture), r.top);
        const int height = r.labelTop == r.top ? 495 : 375;
        if (r.middle)
            addLabel(this, QString::fromLatin1(r.middle), look::rect(720, r.labelTop, 2895, height),
                     text);
        addLabel(this, QString::fromLatin1(r.right), look::rect(4080, r.labelTop, 2895, height),
                 text);
    }
    addLine(this, 1440, 2760, 3720);
    addLine(this, 1440, 2760, 4320);

    addLabel(this, QStringLiteral("Controls:"), look::rect(2205, 4680, 840, 240), text);
    static const char *const controls[] = {
        "Up Key: move up",         "Down Key: move down",    "Left Key: move left",
        "Right Key: move right",   "Ctrl Key: shoot bullet", "Shift Key: shoot grenade",
    };
    int top = 4680;
    for (const char *c : controls) {
        addLabel(this, QString::fromLatin1(c), look::rect(3045, top, 2535, 240), text);
        top += 240;
    }

    Command2 = new QPushButton(QStringLiteral("gamepack.txt"), this);
    Command2->setGeometry(look::rect(2002, 6360, 1455, 375));
    Command2->setFont(text);
    Command2->setAutoDefault(false);
    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setGeometry(look::rect(3607, 6360, 1455, 375));
    Command1->setFont(text);
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace glimbo
