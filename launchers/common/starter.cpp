#include "starter.h"

#include <QProcess>

namespace tintavo {

bool StartProgramma(const QString& programma)
{
    // An empty working directory keeps the caller's own: the trainer looks for
    // its sounds in the directory it was started from.
    return QProcess::startDetached(programma, {}, QString());
}

} // namespace tintavo
