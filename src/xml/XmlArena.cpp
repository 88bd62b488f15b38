#include "xml/XmlArena.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace
{
// The first block suits a small template; later ones grow with what the
// arena holds, so that a small tree wastes little, up to a size that keeps
// them in the ordinary heap instead of a mapping of their own each.
constexpr std::size_t kFirstBlockBytes = 4 * 1024;
constexpr std::size_t kLargestBlockBytes = 64 * 1024;

constexpr std::size_t RoundUp(std::size_t n)
{
    return (n + CXmlArena::kAlignment - 1) / CXmlArena::kAlignment * CXmlArena::kAlignment;
}
} // namespace

struct CXmlArena::Block
{
    Block* pNext;
};

CXmlArena::~CXmlArena()
{
    while (m_pBlocks)
    {
        Block* pNext = m_pBlocks->pNext;
        std::free(m_pBlocks);
        m_pBlocks = pNext;
    }
}

void* CXmlArena::Allocate(std::size_t nBytes)
{
    nBytes = RoundUp(nBytes);
    const std::size_t nHeader = RoundUp(sizeof(Block));
    // A large piece (a long text) gets a block of its own behind the current
    // one, which keeps the room left in the current block for what follows.
    if (nBytes > kLargestBlockBytes / 4)
    {
        Block* pBlock = NewBlock(nHeader + nBytes);
        if (m_pBlocks)
        {
            pBlock->pNext = m_pBlocks->pNext;
            m_pBlocks->pNext = pBlock;
        }
        else
        {
            pBlock->pNext = nullptr;
            m_pBlocks = pBlock;
        }
        return reinterpret_cast<char*>(pBlock) + nHeader;
    }
    if (std::size_t(m_pEnd - m_pNext) < nBytes)
    {
        const std::size_t nBlock = std::max(
            nHeader + nBytes, std::clamp(m_nAllocated, kFirstBlockBytes, kLargestBlockBytes));
        Block* pBlock = NewBlock(nBlock);
        pBlock->pNext = m_pBlocks;
        m_pBlocks = pBlock;
        m_pNext = reinterpret_cast<char*>(pBlock) + nHeader;
        m_pEnd = reinterpret_cast<char*>(pBlock) + nBlock;
    }
    void* pPiece = m_pNext;
    m_pNext += nBytes;
    return pPiece;
}

CXmlArena::Block* CXmlArena::NewBlock(std::size_t nBytes)
{
    auto* pBlock = static_cast<Block*>(std::malloc(nBytes));
    if (!pBlock)
        throw std::bad_alloc();
    m_nAllocated += nBytes;
    return pBlock;
}

QString CXmlArena::Keep(QStringView text)
{
    if (text.isEmpty())
        return QString();
    auto* pChars = static_cast<QChar*>(Allocate(std::size_t(text.size()) * sizeof(QChar)));
    std::copy(text.begin(), text.end(), pChars);
    return QString::fromRawData(pChars, text.size());
}
