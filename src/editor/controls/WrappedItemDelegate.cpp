#include "editor/controls/WrappedItemDelegate.h"

#include <QListWidget>
#include <QStyle>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

CWrappedItemDelegate::CWrappedItemDelegate(QListWidget* pList)
    : QStyledItemDelegate(pList), m_pList(pList)
{
    // The kept heights follow the rows of the list's model.
    QAbstractItemModel* pModel = pList->model();
    connect(pModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int nFirst, int nLast) { OnRowsInserted(nFirst, nLast); });
    connect(pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int nFirst, int nLast) { OnRowsRemoved(nFirst, nLast); });
    connect(pModel, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int nFirst, int nLast, const QModelIndex&, int nBefore)
            { OnRowsMoved(nFirst, nLast, nBefore); });
    connect(pModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight)
            { ForgetRows(topLeft.row(), bottomRight.row()); });
    connect(pModel, &QAbstractItemModel::modelAboutToBeReset, this, [this] { ForgetAll(); });
}

QSize CWrappedItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const int nWidth = m_pList->viewport()->width();
    if (nWidth != m_nWidth || option.font != m_font)
        Restart(option, index, nWidth);
    return QSize(nWidth, Height(option, index));
}

// Forgets every kept height and measures what a line takes at the new width
// and font.
void CWrappedItemDelegate::Restart(const QStyleOptionViewItem& option, const QModelIndex& index,
                                   int nWidth) const
{
    m_kept.clear();
    m_nWidth = nWidth;
    m_font = option.font;
    m_nLineHeight = MeasuredHeight(option, index, u"X"_s);
    // The style keeps a margin on each side of the text.
    const QStyle* pStyle = m_pList->style();
    const int nTextMargin = pStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pList) + 1;
    m_rRoom = nWidth - 2 * nTextMargin;
    const QFontMetricsF metrics(m_font);
    m_rSlack = metrics.maxWidth();
    for (size_t i = 0; i < m_advances.size(); ++i)
        m_advances[i] = metrics.horizontalAdvance(QChar(char16_t(0x20 + i)));
}

int CWrappedItemDelegate::Height(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const size_t nRow = size_t(index.row());
    const QListWidgetItem* pItem = m_pList->item(index.row());
    if (nRow < m_kept.size() && m_kept[nRow].pItem == pItem)
        return m_kept[nRow].nHeight;
    const QString strText = index.data(Qt::DisplayRole).toString();
    const int nHeight =
        SurelyOneLine(strText) ? m_nLineHeight : MeasuredHeight(option, index, strText);
    if (nRow >= m_kept.size())
        m_kept.resize(std::max(nRow + 1, size_t(m_pList->count())));
    m_kept[nRow] = {pItem, nHeight};
    return nHeight;
}

// A line's width is about the sum of its characters' advances; kerning and
// rounding change it by far less than a tenth and a character, which the
// room keeps free. Control characters (a line break) and characters that
// another font may have to draw are left to the measurement.
bool CWrappedItemDelegate::SurelyOneLine(const QString& strText) const
{
    const qreal rLimit = (m_rRoom - m_rSlack) / 1.1;
    qreal rWidth = 0;
    for (const QChar ch : strText)
    {
        if (ch.unicode() < 0x20 || ch.unicode() > 0xFF)
            return false;
        rWidth += m_advances[ch.unicode() - 0x20];
        if (rWidth > rLimit)
            return false;
    }
    return true;
}

// The height the style gives the item when its text wraps at the width.
int CWrappedItemDelegate::MeasuredHeight(const QStyleOptionViewItem& option,
                                         const QModelIndex& index, const QString& strText) const
{
    QStyleOptionViewItem itemOption(option);
    initStyleOption(&itemOption, index);
    itemOption.text = strText;
    itemOption.rect.setWidth(m_nWidth);
    itemOption.features |= QStyleOptionViewItem::WrapText;
    const QStyle* pStyle = m_pList->style();
    return pStyle->sizeFromContents(QStyle::CT_ItemViewItem, &itemOption, QSize(), m_pList)
        .height();
}

void CWrappedItemDelegate::OnRowsInserted(int nFirst, int nLast)
{
    if (size_t(nFirst) <= m_kept.size())
        m_kept.insert(m_kept.begin() + nFirst, size_t(nLast - nFirst + 1), CKeptHeight());
}

// The removed rows' items may be deleted, and a new item may later be made at
// the same address, so their entries go with them.
void CWrappedItemDelegate::OnRowsRemoved(int nFirst, int nLast)
{
    const size_t nEnd = std::min(size_t(nLast) + 1, m_kept.size());
    if (size_t(nFirst) < nEnd)
        m_kept.erase(m_kept.begin() + nFirst, m_kept.begin() + qsizetype(nEnd));
}

// Rows nFirst to nLast now stand before the row that was nBefore.
void CWrappedItemDelegate::OnRowsMoved(int nFirst, int nLast, int nBefore)
{
    const auto nKept = qsizetype(m_kept.size());
    if (nLast >= nKept || nBefore > nKept)
        return; // out of step: the items' checks take care of it
    const auto at = [this](qsizetype nRow) { return m_kept.begin() + nRow; };
    if (nBefore > nLast)
        std::rotate(at(nFirst), at(nLast + 1), at(nBefore));
    else
        std::rotate(at(nBefore), at(nFirst), at(nLast + 1));
}

void CWrappedItemDelegate::ForgetRows(int nFirst, int nLast)
{
    const size_t nEnd = std::min(size_t(nLast) + 1, m_kept.size());
    for (size_t nRow = size_t(std::max(nFirst, 0)); nRow < nEnd; ++nRow)
        m_kept[nRow] = CKeptHeight();
}
