#include "document/TemplateContent.h"

#include "document/TemplateLimits.h"
#include "document/TemplateText.h"
#include "document/XmlVitaforgeDocReader.h"
#include "platform/ReadFile.h"

bool ReadTemplateBytes(const QByteArray& bytes, CTemplateContent& content)
{
    // A file larger than any template within the limits is refused unparsed.
    if (bytes.isEmpty() || bytes.size() > TemplateLimits::kMaxFileBytes)
        return false;
    CXmlVitaforgeDocReader reader;
    if (!reader.Parse(TemplateTextFromBytes(bytes)) ||
        !reader.ReadProfession(content.strProfession) || !reader.ReadContactInfo(content.contact) ||
        !reader.ReadListSections(content.listSections) ||
        !reader.ReadExperience(content.experience.Title, content.experience.Items) ||
        !reader.ReadEducation(content.education.Title, content.education.Items) ||
        CheckTemplateLimits(content))
        return false;

    // A job without a profession of its own was done in the résumé's.
    for (CExperienceItem& job : content.experience.Items)
    {
        job.Profession = job.Profession.trimmed();
        if (job.Profession.isEmpty())
            job.Profession = content.strProfession;
    }
    return true;
}

bool ReadTemplateFile(const QString& strPath, CTemplateContent& content)
{
    QByteArray bytes;
    return ReadRegularFile(strPath, bytes) == EReadFileResult::Read &&
           ReadTemplateBytes(bytes, content);
}
