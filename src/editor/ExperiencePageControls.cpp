// The experience page's controls: the shared frame of an item page around
// the tree of jobs and duties, and what the buttons and the tree do.
#include "editor/ExperiencePage.h"

#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

void CExperiencePage::CreateControls()
{
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(u"experienceTree"_s);
    m_pTree->setColumnCount(1);
    m_pTree->header()->hide();
    m_pTree->setRootIsDecorated(true);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    CreateFrame(m_pTree);
}

void CExperiencePage::Connect()
{
    connect(m_pTree, &QTreeWidget::itemSelectionChanged, this, &CExperiencePage::UpdateButtons);
    connect(m_pAddButton, &QPushButton::clicked, this, &CExperiencePage::OnAdd);
    connect(m_pEditButton, &QPushButton::clicked, this, &CExperiencePage::OnEdit);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CExperiencePage::OnDelete);
    connect(m_pUpButton, &QToolButton::clicked, this, &CExperiencePage::OnMoveUp);
    connect(m_pDownButton, &QToolButton::clicked, this, &CExperiencePage::OnMoveDown);
}
