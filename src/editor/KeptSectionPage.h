#pragma once

#include "editor/VitaforgePage.h"

#include <functional>

class QLabel;
class QListWidget;

// A page that shows a section of the résumé read-only, one line an entry,
// while the section has no editor of its own here. The page never reports a
// section back, so the document saves the entries it read, unchanged.
class CKeptSectionPage : public CVitaforgePage
{
    Q_OBJECT

public:
    using LinesOf = std::function<QStringList(const CVitaforgeDoc&)>;

    CKeptSectionPage(const QString& strSectionKey, const QString& strNote, LinesOf linesOf,
                     QWidget* pParent = nullptr);

    // Shows the document's entries as they are now.
    bool OnSetActive() override;

    static QStringList EducationLines(const CVitaforgeDoc& doc);
    static QStringList ExperienceLines(const CVitaforgeDoc& doc);

private:
    LinesOf m_linesOf;
    QLabel* m_pNote = nullptr;
    QListWidget* m_pEntries = nullptr;
};
