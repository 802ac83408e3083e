#pragma once

#include "game.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace glimbo {

class BoardView;
class FileDialogBackend;
class Game;
class MessageWindow;
class ModalRunner;
class Prompter;
class SoundOutput;

// What the window takes from outside: the game's seams (the folders, the prompter, the file
// dialogs, the sound, the pause, the random draws), and the window's own. What the game's
// seams leave empty the window fills with its Qt parts (left empty, the real thing is used); the hooks that show windows
// (the message strip, help, cheat) are its own.
struct WindowSeams : GameSeams
{
    QString moduleFolder; // the sound module; none: where the program folder's search put it
    ModalRunner *modals = nullptr; // the help, cheat and guide windows
};

// The main window: it lays out the board and the panels and shows one game. Its controls carry
// their layout names as object names (Command8, lblLive, Option1_0, Pic3, menuItemGP_2, ...).
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize ClientSize{793, 569};

    explicit MainWindow(WindowSeams seams = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    Game &game() { return *m_game; }
    BoardView *boardView() const;
    MessageWindow *Form5() const { return m_form5.get(); }

    // Where the New Game menu opens, in the window's coordinates: at the right edge of the
    // button, level with its top.
    static QPoint newGameMenuPosition();
    static QString editModeWarning();
    // A pack or level name as the New Game menu shows it.
    static QString menuText(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Widgets;
    struct OwnSeams;

    void buildLayout();
    void buildEditorPanel();
    void buildCommands();

    void newGamePressed();
    // The help and cheat windows, for the game to open (Game::help, Game::cheat).
    void showHelp();
    std::optional<QString> askCheatCode();
    void gameModeClicked();
    void editModeClicked();

    std::unique_ptr<OwnSeams> m_own;
    WindowSeams m_seams;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<Widgets> m_ui;
    std::unique_ptr<MessageWindow> m_form5;
    bool m_centred = false;
    bool m_painted = false;
    quint64 m_lastPress = 0; // the timestamp of the latest mouse press in the application
};

} // namespace glimbo
