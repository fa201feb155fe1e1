// The one translation unit that holds stb_image's code: PNG only, from memory, 8-bit output.
// Its memory comes through a cap: the decoder sizes some buffers by what a chunk claims before
// it has read the chunk, so a file of a few hundred bytes could otherwise ask for gigabytes.
#include <cstddef>
#include <cstdlib>

#include "map/png_reader.h"

namespace tavrine {
namespace {

void* CappedMalloc(std::size_t size) {
  return size > kMaxPngAllocationBytes ? nullptr : std::malloc(size);
}

void* CappedRealloc(void* block, std::size_t size) {
  return size > kMaxPngAllocationBytes ? nullptr : std::realloc(block, size);
}

}  // namespace
}  // namespace tavrine

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_ASSERT(x) ((void)0)
#define STBI_MALLOC(size) tavrine::CappedMalloc(size)
#define STBI_REALLOC(block, size) tavrine::CappedRealloc(block, size)
#define STBI_FREE(block) std::free(block)
#include <stb_image.h>
