#include "qtfiledialogbackend.h"

#include "centring.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QTreeView>

namespace glimbo {

namespace {

// Qt's own file dialog, placed over its owner and asking before it hands back a typed name
// that does not exist, as an open dialog with a create prompt does.
class CentredFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    CentredFileDialog(const FileDialogRequest &r)
        : QFileDialog(qobject_cast<QWidget *>(r.owner), r.title, r.directory), m_request(r)
    {
        // Over the owner where it stands when the dialog shows: the second dialog of a run once
        // opened at the screen's top-left corner.
        if (m_request.centreOnOwner && parentWidget())
            m_centring = new CentreOverOwner(*this, parentWidget()->window());
    }

    // Qt greys the Open button while the typed name is not an existing file; an open dialog
    // that offers to create the file keeps it pressable, so a click reaches the question as
    // Return does. Call once the dialog has its widgets.
    void keepOpenButtonForNewNames()
    {
        if (m_request.save || !m_request.createPrompt)
            return;
        auto *buttons = findChild<QDialogButtonBox *>();
        m_name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        m_open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        if (!m_name || !m_open)
            return;
        // After the dialog's own handler of the name, which greys the button.
        connect(m_name, &QLineEdit::textChanged, this, &CentredFileDialog::enableOpenForANewName);
        m_open->installEventFilter(this);
        enableOpenForANewName();
    }

    // Qt sizes the detail view's columns for sample texts ("128.88 GB", "mp3Folder"), which
    // real sizes, types and dates outgrow ("873 bytes" read "873…tes"). The size, type and
    // date columns take what their texts need, the names the rest, and the dialog grows,
    // within the screen, until the longest name shown fits too. Call once the dialog has its
    // widgets.
    void keepColumnsWhole()
    {
        m_tree = findChild<QTreeView *>(QStringLiteral("treeView"));
        if (!m_tree)
            return;
        QHeaderView *header = m_tree->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < header->count(); ++c)
            header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        if (auto *model = findChild<QFileSystemModel *>())
            connect(model, &QFileSystemModel::directoryLoaded, this,
                    &CentredFileDialog::widenForTheColumns);
    }

protected:
    void widenForTheColumns()
    {
        if (!m_tree || !isVisible())
            return;
        QHeaderView *header = m_tree->header();
        const QAbstractItemView *view = m_tree; // where the column hint is public
        int wanted = 0;
        for (int c = 0; c < header->count(); ++c) {
            if (!header->isSectionHidden(c))
                wanted += std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c));
        }
        const int missing = wanted - m_tree->viewport()->width();
        const int room = WorkArea(*this).width() - frameGeometry().width();
        const int wider = std::min(missing, room);
        if (wider <= 0)
            return;
        const QRect frame = frameGeometry();
        resize(width() + wider, height());
        // Still centred where it stood.
        if (m_centring)
            CentreIn(*this, FrameOnScreen(*parentWidget()),
                     QSize(frame.width() + wider, frame.height()));
        else
            move(frame.x() - wider / 2, frame.y());
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_open && event->type() == QEvent::EnabledChange)
            enableOpenForANewName();
        return QFileDialog::eventFilter(watched, event);
    }

    void enableOpenForANewName()
    {
        if (!m_open->isEnabled() && !m_name->text().trimmed().isEmpty())
            m_open->setEnabled(true);
    }

    void showEvent(QShowEvent *event) override
    {
        QFileDialog::showEvent(event);
        if (m_placed)
            return;
        m_placed = true;
        if (!m_centring && screen())
            CentreIn(*this, screen()->geometry(), frameGeometry().size());
        widenForTheColumns();
    }

    // Qt's dialog marks in its list whatever the name typed so far reaches, key by key, and
    // unmarks what it no longer reaches; but a folder of one letter on a typed path ("/tmp/x/
    // levels") stayed marked, and so did the folder the dialog was in. Qt takes marked entries
    // before the typed name, so Return went into one of those folders instead of the folder or
    // file the path names. An entry the list does not show is not one the user marked.
    void unmarkWhatTheListDoesNotShow()
    {
        auto *list = findChild<QListView *>(QStringLiteral("listView"));
        QItemSelectionModel *marks = list ? list->selectionModel() : nullptr;
        if (!marks)
            return;
        QItemSelection hidden;
        for (const QItemSelectionRange &range : marks->selection()) {
            if (range.parent() != list->rootIndex())
                hidden.append(range);
        }
        if (!hidden.isEmpty())
            marks->select(hidden, QItemSelectionModel::Deselect);
    }

    void accept() override
    {
        unmarkWhatTheListDoesNotShow();
        // A folder typed as the name ("~/levels", "~/Downloads") is entered, and Qt leaves what
        // was typed behind: a save dialog kept the path in the field, so the next name typed
        // was joined to it ("~/levelsMy Pack"), and either dialog kept the completion list
        // of the typed path open under the field, over the file types, where the next click
        // on a file only closed it and Return went to the list. Once in the folder, the field
        // is emptied and the list closed.
        const QStringList files = selectedFiles();
        if (files.size() == 1 && QFileInfo(files.first()).isDir()) {
            QFileDialog::accept();
            if (result() != QDialog::Accepted)
                leaveTheTypedFolder();
            return;
        }
        if (m_request.save) {
            QFileDialog::accept();
            return;
        }
        if (!m_request.createPrompt) {
            QFileDialog::accept();
            return;
        }
        QString missing;
        for (const QString &f : files) {
            if (!QFileInfo::exists(f)) {
                missing = f;
                break;
            }
        }
        if (missing.isEmpty()) {
            QFileDialog::accept();
            return;
        }
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        QCoreApplication::translate("glimbo::QtFileDialogBackend",
                                                    "%1\nThis file does not exist.\n"
                                                    "Do you want to create it?")
                            .arg(QDir::toNativeSeparators(missing)),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setTextFormat(Qt::PlainText);
        if (box.exec() == QMessageBox::Yes) {
            m_typed = files;
            QDialog::accept();
        }
    }

    void leaveTheTypedFolder()
    {
        auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return;
        name->clear();
        if (name->completer() && name->completer()->popup())
            name->completer()->popup()->hide();
    }

