#pragma once

#include "product/SpellDictionary.h"

#include <QByteArray>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <memory>
#include <optional>

struct Hunhandle;

// A Hunspell dictionary (.aff and .dic). The files are loaded on the first
// call, so that the loading happens on the thread that uses the dictionary
// and not on the one that found it. Words travel in the dictionary's declared
// encoding; a word that encoding cannot hold is unknown to it.
class CHunspellDictionary : public ISpellDictionary
{
public:
    CHunspellDictionary(const QString& strAffPath, const QString& strDicPath);
    ~CHunspellDictionary() override;
    CHunspellDictionary(const CHunspellDictionary&) = delete;
    CHunspellDictionary& operator=(const CHunspellDictionary&) = delete;

    // The installed dictionary for the system's language (see FindDictionary),
    // or nullptr when there is none.
    static std::unique_ptr<CHunspellDictionary> FindInstalled();

    bool IsKnown(const QString& strWord) override;
    QStringList Suggest(const QString& strWord) override;
    void AddWord(const QString& strWord) override;

private:
    Hunhandle* Handle();
    std::optional<QByteArray> Encode(const QString& strWord);
    QString Decode(const char* pszWord);

    QString m_strAffPath;
    QString m_strDicPath;
    Hunhandle* m_pHandle = nullptr;
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
    // Added words the dictionary's encoding cannot hold.
    QSet<QString> m_unencodableWords;
};
