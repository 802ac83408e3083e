#include "mainwindow.h"

#include "boardview.h"
#include "cheatcodes.h"
#include "cheatwindow.h"
#include "clickbutton.h"
#include "guidewindow.h"
#include "helpwindow.h"
#include "messagewindow.h"
#include "palettebutton.h"
#include "pressbutton.h"
#include "pluginsoundoutput.h"
#include "tileart.h"
#include "windowlook.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QThread>

namespace glimbo {

namespace {

using look::px;

// The etched line between the mode buttons and the command buttons.
class EtchedLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawLine(0, 0, width() - 1, 0);
        p.setPen(QColor(192, 192, 192));
        p.drawLine(0, 1, width() - 1, 1);
    }
};

QLineEdit *makeCounter(QWidget *parent, QRect where)
{
    auto *field = new QLineEdit(QStringLiteral("0"), parent);
    field->setGeometry(where);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setFont(look::font(look::Narrow, 14.25, true));
    field->setFocusPolicy(Qt::NoFocus);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    field->setPalette(pal);
    return field;
}

QLabel *makePicture(QWidget *parent, TileImage image, QRect where)
{
    auto *l = new QLabel(parent);
    l->setGeometry(where);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    l->setPalette(pal);
    l->setPixmap(TileArt::pixmap(image, parent->devicePixelRatioF()));
    return l;
}

QGroupBox *makeFrame(QWidget *parent, const QString &title, QRect where)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setGeometry(where);
    look::setWorkspaceBackground(frame);
    return frame;
}

} // namespace

