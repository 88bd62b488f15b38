/*
 * Gathers the library's items into sections keyed by name, with the schools as a "Schools" section
 * of their own, then prints a seeded random pick from each section. std::map keeps the sections in
 * name order, so a given seed always gives the same output.
 */
#include "Sample.h"

#include <algorithm>
#include <map>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace
{
struct SampleItem
{
    QString strProfession;
    QString strText;
};

// Every item of the library by section, in the library's order.
std::map<QString, std::vector<SampleItem>> ItemsBySection(const LibraryContent& content)
{
    std::map<QString, std::vector<SampleItem>> sections;
    for (const LibraryProfession& profession : content.professions)
        for (const auto& [strSection, items] : profession.sections)
            for (const QString& strItem : items)
                sections[strSection].push_back({profession.strName, strItem});
    // Schools have no profession, so their middle column prints empty.
    for (const QString& strSchool : content.schools)
        sections[u"Schools"_s].push_back({QString(), strSchool});
    return sections;
}
} // namespace

void PrintSample(const LibraryContent& content, int nItems, unsigned nSeed, std::FILE* pOut)
{
    std::mt19937 random(nSeed);
    for (auto& [strSection, items] : ItemsBySection(content))
    {
        // A partial shuffle: the first nItems places get a uniform draw.
        const size_t nTake = std::min(items.size(), size_t(std::max(nItems, 0)));
        for (size_t i = 0; i < nTake; ++i)
        {
            // Drawing from i to the end swaps an item not yet chosen into place i, so no item is
            // printed twice.
            std::uniform_int_distribution<size_t> pick(i, items.size() - 1);
            std::swap(items[i], items[pick(random)]);
            std::fprintf(pOut, "%s\t%s\t%s\n", qUtf8Printable(strSection),
                         qUtf8Printable(items[i].strProfession), qUtf8Printable(items[i].strText));
        }
    }
}
