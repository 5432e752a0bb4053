#include "test_support/allocation_counter.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

std::atomic<std::int64_t> allocations{0};

// `size` bytes from std::malloc, counted; nullptr when there are none.
void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}

// `size` bytes at a multiple of `alignment`, counted, from std::malloc on every system: the
// block malloc gave is over-sized, and its address is kept just before the aligned part.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  const auto align = static_cast<std::size_t>(alignment);
  const std::size_t extra = align + sizeof(void*);
  if (size > SIZE_MAX - extra) {
    return nullptr;
  }
  void* const raw = Allocate(size + extra);
  if (raw == nullptr) {
    return nullptr;
  }
  void* aligned = static_cast<char*>(raw) + sizeof(void*);
  std::size_t space = size + align;
  std::align(align, size, aligned, space);
  std::memcpy(static_cast<char*>(aligned) - sizeof(void*), &raw, sizeof(void*));
  return aligned;
}

void FreeAligned(void* memory) {
  if (memory != nullptr) {
    void* raw = nullptr;
    std::memcpy(&raw, static_cast<char*>(memory) - sizeof(void*), sizeof(void*));
    std::free(raw);
  }
}

void* OrThrow(void* memory) {
  if (memory == nullptr) {
    throw std::bad_alloc();
  }
  return memory;
}

}  // namespace

std::int64_t dice::bench::AllocationCount() { return allocations.load(std::memory_order_relaxed); }

// Every replaceable form of operator new: plain and array, each also aligned, nothrow, or both.
// The standard library's own forward to one another in ways that differ between libraries (an
// aligned one may call aligned_alloc directly), so each is replaced here.
void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return OrThrow(AllocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return OrThrow(AllocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment,
                   const std::nothrow_t& /*tag*/) noexcept {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t& /*tag*/) noexcept {
  return AllocateAligned(size, alignment);
}

// And every form of operator delete, each freeing as its new allocated.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept { FreeAligned(memory); }
void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept {
  FreeAligned(memory);
}
void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
  FreeAligned(memory);
}
void operator delete[](void* memory, std::size_t /*size*/,
                       std::align_val_t /*alignment*/) noexcept {
  FreeAligned(memory);
}
void operator delete(void* memory, std::align_val_t /*alignment*/,
                     const std::nothrow_t& /*tag*/) noexcept {
  FreeAligned(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/,
                       const std::nothrow_t& /*tag*/) noexcept {
  FreeAligned(memory);
}
