/*
 * Blocks the caller in the dialog's own event loop until it closes.
 */
#include "modalrunner.h"

#include <QDialog>

namespace glimbo {

int QtModalRunner::runModal(QDialog &dialog)
{
    return dialog.exec();
}

} // namespace glimbo
