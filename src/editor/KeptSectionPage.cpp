/*
 * Shows a section read-only: a wrapped note above a list that allows no selection, refilled from
 * the document each time the page becomes active. The lines come from the LinesOf function given
 * at construction, such as EducationLines or ExperienceLines. These join each entry's non-empty
 * fields with commas. Without a function, the list is hidden and a stretch keeps the note at the
 * top.
 */
#include "editor/KeptSectionPage.h"

#include "document/VitaforgeDoc.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The non-empty parts, joined by commas.
QString Joined(const QStringList& parts)
{
    // Each part is trimmed before the test and the join, so blank parts leave no ", ," gap. For
    // example, {"1998", "BA", " ", " Boston"} gives "1998, BA, Boston".
    QStringList kept;
    for (const QString& strPart : parts)
        if (!strPart.trimmed().isEmpty())
            kept.append(strPart.trimmed());
    return kept.join(u", "_s);
}
} // namespace

CKeptSectionPage::CKeptSectionPage(const QString& strSectionKey, const QString& strNote,
                                   LinesOf linesOf, QWidget* pParent)
    : CVitaforgePage(strSectionKey, pParent), m_linesOf(std::move(linesOf))
{
    setObjectName(strSectionKey + u"Page"_s);
    m_pNote = new QLabel(strNote, this);
    m_pNote->setObjectName(u"noteLabel"_s);
    m_pNote->setWordWrap(true);
    m_pEntries = new QListWidget(this);
    m_pEntries->setObjectName(u"entryList"_s);
    m_pEntries->setSelectionMode(QAbstractItemView::NoSelection);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(10, 10, 10, 10);
    pLayout->addWidget(m_pNote);
    pLayout->addWidget(m_pEntries, 1);
    // Without a line function the page shows only its note.
    if (!m_linesOf)
    {
        m_pEntries->hide();
        pLayout->addStretch(1);
    }
}

bool CKeptSectionPage::OnSetActive()
{
    // The list is cleared first, so lines from an earlier activation never stay, even when there
    // is no document to read.
    m_pEntries->clear();
    if (m_pDoc && m_linesOf)
        m_pEntries->addItems(m_linesOf(*m_pDoc));
    return CVitaforgePage::OnSetActive();
}

QStringList CKeptSectionPage::EducationLines(const CVitaforgeDoc& doc)
{
    QStringList lines;
    for (const CEducationItem& item : doc.m_education.Items)
        lines.append(Joined({item.Year ? QString::number(item.Year) : QString(), item.Degree,
                             item.School, item.City, item.State, item.Country}));
    return lines;
}

QStringList CKeptSectionPage::ExperienceLines(const CVitaforgeDoc& doc)
{
    QStringList lines;
    for (const CExperienceItem& item : doc.m_experience.Items)
        lines.append(Joined({item.Position, item.Company, item.City, item.State, item.StartDateYear,
                             item.Current ? QString() : item.EndDateYear}));
    return lines;
}
