/*
 * Builds the messages shown when the professions library or an import source cannot be used or
 * written: a headline, the file's path in native form on its own line, and a reason chosen by the
 * fault's kind. FaultReason serves library faults and SourceFaultReason import faults. Kinds that
 * the public functions handle first, such as a missing file or a missing converter, fall through
 * to the generic unreadable text.
 */
#include "product/LibraryMessages.h"

#include "platform/ReadFile.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "professions/SourceFault.h"
#include "xml/XmlTextFiles.h"

#include <QDir>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace
{
// What is wrong with a file that is there.
QString FaultReason(const CXmlFileFault& fault)
{
    using EKind = CXmlFileFault::EKind;
    switch (fault.kind)
    {
    case EKind::NotRegular:
        return LoadText(EText::FileNotRegular);
    case EKind::TooLarge:
        // The limit in whole mebibytes, rounded down by the integer division: 10485760 bytes gives
        // 10.
        return LoadText(EText::FileTooLarge).arg(kMaxReadFileBytes / (1024 * 1024));
    case EKind::Malformed:
        // A line number appears only when the parser reported one; zero means none, and the
        // message leaves it out.
        return fault.nLine > 0 ? LoadText(EText::FileMalformedAtLine).arg(fault.nLine)
                               : LoadText(EText::FileMalformed);
    case EKind::Unfinished:
        return LoadText(EText::FileUnfinished);
    case EKind::NotALibrary:
        return LoadText(EText::FileNotALibrary);
    case EKind::None:
    case EKind::Missing:
    case EKind::Unreadable:
        break;
    }
    return LoadText(EText::FileUnreadable);
}
QString FileLine(const QString& strPath)
{
    return LoadText(EText::LibraryFileLine).arg(QDir::toNativeSeparators(strPath));
}

// The names come as one text, one per line, in the order of the limit's values from 1 up. A value
// of 1 picks the first line, and 0 or a value past the last line gives an empty name.
QString LimitName(CSourceFault::ELimit limit)
{
    const QStringList names = LoadText(EText::ImportLimitNames).split(u'\n');
    const qsizetype nIndex = qsizetype(limit) - 1;
    return nIndex >= 0 && nIndex < names.size() ? names[nIndex] : QString();
}

QString SourceFaultReason(const CSourceFault& fault)
{
    using EKind = CSourceFault::EKind;
    switch (fault.kind)
    {
    case EKind::NotRegular:
        return LoadText(EText::FileNotRegular);
    case EKind::TooLarge:
        return LoadText(EText::ImportTooLarge).arg(kMaxReadFileBytes / (1024 * 1024));
    case EKind::Unsupported:
        return LoadText(EText::ImportUnsupported);
    case EKind::Damaged:
        // Uses the same at-line text as library faults, so a damaged source with a known line
        // reads like a malformed file.
        return fault.nLine > 0 ? LoadText(EText::FileMalformedAtLine).arg(fault.nLine)
                               : LoadText(EText::ImportDamaged);
    case EKind::OverLimit:
        // The limit is formatted for the user's locale, so 10000 becomes 10,000 in an English
        // locale.
        return LoadText(EText::ImportOverLimit)
            .arg(QLocale().toString(fault.nLimit), LimitName(fault.limit));
    case EKind::NoText:
        return LoadText(EText::ImportNoText);
    case EKind::Unfinished:
        return LoadText(EText::FileUnfinished);
    case EKind::NotALibrary:
        return LoadText(EText::ImportNotALibrary);
    // None reaches here when a source opened but gave no professions or shared lists, so the
    // reason says nothing was found.
    case EKind::None:
        return LoadText(EText::ImportNoProfessions);
    case EKind::Missing:
    case EKind::Unreadable:
    case EKind::NoConverter:
        break;
    }
    return LoadText(EText::FileUnreadable);
}
} // namespace

QString LibraryWriteFailureText(const QString& strPath, const QString& strReason)
{
    return LoadText(EText::LibraryCannotBeWritten) + u"\n\n"_s + FileLine(strPath) + u'\n' +
           strReason;
}

QString ImportFaultText(const CSourceFault& fault, const QString& strPath)
{
    using EKind = CSourceFault::EKind;
    // Missing and NoConverter stand alone, with their own headline and the path but no reason
    // line.
    if (fault.kind == EKind::Missing)
        return LoadString(IDS_IMPORT_FILE_NOT_FOUND) + u"\n\n"_s + FileLine(strPath);
    if (fault.kind == EKind::NoConverter)
        return LoadString(IDS_WORD_REQUIRED) + u"\n\n"_s + FileLine(strPath);
    return LoadString(IDS_IMPORT_FILE_INVALID) + u"\n\n"_s + FileLine(strPath) + u'\n' +
           SourceFaultReason(fault);
}

QString LibraryFaultText(const CXmlFileFault& fault, const QString& strPath)
{
    if (fault.kind == CXmlFileFault::EKind::Missing)
        return LoadString(IDS_DATABASE_NOT_FOUND);
    return LoadString(IDS_DATABASE_CORRUPTED) + u"\n\n"_s + FileLine(strPath) + u'\n' +
           FaultReason(fault);
}

void ShowLibraryFault(const CXmlFileFault& fault, const QString& strPath)
{
    // A missing library gets the stored message without a path; every other fault gets the full
    // text with path and reason.
    if (fault.kind == CXmlFileFault::EKind::Missing)
        UserInterface().ShowMessage(IDS_DATABASE_NOT_FOUND, EMessageIcon::Error);
    else
        UserInterface().ShowText(LibraryFaultText(fault, strPath), EMessageIcon::Error);
}

QString ProfessionNotInLibraryText(const QString& strProfession)
{
    return LoadText(EText::ProfessionNotInLibrary).arg(strProfession);
}
