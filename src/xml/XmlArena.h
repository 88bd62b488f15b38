#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>

// Storage for the nodes and attributes of one parse. Parsing a file makes one
// node for every element, so a tree of 100,000 elements used to cost 100,000
// calls to malloc on the way in and as many calls to free on the way out. An
// arena hands out pieces of a few large blocks instead, gives nothing back one
// by one, and frees its blocks when it is destroyed.
//
// Who owns an arena, and why that is safe, is a matter of the tree: see
// CXmlNode.
class CXmlArena
{
public:
    CXmlArena() = default;
    ~CXmlArena();
    CXmlArena(const CXmlArena&) = delete;
    CXmlArena& operator=(const CXmlArena&) = delete;

    // A piece of nBytes aligned for objects that need no more than a pointer
    // does (nodes and attributes hold pointers and QStrings).
    void* Allocate(std::size_t nBytes);

    // A string that looks at a copy of text made here, without a heap block
    // of its own; it must not be read once the arena is gone.
    QString Keep(QStringView text);

    static constexpr std::size_t kAlignment = alignof(void*);

    bool IsEmpty() const { return m_pBlocks == nullptr; }
    // The bytes of every block taken from the heap so far.
    std::size_t AllocatedBytes() const { return m_nAllocated; }

private:
    struct Block;

    Block* NewBlock(std::size_t nBytes);

    Block* m_pBlocks = nullptr;
    char* m_pNext = nullptr;
    char* m_pEnd = nullptr;
    std::size_t m_nAllocated = 0;
};
