#include "platform/runtime/memory/block_pool.h"

#include <algorithm>
#include <array>
#include <new>

namespace riposte::runtime::BlockPool {
namespace {

struct Node {
    Node* next;
};

// One thread's free lists: each free block holds the link to the next one of its class. Plain
// data, so it is usable until the thread's very end; `closed` is set once the thread's cleanup
// has freed the cached blocks, after which released blocks go straight back to the heap.
// `tally` is the innermost live Tally of the thread.
struct FreeLists {
    std::array<Node*, CLASSES> heads;
    bool closed;
    Tally* tally;
};

// A cache of free memory only (see the header): not shared between Worlds.
constinit thread_local FreeLists t_FreeLists{};

// Frees the thread's cached blocks when the thread ends.
struct Cleanup {
    Cleanup() = default;
    Cleanup(const Cleanup&) = delete;
    Cleanup& operator=(const Cleanup&) = delete;
    ~Cleanup() {
        t_FreeLists.closed = true;
        for (Node*& head : t_FreeLists.heads) {
            while (head != nullptr) {
                Node* next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
    }
};
thread_local Cleanup t_Cleanup;

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / GRANULE; }

// A new heap block of class `index`.
void* HeapBlock(std::size_t index) {
    (void)&t_Cleanup;  // registers the thread's cleanup before its first cached block
    return ::operator new((index + 1) * GRANULE);
}

}  // namespace

void* Allocate(std::size_t size) {
    if (size > MAX_POOLED) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    if (Tally* tally = t_FreeLists.tally) tally->Count(index, 1);
    Node*& head = t_FreeLists.heads[index];
    if (head == nullptr) return HeapBlock(index);
    Node* block = head;
    head = block->next;
    return block;
}

void Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size > MAX_POOLED || t_FreeLists.closed) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = ClassOf(size);
    if (Tally* tally = t_FreeLists.tally) tally->Count(index, -1);
    Node*& head = t_FreeLists.heads[index];
    head = ::new (block) Node{head};
}

std::size_t FreeBlocks(std::size_t size) noexcept {
    if (size > MAX_POOLED) return 0;
    std::size_t count = 0;
    for (const Node* node = t_FreeLists.heads[ClassOf(size)]; node != nullptr; node = node->next)
        ++count;
    return count;
}

Tally::Tally() noexcept : m_Outer(t_FreeLists.tally) { t_FreeLists.tally = this; }

Tally::~Tally() { t_FreeLists.tally = m_Outer; }

void Reserve::Cover(const Tally& run, int runs) {
    if (t_FreeLists.closed) return;
    for (std::size_t index = 0; index < CLASSES; ++index) {
        const std::int64_t held =
            std::min<std::int64_t>(std::int64_t{run.Held(index)} * runs, UINT8_MAX);
        for (; m_Blocks[index] < held; ++m_Blocks[index]) {
            Node*& head = t_FreeLists.heads[index];
            head = ::new (HeapBlock(index)) Node{head};
        }
    }
}

}  // namespace riposte::runtime::BlockPool
