/*
 * Reads and writes single values of the program's settings group through a CRegistry made for each
 * call, so no group stays open between calls. Reads use Open, which never creates the group, and
 * fall back to the caller's default on any failure. Writes use Create and report only whether the
 * value was stored.
 */
#include "platform/ProfileValues.h"

#include "platform/ProfileNames.h"
#include "platform/Registry.h"

QString ReadProfileString(const QString& strName, const QString& strDefault)
{
    CRegistry registry;
    QString strValue;
    if (!registry.Open(Profile::kWorkspaceGroup.toString()) ||
        !registry.ReadString(strName, strValue))
        return strDefault;
    // Trimming comes before the blank check, so a value of only spaces also yields strDefault.
    strValue = strValue.trimmed();
    return strValue.isEmpty() ? strDefault : strValue;
}

int ReadProfileInt(const QString& strName, int nDefault)
{
    CRegistry registry;
    int nValue = 0;
    if (!registry.Open(Profile::kWorkspaceGroup.toString()) || !registry.ReadInt(strName, nValue))
        return nDefault;
    return nValue;
}

bool WriteProfileString(const QString& strName, const QString& strValue)
{
    CRegistry registry;
    return registry.Create(Profile::kWorkspaceGroup.toString()) &&
           registry.WriteString(strName, strValue);
}

bool WriteProfileInt(const QString& strName, int nValue)
{
    CRegistry registry;
    return registry.Create(Profile::kWorkspaceGroup.toString()) &&
           registry.WriteInt(strName, nValue);
}
