// Memory with holes: an access to anything but the open pages ends the process.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ovk::test {

constexpr size_t PageBytes = 4096;

// A stretch of address space, inaccessible to begin with.
class Pages {
 public:
  explicit Pages(size_t bytes);
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;
  ~Pages();

  // Makes whole pages readable and writable.
  void Open(size_t offset, size_t bytes);

  uint8_t* data() const { return data_; }

 private:
  uint8_t* data_;
  size_t bytes_;
};

}  // namespace ovk::test
