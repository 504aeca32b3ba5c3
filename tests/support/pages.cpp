/*
 * Reserves a stretch of address space with no access and opens parts of it on request, through
 * VirtualAlloc on Windows and mmap elsewhere. What is never opened keeps faulting, and the
 * destructor gives back the whole stretch.
 */
#include "support/pages.h"

#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace ovk::test {

#ifdef _WIN32

Pages::Pages(size_t bytes)
    : data_(static_cast<uint8_t*>(VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS))),
      bytes_(bytes) {
  if (data_ == nullptr) throw std::bad_alloc();
}

// MEM_RELEASE demands a size of 0 and frees the whole reservation, committed pages included.
Pages::~Pages() { VirtualFree(data_, 0, MEM_RELEASE); }

void Pages::Open(size_t offset, size_t bytes) {
  if (!VirtualAlloc(data_ + offset, bytes, MEM_COMMIT, PAGE_READWRITE)) throw std::bad_alloc();
}

#else

Pages::Pages(size_t bytes)
    : data_(static_cast<uint8_t*>(
          mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))),
      bytes_(bytes) {
  // mmap reports failure with MAP_FAILED, not with null.
  if (data_ == MAP_FAILED) throw std::bad_alloc();
}

Pages::~Pages() { munmap(data_, bytes_); }

void Pages::Open(size_t offset, size_t bytes) {
  // mprotect takes only an address on a page boundary, so `offset` must be a multiple of the
  // system's page size.
  if (mprotect(data_ + offset, bytes, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
}

#endif

}  // namespace ovk::test
