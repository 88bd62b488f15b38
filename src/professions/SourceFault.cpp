/*
 * Translates the outcome of reading a regular file, and of loading an XML library, into the source
 * faults that import messages are built from. Each switch maps kind to kind, and success gives the
 * default None fault.
 */
#include "professions/SourceFault.h"

#include "platform/ReadFile.h"
#include "xml/XmlTextFiles.h"

CSourceFault SourceFaultOfRead(EReadFileResult result)
{
    using EKind = CSourceFault::EKind;
    switch (result)
    {
    case EReadFileResult::Read:
        return {};
    case EReadFileResult::Missing:
        return CSourceFault::Of(EKind::Missing);
    case EReadFileResult::NotRegular:
        return CSourceFault::Of(EKind::NotRegular);
    case EReadFileResult::TooLarge:
        return CSourceFault::Of(EKind::TooLarge);
    // Failed, and any value outside the listed cases, counts as Unreadable.
    case EReadFileResult::Failed:
        break;
    }
    return CSourceFault::Of(EKind::Unreadable);
}

CSourceFault SourceFaultOfXml(const CXmlFileFault& fault)
{
    using EKind = CSourceFault::EKind;
    using EXml = CXmlFileFault::EKind;
    switch (fault.kind)
    {
    case EXml::None:
        return {};
    case EXml::Missing:
        return CSourceFault::Of(EKind::Missing);
    case EXml::NotRegular:
        return CSourceFault::Of(EKind::NotRegular);
    case EXml::TooLarge:
        return CSourceFault::Of(EKind::TooLarge);
    case EXml::Unreadable:
        return CSourceFault::Of(EKind::Unreadable);
    case EXml::Malformed:
        // Only a malformed file carries a line number: the parser's error line, or 0 when it is
        // unknown.
        return CSourceFault::Of(EKind::Damaged, fault.nLine);
    case EXml::Unfinished:
        return CSourceFault::Of(EKind::Unfinished);
    case EXml::NotALibrary:
        break;
    }
    return CSourceFault::Of(EKind::NotALibrary);
}
