#include "qtfiledialogbackend.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>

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

protected:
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
        QRect area;
        if (m_request.centreOnOwner && parentWidget())
            area = parentWidget()->window()->frameGeometry();
        else if (screen())
            area = screen()->geometry();
        if (area.isValid())
            move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }

    void accept() override
    {
        if (m_request.save || !m_request.createPrompt) {
            QFileDialog::accept();
            return;
        }
        const QStringList files = selectedFiles();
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
                        QStringLiteral("%1\nThis file does not exist.\nDo you want to create it?")
                            .arg(QDir::toNativeSeparators(missing)),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setTextFormat(Qt::PlainText);
        if (box.exec() == QMessageBox::Yes) {
            m_typed = files;
            QDialog::accept();
        }
    }

public:
    QStringList chosen() const { return m_typed.isEmpty() ? selectedFiles() : m_typed; }

private:
    FileDialogRequest m_request;
    bool m_placed = false;
    QStringList m_typed;
    QLineEdit *m_name = nullptr;
    QPushButton *m_open = nullptr;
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
    if (!r.initialName.isEmpty())
        dialog.selectFile(r.initialName);
    dialog.keepOpenButtonForNewNames();

    FileDialogAnswer answer;
    answer.accepted = dialog.exec() == QDialog::Accepted;
    if (answer.accepted)
        answer.paths = dialog.chosen();
    return answer;
}

} // namespace glimbo

#include "qtfiledialogbackend.moc"
