#pragma once
#include <filesystem>
#include <vector>

namespace Reliability {

// While it lives, the game's skin catalogue is one of the test's own that also
// knows the given ids, so that a test can grow a record past a page of the
// store with lists the game keeps (it drops ids its catalogue lacks).
class WideCatalogue {
public:
    WideCatalogue(const std::filesystem::path& directory, int firstExtraId, int extraIds);
    ~WideCatalogue();
    WideCatalogue(const WideCatalogue&) = delete;
    WideCatalogue& operator=(const WideCatalogue&) = delete;

private:
    std::filesystem::path directory_;
    std::filesystem::path previousRoot_;
};

}  // namespace Reliability
