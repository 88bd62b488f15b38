#pragma once

#include <QString>
#include <utility>

class CXmlNode;

// A name and value pair of an element; the owner is set when the attribute is
// appended to a node, which then owns it.
class CXmlAttribute
{
public:
    CXmlAttribute() = default;
    CXmlAttribute(QString strName, QString strValue)
        : m_strName(std::move(strName)), m_strValue(std::move(strValue))
    {
    }

    const QString& GetName() const { return m_strName; }
    const QString& GetValue() const { return m_strValue; }
    CXmlNode* GetOwner() const { return m_pOwner; }
    void SetName(const QString& strName) { m_strName = strName; }
    void SetValue(const QString& strValue) { m_strValue = strValue; }

private:
    friend class CXmlNode;
    friend class CXmlParser;
    friend class CXmlWriter;

    QString m_strName;
    QString m_strValue;
    CXmlNode* m_pOwner = nullptr;
};
