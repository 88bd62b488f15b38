#pragma once

#include <QList>
#include <QString>
#include <optional>

// The looks a résumé can be composed in. Each is single-column, with real
// headings and each field on its own line where the design says so, so that
// résumé parsers read every one of them.
enum class EResumeDesign
{
    Classic, // the long-standing look, and the default
    Modern,
    Elegant,
    Compact,
};

inline constexpr EResumeDesign kDefaultResumeDesign = EResumeDesign::Classic;

// Every design, in the order the Preview page offers them.
QList<EResumeDesign> AllResumeDesigns();
// The design's name as the user sees it and as templates and settings store
// it: "Classic", "Modern", "Elegant", "Compact".
QString DesignName(EResumeDesign design);
// The design of a name (any case, blanks around it ignored); nullopt for an
// unknown one.
std::optional<EResumeDesign> DesignFromName(const QString& strName);
