// kleuren: starts the colour trainer Tintavo and ends.
#include "kleuren.h"

int main(int argc, char* argv[])
{
    return kleuren::Start(argc, argv, QStringLiteral(TINTAVO_PROGRAMMAMAP));
}
