#include "output/ResumeFileName.h"

#include "platform/FileNames.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

QString ResumeTimeStamp(const QDateTime& localTime)
{
    // The C locale gives "AM" and "PM" whatever the user's language.
    return QLocale::c().toString(localTime, u"MM-dd-yyyy hh-mm-ss AP"_s);
}

QString DefaultResumeFileName(const CContactInfo& contact, const QDateTime& localTime)
{
    QString strName =
        u"%1 %2 %3"_s.arg(contact.FirstName, contact.LastName, ResumeTimeStamp(localTime));
    strName.removeIf(IsForbiddenInFileName);
    return strName;
}
