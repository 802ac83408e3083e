#include "levelhistory.h"

#include <QCoreApplication>

namespace glimbo {

namespace {

// A level file has no bullets: one in flight leaves an empty cell behind it.
TileImage levelImage(TileImage image)
{
    // A bullet has an image but no tile kind, so it is stored as empty. PaletteDoor is excepted by
    // name and kept whatever its kind.
    return TileKindOf(image) == TileKind::None && image != TileImage::PaletteDoor
        ? TileImage::None
        : image;
}

} // namespace

LevelHistory::LevelHistory(Board &board, QObject *parent) : QObject(parent), m_board(board)
{
    connect(&m_board, &Board::cellChanged, this, &LevelHistory::boardChanged);
    connect(&m_board, &Board::borderPathChanged, this, [this] { boardChanged(0); });
    connect(&m_board, &Board::borderPictureChanged, this, [this] { boardChanged(0); });
    m_start = capture();
}

bool LevelHistory::Level::sameAs(const Level &other) const
{
    // Pictures are compared by cache key, not by pixels: cheap, but the same file read twice
    // counts as a change. The unsaved flag is no part of the comparison.
    return cells == other.cells && borderPath == other.borderPath
        && shownPicture == other.shownPicture;
}

LevelHistory::Level LevelHistory::capture()
{
    Level level;
    for (int n = 1; n <= Board::Cells; ++n)
        level.cells[n - 1] = levelImage(m_board.CellImage(n));
    level.borderPath = m_board.borderPath();
    level.borderPicture = kept(m_board.borderPicture());
    level.shownPicture = m_board.borderPicture().cacheKey();
    return level;
}

QImage LevelHistory::kept(const QImage &picture)
{
    if (picture.width() <= PictureSide && picture.height() <= PictureSide)
        return picture;
    // Scaled once per source picture, so later captures share one reduced copy. A 400 by 200
    // picture is kept as 128 by 64.
    if (picture.cacheKey() != m_reducedFrom) {
        m_reduced = picture.scaled(PictureSide, PictureSide, Qt::KeepAspectRatio,
                                   Qt::SmoothTransformation);
        m_reducedFrom = picture.cacheKey();
    }
    return m_reduced;
}

// The level the history stands at. With m_done at 2 it is m_steps[1].after, and m_steps[2] is what
// Redo brings back.
LevelHistory::Level &LevelHistory::current()
{
    return m_done == 0 ? m_start : m_steps[m_done - 1].after;
}

const LevelHistory::Level &LevelHistory::current() const
{
    return m_done == 0 ? m_start : m_steps[m_done - 1].after;
}

void LevelHistory::reset()
{
    m_open = false;
    m_steps.clear();
    m_done = 0;
    m_start = capture();
    emit changed();
}

int LevelHistory::begin(Kind kind, const QString &label)
{
    end();
    m_open = true;
    measureAll();
    m_openKind = kind;
    m_openLabel = label;
    m_openNumber = ++m_numbered;
    return m_openNumber;
}

void LevelHistory::rename(const QString &label)
{
    if (m_open)
        m_openLabel = label;
}

void LevelHistory::end(int step)
{
    if (isOpen(step))
        end();
}

void LevelHistory::end()
{
    if (!m_open)
        return;
    // Asked before m_open is cleared, since the answer depends on it.
    const bool shown = openStepShows();
    m_open = false;
    Level now = capture();
    Level &was = current();
    if (m_openKind == Kind::Quiet) {
        // The change is folded into the current level, which keeps its unsaved flag; the Redo side
        // is untouched.
        now.unsaved = was.unsaved;
        was = std::move(now);
        return;
    }
    if (now.sameAs(was)) {
        // Back where it began (a path typed and wiped again): no step, and Redo stays.
        if (shown)
            emit changed();
        return;
    }
    // After painting, New or play still counts as unsaved; a successful load clears the flag
    // afterwards through markSaved().
    now.unsaved = m_openKind == Kind::Edit || was.unsaved;
    // A new step drops the Redo side: with five steps and m_done at 3, the last two go and the new
    // one becomes the fourth.
    m_steps.erase(m_steps.begin() + qsizetype(m_done), m_steps.end());
    m_steps.push_back(Step{m_openLabel, std::move(now)});
    ++m_done;
    while (m_steps.size() > size_t(StepLimit)) {
        // The oldest step's level becomes the new start, so Undo reaches back StepLimit steps at
        // most.
        m_start = std::move(m_steps.front().after);
        m_steps.pop_front();
        --m_done;
    }
    emit changed();
}

int LevelHistory::changedCells() const
{
    return m_open ? int(m_cellsDiffer.count()) : 0;
}

void LevelHistory::measure(int n)
{
    const Level &was = current();
    if (n > 0) {
        m_cellsDiffer[size_t(n - 1)] = levelImage(m_board.CellImage(n)) != was.cells[n - 1];
    } else {
        // As Level::sameAs tells them apart.
        m_borderDiffers = m_board.borderPath() != was.borderPath
            || m_board.borderPicture().cacheKey() != was.shownPicture;
    }
}

void LevelHistory::measureAll()
{
    for (int n = 0; n <= Board::Cells; ++n)
        measure(n);
}

bool LevelHistory::openStepShows() const
{
    return m_open && m_openKind != Kind::Quiet && (m_cellsDiffer.any() || m_borderDiffers);
}

bool LevelHistory::canUndo() const
{
    return openStepShows() || m_done > 0;
}

bool LevelHistory::canRedo() const
{
    // The open step clears the Redo side when it ends, unless it changed nothing after all.
    return !openStepShows() && m_done < m_steps.size();
}

QString LevelHistory::undoText() const
{
    if (openStepShows())
        return m_openLabel;
    return m_done > 0 ? m_steps[m_done - 1].label : QString();
}

QString LevelHistory::redoText() const
{
    return canRedo() ? m_steps[m_done].label : QString();
}

void LevelHistory::undo()
{
    // Turns changes still pending, such as play, into a step, which is then the one taken back.
    end();
    if (m_done == 0)
        return;
    --m_done;
    restore(current());
    emit changed();
}

void LevelHistory::redo()
{
    // If the open step changed the level, ending it clears the Redo side and the test below
    // returns.
    end();
    if (m_done == m_steps.size())
        return;
    ++m_done;
    restore(current());
    emit changed();
}

void LevelHistory::restore(Level &level)
{
    emit aboutToRestore();
    // The setters below signal boardChanged(), which would otherwise record the restoring itself
    // as play.
    m_restoring = true;
    for (int n = 1; n <= Board::Cells; ++n)
        m_board.SetCellImage(n, level.cells[n - 1]);
    m_board.setBorderPath(level.borderPath);
    // Either key means the picture is already on show, in full or reduced. Undoing a cell change
    // therefore doesn't swap a full picture for its reduced copy.
    const qint64 shown = m_board.borderPicture().cacheKey();
    if (shown != level.shownPicture && shown != level.borderPicture.cacheKey())
        m_board.setBorderPicture(level.borderPicture);
    // The board shows the kept picture now, and is still at this level.
    level.shownPicture = m_board.borderPicture().cacheKey();
    m_restoring = false;
    // The keys go to the player at once, not at the focus timer's next tick.
    if (const int n = m_board.PlayerCell())
        m_board.FocusCell(n);
}

void LevelHistory::markSaved()
{
    end();
    // Levels of other steps keep their flags: paint twice, save, then undo once, and the board
    // counts as unsaved again.
    current().unsaved = false;
}

bool LevelHistory::hasUnsavedEdits() const
{
    if (openStepShows() && m_openKind == Kind::Edit)
        return true;
    return current().unsaved;
}

void LevelHistory::boardChanged(int n)
{
    if (m_restoring)
        return;
    const bool showed = openStepShows();
    // A change outside the maker's commands is play, until the next command begins.
    if (!m_open)
        begin(Kind::Carry, QCoreApplication::translate("glimbo::EditorActions", "play"));
    else
        measure(n);
    // A change that takes the board back to where the step began takes the step away again.
    if (openStepShows() != showed)
        emit changed();
}

} // namespace glimbo
