// The entries of data/dat00.dat as the steps add them; main writes them once every step has run.
#include "tools/databuild/databuild.h"

#include <utility>

std::vector<ZipEntry> archive_entries;

void archive_add(const std::string &name, Bytes bytes)
{
    archive_entries.push_back(ZipEntry{name, std::move(bytes)});
}
