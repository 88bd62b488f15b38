#include "product/LibraryMessages.h"

#include "platform/ReadFile.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "xml/XmlTextFiles.h"

#include <QDir>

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
        return LoadText(EText::FileTooLarge).arg(kMaxReadFileBytes / (1024 * 1024));
    case EKind::Malformed:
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
} // namespace

QString LibraryFaultText(const CXmlFileFault& fault, const QString& strPath)
{
    if (fault.kind == CXmlFileFault::EKind::Missing)
        return LoadString(IDS_DATABASE_NOT_FOUND);
    return LoadString(IDS_DATABASE_CORRUPTED) + u"\n\n"_s +
           LoadText(EText::LibraryFileLine).arg(QDir::toNativeSeparators(strPath)) + u'\n' +
           FaultReason(fault);
}

void ShowLibraryFault(const CXmlFileFault& fault, const QString& strPath)
{
    if (fault.kind == CXmlFileFault::EKind::Missing)
        UserInterface().ShowMessage(IDS_DATABASE_NOT_FOUND, EMessageIcon::Error);
    else
        UserInterface().ShowText(LibraryFaultText(fault, strPath), EMessageIcon::Error);
}

QString ProfessionNotInLibraryText(const QString& strProfession)
{
    return LoadText(EText::ProfessionNotInLibrary).arg(strProfession);
}
