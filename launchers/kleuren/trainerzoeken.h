// Which trainer kleuren starts.  The installed kleuren lies in <libexecdir>/tintavo and finds
// tintavo in its own installation's program folder, wherever that installation lies.  A copy
// of kleuren elsewhere (the one setup puts on the desktop) has no installation beside it: it
// goes to the program folder kleuren was built for, and only then to the PATH, so that an
// installation outside the PATH (/opt/tintavo, a folder of the user's own) still starts.
#pragma once

#include <QString>
#include <QStringList>

namespace kleuren {

struct Zoektocht {
    QString programma;   // the runnable trainer found; empty when there is none
    QStringList gezocht; // every folder looked in, in order (the PATH's folders last)
};

// Looks for a runnable file named tintavo, in this order, and takes the first:
//  1. the program folder of the installation kleuren lies in: `eigenMap` (kleuren's own
//     folder) followed by the path from <libexecdir>/tintavo to <bindir>;
//  2. `installatieMap`, the program folder kleuren was built for;
//  3. each folder of the PATH.
// A folder or a file that cannot be run under that name is passed over.
Zoektocht ZoekTrainer(const QString& eigenMap, const QString& installatieMap);

// The message shown when no trainer was found or it would not start, naming the folders in
// `gezocht`.
QString NietGevondenTekst(const QStringList& gezocht);

} // namespace kleuren
