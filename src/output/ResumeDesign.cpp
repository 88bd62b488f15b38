/*
 * Maps résumé designs to and from the names that LoadText gives them.
 */
#include "output/ResumeDesign.h"

#include "product/Strings.h"

QList<EResumeDesign> AllResumeDesigns()
{
    return {EResumeDesign::Classic, EResumeDesign::Modern, EResumeDesign::Elegant,
            EResumeDesign::Compact};
}

QString DesignName(EResumeDesign design)
{
    switch (design)
    {
    case EResumeDesign::Modern:
        return LoadText(EText::DesignModern);
    case EResumeDesign::Elegant:
        return LoadText(EText::DesignElegant);
    case EResumeDesign::Compact:
        return LoadText(EText::DesignCompact);
    case EResumeDesign::Classic:
        break;
    }
    // Classic breaks out of the switch, so a value outside the listed enumerators also gets the
    // Classic name.
    return LoadText(EText::DesignClassic);
}

std::optional<EResumeDesign> DesignFromName(const QString& strName)
{
    const QString strWanted = strName.trimmed();
    // Names are compared after trimming and without regard to case, so " modern " finds Modern.
    // The first match in AllResumeDesigns order wins.
    for (const EResumeDesign design : AllResumeDesigns())
        if (DesignName(design).compare(strWanted, Qt::CaseInsensitive) == 0)
            return design;
    return std::nullopt;
}
