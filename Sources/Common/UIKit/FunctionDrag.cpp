/*
 * Packs a dragged function into compact JSON under a MIME type of its own and reads it back with a
 * verdict. decideFunctionDrop() tests type, size, shape, process token, line and finally the
 * line's own lookup; the first test that fails names the refusal, so their order decides which
 * reason is reported. What makeFunctionDragData() writes and what the decision reads must keep the
 * same four keys and value types.
 */
#include "Common/UIKit/FunctionDrag.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QUuid>
#include <cmath>

namespace quorvel {
namespace {

// Our own data is a few dozen bytes; anything much larger is not ours.
constexpr qsizetype kMaxPayloadSize = 4096;

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

// A line called "abc" gets abc_touchControlsDragWillBegin, abc_touchControlsDragMoved and
// abc_touchControlsDragDidEnd.
FunctionDragChannel FunctionDragChannel::forLine(std::string_view line) {
    const std::string prefix = std::string(line) + "_touchControlsDrag";
    return {std::string(line), prefix + "WillBegin", prefix + "Moved", prefix + "DidEnd"};
}

QString processDragToken() {
    // The static is set on the first call and later calls return the same token, so data packed
    // earlier in this process still matches at the drop.
    static const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return token;
}

std::unique_ptr<QMimeData> makeFunctionDragData(const DraggedFunction& function) {
    const QJsonObject payload{
        {QStringLiteral("token"), processDragToken()},
        {QStringLiteral("line"), toQString(function.line)},
        {QStringLiteral("code"), qint64(function.code)},
        {QStringLiteral("title"), function.title},
    };
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(kFunctionDragMimeType),
                  QJsonDocument(payload).toJson(QJsonDocument::Compact));
    return data;
}

DropDecision decideFunctionDrop(const QMimeData* data, const FunctionDragChannel& channel,
                                const FunctionLookup& isKnownFunction) {
    const QString type = QString::fromLatin1(kFunctionDragMimeType);
    if (data == nullptr || !data->hasFormat(type)) {
        return {std::nullopt, DropRefusal::notAFunction};
    }
    const QByteArray bytes = data->data(type);
    if (bytes.size() > kMaxPayloadSize) {
        return {std::nullopt, DropRefusal::malformed};
    }
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // For anything but a JSON object this is an empty object whose values are undefined, so the
    // lookups need no guard and the check below refuses the data.
    const QJsonObject payload = document.object();
    const QJsonValue token = payload.value(QStringLiteral("token"));
    const QJsonValue line = payload.value(QStringLiteral("line"));
    const QJsonValue code = payload.value(QStringLiteral("code"));
    const QJsonValue title = payload.value(QStringLiteral("title"));
    // JSON numbers are doubles: a code must be a whole number that a double holds exactly.
    const bool wholeCode = code.isDouble() && std::trunc(code.toDouble()) == code.toDouble() &&
                           std::abs(code.toDouble()) <= 9007199254740992.0;
    if (!document.isObject() || !token.isString() || !line.isString() || !wholeCode ||
        !title.isString()) {
        return {std::nullopt, DropRefusal::malformed};
    }
    if (token.toString() != processDragToken()) {
        return {std::nullopt, DropRefusal::foreignProcess};
    }
    if (line.toString() != toQString(channel.line)) {
        return {std::nullopt, DropRefusal::otherLine};
    }
    const auto value = std::int64_t(code.toDouble());
    // An empty lookup refuses the drop, since calling it would throw.
    if (!isKnownFunction || !isKnownFunction(value)) {
        return {std::nullopt, DropRefusal::unknownFunction};
    }
    return {DraggedFunction{channel.line, value, title.toString()}, std::nullopt};
}

std::string_view describe(DropRefusal refusal) {
    switch (refusal) {
        case DropRefusal::notAFunction:
            return "the data is no dragged function";
        case DropRefusal::malformed:
            return "the dragged data is malformed";
        case DropRefusal::foreignProcess:
            return "the dragged function comes from another process";
        case DropRefusal::otherLine:
            return "the dragged function belongs to another device line";
        case DropRefusal::unknownFunction:
            return "the dragged function is unknown to the line";
    }
    // Reached only by a value outside the enumeration; with no default case, a compiler can warn
    // when a new reason is left out of the switch.
    return "the drop is refused";
}

}  // namespace quorvel
