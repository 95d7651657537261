#include "engine/core/Memory.h"

#include <cstdlib>  // any libc header: it says whether this is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine::Memory {

void ReturnFreed() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void ShareOneArena() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace Engine::Memory
