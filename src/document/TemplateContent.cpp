/*
 * Turns the bytes of a template file into a CTemplateContent, turns a CTemplateContent back into
 * template text, and words a failed read as a message. ReadTemplateFile reads a regular file and
 * passes its bytes to ReadTemplateBytes. That function checks the size, decodes the UTF-16 text,
 * parses it, reads each part in turn, checks the template limits and then fills in job
 * professions. Every failure is reported through the optional CTemplateReadFault.
 * TemplateReadFaultText turns that fault into a reason, and a limit breach takes precedence over
 * the file kind.
 */
#include "document/TemplateContent.h"

#include "document/TemplateLimits.h"
#include "document/TemplateText.h"
#include "document/XmlVitaforgeDocReader.h"
#include "document/XmlVitaforgeDocWriter.h"
#include "platform/ReadFile.h"
#include "product/Strings.h"

#include <QDir>

bool ReadTemplateBytes(const QByteArray& bytes, CTemplateContent& content,
                       CTemplateReadFault* pFault)
{
    // Stores the fault only when the caller passed one, and returns false, so that each check can
    // simply return fail(...).
    const auto fail = [pFault](const CTemplateReadFault& why)
    {
        if (pFault)
            *pFault = why;
        return false;
    };
    // A file larger than any template within the limits is refused unparsed.
    if (bytes.isEmpty())
        return fail({{CXmlFileFault::EKind::Malformed, 0}, {}});
    if (bytes.size() > TemplateLimits::kMaxFileBytes)
        return fail({{}, {CTemplateLimitBreach::ELimit::FileBytes, TemplateLimits::kMaxFileBytes}});
    CXmlVitaforgeDocReader reader;
    // The bytes are decoded as UTF-16 little-endian, with line ends made plain line feeds. On a
    // parse failure the reader's own fault is passed on, which carries its kind and the line it
    // occurred on.
    if (!reader.Parse(TemplateTextFromBytes(bytes)))
        return fail({reader.m_fault, {}});
    // A part that cannot be read leaves both halves of the fault as None. The header gives that
    // case as XML that is not a template, and TemplateFaultReason reports it as FileNotATemplate.
    if (!reader.ReadProfession(content.strProfession) || !reader.ReadContactInfo(content.contact) ||
        !reader.ReadListSections(content.listSections) ||
        !reader.ReadExperience(content.experience.Title, content.experience.Items) ||
        !reader.ReadEducation(content.education.Title, content.education.Items))
        return fail({});
    content.design = reader.ReadDesign();
    // Limits are checked on the parsed content, after every part has been read, so the breach
    // names the first limit reached in CheckTemplateLimits' order.
    if (const CTemplateLimitBreach breach = CheckTemplateLimits(content))
        return fail({{}, breach});

    // A job without a profession of its own was done in the résumé's.
    for (CExperienceItem& job : content.experience.Items)
    {
        // A profession made only of spaces trims to empty and so takes the résumé's own
        // profession. For example, "  " under a résumé of "Nurse" becomes "Nurse".
        job.Profession = job.Profession.trimmed();
        if (job.Profession.isEmpty())
            job.Profession = content.strProfession;
    }
    return true;
}

bool ReadTemplateFile(const QString& strPath, CTemplateContent& content, CTemplateReadFault* pFault)
{
    QByteArray bytes;
    const EReadFileResult result = ReadRegularFile(strPath, bytes);
    if (result == EReadFileResult::Read)
        return ReadTemplateBytes(bytes, content, pFault);
    if (pFault)
    {
        using EKind = CXmlFileFault::EKind;
        *pFault = {};
        // The fault is reset first so no earlier breach survives. Any read result other than the
        // three named ones is reported as Unreadable.
        pFault->file.kind = result == EReadFileResult::Missing      ? EKind::Missing
                            : result == EReadFileResult::NotRegular ? EKind::NotRegular
                            : result == EReadFileResult::TooLarge   ? EKind::TooLarge
                                                                    : EKind::Unreadable;
    }
    return false;
}

QString TemplateTextFromContent(const CTemplateContent& content)
{
    QString strText;
    // The order of these calls sets the order of the parts in the file. Finish completes the text
    // in strText.
    CXmlVitaforgeDocWriter writer;
    writer.SetOutput(strText);
    writer.WriteDesign(content.design);
    writer.WriteProfession(content.strProfession);
    writer.WriteContactInfo(content.contact);
    writer.WriteListSections(content.listSections);
    writer.WriteExperience(content.experience.Title, content.experience.Items);
    writer.WriteEducation(content.education.Title, content.education.Items);
    writer.Finish();
    return strText;
}

namespace
{
QString TemplateFaultReason(const CTemplateReadFault& fault)
{
    // A breach is checked before the file kind, so a file that is well formed but past a limit
    // gets the limit message.
    if (fault.breach)
        return LoadText(EText::TemplateBeyondLimit).arg(TemplateLimitText(fault.breach));
    using EKind = CXmlFileFault::EKind;
    switch (fault.file.kind)
    {
    // None and NotALibrary fall through to the closing FileNotATemplate text.
    case EKind::None:
    case EKind::NotALibrary:
        break;
    case EKind::Missing:
        return LoadText(EText::FileMissing);
    case EKind::NotRegular:
        return LoadText(EText::FileNotRegular);
    case EKind::TooLarge:
        // Shows the read bound in whole mebibytes by integer division. For example, a bound of
        // 52,428,800 bytes reads 50.
        return LoadText(EText::TemplateTooLarge).arg(kMaxReadFileBytes / (1024 * 1024));
    case EKind::Unreadable:
        return LoadText(EText::FileUnreadable);
    case EKind::Malformed:
        return fault.file.nLine > 0 ? LoadText(EText::FileMalformedAtLine).arg(fault.file.nLine)
                                    : LoadText(EText::FileMalformed);
    case EKind::Unfinished:
        return LoadText(EText::FileUnfinished);
    }
    return LoadText(EText::FileNotATemplate);
}
} // namespace

QString TemplateReadFaultText(const QString& strPath, const CTemplateReadFault& fault)
{
    return LoadString(IDS_TEMPLATE_READ_ERROR) + QStringLiteral("\n\n") +
           LoadText(EText::LibraryFileLine).arg(QDir::toNativeSeparators(strPath)) + u'\n' +
           TemplateFaultReason(fault);
}
