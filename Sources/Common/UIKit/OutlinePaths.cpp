/*
 * Brings outlines into Qt: one function replays a vector path, element by element, as a painter
 * path, and the other reads an SVG from the Qt resources and hands its text to the outline parser.
 */
#include "Common/UIKit/OutlinePaths.h"

#include <QFile>

#include "Utils/Outlines/SvgOutlineDocument.h"

namespace quorvel {
namespace {

QPointF toQt(const Point& point) {
    return {point.x, point.y};
}

}  // namespace

QPainterPath toPainterPath(const VectorPath& path) {
    QPainterPath result;
    // QPainterPath starts with the odd-even rule, which would leave holes where subpaths overlap.
    result.setFillRule(Qt::WindingFill);
    for (const VectorPath::Element& element : path.elements()) {
        switch (element.verb) {
            case VectorPath::Verb::move:
                result.moveTo(toQt(element.points[0]));
                break;
            case VectorPath::Verb::line:
                result.lineTo(toQt(element.points[0]));
                break;
            case VectorPath::Verb::cubic:
                // The first two points are the control points, the third is the end point.
                result.cubicTo(toQt(element.points[0]), toQt(element.points[1]),
                               toQt(element.points[2]));
                break;
            case VectorPath::Verb::close:
                result.closeSubpath();
                break;
        }
    }
    return result;
}

std::shared_ptr<const OutlineSet> outlineSetNamed(std::string_view name,
                                                  const std::vector<std::string>& ids) {
    const QString resource = QStringLiteral(":/outlines/%1.svg")
                                 .arg(QString::fromUtf8(name.data(), qsizetype(name.size())));
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::make_shared<const OutlineSet>(
            OutlineSet::refused("there is no such outline file", resource.toStdString()));
    }
    // One byte past the limit is enough to tell an oversized file from one exactly at the limit,
    // and it keeps the read bounded.
    const QByteArray text = file.read(qint64(kMaxSvgOutlineFileSize) + 1);
    return std::make_shared<const OutlineSet>(OutlineSet::fromSvg(
        std::string_view(text.constData(), std::size_t(text.size())), ids, resource.toStdString()));
}

}  // namespace quorvel
