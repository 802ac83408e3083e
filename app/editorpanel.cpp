/*
 * Builds the edit frame at fixed places and wires it both ways: presses, clicks and typing leave
 * as the panel's own signals, while news from the board, the editor and the history comes back as
 * the border path, the marked tile and the state of Undo and Redo. The panel changes no level data
 * itself: a palette click only emits tileClicked, and the mark moves when the editor reports its
 * selected tile. The panel keeps references to the board and the history, so both must outlive it.
 */
#include "editorpanel.h"

#include "board.h"
#include "clickbutton.h"
#include "levelhistory.h"
#include "leveleditor.h"
#include "palettebutton.h"
#include "pressbutton.h"
#include "tileart.h"
#include "windowlook.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

namespace glimbo {

namespace {

// Where the palette's place `slot` of the tile table sits: five a row, row by row.
QRect paletteRect(int slot)
{
    // Slot 7 is in column 2 and row 1, which gives left 1080 and top 960. Slots 10 and 14 come out
    // at 120 and 2040 with top 1440, where Undo and Redo stand, so no tile may use them.
    static constexpr int lefts[5] = {120, 600, 1080, 1560, 2040};
    return look::rect(lefts[slot % 5], 480 + 480 * (slot / 5), 495, 495);
}

PressButton *makeCommand(QWidget *parent, const char *name, const QString &text,
                         const char *picture, int top)
{
    auto *b = new PressButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(look::rect(120, top, 2415, 615));
    // The picture is asked for at the parent's pixel ratio, so it stays sharp on a scaled screen.
    b->setIcon(QIcon(TileArt::picture(QLatin1String(picture), 16, parent->devicePixelRatioF())));
    return b;
}

// Undo and Redo take the two free places of the palette's last row, at the size of its
// pictures; they leave the keyboard with the player.
PressButton *makeHistoryButton(QWidget *parent, const char *name, const char *picture, int left)
{
    auto *b = new PressButton(QString(), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(look::rect(left, 1440, 495, 495));
    b->setFocusPolicy(Qt::NoFocus);
    // Without this the style's own icon size would apply and could shrink the 24-pixel picture.
    b->setIconSize(QSize(24, 24));
    b->setIcon(QIcon(TileArt::picture(QLatin1String(picture), 24, parent->devicePixelRatioF())));
    return b;
}

} // namespace

EditorPanel::EditorPanel(const Board &board, const LevelEditor &editor,
                         const LevelHistory &history, QWidget *parent)
    : QGroupBox(tr("Edit Mode"), parent), m_history(history)
{
    setObjectName(QStringLiteral("Frame1"));
    look::setWorkspaceBackground(this);

    auto *label1 = new QLabel(tr("Click on an image to select"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(look::rect(120, 240, 2415, 255));
    label1->setAlignment(Qt::AlignCenter);

    // Code 0 gets no button, so m_pic[0] stays null and each loop over the palette starts at 1.
    for (int n = 1; n < TileCount; ++n) {
        const TileCode code = TileCodeFromNumber(n);
        // Pic1 follows the player's facing; the others show their palette image.
        auto image = code == TileCode::Player
            ? std::function<TileImage()>([&board] { return board.Pic1(); })
            : std::function<TileImage()>([code] { return PaletteImage(code); });
        // The button gets a function, not a fixed image, so the player's tile can be looked up
        // again after the facing has changed.
        m_pic[n] = new PaletteButton(code, image, this);
        m_pic[n]->setObjectName(QStringLiteral("Pic%1").arg(n));
        m_pic[n]->setGeometry(paletteRect(TileOf(code).paletteSlot));
        connect(m_pic[n], &PaletteButton::clicked, this, [this, code] { emit tileClicked(code); });
    }
    // The new facing shows only after a repaint. The index 1 is fixed here and must stay the
    // number of TileCode::Player.
    connect(&board, &Board::facingChanged, m_pic[1], qOverload<>(&QWidget::update));
    // One pass both marks the new tile and clears the old one, so at most one button is marked
    // after the signal.
    connect(&editor, &LevelEditor::selectedTileChanged, this, [this](TileCode selected) {
        for (int n = 1; n < TileCount; ++n)
            m_pic[n]->setSelected(TileCodeFromNumber(n) == selected);
    });

    auto *label2 = new QLabel(tr("Border picture:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(look::rect(120, 2040, 1935, 255));

    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(look::rect(120, 2280, 2175, 285));
    // textEdited comes from the user's editing and not from setText, so a path put in by the board
    // below does not come back as borderEdited.
    connect(m_text1, &QLineEdit::textEdited, this, &EditorPanel::borderEdited);
    m_text1->installEventFilter(this);
    connect(&board, &Board::borderPathChanged, m_text1, [this](const QString &path) {
        // setText moves the cursor to the end, so a path equal to the text is left alone;
        // otherwise typing in the middle of the field could throw the cursor about.
        if (m_text1->text() != path)
            m_text1->setText(path);
    });

    auto *command3 = new ClickButton(QStringLiteral("..."), this);
    command3->setObjectName(QStringLiteral("Command3"));
    command3->setGeometry(look::rect(2280, 2280, 255, 285));
    // This one waits for a full click, while the PressButtons below are wired to mouseDown.
    connect(command3, &QPushButton::clicked, this, &EditorPanel::borderButtonClicked);

    auto *command4 = makeCommand(this, "Command4", tr("New"), "page16", 2640);
    auto *command2 = makeCommand(this, "Command2", tr("Load"), "folder16", 3360);
    auto *command1 = makeCommand(this, "Command1", tr("Save"), "floppy16", 4080);
    connect(command4, &PressButton::mouseDown, this, &EditorPanel::newPressed);
    connect(command2, &PressButton::mouseDown, this, &EditorPanel::loadPressed);
    connect(command1, &PressButton::mouseDown, this, &EditorPanel::savePressed);

    m_undo = makeHistoryButton(this, "cmdUndo", "undo", 120);
    m_redo = makeHistoryButton(this, "cmdRedo", "redo", 2040);
    connect(m_undo, &PressButton::mouseDown, this, &EditorPanel::undoPressed);
    connect(m_redo, &PressButton::mouseDown, this, &EditorPanel::redoPressed);
    connect(&history, &LevelHistory::changed, this, &EditorPanel::showHistory);
    // The changed signal tells only of later changes, so the first state is set by hand, once both
    // buttons exist.
    showHistory();
}

// Reads everything afresh from the history, so it can be called at any time after the buttons are
// made. The undo and redo texts are asked for only when there is a step to name.
void EditorPanel::showHistory()
{
    m_undo->setEnabled(m_history.canUndo());
    m_undo->setToolTip(m_history.canUndo() ? tr("Undo: %1").arg(m_history.undoText())
                                           : tr("Nothing to undo"));
    m_redo->setEnabled(m_history.canRedo());
    m_redo->setToolTip(m_history.canRedo() ? tr("Redo: %1").arg(m_history.redoText())
                                           : tr("Nothing to redo"));
}

bool EditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The typing ends where the field loses the focus to something else in the window; a
    // dialog or another window in front only borrows it.
    if (watched == m_text1 && event->type() == QEvent::FocusOut) {
        // Tab, a click elsewhere or a setFocus call with OtherFocusReason, as BoardView::focusCell
        // makes, ends the edit; switching windows or opening the field's context menu does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            emit borderEditEnded();
    }
    // The event is only watched: the field must still get its FocusOut to stop the cursor and
    // redraw.
    return QGroupBox::eventFilter(watched, event);
}

} // namespace glimbo
