#include "editor/controls/StandardIcon.h"

#include <QHash>
#include <utility>

QIcon StandardIcon(const QStyle* pStyle, QStyle::StandardPixmap pixmap)
{
    // Keyed by the style's name, not its address: a look chosen later makes a
    // new style object, which a freed address could otherwise be mistaken for.
    static QHash<std::pair<QString, int>, QIcon> s_icons;
    const std::pair<QString, int> key(pStyle->name(), int(pixmap));
    const auto it = s_icons.constFind(key);
    if (it != s_icons.cend())
        return *it;
    return s_icons.insert(key, pStyle->standardIcon(pixmap)).value();
}
