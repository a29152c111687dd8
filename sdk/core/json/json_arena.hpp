#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace MyJson::detail {

// The memory of one decoded tree: blocks filled front to back and freed all together, so a
// tree of thousands of small lists and maps costs one allocation, not one per container.
//
// Each thread keeps the largest block of the last trees it freed (up to kMaxKeptBlock) and
// the decoder's scratch stack, and hands them to its next decode: repeated decodes of large
// texts then reuse memory whose pages are already mapped, instead of asking the kernel for
// fresh ones every time. A tree may be freed on any thread; its block is then kept by that
// thread. Nothing is shared between threads.
//
// A decode takes the kept block only when it is not much larger than the decode expects to
// need, so a small tree never holds a large block for its life; after kMaxPassedOver decodes
// in a row found it too large, the thread gives it back to the system.
class Arena {
 public:
  struct Block {
    Block* next;
    std::size_t capacity;  // bytes after the header
  };
  static constexpr std::size_t kMaxKeptBlock = std::size_t{16} << 20;
  static constexpr std::size_t kMaxKeptStack = std::size_t{1} << 20;
  static constexpr int kMaxPassedOver = 8;

  // A decoder's arena, expected to need about `expected` bytes: it starts in the thread's
  // kept block when that is large enough and not much larger.
  static Arena forDecode(std::size_t expected);
  // An arena whose first block holds exactly `bytes` (more blocks follow if that was too
  // little), for trees whose size is known.
  static Arena exact(std::size_t bytes);

  Arena(Arena&& other) noexcept;
  Arena& operator=(Arena&&) = delete;
  // Frees what was not handed over with takeBlocks.
  ~Arena();

  // Uninitialised memory aligned to 8 bytes.
  void* allocate(std::size_t bytes) {
    char* start = alignUp(current_);
    std::size_t rounded = (bytes + 7) & ~std::size_t{7};
    if (rounded > static_cast<std::size_t>(limit_ - start)) return allocateInNewBlock(rounded);
    current_ = start + rounded;
    return start;
  }

  // The blocks, for the document that now owns them; the arena is empty afterwards.
  Block* takeBlocks() noexcept;
  // Frees a document's blocks (keeping the largest for the thread's next decode).
  static void freeBlocks(Block* blocks) noexcept;

  // The decoder's scratch stack, kept between decodes like the block: `bytes` is its size.
  static void* takeStack(std::size_t& bytes) noexcept;
  static void keepStack(void* stack, std::size_t bytes) noexcept;

  // What memory is held, for tests and diagnostics: the bytes of a chain of blocks, and of
  // the block the thread keeps (0 when none).
  static std::size_t capacityOf(const Block* blocks) noexcept;
  static std::size_t keptBlockBytes() noexcept;

 private:
  friend class ArenaText;
  Arena() = default;
  static char* alignUp(char* p) {
    return reinterpret_cast<char*>((reinterpret_cast<std::size_t>(p) + 7) & ~std::size_t{7});
  }
  void* allocateInNewBlock(std::size_t bytes);
  // Makes a block of at least `bytes` the current one; the rest of the old one is left. A
  // block that follows another is at least kMinBlock and twice the last.
  void startBlock(std::size_t bytes);
  void use(Block* block) noexcept;

  Block* blocks_ = nullptr;  // the current block first
  char* current_ = nullptr;
  char* limit_ = nullptr;
};

// A string written straight into the free end of the arena's current block: a decoded
// string is copied once, from the text into the tree. Nothing else may be allocated from
// the arena while it is being written.
class ArenaText {
 public:
  explicit ArenaText(Arena& arena) noexcept
      : arena_(arena), begin_(arena.current_), end_(begin_), limit_(arena.limit_) {}

  void append(const char* bytes, std::size_t count) {
    if (count > static_cast<std::size_t>(limit_ - end_)) grow(count);
    if (count) std::memcpy(end_, bytes, count);
    end_ += count;
  }
  void push_back(char c) {
    if (end_ == limit_) grow(1);
    *end_++ = c;
  }
  // Ends the string; the arena goes on after it.
  std::string_view finish() noexcept {
    arena_.current_ = end_;
    return {begin_, static_cast<std::size_t>(end_ - begin_)};
  }

 private:
  // Moves what is written so far to a new block with room for `more` bytes.
  void grow(std::size_t more);

  Arena& arena_;
  char* begin_;
  char* end_;
  char* limit_;
};

// The decoder's stack of finished values and member names of the lists and maps still
// open, over trivially copyable 16-byte entries. Its memory is the thread's kept stack.
template <class T>
class ScratchStack {
 public:
  ScratchStack() noexcept {
    std::size_t bytes = 0;
    data_ = static_cast<T*>(Arena::takeStack(bytes));
    capacity_ = bytes / sizeof(T);
  }
  ScratchStack(const ScratchStack&) = delete;
  ScratchStack& operator=(const ScratchStack&) = delete;
  ~ScratchStack() { Arena::keepStack(data_, capacity_ * sizeof(T)); }

  std::size_t size() const { return size_; }
  T* at(std::size_t position) { return data_ + position; }
  void push(const T& entry) {
    if (size_ == capacity_) grow();
    data_[size_++] = entry;
  }
  void shrink(std::size_t size) { size_ = size; }

 private:
  void grow();

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

void* growStack(void* stack, std::size_t& bytes);

template <class T>
void ScratchStack<T>::grow() {
  std::size_t bytes = capacity_ * sizeof(T);
  data_ = static_cast<T*>(growStack(data_, bytes));
  capacity_ = bytes / sizeof(T);
}

}  // namespace MyJson::detail
