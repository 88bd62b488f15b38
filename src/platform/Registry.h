#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>

class QSettings;

// The outcome of the last call on a CRegistry; Success is 0, every failure is
// nonzero.
enum class ERegistryStatus
{
    Success = 0,
    NotOpen,      // no group is open
    NotFound,     // the group or the value does not exist
    WrongType,    // the value is not of the type asked for
    MoreData,     // the string is longer than MaxStringLength
    InvalidName,  // an empty group, or a value name holding a separator
    AccessDenied, // the settings file cannot be read or written
    Corrupt,      // the settings file cannot be parsed
};

// The type of the last value read or written.
enum class ERegistryType
{
    None,
    String,
    Integer,
    Other, // a list, binary data or anything else the store holds
};

// One open group of the per-user settings store (Profile::kOrganization,
// Profile::kApplication). Every call records its status, the type and the size
// of the value it touched; the bool results say whether the status is Success.
// Destroying the object closes the group.
//
// The store on Linux is a text file that keeps no types: a value read from it is
// a string, so ReadInt also accepts a string that converts wholly to an integer.
// Within one session, and on Windows, a value written as an integer stays one
// and ReadString refuses it.
class CRegistry
{
public:
    // Strings read back are limited to this many UTF-16 units (a buffer of 260
    // characters and a terminator); a longer value fails to read.
    static constexpr qsizetype MaxStringLength = 260;

    CRegistry();
    ~CRegistry();
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    // Opens strGroup, creating it when it does not exist yet.
    bool Create(const QString& strGroup);
    // Opens strGroup only when it already holds values.
    bool Open(const QString& strGroup);
    void Close();

    bool ReadString(const QString& strName, QString& strValue);
    bool WriteString(const QString& strName, const QString& strValue);
    bool ReadInt(const QString& strName, int& nValue);
    bool WriteInt(const QString& strName, int nValue);

    bool IsOpen() const { return m_pSettings != nullptr; }
    ERegistryStatus Status() const { return m_nStatus; }
    ERegistryType Type() const { return m_nType; }
    // Bytes of the last value: UTF-16 units and a terminator for a string, 4 for
    // an integer.
    quint32 Size() const { return m_nSize; }

private:
    bool OpenGroup(const QString& strGroup, bool bMustExist);
    bool Fail(ERegistryStatus nStatus);
    bool Succeed();
    bool CanUseValue(const QString& strName);
    // Looks a value up and records its type and size; false when there is none.
    bool ReadValue(const QString& strName, QVariant& value);
    bool Commit();
    void Record(ERegistryType nType, quint32 nSize);

    ERegistryStatus m_nStatus = ERegistryStatus::Success;
    ERegistryType m_nType = ERegistryType::None;
    quint32 m_nSize = 0;
    std::unique_ptr<QSettings> m_pSettings;
};
