#include "sdk/core/json/json_arena.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define JSON_ARENA_POISON(block) ASAN_POISON_MEMORY_REGION((block) + 1, (block)->capacity)
#define JSON_ARENA_UNPOISON(block) ASAN_UNPOISON_MEMORY_REGION((block) + 1, (block)->capacity)
#else
#define JSON_ARENA_POISON(block) ((void)(block))
#define JSON_ARENA_UNPOISON(block) ((void)(block))
#endif

namespace MyJson::detail {
namespace {

constexpr std::size_t kMinBlock = 4096 - sizeof(Arena::Block);
constexpr std::size_t kMinStack = 4096;

// A decode takes a kept block of at most this many times what it expects to need, plus
// kFitSlack: repeated decodes of one text fit (its tree may have grown into a second block
// twice the first), while a small text leaves a large block for a large one.
constexpr std::size_t kMaxFit = 4;
constexpr std::size_t kFitSlack = std::size_t{64} << 10;

// What a thread keeps for its next decode. Under AddressSanitizer a kept block is poisoned
// until it is used again, so a value that still points into a freed tree is caught. Trivially
// destructible, so that a tree freed while the thread's other thread-locals are being destroyed (a
// static holding one, say) still finds it; `closed` then sends everything straight back to the
// system.
struct Kept {
  Arena::Block* block = nullptr;
  void* stack = nullptr;
  std::size_t stackBytes = 0;
  // Decodes in a row that found the kept block too large for them.
  int passedOver = 0;
  bool closed = false;
};
thread_local Kept kept;

// Frees what the thread keeps when it ends.
struct KeptCloser {
  KeptCloser() = default;
  KeptCloser(const KeptCloser&) = delete;
  KeptCloser& operator=(const KeptCloser&) = delete;
  ~KeptCloser() {
    if (kept.block) JSON_ARENA_UNPOISON(kept.block);
    std::free(kept.block);
    std::free(kept.stack);
    kept = Kept{};
    kept.closed = true;
  }
  // Called before anything is kept, so that the destructor is registered for this thread.
  void arm() {}
};
thread_local KeptCloser closer;

Arena::Block* newBlock(std::size_t capacity) {
  void* memory = std::malloc(sizeof(Arena::Block) + capacity);
  if (!memory) throw std::bad_alloc();
  auto* block = static_cast<Arena::Block*>(memory);
  block->next = nullptr;
  block->capacity = capacity;
  return block;
}

char* dataOf(Arena::Block* block) {
  return reinterpret_cast<char*>(block + 1);
}

void dropKeptBlock() noexcept {
  JSON_ARENA_UNPOISON(kept.block);
  std::free(kept.block);
  kept.block = nullptr;
  kept.passedOver = 0;
}

}  // namespace

Arena Arena::forDecode(std::size_t expected) {
  Arena arena;
  if (kept.block && kept.block->capacity >= expected) {
    if (kept.block->capacity <= kMaxFit * expected + kFitSlack) {
      Block* block = kept.block;
      kept.block = nullptr;
      kept.passedOver = 0;
      JSON_ARENA_UNPOISON(block);
      arena.use(block);
      return arena;
    }
    // A thread that has gone over to smaller texts gives the large block back.
    if (++kept.passedOver >= kMaxPassedOver) dropKeptBlock();
  }
  arena.startBlock(std::max(expected, kMinBlock));
  return arena;
}

Arena Arena::exact(std::size_t bytes) {
  Arena arena;
  arena.startBlock(bytes);
  return arena;
}

Arena::Arena(Arena&& other) noexcept
    : blocks_(other.blocks_), current_(other.current_), limit_(other.limit_) {
  other.blocks_ = nullptr;
  other.current_ = nullptr;
  other.limit_ = nullptr;
}

Arena::~Arena() {
  freeBlocks(blocks_);
}

Arena::Block* Arena::takeBlocks() noexcept {
  Block* blocks = blocks_;
  blocks_ = nullptr;
  current_ = nullptr;
  limit_ = nullptr;
  return blocks;
}

void Arena::use(Block* block) noexcept {
  block->next = blocks_;
  blocks_ = block;
  current_ = dataOf(block);
  limit_ = current_ + block->capacity;
}

void Arena::startBlock(std::size_t bytes) {
  // Each new block at least doubles the last, so a large tree takes few blocks; a first
  // block is as large as asked, so a tree of known size takes only what it needs.
  std::size_t capacity = bytes;
  if (blocks_) capacity = std::max({capacity, kMinBlock, 2 * blocks_->capacity});
  use(newBlock((capacity + 7) & ~std::size_t{7}));
}

void* Arena::allocateInNewBlock(std::size_t bytes) {
  startBlock(bytes);
  void* start = current_;
  current_ += bytes;
  return start;
}

void Arena::freeBlocks(Block* blocks) noexcept {
  while (blocks) {
    Block* next = blocks->next;
    // Blocks smaller than a decode's first (copies, values made by hand) are of no use to one.
    if (kept.closed || blocks->capacity > kMaxKeptBlock || blocks->capacity < kMinBlock) {
      std::free(blocks);
    } else {
      closer.arm();
      // The larger of the two stays, so a thread that decodes one large text again and
      // again soon decodes it into one block.
      if (kept.block && kept.block->capacity >= blocks->capacity) {
        std::free(blocks);
      } else {
        if (kept.block) dropKeptBlock();
        kept.block = blocks;
        JSON_ARENA_POISON(blocks);
      }
    }
    blocks = next;
  }
}

void* Arena::takeStack(std::size_t& bytes) noexcept {
  void* stack = kept.stack;
  bytes = kept.stackBytes;
  kept.stack = nullptr;
  kept.stackBytes = 0;
  return stack;
}

void Arena::keepStack(void* stack, std::size_t bytes) noexcept {
  if (kept.closed || bytes > kMaxKeptStack || kept.stack) {
    std::free(stack);
    return;
  }
  closer.arm();
  kept.stack = stack;
  kept.stackBytes = bytes;
}

std::size_t Arena::capacityOf(const Block* blocks) noexcept {
  std::size_t bytes = 0;
  for (; blocks; blocks = blocks->next) bytes += blocks->capacity;
  return bytes;
}

std::size_t Arena::keptBlockBytes() noexcept {
  return kept.block ? kept.block->capacity : 0;
}

void* growStack(void* stack, std::size_t& bytes) {
  std::size_t grown = std::max(kMinStack, 2 * bytes);
  void* moved = std::realloc(stack, grown);
  if (!moved) throw std::bad_alloc();
  bytes = grown;
  return moved;
}

void ArenaText::grow(std::size_t more) {
  std::size_t written = static_cast<std::size_t>(end_ - begin_);
  arena_.startBlock(2 * (written + more));
  char* moved = arena_.current_;
  if (written) std::memcpy(moved, begin_, written);
  begin_ = moved;
  end_ = moved + written;
  limit_ = arena_.limit_;
}

}  // namespace MyJson::detail
