#include "document/TemplateContent.h"

#include "document/TemplateText.h"
#include "document/XmlVitaforgeDocReader.h"
#include "platform/ReadFile.h"

bool ReadTemplateBytes(const QByteArray& bytes, CTemplateContent& content)
{
    if (bytes.isEmpty())
        return false;
    CXmlVitaforgeDocReader reader;
    if (!reader.Parse(TemplateTextFromBytes(bytes)) ||
        !reader.ReadProfession(content.strProfession) || !reader.ReadContactInfo(content.contact) ||
        !reader.ReadListSections(content.listSections) ||
        !reader.ReadExperience(content.experience.Title, content.experience.Items) ||
        !reader.ReadEducation(content.education.Title, content.education.Items))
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
