#pragma once

#include <QFont>
#include <QStyledItemDelegate>
#include <array>
#include <vector>

class QListWidget;
class QListWidgetItem;

// Sizes the items of a list whose texts wrap at the list's width, so that a
// whole sentence shows: each item is as wide as the list's viewport and as
// tall as its wrapped text.
//
// The view asks for every item's size whenever it lays the list out again,
// which it does after every insertion, removal or move, so the answer must be
// cheap. A height, once measured, is kept by row together with the item it
// was measured for, until the item's text, the width or the font changes; the
// kept rows follow the list's insertions, removals and moves. A text of
// Latin-1 characters whose advances add up to well less than the width fits
// on one line and is not laid out at all.
class CWrappedItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CWrappedItemDelegate(QListWidget* pList);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void Restart(const QStyleOptionViewItem& option, const QModelIndex& index, int nWidth) const;
    int Height(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    bool SurelyOneLine(const QString& strText) const;
    int MeasuredHeight(const QStyleOptionViewItem& option, const QModelIndex& index,
                       const QString& strText) const;
    void OnRowsInserted(int nFirst, int nLast);
    void OnRowsRemoved(int nFirst, int nLast);
    void OnRowsMoved(int nFirst, int nLast, int nBefore);
    void ForgetRows(int nFirst, int nLast);
    void ForgetAll() { m_nWidth = -1; }

    // A measured height and the item it belongs to. A row whose entry names
    // another item (or none) is measured again, so an entry that has fallen
    // out of step with the list can never give an item a wrong height.
    struct CKeptHeight
    {
        const QListWidgetItem* pItem = nullptr;
        int nHeight = 0;
    };

    QListWidget* m_pList;
    // What the kept heights were measured for; a width of -1 means that
    // nothing is kept.
    mutable int m_nWidth = -1;
    mutable QFont m_font;
    mutable int m_nLineHeight = 0; // the height of an item of one line
    mutable qreal m_rRoom = 0;     // the width the text wraps at
    mutable qreal m_rSlack = 0;    // what kerning and rounding may add to a line
    // The advances of the printable Latin-1 characters, from the space on.
    mutable std::array<qreal, 0x100 - 0x20> m_advances{};
    mutable std::vector<CKeptHeight> m_kept; // by row
};
