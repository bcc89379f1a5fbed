// Must not build: Qt belongs to the front-end alone.
#include <QString>
