#include "ui/GameIcon.h"

namespace kelvory {

QIcon GameIcon()
{
    return QIcon::fromTheme("org.kelvory.kelvory", QIcon(":/icons/org.kelvory.kelvory.svg"));
}

} // namespace kelvory