QString MainWindow::menuText(const QString &name)
{
    // Names come from other people's list files. A tab would start the menu's shortcut column
    // and other control characters show as boxes, so they read as spaces; a name longer than a
    // menu can sensibly be is cut with an ellipsis. The level label shows the name as it is.
    constexpr int Longest = 60;
    QString text;
    for (const QChar c : name)
        text += c.category() == QChar::Other_Control ? QLatin1Char(' ') : c;
    if (text.size() > Longest)
        text = text.left(Longest - 1) + QChar(0x2026);
    // An ampersand is not a shortcut mark.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString MainWindow::editModeWarning()
{
    return QStringLiteral(
               "Do not play with the edited level(or at least don't enter the door),just edit and "
               "save it, becouse you can't advance to the next level and the program will crash!")
        + QStringLiteral("\r\n")
        + QStringLiteral("Compile the made level(s) into game pack(s) and then you can play. For "
                         "information on making game packs, please refer gamepack.txt.");
}

QPoint MainWindow::newGameMenuPosition()
{
    return QPoint(px(9120 + 120 + 2415), px(120 + 4080));
}

MainWindow::MainWindow(GameSeams seams, QWidget *parent)
    : QWidget(parent), m_seams(std::move(seams))
{
    if (m_seams.programFolder.isEmpty())
        m_seams.programFolder = QCoreApplication::applicationDirPath();
    if (!m_seams.prompter) {
        m_ownPrompter = std::make_unique<QtPrompter>();
        m_seams.prompter = m_ownPrompter.get();
    }
    if (!m_seams.fileDialogs) {
        m_ownDialogs = std::make_unique<QtFileDialogBackend>();
        m_seams.fileDialogs = m_ownDialogs.get();
    }
    if (!m_seams.sound) {
        m_ownSound = std::make_unique<PluginSoundOutput>(m_seams.programFolder);
        m_seams.sound = m_ownSound.get();
    }
    if (!m_seams.sleep)
        m_seams.sleep = [](int ms) { QThread::msleep(ms); };
    m_prompter = m_seams.prompter;

    Timer1.setInterval(100);
    TimerBullet.setInterval(FlightTickMs);
    TimerGrenade.setInterval(FlightTickMs);

    m_sounds = std::make_unique<SoundEffects>(*m_seams.sound);
    // Cell changes are painted together later, except right before a pause: the player must
    // see the blast or the remains while the game stands still.
    m_flights = std::make_unique<Flights>(board, counters, *m_sounds, TimerBullet, TimerGrenade,
                                          [this](int ms) {
                                              boardView->flushPending();
                                              m_seams.sleep(ms);
                                          });
    m_moves = std::make_unique<PlayerMoves>(board, counters, *m_sounds, *m_flights,
                                            [this] { m_packs->NextLevel(); });
    m_levelFile = std::make_unique<LevelFile>(board, counters, Timer1);
    m_form5 = std::make_unique<MessageWindow>([this] { Timer1.start(); });
    m_packs = std::make_unique<GamePacks>(
        m_seams.programFolder, counters, *m_levelFile, Timer1, *m_prompter,
        [this](const QString &text) { m_form5->showText(text, this); });
    m_packs->setOwner(this);
    m_fileDialogs = std::make_unique<FileDialogService>(*m_seams.fileDialogs);
    m_choosers = std::make_unique<FileChoosers>(*m_fileDialogs, m_seams.programFolder, this);
    m_editor = std::make_unique<LevelEditor>(board);
    m_editorCommands = std::make_unique<EditorCommands>(board, counters, *m_levelFile,
                                                        *m_choosers, Timer1, *m_prompter);
    m_editorCommands->setOwner(this);
    m_random = std::make_unique<RandomObjects>(board, m_seams.draws);
    m_installer = std::make_unique<PackInstaller>(m_seams.programFolder, *m_choosers, Timer1,
                                                  *m_prompter);
    m_installer->setOwner(this);

    buildLayout();
    loadStep();
    // Sees every press in the window, to end typing in the border field (eventFilter).
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // The board outlives the view's focus handler otherwise.
    board.setFocusHandler({});
}

void MainWindow::buildLayout()
{
    setWindowTitle(QStringLiteral("Glimbo like Game"));
    setWindowIcon(look::gameIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    look::setWorkspaceBackground(this);
    setFont(look::font(look::Narrow, 8.25, true));

    lblLevel = new QLabel(this);
    lblLevel->setGeometry(look::rect(240, 120, 8655, 375));
    lblLevel->setFrameShape(QFrame::Box);
    lblLevel->setAlignment(Qt::AlignCenter);
    lblLevel->setTextFormat(Qt::PlainText);
    lblLevel->setFont(look::font(look::Sans, 15.75, false));
    lblLevel->setAutoFillBackground(true);
    {
        QPalette pal = lblLevel->palette();
        pal.setColor(QPalette::Window, look::titleBar());
        pal.setColor(QPalette::WindowText, look::titleBarText());
        lblLevel->setPalette(pal);
    }
    connect(&counters, &StatusCounters::levelNameChanged, lblLevel, &QLabel::setText);

    boardView = new BoardView(board, this);
    connect(boardView, &BoardView::cellKeyDown, this,
            [this](int n, int code) { m_moves->keyDown(n, code); });
    for (auto signal : {&BoardView::cellMouseDown, &BoardView::cellMouseUp,
                        &BoardView::cellClicked})
        connect(boardView, signal, this, [this](int n) { m_editor->PaintCell(n); });

    Frame2 = makeFrame(this, QStringLiteral("Game"), look::rect(9120, 120, 2655, 4815));
    Frame1 = makeFrame(this, QStringLiteral("Edit Mode"), look::rect(9120, 120, 2655, 4815));
    Frame1->hide();
    buildStatusPanel();
    buildEditorPanel();

    auto *modes = new QButtonGroup(this);
    const char *modeNames[2] = {"Game Mode", "Edit Mode"};
    const int modeTops[2] = {5040, 5520};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new ClickButton(QString::fromLatin1(modeNames[i]), this);
        Option1[i]->setCheckable(true);
        Option1[i]->setGeometry(look::rect(9120, modeTops[i], 2655, 375));
        modes->addButton(Option1[i], i);
    }
    Option1[0]->setChecked(true);
    connect(Option1[0], &QPushButton::clicked, this, &MainWindow::gameModeClicked);
    connect(Option1[1], &QPushButton::clicked, this, &MainWindow::editModeClicked);

    auto *line = new EtchedLine(this);
    line->setGeometry(px(9360), px(6000), px(11520 - 9360) + 1, 2);

    Command9 = new PressButton(QStringLiteral("Cheat"), this);
    Command9->setGeometry(look::rect(9120, 6120, 2655, 375));
    Command5 = new PressButton(QStringLiteral("Help"), this);
    Command5->setGeometry(look::rect(9120, 6600, 2655, 375));
    Command8 = new PressButton(QStringLiteral("Install Game Pack"), this);
    Command8->setGeometry(look::rect(9120, 7080, 2655, 375));
    Command7 = new PressButton(QStringLiteral("Random Objects"), this);
    Command7->setGeometry(look::rect(9120, 7560, 2655, 375));
    connect(Command9, &PressButton::mouseDown, this, &MainWindow::cheatPressed);
    connect(Command5, &PressButton::mouseDown, this, &MainWindow::helpPressed);
    connect(Command8, &PressButton::mouseDown, this, [this] { m_installer->install(); });
    connect(Command7, &PressButton::mouseDown, this,
            [this] { m_random->PlaceRandomObjects(3); });

    // The controls that are never shown.
    Frame3 = makeFrame(this, QStringLiteral("Misc"), look::rect(6600, 5520, 2175, 2655));
    templateCell = boardView->makeTemplateCell(Frame3);
    templateCell->setGeometry(look::rect(120, 1680, 495, 495));
    Frame3->hide();

    buildMenu();

    connect(&Timer1, &QTimer::timeout, this, &MainWindow::focusTimerTick);
}

void MainWindow::buildStatusPanel()
{
    QWidget *f = Frame2;
    const TileImage pictures[5] = {TileImage::Health, TileImage::Pistol, TileImage::Life,
                                   TileImage::Grenade, TileImage::Magic};
    const int tops[5] = {360, 960, 1560, 2160, 2760};
    for (int i = 0; i < 5; ++i)
        statusPictures[i] = makePicture(f, pictures[i], look::rect(240, tops[i], 495, 495));

    lblHealth = makeCounter(f, look::rect(1080, 480, 1335, 375));
    optPistol = new QCheckBox(f);
    optPistol->setGeometry(look::rect(1080, 1080, 255, 375));
    optPistol->setLayoutDirection(Qt::RightToLeft);
    optPistol->setFocusPolicy(Qt::NoFocus);
    lblAmmo = makeCounter(f, look::rect(1440, 1080, 975, 375));
    lblLive = makeCounter(f, look::rect(1080, 1680, 1335, 375));
    lblGrenade = makeCounter(f, look::rect(1080, 2280, 1335, 375));
    lblMagic = makeCounter(f, look::rect(1080, 2880, 1335, 375));

    lblStatus = new QLabel(f);
    lblStatus->setGeometry(look::rect(120, 3480, 2415, 495));
    lblStatus->setFrameShape(QFrame::Box);
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setWordWrap(true);
    lblStatus->setTextFormat(Qt::PlainText);

    Command6 = new PressButton(QStringLiteral("New Game"), f);
    Command6->setGeometry(look::rect(120, 4080, 2415, 615));
    Command6->setIcon(QIcon(TileArt::picture(QStringLiteral("page16"), 16, devicePixelRatioF())));
    connect(Command6, &PressButton::mouseDown, this, &MainWindow::newGamePressed);

    QLineEdit *fields[StatusCounters::CounterCount] = {lblHealth, lblAmmo, lblLive, lblGrenade,
                                                       lblMagic};
    connect(&counters, &StatusCounters::counterChanged, this,
            [fields](int c, const QString &text) { fields[c]->setText(text); });
    connect(&counters, &StatusCounters::statusChanged, lblStatus, &QLabel::setText);
    connect(&counters, &StatusCounters::pistolChanged, optPistol, &QCheckBox::setChecked);
    // The box shows the pistol flag and nothing else: a click is undone at once.
    connect(optPistol, &QCheckBox::clicked, this,
            [this] { optPistol->setChecked(counters.hasPistol() != 0); });
}

void MainWindow::buildEditorPanel()
{
    QWidget *f = Frame1;
    Label1 = new QLabel(QStringLiteral("Click on an image to select"), f);
    Label1->setGeometry(look::rect(120, 240, 2415, 255));
    Label1->setAlignment(Qt::AlignCenter);

    const int lefts[5] = {120, 600, 1080, 1560, 2040};
    for (int code = 1; code <= 13; ++code) {
        int left, top;
        if (code <= 5) {
            left = lefts[code - 1];
            top = 480;
        } else if (code <= 10) {
            left = lefts[code - 6];
            top = 960;
        } else {
            left = lefts[code - 10];
            top = 1440;
        }
        auto image = code == 1 ? std::function<TileImage()>([this] { return board.Pic1(); })
                               : std::function<TileImage()>([code] { return PaletteImage(code); });
        Pic[code] = new PaletteButton(code, image, f);
        Pic[code]->setGeometry(look::rect(left, top, 495, 495));
        connect(Pic[code], &PaletteButton::clicked, this,
                [this, code] { m_editor->selectTile(code); });
    }
    connect(&board, &Board::facingChanged, Pic[1], qOverload<>(&QWidget::update));
    connect(m_editor.get(), &LevelEditor::selectedTileChanged, this, [this](int code) {
        for (int i = 1; i <= 13; ++i)
            Pic[i]->setSelected(i == code);
    });

    Label2 = new QLabel(QStringLiteral("Border picture:"), f);
    Label2->setGeometry(look::rect(120, 2040, 1935, 255));

    Text1 = new QLineEdit(f);
    Text1->setGeometry(look::rect(120, 2280, 2175, 285));
    connect(Text1, &QLineEdit::textEdited, &board, &Board::setBorderPath);
    connect(&board, &Board::borderPathChanged, Text1, [this](const QString &path) {
        if (Text1->text() != path)
            Text1->setText(path);
    });

    Command3 = new ClickButton(QStringLiteral("..."), f);
    Command3->setGeometry(look::rect(2280, 2280, 255, 285));
    connect(Command3, &QPushButton::clicked, this, [this] { m_editorCommands->chooseBorder(); });

    const qreal dpr = devicePixelRatioF();
    Command4 = new PressButton(QStringLiteral("New"), f);
    Command4->setGeometry(look::rect(120, 2640, 2415, 615));
    Command4->setIcon(QIcon(TileArt::picture(QStringLiteral("page16"), 16, dpr)));
    Command2 = new PressButton(QStringLiteral("Load"), f);
    Command2->setGeometry(look::rect(120, 3360, 2415, 615));
    Command2->setIcon(QIcon(TileArt::picture(QStringLiteral("folder16"), 16, dpr)));
    Command1 = new PressButton(QStringLiteral("Save"), f);
    Command1->setGeometry(look::rect(120, 4080, 2415, 615));
    Command1->setIcon(QIcon(TileArt::picture(QStringLiteral("floppy16"), 16, dpr)));
    connect(Command4, &PressButton::mouseDown, this, [this] { m_editor->newLevel(); });
    connect(Command2, &PressButton::mouseDown, this, [this] { m_editorCommands->load(); });
    connect(Command1, &PressButton::mouseDown, this, [this] { m_editorCommands->save(); });
}

void MainWindow::buildMenu()
{
    PopUp1 = new QMenu(QStringLiteral("PopUp1"), this);
    GamePack = PopUp1->addMenu(QStringLiteral("Game Pack"));
    SGP = GamePack->addAction(QStringLiteral("Select a Game Pack"));
    SGP->setEnabled(false); // a heading: it does nothing
    sep2 = GamePack->addSeparator();
    for (int k = 0; k < GamePacks::PackEntries; ++k) {
        menuItemGP[k] = GamePack->addAction(QString());
        menuItemGP[k]->setCheckable(true);
        connect(menuItemGP[k], &QAction::triggered, this, [this, k] { m_packs->packEntryClicked(k); });
    }
    sep1 = PopUp1->addSeparator();
    for (int k = 0; k < GamePacks::LevelEntries; ++k) {
        menuItemLevel[k] = PopUp1->addAction(QString());
        connect(menuItemLevel[k], &QAction::triggered, this,
                [this, k] { m_packs->levelEntryClicked(k); });
    }
    connect(m_packs.get(), &GamePacks::menuChanged, this, &MainWindow::syncMenu);
    syncMenu();
}

void MainWindow::syncMenu()
{
    sep2->setVisible(m_packs->sep2Visible());
    for (int k = 0; k < GamePacks::PackEntries; ++k) {
        const auto &e = m_packs->menuItemGP()[k];
        menuItemGP[k]->setText(menuText(e.caption));
        menuItemGP[k]->setVisible(e.visible);
        menuItemGP[k]->setChecked(e.checked);
    }
    sep1->setVisible(m_packs->sep1Visible());
    for (int k = 0; k < GamePacks::LevelEntries; ++k) {
        const auto &e = m_packs->menuItemLevel()[k];
        menuItemLevel[k]->setText(menuText(e.caption));
        menuItemLevel[k]->setVisible(e.visible);
    }
}

void MainWindow::loadStep()
{
    m_sounds->setSlots();
    counters.setInputBlocked(0);
    m_editor->selectTile(0);
    board.SetCellImage(1, MovePic(Dir::Right));
    // hasPistol starts at 0 and the box clear; the border pieces always stretch their picture.
    board.SetFacing(Dir::Right);
    m_packs->readPackFiles();
    m_packs->RefreshGamePacks();
    Timer1.start();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    if (QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The focus timer leaves the border field alone while someone types in it; a press
    // anywhere else in the window ends that, so the arrow keys go back to the board even when
    // no cell shows the player to take the focus.
    if (event->type() == QEvent::MouseButtonPress && Text1->hasFocus() && watched != Text1
        && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this)
        Text1->clearFocus();

    // The New Game pop-up opens while the press that opened it is still held, flush against
    // the button: a hand that drifts onto the first entry and lets go there has not chosen it.
    if ((watched == PopUp1 || watched == GamePack) && m_menuOpenedByPress) {
        if (event->type() == QEvent::MouseButtonPress)
            m_menuOpenedByPress = false;
        else if (event->type() == QEvent::MouseButtonRelease) {
            m_menuOpenedByPress = false;
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::focusTimerTick()
{
    // Someone typing a border path keeps the focus until they click elsewhere.
    if (Text1->hasFocus())
        return;
    m_moves->focusTick();
}

void MainWindow::newGamePressed()
{
    m_packs->prepareNewGameMenu();
    m_menuOpenedByPress = QGuiApplication::mouseButtons() != Qt::NoButton;
    PopUp1->exec(mapToGlobal(newGameMenuPosition()));
    m_menuOpenedByPress = false;
}

void MainWindow::helpPressed()
{
    Timer1.stop();
    HelpWindow help(this);
    // The editor's warning sends level makers to gamepack.txt: this button opens it.
    connect(help.Command2, &QPushButton::clicked, &help, [this, &help] {
        GuideWindow guide(m_seams.programFolder + QStringLiteral("/gamepack.txt"), &help);
        m_prompter->runModal(guide);
    });
    m_prompter->runModal(help);
    Timer1.start();
}

void MainWindow::cheatPressed()
{
    Timer1.stop();
    CheatWindow cheat(this);
    connect(&cheat, &CheatWindow::codeEntered, this,
            [this](const QString &code) { ApplyCheatCode(code, counters); });
    // Only OK starts the timer again; the close box leaves it stopped.
    if (m_prompter->runModal(cheat) == QDialog::Accepted)
        Timer1.start();
}

void MainWindow::gameModeClicked()
{
    Frame2->show();
    Frame1->hide();
}

void MainWindow::editModeClicked()
{
    if (Frame1->isVisible())
        return;
    m_prompter->message(this, QStringLiteral("Warning"), editModeWarning());
    Frame1->show();
    Frame2->hide();
}

} // namespace glimbo
