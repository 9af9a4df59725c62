#include "platform/runtime/memory/block_pool.h"

#include <array>
#include <new>

namespace riposte::runtime::BlockPool {
namespace {

constexpr std::size_t CLASSES = MAX_POOLED / GRANULE;

struct Node {
    Node* next;
};

// One thread's free lists: each free block holds the link to the next one of its class. Plain
// data, so it is usable until the thread's very end; `closed` is set once the thread's cleanup
// has freed the cached blocks, after which released blocks go straight back to the heap.
struct FreeLists {
    std::array<Node*, CLASSES> heads;
    bool closed;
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

}  // namespace

void* Allocate(std::size_t size) {
    if (size > MAX_POOLED) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    Node*& head = t_FreeLists.heads[index];
    if (head == nullptr) {
        (void)&t_Cleanup;  // registers the thread's cleanup before its first cached block
        return ::operator new((index + 1) * GRANULE);
    }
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
    Node*& head = t_FreeLists.heads[ClassOf(size)];
    head = ::new (block) Node{head};
}

}  // namespace riposte::runtime::BlockPool
