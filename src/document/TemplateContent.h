#pragma once

#include "document/ContactInfo.h"
#include "document/EducationSection.h"
#include "document/ExperienceSection.h"
#include "document/ListSectionMap.h"
#include "document/TemplateLimits.h"
#include "output/ResumeDesign.h"
#include "xml/XmlTextFiles.h"

#include <QByteArray>
#include <QString>

// Everything a template holds, read into temporaries first so that a failure
// anywhere leaves the open résumé as it was.
struct CTemplateContent
{
    QString strProfession;
    CContactInfo contact;
    CListSectionMap listSections;
    CExperienceSection experience;
    CEducationSection education;
    EResumeDesign design = kDefaultResumeDesign;
};

// Why a template could not be read, for a message that names the reason.
// Both None: the file is XML, but a part of it is not what a template holds.
struct CTemplateReadFault
{
    CXmlFileFault file;          // reading or parsing the file
    CTemplateLimitBreach breach; // a limit it is past
};

// Reads a template from the bytes of its file. False when they are empty, are
// not a template, a part of it is malformed, or it holds more than the
// template limits allow (see TemplateLimits.h); content is then incomplete,
// and pFault (when given) says why.
bool ReadTemplateBytes(const QByteArray& bytes, CTemplateContent& content,
                       CTemplateReadFault* pFault = nullptr);

// Reads the template file at strPath (a regular file only, bounded in size).
bool ReadTemplateFile(const QString& strPath, CTemplateContent& content,
                      CTemplateReadFault* pFault = nullptr);

// The text of a template file holding content, as every save writes it.
QString TemplateTextFromContent(const CTemplateContent& content);

// The message of a template that could not be read: the described message,
// the file, and the reason on its own line.
QString TemplateReadFaultText(const QString& strPath, const CTemplateReadFault& fault);
