#pragma once
#include <dlfcn.h>
#include <link.h>

#include <cstddef>

// Closing the window unloads the GL driver, and the leak checker can then no
// longer tell the driver's own leftovers (suppressed by library) from ours:
// holding one more reference to every loaded library keeps them named.
inline void HoldLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD);
            return 0;
        },
        nullptr);
}
