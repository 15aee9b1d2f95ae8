// The browser's allocator tunes and trims itself as the desktop's does, but its C library does not declare how.
#pragma once

#include_next <malloc.h>

#define M_MMAP_THRESHOLD (-3)

#ifdef __cplusplus
extern "C" {
#endif
int mallopt(int parameter, int value);
int malloc_trim(size_t pad);
#ifdef __cplusplus
}
#endif
