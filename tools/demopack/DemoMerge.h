// Joins what several parts of the demo package give under one name: the rows of design tables of the
// same name and the texts of the same key.
#pragma once

#include "configwriter/ConfigWriter.h"
#include "tools/demopack/DemoCanvas.h"

#include <string>
#include <utility>
#include <vector>

namespace demopack {

// One table per name, in the order of first appearance. The rows of a later table of the same name
// follow the earlier ones; a row whose key (its first cell) an earlier row has is dropped and named in
// `notes`. The columns are as wide as the widest table; a column that one table gives as text is text
// (numbers of the other written as text); cells a narrower table lacks are empty or 0.
std::vector<configwriter::Table> mergeTables(std::vector<configwriter::Table> tables,
                                             std::vector<std::string>& notes);

// One text per key, the first given; a later different text of the same key is named in `notes`.
std::vector<std::pair<std::string, std::string>> mergeTexts(std::vector<std::pair<std::string, std::string>> texts,
                                                            std::vector<std::string>& notes);

// One atlas per file: two plans writing the same atlas (folder, name and extension) become one,
// the later one's pictures drawn below the earlier one's, so that neither file is lost; each
// joining is named in `notes`. Single pictures and fonts are kept as they are.
std::vector<AtlasPlan> mergeAtlases(std::vector<AtlasPlan> plans, std::vector<std::string>& notes);

} // namespace demopack
