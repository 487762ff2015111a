#pragma once

#include <QPainterPath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Utils/Outlines/OutlineSet.h"
#include "Utils/Outlines/VectorPath.h"

namespace quorvel {

// The outline as a Qt path that fills with the non-zero winding rule, as the outlines are meant.
QPainterPath toPainterPath(const VectorPath& path);

// The outlines `ids` of the outline file `name`, one of ours compiled in from
// Resources/outlines/<name>.svg. A missing or unusable file gives an empty set (logged once).
std::shared_ptr<const OutlineSet> outlineSetNamed(std::string_view name,
                                                  const std::vector<std::string>& ids);

}  // namespace quorvel
