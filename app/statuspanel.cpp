/*
 * Builds every widget of the panel once, in the constructor, as children of the group box, which
 * then owns and deletes them. After that the panel is driven by signals alone: the counters and
 * the play state push new texts and the pistol flag into the widgets, and the button's press goes
 * out as the panel's own signal. No value is read while building, so the fields show "0", the box
 * is unchecked and the status line is empty until the first signals arrive.
 */
#include "statuspanel.h"

#include "playstate.h"
#include "pressbutton.h"
#include "statuscounters.h"
#include "tileart.h"
#include "windowlook.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace glimbo {

namespace {

QLineEdit *makeCounter(QWidget *parent, const char *name, QRect where)
{
    auto *field = new QLineEdit(QStringLiteral("0"), parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(where);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setFont(look::font(look::Narrow, 14.25, true));
    field->setFocusPolicy(Qt::NoFocus);
    QPalette pal = field->palette();
    // Base is the ground of a line edit; in the button colour the field no longer looks like one
    // to type in.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    field->setPalette(pal);
    return field;
}

} // namespace

StatusPanel::StatusPanel(const StatusCounters &counters, const PlayState &state,
                         QWidget *parent)
    : QGroupBox(tr("Game"), parent), m_counters(counters)
{
    setObjectName(QStringLiteral("Frame2"));
    look::setWorkspaceBackground(this);

    struct Picture
    {
        const char *name;
        TileImage image;
        int top;
    };
    // Tops are in twips: rows lie 600 apart, which is 40 pixels, and each row's counter starts 120
    // twips, 8 pixels, below its picture's top.
    static constexpr Picture pictures[] = {
        {"Picture5", TileImage::Health, 360}, {"Picture2", TileImage::Pistol, 960},
        {"Picture3", TileImage::Life, 1560},  {"Picture4", TileImage::Grenade, 2160},
        {"Picture6", TileImage::Magic, 2760},
    };
    for (const Picture &p : pictures) {
        QLabel *l = look::makeTilePicture(this, p.image, look::rect(240, p.top, 495, 495));
        l->setObjectName(QLatin1String(p.name));
        l->setToolTip(TileArt::shownName(TileCodeOf(p.image)));
    }

    // The order matters: counterChanged's number indexes this array directly, so the fields must
    // stand in the order of the counters' numbers.
    QLineEdit *fields[StatusCounters::CounterCount] = {
        makeCounter(this, "lblHealth", look::rect(1080, 480, 1335, 375)),
        makeCounter(this, "lblAmmo", look::rect(1440, 1080, 975, 375)),
        makeCounter(this, "lblLive", look::rect(1080, 1680, 1335, 375)),
        makeCounter(this, "lblGrenade", look::rect(1080, 2280, 1335, 375)),
        makeCounter(this, "lblMagic", look::rect(1080, 2880, 1335, 375)),
    };
    m_optPistol = new QCheckBox(this);
    m_optPistol->setObjectName(QStringLiteral("optPistol"));
    m_optPistol->setGeometry(look::rect(1080, 1080, 255, 375));
    m_optPistol->setLayoutDirection(Qt::RightToLeft);
    m_optPistol->setFocusPolicy(Qt::NoFocus);

    auto *lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(look::rect(120, 3480, 2415, 495));
    lblStatus->setFrameShape(QFrame::Box);
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setWordWrap(true);
    lblStatus->setTextFormat(Qt::PlainText);

    m_command6 = new PressButton(tr("New Game"), this);
    m_command6->setObjectName(QStringLiteral("Command6"));
    m_command6->setGeometry(look::rect(120, 4080, 2415, 615));
    m_command6->setIcon(QIcon(TileArt::picture(QStringLiteral("page16"), 16, devicePixelRatioF())));
    connect(m_command6, &PressButton::mouseDown, this, &StatusPanel::newGamePressed);

    // The capture copies the array's pointers, so they outlive the constructor's local array.
    connect(&counters, &StatusCounters::counterChanged, this,
            [fields](int c, const QString &text) { fields[c]->setText(text); });
    // setChecked() does not emit clicked(), so neither this update nor the undo below sets off the
    // click handler again.
    connect(&counters, &StatusCounters::pistolChanged, m_optPistol, &QCheckBox::setChecked);
    connect(&state, &PlayState::statusChanged, lblStatus, &QLabel::setText);
    // The box shows the pistol flag and nothing else: a click is undone at once.
    connect(m_optPistol, &QCheckBox::clicked, this,
            [this] { m_optPistol->setChecked(m_counters.hasPistol()); });
}

} // namespace glimbo
