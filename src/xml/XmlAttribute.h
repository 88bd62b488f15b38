#pragma once

#include <QString>
#include <memory>
#include <utility>

class CXmlNode;

class CXmlAttribute;

template <> struct std::default_delete<CXmlAttribute>
{
    void operator()(CXmlAttribute* pAttr) const noexcept;
};

// A name and value pair of an element; the owner is set when the attribute is
// appended to a node, which then owns it. Like a node, an attribute comes from
// the heap or from a parse's arena, and its std::unique_ptr frees only what the
// heap gave (see CXmlNode).
class CXmlAttribute
{
public:
    CXmlAttribute() = default;
    CXmlAttribute(QString strName, QString strValue)
        : m_strName(std::move(strName)), m_strValue(std::move(strValue))
    {
    }

    const QString& GetName() const { return m_strName; }
    // Copies a value parsed into the arena out of it on the first read (see
    // CXmlNode).
    const QString& GetValue() const
    {
        if (m_bValueInArena)
            TakeValueOutOfArena();
        return m_strValue;
    }
    CXmlNode* GetOwner() const { return m_pOwner; }
    void SetName(const QString& strName) { m_strName = strName; }
    void SetValue(const QString& strValue)
    {
        m_strValue = strValue;
        m_bValueInArena = false;
    }

    // Destroys an attribute of the heap or of an arena (see CXmlNode).
    static void Destroy(CXmlAttribute* pAttr) noexcept;

private:
    friend class CXmlNode;
    friend class CXmlParser;
    friend class CXmlWriter;

    void TakeValueOutOfArena() const;

    QString m_strName;
    // Looks into the arena while m_bValueInArena is set.
    mutable QString m_strValue;
    CXmlNode* m_pOwner = nullptr;
    bool m_bInArena = false;
    mutable bool m_bValueInArena = false;
};

inline void std::default_delete<CXmlAttribute>::operator()(CXmlAttribute* pAttr) const noexcept
{
    CXmlAttribute::Destroy(pAttr);
}
