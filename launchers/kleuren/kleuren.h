// kleuren's whole run, shared by the program and the test's copy built for another program
// folder: main only says which folder kleuren was built for.
#pragma once

#include <QString>

namespace kleuren {

// Makes the application, shows the window over the trainer that ZoekTrainer finds from
// kleuren's own folder and `programmamap` (the program folder kleuren was built for), and runs
// until the window closes; returns the exit code.  `argc` and `argv` are main's.
int Start(int& argc, char** argv, const QString& programmamap);

} // namespace kleuren
