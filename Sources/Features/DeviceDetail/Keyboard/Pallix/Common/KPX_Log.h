#pragma once

#include <QPointF>
#include <QString>
#include <string>
#include <string_view>

namespace quorvel::kpx_log {

// The tag of the keyboard screens' log lines.
inline constexpr std::string_view kTag = "KPX";

// A point as the keyboard screens' log lines write it: "(x, y)".
inline std::string pointText(const QPointF& point) {
    return "(" + QString::number(point.x()).toStdString() + ", " +
           QString::number(point.y()).toStdString() + ")";
}

}  // namespace quorvel::kpx_log
