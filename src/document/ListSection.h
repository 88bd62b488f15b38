#pragma once

#include <QString>
#include <QStringList>

// A résumé section that is a list of texts (objective, summary, skills,
// personal qualities, references) under the heading the user chose.
struct CListSection
{
    QString Title;
    QStringList Items;

    bool operator==(const CListSection&) const = default;
};
