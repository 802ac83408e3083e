#pragma once

#include "board.h"
#include "editorcommands.h"
#include "filechoosers.h"
#include "filedialogservice.h"
#include "flights.h"
#include "gamepacks.h"
#include "leveleditor.h"
#include "levelfile.h"
#include "packinstaller.h"
#include "playermoves.h"
#include "prompter.h"
#include "randomobjects.h"
#include "soundeffects.h"
#include "statuscounters.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace glimbo {

class BoardCell;
class BoardView;
class MessageWindow;
class PaletteButton;
class PressButton;

// Whatever reaches outside the game or makes it wait. Left empty, the real thing is used.
struct GameSeams
{
    QString programFolder; // the folder of the executable
    Prompter *prompter = nullptr;
    FileDialogBackend *fileDialogs = nullptr;
    SoundOutput *sound = nullptr;
    // Blocks the event thread while a blast is on show; the board is painted before it.
    std::function<void(int ms)> sleep;
    RandomObjects::DrawSource draws;
};

// The main window: it lays out the board and the panels, creates every part of the game and
// wires them together.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize ClientSize{793, 569};

    explicit MainWindow(GameSeams seams = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The game
    Board board;
    StatusCounters counters{board};
    QTimer Timer1;
    QTimer TimerBullet;
    QTimer TimerGrenade;

    SoundEffects &sounds() { return *m_sounds; }
    Flights &flights() { return *m_flights; }
    PlayerMoves &moves() { return *m_moves; }
    LevelFile &levelFile() { return *m_levelFile; }
    GamePacks &packs() { return *m_packs; }
    FileDialogService &fileDialogs() { return *m_fileDialogs; }
    FileChoosers &choosers() { return *m_choosers; }
    LevelEditor &editor() { return *m_editor; }
    EditorCommands &editorCommands() { return *m_editorCommands; }
    RandomObjects &randomObjects() { return *m_random; }
    PackInstaller &installer() { return *m_installer; }
    MessageWindow *Form5() const { return m_form5.get(); }

    // The window's controls, by their layout names
    QLabel *lblLevel = nullptr;
    BoardView *boardView = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame3 = nullptr;
    std::array<QPushButton *, 2> Option1{};
    PressButton *Command9 = nullptr; // Cheat
    PressButton *Command5 = nullptr; // Help
    PressButton *Command8 = nullptr; // Install Game Pack
    PressButton *Command7 = nullptr; // Random Objects

    // status panel
    std::array<QLabel *, 5> statusPictures{}; // Picture5, Picture2, Picture3, Picture4, Picture6
    QLineEdit *lblHealth = nullptr;
    QCheckBox *optPistol = nullptr;
    QLineEdit *lblAmmo = nullptr;
    QLineEdit *lblLive = nullptr;
    QLineEdit *lblGrenade = nullptr;
    QLineEdit *lblMagic = nullptr;
    QLabel *lblStatus = nullptr;
    PressButton *Command6 = nullptr; // New Game

    // editor panel
    QLabel *Label1 = nullptr;
    std::array<PaletteButton *, 14> Pic{}; // Pic[1]..Pic[13]
    QLabel *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command3 = nullptr; // "..."
    PressButton *Command4 = nullptr; // New
    PressButton *Command2 = nullptr; // Load
    PressButton *Command1 = nullptr; // Save

    BoardCell *templateCell = nullptr; // Picture1(0), hidden

    // the New Game pop-up
    QMenu *PopUp1 = nullptr;
    QMenu *GamePack = nullptr;
    QAction *SGP = nullptr;
    QAction *sep2 = nullptr;
    std::array<QAction *, GamePacks::PackEntries> menuItemGP{};
    QAction *sep1 = nullptr;
    std::array<QAction *, GamePacks::LevelEntries> menuItemLevel{};

    // Where the New Game menu opens, in the window's coordinates: at the right edge of the
    // button, level with its top.
    static QPoint newGameMenuPosition();

    // The button handlers, as the mouse reaches them.
    void newGamePressed();
    void helpPressed();
    void cheatPressed();
    void gameModeClicked();
    void editModeClicked();
    void focusTimerTick();

    static QString editModeWarning();
    // A pack or level name as the New Game menu shows it.
    static QString menuText(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void buildStatusPanel();
    void buildEditorPanel();
    void buildMenu();
    void syncMenu();
    void loadStep();

    GameSeams m_seams;
    std::unique_ptr<Prompter> m_ownPrompter;
    std::unique_ptr<FileDialogBackend> m_ownDialogs;
    std::unique_ptr<SoundOutput> m_ownSound;
    Prompter *m_prompter = nullptr;

    std::unique_ptr<SoundEffects> m_sounds;
    std::unique_ptr<Flights> m_flights;
    std::unique_ptr<PlayerMoves> m_moves;
    std::unique_ptr<LevelFile> m_levelFile;
    std::unique_ptr<GamePacks> m_packs;
    std::unique_ptr<FileDialogService> m_fileDialogs;
    std::unique_ptr<FileChoosers> m_choosers;
    std::unique_ptr<LevelEditor> m_editor;
    std::unique_ptr<EditorCommands> m_editorCommands;
    std::unique_ptr<RandomObjects> m_random;
    std::unique_ptr<PackInstaller> m_installer;
    std::unique_ptr<MessageWindow> m_form5;
    bool m_centred = false;
    bool m_menuOpenedByPress = false;
};

} // namespace glimbo
