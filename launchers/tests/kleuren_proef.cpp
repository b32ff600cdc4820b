// The built kleuren as it would be built for an installation whose program folder is
// TINTAVO_PROGRAMMAMAP, a scratch folder of the tests outside the PATH.
#include "kleuren.h"

int main(int argc, char* argv[])
{
    return kleuren::Start(argc, argv, QStringLiteral(TINTAVO_PROGRAMMAMAP));
}
