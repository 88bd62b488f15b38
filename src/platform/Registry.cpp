/*
 * Wraps one group of the per-user QSettings store behind a registry-like interface. Create and
 * Open go through OpenGroup, which makes a fresh store and enters the group. Each later read or
 * write first passes CanUseValue, which checks the open store and the value name. Every call ends
 * in Fail or Succeed, which set m_nStatus, and records a type and size with Record beforehand, so
 * Status, Type and Size describe the last call even when it failed. Writes are flushed at once by
 * Commit.
 */
#include "platform/Registry.h"

#include "platform/ProfileStore.h"

#include <limits>
#include <optional>

namespace
{
ERegistryStatus StatusOf(QSettings::Status status)
{
    switch (status)
    {
    case QSettings::NoError:
        return ERegistryStatus::Success;
    case QSettings::AccessError:
        return ERegistryStatus::AccessDenied;
    case QSettings::FormatError:
        return ERegistryStatus::Corrupt;
    }
    // A status value outside the three known ones counts as Corrupt.
    return ERegistryStatus::Corrupt;
}

// Any of Qt's integer types counts, signed or unsigned and of any width; ToInt then checks the
// range.
bool IsIntegerType(QMetaType type)
{
    switch (type.id())
    {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

ERegistryType TypeOf(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QString)
        return ERegistryType::String;
    return IsIntegerType(value.metaType()) ? ERegistryType::Integer : ERegistryType::Other;
}

// Bytes as the registry counts them: UTF-16 units and the terminator.
quint32 StringSize(const QString& strValue)
{
    // Example: "abc" is 3 units, so (3 + 1) * 2 = 8 bytes.
    return static_cast<quint32>((strValue.size() + 1) * sizeof(char16_t));
}

quint32 SizeOf(const QVariant& value)
{
    switch (TypeOf(value))
    {
    case ERegistryType::String:
        return StringSize(value.toString());
    case ERegistryType::Integer:
        return sizeof(qint32);
    default:
        return 0;
    }
}

// An integer of the store within int's range, or a string that converts wholly
// to one (the Linux store reads every value back as a string).
std::optional<int> ToInt(const QVariant& value)
{
    bool bOk = false;
    qlonglong nValue = 0;
    // toLongLong keeps the full value, so the range check below catches 5000000000. A string goes
    // through toInt, which already fails beyond int's range or on "12a". Any other type leaves bOk
    // false.
    if (IsIntegerType(value.metaType()))
        nValue = value.toLongLong(&bOk);
    else if (value.metaType().id() == QMetaType::QString)
        nValue = value.toString().toInt(&bOk);
    if (!bOk || nValue < std::numeric_limits<int>::min() ||
        nValue > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(nValue);
}
} // namespace

CRegistry::CRegistry() = default;

CRegistry::~CRegistry()
{
    Close();
}

bool CRegistry::Create(const QString& strGroup)
{
    return OpenGroup(strGroup, false);
}

bool CRegistry::Open(const QString& strGroup)
{
    return OpenGroup(strGroup, true);
}

void CRegistry::Close()
{
    // The status goes back to Success, so a new open starts clean even after a failed call.
    m_pSettings.reset();
    m_nStatus = ERegistryStatus::Success;
}

bool CRegistry::ReadValue(const QString& strName, QVariant& value)
{
    // Cleared first, so a failed read never shows the type or size of an earlier value.
    Record(ERegistryType::None, 0);
    if (!CanUseValue(strName))
        return false;
    value = m_pSettings->value(strName);
    // QSettings gives an invalid QVariant for a missing key, which is how NotFound is told apart
    // from an empty value.
    if (!value.isValid())
        return Fail(ERegistryStatus::NotFound);
    Record(TypeOf(value), SizeOf(value));
    return true;
}

bool CRegistry::ReadString(const QString& strName, QString& strValue)
{
    QVariant value;
    if (!ReadValue(strName, value))
        return false;
    if (m_nType != ERegistryType::String)
        return Fail(ERegistryStatus::WrongType);
    QString strRead = value.toString();
    // Counts UTF-16 units: 260 passes and 261 fails with MoreData. strValue stays unchanged on
    // every failure.
    if (strRead.size() > MaxStringLength)
        return Fail(ERegistryStatus::MoreData);
    strValue = std::move(strRead);
    return Succeed();
}

bool CRegistry::WriteString(const QString& strName, const QString& strValue)
{
    // Recorded before the checks, so a failed write still reports the type and size it meant to
    // write.
    Record(ERegistryType::String, StringSize(strValue));
    if (!CanUseValue(strName))
        return false;
    m_pSettings->setValue(strName, strValue);
    return Commit();
}

bool CRegistry::ReadInt(const QString& strName, int& nValue)
{
    QVariant value;
    if (!ReadValue(strName, value))
        return false;
    const std::optional<int> nRead = ToInt(value);
    if (!nRead)
        return Fail(ERegistryStatus::WrongType);
    nValue = *nRead;
    return Succeed();
}

bool CRegistry::WriteInt(const QString& strName, int nValue)
{
    Record(ERegistryType::Integer, sizeof(qint32));
    if (!CanUseValue(strName))
        return false;
    m_pSettings->setValue(strName, nValue);
    return Commit();
}

bool CRegistry::OpenGroup(const QString& strGroup, bool bMustExist)
{
    // Whatever was open before is closed first, so a failed open leaves the object closed and
    // IsOpen false.
    Close();
    Record(ERegistryType::None, 0);
    if (strGroup.isEmpty())
        return Fail(ERegistryStatus::InvalidName);
    std::unique_ptr<QSettings> pSettings = OpenProfileStore();
    if (pSettings->status() != QSettings::NoError)
        return Fail(StatusOf(pSettings->status()));
    pSettings->beginGroup(strGroup);
    // After beginGroup, allKeys lists only this group's keys. Open therefore fails on a group
    // without values, while Create accepts it.
    if (bMustExist && pSettings->allKeys().isEmpty())
        return Fail(ERegistryStatus::NotFound);
    // The store is kept only once every check has passed.
    m_pSettings = std::move(pSettings);
    return Succeed();
}

bool CRegistry::Fail(ERegistryStatus nStatus)
{
    m_nStatus = nStatus;
    return false;
}

bool CRegistry::Succeed()
{
    m_nStatus = ERegistryStatus::Success;
    return true;
}

// A value name is one name inside the open group: a separator would reach
// into another group.
bool CRegistry::CanUseValue(const QString& strName)
{
    if (!m_pSettings)
        return Fail(ERegistryStatus::NotOpen);
    if (strName.isEmpty() || strName.contains(u'/') || strName.contains(u'\\'))
        return Fail(ERegistryStatus::InvalidName);
    return true;
}

bool CRegistry::Commit()
{
    // sync writes the change to disk now and refreshes status(), so a file that cannot be written
    // fails this write itself.
    m_pSettings->sync();
    const ERegistryStatus nStatus = StatusOf(m_pSettings->status());
    return nStatus == ERegistryStatus::Success ? Succeed() : Fail(nStatus);
}

void CRegistry::Record(ERegistryType nType, quint32 nSize)
{
    m_nType = nType;
    m_nSize = nSize;
}
