#pragma once

#include <QStringView>

// Where the per-user settings live: QSettings(organisation, application), that
// is HKCU\Software\Kavello\Vitaforge on Windows and
// ~/.config/Kavello/Vitaforge.conf on Linux. Every value of the program sits in
// the one group below.
namespace Profile
{
inline constexpr QStringView kOrganization = u"Kavello";
inline constexpr QStringView kApplication = u"Vitaforge";
inline constexpr QStringView kWorkspaceGroup = u"Workspace";
} // namespace Profile
