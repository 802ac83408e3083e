#include "mainwindow.h"

#include "boardview.h"
#include "centring.h"
#include "cheatwindow.h"
#include "clickbutton.h"
#include "dialoghints.h"
#include "editorpanel.h"
#include "gamedialog.h"
#include "game.h"
#include "guidewindow.h"
#include "helpwindow.h"
#include "installfolders.h"
#include "messagewindow.h"
#include "modalrunner.h"
#include "newgamemenu.h"
#include "pluginsoundoutput.h"
#include "pressbutton.h"
#include "qtfiledialogbackend.h"
#include "qtprompter.h"
#include "statuspanel.h"
#include "windowlook.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <array>

namespace glimbo {

namespace {

using look::px;

// The etched line between the mode buttons and the command buttons.
class EtchedLine : public QWidget
{
    Q_OBJECT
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

// Left edge, width and height match the mode buttons, so the right-hand column lines up; tops 480
// apart leave a gap of 480 - 375 = 105 units.
PressButton *makeCommand(QWidget *parent, const char *name, const QString &text, int top)
{
    auto *b = new PressButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(look::rect(9120, top, 2655, 375));
    return b;
}

} // namespace

// The Qt side of the seams the caller left empty.
struct MainWindow::OwnSeams
{
    std::unique_ptr<QtPrompter> prompter;
    std::unique_ptr<QtFileDialogBackend> fileDialogs;
    std::unique_ptr<PluginSoundOutput> sound;
    std::unique_ptr<QtModalRunner> modals;
};

// Plain pointers that own nothing: each object is a child of the window and Qt deletes it. They
// are null until buildLayout has run.
struct MainWindow::Widgets
{
    QLabel *lblLevel = nullptr;
    BoardView *boardView = nullptr;
    StatusPanel *Frame2 = nullptr;
    EditorPanel *Frame1 = nullptr;
    std::array<ClickButton *, 2> Option1{};
    NewGameMenu *newGame = nullptr; // PopUp1
};

QString MainWindow::editModeWarning()
{
    return tr("Do not play with the edited level(or at least don't enter the door),just edit and "
              "save it, becouse you can't advance to the next level and the program will crash!")
        + QStringLiteral("\r\n")
        + tr("Compile the made level(s) into game pack(s) and then you can play. For "
             "information on making game packs, please refer gamepack.txt.");
}

QString MainWindow::menuText(const QString &name)
{
    return NewGameMenu::menuText(name);
}

// Follows the layout of Frame2, whose corner is at 9120, 120: x is 9120 + 120 + 2415 = 11655,
// which is 120 units short of the panel's right edge at 11775. Moving the panel or its button
// means changing these numbers too.
QPoint MainWindow::newGameMenuPosition()
{
    return QPoint(px(9120 + 120 + 2415), px(120 + 4080));
}

MainWindow::MainWindow(WindowSeams seams, QWidget *parent)
    : QWidget(parent), m_own(std::make_unique<OwnSeams>()), m_seams(std::move(seams)),
      m_ui(std::make_unique<Widgets>())
{
    if (m_seams.programFolder.isEmpty()) {
        const InstallFolders found = FindInstallFolders(QCoreApplication::applicationDirPath());
        m_seams.programFolder = found.program;
        if (m_seams.moduleFolder.isEmpty())
            m_seams.moduleFolder = found.modules;
    }
    if (m_seams.moduleFolder.isEmpty())
        m_seams.moduleFolder = m_seams.programFolder;
    if (!m_seams.prompter) {
        m_own->prompter = std::make_unique<QtPrompter>(this);
        m_seams.prompter = m_own->prompter.get();
    }
    if (!m_seams.fileDialogs) {
        m_own->fileDialogs = std::make_unique<QtFileDialogBackend>();
        m_seams.fileDialogs = m_own->fileDialogs.get();
    }
    if (!m_seams.sound) {
        m_own->sound = std::make_unique<PluginSoundOutput>(m_seams.moduleFolder);
        m_seams.sound = m_own->sound.get();
    }
    if (!m_seams.modals) {
        m_own->modals = std::make_unique<QtModalRunner>();
        m_seams.modals = m_own->modals.get();
    }

    GameSeams game = m_seams;
    game.mainWindow = this;
    // Cell changes are painted together later, except right before a pause: the player must
    // see the blast or the remains while the game stands still.
    game.beforePause = [this] { m_ui->boardView->flushPending(); };
    game.showMessage = [this](const QString &text) { m_form5->showText(text, this); };
    game.showHelp = [this] { showHelp(); };
    game.askCheatCode = [this] { return askCheatCode(); };
    m_game = std::make_unique<Game>(std::move(game));
    m_form5 = std::make_unique<MessageWindow>([this] { m_game->messageGone(); });

    buildLayout();
    m_game->loadStep();
    // Sees every press and every window shown in the application (eventFilter).
    qApp->installEventFilter(this);
}

// The filter goes before the members do; otherwise events raised during their destruction could
// reach eventFilter, which relies on m_ui.
MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

BoardView *MainWindow::boardView() const
{
    return m_ui->boardView;
}

void MainWindow::buildLayout()
{
    Game &g = *m_game;
    Widgets &ui = *m_ui;
    setWindowTitle(tr("Glimbo like Game"));
    setWindowIcon(look::gameIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    look::setWorkspaceBackground(this);
    setFont(look::font(look::Narrow, 8.25, true));

    ui.lblLevel = new QLabel(this);
    ui.lblLevel->setObjectName(QStringLiteral("lblLevel"));
    ui.lblLevel->setGeometry(look::rect(240, 120, 8655, 375));
    ui.lblLevel->setFrameShape(QFrame::Box);
    ui.lblLevel->setAlignment(Qt::AlignCenter);
    ui.lblLevel->setTextFormat(Qt::PlainText);
    ui.lblLevel->setFont(look::font(look::Sans, 15.75, false));
    ui.lblLevel->setAutoFillBackground(true);
    QPalette pal = ui.lblLevel->palette();
    pal.setColor(QPalette::Window, look::titleBar());
    pal.setColor(QPalette::WindowText, look::titleBarText());
    ui.lblLevel->setPalette(pal);
    connect(&g.state(), &PlayState::levelNameChanged, ui.lblLevel, &QLabel::setText);

    ui.boardView = new BoardView(g.board(), this);
    g.setFocusHandler([view = ui.boardView](int n) { return view->focusCell(n); });
    connect(ui.boardView, &BoardView::cellKeyDown, this,
            [&g](int n, Key key) { g.keyDown(n, key); });
    for (auto signal : {&BoardView::cellMouseDown, &BoardView::cellMouseUp,
                        &BoardView::cellClicked})
        connect(ui.boardView, signal, this, [&g](int n) { g.paintCell(n); });

    ui.Frame2 = new StatusPanel(g.counters(), g.state(), this);
    ui.Frame2->setGeometry(look::rect(9120, 120, 2655, 4815));
    connect(ui.Frame2, &StatusPanel::newGamePressed, this, &MainWindow::newGamePressed);

    buildEditorPanel();
    buildCommands();

    // The controls that are never shown.
    auto *frame3 = new QGroupBox(tr("Misc"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(look::rect(6600, 5520, 2175, 2655));
    ui.boardView->makeTemplateCell(frame3)->setGeometry(look::rect(120, 1680, 495, 495));
    frame3->hide();

    ui.newGame = new NewGameMenu(g.packs(), this);
    connect(ui.newGame, &NewGameMenu::packChosen, this, [&g](int k) { g.choosePack(k); });
    connect(ui.newGame, &NewGameMenu::levelChosen, this, [&g](int k) { g.chooseLevel(k); });
}

void MainWindow::buildEditorPanel()
{
    Game &g = *m_game;
    Widgets &ui = *m_ui;
    ui.Frame1 = new EditorPanel(g.board(), g.editor(), g.history(), this);
    ui.Frame1->setGeometry(look::rect(9120, 120, 2655, 4815));
    ui.Frame1->hide();
    connect(ui.Frame1, &EditorPanel::tileClicked, this,
            [&g](TileCode code) { g.selectTile(code); });
    connect(ui.Frame1, &EditorPanel::borderButtonClicked, this, [&g] { g.chooseBorder(); });
    connect(ui.Frame1, &EditorPanel::newPressed, this, [&g] { g.newLevel(); });
    connect(ui.Frame1, &EditorPanel::loadPressed, this, [&g] { g.loadLevel(); });
    connect(ui.Frame1, &EditorPanel::savePressed, this, [&g] { g.saveLevel(); });
    connect(ui.Frame1, &EditorPanel::borderEdited, this,
            [&g](const QString &path) { g.editBorderPath(path); });
    connect(ui.Frame1, &EditorPanel::borderEditEnded, this, [&g] { g.endBorderEdit(); });
    connect(ui.Frame1, &EditorPanel::undoPressed, this, [&g] { g.undo(); });
    connect(ui.Frame1, &EditorPanel::redoPressed, this, [&g] { g.redo(); });
    // Someone typing a border path keeps the focus until they click elsewhere.
    QLineEdit *text1 = ui.Frame1->borderField();
    g.setTyping([text1] { return text1->hasFocus(); });
}

void MainWindow::buildCommands()
{
    Game &g = *m_game;
    Widgets &ui = *m_ui;
    auto *modes = new QButtonGroup(this);
    const char *modeNames[2] = {QT_TR_NOOP("Game Mode"), QT_TR_NOOP("Edit Mode")};
    const int modeTops[2] = {5040, 5520};
    for (int i = 0; i < 2; ++i) {
        ui.Option1[i] = new ClickButton(tr(modeNames[i]), this);
        ui.Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        ui.Option1[i]->setCheckable(true);
        ui.Option1[i]->setGeometry(look::rect(9120, modeTops[i], 2655, 375));
        modes->addButton(ui.Option1[i], i);
    }
    ui.Option1[0]->setChecked(true);
    connect(ui.Option1[0], &QPushButton::clicked, this, &MainWindow::gameModeClicked);
    connect(ui.Option1[1], &QPushButton::clicked, this, &MainWindow::editModeClicked);

    auto *line = new EtchedLine(this);
    line->setGeometry(px(9360), px(6000), px(11520 - 9360) + 1, 2);

    auto *cheat = makeCommand(this, "Command9", tr("Cheat"), 6120);
    auto *help = makeCommand(this, "Command5", tr("Help"), 6600);
    auto *install = makeCommand(this, "Command8", tr("Install Game Pack"), 7080);
    auto *random = makeCommand(this, "Command7", tr("Random Objects"), 7560);
    connect(cheat, &PressButton::mouseDown, this, [&g] { g.cheat(); });
    connect(help, &PressButton::mouseDown, this, [&g] { g.help(); });
    connect(install, &PressButton::mouseDown, this, [&g] { g.installPack(); });
    connect(random, &PressButton::mouseDown, this,
            [&g] { g.placeRandomObjects(); });
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centred at the first show alone, so a window hidden and shown again stays where the player
    // moved it.
    if (m_centred)
        return;
    m_centred = true;
    CentreIn(*this, WorkArea(*this), frameGeometry().size());
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    // Once the window is up: the sound thread loads the module and opens the device while
    // the player looks at the board, so that the first pick-up sounds as soon as any other.
    // Started after the first paint is on the screen, it holds up no part of the window.
    if (m_own->sound)
        QTimer::singleShot(0, this, [this] { m_own->sound->prepare(); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A painted level that no file holds is offered to be saved first.
    if (!m_game->mayClose()) {
        event->ignore();
        return;
    }
    // The game ends with its window: nothing more is to be told, and no strip may stay up,
    // which would keep the program running with no window to close.
    m_game->windowClosing();
    if (m_form5)
        m_form5->hide();
    QWidget::closeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Every dialog over the main window (help, cheat, the guide, the message boxes and the
    // file dialogs) belongs to it and is no window of its own in the task bar. The show
    // event comes before the window is mapped, when the window manager reads that.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *shown = static_cast<QWidget *>(watched);
        bool ours = false;
        if (shown->isWindow() && shown->windowType() == Qt::Dialog) {
            for (QWidget *owner = shown->parentWidget(); owner && !ours;
                 owner = owner->parentWidget())
                ours = owner == this;
        }
        if (ours) {
            KeepOutOfTheTaskBar(shown);
            // The message boxes and the guide stand over the window they belong to, where it
            // stands now; help and cheat open in the middle of the screen (GameDialog), and
            // the file dialogs centre themselves.
            if (!qobject_cast<GameDialog *>(shown)
                && !shown->findChild<CentreOverOwner *>(QString(), Qt::FindDirectChildrenOnly))
                (new CentreOverOwner(*shown, shown->parentWidget()->window()))->showing();
        }
    }
    // The New Game pop-up tells the second press of a double click by the first one's time.
    if (event->type() == QEvent::MouseButtonPress)
        m_lastPress = static_cast<QMouseEvent *>(event)->timestamp();
    // The focus timer leaves the border field alone while someone types in it; a press
    // anywhere else in the window ends that, so the arrow keys go back to the board even when
    // no cell shows the player to take the focus.
    QLineEdit *text1 = m_ui->Frame1->borderField();
    if (event->type() == QEvent::MouseButtonPress && text1->hasFocus() && watched != text1
        && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this)
        text1->clearFocus();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::newGamePressed()
{
    m_game->prepareNewGameMenu();
    m_ui->newGame->exec(mapToGlobal(newGameMenuPosition()), m_lastPress);
}

void MainWindow::showHelp()
{
    // Lives on the stack, as runModal returns only when the dialog is done. The guide opened from
    // it is nested the same way and ends first.
    HelpWindow help(this);
    // The editor's warning sends level makers to gamepack.txt: this button opens it.
    connect(help.Command2, &QPushButton::clicked, &help, [this, &help] {
        GuideWindow guide(m_seams.programFolder + QStringLiteral("/gamepack.txt"), &help);
        m_seams.modals->runModal(guide);
    });
    m_seams.modals->runModal(help);
}

std::optional<QString> MainWindow::askCheatCode()
{
    // Stays empty if the window closes without sending a code, so the caller can tell that from an
    // empty code.
    std::optional<QString> entered;
    CheatWindow cheat(this);
    connect(&cheat, &CheatWindow::codeEntered, this,
            [&entered](const QString &code) { entered = code; });
    m_seams.modals->runModal(cheat);
    return entered;
}

void MainWindow::gameModeClicked()
{
    m_ui->Frame2->show();
    m_ui->Frame1->hide();
}

void MainWindow::editModeClicked()
{
    if (m_ui->Frame1->isVisible())
        return;
    m_seams.prompter->message(tr("Warning"), editModeWarning());
    m_ui->Frame1->show();
    m_ui->Frame2->hide();
}

} // namespace glimbo

#include "mainwindow.moc"
