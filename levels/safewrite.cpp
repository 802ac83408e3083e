/*
 * Flushes up to twice before committing; if both fail, cancels the write.
 */
#include "safewrite.h"

#include <QSaveFile>

namespace glimbo {

bool CommitWhole(QSaveFile &file)
{
    if (!(file.flush() || file.flush())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace glimbo
