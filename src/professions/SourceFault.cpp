#include "professions/SourceFault.h"

#include "platform/ReadFile.h"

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
    case EReadFileResult::Failed:
        break;
    }
    return CSourceFault::Of(EKind::Unreadable);
}
