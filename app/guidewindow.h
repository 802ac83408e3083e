#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace glimbo {

// Shows the pack maker's guide, gamepack.txt from the program folder, read-only.
class GuideWindow : public QDialog
{
    Q_OBJECT
public:
    explicit GuideWindow(const QString &path, QWidget *parent = nullptr);
    QPlainTextEdit *text = nullptr;
};

} // namespace glimbo
