#include "product/HunspellDictionary.h"

#include "product/DictionaryFiles.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <hunspell/hunspell.h>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The converter's name for a dictionary's SET value. Hunspell knows the
// Windows code pages as "microsoft-cp1251" and so on; a dictionary without
// SET is in ISO-8859-1.
QByteArray ConverterName(const char* pszDictionaryEncoding)
{
    QString strName = QString::fromLatin1(pszDictionaryEncoding).trimmed();
    static const QRegularExpression windowsName(u"^microsoft-cp(\\d+)$"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    strName.replace(windowsName, u"windows-\\1"_s);
    return strName.isEmpty() ? QByteArray("ISO-8859-1") : strName.toLatin1();
}
} // namespace

CHunspellDictionary::CHunspellDictionary(const QString& strAffPath, const QString& strDicPath)
    : m_strAffPath(strAffPath), m_strDicPath(strDicPath)
{
}

CHunspellDictionary::~CHunspellDictionary()
{
    if (m_pHandle)
        Hunspell_destroy(m_pHandle);
}

std::unique_ptr<CHunspellDictionary> CHunspellDictionary::FindInstalled()
{
    const auto files = FindDictionary(DictionaryFolders(), QLocale::system().name());
    if (!files)
        return nullptr;
    return std::make_unique<CHunspellDictionary>(files->strAffPath, files->strDicPath);
}

Hunhandle* CHunspellDictionary::Handle()
{
    if (m_pHandle)
        return m_pHandle;
    m_pHandle = Hunspell_create(QFile::encodeName(m_strAffPath).constData(),
                                QFile::encodeName(m_strDicPath).constData());
    const QByteArray baName = ConverterName(Hunspell_get_dic_encoding(m_pHandle));
    m_encoder = QStringEncoder(baName.constData(), QStringConverter::Flag::Stateless);
    m_decoder = QStringDecoder(baName.constData(), QStringConverter::Flag::Stateless);
    // An encoding this Qt cannot convert: Latin-1 keeps at least the ASCII words.
    if (!m_encoder.isValid() || !m_decoder.isValid())
    {
        m_encoder = QStringEncoder(QStringConverter::Latin1);
        m_decoder = QStringDecoder(QStringConverter::Latin1);
    }
    return m_pHandle;
}

std::optional<QByteArray> CHunspellDictionary::Encode(const QString& strWord)
{
    Handle();
    // The typographic apostrophe is spelled as the plain one in the word lists
    // (and 8-bit encodings have no room for it).
    QString strPlain = strWord;
    strPlain.replace(u'\u2019', u'\'');
    m_encoder.resetState();
    QByteArray baWord = m_encoder(strPlain);
    // Whatever the converter reports, a "?" the word did not have stands for a
    // character the encoding cannot hold.
    const bool bLost = m_encoder.hasError() || (baWord.count('?') != strPlain.count(u'?'));
    // A zero byte would end the word early, and Hunspell has nothing to say
    // about an empty word.
    if (bLost || baWord.isEmpty() || baWord.contains('\0'))
        return std::nullopt;
    return baWord;
}

QString CHunspellDictionary::Decode(const char* pszWord)
{
    m_decoder.resetState();
    return m_decoder(QByteArrayView(pszWord));
}

bool CHunspellDictionary::IsKnown(const QString& strWord)
{
    if (strWord.isEmpty() || m_unencodableWords.contains(strWord))
        return true;
    const auto baWord = Encode(strWord);
    return baWord && Hunspell_spell(Handle(), baWord->constData()) != 0;
}

QStringList CHunspellDictionary::Suggest(const QString& strWord)
{
    const auto baWord = Encode(strWord);
    if (!baWord)
        return {};
    char** ppszList = nullptr;
    const int nCount = Hunspell_suggest(Handle(), &ppszList, baWord->constData());
    QStringList suggestions;
    for (int i = 0; i < nCount; ++i)
        suggestions.append(Decode(ppszList[i]));
    if (ppszList)
        Hunspell_free_list(Handle(), &ppszList, nCount);
    return suggestions;
}

void CHunspellDictionary::AddWord(const QString& strWord)
{
    if (const auto baWord = Encode(strWord))
        Hunspell_add(Handle(), baWord->constData());
    else if (!strWord.isEmpty())
        m_unencodableWords.insert(strWord);
}