public:
    QStringList chosen() const { return m_typed.isEmpty() ? selectedFiles() : m_typed; }

private:
    FileDialogRequest m_request;
    CentreOverOwner *m_centring = nullptr; // none: centred on the screen
    bool m_placed = false;
    QStringList m_typed;
    QLineEdit *m_name = nullptr;
    QPushButton *m_open = nullptr;
    QTreeView *m_tree = nullptr;
};

} // namespace

QtFileDialogBackend::QtFileDialogBackend()
{
    // Qt's file dialog keeps the folders it visited in the user's QtProject.conf when it
    // closes. The game keeps nothing between runs but levels and packs, so the user's settings
    // of this process are pointed at a place no file can be made in, and nothing is written.
    static const bool once = [] {
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    Q_UNUSED(once);
}

FileDialogAnswer QtFileDialogBackend::run(const FileDialogRequest &r)
{
    CentredFileDialog dialog(r);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontResolveSymlinks);
    QStringList filters;
    const QList<FileDialogFilter> all =
        QList<FileDialogFilter>{{r.description, r.patterns}} + r.otherFilters;
    for (const FileDialogFilter &f : all)
        filters << f.description + QStringLiteral(" (") + f.patterns.join(QLatin1Char(' '))
                + QLatin1Char(')');
    dialog.setNameFilters(filters);
    if (r.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!r.overwritePrompt)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(r.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    dialog.keepOpenButtonForNewNames();
    dialog.keepColumnsWhole();

    FileDialogAnswer answer;
    answer.accepted = dialog.exec() == QDialog::Accepted;
    if (answer.accepted)
        answer.paths = dialog.chosen();
    return answer;
}

} // namespace glimbo

#include "qtfiledialogbackend.moc"
